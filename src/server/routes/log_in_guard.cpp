#include "server/routes/log_in_guard.h"

#include <algorithm>
#include <cmath>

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

void LogInGuard::RequireMayTry(const std::string& email, DateTime now) const {
  const auto found = accounts_.find(email);
  if (found != accounts_.end() && now < found->second.may_try)
    RefuseFor(found->second.may_try - now, "too many failed log-ins: wait a moment and try again");
}

void LogInGuard::NoteFailure(const std::string& email, DateTime now) {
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

void LogInGuard::NoteSuccess(const std::string& email) { accounts_.erase(email); }

void LogInGuard::RequireMayCreate(DateTime now, bool take) {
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
  if (take) new_accounts_ -= 1;
}

void LogInGuard::Prune(DateTime now) {
  std::erase_if(accounts_, [&](const auto& entry) { return now - entry.second.last > kForgetAfter; });
  if (accounts_.size() > kMostRemembered)
    std::erase_if(accounts_, [&](const auto& entry) { return now >= entry.second.may_try; });
}

}  // namespace hexwatch::server
