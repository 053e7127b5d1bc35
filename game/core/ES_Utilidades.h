#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace engine {
class Transform;
class World;
class AudioSource;
class AudioClip;
class Image;
}  // namespace engine

// Shared helpers. Random picks use the engine generator; only the shuffle has its own.
class ES_Utilidades {
 public:
  template <class T>
  static const T& Random(const std::vector<T>& elementos, engine::Random& random) {
    return elementos[static_cast<std::size_t>(random.range(0, static_cast<int>(elementos.size())))];
  }

  // In-place shuffle with the class's own generator, seeded from the clock at first use.
  template <class T>
  static void Mezclar(std::vector<T>& lista, const engine::Time& time) {
    auto& gen = Generador(time);
    std::size_t k = lista.size();
    while (k > 1) {
      const std::size_t j = std::uniform_int_distribution<std::size_t>(0, k - 1)(gen);
      --k;
      std::swap(lista[j], lista[k]);
    }
  }
  static void ReiniciarGenerador(std::uint32_t semilla);

  static float Suma(const std::vector<float>& valores);
  static float Angulo(float angulo);
  static float Adaptar(float f, float diferenciaAbs, int minimo, int maximo);
  static engine::Vector3 VectorRandom(const engine::Vector3& vector, float minimo, float maximo,
                                      int excluirEje, engine::Random& random);
  static void AsignarEscalaGlobal(engine::Transform& transform,
                                  const engine::Vector3& escalaGlobal);

  // The navigation-mesh point on the floor below `vector` (static and stair layers only),
  // lifted by 0.1; empty when there is no floor within 5 m or no mesh near the hit.
  static std::optional<engine::Vector3> PosicionDePies(engine::World& world,
                                                       const engine::Vector3& vector,
                                                       bool aumentarDistanciaVertical);
  static void Reproducir(engine::AudioSource& fuente, std::shared_ptr<engine::AudioClip> clip,
                         float volumen, bool loop);
  // Leaves an image that already has the state alone, pointer-target flag included.
  static void AsignarEstado(engine::Image& imagen, bool estado);

  static bool Entre(float f, float minimo, float maximo) { return minimo <= f && f <= maximo; }
  static void Vaciar(std::vector<bool>& valores);
  static std::array<float, 4> ObtenerRGBA(const engine::Color& color);
  static void Resetear(engine::Transform& transform);
  static engine::Color AsignarColor(const engine::Color& color, std::optional<float> r = {},
                                    std::optional<float> g = {}, std::optional<float> b = {},
                                    std::optional<float> a = {});
  static void AsignarRGBA(engine::Color color, const std::vector<float>& valores);

 private:
  static std::mt19937& Generador(const engine::Time& time);
  static inline std::optional<std::mt19937> generador;
};
