/*
 * Judges an address by its text alone, testing scheme, then characters, then the start of the
 * host, and stopping at the first failure.
 */
#include "engine/net/web_address.h"

#include <cctype>

namespace engine {
namespace {

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

bool isWebAddress(std::string_view url, std::string& error) {
  std::string_view rest;
  if (startsWithNoCase(url, "http://"))
    rest = url.substr(7);
  else if (startsWithNoCase(url, "https://"))
    rest = url.substr(8);
  else {
    error = "only http and https addresses are allowed: '" + std::string(url) + "'";
    return false;
  }
  // The cast keeps bytes from 0x80 up out of the control range where char is signed.
  for (const char c : url)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) {
      error = "address with a space or control character: '" + std::string(url) + "'";
      return false;
    }
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    error = "address without a host: '" + std::string(url) + "'";
    return false;
  }
  return true;
}

}  // namespace engine
