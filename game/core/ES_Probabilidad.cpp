/*
 * Picks an index with a chance proportional to its weight, by walking a running sum up to a random
 * point.
 */
#include "game/core/ES_Probabilidad.h"

#include "engine/core/random.h"
#include "game/core/ES_Utilidades.h"

int ES_Probabilidad::GenerarIndex(const std::vector<float>& probabilidades,
                                  engine::Random& random) {
  const float total = ES_Utilidades::Suma(probabilidades);
  const float r = random.range(0.0f, total);
  float s = 0;
  for (std::size_t i = 0; i < probabilidades.size(); ++i) {
    s += probabilidades[i];
    // With weights 1 and 3 the total is 4: a draw of 1 gives index 0, and 2.5 gives index 1.
    if (r <= s) return static_cast<int>(i);
  }
  return -1;
}
