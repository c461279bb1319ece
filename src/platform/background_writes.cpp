#include "platform/background_writes.h"

#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

namespace petrica {

struct BackgroundWrites::Worker {
  std::mutex mutex;
  std::condition_variable wake;  // a write handed over, or the end
  std::condition_variable idle;  // the queue ran empty
  std::deque<std::function<void()>> queue;
  bool writing = false;  // a write taken off the queue is being made
  bool ending = false;
  bool failed = false;  // a write failed: those after it are dropped
  std::exception_ptr failure;  // not thrown on the game's thread yet
  std::thread thread;

  Worker() : thread([this] { work(); }) {}
  ~Worker() {
    {
      std::lock_guard<std::mutex> lock(mutex);
      ending = true;  // the queue is emptied first
    }
    wake.notify_one();
    thread.join();
  }

  void work() {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      wake.wait(lock, [this] { return !queue.empty() || ending; });
      if (queue.empty()) return;  // ending, and nothing is left to write
      std::function<void()> write = std::move(queue.front());
      queue.pop_front();
      writing = true;
      lock.unlock();
      std::exception_ptr failed_now;
      try {
        write();
      } catch (...) {
        failed_now = std::current_exception();
      }
      write = nullptr;  // what it held goes before the next wait
      lock.lock();
      writing = false;
      if (failed_now) {
        failure = failed_now;
        failed = true;
        queue.clear();
      }
      if (queue.empty()) idle.notify_all();
    }
  }

  void throw_failure(std::unique_lock<std::mutex>& lock) {
    if (!failure) return;
    std::exception_ptr f = std::exchange(failure, nullptr);
    lock.unlock();
    std::rethrow_exception(f);
  }
};

BackgroundWrites::BackgroundWrites() = default;
BackgroundWrites::~BackgroundWrites() = default;

void BackgroundWrites::run_behind() { behind_ = true; }

void BackgroundWrites::hand_over(std::function<void()> write) {
  if (!behind_) {
    write();
    return;
  }
  if (!worker_) worker_ = std::make_unique<Worker>();
  {
    std::lock_guard<std::mutex> lock(worker_->mutex);
    if (worker_->failed) return;
    worker_->queue.push_back(std::move(write));
  }
  worker_->wake.notify_one();
}

void BackgroundWrites::wait() {
  if (!worker_) return;
  Worker& w = *worker_;
  std::unique_lock<std::mutex> lock(w.mutex);
  w.idle.wait(lock, [&w] { return w.queue.empty() && !w.writing; });
  w.throw_failure(lock);
}

void BackgroundWrites::check() {
  if (!worker_) return;
  std::unique_lock<std::mutex> lock(worker_->mutex);
  worker_->throw_failure(lock);
}

bool BackgroundWrites::pending() const {
  if (!worker_) return false;
  std::lock_guard<std::mutex> lock(worker_->mutex);
  return !worker_->queue.empty() || worker_->writing;
}

}  // namespace petrica
