// Saves that are cut off by a kill, a full disk or a folder that may not be written: whatever
// happens, the next start finds the old file or the new one, whole.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <random>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/io/files.h"
#include "engine/io/temp_folder.h"
#include "tests/support/engine_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Big enough that a kill often lands in the middle of writing it.
Bytes generation(std::uint8_t number) {
  return Bytes(std::size_t{256} * 1024, number);
}

/// Whether the file holds one generation whole, and which one.
std::optional<std::uint8_t> wholeGeneration(const fs::path& path) {
  const auto bytes = readFile(path);
  if (!bytes || bytes->size() != generation(0).size()) return std::nullopt;
  if (std::ranges::count(*bytes, bytes->front()) != std::ssize(*bytes)) return std::nullopt;
  return bytes->front();
}

/// Runs `work` in a child process and answers its exit status, or -1 when it died of a signal.
template <class Work>
int inChild(Work work) {
  const pid_t child = fork();
  if (child == 0) {
    work();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SaveCrash, AKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
  // Two hundred kills take about a second; HARROWMARK_SAVE_KILLS asks for more.
  const char* wanted = std::getenv("HARROWMARK_SAVE_KILLS");
  const int kills = wanted ? std::atoi(wanted) : 200;
  const TempFolder folder;
  const fs::path save = folder.path() / "gamedata.assets";
  ASSERT_TRUE(writeFile(save, generation(1)));

  std::mt19937 random(std::random_device{}());
  std::uniform_int_distribution<int> microseconds(0, 4000);
  int sawNew = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const std::uint8_t before = wholeGeneration(save).value_or(0);
    const auto next = static_cast<std::uint8_t>(before % 250 + 1);
    const pid_t child = fork();
    if (child == 0) {
      // Saves over and over, so that the kill may land in any part of a save.
      for (std::uint8_t number = next;; number = static_cast<std::uint8_t>(number % 250 + 1)) {
        if (!writeFile(save, generation(number))) _exit(1);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
    ::kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    const auto after = wholeGeneration(save);
    ASSERT_TRUE(after) << "after kill " << kill << " the save is not whole";
    sawNew += *after != before;
  }
  // Were every kill too early to save anything, the test would prove nothing.
  EXPECT_GT(sawNew, 0);
}

struct Refusal {
  const char* what;
  /// Set up in the child, before it saves.
  void (*prepare)(const fs::path& folder);
  /// What the player is told.
  WriteFault fault;
};

/// As root, permissions do not stop a write, so the child gives up its rights first.
void becomeNobody() {
  if (geteuid() == 0 && setresuid(65534, 65534, 65534) != 0) _exit(3);
}

const Refusal kRefusals[] = {
    {"a full disk",
     [](const fs::path&) {
       // A limit on file size stands in for a full disk; the write then fails as on one.
       std::signal(SIGXFSZ, SIG_IGN);
       constexpr rlim_t kLimit = rlim_t{64} * 1024;
       const rlimit limit{kLimit, kLimit};
       setrlimit(RLIMIT_FSIZE, &limit);
     },
     WriteFault::DiskFull},
    {"a read-only folder",
     [](const fs::path& folder) {
       fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec |
                                   fs::perms::others_read | fs::perms::others_exec);
       becomeNobody();
     },
     WriteFault::Refused},
};

TEST(SaveCrash, ARefusedSaveFailsAndKeepsTheOldFile) {
  for (const Refusal& refusal : kRefusals) {
    SCOPED_TRACE(refusal.what);
    const TempFolder folder;
    const fs::path save = folder.path() / "gameLevel1.assets";
    ASSERT_TRUE(writeFile(save, generation(1)));

    const int status = inChild([&] {
      support::LogWatch log;
      refusal.prepare(folder.path());
      const Written saved = writeFile(save, generation(2));
      if (saved) _exit(1);
      if (log.takeErrors().size() != 1) _exit(2);
      _exit(saved.fault() == refusal.fault ? 0 : 4);
    });
    fs::permissions(folder.path(), fs::perms::owner_all);
    EXPECT_EQ(status, 0)
        << "1: it claimed to have saved, 2: it did not log one error, 4: it gave the wrong reason";
    EXPECT_EQ(wholeGeneration(save), 1);
    EXPECT_FALSE(fileExists(save.string() + ".tmp"));
  }
}

}  // namespace
}  // namespace engine
