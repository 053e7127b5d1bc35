#include "game/core/ES_Utilidades.h"

#include "engine/core/transform.h"

std::mt19937& ES_Utilidades::Generador(const engine::Time& time) {
  if (!generador) generador.emplace(static_cast<std::uint32_t>(time.realtime * 1000.0));
  return *generador;
}

void ES_Utilidades::ReiniciarGenerador(std::uint32_t semilla) { generador.emplace(semilla); }

float ES_Utilidades::Suma(const std::vector<float>& valores) {
  float total = 0;
  for (const float v : valores) total += v;
  return total;
}

float ES_Utilidades::Angulo(float angulo) { return angulo > 180.0f ? angulo - 360.0f : angulo; }

float ES_Utilidades::Adaptar(float f, float diferenciaAbs, int minimo, int maximo) {
  if (std::fabs(static_cast<float>(maximo) - f) < diferenciaAbs) return static_cast<float>(maximo);
  if (std::fabs(static_cast<float>(minimo) - f) < diferenciaAbs) return static_cast<float>(minimo);
  if (std::fabs(f) < diferenciaAbs) return 0.0f;
  return f;
}

engine::Vector3 ES_Utilidades::VectorRandom(const engine::Vector3&, float minimo, float maximo,
                                            int excluirEje, engine::Random& random) {
  engine::Vector3 v;
  if (excluirEje != 1) v.x = random.range(minimo, maximo);
  if (excluirEje != 2) v.y = random.range(minimo, maximo);
  if (excluirEje != 3) v.z = random.range(minimo, maximo);
  return v;
}

void ES_Utilidades::AsignarEscalaGlobal(engine::Transform& transform,
                                        const engine::Vector3& escalaGlobal) {
  transform.setLocalScale(engine::Vector3::one());
  const engine::Vector3 w = transform.lossyScale();
  transform.setLocalScale(engine::Vector3(escalaGlobal.x / w.x, escalaGlobal.y / w.y,
                                          escalaGlobal.z / w.z));
}

void ES_Utilidades::Vaciar(std::vector<bool>& valores) {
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
