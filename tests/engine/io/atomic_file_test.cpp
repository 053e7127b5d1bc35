/*
 * Checks that a write either replaces a file whole or leaves the old one as it was, and that a
 * read refuses what is not a regular file within a size cap. The fixture clears its folder but
 * does not create it: tests that begin with a write leave that to the writer, and the others
 * create it themselves. A hook that runs between writing the temporary and moving it into place
 * lets a test look at a half-finished write. Counting the folder's entries afterwards shows
 * whether a temporary was left behind.
 */
#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps parallel runs apart; clearing first covers an id that has been used
    // before.
    folder = fs::temp_directory_path() / ("casa_atomic_" + std::to_string(::getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override {
    // The hook outlives the test that set it and may hold references to that test's locals, so it
    // must be cleared before the next test writes.
    engine::setAtomicWriteHook({});
    fs::remove_all(folder);
  }
  std::string read(const fs::path& file) {
    std::string bytes, error;
    EXPECT_TRUE(engine::readWholeFile(file, bytes, error)) << error;
    return bytes;
  }
  std::size_t entries(const fs::path& dir) {
    // A default-made iterator marks the end. The count covers direct entries only, hidden
    // temporaries included.
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
  fs::path folder;
};

TEST_F(AtomicFileTest, CreatesTheFolderAndReplacesTheFile) {
  const auto file = folder / "deep" / "save.dat";
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(file, "one", error)) << error;
  // The length is given because the text holds a zero byte: 3 + 1 + 5 = 9. Without it the string
  // would end at "two".
  ASSERT_TRUE(engine::writeFileAtomically(file, std::string("two\0bytes", 9), error)) << error;
  EXPECT_EQ(read(file), std::string("two\0bytes", 9));
  EXPECT_EQ(entries(file.parent_path()), 1u);
}

TEST_F(AtomicFileTest, InterruptedWriteLeavesTheOldFile) {
  const auto file = folder / "save.dat";
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(file, "old", error));
  bool sawNewBeside = false;
  // At this point the new bytes are complete in a temporary in the same folder, and the target
  // still holds the old ones. Returning false abandons the write; if the hook never ran,
  // sawNewBeside would stay false.
  engine::setAtomicWriteHook([&](const fs::path& temporary) {
    sawNewBeside =
        temporary.parent_path() == folder && read(temporary) == "new" && read(file) == "old";
    return false;
  });
  EXPECT_FALSE(engine::writeFileAtomically(file, "new", error));
  EXPECT_TRUE(sawNewBeside);
  EXPECT_NE(error.find("interrupted"), std::string::npos) << error;
  EXPECT_EQ(read(file), "old");
  EXPECT_EQ(entries(folder), 1u);
}

TEST_F(AtomicFileTest, FailuresReachTheCallerAndLeaveNoTemporary) {
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(folder / "plain", "x", error));
  // A folder where the file should go: the rename fails.
  fs::create_directories(folder / "taken" / "inside");
  // "plain" is a file, so no folder can be made for its child; "taken" is a folder that is not
  // empty, so a file cannot be renamed over it; and a path ending in a separator has no file name.
  const struct {
    fs::path target;
    const char* mentions;
  } cases[] = {{folder / "plain" / "child", "cannot create folder"},
               {folder / "taken", "cannot replace"},
               {folder / "", "not a file name"}};
  for (const auto& c : cases) {
    error.clear();
    EXPECT_FALSE(engine::writeFileAtomically(c.target, "data", error)) << c.target;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
  }
  // Just "plain" and "taken": no failed write left anything beside them.
  EXPECT_EQ(entries(folder), 2u);
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
  std::string bytes;
  EXPECT_FALSE(engine::readWholeFile(folder / "missing", bytes, error));
}

TEST_F(AtomicFileTest, ATemporaryLeftByACrashNeverBlocksAWriteAndIsSweptOnceStale) {
  fs::create_directories(folder);
  // Plants a leftover file by hand; a stale one is dated an hour back, the others carry the
  // current time.
  const auto make = [&](const std::string& name, bool stale) {
    std::ofstream(folder / name) << "torn";
    if (stale)
      fs::last_write_time(folder / name, fs::file_time_type::clock::now() - std::chrono::hours(1));
  };
  // An earlier run with this process id crashed in its first write.
  const std::string crashed = ".save.dat." + std::to_string(::getpid()) + ".0.tmp";
  make(crashed, true);
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(folder / "save.dat", "new", error)) << error;
  EXPECT_EQ(read(folder / "save.dat"), "new");
  make(".settings.json.0123456789abcdef.tmp", true);
  make(".settings.json.fedcba9876543210.tmp", false);  // a write under way right now
  make(".notes.tmp", true);
  make("mine.tmp", true);
  // The two are the crashed run's file and the old settings one. The other settings temporary is
  // too recent, while ".notes.tmp" and "mine.tmp" are old enough but lack the full name pattern.
  EXPECT_EQ(engine::sweepTemporaries(folder), 2u);
  EXPECT_FALSE(fs::exists(folder / crashed));
  EXPECT_FALSE(fs::exists(folder / ".settings.json.0123456789abcdef.tmp"));
  for (const char* kept :
       {".settings.json.fedcba9876543210.tmp", ".notes.tmp", "mine.tmp", "save.dat"})
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  EXPECT_EQ(engine::sweepTemporaries(folder / "missing"), 0u);
}

TEST_F(AtomicFileTest, ReadsOnlyRegularFilesWithinTheCap) {
  fs::create_directories(folder / "dir");
  ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);  // a read would wait for a writer
  fs::create_symlink("/dev/zero", folder / "zero");         // endless
  std::ofstream(folder / "big") << "";
  // One byte over the cap: 1048576 + 1.
  fs::resize_file(folder / "big", (std::uintmax_t{1} << 20) + 1);  // sparse
  const struct {
    const char* name;
    const char* mentions;
  } cases[] = {{"fifo", "not a regular file"},
               {"zero", "not a regular file"},
               {"dir", "it is a folder"},
               {"big", "1048577 bytes, over the cap of 1048576"},
               {"missing", "cannot open"}};
  for (const auto& c : cases) {
    std::string bytes, error;
    EXPECT_FALSE(engine::readWholeFile(folder / c.name, bytes, error, std::size_t{1} << 20))
        << c.name;
    EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    EXPECT_NE(error.find((folder / c.name).string()), std::string::npos) << error;
    // A refused read hands back no partial content.
    EXPECT_TRUE(bytes.empty());
  }
  // Exactly at the cap, which is still allowed.
  fs::resize_file(folder / "big", std::uintmax_t{1} << 20);
  std::string bytes, error;
  EXPECT_TRUE(engine::readWholeFile(folder / "big", bytes, error, std::size_t{1} << 20)) << error;
  EXPECT_EQ(bytes.size(), std::size_t{1} << 20);
}

}  // namespace
