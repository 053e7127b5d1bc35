#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// Replaces `path` with `bytes` so that a crash at any moment leaves the old file or the new one,
// never a torn one: a temporary in the same folder is written, flushed to disk and renamed over
// the old file. The folder is created when missing. On failure `error` says why and no
// temporary is left behind.
bool writeFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         std::string& error);

// Reads a whole file; false with `error` set when it cannot be read.
bool readWholeFile(const std::filesystem::path& path, std::string& bytes, std::string& error);

// For tests: runs once the temporary is written and flushed, just before the rename. Returning
// false stops the write there, as a crash would, and the write reports failure. An empty
// function removes the hook.
using AtomicWriteHook = std::function<bool(const std::filesystem::path& temporary)>;
void setAtomicWriteHook(AtomicWriteHook hook);

}  // namespace engine
