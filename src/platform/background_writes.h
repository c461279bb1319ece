// Files written off the frame: the save and the records are replaced (under
// a temporary name, synced, renamed: platform/small_files.h) by one worker
// thread, so no frame waits for the disk. Each write takes a copy of what it
// writes when it is handed over; they reach the disk one after another in the
// order they were handed over, and a read of a file the game writes waits for
// every write before it.
//
// A write that fails throws as it would in line; the failure is thrown again
// on the game's thread at the next check (every frame) or wait, and the writes
// handed over after it are dropped, as a game ended by it would never have
// made them. The game never ends with a write pending: main() waits for them
// all, and so does the destructor.
//
// Until run_behind() is called (main() calls it), writes are made in line,
// when they are handed over: a test's game reads its files straight after.
#pragma once

#include <functional>
#include <memory>

namespace petrica {

class BackgroundWrites {
 public:
  BackgroundWrites();
  ~BackgroundWrites();
  BackgroundWrites(const BackgroundWrites&) = delete;
  BackgroundWrites& operator=(const BackgroundWrites&) = delete;

  // From now on writes go to the worker thread (started with the first one).
  void run_behind();
  bool behind() const { return behind_; }

  // Makes `write` after every write handed over before it. In line, it runs
  // now and what it throws reaches the caller.
  void hand_over(std::function<void()> write);
  // Waits until every write handed over is on the disk, then throws the
  // failure of one that failed, if any (once).
  void wait();
  // Throws the failure of a write that failed, if any, without waiting.
  void check();
  // True while a write handed over is not done.
  bool pending() const;

 private:
  struct Worker;  // the thread and its queue, made with the first write behind
  bool behind_ = false;
  std::unique_ptr<Worker> worker_;
};

}  // namespace petrica
