#include "app/options.h"

#include <gtest/gtest.h>

namespace {

std::optional<casa::Options> parse(std::vector<std::string> args, std::string& error) {
  return casa::parseOptions(args, error);
}

TEST(Options, SecondsMustBeAFiniteLengthThatFitsTheFrameCount) {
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

}  // namespace
