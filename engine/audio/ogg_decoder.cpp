/*
 * Decodes an Ogg Vorbis clip held in memory into interleaved 16-bit samples. The Vorbis library
 * reads the bytes through callbacks that imitate a file, and a small owner object opens and clears
 * the decoder. The header is checked first, then all samples are collected in a local vector, so
 * the caller's output changes only when the whole decode succeeds.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <limits>

#include "engine/audio/clip_decoders.h"

namespace engine::audio_detail {
namespace {

// A clip longer than this is not a sound effect or a tape; refusing it bounds what a hostile
// stream can make us allocate.
constexpr std::size_t maxSamples = std::size_t{48000} * 2 * 60 * 30;

struct MemoryStream {
  std::span<const std::uint8_t> bytes;
  std::size_t offset = 0;
};

std::size_t readMemory(void* dst, std::size_t size, std::size_t count, void* source) {
  auto& s = *static_cast<MemoryStream*>(source);
  if (size == 0) return 0;
  // Hands out whole items only, as fread does: with 10 bytes left, a request for 3 items of 4
  // bytes yields 2 items and moves on by 8 bytes. The zero check above keeps this division valid.
  const std::size_t wanted = std::min(count, (s.bytes.size() - s.offset) / size);
  std::memcpy(dst, s.bytes.data() + s.offset, wanted * size);
  s.offset += wanted * size;
  return wanted;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
  auto& s = *static_cast<MemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(s.bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(s.offset);
  if (whence == SEEK_END) base = size;
  // Compares against the room on either side of `base` instead of adding first, so a huge offset
  // cannot overflow. Seeking exactly to the end is allowed, and a refused seek leaves the position
  // alone.
  if (offset < -base || offset > size - base) return -1;
  s.offset = static_cast<std::size_t>(base + offset);
  return 0;
}

long tellMemory(void* source) {
  return static_cast<long>(static_cast<MemoryStream*>(source)->offset);
}

class VorbisFile {
 public:
  explicit VorbisFile(std::span<const std::uint8_t> bytes) : stream_{bytes} {
    // There is no close callback because the bytes belong to the caller.
    const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
    open_ = ov_open_callbacks(&stream_, &file_, nullptr, 0, callbacks) == 0;
  }
  ~VorbisFile() {
    if (open_) ov_clear(&file_);
  }
  // The decoder keeps the address of `stream_`, and a copy would also clear the same decoder state
  // twice.
  VorbisFile(const VorbisFile&) = delete;
  VorbisFile& operator=(const VorbisFile&) = delete;

  bool open() const { return open_; }
  OggVorbis_File* get() { return &file_; }

 private:
  MemoryStream stream_;
  OggVorbis_File file_{};
  bool open_ = false;
};

bool readAll(OggVorbis_File* file, int channels, std::vector<std::int16_t>& samples,
             std::string& error) {
  char buffer[8192];
  int section = 0;
  while (true) {
    // Asks for little-endian, signed 16-bit words. The result is a byte count, so a full buffer of
    // 8192 bytes holds 4096 samples.
    const long got = ov_read(file, buffer, sizeof(buffer), 0, 2, 1, &section);
    if (got == 0) return true;
    if (got == OV_HOLE) continue;  // a gap in the stream is survivable; the decoder resyncs
    if (got < 0) {
      error = "damaged Ogg Vorbis stream";
      return false;
    }
    // A chained stream can change format between sections, and one interleaved vector can hold
    // only one channel count.
    const vorbis_info* info = ov_info(file, section);
    if (!info || info->channels != channels) {
      error = "channel count changes inside the stream";
      return false;
    }
    const auto count = static_cast<std::size_t>(got) / sizeof(std::int16_t);
    // Checked before appending, so the vector never passes the limit. The count covers all
    // channels: 172,800,000 values are 30 minutes of stereo at 48000 Hz.
    if (samples.size() + count > maxSamples) {
      error = "longer than 30 minutes";
      return false;
    }
    const auto* first = reinterpret_cast<const std::int16_t*>(buffer);
    samples.insert(samples.end(), first, first + count);
  }
}

}  // namespace

bool decodeOgg(std::span<const std::uint8_t> bytes, DecodedPcm& out, std::string& error) {
  VorbisFile vorbis(bytes);
  const vorbis_info* info = vorbis.open() ? ov_info(vorbis.get(), -1) : nullptr;
  if (!info) {
    error = "not a readable Ogg Vorbis stream";
    return false;
  }
  if (info->channels != 1 && info->channels != 2) {
    error = std::to_string(info->channels) + " channels (mono or stereo only)";
    return false;
  }
  // The library gives the rate as a long; the range check keeps the narrowing to int below exact.
  if (info->rate <= 0 || info->rate > std::numeric_limits<int>::max()) {
    error = "no samples";
    return false;
  }
  const int channels = info->channels;
  const int rate = static_cast<int>(info->rate);
  std::vector<std::int16_t> samples;
  if (!readAll(vorbis.get(), channels, samples, error)) return false;
  if (samples.empty()) {
    error = "no samples";
    return false;
  }
  out.samples = std::move(samples);
  out.channels = channels;
  out.frequency = rate;
  return true;
}

}  // namespace engine::audio_detail
