/*
 * Runs jobs from one queue on a fixed set of threads, with one mutex for the queue and its
 * counters. Work releases the mutex around each job, so a job may add more.
 */
#include "builder/pipeline/job_pool.h"

#include <algorithm>
#include <chrono>

namespace hexwatch {
namespace {

constexpr std::chrono::seconds kProgressInterval{2};

}  // namespace

JobPool::JobPool(int threads) {
  for (int i = 0; i < threads; ++i) {
    workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
  }
}

void JobPool::Add(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(job));
  ++total_;
  job_added_.notify_one();
}

void JobPool::AddFirst(std::function<void()> job) {
  const std::scoped_lock lock(mutex_);
  // Goes behind the earlier ones of its sort: with first_ at 2 it lands at index 2, before the
  // ordinary jobs.
  waiting_.insert(waiting_.begin() + first_, std::move(job));
  ++first_;
  ++total_;
  job_added_.notify_one();
}

void JobPool::Wait(const Progress& progress) {
  std::unique_lock lock(mutex_);
  while (!all_done_.wait_for(lock, kProgressInterval, [this] { return done_ == total_; })) {
    if (progress) progress(done_, total_);
  }
}

void JobPool::Work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  // After a stop request this still returns true while jobs wait, so the queue is emptied first.
  while (job_added_.wait(lock, stop, [this] { return !waiting_.empty(); })) {
    const std::function<void()> job = std::move(waiting_.front());
    waiting_.pop_front();
    first_ = std::max(first_ - 1, 0);
    lock.unlock();
    job();
    lock.lock();
    // Jobs added by this one are already in total_, so Wait cannot end too early.
    if (++done_ == total_) all_done_.notify_all();
  }
}

}  // namespace hexwatch
