/*
 * Checks which of several sources decides the data folder, and that the folder can be created.
 * Both the environment and the override belong to the whole process, so the tests put them back
 * when done.
 */
#include "engine/io/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Sets or clears an environment variable for one scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied at once, because a later setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }
  ~EnvVar() {
    // An empty optional means the variable was not set, which differs from being set to an empty
    // string.
    if (old_) {
      ::setenv(name_, old_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }

 private:
  // Not copied, so the name must outlive this object; the callers pass literals.
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DataFolderTest, OverrideThenOwnVariableThenXdgThenHome) {
  const struct {
    const char* override;
    // An empty value counts as not set, and a relative XDG path is passed over: the fourth row
    // falls through to HOME.
    const char* own;
    const char* xdg;
    const char* expected;
  } cases[] = {
      {"/cli", "/own", "/xdg", "/cli"},
      {nullptr, "/own", "/xdg", "/own"},
      {nullptr, nullptr, "/xdg", "/xdg/casa"},
      {nullptr, "", "relative", "/home/tester/.local/share/casa"},
      {nullptr, nullptr, nullptr, "/home/tester/.local/share/casa"},
  };
  const EnvVar home("HOME", "/home/tester");
  for (const auto& c : cases) {
    const EnvVar own("CASA_DATA_DIR", c.own);
    const EnvVar xdg("XDG_DATA_HOME", c.xdg);
    // An empty path clears the override left by the row before.
    engine::DataFolder::setOverride(c.override ? c.override : "");
    EXPECT_EQ(engine::DataFolder::path(), c.expected);
  }
  engine::DataFolder::setOverride("");
}

TEST(DataFolderTest, EnsureExistsCreatesIt) {
  // Per process: test runs of other checkouts may share the temporary folder.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("casa_data_folder_test_" + std::to_string(::getpid())) / "nested";
  std::filesystem::remove_all(folder.parent_path());
  engine::DataFolder::setOverride(folder);
  std::string error;
  EXPECT_TRUE(engine::DataFolder::ensureExists(error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_EQ(engine::DataFolder::file("settings.json"), folder / "settings.json");
  engine::DataFolder::setOverride("");
  std::filesystem::remove_all(folder.parent_path());
}

}  // namespace
