#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "engine/core/transform.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Vision.h"
#include "tests/support/level_player.h"

namespace casa::test {

struct Caja {
  float x0, x1, z0, z1;
  bool contiene(engine::Vector3 p) const { return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1; }
};

// Rooms on the plan (x, z); the basement lies under the hall and the kitchen.
constexpr Caja kSala{-5, 5, -9, -1};
constexpr Caja kCocina{5, 12, -9, -1};
constexpr Caja kCine{-12, -5, -9, -1};
constexpr Caja kDormitorio{-12, -3, 1.5f, 9};
constexpr Caja kTrastero{-3, 3, 1.5f, 9};
constexpr Caja kSotano{-4, 11, -9, -1};
constexpr float kSueloSotano = -3.5f;

// The house played on the desktop's keys and mouse through the shared level player; one
// physics step per frame. The house's names for its walks along the navigation mesh and its
// looks that end when the view ray names a thing.
struct Casa : LevelPlayer {
  Casa() { useFreshDataFolder(); }

  // The seed decides, among others, the items' spawn points. A difficulty is kept in a run-wide
  // game state made before the load, as the menu leaves it; without one the level plays as it
  // does when started on its own.
  void cargar(std::uint32_t semilla = 1,
              std::optional<ES_EstadoJuego::Dificultad> dificultad = std::nullopt) {
    w.world().random().seed(semilla);
    if (dificultad) keepDifficulty(*dificultad);
    ASSERT_TRUE(load("casa"));
  }
  // The walks below cross the enemy's house: on this difficulty it ignores the player.
  void cargarSinPeligro(std::uint32_t semilla = 1) {
    cargar(semilla, ES_EstadoJuego::Dificultad::Fantasma);
  }

  engine::Vector3 posicion() const { return position(); }
  float pies() const { return feet(); }
  engine::Vector3 puntoPies() const { return footPoint(); }

  bool caminarHasta(float x, float z) { return walkTo({x, 0, z}, 0.3f); }

  // With `hastaDondeLlegue`, a partial path is walked to its end, the nearest reachable point.
  // The walk ends at least `alcance` metres (across) short of `destino`, at arm's length.
  bool caminarPorMalla(engine::Vector3 destino, bool hastaDondeLlegue = false, float alcance = 0) {
    return walkPath(
        destino,
        PathWalk{
            .partial = hastaDondeLlegue, .reach = alcance, .openDoors = false, .byKeys = true});
  }

  static float aLoAncho(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
  }

  // Looks at a point; true when the view ray then names `objetivo`.
  bool mirarA(engine::Vector3 punto, const IT_Interactivo* objetivo) {
    return lookAt(punto) && inView() == objetivo;
  }
};

}  // namespace casa::test
