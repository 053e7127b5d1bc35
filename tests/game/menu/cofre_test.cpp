/*
 * Plays the menu's chest from the first tap to the won skin, then tests the draw on its own.
 * abrirCofre loads the menu, walks to the chest and fills the pointers the chest-view tests use,
 * so those tests call it before they touch any of them. Results are read back from the scene's
 * objects, the running game state and the save file. The last two tests skip the chest view and
 * call GenerarSkin directly: one counts 1500 draws at a time, the other uses a small scene written
 * on the spot with its own weights.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Utilidades.h"
#include "game/menu/SC_Cofre.h"
#include "game/menu/SC_SistemaCofre.h"
#include "game/menu/UI_Boton_Cofre.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "game/save/ES_Datos.h"
#include "game/save/ES_Datos_Controlador.h"
#include "game/save/ES_Guardado.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

using TipoSkin = ES_Datos_Controlador::TipoSkin;

// Adds up the flags of the six kinds, a true one counting 1. With 60 skins of which 54 are locked,
// a fresh game gives 6 and a first win 7.
int Desbloqueadas(const ES_Datos& d) {
  int n = 0;
  for (const auto* a :
       {&d.skinsGorro_Desbloqueado, &d.skinsArma_Desbloqueado, &d.skinsPuerta_Desbloqueado,
        &d.skinsMuñeco_Desbloqueado, &d.skinsPantallaCine_Desbloqueado, &d.skinsDron_Desbloqueado})
    for (bool b : *a) n += b;
  return n;
}

// Changes only the data it is given; nothing is saved here. With salvoArma the Arma flags are
// reset after the general fill, so skin 0 is the one unlocked Arma skin and the locked skins are
// all of that kind.
void TodoDesbloqueado(ES_Datos& d, bool salvoArma) {
  for (auto* a :
       {&d.skinsGorro_Desbloqueado, &d.skinsArma_Desbloqueado, &d.skinsPuerta_Desbloqueado,
        &d.skinsMuñeco_Desbloqueado, &d.skinsPantallaCine_Desbloqueado, &d.skinsDron_Desbloqueado})
    a->fill(true);
  if (salvoArma) {
    d.skinsArma_Desbloqueado.fill(false);
    d.skinsArma_Desbloqueado[0] = true;
  }
}

class Cofre : public casa::test::MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    // Two separate generators are in play, the one in ES_Utilidades and the world's. Both get a
    // fixed seed so that a run's draws can be repeated.
    ES_Utilidades::ReiniciarGenerador(7);
    w.world().random().seed(11);
  }

  // Its ASSERTs leave only this function, not the calling test. Callers therefore wrap it in
  // ASSERT_NO_FATAL_FAILURE, or they would go on with null pointers.
  void abrirCofre() {
    cargar("menu");
    tocar("Entendido");
    cofre = w.world().findObjectOfType<SC_Cofre>();
    visualizador = w.world().findObjectOfType<UI_VisualizadorSkins>();
    usar = w.world().findObjectOfType<UI_Usar>();
    ASSERT_TRUE(cofre && visualizador && usar);
    // Added before the first tap on the skins screens, so cambios may also include changes made on
    // the way to the chest.
    visualizador->visualizador_Skins_Aplicar_Cambios.add([this] { ++cambios; });
    tocar("Boton Skins");
    w.stepSeconds(0.6);
    tocar("Pestana Cofre");
    // Read before the chest button is tapped, because opening the chest sets this alpha to 0. It
    // is the value that closing has to bring back.
    alfaTienda = w.world().findObjectOfType<SC_Cofre>()->canvas_Group_Tienda->alpha;
    tocar("Boton Cofre");
    ASSERT_TRUE(cofre->Activo());
  }
  // Returns the save as raw bytes, read in binary so that no line ending is altered. A file that
  // cannot be opened gives an empty string.
  static std::string Fichero() {
    std::ifstream f(ES_Guardado::Fichero("datos"), std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
  }
  // Goes through the game's own loader. A failed load is recorded with its error text and default
  // data is returned, so the caller never reads an empty optional.
  static ES_Datos Leido() {
    std::string error;
    auto datos = ES_Guardado::Cargar<ES_Datos>("datos", error);
    EXPECT_TRUE(datos) << error;
    return datos.value_or(ES_Datos{});
  }
  void tocarPantalla() { tocar(engine::Vector2{40, 40}); }

  SC_Cofre* cofre = nullptr;
  UI_VisualizadorSkins* visualizador = nullptr;
  UI_Usar* usar = nullptr;
  int cambios = 0;
  float alfaTienda = 0;
};

TEST_F(Cofre, NineTapsOpenItAndOneLockedSkinIsUnlockedSavedAndPreviewedWithoutUse) {
  ASSERT_NO_FATAL_FAILURE(abrirCofre());
  auto& camaraMenu = *cofre->camaraMenu;
  EXPECT_FALSE(camaraMenu.activeSelf());
  EXPECT_TRUE(cofre->camaraAnimacion->activeSelf());
  EXPECT_EQ(cofre->canvas_Group_Tienda->alpha, 0);
  EXPECT_FALSE(cofre->canvas_Group_Tienda->blocksRaycasts);
  w.stepSeconds(5);
  EXPECT_EQ(cofre->Toques(), 0) << "the first tap is awaited without limit";

  // The first tap adds 2 and the other eight add 1 each: 2 + 8 = 10.
  for (int i = 0; i < 9; ++i) tocarPantalla();
  EXPECT_EQ(cofre->Toques(), 10) << "the first tap counts twice";
  w.step();
  // The two waits bracket the opening, which ends about 1 s after the last tap: no change at 0.9
  // s, one at 1.1 s.
  w.stepSeconds(0.9);
  EXPECT_EQ(cambios, 0) << "the chest is still opening";
  w.stepSeconds(0.2);
  EXPECT_EQ(cambios, 1);
  const ES_Datos leido = Leido();
  EXPECT_EQ(Desbloqueadas(leido), 7) << "one of the 54 locked skins";
  EXPECT_EQ(leido, ES_EstadoJuego::estadoJuego->DatosControlador().datos);
  // A second controller holding only what was read from the file answers the question, so the
  // check rests on the saved data and not on the live state.
  ES_Datos_Controlador comprobar;
  comprobar.datos = leido;
  EXPECT_TRUE(comprobar.Consultar_Skin_Desbloqueada(visualizador->_index, visualizador->_tipoSkin))
      << "the preview shows the won skin";
  EXPECT_NE(visualizador->_index, 0);
  EXPECT_FALSE(visualizador->fondoPanel->enabled());
  EXPECT_FALSE(usar->boton_Usar->activeSelf() || usar->boton_Usando->activeSelf());

  w.stepSeconds(1.1);
  tocar("Cerrar Vista Previa");
  EXPECT_FALSE(cofre->Activo());
  EXPECT_TRUE(camaraMenu.activeSelf());
  EXPECT_FALSE(cofre->camaraAnimacion->activeSelf());
  EXPECT_EQ(cofre->canvas_Group_Tienda->alpha, alfaTienda) << "back to the skins screen";
  EXPECT_EQ(cofre->canvas_Group_Inicio->alpha, 1);
  EXPECT_TRUE(cofre->canvas_Group_Tienda->blocksRaycasts);
  // Still 1: closing the preview announces no further change.
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Cofre, OneTapOpensItTwoSecondsLater) {
  ASSERT_NO_FATAL_FAILURE(abrirCofre());
  tocarPantalla();
  // The change is due about 3 s after the tap: 2 s until the chest opens, then the 1 s opening.
  // The waits check at 2.8 s and 3.2 s.
  w.stepSeconds(2.8);
  EXPECT_EQ(cambios, 0);
  w.stepSeconds(0.4);
  EXPECT_EQ(cambios, 1);
  EXPECT_EQ(cofre->Toques(), 2);
}

TEST_F(Cofre, WithEverySkinUnlockedNothingIsDrawnOrWritten) {
  // Prepared before the menu is loaded, so that the scene starts from these flags. They are set on
  // a separate controller's data, and registering a selection through it carries them into the
  // save.
  ES_Datos_Controlador previo;
  previo.Inicializar();
  TodoDesbloqueado(previo.datos, false);
  previo.Registrar_Skin(0, TipoSkin::Gorro, ES_Datos_Controlador::AccionSkin::Seleccionar);
  const std::string antes = Fichero();
  ASSERT_NO_FATAL_FAILURE(abrirCofre());
  // Drops what was counted on the way to the chest; from here on only the taps could raise it.
  cambios = 0;
  EXPECT_TRUE(w.world().findObjectOfType<UI_Boton_Cofre>()->TodasLasSkinsDesbloqueadas());
  for (int i = 0; i < 9; ++i) tocarPantalla();
  w.stepSeconds(1.5);
  EXPECT_EQ(cambios, 0);
  EXPECT_EQ(Fichero(), antes);
  EXPECT_FALSE(usar->boton_Usar->activeSelf() || usar->boton_Usando->activeSelf());
  EXPECT_EQ(visualizador->canvasGroup->alpha, 0) << "nothing is previewed";
  EXPECT_TRUE(cofre->Activo()) << "the chest view stays until it is left";
}

// Many draws from the same saved state: kinds with a locked skin come up alike, and within a
// kind each locked skin comes up by its weight among the locked ones.
TEST_F(Cofre, TheDrawFollowsTheShuffleAndTheCatalogueWeights) {
  cargar("menu");
  auto& sistema = *w.world().findObjectOfType<SC_SistemaCofre>();
  auto& datos = ES_EstadoJuego::estadoJuego->DatosControlador();
  // A copy, put back before each draw. GenerarSkin unlocks what it gives, so without the reset the
  // locked skins would run out and the odds would shift from draw to draw.
  const ES_Datos fresco = datos.datos;
  constexpr int n = 1500;

  std::array<int, 6> porTipo{};
  for (int i = 0; i < n; ++i) {
    datos.datos = fresco;
    ES_Skin_Ganada g;
    ASSERT_NE(sistema.GenerarSkin(&g), nullptr);
    ++porTipo[static_cast<std::size_t>(g.tipoSkin)];
  }
  // The margin is five standard deviations of a binomial count. For 1500 draws and a chance of
  // 1/6, 250 are expected with a deviation of about 14.4, so counts from 178 to 322 pass.
  for (int c : porTipo) EXPECT_NEAR(c, n / 6.0, 5 * std::sqrt(n * (1 / 6.0) * (5 / 6.0)));

  ES_Datos soloArma = fresco;
  TodoDesbloqueado(soloArma, true);
  soloArma.skinsArma_Desbloqueado[2] = true;  // an unlocked skin among the locked ones
  const auto& catalogo = ES_EstadoJuego::estadoJuego->DatosContenido()->skinsArma;
  float total = 0;
  // Skins 0 and 2 are unlocked and stay out of the sum, which makes weight / total the chance of a
  // skin among the locked ones.
  for (int k = 1; k < 10; ++k)
    if (k != 2) total += catalogo[static_cast<std::size_t>(k)].probabilidad;
  std::array<int, 10> porSkin{};
  for (int i = 0; i < n; ++i) {
    datos.datos = soloArma;
    ES_Skin_Ganada g;
    ASSERT_NE(sistema.GenerarSkin(&g), nullptr);
    ASSERT_EQ(g.tipoSkin, TipoSkin::Arma) << "the only kind with a locked skin";
    ++porSkin[static_cast<std::size_t>(g.index)];
  }
  EXPECT_EQ(porSkin[0] + porSkin[2], 0) << "unlocked skins are never won";
  for (int k = 1; k < 10; ++k) {
    if (k == 2) continue;
    SCOPED_TRACE(k);
    const double p = catalogo[static_cast<std::size_t>(k)].probabilidad / total;
    // The extra 2 keeps the margin usable for rare skins, whose deviation is tiny: with p = 0.002,
    // 3 wins are expected and up to 13 pass.
    EXPECT_NEAR(porSkin[static_cast<std::size_t>(k)], n * p, 5 * std::sqrt(n * p * (1 - p)) + 2);
  }
}

TEST_F(Cofre, NegativeWeightsCountAsZeroAndAKindOfZeroWeightsGivesNothing) {
  // One JSON list of ten skins per kind, in the order in which the scene text below inserts them:
  // 0 is Gorro, 1 is Arma.
  std::string registros[6];
  for (int k = 0; k < 6; ++k) {
    std::string lista;
    for (int i = 0; i < 10; ++i) {
      // Only skin 3 of Arma has a weight; Gorro's are all negative, one of Arma's too.
      const float peso =
          k == 0 ? -1.0f : (k == 1 && i == 3 ? 1.0f : (k == 1 && i == 5 ? -5.0f : 0));
      lista += std::string(i ? "," : "") + R"({"nombre": "s", "probabilidad": )" +
               std::to_string(peso) + "}";
    }
    registros[k] = "[" + lista + "]";
  }
  // The stream is a temporary, closed at the end of this statement, so the file is complete before
  // cargar reads it.
  std::ofstream(raiz / "content" / "scenes" / "cofre_pesos.json")
      << R"({"objects": [
    {"name": "Catalogo", "components": [{"type": "ES_Datos_Contenido", "fields": {
      "skinsGorro": )"
      << registros[0] << R"(, "skinsArma": )" << registros[1] << R"(, "skinsPuerta": )"
      << registros[2] << R"(, "skinsMuñeco": )" << registros[3] << R"(, "skinsPantallaCine": )"
      << registros[4] << R"(, "skinsDron": )" << registros[5] << R"(}}]},
    {"name": "Estado", "components": [{"type": "ES_EstadoJuego"}]},
    {"name": "Loteria", "components": [{"type": "SC_SistemaCofre"}]}]})";
  cargar("cofre_pesos");
  // Eleven weights are negative, ten of Gorro and one of Arma, yet a single error is logged for
  // them all.
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();
  EXPECT_EQ(ES_EstadoJuego::estadoJuego->DatosContenido()->skinsArma[5].probabilidad, 0);
  auto& sistema = *w.world().findObjectOfType<SC_SistemaCofre>();
  ES_Skin_Ganada g;
  ASSERT_NE(sistema.GenerarSkin(&g), nullptr);
  EXPECT_EQ(g.tipoSkin, TipoSkin::Arma);
  EXPECT_EQ(g.index, 3);
  const std::string antes = Fichero();
  // The first draw unlocked Arma 3, the one skin with a weight. Locked skins remain, but none can
  // be drawn, so the call gives null and leaves the save alone.
  EXPECT_EQ(sistema.GenerarSkin(&g), nullptr) << "the skins left all weigh 0";
  EXPECT_EQ(Fichero(), antes);
}

}  // namespace
