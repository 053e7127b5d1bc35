/*
 * Builds clips from samples handed in, from a maker function run later, or from .wav and .ogg
 * files. File bytes are read whole, decoded by extension and passed to fromPcm, so files and
 * direct data meet the same layout check. The registered asset loader tries the file first and
 * turns to a generated placeholder when it does not exist. Layout and frame count are fixed at
 * creation; a deferred clip's samples arrive on the first call to pcm().
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "engine/audio/clip_decoders.h"
#include "engine/audio/placeholder_sounds.h"
#include "engine/core/assets.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// 64 MiB, or 67108864 bytes; checked before the buffer is allocated.
constexpr std::uintmax_t maxFileBytes = 64u << 20;

bool readBytes(const std::filesystem::path& file, std::vector<std::uint8_t>& out,
               std::string& error) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read";
    return false;
  }
  if (size > maxFileBytes) {
    error = "larger than " + std::to_string(maxFileBytes >> 20) + " MiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  out.resize(static_cast<std::size_t>(size));
  // A file that shrinks after its size was taken makes read() fail, so a partly filled buffer is
  // not reported as success.
  if (!in || !in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(size))) {
    error = "cannot read";
    return false;
  }
  return true;
}

// Missing files fall back to the placeholder manifest, so every clip the game names plays.
std::shared_ptr<Asset> loadClipAsset(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  // With the error_code overload a failed lookup does not throw; it counts as missing and goes on
  // to the placeholder.
  if (std::filesystem::exists(file, ec)) return AudioClip::loadFile(file, error);
  const std::filesystem::path root = Assets::contentRoot();
  const std::string contentPath = file.lexically_relative(root).generic_string();
  std::string problem;
  auto clip = PlaceholderSounds::generate(root, contentPath, problem);
  if (!clip) error = file.string() + ": no such file; " + problem;
  if (clip) Log::debug("audio: placeholder sound generated for " + contentPath);
  return clip;
}

// The comma expression runs the registration while statics are initialised; the constant only
// carries that call.
[[maybe_unused]] const bool clipLoaderRegistered =
    (Assets::registerLoader(AudioClip::assetKind(), &loadClipAsset), true);

}  // namespace

bool AudioClip::checkLayout(const std::string& name, int channels, int frequency, bool hasFrames,
                            std::string& error) {
  if (channels != 1 && channels != 2) {
    error = "clip '" + name + "': " + std::to_string(channels) + " channels (1 or 2 only)";
    return false;
  }
  if (frequency <= 0) {
    error = "clip '" + name + "': sample rate must be positive";
    return false;
  }
  if (!hasFrames) {
    error = "clip '" + name + "': needs whole frames and at least one";
    return false;
  }
  return true;
}

std::shared_ptr<AudioClip> AudioClip::fromPcm(std::string name, int channels, int frequency,
                                              std::vector<std::int16_t> interleaved,
                                              std::string& error) {
  // The channels > 0 test comes first because the modulo would otherwise divide by zero. Three
  // values for two channels leave a remainder of 1 and are refused.
  const bool whole = channels > 0 && !interleaved.empty() &&
                     interleaved.size() % static_cast<std::size_t>(channels) == 0;
  if (!checkLayout(name, channels, frequency, whole, error)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  // Counts frames, not values: 88200 stereo values give 44100 frames. This must run before the
  // vector is moved away below.
  clip->samples_ = static_cast<int>(interleaved.size() / static_cast<std::size_t>(channels));
  clip->pcm_ = std::move(interleaved);
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::deferred(std::string name, int channels, int frequency,
                                               int samples,
                                               std::function<std::vector<std::int16_t>()> make,
                                               std::string& error) {
  if (!checkLayout(name, channels, frequency, samples > 0 && make, error)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->name = std::move(name);
  clip->channels_ = channels;
  clip->frequency_ = frequency;
  clip->samples_ = samples;
  clip->make_ = std::move(make);
  return clip;
}

// call_once lets several threads ask at once while one of them makes the samples. Clips from
// fromPcm have no maker and keep their data. If the maker throws, the flag stays unset and the
// next call tries again.
const std::vector<std::int16_t>& AudioClip::pcm() const {
  std::call_once(made_, [this] {
    if (!make_) return;
    pcm_ = make_();
    // Holds the buffer to the frame count that samples() and length() already report; missing
    // values become zeros, which is silence.
    pcm_.resize(static_cast<std::size_t>(samples_) * static_cast<std::size_t>(channels_));
    make_ = nullptr;
  });
  return pcm_;
}

std::vector<std::int16_t> AudioClip::toPcm(std::span<const float> interleaved) {
  std::vector<std::int16_t> pcm(interleaved.size());
  std::transform(interleaved.begin(), interleaved.end(), pcm.begin(), [](float v) {
    // clamp would let NaN through, and lround has no defined result for it. Infinities also become
    // 0, not full scale. 0.5 gives 16383.5, rounded to 16384, and -1 gives -32767.
    const float clipped = std::isfinite(v) ? std::clamp(v, -1.0f, 1.0f) : 0.0f;
    return static_cast<std::int16_t>(std::lround(clipped * 32767.0f));
  });
  return pcm;
}

std::shared_ptr<AudioClip> AudioClip::fromFloats(std::string name, int channels, int frequency,
                                                 std::span<const float> interleaved,
                                                 std::string& error) {
  return fromPcm(std::move(name), channels, frequency, toPcm(interleaved), error);
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::filesystem::path& file,
                                               std::string& error) {
  std::vector<std::uint8_t> bytes;
  std::string problem;
  audio_detail::DecodedPcm pcm;
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  bool ok = readBytes(file, bytes, problem);
  if (ok) {
    if (ext == ".wav") {
      ok = audio_detail::decodeWav(bytes, pcm, problem);
    } else if (ext == ".ogg") {
      ok = audio_detail::decodeOgg(bytes, pcm, problem);
    } else {
      ok = false;
      problem = "unknown sound format '" + ext + "' (.wav or .ogg)";
    }
  }
  // fromPcm reports into the same string as the earlier steps, so whichever one failed, its
  // message gets the file path in front once.
  auto clip = ok ? fromPcm(file.stem().string(), pcm.channels, pcm.frequency,
                           std::move(pcm.samples), problem)
                 : nullptr;
  if (!clip) error = file.string() + ": " + problem;
  return clip;
}

float AudioClip::length() const {
  return frequency_ > 0 ? static_cast<float>(samples_) / static_cast<float>(frequency_) : 0.0f;
}

}  // namespace engine
