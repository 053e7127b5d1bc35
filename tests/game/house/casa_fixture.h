#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/physics/character_controller.h"
#include "engine/scene/scene_manager.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Vision.h"
#include "tests/support/headless_world.h"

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

// The house played on the desktop's keys and mouse; one physics step per frame. The walks
// and looks below only feed the look and forward axes and the keys, as a player would.
struct Casa {
  HeadlessWorld w{0.02};
  engine::GameObject* jugador = nullptr;
  engine::CharacterController* capsula = nullptr;
  JG_Vision* vision = nullptr;

  // The seed decides, among others, the items' spawn points.
  void cargar(std::uint32_t semilla = 1) {
    w.world().random().seed(semilla);
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("casa")) << w.log().dump();
    const FP_Controller* fp = w.world().findObjectOfType<FP_Controller>();
    vision = w.world().findObjectOfType<JG_Vision>();
    ASSERT_TRUE(fp && vision);
    jugador = &fp->gameObject();
    capsula = jugador->getComponent<engine::CharacterController>();
    ASSERT_NE(capsula, nullptr);
    w.step(25);  // lands
  }

  engine::Input& input() { return engine::Input::of(w.world()); }
  engine::Vector3 posicion() const { return jugador->transform().position(); }
  float pies() const { return posicion().y + capsula->center.y - capsula->height * 0.5f; }
  engine::Vector3 puntoPies() const {
    const engine::Vector3 p = posicion();
    return {p.x, pies(), p.z};
  }

  static float rumbo(engine::Vector3 f) { return std::atan2(f.x, f.z) * engine::mathf::rad2Deg; }
  static float elevacion(engine::Vector3 f) {
    return std::atan2(f.y, std::sqrt(f.x * f.x + f.z * f.z)) * engine::mathf::rad2Deg;
  }

  void soltarEjes() {
    input().clearAxis("Vertical");
    input().clearAxis("Mouse X");
    input().clearAxis("Mouse Y");
    w.step(15);  // the smoothed look settles
  }

  // Walks to a point of the plan: turns in place while the heading is far off, walks while
  // steering otherwise. False on a timeout.
  bool caminarHasta(float x, float z, double segundos = 12) {
    const int frames = static_cast<int>(segundos / w.frameTime());
    bool llego = false;
    for (int i = 0; i < frames; ++i) {
      const engine::Vector3 p = posicion();
      const float dx = x - p.x;
      const float dz = z - p.z;
      if (dx * dx + dz * dz < 0.3f * 0.3f) {
        llego = true;
        break;
      }
      const float error =
          engine::mathf::deltaAngle(rumbo(jugador->transform().forward()), rumbo({dx, 0, dz}));
      input().setAxis("Mouse X", std::clamp(error / 60.0f, -1.0f, 1.0f));
      input().setAxis("Vertical", std::abs(error) < 25 ? 1.0f : 0.0f);
      w.step();
    }
    soltarEjes();
    return llego;
  }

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

  // Turns the view (yaw and pitch) towards a point until the view ray names `objetivo`.
  bool mirarA(engine::Vector3 punto, const IT_Interactivo* objetivo) {
    const engine::Transform& camara = vision->transform();
    bool visto = false;
    for (int i = 0; i < 300 && !visto; ++i) {
      const engine::Vector3 d = punto - camara.position();
      const engine::Vector3 f = camara.forward();
      const float errorX = engine::mathf::deltaAngle(rumbo(f), rumbo(d));
      const float errorY = elevacion(d) - elevacion(f);
      input().setAxis("Mouse X", std::clamp(errorX / 60.0f, -1.0f, 1.0f));
      input().setAxis("Mouse Y", std::clamp(errorY / 60.0f, -1.0f, 1.0f));
      w.step();
      visto =
          std::abs(errorX) < 3 && std::abs(errorY) < 3 && vision->ElementoEnVista.get() == objetivo;
    }
    soltarEjes();
    return vision->ElementoEnVista.get() == objetivo;
  }
};

}  // namespace casa::test
