#pragma once

#include <string>
#include <vector>

namespace engine {
class Transform;
}

class ES_Jerarquia {
 public:
  // Every tagged transform of the hierarchy, deepest first (post-order); the start comes last.
  static std::vector<engine::Transform*> ObtenerHijosPorTag(engine::Transform& transform,
                                                            const std::string& tag);

 private:
  static void AlgoritmoRecursivo(std::vector<engine::Transform*>& contenedor,
                                 engine::Transform& transform, const std::string& tag);
};
