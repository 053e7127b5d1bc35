#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/physics/character_controller.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_manager.h"
#include "game/player/FP_Controller.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

struct Caja {
  float x0, x1, z0, z1;
  bool contiene(Vector3 p) const { return p.x > x0 && p.x < x1 && p.z > z0 && p.z < z1; }
};

// Rooms on the plan (x, z); the basement lies under the hall and the kitchen.
constexpr Caja kSala{-5, 5, -9, -1};
constexpr Caja kCocina{5, 12, -9, -1};
constexpr Caja kCine{-12, -5, -9, -1};
constexpr Caja kDormitorio{-12, -3, 1.5f, 9};
constexpr Caja kSotano{-4, 11, -9, -1};
constexpr float kSueloSotano = -3.5f;

// The house played on the desktop's keys and mouse; one physics step per frame.
struct Casa {
  casa::test::HeadlessWorld w{0.02};
  engine::GameObject* jugador = nullptr;
  engine::CharacterController* capsula = nullptr;

  void cargar() {
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("casa")) << w.log().dump();
    const FP_Controller* fp = w.world().findObjectOfType<FP_Controller>();
    ASSERT_NE(fp, nullptr);
    jugador = &fp->gameObject();
    capsula = jugador->getComponent<engine::CharacterController>();
    ASSERT_NE(capsula, nullptr);
    w.step(25);  // lands
  }

  engine::Input& input() { return engine::Input::of(w.world()); }
  Vector3 posicion() const { return jugador->transform().position(); }
  float pies() const { return posicion().y + capsula->center.y - capsula->height * 0.5f; }

  // Walks to a point of the plan by the look axis and the forward axis only: turns in place
  // while the heading is far off, walks while steering otherwise. False on a timeout.
  bool caminarHasta(float x, float z, double segundos = 12) {
    const int frames = static_cast<int>(segundos / w.frameTime());
    bool llego = false;
    for (int i = 0; i < frames && !llego; ++i) {
      const Vector3 p = posicion();
      const float dx = x - p.x;
      const float dz = z - p.z;
      if (dx * dx + dz * dz < 0.3f * 0.3f) {
        llego = true;
        break;
      }
      const Vector3 f = jugador->transform().forward();
      const float rumbo = std::atan2(f.x, f.z) * engine::mathf::rad2Deg;
      const float deseado = std::atan2(dx, dz) * engine::mathf::rad2Deg;
      const float error = engine::mathf::deltaAngle(rumbo, deseado);
      input().setAxis("Mouse X", std::clamp(error / 60.0f, -1.0f, 1.0f));
      input().setAxis("Vertical", std::abs(error) < 25 ? 1.0f : 0.0f);
      w.step();
    }
    input().clearAxis("Vertical");
    input().clearAxis("Mouse X");
    w.step(15);
    return llego;
  }
};

TEST(Casa, LoadsCleanWithTheMainCameraOnThePlayerInTheHall) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  c.w.step(120);
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  engine::Camera* camara = engine::Camera::main(c.w.world());
  ASSERT_NE(camara, nullptr);
  EXPECT_TRUE(camara->transform().isChildOf(c.jugador->transform()));
  EXPECT_TRUE(kSala.contiene(c.posicion()));
  EXPECT_NEAR(c.pies(), 0, 0.1f) << "standing on the hall floor";
}

TEST(Casa, HookObjectsStandInTheirRooms) {
  struct Gancho {
    const char* nombre;
    Caja sala;
    float suelo;
  };
  const std::vector<Gancho> ganchos = {
      {"Puzle 1", kCocina, 0},
      {"Puzle 2", kDormitorio, 0},
      {"Puzle 3", kSotano, kSueloSotano},
      {"Puzle 4", kCine, 0},
      {"Puzle 5", kSotano, kSueloSotano},
      {"Puerta Final", {-1, 1, -9.2f, -8.8f}, 0},
      {"Enemigo", kSotano, kSueloSotano},
      {"Inicio Nivel", {-12, 12, -12, 9}, 0},
  };
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  for (const Gancho& g : ganchos) {
    SCOPED_TRACE(g.nombre);
    // The exit door switches off the station groups out of play: those count as well.
    const engine::GameObject* o = nullptr;
    for (const auto* t : c.w.world().findObjectsOfType<engine::Transform>(true))
      if (!o && t->gameObject().name == g.nombre) o = &t->gameObject();
    ASSERT_NE(o, nullptr);
    const Vector3 p = o->transform().position();
    EXPECT_TRUE(g.sala.contiene(p)) << p.x << ", " << p.z;
    EXPECT_NEAR(p.y, g.suelo, 0.01f);
  }
}

