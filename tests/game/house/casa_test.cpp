/*
 * Checks the house level as it is laid out: a clean load, named objects in their rooms, flickering
 * lamps, patrol points, routes on the navigation mesh and a walk from hall to basement. Each test
 * loads a fresh Casa and reads the world directly or steps it. Rooms are boxes on the x, z plan
 * and the basement lies under other rooms, so a room check is paired with a height check wherever
 * the floor matters. Path checks look at the status as well as the result, because a blocked route
 * still yields a partial path.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "tests/game/house/casa_fixture.h"

namespace {

using engine::Vector3;

using casa::test::Caja;
using casa::test::Casa;
using casa::test::kCine;
using casa::test::kCocina;
using casa::test::kDormitorio;
using casa::test::kSala;
using casa::test::kSotano;
using casa::test::kSueloSotano;

TEST(Casa, LoadsCleanWithTheMainCameraOnThePlayerInTheHall) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  // Runs 120 frames first, so that warnings raised during play count too, and the player has
  // settled on the floor.
  c.w.step(120);
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  engine::Camera* camara = engine::Camera::main(c.w.world());
  ASSERT_NE(camara, nullptr);
  EXPECT_TRUE(camara->transform().isChildOf(c.player->transform()));
  EXPECT_TRUE(kSala.contiene(c.posicion()));
  EXPECT_NEAR(c.pies(), 0, 0.1f) << "standing on the hall floor";
}

// Stations the difficulty leaves out are switched off: look among inactive objects too.
const engine::GameObject* buscar(const engine::World& mundo, const std::string& nombre) {
  const engine::GameObject* hallado = nullptr;
  // Returning false from the callback ends the search at the first match; the last argument is
  // what brings in the inactive objects.
  mundo.forEachObject(
      [&](engine::GameObject& o) {
        if (o.name == nombre) hallado = &o;
        return hallado == nullptr;
      },
      true);
  return hallado;
}

TEST(Casa, HookObjectsStandInTheirRooms) {
  // One expected placement: the object's name, the plan box it must stand in and the height of its
  // floor.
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
    const engine::GameObject* o = buscar(c.w.world(), g.nombre);
    ASSERT_NE(o, nullptr);
    const Vector3 p = o->transform().position();
    EXPECT_TRUE(g.sala.contiene(p)) << p.x << ", " << p.z;
    // Tells the floors apart, which the box cannot do: a point at x 8, z -5 is in both kCocina and
    // kSotano, but only one has its floor at -3.5.
    EXPECT_NEAR(p.y, g.suelo, 0.01f);
  }
}

TEST(Casa, FlickeringLampsGoDarkForMomentsAndComeBack) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  for (const char* nombre : {"Luz Sotano Parpadeante", "Luz Pasillo Parpadeante"}) {
    SCOPED_TRACE(nombre);
    const engine::GameObject* lampara = c.w.world().find(nombre);
    ASSERT_TRUE(lampara && lampara->transform().childCount() > 0);
    // The light is watched on the lamp's first child, which is the object that gets switched on
    // and off.
    const engine::GameObject& luz = lampara->transform().child(0)->gameObject();
    ASSERT_NE(luz.getComponent<engine::Light>(), nullptr);
    int apagada = 0, cortes = 0;
    bool antes = true;
    // Two loops of 6.5 s each. With frames of 0.02 s that makes 650 frames, of which fewer than 65
    // may be dark.
    const int frames = static_cast<int>(13.0 / c.w.frameTime());  // two loops
    for (int i = 0; i < frames; ++i) {
      c.w.step();
      const bool encendida = luz.activeInHierarchy();
      if (!encendida) ++apagada;
      // Counts only the change from lit to dark, so a cut lasting several frames counts once; a
      // lamp dark in the first frame counts as a cut, as `antes` starts true.
      if (antes && !encendida) ++cortes;
      antes = encendida;
    }
    EXPECT_GE(cortes, 4) << "it fails a few times a loop";
    EXPECT_LT(apagada, frames / 10) << "but only for moments";
    // The lamp must be lit again in the last frame watched.
    EXPECT_TRUE(antes);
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

  // Plain pointers into the level, valid while `c` keeps the world alive.
  std::vector<const engine::Transform*> puntos;
  for (const char* zona : {"Zona SalaPrincipal", "Zona Cocina", "Zona Sotano", "Zona Cine",
                           "Zona PuertaFinal", "Zona General"}) {
    SCOPED_TRACE(zona);
    const engine::GameObject* o = mundo.find(zona);
    ASSERT_NE(o, nullptr);
    const size_t n = o->transform().childCount();
    EXPECT_GE(n, 4u);
    // The general zone is exempt from the upper limit of six points.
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
    // The search radius of 1.1 lets a point float above the floor, while the next check ignores
    // height and allows less than 0.05 sideways: a point 1 m above the mesh passes, one beside its
    // edge does not.
    ASSERT_TRUE(engine::NavMesh::samplePosition(mundo, p, 1.1f, hit));
    EXPECT_LT(Vector3(hit.position.x - p.x, 0, hit.position.z - p.z).magnitude(), 0.05f)
        << "the point is off the mesh";
    engine::NavMeshPath ruta;
    ASSERT_TRUE(engine::NavMesh::calculatePath(mundo, inicio, p, ruta));
    // A true result alone is not enough, since it also comes with a path that stops short of the
    // point.
    EXPECT_EQ(ruta.status, engine::NavMeshPathStatus::complete);
  }

  const Vector3 afuera = mundo.find("Punto Resucitacion")->transform().position();
  const Vector3 lejos = mundo.find("Punto Tras Captura")->transform().position();
  // Straight-line distance, height included, not the length of the walk.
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
  // Start, end and at least one bend between them.
  ASSERT_GE(ruta.corners.size(), 3u);
  EXPECT_NEAR(ruta.corners.back().y, kSueloSotano, 0.15f);
  // Both ends lie at z -6, outside this box, so only a corner in between can satisfy it: the route
  // really bends through the stairs.
  EXPECT_TRUE(std::any_of(ruta.corners.begin(), ruta.corners.end(), [](const Vector3& p) {
    return p.x > -1.6f && p.x < 4.9f && p.z > -2.6f && p.z < -1.1f;
  })) << "through the stair well";

  // From the corridor or the hall; the length bound tells the short way from the detour.
  struct Destino {
    const char* sala;
    Vector3 desde, hasta;
    engine::NavMeshPathStatus estado;
    float largoMaximo;
  };
  constexpr auto completa = engine::NavMeshPathStatus::complete;
  constexpr auto parcial = engine::NavMeshPathStatus::partial;
  const Vector3 pasillo{0, 0, 0.25f};
  const Vector3 sala{0, 0, -5};
  // The bounds sit a little above the straight line: hall to kitchen is 6.5 m and may take 7.5,
  // corridor to bedroom is about 9.3 and may take 12. For the two closed rooms the status is the
  // real check and 100 is merely generous.
  const std::vector<Destino> destinos = {
      {"bedroom, behind the animated door", pasillo, {-8, 0, 5}, completa, 12},
      {"cinema, behind the plain door", pasillo, {-10, 0, -3}, completa, 13},
      {"storeroom, locked with the key", pasillo, {0, 0, 5}, parcial, 100},
      {"bathroom, jammed", pasillo, {8, 0, 5}, parcial, 100},
      {"cinema, through the hall's arch", sala, {-6.5f, 0, -5}, completa, 7.5f},
      {"kitchen, through the hall's arch", sala, {6.5f, 0, -5}, completa, 7.5f},
  };
  for (const Destino& d : destinos) {
    SCOPED_TRACE(d.sala);
    // The same path object is filled anew for each route.
    ASSERT_TRUE(engine::NavMesh::calculatePath(mundo, d.desde, d.hasta, ruta));
    EXPECT_EQ(ruta.status, d.estado);
    EXPECT_LT(ruta.length(), d.largoMaximo);
  }
}

TEST(Casa, ThePlayerWalksFromTheHallIntoTheKitchenAndDownToTheBasement) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargarSinPeligro());
  // The route is a chain of hand-picked points rather than a mesh path, so their order matters:
  // each leg starts where the last one ended.
  ASSERT_TRUE(c.caminarHasta(3.5f, -5)) << "to the kitchen's arch";
  ASSERT_TRUE(c.caminarHasta(7, -6.5f)) << "into the kitchen";
  EXPECT_TRUE(kCocina.contiene(c.posicion()));
  EXPECT_NEAR(c.pies(), 0, 0.1f);

  ASSERT_TRUE(c.caminarHasta(-3, -3.5f)) << "back across the hall";
  ASSERT_TRUE(c.caminarHasta(-3, -1.85f)) << "to the head of the stairs";
  // The stairs run along z -1.85, so the descent keeps that line from x -3 to 5.8 before turning
  // into the basement.
  ASSERT_TRUE(c.caminarHasta(5.8f, -1.85f))
      << "down the stairs " << c.position().x << "," << c.position().y << "," << c.position().z;
  ASSERT_TRUE(c.caminarHasta(3, -6)) << "into the basement";
  EXPECT_TRUE(kSotano.contiene(c.posicion()));
  // The point (3, -6) is also inside the hall's box, so the height of the feet is what shows that
  // the player went down.
  EXPECT_NEAR(c.pies(), kSueloSotano, 0.1f) << "on the basement floor";
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

}  // namespace
