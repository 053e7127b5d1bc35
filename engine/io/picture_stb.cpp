#include "engine/io/picture_stb.h"

#include <climits>

namespace {

// What one allocation of the decoder may take, set for each picture; zero refuses all.
thread_local std::size_t allocationCap = 0;

void* cappedMalloc(std::size_t size) { return size > allocationCap ? nullptr : std::malloc(size); }

void* cappedRealloc(void* p, std::size_t size) {
  return size > allocationCap ? nullptr : std::realloc(p, size);
}

}  // namespace

// Our own copy of the decoder, private to this file, so its allocations can be bounded; only
// the two formats we read are built. Its code is not ours to instrument: this file is built
// without the undefined-behaviour checks (see CMakeLists.txt).
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MALLOC(size) cappedMalloc(size)
#define STBI_REALLOC(p, size) cappedRealloc(p, size)
#define STBI_FREE(p) std::free(p)
#include <stb/stb_image.h>

namespace engine::picture_detail {

std::unique_ptr<unsigned char, Free> decodeRgba(std::string_view bytes, std::size_t cap, int& width,
                                                int& height, std::string& reason) {
  if (bytes.size() > INT_MAX) {
    reason = "too many bytes";
    return nullptr;
  }
  allocationCap = cap;
  int channels = 0;
  std::unique_ptr<unsigned char, Free> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &width, &height, &channels, 4));
  allocationCap = 0;
  if (!pixels) reason = stbi_failure_reason();
  return pixels;
}

}  // namespace engine::picture_detail
