/*
 * Checks that a closet refuses to hide the player while the enemy is chasing. The closet is added
 * to the enemy's room once that has loaded. The player then comes into view, the enemy takes it as
 * its target, and the hide key is tapped with the closet as the aimed element. The refusal is read
 * from the closet, the player and the caption.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/math/quaternion.h"
#include "engine/scene/instantiate.h"
#include "engine/ui/text.h"
#include "game/interaction/EC_Collider.h"
#include "tests/game/enemy/sala_enemigo.h"

namespace {

// The enemy's room with a closet beyond the doorway, facing the player who walks in.
struct EsconditeEnSala : casa::test::SalaEnemigo {
  EC_Collider* armario = nullptr;
  void Preparar() {
    ASSERT_NO_FATAL_FAILURE(Cargar());
    engine::GameObject* o =
        engine::instantiateTemplate(w.world(), "templates/casa/escondite.json", {0, 1.5f, 2.5f},
                                    engine::Quaternion::euler(0, 180, 0));
    ASSERT_NE(o, nullptr) << w.log().dump();
    armario = o->getComponent<EC_Collider>();
    w.step();
  }
  std::string Leyenda() {
    engine::GameObject* o = w.world().find("Texto");
    return o ? o->getComponent<engine::Text>()->text : "";
  }
};

TEST(EsconditeEnemigo, HidingIsRefusedWithItsCaptionWhileTheEnemyChasesTheSeenPlayer) {
  EsconditeEnSala s;
  ASSERT_NO_FATAL_FAILURE(s.Preparar());
  ASSERT_NO_FATAL_FAILURE(s.EntrarEnVista());
  ASSERT_TRUE(s.Hasta([&] { return s.enemigo->ObjetivoConstante().has_value(); }, 2));
  ASSERT_TRUE(s.MantenerHasta(
      engine::KeyCode::w, [&] { return s.mira->ElementoEnVista.get() == s.armario; }, 3));
  // Walking has to end with the closet as the aimed element, otherwise an unhidden player would
  // prove nothing about the refusal.
  s.Tocar(engine::KeyCode::v);
  EXPECT_FALSE(s.armario->Dentro());
  EXPECT_FALSE(s.jugador->Escondido);
  s.w.stepSeconds(0.3);
  EXPECT_EQ(s.Leyenda(), EC_Collider::mensajeNoEscondersePredeterminado);
}

}  // namespace
