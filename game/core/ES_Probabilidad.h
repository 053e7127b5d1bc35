#pragma once

#include <vector>

namespace engine {
class Random;
}

class ES_Probabilidad {
 public:
  // Weighted draw: a real from 0 to the total, inclusive; ties go to the lower index. -1 when
  // there are no weights.
  static int GenerarIndex(const std::vector<float>& probabilidades, engine::Random& random);
};
