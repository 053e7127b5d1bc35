#include "engine/io/json_nesting.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonNesting, CountsOnlyTheBracketsThatNest) {
  const auto deep = [](int n) { return std::string(n, '[') + std::string(n, ']'); };
  const struct {
    std::string text;
    bool passes;
  } cases[] = {
      {deep(3), true},
      {deep(4), false},
      {"[[], [], [], [], []]", true},
      // Brackets in strings (escaped quotes included) and comments do not nest.
      {R"([{"a": "[[[[\"[[[["}])", true},
      {"[ // [[[[\n ]", true},
      {"[ /* [[[[ */ ]", true},
      {"{\"a\":\n{\"b\":\n[\n[1]]}}", false},
      // Stray closers cannot pay for later openers.
      {"]]]]" + deep(4), false},
      // Text that is not JSON is the parser's to report.
      {"\"unterminated [[[[[", true},
      {"[ /* unterminated [[[[[", true},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(engine::checkJsonNesting(c.text, error, 3), c.passes) << c.text;
    EXPECT_EQ(error.empty(), c.passes) << c.text;
  }
  std::string error;
  EXPECT_FALSE(engine::checkJsonNesting("{\"a\":\n{\"b\":\n[\n[1]]}}", error, 3));
  EXPECT_EQ(error, "nested deeper than 3 levels (line 4)");
}

}  // namespace