// Every patrol point of every zone, the respawn point and the post-catch point lie on the
// mesh and can be reached from where the enemy starts, down in the basement.
TEST(Casa, PatrolPointsLieOnTheMeshAndAreReachableFromTheBasement) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  const engine::World& mundo = c.w.world();
  const engine::GameObject* enemigo = mundo.find("Enemigo");
  ASSERT_NE(enemigo, nullptr);
  const Vector3 inicio = enemigo->transform().position();

  std::vector<const engine::Transform*> puntos;
  for (const char* zona : {"Zona SalaPrincipal", "Zona Cocina", "Zona Sotano", "Zona Cine",
                           "Zona PuertaFinal", "Zona General"}) {
    SCOPED_TRACE(zona);
    const engine::GameObject* o = mundo.find(zona);
    ASSERT_NE(o, nullptr);
    const size_t n = o->transform().childCount();
    EXPECT_GE(n, 4u);
    if (std::string(zona) != "Zona General") {
      EXPECT_LE(n, 6u);
    }
    for (size_t i = 0; i < n; ++i) puntos.push_back(o->transform().child(i));
  }
  for (const char* nombre : {"Punto Resucitacion", "Punto Tras Captura"}) {
    const engine::GameObject* o = mundo.find(nombre);
    ASSERT_NE(o, nullptr) << nombre;
    puntos.push_back(&o->transform());
  }
  for (const engine::Transform* t : puntos) {
    SCOPED_TRACE(t->gameObject().name + " of " +
                 (t->parent() ? t->parent()->gameObject().name : std::string("the scene")));
    const Vector3 p = t->position();
    engine::NavMeshHit hit;
    ASSERT_TRUE(engine::NavMesh::samplePosition(mundo, p, 1.1f, hit));
    EXPECT_LT(Vector3(hit.position.x - p.x, 0, hit.position.z - p.z).magnitude(), 0.05f)
        << "the point is off the mesh";
    engine::NavMeshPath ruta;
    ASSERT_TRUE(engine::NavMesh::calculatePath(mundo, inicio, p, ruta));
    EXPECT_EQ(ruta.status, engine::NavMeshPathStatus::complete);
  }

  const Vector3 afuera = mundo.find("Punto Resucitacion")->transform().position();
  const Vector3 lejos = mundo.find("Punto Tras Captura")->transform().position();
  EXPECT_GT((lejos - afuera).magnitude(), 15) << "the enemy is put far from the respawn point";
}

TEST(Casa, HallToBasementPathTakesTheStairsAndTheLockedRoomIsCarvedOff) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  c.w.step(5);  // the carving of the frames' obstacles
  const engine::World& mundo = c.w.world();
  engine::NavMeshPath ruta;
  ASSERT_TRUE(engine::NavMesh::calculatePath(mundo, {0, 0, -6}, {2, kSueloSotano, -6}, ruta));
  EXPECT_EQ(ruta.status, engine::NavMeshPathStatus::complete);
  ASSERT_GE(ruta.corners.size(), 3u);
  EXPECT_NEAR(ruta.corners.back().y, kSueloSotano, 0.15f);
  EXPECT_TRUE(std::any_of(ruta.corners.begin(), ruta.corners.end(), [](const Vector3& p) {
    return p.x > -1.6f && p.x < 4.9f && p.z > -2.6f && p.z < -1.1f;
  })) << "through the stair well";

  struct Destino {
    const char* sala;
    Vector3 punto;
    engine::NavMeshPathStatus estado;
  };
  const std::vector<Destino> destinos = {
      {"bedroom, behind the animated door", {-8, 0, 5}, engine::NavMeshPathStatus::complete},
      {"cinema, behind the plain door", {-10, 0, -3}, engine::NavMeshPathStatus::complete},
      {"storeroom, locked with the key", {0, 0, 5}, engine::NavMeshPathStatus::partial},
      {"bathroom, jammed", {8, 0, 5}, engine::NavMeshPathStatus::partial},
  };
  for (const Destino& d : destinos) {
    SCOPED_TRACE(d.sala);
    ASSERT_TRUE(engine::NavMesh::calculatePath(mundo, {0, 0, 0.25f}, d.punto, ruta));
    EXPECT_EQ(ruta.status, d.estado);
  }
}

TEST(Casa, ThePlayerWalksFromTheHallIntoTheKitchenAndDownToTheBasement) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  ASSERT_TRUE(c.caminarHasta(3.5f, -5)) << "to the kitchen's arch";
  ASSERT_TRUE(c.caminarHasta(7, -6.5f)) << "into the kitchen";
  EXPECT_TRUE(kCocina.contiene(c.posicion()));
  EXPECT_NEAR(c.pies(), 0, 0.1f);

  ASSERT_TRUE(c.caminarHasta(-3, -3.5f)) << "back across the hall";
  ASSERT_TRUE(c.caminarHasta(-3, -1.85f)) << "to the head of the stairs";
  ASSERT_TRUE(c.caminarHasta(5.8f, -1.85f, 15)) << "down the stairs";
  ASSERT_TRUE(c.caminarHasta(3, -6)) << "into the basement";
  EXPECT_TRUE(kSotano.contiene(c.posicion()));
  EXPECT_NEAR(c.pies(), kSueloSotano, 0.1f) << "on the basement floor";
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

}  // namespace
