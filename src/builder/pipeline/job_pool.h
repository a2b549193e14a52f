// Worker threads that run jobs in the order they were added, those added with AddFirst ahead of the others. Jobs must
// not throw.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace hexwatch {

class JobPool {
 public:
  using Progress = std::function<void(int done, int total)>;

  explicit JobPool(int threads);

  // May be called from a job.
  void Add(std::function<void()> job);
  void AddFirst(std::function<void()> job);

  // Returns once every job has run, telling `progress` now and then how far they are.
  void Wait(const Progress& progress);

 private:
  void Work(const std::stop_token& stop);

  std::mutex mutex_;
  std::condition_variable_any job_added_;
  std::condition_variable all_done_;
  std::deque<std::function<void()>> waiting_;
  int first_ = 0;  // How many of those waiting were added with AddFirst.
  int total_ = 0;
  int done_ = 0;
  std::vector<std::jthread> workers_;  // Last, so that they stop before the rest goes.
};

}  // namespace hexwatch
