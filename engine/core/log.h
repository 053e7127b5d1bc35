#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { debug, info, warning, error };

const char* logLevelName(LogLevel level);

// Process-wide message log. Sinks see every line; the default sink writes warnings and errors
// to stderr and the rest to stdout when verbose.
class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  static void write(LogLevel level, std::string_view message);
  static void debug(std::string_view message) { write(LogLevel::debug, message); }
  static void info(std::string_view message) { write(LogLevel::info, message); }
  static void warning(std::string_view message) { write(LogLevel::warning, message); }
  static void error(std::string_view message) { write(LogLevel::error, message); }

  static int addSink(Sink sink);
  static void removeSink(int id);
  // Lowest level the console sink prints.
  static void setConsoleLevel(LogLevel level);
  static void setConsoleEnabled(bool enabled);
};

}  // namespace engine
