// What slows down guessing at passwords and the making of accounts in bulk. After four failures an account waits
// before each further try, longer each time up to a minute; a success or a quarter of an hour without a failure forgets
// them, so nobody is locked out for good. The count is the account's alone: the players of a server on this machine all
// come from one address, so one player's failures must not keep out another. New accounts come from a bucket that
// fills at a steady rate.
//
// The checks come before the password's hash is made, so that what they refuse costs nothing: a try whose hash is
// being made counts as a failure until it is settled, and a new account being made has already taken its place from
// the bucket. What a request holds of these lives in a `Hold`, which gives it back however the request ends.
//
// It lives beside the store and is checked under the server's lock; a `Hold` may be let go on any thread.
#pragma once

#include <array>
#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include "engine/core/date_time.h"

namespace hexwatch::server {

class LogInGuard {
 public:
  // Throws when there is no source of randomness.
  LogInGuard();

  static constexpr int kFreeFailures = 4;
  static constexpr Milliseconds kFirstWait{1000};
  static constexpr Milliseconds kLongestWait{60'000};
  static constexpr Milliseconds kForgetAfter{15 * 60'000};
  static constexpr int kNewAccountsAtOnce = 60;
  static constexpr Milliseconds kNewAccountEvery{6'000};

  // A request's try at an account and its new account, while they are unsettled. Gives back what it holds when it goes.
  class Hold {
   public:
    explicit Hold(LogInGuard& guard) : guard_(&guard) {}
    ~Hold() { guard_->Release(*this); }
    Hold(Hold&& other) noexcept;
    Hold& operator=(Hold&&) = delete;
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    friend class LogInGuard;
    LogInGuard* guard_;
    std::string trying_;  // The account, while its try is in flight.
    std::string guess_;   // Which password it tries, as a keyed digest.
    bool creating_ = false;
  };

  // Refuses with 429 while the account must still wait.
  void RequireMayTry(const std::string& email, DateTime now);
  // The same, and also while its tries in flight could bring it to the wait; otherwise the try is in flight in `hold`
  // until settled. Tries with one password are one guess: a player who logs in twice at once is let in twice. Nothing
  // more once `hold` has it.
  void BeginTry(const std::string& email, const std::string& password, DateTime now, Hold& hold);
  // Each settles the try that `hold` has in flight.
  void NoteFailure(const std::string& email, DateTime now, Hold& hold);
  void NoteSuccess(const std::string& email, Hold& hold);
  // Refuses with 429 when the bucket is empty; otherwise takes one for `hold`, which gives it back unless the account
  // is made. Nothing more once `hold` has one.
  void TakeNewAccount(DateTime now, Hold& hold);
  // Settles the try too.
  void NoteAccountMade(Hold& hold);

 private:
  struct Failures {
    int count = 0;
    DateTime last;
    DateTime may_try;
  };

  // Under the lock. Refuses while the account must still wait; otherwise its failures that still count.
  int FailuresBeforeTry(const std::string& email, DateTime now) const;
  void Release(Hold& hold);
  void SettleTry(Hold& hold);
  void Prune(DateTime now);

  std::mutex mutex_;  // Guards what follows.
  std::map<std::string, Failures> accounts_;
  // For each account, how many tries of each guess are in flight.
  std::map<std::string, std::map<std::string, int>> in_flight_;
  // Made afresh for each server, so that the digests say nothing of the passwords outside it.
  std::array<unsigned char, 32> guess_key_{};
  double new_accounts_ = kNewAccountsAtOnce;
  DateTime filled_at_{};
};

}  // namespace hexwatch::server
