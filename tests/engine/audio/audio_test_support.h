/*
 * Helpers shared by the audio tests: temporary files on disk, a switch of the asset loader's
 * content root, and small generated clips to play or measure. A test usually writes files into a
 * TempFolder and then points a ContentRootOverride at it. The override should be destroyed before
 * the folder, so that the old root is back when the files go.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"

namespace casa::test {

// A fresh folder under the system's temporary one, removed with everything in it.
class TempFolder {
 public:
  TempFolder() {
    // Two random draws in the name keep test programs running at the same time out of each other's
    // folders.
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() /
            ("casa-audio-" + std::to_string(seed()) + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // The overload with an error code is used because an exception leaving a destructor would end
    // the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path write(const std::string& relative, const std::vector<std::uint8_t>& bytes) {
    const auto file = path_ / relative;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, closed at the end of this statement, so the file is complete when
    // its path is returned.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return file;
  }
  std::filesystem::path write(const std::string& relative, const std::string& text) {
    return write(relative, std::vector<std::uint8_t>(text.begin(), text.end()));
  }

 private:
  std::filesystem::path path_;
};

// Points the asset loader at another content folder for one test, with an empty cache.
class ContentRootOverride {
 public:
  // The old root is saved in the initialiser, before the body replaces it.
  explicit ContentRootOverride(const std::filesystem::path& root)
      : previous_(engine::Assets::contentRoot()) {
    engine::Assets::clearCache();
    engine::Assets::setContentRoot(root);
  }
  ~ContentRootOverride() {
    // Clears again so that clips read from the temporary root are not served later under the same
    // relative path.
    engine::Assets::clearCache();
    engine::Assets::setContentRoot(previous_);
  }

 private:
  std::filesystem::path previous_;
};

// A mono sine clip at 1 kHz sampling: small, and any length is a whole number of samples.
inline std::shared_ptr<engine::AudioClip> toneClip(float seconds, int rate = 1000,
                                                   float frequency = 50) {
  // Rounded, since a float product just under a whole number would lose a sample if cut.
  std::vector<float> data(
      static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))));
  // At the defaults a period is 20 samples, so sample 5 is the first crest, at 0.5.
  for (std::size_t i = 0; i < data.size(); ++i)
    data[i] =
        0.5f * std::sin(6.2831853f * frequency * static_cast<float>(i) / static_cast<float>(rate));
  std::string error;
  return engine::AudioClip::fromFloats("tone", 1, rate, data, error);
}

inline int peak(const engine::AudioClip& clip) {
  int p = 0;
  for (auto s : clip.pcm()) p = std::max(p, std::abs(static_cast<int>(s)));
  return p;
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

}  // namespace casa::test
