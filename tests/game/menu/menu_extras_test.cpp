/*
 * Loads the menu scene headlessly and taps through its settings panel, first to the privacy screen
 * and then to the code screen. The refusal is checked in the consent record read back from the
 * data folder, and the code in the caption it leaves on screen.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/text.h"
#include "game/save/ES_Anuncios_Personalizados.h"
#include "game/save/ES_Guardado.h"
#include "tests/game/extras/escena_extras.h"

namespace {

using casa::test::CarpetaDeDatos;
using casa::test::EscenaExtras;

// The extras screens reached from the menu's settings panel, the way a player gets there.
TEST(MenuExtras, ThePrivacyAndCodeScreensOpenFromTheSettingsPanel) {
  CarpetaDeDatos carpeta("casa_menu_extras");
  EscenaExtras e;
  ASSERT_NO_FATAL_FAILURE(e.cargar("menu"));
  if (e.w.world().find("Aviso Primera Vez")) e.tocar("Entendido");
  EXPECT_EQ(e.w.world().find("Privacidad"), nullptr) << "nothing shows before it is opened";

  e.tocar("Boton Ajustes");
  e.tocar("Abrir Privacidad");
  EXPECT_NE(e.w.world().find("Privacidad"), nullptr);
  e.tocar("Boton Opciones De Privacidad");
  e.tocar("Boton Rechazar");
  std::string error;
  const auto consentimiento =
      ES_Guardado::Cargar<ES_Anuncios_Personalizados>("anuncios_personalizados", error);
  ASSERT_TRUE(consentimiento) << error;
  EXPECT_FALSE(consentimiento->activado);
  e.tocar("Cerrar");
  EXPECT_EQ(e.w.world().find("Privacidad"), nullptr);

  e.tocar("Boton Ajustes");
  e.tocar("Abrir Codigos");
  e.tocar("Campo Codigo");
  // Typed in small letters on purpose: the field turns them into capitals, which is the form the
  // code is matched in.
  e.input().typeText("casa01");
  e.w.step();
  e.tocar("Boton Confirmar");
  // The caption appears a moment after the confirm, so time has to run before its text is read.
  e.w.stepSeconds(0.3);
  const auto* leyenda = e.w.world().find("Leyenda")->getComponentInChildren<engine::Text>();
  ASSERT_NE(leyenda, nullptr);
  EXPECT_EQ(leyenda->text, "Código 1 aceptado");
  EXPECT_EQ(e.w.log().warningsAndErrors(), 0) << e.w.log().dump();
}

}  // namespace
