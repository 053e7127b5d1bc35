/*
 * Drives the settings store through real files in a per-process temporary folder and checks what a
 * second store reads back from disk. The fixture empties the folder before and after each test,
 * supplies the path and captures log output. It also clears the process-wide write hook and data
 * folder override, so a test that stops early cannot affect the next one.
 */
#include "engine/io/settings_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "engine/io/atomic_file.h"
#include "engine/io/data_folder.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running at the same time out of each other's folder.
    folder = fs::temp_directory_path() / ("casa_settings_" + std::to_string(::getpid()));
    fs::remove_all(folder);
    file = folder / "settings.json";
    engine::Log::setConsoleEnabled(false);  // the corrupt-file errors are expected
  }
  void TearDown() override {
    engine::setAtomicWriteHook({});
    engine::DataFolder::setOverride("");
    engine::Log::setConsoleEnabled(true);
    fs::remove_all(folder);
  }
  void writeRaw(const std::string& bytes) {
    fs::create_directories(folder);
    std::ofstream(file, std::ios::binary) << bytes;
  }
  casa::test::LogCapture log;
  fs::path folder;
  fs::path file;
};

TEST_F(SettingsStoreTest, ValuesSurviveARestartAndDeletesToo) {
  {
    // The inner scope destroys this store before the next one opens, so the values checked
    // afterwards must have come from disk.
    engine::SettingsStore store(file);
    EXPECT_FALSE(store.has("nivel"));
    EXPECT_EQ(store.get("nivel", 7), 7);
    store.set("nivel", 3);
    store.set("sonido", -1);
    store.set("borrar", 1);
    store.remove("borrar");
    EXPECT_TRUE(store.save());
  }
  engine::SettingsStore again(file);
  EXPECT_EQ(again.get("nivel"), 3);
  EXPECT_EQ(again.get("sonido"), -1);
  EXPECT_FALSE(again.has("borrar"));
  again.remove("nivel");
  again.set("sonido", 2);
  again.reload();  // unsaved changes are dropped
  EXPECT_EQ(again.get("nivel"), 3);
  EXPECT_EQ(log.warningsAndErrors(), 0) << log.dump();
}

TEST_F(SettingsStoreTest, TheGameStoreLivesInTheDataFolder) {
  engine::DataFolder::setOverride(folder);
  {
    casa::test::HeadlessWorld w;
    auto& store = engine::SettingsStore::of(w.world());
    EXPECT_EQ(&store, &engine::SettingsStore::of(w.world()));
    EXPECT_EQ(store.file(), file);
    store.set("visto", 1);
    EXPECT_TRUE(store.save());
  }
  EXPECT_EQ(engine::SettingsStore(file).get("visto"), 1);
}

TEST_F(SettingsStoreTest, CorruptFilesAreLoggedAndReplaced) {
  const struct {
    const char* bytes;
    // Damaged JSON keeps nothing, even the complete pair in the fourth case. In valid JSON each
    // entry is judged alone: "good" stays, while a string, a number beyond 32 bits and a fraction
    // are dropped.
    int keptValues;
  } cases[] = {{"not json at all", 0},
               {"", 0},
               {"[1, 2]", 0},
               {"{\"a\": 1", 0},
               {"\xff\xfe\x00garbage", 0},
               {R"({"good": 4, "text": "x", "big": 99999999999, "real": 1.5})", 1}};
  for (const auto& c : cases) {
    log.clear();
    writeRaw(c.bytes);
    engine::SettingsStore store(file);
    EXPECT_EQ(store.size(), static_cast<std::size_t>(c.keptValues)) << c.bytes;
    EXPECT_GE(log.count(engine::LogLevel::error), 1) << c.bytes;
    store.set("after", 1);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(engine::SettingsStore(file).get("after"), 1);
  }
}

TEST_F(SettingsStoreTest, AnInterruptedSaveLeavesTheOldFileIntact) {
  engine::SettingsStore store(file);
  store.set("nivel", 1);
  ASSERT_TRUE(store.save());
  store.set("nivel", 2);
  engine::setAtomicWriteHook([](const fs::path&) { return false; });
  std::string error;
  EXPECT_FALSE(store.save(error));
  EXPECT_FALSE(error.empty());
  engine::setAtomicWriteHook({});
  EXPECT_EQ(engine::SettingsStore(file).get("nivel"), 1);
  // A single directory entry means the failed save left no temporary file beside the settings.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 1);
}

TEST_F(SettingsStoreTest, AnUnreadableFileIsKeptAsideBeforeTheDefaultsAreWritten) {
  // The text breaks off inside the third key, and the two complete pairs before it must not be
  // loaded either.
  const std::string truncated = R"({"nivel": 3, "sonido": -1, "visto)";
  writeRaw(truncated);
  {
    engine::SettingsStore store(file);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(log.count(engine::LogLevel::error), 1) << log.dump();
    EXPECT_NE(log.dump().find("settings.json.ilegible"), std::string::npos) << log.dump();
    store.set("nivel", 1);
    ASSERT_TRUE(store.save());
  }
  std::ifstream aside(folder / "settings.json.ilegible", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), truncated);
  // Neither a FIFO (it would block start-up) nor an oversized file is read; both go aside too.
  fs::remove(file);
  // mkfifo fails if the name exists, which is why the saved file is removed first.
  ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(engine::SettingsStore(file).size(), 0u);
  EXPECT_TRUE(fs::is_fifo(folder / "settings.json.ilegible2"));
  // Leading spaces are legal JSON, so only the size can rule this file out. Opening a FIFO for
  // writing waits for a reader, so this write also relies on the pipe having been moved away.
  writeRaw(std::string(engine::SettingsStore::maxFileBytes + 1, ' ') + "{}");
  EXPECT_EQ(engine::SettingsStore(file).size(), 0u);
  EXPECT_TRUE(fs::exists(folder / "settings.json.ilegible3"));
  EXPECT_FALSE(fs::exists(file));
}

}  // namespace
