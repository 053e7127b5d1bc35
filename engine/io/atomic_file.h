#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that a crash at any moment leaves the old file or the new one,
// never a torn one: a temporary in the same folder is written, flushed to disk and renamed over
// the old one. The temporary's name carries a random part, so one left by a crashed run never
// blocks a later write. The folder is created when missing. On failure `error` says why and no
// temporary is left behind.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

// What a read takes when the caller names no cap of its own.
inline constexpr std::size_t defaultMaxReadBytes = std::size_t{64} << 20;

// Reads a whole regular file of at most `maxBytes`. False with `error` naming the file when it
// cannot be opened, is no regular file (a FIFO, device or folder is never read, and a FIFO never
// blocks) or is larger than the cap.
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error,
                   std::size_t maxBytes = defaultMaxReadBytes);

// Renames `path` to path + suffix (then suffix2, suffix3, ... so earlier copies stay) and returns
// the new name; empty with `error` set when it cannot.
std::filesystem::path moveAside(const std::filesystem::path& path, std::string_view suffix,
                                std::string& error);

// Temporaries older than this are left over from an interrupted write, not one under way.
inline constexpr std::chrono::seconds staleTemporaryAge{60};

// Removes the temporaries of writeFileAtomically in `folder` (not below it) that are older than
// `minimumAge`; returns how many went. Other files are never touched.
std::size_t sweepTemporaries(const std::filesystem::path& folder,
                             std::chrono::seconds minimumAge = staleTemporaryAge);

// For tests: runs once the temporary is written and flushed, just before the rename. Returning
// false stops the write there, as a crash would, and the write reports failure. An empty
// function removes the hook.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& temporary)>;
void setAtomicWriteHook(AtomicWriteHook hook);

}  // namespace engine
