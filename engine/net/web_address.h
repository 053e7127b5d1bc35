#pragma once

#include <string>
#include <string_view>

namespace engine {

// True for an http:// or https:// address with a host and no spaces or control characters;
// otherwise false with `error` saying why.
bool isWebAddress(std::string_view url, std::string& error);

}  // namespace engine
