#include "engine/io/json_nesting.h"

#include <cstddef>

namespace engine {
namespace {

// The index just past the string that opens at `i`, or the end.
std::size_t skipString(std::string_view text, std::size_t i) {
  for (++i; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '"') {
      return i + 1;
    }
  }
  return text.size();
}

// The index just past the comment that opens at `i` ("//" or "/*"), or `i` for no comment.
std::size_t skipComment(std::string_view text, std::size_t i) {
  if (i + 1 >= text.size()) return i;
  if (text[i + 1] == '/') {
    const auto end = text.find('\n', i);
    return end == text.npos ? text.size() : end;
  }
  if (text[i + 1] == '*') {
    const auto end = text.find("*/", i + 2);
    return end == text.npos ? text.size() : end + 2;
  }
  return i;
}

}  // namespace

bool checkJsonNesting(std::string_view text, std::string& error, int maxDepth) {
  int depth = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (c == '"') {
      i = skipString(text, i);
      continue;
    }
    if (c == '/') {
      if (const auto next = skipComment(text, i); next != i) {
        i = next;
        continue;
      }
    }
    if (c == '[' || c == '{') {
      if (++depth > maxDepth) {
        std::size_t line = 1;
        for (std::size_t k = 0; k < i; ++k) line += text[k] == '\n';
        error = "nested deeper than " + std::to_string(maxDepth) + " levels (line " +
                std::to_string(line) + ")";
        return false;
      }
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
    ++i;
  }
  return true;
}

}  // namespace engine
