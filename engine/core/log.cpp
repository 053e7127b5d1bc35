/*
 * Sends a message to the console if that is enabled and the level is high enough, then to the
 * registered sinks whatever the level.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct LogState {
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
  LogLevel consoleLevel = LogLevel::info;
  bool consoleEnabled = true;
};

LogState& state() {
  // Built at first use, so static initialisers in other source files can already log.
  static LogState s;
  return s;
}

}  // namespace

const char* logLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::debug:
      return "debug";
    case LogLevel::info:
      return "info";
    case LogLevel::warning:
      return "warning";
    case LogLevel::error:
      return "error";
  }
  return "?";
}

void Log::write(LogLevel level, std::string_view message) {
  auto& s = state();
  if (s.consoleEnabled && level >= s.consoleLevel) {
    FILE* out = level >= LogLevel::warning ? stderr : stdout;
    // A string_view need not end in a null character, so its length is passed as the precision.
    std::fprintf(out, "[%s] %.*s\n", logLevelName(level), static_cast<int>(message.size()),
                 message.data());
  }
  // Copy: a sink may remove itself while being called.
  const auto sinks = s.sinks;
  // A sink removed by an earlier one in this loop is still called for this message, and one added
  // here waits for the next.
  for (const auto& [id, sink] : sinks) sink(level, message);
}

int Log::addSink(Sink sink) {
  auto& s = state();
  s.sinks.emplace_back(s.nextId, std::move(sink));
  // Ids are not reused, so a stale id cannot remove a newer sink.
  return s.nextId++;
}

void Log::removeSink(int id) {
  auto& sinks = state().sinks;
  std::erase_if(sinks, [id](const auto& entry) { return entry.first == id; });
}

void Log::setConsoleLevel(LogLevel level) { state().consoleLevel = level; }
void Log::setConsoleEnabled(bool enabled) { state().consoleEnabled = enabled; }

}  // namespace engine
