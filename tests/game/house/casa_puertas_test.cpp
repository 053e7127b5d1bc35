#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_path.h"
#include "engine/ui/text.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "tests/game/house/casa_fixture.h"

namespace {

using casa::test::Caja;
using casa::test::Casa;
using engine::Vector3;

// The corridor's doors met by the player: walk up along the mesh, look at the leaf, press the
// interaction key.
struct Pasillo : Casa {
  IT_PuertaBase* puerta(const std::string& nombre) {
    engine::GameObject* o = w.world().find(nombre);
    return o ? o->getComponent<IT_PuertaBase>() : nullptr;
  }
  std::string leyenda() {
    engine::GameObject* o = w.world().find("Texto");
    return o ? o->getComponent<engine::Text>()->text : "";
  }
  void interactuar() { tap(engine::KeyCode::f); }
  // Walks in front of the leaf that spans x0..x0+1 in the wall at `zPared`, from the
  // corridor side, and looks at it.
  bool ante(IT_PuertaBase& p, float x0, float zPared) {
    const float lado = zPared < 0 ? 1.0f : -1.0f;  // the corridor is between z -1 and 1.5
    if (!caminarPorMalla({x0 + 0.5f, 0, zPared + lado * 1.1f})) return false;
    return mirarA({x0 + 0.5f, 1.1f, zPared}, &p);
  }
};

TEST(CasaPuertas, EachCorridorDoorAnswersTheKeyAsItsKindDoes) {
  struct Caso {
    const char* puerta;
    float x0, zPared;
    bool abre;
    const char* leyenda;
    Vector3 detras;  // a point of the room behind it
    Caja sala;
  };
  const std::vector<Caso> casos = {
      {"Puerta Cine", -9, -1, true, "", {-8.5f, 0, -3}, casa::test::kCine},
      {"Puerta Dormitorio", -8, 1.5f, true, "", {-7.5f, 0, 3.5f}, casa::test::kDormitorio},
      {"Puerta Trastero", -0.5f, 1.5f, false, "Está cerrada con llave.", {}, {}},
      {"Puerta Bano", 7, 1.5f, false, "La puerta está atascada.", {}, {}},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.puerta);
    Pasillo c;
    ASSERT_NO_FATAL_FAILURE(c.cargarSinPeligro());
    IT_PuertaBase* p = c.puerta(caso.puerta);
    ASSERT_NE(p, nullptr);
    ASSERT_FALSE(p->_abierta);
    ASSERT_TRUE(c.ante(*p, caso.x0, caso.zPared));
    c.interactuar();
    EXPECT_EQ(p->_abierta, caso.abre);
    c.w.stepSeconds(1.5);  // the swing
    if (caso.abre) {
      ASSERT_TRUE(c.caminarHasta(caso.detras.x, caso.detras.z)) << "through the doorway";
      EXPECT_TRUE(caso.sala.contiene(c.posicion()));
    } else {
      EXPECT_EQ(c.leyenda(), caso.leyenda);
    }
    EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  }
}

// Wherever the draw puts the key among the spawn points, the player walks there and picks it
// up; carried to the storeroom it opens the door and lifts the frame's carving, so the mesh
// reaches inside again. Seeds are drawn until every spot has held the key once.
TEST(CasaPuertas, TheKeyIsFetchedFromEverySpawnPointAndOpensTheStoreroom) {
  constexpr size_t kLugares = 8;  // the small-item spots of the house
  std::set<std::string> lugares;
  for (std::uint32_t semilla = 1; semilla <= 60 && lugares.size() < kLugares; ++semilla) {
    Pasillo c;
    ASSERT_NO_FATAL_FAILURE(c.cargarSinPeligro(semilla));
    engine::GameObject* objetoLlave = c.w.world().find("Llave");
    ASSERT_NE(objetoLlave, nullptr);
    IT_Recogible* llave = objetoLlave->getComponent<IT_Recogible>();
    ASSERT_NE(llave, nullptr);
    const engine::Transform* lugar = objetoLlave->transform().parent();
    ASSERT_TRUE(lugar) << "the key took a spawn point";
    SCOPED_TRACE(lugar->gameObject().name);
    if (!lugares.insert(lugar->gameObject().name).second) continue;

    const Vector3 donde = objetoLlave->transform().position();
    if (casa::test::kDormitorio.contiene(donde)) {  // behind the only closed door on the way
      IT_PuertaBase* dormitorio = c.puerta("Puerta Dormitorio");
      ASSERT_TRUE(dormitorio && c.ante(*dormitorio, -8, 1.5f));
      c.interactuar();
      c.w.stepSeconds(1.5);
      // Through the doorway first: the player's own obstacle cuts the mesh in front of it.
      ASSERT_TRUE(c.caminarHasta(-7.5f, 3.5f));
    }
    // Spots on furniture lie above the floor's mesh: walk as near as it gets, and stop short
    // of one on the floor so that it stays in view.
    ASSERT_TRUE(c.caminarPorMalla(donde, true, 1.0f));
    ASSERT_TRUE(c.mirarA(objetoLlave->transform().position(), llave));  // where it settled
    c.interactuar();
    ASSERT_EQ(IT_Cartera::cartera->ElementoEnCartera(), llave);
    if (lugares.size() > 1) continue;

    IT_PuertaBase* trastero = c.puerta("Puerta Trastero");
    ASSERT_NE(trastero, nullptr);
    ASSERT_TRUE(c.ante(*trastero, -0.5f, 1.5f));
    c.interactuar();
    EXPECT_TRUE(trastero->_abierta);
    c.w.stepSeconds(1.5);
    ASSERT_TRUE(c.caminarHasta(0, 4));
    EXPECT_TRUE(casa::test::kTrastero.contiene(c.posicion()));
    engine::NavMeshPath ruta;
    // Once the player is out of the doorway, whose mesh its own obstacle would cut.
    ASSERT_TRUE(engine::NavMesh::calculatePath(c.w.world(), {5, 0, 0.25f}, {-2, 0, 7}, ruta));
    EXPECT_EQ(ruta.status, engine::NavMeshPathStatus::complete) << "the carving is lifted";
    EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
  }
  EXPECT_EQ(lugares.size(), kLugares) << "some spot never came up";
}

}  // namespace
