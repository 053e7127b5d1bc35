#pragma once

#include <memory>
#include <string>

namespace engine {

// Base of shared content (clips, textures, materials, controllers, timelines). Fields hold
// them as std::shared_ptr<Concrete>; the path they came from names them in scene data.
class Asset {
 public:
  virtual ~Asset() = default;
  std::string path;
  std::string name;
};

}  // namespace engine
