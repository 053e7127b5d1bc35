#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/asset.h"

namespace engine {

// Loads shared content by kind and content path ("audio/door_open.wav"), once per path.
// Modules register a loader for each asset class they define (kind = Class::assetKind()).
class Assets {
 public:
  using Loader =
      std::function<std::shared_ptr<Asset>(const std::filesystem::path& file, std::string& error)>;

  static void registerLoader(std::string kind, Loader loader);
  static bool hasLoader(std::string_view kind);
  // Empty with `error` set when the kind has no loader or the file cannot be read.
  static std::shared_ptr<Asset> load(std::string_view kind, std::string_view path,
                                     std::string& error);
  template <class A>
  static std::shared_ptr<A> load(std::string_view path, std::string& error) {
    return std::dynamic_pointer_cast<A>(load(A::assetKind(), path, error));
  }
  // Shares an asset made in code under a path, as if loaded.
  static void add(std::string_view kind, std::string_view path, std::shared_ptr<Asset> asset);
  static void clearCache();

  // content/ in the source tree unless CASA_CONTENT_DIR names another folder.
  static std::filesystem::path contentRoot();
  static void setContentRoot(std::filesystem::path root);
  // Resolves a content path, refusing absolute paths and any that climbs out of the root.
  static bool resolve(std::string_view path, std::filesystem::path& out);
};

}  // namespace engine
