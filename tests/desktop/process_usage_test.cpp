// Another process's progress read from /proc: processor time that grows while it
// computes and stands while it sleeps, whether it can run, and none once it is gone.
#include "desktop/process_usage.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;

// A child that computes for ever (busy) or sleeps; killed and reaped at the end.
class Child {
 public:
  explicit Child(bool busy) : pid_(fork()) {
    if (pid_ == 0) {
      volatile unsigned long count = 0;
      while (busy) {
        count = count + 1;
      }
      pause();
      _exit(0);
    }
  }
  ~Child() { End(); }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  void End() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      ended_ = pid_;
      pid_ = -1;
    }
  }
  pid_t Pid() const { return pid_; }
  pid_t Ended() const { return ended_; }

 private:
  pid_t pid_;
  pid_t ended_ = -1;
};

TEST(ProcessUsageTest, AComputingProcessGainsProcessorTimeAndCanRun) {
  Child child(true);
  ASSERT_GT(child.Pid(), 0);
  const auto start = std::chrono::steady_clock::now();
  std::optional<desktop::ProcessUsage> usage;
  // At least 300 ms of its own, however long a loaded machine takes to give them.
  while ((usage = desktop::ReadProcessUsage(child.Pid())) && usage->processor < 300ms &&
         std::chrono::steady_clock::now() - start < 30s) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(usage);
  EXPECT_GE(usage->processor, 300ms);
  EXPECT_TRUE(usage->runnable);
}

TEST(ProcessUsageTest, ASleepingProcessStandsAndCannotRun) {
  Child child(false);
  ASSERT_GT(child.Pid(), 0);
  std::optional<desktop::ProcessUsage> usage;
  const auto start = std::chrono::steady_clock::now();
  while ((usage = desktop::ReadProcessUsage(child.Pid())) && usage->runnable &&
         std::chrono::steady_clock::now() - start < 30s) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_TRUE(usage);
  EXPECT_FALSE(usage->runnable);
  EXPECT_LT(usage->processor, 100ms);
}

TEST(ProcessUsageTest, AProcessThatIsGoneHasNone) {
  Child child(false);
  child.End();
  EXPECT_FALSE(desktop::ReadProcessUsage(child.Ended()));
}

}  // namespace
