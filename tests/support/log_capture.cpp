/*
 * Registers a sink with the engine's log for the object's lifetime and answers questions about the
 * lines stored since construction or the last clear.
 */
#include "tests/support/log_capture.h"

namespace casa::test {

LogCapture::LogCapture()
    : sink_(engine::Log::addSink([this](engine::LogLevel level, std::string_view text) {
        // The text arrives as a view, so it is copied into a string that stays valid after the
        // call.
        lines_.push_back({level, std::string(text)});
      })) {}

LogCapture::~LogCapture() { engine::Log::removeSink(sink_); }

int LogCapture::count(engine::LogLevel level) const {
  int n = 0;
  for (const auto& l : lines_) n += l.level == level ? 1 : 0;
  return n;
}

int LogCapture::warningsAndErrors() const {
  return count(engine::LogLevel::warning) + count(engine::LogLevel::error);
}

// An empty `text` matches as soon as one line is stored.
bool LogCapture::contains(std::string_view text) const {
  for (const auto& l : lines_)
    if (l.text.find(text) != std::string::npos) return true;
  return false;
}

bool LogCapture::contains(engine::LogLevel level, std::string_view text) const {
  for (const auto& l : lines_)
    if (l.level == level && l.text.find(text) != std::string::npos) return true;
  return false;
}

std::string LogCapture::dump() const {
  std::string out;
  for (const auto& l : lines_)
    out += std::string(engine::logLevelName(l.level)) + ": " + l.text + "\n";
  return out;
}

}  // namespace casa::test
