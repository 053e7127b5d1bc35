/*
 * Turns a kind and a content path into one shared asset, using process-wide tables of loaders and
 * cached assets. load tries the cache, then the kind's loader on the path resolved under the
 * content root, and stores the result for later calls.
 */
#include "engine/core/assets.h"

#include <cstdlib>
#include <map>

namespace engine {
namespace {

struct AssetState {
  std::map<std::string, Assets::Loader, std::less<>> loaders;
  std::map<std::string, std::shared_ptr<Asset>, std::less<>> cache;
  std::filesystem::path root;
};

// Built on first use, so loaders can be registered during static initialisation in whatever order
// files run.
AssetState& state() {
  static AssetState s;
  return s;
}

// The kind is part of the key, so one path can be cached separately under two kinds.
std::string cacheKey(std::string_view kind, std::string_view path) {
  return std::string(kind) + ":" + std::string(path);
}

}  // namespace

void Assets::registerLoader(std::string kind, Loader loader) {
  state().loaders[std::move(kind)] = std::move(loader);
}

bool Assets::hasLoader(std::string_view kind) {
  return state().loaders.find(kind) != state().loaders.end();
}

std::shared_ptr<Asset> Assets::load(std::string_view kind, std::string_view path,
                                    std::string& error) {
  auto& s = state();
  const std::string key = cacheKey(kind, path);
  // Checked before the loader, so an asset given to add needs neither a loader nor a file.
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(kind);
  if (loader == s.loaders.end()) {
    error = "no loader for assets of kind '" + std::string(kind) + "'";
    return nullptr;
  }
  std::filesystem::path file;
  if (!resolve(path, file)) {
    error = "bad content path '" + std::string(path) + "'";
    return nullptr;
  }
  auto asset = loader->second(file, error);
  // Failures are not cached; the next call runs the loader again.
  if (!asset) {
    if (error.empty()) error = "cannot load '" + std::string(path) + "'";
    return nullptr;
  }
  asset->path = std::string(path);
  if (asset->name.empty()) asset->name = file.stem().string();
  s.cache[key] = asset;
  return asset;
}

void Assets::add(std::string_view kind, std::string_view path, std::shared_ptr<Asset> asset) {
  if (!asset) return;
  asset->path = std::string(path);
  state().cache[cacheKey(kind, path)] = std::move(asset);
}

void Assets::clearCache() { state().cache.clear(); }

std::filesystem::path Assets::contentRoot() {
  auto& s = state();
  // The choice is kept, so later changes to the variable have no effect unless an empty root is
  // set.
  if (s.root.empty()) {
    if (const char* env = std::getenv("CASA_CONTENT_DIR"); env && *env) {
      s.root = env;
    } else {
      s.root = CASA_DEFAULT_CONTENT_DIR;
    }
  }
  return s.root;
}

void Assets::setContentRoot(std::filesystem::path root) { state().root = std::move(root); }

bool Assets::resolve(std::string_view path, std::filesystem::path& out) {
  const std::filesystem::path relative(path);
  if (path.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  // Compares whole parts: "a/../b" is refused though it stays inside the root, while "a..b"
  // passes.
  for (const auto& part : relative)
    if (part == "..") return false;
  out = contentRoot() / relative;
  return true;
}

}  // namespace engine
