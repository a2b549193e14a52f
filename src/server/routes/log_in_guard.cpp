/*
 * Slows down password guessing and bulk account making by keeping counts in memory and throwing a
 * refusal that names a wait. A try enters `in_flight_` through BeginTry and leaves it through
 * NoteFailure, NoteSuccess or NoteAccountMade, or through Release when its Hold is destroyed
 * unsettled. TakeNewAccount likewise takes a place that Release gives back unless NoteAccountMade
 * has kept it. The public methods and Release take the mutex themselves; FailuresBeforeTry,
 * SettleTry and Prune expect it to be held already, since locking it twice on one thread is not
 * allowed.
 */
#include "server/routes/log_in_guard.h"

#include <sodium.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "server/refusal.h"

namespace hexwatch::server {
namespace {

// Enough for every account that is guessed at at once; past it, those that have waited long are forgotten.
constexpr std::size_t kMostRemembered = 4096;

// Rounds up to whole seconds, and to at least one, so that a client that waits as told does not
// come back too early: 1001 ms becomes 2 seconds, and 0 becomes 1.
[[noreturn]] void RefuseFor(Milliseconds wait, const char* reason) {
  Refusal refusal{Refusal::Status::TooManyRequests, refusal_code::kNotAllowed, reason};
  refusal.retry_after_seconds = static_cast<int>(std::max<std::int64_t>(1, (wait.count() + 999) / 1000));
  throw refusal;
}

}  // namespace

LogInGuard::LogInGuard() {
  // sodium_init gives 1 when the library was already set up, so only a negative result is a
  // failure. It has to come before the key is drawn.
  if (sodium_init() < 0) throw std::runtime_error("no source of randomness");
  randombytes_buf(guess_key_.data(), guess_key_.size());
}

// Empties the source, so that its destructor finds nothing to release and the try and the place
// are given back once, by the new holder.
LogInGuard::Hold::Hold(Hold&& other) noexcept
    : guard_(other.guard_),
      trying_(std::exchange(other.trying_, {})),
      guess_(std::exchange(other.guess_, {})),
      creating_(std::exchange(other.creating_, false)) {}

void LogInGuard::RequireMayTry(const std::string& email, DateTime now) {
  const std::scoped_lock lock(mutex_);
  FailuresBeforeTry(email, now);
}

void LogInGuard::BeginTry(const std::string& email, const std::string& password, DateTime now, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  const int failures = FailuresBeforeTry(email, now);
  // The wait was still checked above, so a repeated call can be refused even though its try is
  // already in flight.
  if (hold.trying_ == email) return;
  std::array<unsigned char, 16> digest{};
  crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(password.data()),
                     password.size(), guess_key_.data(), guess_key_.size());
  std::string guess(reinterpret_cast<const char*>(digest.data()), digest.size());
  // Each guess in flight may still fail: they are let through one at a time once they could make up the free failures.
  std::map<std::string, int>& guesses = in_flight_[email];
  // Counts different guesses, not requests: two tries with one password are a single entry with a
  // count of 2.
  const int in_flight = static_cast<int>(guesses.size());
  // With 2 failures and 1 guess in flight the sum is 3, so another guess goes ahead; with 2 in
  // flight it is 4, and a new one is refused. Since `in_flight` is above zero here, the throw
  // never leaves behind an empty entry made by the lookup.
  if (!guesses.contains(guess) && in_flight > 0 && failures + in_flight >= kFreeFailures)
    RefuseFor(kFirstWait, "too many log-ins to this account at once: wait a moment and try again");
  ++guesses[guess];
  hold.trying_ = email;
  hold.guess_ = std::move(guess);
}

int LogInGuard::FailuresBeforeTry(const std::string& email, DateTime now) const {
  const auto found = accounts_.find(email);
  if (found == accounts_.end()) return 0;
  if (now < found->second.may_try)
    RefuseFor(found->second.may_try - now, "too many failed log-ins: wait a moment and try again");
  // Old failures read as none but are not removed here; NoteFailure starts them afresh and Prune
  // drops them.
  return now - found->second.last <= kForgetAfter ? found->second.count : 0;
}

void LogInGuard::NoteFailure(const std::string& email, DateTime now, Hold& hold) {
  const std::scoped_lock lock(mutex_);
  // Settled first, so that the try does not count both as in flight and as a failure.
  SettleTry(hold);
  Failures& failures = accounts_[email];
  if (failures.count > 0 && now - failures.last > kForgetAfter) failures = {};
  ++failures.count;
  failures.last = now;
  // The fourth failure makes this 0 and waits 1 second, the ninth makes it 5 and waits 32. From
  // the tenth on the longest wait is taken without the shift, which a large count would overflow.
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
  // The bucket holds fractions, and 9 seconds add 1.5 places. A clock that has gone back adds
  // nothing and leaves `filled_at_` alone, so the same time is not credited twice.
  if (filled_at_ < now) {
    new_accounts_ =
        std::min<double>(kNewAccountsAtOnce, new_accounts_ + static_cast<double>((now - filled_at_).count()) /
                                                                 static_cast<double>(kNewAccountEvery.count()));
    filled_at_ = now;
  }
  if (new_accounts_ < 1) {
    // With 0.25 of a place left, the missing 0.75 takes 4500 ms, which RefuseFor tells the client
    // as 5 seconds.
    const auto until_one = std::llround((1 - new_accounts_) * static_cast<double>(kNewAccountEvery.count()));
    RefuseFor(Milliseconds(until_one), "too many new accounts: wait a moment and try again");
  }
  new_accounts_ -= 1;
  hold.creating_ = true;
}

void LogInGuard::NoteAccountMade(Hold& hold) {
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  // Clearing the mark without refilling the bucket is what makes the place spent: Release then has
  // none to return.
  hold.creating_ = false;
}

void LogInGuard::Release(Hold& hold) {
  // Looks at the hold's own fields alone, so a hold that was settled or moved from needs no lock.
  if (hold.trying_.empty() && !hold.creating_) return;
  const std::scoped_lock lock(mutex_);
  SettleTry(hold);
  // Capped, because the bucket may have filled up while the place was held.
  if (std::exchange(hold.creating_, false)) new_accounts_ = std::min<double>(kNewAccountsAtOnce, new_accounts_ + 1);
}

void LogInGuard::SettleTry(Hold& hold) {
  if (hold.trying_.empty()) return;
  if (const auto account = in_flight_.find(hold.trying_); account != in_flight_.end()) {
    std::map<std::string, int>& guesses = account->second;
    // Other requests may be trying the same password, so the guess goes only with its last try,
    // and the account with its last guess.
    if (const auto guess = guesses.find(hold.guess_); guess != guesses.end() && --guess->second <= 0)
      guesses.erase(guess);
    if (guesses.empty()) in_flight_.erase(account);
  }
  hold.trying_.clear();
  hold.guess_.clear();
}

void LogInGuard::Prune(DateTime now) {
  std::erase_if(accounts_, [&](const auto& entry) { return now - entry.second.last > kForgetAfter; });
  // If there are still too many, those whose wait is over go too, including those with too few
  // failures to have one. Accounts that must still wait are kept, even if that leaves more than
  // the limit.
  if (accounts_.size() > kMostRemembered)
    std::erase_if(accounts_, [&](const auto& entry) { return now >= entry.second.may_try; });
}

}  // namespace hexwatch::server
