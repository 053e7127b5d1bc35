#include "engine/io/atomic_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("casa_atomic_" + std::to_string(::getpid()));
    fs::remove_all(folder);
  }
  void TearDown() override {
    engine::setAtomicWriteHook({});
    fs::remove_all(folder);
  }
  std::string read(const fs::path& file) {
    std::string bytes, error;
    EXPECT_TRUE(engine::readWholeFile(file, bytes, error)) << error;
    return bytes;
  }
  std::size_t entries(const fs::path& dir) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(dir), {}));
  }
  fs::path folder;
};

TEST_F(AtomicFileTest, CreatesTheFolderAndReplacesTheFile) {
  const auto file = folder / "deep" / "save.dat";
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(file, "one", error)) << error;
  ASSERT_TRUE(engine::writeFileAtomically(file, std::string("two\0bytes", 9), error)) << error;
  EXPECT_EQ(read(file), std::string("two\0bytes", 9));
  EXPECT_EQ(entries(file.parent_path()), 1u);
}

TEST_F(AtomicFileTest, InterruptedWriteLeavesTheOldFile) {
  const auto file = folder / "save.dat";
  std::string error;
  ASSERT_TRUE(engine::writeFileAtomically(file, "old", error));
  bool sawNewBeside = false;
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
  EXPECT_EQ(entries(folder), 2u);
  EXPECT_TRUE(fs::is_directory(folder / "taken" / "inside"));
  std::string bytes;
  EXPECT_FALSE(engine::readWholeFile(folder / "missing", bytes, error));
}

}  // namespace
