/*
 * Checks that the bottle's highlight shell, a separate object, keeps the position and scale of the
 * bottle's outline box, goes dark while the bottle is carried and comes back once it is let go.
 */
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/mesh_renderer.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/IT_Remarcar.h"
#include "tests/game/house/casa_fixture.h"

namespace {

using casa::test::Casa;

// The bottle's shell: out of the item's hierarchy from the start, following its outline box.
TEST(CasaRemarcar, TheBottlesShellFollowsItAndHidesWhileItIsInTheHand) {
  Casa c;
  ASSERT_NO_FATAL_FAILURE(c.cargar());
  engine::GameObject* botella = c.w.world().find("Botella");
  ASSERT_NE(botella, nullptr);
  auto* item = botella->getComponent<IT_Recogible>();
  engine::Transform* contorno = nullptr;
  // Only direct children are searched; the shell itself cannot be found this way, as it no longer
  // hangs from the bottle.
  for (std::size_t i = 0; i < botella->transform().childCount(); ++i)
    if (botella->transform().child(i)->gameObject().name == "Contorno")
      contorno = botella->transform().child(i);
  ASSERT_NE(contorno, nullptr);
  IT_Remarcar* remarcar = nullptr;
  // The shell is recognised by the outline it refers to, since other items may have shells too.
  for (IT_Remarcar* r : c.w.world().findObjectsOfType<IT_Remarcar>())
    if (r->modeloDistinto.get() == contorno) remarcar = r;
  ASSERT_NE(remarcar, nullptr);
  auto* malla = remarcar->getComponent<engine::MeshRenderer>();
  // Compares world position and world scale, because the two objects have different parents.
  auto sigue = [&] {
    return (remarcar->transform().position() - contorno->position()).magnitude() < 1e-3f &&
           (remarcar->transform().lossyScale() - contorno->lossyScale()).magnitude() < 1e-3f;
  };
  EXPECT_EQ(remarcar->transform().parent(), nullptr) << "it left the item";
  EXPECT_TRUE(malla->enabled());
  EXPECT_TRUE(sigue());

  const engine::Vector3 p = item->transform().position();
  // The bottle's own height is replaced by that of the feet, and a partial path will do: the walk
  // stops about 0.9 short.
  ASSERT_TRUE(c.caminarPorMalla({p.x, c.pies(), p.z}, true, 0.9f));
  ASSERT_TRUE(c.mirarA(p, item));
  c.tap(engine::KeyCode::f);
  ASSERT_EQ(IT_Cartera::cartera->ElementoEnCartera(), item);
  // Gives the shell a frame to notice the pickup.
  c.w.step();
  EXPECT_FALSE(malla->enabled()) << "hidden in the hand";

  c.tap(engine::KeyCode::z);
  // A second of play lets the bottle move before the shell is compared with its outline again.
  c.w.stepSeconds(1);
  EXPECT_TRUE(malla->enabled());
  EXPECT_TRUE(sigue());
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();
}

}  // namespace
