// What slows down guessing at passwords and the making of accounts in bulk. After four failures an account waits
// before each further try, longer each time up to a minute; a success or a quarter of an hour without a failure forgets
// them, so nobody is locked out for good. The count is the account's alone: the players of a server on this machine all
// come from one address, so one player's failures must not keep out another. New accounts come from a bucket that
// fills at a steady rate. It lives beside the store and, like it, is used under the server's lock.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace hexwatch::server {

class LogInGuard {
 public:
  static constexpr int kFreeFailures = 4;
  static constexpr Milliseconds kFirstWait{1000};
  static constexpr Milliseconds kLongestWait{60'000};
  static constexpr Milliseconds kForgetAfter{15 * 60'000};
  static constexpr int kNewAccountsAtOnce = 60;
  static constexpr Milliseconds kNewAccountEvery{6'000};

  // Refuses with 429 while the account must still wait.
  void RequireMayTry(const std::string& email, DateTime now) const;
  void NoteFailure(const std::string& email, DateTime now);
  void NoteSuccess(const std::string& email);
  // Refuses with 429 when the bucket is empty; `take` spends one.
  void RequireMayCreate(DateTime now, bool take);

 private:
  struct Failures {
    int count = 0;
    DateTime last;
    DateTime may_try;
  };

  void Prune(DateTime now);

  std::map<std::string, Failures> accounts_;
  double new_accounts_ = kNewAccountsAtOnce;
  DateTime filled_at_{};
};

}  // namespace hexwatch::server
