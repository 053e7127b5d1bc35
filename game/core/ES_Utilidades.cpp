/*
 * Small helpers shared by the game code, each working on just its arguments, apart from one piece
 * of shared state: the random engine behind `Mezclar`. That engine is built on first use, or
 * earlier by `ReiniciarGenerador`, and then stays in place for later shuffles. `VectorRandom`
 * leaves it alone and draws from the generator its caller passes. `PosicionDePies` is the one
 * query into the world, chaining a physics ray with a navigation-mesh lookup.
 */
#include "game/core/ES_Utilidades.h"

#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/image.h"
#include "game/core/ES_Tags.h"

// The seed is the real time in whole milliseconds, so 12.3456 s gives 12345. Once an engine
// exists, `time` is ignored, which means a seed given earlier through `ReiniciarGenerador` wins
// over the clock.
std::mt19937& ES_Utilidades::Generador(const engine::Time& time) {
  if (!generador) generador.emplace(static_cast<std::uint32_t>(time.realtime * 1000.0));
  return *generador;
}

// Replaces an existing engine too, so the same seed followed by the same shuffles repeats the same
// orders.
void ES_Utilidades::ReiniciarGenerador(std::uint32_t semilla) { generador.emplace(semilla); }

float ES_Utilidades::Suma(const std::vector<float>& valores) {
  float total = 0;
  for (const float v : valores) total += v;
  return total;
}

// Turns a 0 to 360 angle into a signed one: 270 becomes -90, while 180 stays 180. Just one turn is
// taken off, so the input should already lie within a single turn.
float ES_Utilidades::Angulo(float angulo) { return angulo > 180.0f ? angulo - 360.0f : angulo; }

// Snaps to the maximum, the minimum or zero, tested in that order, when `f` is strictly closer
// than `diferenciaAbs`. With limits -1 and 1 and a margin of 0.1, 0.95 gives 1, 0.05 gives 0 and
// 0.5 is unchanged. It does not clamp: 1.5 stays 1.5.
float ES_Utilidades::Adaptar(float f, float diferenciaAbs, int minimo, int maximo) {
  if (std::fabs(static_cast<float>(maximo) - f) < diferenciaAbs) return static_cast<float>(maximo);
  if (std::fabs(static_cast<float>(minimo) - f) < diferenciaAbs) return static_cast<float>(minimo);
  if (std::fabs(f) < diferenciaAbs) return 0.0f;
  return f;
}

engine::Vector3 ES_Utilidades::VectorRandom(const engine::Vector3&, float minimo, float maximo,
                                            int excluirEje, engine::Random& random) {
  engine::Vector3 v;
  // 1, 2 and 3 stand for x, y and z; another value, such as 0, randomises all three. An excluded
  // axis keeps the vector's default and uses up no draw from the generator.
  if (excluirEje != 1) v.x = random.range(minimo, maximo);
  if (excluirEje != 2) v.y = random.range(minimo, maximo);
  if (excluirEje != 3) v.z = random.range(minimo, maximo);
  return v;
}

void ES_Utilidades::AsignarEscalaGlobal(engine::Transform& transform,
                                        const engine::Vector3& escalaGlobal) {
  // With the local scale at one, `lossyScale` reads what the ancestors alone contribute. Under a
  // parent scaled by 2, a wanted global 3 becomes a local 1.5. Each ancestor axis has to be
  // non-zero, since it is the divisor.
  transform.setLocalScale(engine::Vector3::one());
  const engine::Vector3 w = transform.lossyScale();
  transform.setLocalScale(
      engine::Vector3(escalaGlobal.x / w.x, escalaGlobal.y / w.y, escalaGlobal.z / w.z));
}

std::optional<engine::Vector3> ES_Utilidades::PosicionDePies(engine::World& world,
                                                             const engine::Vector3& vector,
                                                             bool aumentarDistanciaVertical) {
  constexpr float alcanceRayo = 5.0f;
  constexpr float alcanceMalla = 1.5f;
  engine::Vector3 origen = vector;
  // The higher start lets the ray meet a floor that the point touches or has sunk slightly into.
  // The ray keeps its length, so it then reaches 4.75 below `vector`.
  if (aumentarDistanciaVertical) origen.y += 0.25f;
  const std::uint32_t capas = world.layers().mask({ES_Tags::Estatico, ES_Tags::Escalera});
  const auto golpe =
      engine::PhysicsWorld::of(world).raycast(origen, engine::Vector3::down(), alcanceRayo, capas);
  if (!golpe) return std::nullopt;
  engine::NavMeshHit punto;
  if (!engine::NavMesh::samplePosition(world, golpe->point, alcanceMalla, punto))
    return std::nullopt;
  return punto.position + engine::Vector3(0.0f, 0.1f, 0.0f);
}

void ES_Utilidades::Reproducir(engine::AudioSource& fuente, std::shared_ptr<engine::AudioClip> clip,
                               float volumen, bool loop) {
  // The settings go in before `play`, so playback starts with the new clip, volume and loop mode.
  fuente.clip = std::move(clip);
  fuente.volume = volumen;
  fuente.loop = loop;
  fuente.play();
}

void ES_Utilidades::AsignarEstado(engine::Image& imagen, bool estado) {
  if (imagen.enabled() == estado) return;
  imagen.raycastTarget = estado;
  imagen.setEnabled(estado);
}

void ES_Utilidades::Vaciar(std::vector<bool>& valores) {
  // Clears the flags but keeps the size, so indices held by callers remain valid.
  for (std::size_t i = 0; i < valores.size(); ++i) valores[i] = false;
}

std::array<float, 4> ES_Utilidades::ObtenerRGBA(const engine::Color& color) {
  return {color.r, color.g, color.b, color.a};
}

void ES_Utilidades::Resetear(engine::Transform& transform) {
  transform.setPosition(engine::Vector3::zero());
  transform.setRotation(engine::Quaternion::identity());
  transform.setLocalScale(engine::Vector3::zero());
}

engine::Color ES_Utilidades::AsignarColor(const engine::Color& color, std::optional<float>,
                                          std::optional<float>, std::optional<float>,
                                          std::optional<float>) {
  return color;
}

void ES_Utilidades::AsignarRGBA(engine::Color, const std::vector<float>&) {}
