#include "platform/background_writes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace petrica {
namespace {

// What the writes did, in the order they did it, and on which thread.
struct Log {
  std::mutex mutex;
  std::vector<std::string> done;
  std::vector<std::thread::id> threads;
  void add(const std::string& what) {
    std::lock_guard<std::mutex> lock(mutex);
    done.push_back(what);
    threads.push_back(std::this_thread::get_id());
  }
};

TEST(BackgroundWrites, InLineAWriteIsMadeWhenHandedOverAndItsFailureReachesTheCaller) {
  BackgroundWrites writes;
  Log log;
  writes.hand_over([&] { log.add("save"); });
  ASSERT_EQ(log.done, std::vector<std::string>{"save"});
  EXPECT_EQ(log.threads[0], std::this_thread::get_id());
  EXPECT_FALSE(writes.pending());
  EXPECT_THROW(writes.hand_over([] { throw std::runtime_error("disk full"); }), std::runtime_error);
  writes.hand_over([&] { log.add("records"); });  // the caller chose to go on
  EXPECT_EQ(log.done.size(), 2u);
}

// The frame never waits: a write held up on the disk leaves hand_over free,
// the writes follow each other in order on one other thread, and wait()
// returns once the last is done.
TEST(BackgroundWrites, BehindTheWritesAreMadeInOrderOnAnotherThreadAndWaitIsForAllOfThem) {
  BackgroundWrites writes;
  writes.run_behind();
  Log log;
  std::promise<void> disk;
  std::shared_future<void> disk_free = disk.get_future().share();
  writes.hand_over([&, disk_free] {
    disk_free.wait();
    log.add("records");
  });
  writes.hand_over([&] { log.add("save"); });
  writes.hand_over([&] { log.add("records again"); });
  EXPECT_TRUE(writes.pending());
  EXPECT_TRUE(log.done.empty());
  disk.set_value();
  writes.wait();
  EXPECT_FALSE(writes.pending());
  EXPECT_EQ(log.done, (std::vector<std::string>{"records", "save", "records again"}));
  for (const auto& id : log.threads) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_EQ(log.threads[0], log.threads[2]);
}

// A failed write is thrown on the game's thread once, at the next check or
// wait, and what was handed over after it is never made.
TEST(BackgroundWrites, AFailureIsThrownOnceOnTheCallersThreadAndTheWritesAfterItAreDropped) {
  BackgroundWrites writes;
  writes.run_behind();
  Log log;
  std::promise<void> disk;
  std::shared_future<void> disk_free = disk.get_future().share();
  writes.hand_over([disk_free] {
    disk_free.wait();
    throw std::runtime_error("cannot write save.dat");
  });
  writes.hand_over([&] { log.add("after"); });
  EXPECT_NO_THROW(writes.check());  // not failed yet
  disk.set_value();
  try {
    writes.wait();
    ADD_FAILURE() << "the failure was not thrown";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "cannot write save.dat");
  }
  EXPECT_NO_THROW(writes.check());
  EXPECT_NO_THROW(writes.wait());
  writes.hand_over([&] { log.add("later"); });
  writes.wait();
  EXPECT_TRUE(log.done.empty());
}

TEST(BackgroundWrites, CheckThrowsAFailureWithoutWaitingForTheWritesAfterIt) {
  BackgroundWrites writes;
  writes.run_behind();
  writes.hand_over([] { throw std::runtime_error("no room"); });
  // check() gives the failure once the worker has met it (a minute is far
  // more than any machine needs).
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  bool thrown = false;
  while (!thrown && std::chrono::steady_clock::now() < give_up) {
    try {
      writes.check();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } catch (const std::runtime_error&) {
      thrown = true;
    }
  }
  EXPECT_TRUE(thrown);
}

// The game never ends with a write pending: the destructor makes them all.
TEST(BackgroundWrites, TheEndWaitsForEveryPendingWrite) {
  Log log;
  std::promise<void> disk;
  std::shared_future<void> disk_free = disk.get_future().share();
  std::thread release;
  {
    BackgroundWrites writes;
    writes.run_behind();
    writes.hand_over([&, disk_free] {
      disk_free.wait();
      log.add("save");
    });
    writes.hand_over([&] { log.add("records"); });
    release = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      disk.set_value();
    });
  }
  release.join();
  EXPECT_EQ(log.done, (std::vector<std::string>{"save", "records"}));
}

}  // namespace
}  // namespace petrica
