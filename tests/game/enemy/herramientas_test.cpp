#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/enemy/encontrar.h"
#include "tests/support/headless_world.h"

namespace {

// The active objects' colliders keep their index, the others leave a gap; cleaning removes
// only the listed ones.
TEST(HerramientasEnemigo, EncontrarYLimpiarColisionadores) {
  casa::test::HeadlessWorld w;
  auto& herramienta = w.add<encontrar>("Herramienta");
  w.create("Activo").addComponent<engine::BoxCollider>();
  engine::GameObject& apagado = w.create("Apagado");
  auto& colliderApagado = apagado.addComponent<engine::BoxCollider>();
  apagado.setActive(false);
  w.create("Activo 2").addComponent<engine::BoxCollider>();
  w.step();
  herramienta.Encontrar();
  ASSERT_EQ(herramienta.coll.size(), 3u);
  int vacios = 0;
  for (const auto& c : herramienta.coll) vacios += c ? 0 : 1;
  EXPECT_EQ(vacios, 1);
  herramienta.Limpiar();
  w.step();
  herramienta.Encontrar();
  ASSERT_EQ(herramienta.coll.size(), 1u);
  EXPECT_EQ(herramienta.coll[0].get(), nullptr);
  EXPECT_EQ(apagado.getComponent<engine::BoxCollider>(), &colliderApagado);
}

}  // namespace
