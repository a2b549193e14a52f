// What slows down guessing at passwords and the making of accounts in bulk. Repeated failures make an account, and an
// address, wait before each further try, longer each time up to a minute; a success or a quarter of an hour without a
// failure forgets them, so nobody is locked out for good. New accounts come from a bucket that fills at a steady rate.
// It lives beside the store and, like it, is used under the server's lock.
#pragma once

#include <chrono>
#include <map>
#include <string>

#include "engine/core/date_time.h"

namespace hexwatch::server {

class LogInGuard {
 public:
  struct Limits {
    int free_failures = 0;  // before the first wait
    Milliseconds first_wait{};
  };
  static constexpr Limits kPerAccount{4, Milliseconds(1000)};
  static constexpr Limits kPerAddress{16, Milliseconds(1000)};
  static constexpr Milliseconds kLongestWait{60'000};
  static constexpr Milliseconds kForgetAfter{15 * 60'000};
  static constexpr int kNewAccountsAtOnce = 60;
  static constexpr Milliseconds kNewAccountEvery{6'000};

  // Refuses while the account or the address must still wait.
  void RequireMayTry(const std::string& email, const std::string& address, DateTime now);
  void NoteFailure(const std::string& email, const std::string& address, DateTime now);
  void NoteSuccess(const std::string& email);
  // Refuses when the bucket is empty; `take` spends one.
  void RequireMayCreate(DateTime now, bool take);

 private:
  struct Failures {
    int count = 0;
    DateTime last;
    DateTime may_try;
  };
  using Table = std::map<std::string, Failures>;

  static void Note(Table& table, const std::string& key, const Limits& limits, DateTime now);
  static bool MustWait(Table& table, const std::string& key, DateTime now);
  static void Prune(Table& table, DateTime now);

  Table accounts_;
  Table addresses_;
  double new_accounts_ = kNewAccountsAtOnce;
  DateTime filled_at_{};
};

}  // namespace hexwatch::server
