#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/io/data_folder.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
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
// physics step per frame. On top of it: walks along the navigation mesh and looks that end
// when the view ray names a thing.
struct Casa : LevelPlayer {
  Casa() {
    static int serie = 0;
    datos = std::filesystem::temp_directory_path() /
            ("casa_house_" + std::to_string(::getpid()) + "_" + std::to_string(++serie));
    std::filesystem::create_directories(datos);
    engine::DataFolder::setOverride(datos.string());
  }
  ~Casa() {
    engine::DataFolder::setOverride({});
    std::error_code ignorado;
    std::filesystem::remove_all(datos, ignorado);
  }

  // The seed decides, among others, the items' spawn points. A difficulty is kept in a run-wide
  // game state made before the load, as the menu leaves it; without one the level plays as it
  // does when started on its own.
  void cargar(std::uint32_t semilla = 1,
              std::optional<ES_EstadoJuego::Dificultad> dificultad = std::nullopt) {
    w.world().random().seed(semilla);
    if (dificultad) w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(*dificultad);
    ASSERT_TRUE(load("casa"));
  }
  // The walks below cross the enemy's house: on this difficulty it ignores the player.
  void cargarSinPeligro(std::uint32_t semilla = 1) {
    cargar(semilla, ES_EstadoJuego::Dificultad::Fantasma);
  }

  std::filesystem::path datos;

  engine::Vector3 posicion() const { return position(); }
  float pies() const { return feet(); }
  engine::Vector3 puntoPies() const {
    const engine::Vector3 p = position();
    return {p.x, feet(), p.z};
  }

  bool caminarHasta(float x, float z) { return walkTo({x, 0, z}, 0.3f); }

  // Walks the corners of the navigation path from the player's feet to `destino`; with
  // `hastaDondeLlegue`, a partial path is walked to its end, the nearest reachable point. The
  // walk ends at least `alcance` metres (across) short of `destino`, at arm's length.
  bool caminarPorMalla(engine::Vector3 destino, bool hastaDondeLlegue = false, float alcance = 0) {
    engine::NavMeshPath ruta;
    if (!engine::NavMesh::calculatePath(w.world(), puntoPies(), destino, ruta)) return false;
    if (ruta.status != engine::NavMeshPathStatus::complete && !hastaDondeLlegue) return false;
    acortar(ruta.corners, destino, alcance);
    for (size_t i = 1; i < ruta.corners.size(); ++i)
      if (!caminarHasta(ruta.corners[i].x, ruta.corners[i].z)) return false;
    return true;
  }

  static float aLoAncho(engine::Vector3 a, engine::Vector3 b) {
    return engine::Vector3(a.x - b.x, 0, a.z - b.z).magnitude();
  }
  // Cuts the end of a polyline back, in 5 cm steps, until it lies `alcance` from `destino`.
  static void acortar(std::vector<engine::Vector3>& puntos, engine::Vector3 destino,
                      float alcance) {
    while (puntos.size() > 1 && aLoAncho(puntos.back(), destino) < alcance) {
      const engine::Vector3 tramo = puntos[puntos.size() - 2] - puntos.back();
      if (tramo.magnitude() <= 0.05f) {
        puntos.pop_back();
        continue;
      }
      puntos.back() = puntos.back() + tramo.normalized() * 0.05f;
    }
  }

  // Looks at a point; true when the view ray then names `objetivo`.
  bool mirarA(engine::Vector3 punto, const IT_Interactivo* objetivo) {
    return lookAt(punto) && vision->ElementoEnVista.get() == objetivo;
  }
};

}  // namespace casa::test
