#include "engine/io/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

AtomicWriteHook& hook() {
  static AtomicWriteHook h;
  return h;
}

std::string systemError(const std::string& what, const std::filesystem::path& path) {
  return what + " '" + path.string() + "': " + std::strerror(errno);
}

std::filesystem::path temporaryBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  const std::string name = "." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                           std::to_string(counter++) + ".tmp";
  return path.parent_path() / name;
}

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

bool writeTemporary(const std::filesystem::path& temp, std::string_view bytes, std::string& error) {
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = systemError("cannot create", temp);
    return false;
  }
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
  const std::filesystem::path temp = temporaryBeside(path);
  bool ok = writeTemporary(temp, bytes, error);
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

bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) {
    error = "cannot read '" + path.string() + "': it is a folder";
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open '" + path.string() + "'";
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  if (in.bad()) {
    error = "cannot read '" + path.string() + "'";
    return false;
  }
  bytes = std::move(buffer).str();
  return true;
}

void setAtomicWriteHook(AtomicWriteHook h) { hook() = std::move(h); }

}  // namespace engine
