/*
 * Exercises the skins screen from the saved record to the textures worn in the menu and in levels.
 * A test may first write unlocked or selected skins to the data folder, then opens the menu, taps
 * tiles and the Use button, and compares tiles, preview and record. The skin catalogue hangs on
 * the game state, which is kept across scene loads, so expected textures can be asked for only
 * while that state exists. Textures are compared as shared pointers, meaning that a material must
 * hold the catalogue's own object and not merely an equal picture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/menu/ES_ExtrasSkin.h"
#include "game/menu/UI_Boton_Tienda.h"
#include "game/menu/UI_Rareza_Skin.h"
#include "game/menu/UI_Skin.h"
#include "game/menu/UI_Usar.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "game/save/ES_Datos.h"
#include "game/save/ES_Datos_Controlador.h"
#include "game/save/ES_Guardado.h"
#include "tests/game/menu/menu_fixture.h"

namespace {

using TipoSkin = ES_Datos_Controlador::TipoSkin;
using Accion = ES_Datos_Controlador::AccionSkin;

// Indexed by the numeric value of TipoSkin, so the order must follow that enum. The names also
// form part of the tile objects' names: kind Arma with index 7 is looked up as "Skin Arma 7".
constexpr const char* tipos[] = {"Gorro", "Arma", "Puerta", "Muñeco", "PantallaCine", "Dron"};

class Skins : public casa::test::MenuTest {
 protected:
  // Progress saved before the menu starts, as an earlier run would have left it.
  static void Guardado(int index, TipoSkin tipo, Accion accion) {
    // This controller lives only for the call and shares nothing with the game but the file it
    // writes, so the call has to come before the menu loads and reads that file.
    ES_Datos_Controlador datos;
    datos.Registrar_Skin(index, tipo, accion);
  }

  void abrir() {
    cargar("menu");
    tocar("Entendido");
    tienda = w.world().findObjectOfType<UI_Boton_Tienda>();
    visualizador = w.world().findObjectOfType<UI_VisualizadorSkins>();
    usar = w.world().findObjectOfType<UI_Usar>();
    ASSERT_TRUE(tienda && visualizador && usar);
  }
  void abrirTienda() {
    tocar("Boton Skins");
    // Long enough for the screen's opening fade to finish, so that the tiles can be tapped.
    w.stepSeconds(0.6);
  }
  UI_Skin& tile(TipoSkin tipo, int i) {
    auto* objeto = w.world().find(std::string("Skin ") + tipos[static_cast<int>(tipo)] + " " +
                                  std::to_string(i));
    EXPECT_NE(objeto, nullptr);
    return *objeto->getComponent<UI_Skin>();
  }
  // The selection frame is the tile's first child, and its Image is switched on or off while the
  // object stays; moving that child in the scene would break this lookup.
  static bool marco(const UI_Skin& t) {
    return t.transform().child(0)->gameObject().getComponent<engine::Image>()->enabled();
  }
  // Reads the record from disk instead of asking the running game, so it shows what was really
  // saved. If reading fails, the test is marked as failed and a default record is returned.
  static ES_Datos Leido() {
    std::string error;
    auto datos = ES_Guardado::Cargar<ES_Datos>("datos", error);
    EXPECT_TRUE(datos) << error;
    return datos.value_or(ES_Datos{});
  }
  bool usarVisible() { return usar->boton_Usar->activeSelf(); }
  bool usandoVisible() { return usar->boton_Usando->activeSelf(); }
  std::shared_ptr<engine::Texture> textura(TipoSkin tipo, int i) {
    return ES_EstadoJuego::estadoJuego->DatosContenido()->ObtenerSkin_Contenedor(i, tipo)->textura;
  }

  UI_Boton_Tienda* tienda = nullptr;
  UI_VisualizadorSkins* visualizador = nullptr;
  UI_Usar* usar = nullptr;
};

// Walks all sixty tiles, ten of each of the six kinds; with nothing saved, only index 0 of a kind
// may be lit, framed and unlocked.
TEST_F(Skins, AFreshRecordShowsSkinZeroOfEveryKindUnlockedAndSelectedAndTheRestGrey) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  for (int k = 0; k < 6; ++k)
    for (int i = 0; i < 10; ++i) {
      SCOPED_TRACE(std::string(tipos[k]) + " " + std::to_string(i));
      const UI_Skin& t = tile(static_cast<TipoSkin>(k), i);
      EXPECT_EQ(t.getComponent<engine::Image>()->color,
                i == 0 ? engine::Color(1, 1, 1, 1) : engine::Color(0.3f, 0.3f, 0.3f, 1));
      EXPECT_EQ(marco(t), i == 0);
      EXPECT_EQ(t.Desbloqueado(), i == 0);
    }
  EXPECT_EQ(visualizador->canvasGroup->alpha, 0) << "the preview starts hidden";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Skins, TheScreenFadesInAndOutAndGivesTheMenuCameraItsLayersBack) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  auto& camara = *tienda->camaraDesactivar;
  // Remembered before the screen opens, since the mask drops to 0 while it is up and has to come
  // back unchanged.
  const int mascara = camara.cullingMask;
  tocar("Boton Skins");
  w.step();
  EXPECT_GT(tienda->tienda->alpha, 0);
  EXPECT_LT(tienda->tienda->alpha, 1);
  EXPECT_EQ(camara.cullingMask, mascara) << "still fading";
  tocar("Boton Skins");  // ignored: the screen is opening
  w.stepSeconds(0.5);
  // The last write can fall just before the end of the fade, so the alpha may stop slightly short
  // of 1 and an exact comparison would be wrong.
  EXPECT_GT(tienda->tienda->alpha, 0.95f) << "set only while the fade runs";
  EXPECT_EQ(camara.cullingMask, 0) << "the menu room is hidden behind the screen";
  tocar("Cerrar Tienda");
  // Closing has no fade: everything is back as soon as the tap's own two frames have passed.
  EXPECT_EQ(tienda->tienda->alpha, 0);
  EXPECT_FALSE(tienda->tienda->blocksRaycasts);
  EXPECT_EQ(camara.cullingMask, mascara);
  EXPECT_FALSE(tienda->TiendaAbierta());
}

TEST_F(Skins, ALockedTilePreviewsItsSkinWithoutUseButtonsAndTheDollShowsAllItsParts) {
  ASSERT_NO_FATAL_FAILURE(abrir());
  abrirTienda();
  tocar(tile(TipoSkin::Arma, 7));
  EXPECT_TRUE(visualizador->_visualizando);
  // The preview counts as busy for about a second after a tap; 1.1 s takes the test past that.
  w.stepSeconds(1.1);
  EXPECT_FALSE(visualizador->_visualizando);
  EXPECT_GT(visualizador->canvasGroup->alpha, 0.95f);
  EXPECT_EQ(visualizador->ui_nombre->text, "Escopeta Helado");
  EXPECT_FALSE(visualizador->ui_descripcion->text.empty());
  const auto& estrellas = visualizador->ui_rareza->estrellas;
  // Stars light up from the left, so a rarity of four means that indices 0 to 3 are on and the
  // rest off.
  for (std::size_t i = 0; i < estrellas.size(); ++i) EXPECT_EQ(estrellas[i]->enabled(), i < 4);
  EXPECT_TRUE(visualizador->meshRenderer_Arma->gameObject().activeSelf());
  EXPECT_EQ(visualizador->meshRenderer_Arma->material()->mainTexture(), textura(TipoSkin::Arma, 7));
  EXPECT_TRUE(visualizador->camara->gameObject().activeSelf());
  // Neither button shows, because a locked skin can be looked at but not put on.
  EXPECT_FALSE(usarVisible() || usandoVisible());

  tocar(tile(TipoSkin::Muñeco, 2));  // over the shown preview
  w.stepSeconds(1.1);
  // The doll is the one kind drawn by several renderers, so each of its parts has to be switched
  // on and given the texture.
  ASSERT_EQ(visualizador->meshRenderer_Muñeco.size(), 3u);
  for (const auto& parte : visualizador->meshRenderer_Muñeco) {
    EXPECT_TRUE(parte->gameObject().activeSelf());
    EXPECT_EQ(parte->material()->mainTexture(), textura(TipoSkin::Muñeco, 2));
  }
  // The renderers of the other five kinds, including the weapon previewed a moment ago, must be
  // off, or two models would show together.
  for (engine::MeshRenderer* r :
       {visualizador->meshRenderer_Gorro.get(), visualizador->meshRenderer_Arma.get(),
        visualizador->meshRenderer_Puerta.get(), visualizador->meshRenderer_PantallaCine.get(),
        visualizador->meshRenderer_Dron.get()})
    EXPECT_FALSE(r->gameObject().activeSelf()) << r->name();
  // Escape closes the preview and leaves the skins screen open, so the next tile can be tapped
  // straight away.
  input().tapKey(engine::KeyCode::escape);
  w.step(2);
  tocar(tile(TipoSkin::Gorro, 0));
  w.stepSeconds(1.1);
  EXPECT_TRUE(usandoVisible()) << "the selected skin";
  input().tapKey(engine::KeyCode::escape);
  w.step(2);
  EXPECT_EQ(visualizador->canvasGroup->alpha, 0);
  EXPECT_FALSE(visualizador->camara->gameObject().activeSelf());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Skins, UseSavesTheSelectionAndMovesTheFrameOfThatKindOnly) {
  // Unlocked but not selected, so the frame is still on index 0 when the menu opens.
  Guardado(4, TipoSkin::Arma, Accion::Desbloquear);
  ASSERT_NO_FATAL_FAILURE(abrir());
  abrirTienda();
  EXPECT_TRUE(tile(TipoSkin::Arma, 4).Desbloqueado());
  EXPECT_FALSE(marco(tile(TipoSkin::Arma, 4)));
  tocar(tile(TipoSkin::Arma, 4));
  w.stepSeconds(1.1);
  EXPECT_TRUE(usarVisible());
  tocar("Boton Usar");
  // Read from the file straight after the tap, so the choice is saved at once and not when the
  // screen closes.
  EXPECT_EQ(Leido().skinsArma_Seleccionado, 4);
  EXPECT_TRUE(usandoVisible());
  EXPECT_FALSE(usarVisible());
  EXPECT_TRUE(marco(tile(TipoSkin::Arma, 4)));
  EXPECT_FALSE(marco(tile(TipoSkin::Arma, 0)));
  // The selection is kept for each kind separately; using a weapon must leave the others on their
  // index 0.
  for (TipoSkin otro : {TipoSkin::Gorro, TipoSkin::Puerta, TipoSkin::Dron})
    EXPECT_TRUE(marco(tile(otro, 0)));
}

TEST_F(Skins, UseIsRefusedForALockedSkinStillOnThePreviewAndShowsNothingInUse) {
  Guardado(4, TipoSkin::Arma, Accion::Desbloquear);
  ASSERT_NO_FATAL_FAILURE(abrir());
  abrirTienda();
  tocar(tile(TipoSkin::Arma, 5));
  // The two taps leave the screen in a mixed state: the preview stays on locked skin 5, while the
  // buttons already answer to unlocked skin 4.
  tocar(tile(TipoSkin::Arma, 4));  // inside the first preview's fade: not previewed
  EXPECT_EQ(visualizador->_index, 5);
  EXPECT_TRUE(usarVisible()) << "the Use group follows the clicked tile";
  w.stepSeconds(1.1);
  tocar("Boton Usar");
  // Neither 5 nor 4 was saved: Use acts on the previewed skin, finds it locked and leaves the
  // earlier selection alone.
  EXPECT_EQ(Leido().skinsArma_Seleccionado, 0);
  EXPECT_FALSE(usandoVisible()) << "nothing was chosen";
  EXPECT_TRUE(marco(tile(TipoSkin::Arma, 0)));
}

TEST_F(Skins, TheSelectionIsWornByTheMenuHatAtOnceAndByLevelObjectsAfterAReload) {
  // The scenes folder under raiz is a real directory and not a link, so this extra level is
  // written beside the linked scenes without touching the original content.
  std::ofstream(raiz / "content" / "scenes" / "nivel_skins.json") << R"({"objects": [
    {"name": "Pantalla", "components": [
      {"type": "MeshFilter", "fields": {"primitive": "box"}},
      {"type": "MeshRenderer", "fields": {"materials": ["materials/menu/skin.json"]}},
      {"type": "ES_ExtrasSkin", "fields": {"tipoSkin": "PantallaCine"}}]}]})";
  Guardado(3, TipoSkin::Gorro, Accion::Desbloquear);
  Guardado(6, TipoSkin::PantallaCine, Accion::Desbloquear);
  // The cinema screen is already selected on disk, while the hat is only unlocked and gets chosen
  // through the screen below.
  Guardado(6, TipoSkin::PantallaCine, Accion::Seleccionar);
  ASSERT_NO_FATAL_FAILURE(abrir());
  auto* gorro = w.world().find("Gorro Menu")->getComponent<engine::MeshRenderer>();
  EXPECT_EQ(gorro->material()->mainTexture(), textura(TipoSkin::Gorro, 0));
  abrirTienda();
  tocar(tile(TipoSkin::Gorro, 3));
  w.stepSeconds(1.1);
  tocar("Boton Usar");
  EXPECT_EQ(gorro->material()->mainTexture(), textura(TipoSkin::Gorro, 3)) << "at once";

  // A new run: the kept state goes and the menu reads the file again.
  w.world().destroy(ES_EstadoJuego::estadoJuego->gameObject());
  // The destroyed state is gone after this frame, and the ASSERT confirms it; otherwise the menu
  // would go on with the kept record and never read the file.
  w.step();
  ASSERT_FALSE(ES_EstadoJuego::estadoJuego);
  cargar("menu");
  // Looked up again, because the earlier renderer belonged to the scene that has just been
  // replaced.
  gorro = w.world().find("Gorro Menu")->getComponent<engine::MeshRenderer>();
  EXPECT_EQ(gorro->material()->mainTexture(), textura(TipoSkin::Gorro, 3));
  cargar("nivel_skins");
  auto* pantalla = w.world().find("Pantalla")->getComponent<engine::MeshRenderer>();
  EXPECT_EQ(pantalla->material()->mainTexture(), textura(TipoSkin::PantallaCine, 6))
      << "the catalogue is kept with the game state";
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(Skins, TheHouseCinemaScreenAndDoorsWearTheSelectedSkins) {
  std::filesystem::create_symlink(std::filesystem::absolute(original / "scenes" / "casa.json"),
                                  raiz / "content" / "scenes" / "casa_real.json");
  Guardado(2, TipoSkin::PantallaCine, Accion::Desbloquear);
  Guardado(2, TipoSkin::PantallaCine, Accion::Seleccionar);
  Guardado(5, TipoSkin::Puerta, Accion::Desbloquear);
  Guardado(5, TipoSkin::Puerta, Accion::Seleccionar);
  // Nothing is tapped in this test, so the menu is loaded only to create the game state with its
  // record and catalogue, and the notice can stay up.
  cargar("menu");
  const auto pantallaCine = textura(TipoSkin::PantallaCine, 2);
  const auto puerta = textura(TipoSkin::Puerta, 5);
  cargar("casa_real");
  auto* pantalla = w.world().find("Pantalla Cine")->getComponent<engine::MeshRenderer>();
  EXPECT_EQ(pantalla->material()->mainTexture(), pantallaCine);
  int puertas = 0;
  w.world().forEachObject(
      [&](engine::GameObject& o) {
        // Doors are recognised by their skin component and its kind, not by name, so doors added
        // to the house later are checked as well.
        if (const auto* skin = o.getComponent<ES_ExtrasSkin>();
            skin && skin->tipoSkin == TipoSkin::Puerta) {
          ++puertas;
          EXPECT_EQ(o.getComponent<engine::MeshRenderer>()->material()->mainTexture(), puerta);
        }
        // Returning true carries the walk on to the next object.
        return true;
      },
      false);
  // Without this count the test would also pass for a house in which no door carries the
  // component, as the check inside the walk would never run.
  EXPECT_GT(puertas, 0);
}

}  // namespace
