#pragma once

// Internal to engine/io: the picture decoder's own copy of the third-party code.

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

namespace engine::picture_detail {

struct Free {
  void operator()(unsigned char* p) const { std::free(p); }
};

// 8-bit RGBA rows, top first; null with `reason` set when the bytes do not decode or the decoder
// would need one allocation larger than `allocationCap`.
std::unique_ptr<unsigned char, Free> decodeRgba(std::string_view bytes, std::size_t allocationCap,
                                                int& width, int& height, std::string& reason);

}  // namespace engine::picture_detail
