/*
 * Keeps log lines in memory with their level so that tests can count, search and print them.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace casa::test {

// Collects every log line written while it lives.
class LogCapture {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  // The registered sink holds this object's address, and a copy would remove the same sink a
  // second time.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<Line>& lines() const { return lines_; }
  int count(engine::LogLevel level) const;
  int warningsAndErrors() const;
  bool contains(std::string_view text) const;
  bool contains(engine::LogLevel level, std::string_view text) const;
  void clear() { lines_.clear(); }
  std::string dump() const;

 private:
  std::vector<Line> lines_;
  int sink_;
};

}  // namespace casa::test
