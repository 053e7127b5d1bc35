#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

namespace engine {
namespace {

AtomicWriteHook& hook() {
  static AtomicWriteHook h;
  return h;
}

std::string systemError(const std::string& what, const std::filesystem::path& path) {
  return what + " '" + path.string() + "': " + std::strerror(errno);
}

constexpr std::string_view temporaryEnding = ".tmp";
constexpr std::size_t randomDigits = 16;
// A fresh name can only clash by chance; past this many clashes something else is wrong.
constexpr int temporaryAttempts = 16;

std::string randomPart() {
  static thread_local std::mt19937_64 generator{[] {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
  }()};
  char text[randomDigits + 1];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(generator()));
  return text;
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  return path.parent_path() /
         ("." + path.filename().string() + "." + randomPart() + std::string(temporaryEnding));
}

bool allOf(std::string_view text, int (*test)(int)) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [test](char c) { return test(c) != 0; });
}

// ".NAME.RANDOM.tmp", or ".NAME.PID.COUNTER.tmp" as earlier versions wrote them.
bool isTemporaryName(std::string_view name) {
  if (!name.starts_with('.') || !name.ends_with(temporaryEnding)) return false;
  name.remove_suffix(temporaryEnding.size());
  const auto dot = name.rfind('.');
  if (dot == 0 || dot == std::string_view::npos) return false;
  const std::string_view last = name.substr(dot + 1);
  if (last.size() == randomDigits && allOf(last, ::isxdigit)) return true;
  const auto before = name.rfind('.', dot - 1);
  return before != 0 && before != std::string_view::npos && allOf(last, ::isdigit) &&
         allOf(name.substr(before + 1, dot - before - 1), ::isdigit);
}

struct FileDescriptor {
  int fd = -1;
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The rename itself only lasts once the folder's entry is on disk too.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates a temporary of a name no other file has, retrying on a clash; -1 with `error` set.
int createTemporary(const std::filesystem::path& path, std::filesystem::path& temp,
                    std::string& error) {
  for (int attempt = 0; attempt < temporaryAttempts; ++attempt) {
    temp = temporaryBeside(path);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  error = systemError("cannot create", temp);
  return -1;
}

bool writeTemporary(int fd, const std::filesystem::path& temp, std::string_view bytes,
                    std::string& error) {
  bool ok = writeAll(fd, bytes);
  if (!ok) error = systemError("cannot write", temp);
  if (ok && ::fsync(fd) != 0) {
    error = systemError("cannot flush", temp);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = systemError("cannot close", temp);
    ok = false;
  }
  return ok;
}

}  // namespace

bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error) {
  if (path.filename().empty()) {
    error = "cannot write '" + path.string() + "': not a file name";
    return false;
  }
  const std::filesystem::path folder = path.parent_path();
  std::error_code ec;
  if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
    std::filesystem::create_directories(folder, ec);
    if (ec) {
      error = "cannot create folder '" + folder.string() + "': " + ec.message();
      return false;
    }
  }
  std::filesystem::path temp;
  const int fd = createTemporary(path, temp, error);
  if (fd < 0) return false;
  bool ok = writeTemporary(fd, temp, bytes, error);
  if (ok && hook() && !hook()(temp)) {
    error = "write of '" + path.string() + "' interrupted before the rename";
    ok = false;
  }
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    error = systemError("cannot replace", path);
    ok = false;
  }
  if (!ok) {
    std::filesystem::remove(temp, ec);
    return false;
  }
  syncFolder(folder);
  return true;
}

bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error,
                   std::size_t maxBytes) {
  const std::string name = "'" + path.string() + "'";
  // Non-blocking, so a FIFO is opened and refused rather than waited on for ever.
  FileDescriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  struct stat status {};
  if (file.fd < 0 || ::fstat(file.fd, &status) != 0) {
    error = systemError("cannot open", path);
    return false;
  }
  if (!S_ISREG(status.st_mode)) {
    error = "cannot read " + name + ": " +
            (S_ISDIR(status.st_mode) ? "it is a folder" : "it is not a regular file");
    return false;
  }
  auto overCap = [&](std::uint64_t size) {
    error = "cannot read " + name + ": " + std::to_string(size) + " bytes, over the cap of " +
            std::to_string(maxBytes);
    return false;
  };
  if (static_cast<std::uint64_t>(status.st_size) > maxBytes)
    return overCap(static_cast<std::uint64_t>(status.st_size));
  std::string out(static_cast<std::size_t>(status.st_size), '\0');
  std::size_t used = 0;
  for (;;) {
    // A file that grows while read is still held to the cap.
    if (used == out.size()) {
      if (out.size() > maxBytes) return overCap(out.size());
      // One byte past the cap is enough to tell an oversized file.
      const std::size_t limit = maxBytes == SIZE_MAX ? maxBytes : maxBytes + 1;
      out.resize(std::min(std::max<std::size_t>(out.size() * 2, 4096), limit));
    }
    const ssize_t n = ::read(file.fd, out.data() + used, out.size() - used);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = systemError("cannot read", path);
      return false;
    }
    if (n == 0) break;
    used += static_cast<std::size_t>(n);
  }
  if (used > maxBytes) return overCap(used);
  out.resize(used);
  bytes = std::move(out);
  return true;
}

std::filesystem::path moveAside(const std::filesystem::path& path, std::string_view suffix,
                                std::string& error) {
  constexpr int attempts = 1000;
  for (int i = 1; i <= attempts; ++i) {
    auto aside = path;
    aside += std::string(suffix) + (i == 1 ? "" : std::to_string(i));
    std::error_code ec;
    if (std::filesystem::exists(aside, ec) || ec) continue;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
      error = "could not rename " + path.string() + " to " + aside.string() + ": " + ec.message();
      return {};
    }
    return aside;
  }
  error = "no free name beside " + path.string();
  return {};
}

std::size_t sweepTemporaries(const std::filesystem::path& folder, std::chrono::seconds minimumAge) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const auto now = fs::file_time_type::clock::now();
  std::size_t removed = 0;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!isTemporaryName(it->path().filename().string()) || !it->is_regular_file(entryError))
      continue;
    const auto written = it->last_write_time(entryError);
    if (entryError || now - written < minimumAge) continue;
    if (fs::remove(it->path(), entryError)) ++removed;
  }
  return removed;
}

void setAtomicWriteHook(AtomicWriteHook h) { hook() = std::move(h); }

}  // namespace engine
