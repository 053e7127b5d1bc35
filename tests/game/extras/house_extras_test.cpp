/*
 * Plays the extras scene by taps to check the secret light's switch and the teleport button. A
 * restart is acted out by destroying the scene's world and building another over the same data
 * folder, so the light's state passes between runs through the stored settings.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/io/settings_store.h"
#include "engine/render/light.h"
#include "game/extras/SecretLightPref.h"
#include "tests/game/extras/escena_extras.h"

namespace {

using casa::test::CarpetaDeDatos;
using casa::test::EscenaExtras;

bool luzEncendida(EscenaExtras& e) {
  auto* luz = e.w.world().find("Luz Secreta");
  return luz && luz->getComponent<engine::Light>()->enabled();
}

// The switch drives the light every frame and its state outlives the run.
TEST(SecretLight, TheSwitchedStateSurvivesARestart) {
  // Declared outside the blocks so that the folder outlives all three worlds.
  CarpetaDeDatos carpeta("casa_luz");
  {
    EscenaExtras e;
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    EXPECT_FALSE(luzEncendida(e)) << "off by the scene value while nothing is stored";
    e.tocar("Encender");
    EXPECT_TRUE(luzEncendida(e));
  }
  {
    EscenaExtras e;
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    EXPECT_TRUE(luzEncendida(e)) << "on from the first frame";
    e.tocar("Apagar");
    EXPECT_FALSE(luzEncendida(e));
  }
  {
    EscenaExtras e;
    auto& ajustes = engine::SettingsStore::of(e.w.world());
    // The default of -1 tells a stored 0 from a missing value, and the read comes before the scene
    // loads, so it sees what the previous run left.
    EXPECT_EQ(ajustes.get("luz_secreta", -1), 0);
    ASSERT_NO_FATAL_FAILURE(e.cargar());
    auto* luz = e.w.world().findObjectOfType<SecretLightPref>();
    ASSERT_NE(luz, nullptr);
    // A handler of SwitchedOn that switches it off makes SwitchedOff fire in the same frame.
    luz->on = 1;
    int apagados = 0;
    luz->SwitchedOn.addListener([&] { luz->Off(); });
    luz->SwitchedOff.addListener([&] { ++apagados; });
    e.w.step();
    EXPECT_EQ(apagados, 1);
    EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
  }
}

TEST(Teleport, EachTapMovesThePlayerToTheTargetAgain) {
  CarpetaDeDatos carpeta("casa_teleporte");
  EscenaExtras e;
  ASSERT_NO_FATAL_FAILURE(e.cargar());
  auto& jugador = e.objeto("Jugador");
  const engine::Vector3 destino = e.objeto("Destino").transform().position();
  const engine::Quaternion giro = engine::Quaternion::euler(0, 30, 0);
  jugador.transform().setRotation(giro);
  for (int vez = 0; vez < 2; ++vez) {
    SCOPED_TRACE(vez);
    // Moving the player away again makes the second tap prove that the button works more than
    // once.
    jugador.transform().setPosition({-2, 1, 5});
    e.tocar("Teleporte");
    EXPECT_LT((jugador.transform().position() - destino).magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::angle(jugador.transform().rotation(), giro), 0.01f)
        << "the rotation is not touched";
  }
}

}  // namespace
