#include "server/routes/log_in_guard.h"

#include <algorithm>

#include "server/refusal.h"

namespace hexwatch::server {
namespace {

// Enough for every address and account that is guessing at once; past it, those that have waited long are forgotten.
constexpr std::size_t kMostRemembered = 4096;

[[noreturn]] void RefuseForNow(const char* reason) {
  throw Refusal{Refusal::Status::TooManyRequests, refusal_code::kNotAllowed, reason};
}

}  // namespace

void LogInGuard::RequireMayTry(const std::string& email, const std::string& address, DateTime now) {
  if (MustWait(accounts_, email, now) || MustWait(addresses_, address, now))
    RefuseForNow("too many failed log-ins: wait a moment and try again");
}

void LogInGuard::NoteFailure(const std::string& email, const std::string& address, DateTime now) {
  Note(accounts_, email, kPerAccount, now);
  Note(addresses_, address, kPerAddress, now);
}

void LogInGuard::NoteSuccess(const std::string& email) { accounts_.erase(email); }

void LogInGuard::RequireMayCreate(DateTime now, bool take) {
  if (filled_at_ < now) {
    new_accounts_ =
        std::min<double>(kNewAccountsAtOnce, new_accounts_ + static_cast<double>((now - filled_at_).count()) /
                                                                 static_cast<double>(kNewAccountEvery.count()));
    filled_at_ = now;
  }
  if (new_accounts_ < 1) RefuseForNow("too many new accounts: wait a moment and try again");
  if (take) new_accounts_ -= 1;
}

void LogInGuard::Note(Table& table, const std::string& key, const Limits& limits, DateTime now) {
  Failures& failures = table[key];
  if (failures.count > 0 && now - failures.last > kForgetAfter) failures = {};
  ++failures.count;
  failures.last = now;
  const int beyond = failures.count - limits.free_failures;
  if (beyond > 0) {
    // Doubles with each failure: 1, 2, 4 ... seconds, then a minute each time.
    const Milliseconds wait =
        beyond > 6 ? kLongestWait : std::min(kLongestWait, limits.first_wait * (1 << (beyond - 1)));
    failures.may_try = now + wait;
  }
  if (table.size() > kMostRemembered) Prune(table, now);
}

bool LogInGuard::MustWait(Table& table, const std::string& key, DateTime now) {
  const auto found = table.find(key);
  return found != table.end() && now < found->second.may_try;
}

void LogInGuard::Prune(Table& table, DateTime now) {
  std::erase_if(table, [&](const auto& entry) { return now - entry.second.last > kForgetAfter; });
  if (table.size() > kMostRemembered)
    std::erase_if(table, [&](const auto& entry) { return now >= entry.second.may_try; });
}

}  // namespace hexwatch::server
