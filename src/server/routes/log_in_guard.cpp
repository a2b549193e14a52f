#include "server/routes/log_in_guard.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "server/refusal.h"

namespace hexwatch::server {
namespace {

// Enough for every account that is guessed at at once; past it, those that have waited long are forgotten.
constexpr std::size_t kMostRemembered = 4096;

[[noreturn]] void RefuseFor(Milliseconds wait, const char* reason) {
  Refusal refusal{Refusal::Status::TooManyRequests, refusal_code::kNotAllowed, reason};
  refusal.retry_after_seconds = static_cast<int>(std::max<std::int64_t>(1, (wait.count() + 999) / 1000));
  throw refusal;
}

}  // namespace

LogInGuard::Hold::Hold(Hold&& other) noexcept
    : guard_(other.guard_),
      trying_(std::exchange(other.trying_, {})),
      creating_(std::exchange(other.creating_, false)) {}

void LogInGuard::RequireMayTry(const std::string& email, DateTime now) {
  const std::scoped_lock lock(mutex_);
  FailuresBeforeTry(email, now);
}

void LogInGuard::BeginTry(const std::string& email, DateTime now, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  const int failures = FailuresBeforeTry(email, now);
  if (hold.trying_ == email) return;
  // Each try in flight may still fail: they are let through one at a time once they could make up the free failures.
  int& in_flight = in_flight_[email];
  if (in_flight > 0 && failures + in_flight >= kFreeFailures)
    RefuseFor(kFirstWait, "too many log-ins to this account at once: wait a moment and try again");
  ++in_flight;
  hold.trying_ = email;
}

int LogInGuard::FailuresBeforeTry(const std::string& email, DateTime now) const {
  const auto found = accounts_.find(email);
  if (found == accounts_.end()) return 0;
  if (now < found->second.may_try)
    RefuseFor(found->second.may_try - now, "too many failed log-ins: wait a moment and try again");
  return now - found->second.last <= kForgetAfter ? found->second.count : 0;
}

void LogInGuard::NoteFailure(const std::string& email, DateTime now, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  Failures& failures = accounts_[email];
  if (failures.count > 0 && now - failures.last > kForgetAfter) failures = {};
  ++failures.count;
  failures.last = now;
  const int beyond = failures.count - kFreeFailures;
  if (beyond >= 0) {
    // Doubles with each failure: 1, 2, 4 ... seconds, then a minute each time.
    failures.may_try = now + (beyond > 5 ? kLongestWait : std::min(kLongestWait, kFirstWait * (1 << beyond)));
  }
  if (accounts_.size() > kMostRemembered) Prune(now);
}

void LogInGuard::NoteSuccess(const std::string& email, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  accounts_.erase(email);
}

void LogInGuard::TakeNewAccount(DateTime now, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  if (hold.creating_) return;
  if (filled_at_ < now) {
    new_accounts_ =
        std::min<double>(kNewAccountsAtOnce, new_accounts_ + static_cast<double>((now - filled_at_).count()) /
                                                                 static_cast<double>(kNewAccountEvery.count()));
    filled_at_ = now;
  }
  if (new_accounts_ < 1) {
    const auto until_one = std::llround((1 - new_accounts_) * static_cast<double>(kNewAccountEvery.count()));
    RefuseFor(Milliseconds(until_one), "too many new accounts: wait a moment and try again");
  }
  new_accounts_ -= 1;
  hold.creating_ = true;
}

void LogInGuard::NoteAccountMade(Hold& hold) {
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  hold.creating_ = false;
}

void LogInGuard::Release(Hold& hold) {
  if (hold.trying_.empty() && !hold.creating_) return;
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  if (std::exchange(hold.creating_, false)) new_accounts_ = std::min<double>(kNewAccountsAtOnce, new_accounts_ + 1);
}

void LogInGuard::SettleTry(Hold& hold) {
  if (hold.trying_.empty()) return;
  const auto found = in_flight_.find(hold.trying_);
  if (found != in_flight_.end() && --found->second <= 0) in_flight_.erase(found);
  hold.trying_.clear();
}

void LogInGuard::Prune(DateTime now) {
  std::erase_if(accounts_, [&](const auto& entry) { return now - entry.second.last > kForgetAfter; });
  if (accounts_.size() > kMostRemembered)
    std::erase_if(accounts_, [&](const auto& entry) { return now >= entry.second.may_try; });
}

}  // namespace hexwatch::server
