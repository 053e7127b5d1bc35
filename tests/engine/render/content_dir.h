/*
 * Gives a test its own temporary content root and helpers that fill it with text, raw bytes or
 * encoded images. The constructor points the global asset root at the new folder and the
 * destructor puts the old one back, so the object must outlive every load that depends on its
 * files. As the root is global, objects that overlap must be destroyed in reverse order of
 * creation.
 */
#pragma once

#include <stb_image_write.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/math/color.h"

namespace casa::test {

// A throw-away content root for asset files; the asset cache is emptied on both ends.
class ContentDir {
 public:
  // The process id keeps test programs running side by side apart, and the object's address
  // separates several objects in one process.
  ContentDir()
      : root_(std::filesystem::temp_directory_path() /
              ("casa_render_" + std::to_string(::getpid()) + "_" +
               std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
    // Both parts of the name can recur in a later run, so leftovers under it are removed first.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    // Must be read before the next line replaces it, or the destructor would have nothing to
    // restore.
    previous_ = engine::Assets::contentRoot();
    engine::Assets::setContentRoot(root_);
    engine::Assets::clearCache();
  }
  ~ContentDir() {
    engine::Assets::clearCache();
    engine::Assets::setContentRoot(previous_);
    std::filesystem::remove_all(root_);
  }

  void write(const std::string& path, const std::string& text) const {
    writeBytes(path, std::vector<std::uint8_t>(text.begin(), text.end()));
  }
  void writeBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) const {
    const auto file = root_ / path;
    // Lets callers pass nested paths such as "textures/wall.png" without making the folders first.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is closed at the end of this statement and the file can be
    // loaded straight after.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }
  void writePng(const std::string& path, int w, int h, engine::Color32 c) const {
    writeBytes(path, png(std::vector<engine::Color32>(static_cast<std::size_t>(w * h), c), w, h));
  }

  // Rows top first, as image files store them.
  static std::vector<std::uint8_t> png(const std::vector<engine::Color32>& pixels, int w, int h) {
    return encode(pixels, w, h, false);
  }
  static std::vector<std::uint8_t> jpeg(const std::vector<engine::Color32>& pixels, int w, int h) {
    return encode(pixels, w, h, true);
  }

 private:
  // The pixels go to the encoder as raw memory, so Color32 must be four bytes in red, green, blue,
  // alpha order, and there must be w * h of them.
  static std::vector<std::uint8_t> encode(const std::vector<engine::Color32>& pixels, int w, int h,
                                          bool jpeg) {
    std::vector<std::uint8_t> out;
    // The encoder may deliver its output in several pieces, so each is appended. It is a C
    // callback that cannot capture, hence the vector comes in through the context pointer.
    auto append = [](void* context, void* data, int size) {
      auto* bytes = static_cast<std::uint8_t*>(data);
      static_cast<std::vector<std::uint8_t>*>(context)->insert(
          static_cast<std::vector<std::uint8_t>*>(context)->end(), bytes, bytes + size);
    };
    // The JPEG writer takes a quality, here 95, and drops alpha; the PNG writer takes the row
    // length in bytes, w * 4.
    if (jpeg)
      stbi_write_jpg_to_func(append, &out, w, h, 4, pixels.data(), 95);
    else
      stbi_write_png_to_func(append, &out, w, h, 4, pixels.data(), w * 4);
    return out;
  }

  std::filesystem::path root_;
  std::filesystem::path previous_;
};

}  // namespace casa::test
