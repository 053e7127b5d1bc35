/*
 * Checks the command-line parser on accepted and refused arguments, and the scene list against a
 * temporary folder. Arguments go in as a list of strings without a program name. A refused list
 * gives no options and leaves a message, which the tests search for the option at fault.
 */
#include "app/options.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace {

std::optional<casa::Options> parse(std::vector<std::string> args, std::string& error) {
  return casa::parseOptions(args, error);
}

TEST(Options, SecondsMustBeAFiniteLengthThatFitsTheFrameCount) {
  // "2x" starts with a valid number, so the whole text has to be one. The limit lies between
  // 35791394, accepted below, and 36000000.
  for (const char* bad : {"nan", "-nan", "inf", "infinity", "1e308", "36000000", "-1", "2x"}) {
    std::string error;
    EXPECT_FALSE(parse({"--headless", "--seconds", bad}, error)) << bad;
    EXPECT_NE(error.find("bad --seconds"), std::string::npos) << error;
  }
  std::string error;
  for (const char* good : {"0", "2.5", "35791394"}) {
    const auto options = parse({"--headless", "--seconds", good}, error);
    ASSERT_TRUE(options) << good << ": " << error;
    EXPECT_DOUBLE_EQ(options->seconds, std::stod(good));
  }
  EXPECT_FALSE(parse({"--frames", "99999999999"}, error));
}

TEST(Options, TheHelpListsTheScenesOfTheContentFolderSorted) {
  namespace fs = std::filesystem;
  // The process id keeps test runs at the same time out of each other's folder.
  const fs::path folder = fs::temp_directory_path() / ("casa_scenes_" + std::to_string(::getpid()));
  fs::create_directories(folder);
  for (const char* f : {"menu.json", "casa.json", "notes.txt"}) std::ofstream(folder / f) << "{}";
  EXPECT_EQ(casa::sceneList(folder.string()), "  scenes: casa menu\n");
  fs::remove_all(folder);
  // With the folder gone, the same call must still return a text rather than fail.
  EXPECT_NE(casa::sceneList(folder.string()).find("no scenes found"), std::string::npos);
}

TEST(Options, CallsNameAnObjectPathAComponentAndAnOperation) {
  std::string error;
  const auto options = parse(
      {"--call", "Casa/Herramientas:Editor_Controlador._Iluminacion", "--call", "A:test.Tipo.Op"},
      error);
  ASSERT_TRUE(options) << error;
  ASSERT_EQ(options->calls.size(), 2u);
  EXPECT_EQ(options->calls[0].path, "Casa/Herramientas");
  EXPECT_EQ(options->calls[0].component, "Editor_Controlador");
  EXPECT_EQ(options->calls[0].operation, "_Iluminacion");
  // The last dot separates the operation, so a component name may itself contain dots. In
  // "A.b:Tipo" the only dot stands before the colon, which is refused.
  EXPECT_EQ(options->calls[1].component, "test.Tipo");
  for (const char* bad : {"Herramientas", ":Tipo.Op", "A:Tipo", "A:.Op", "A:Tipo.", "A.b:Tipo"}) {
    EXPECT_FALSE(parse({"--call", bad}, error)) << bad;
    EXPECT_NE(error.find("bad --call"), std::string::npos) << error;
  }
  EXPECT_FALSE(parse({"--call"}, error));
}

}  // namespace
