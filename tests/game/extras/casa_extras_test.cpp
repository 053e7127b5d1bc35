/*
 * Plays the secret corner through touches, typed text, walking and the F key, with one world going
 * from the menu to the house. The code typed in the menu leaves a value in the settings store, and
 * the house loaded afterwards shows the light and the corner. The fixture answers the egg's
 * download from a loopback server, so its picture is known by its width of 3. One test loads the
 * house directly and the other enters the code first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "engine/io/settings_store.h"
#include "engine/net/http_client.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/scene/scene_manager.h"
#include "game/extras/EastersLoad.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/player/JG_Vision.h"
#include "tests/engine/net/loopback_server.h"
#include "tests/game/extras/escena_extras.h"
#include "tests/support/level_player.h"

namespace {

using casa::test::CarpetaDeDatos;
using engine::KeyCode;
using engine::Vector3;

// The house's secret corner, played from the menu: a code switches the secret light on, and in
// the house the light, the easter egg and the passage through the jammed bathroom door follow.
class CasaExtras : public ::testing::Test {
 protected:
  CasaExtras() {
    servidor.server().Get("/huevo.png", [](const httplib::Request&, httplib::Response& r) {
      r.set_content(casa::test::png(3, 2), "image/png");
    });
    // tocar hands a control's transform position on as the touch point, so canvas units and screen
    // pixels have to match.
    engine::Screen::of(p.w.world()).setSize(1280, 720);
    // The easter egg's address points at the loopback server before anything starts.
    p.w.world().sceneLoaded.add([this](engine::Scene&) {
      // The handler runs for each scene loaded through this world, and the null check lets a scene
      // without the egg pass.
      if (auto* huevo = p.w.world().findObjectOfType<EastersLoad>(true))
        huevo->URL = servidor.url("/huevo.png");
    });
  }

  void tocar(const std::string& nombre) {
    engine::GameObject* go = p.w.world().find(nombre);
    ASSERT_NE(go, nullptr) << nombre;
    const Vector3 en = go->transform().position();
    p.touch({en.x, en.y});
    p.w.step(2);
  }

  void escribirCodigo(const std::string& codigo) {
    ASSERT_TRUE(engine::SceneManager::of(p.w.world()).loadScene("menu")) << p.w.log().dump();
    p.w.step();
    // The first-time notice is dismissed when it is there, before the settings button is tapped.
    if (p.w.world().find("Aviso Primera Vez")) tocar("Entendido");
    tocar("Boton Ajustes");
    tocar("Abrir Codigos");
    tocar("Campo Codigo");
    p.input().typeText(codigo);
    p.w.step();
    tocar("Boton Confirmar");
  }

  bool luzEncendida() {
    const auto* luz = p.w.world().find("Luz Secreta");
    return luz && luz->getComponent<engine::Light>()->enabled();
  }

  // From the hall through the arch into the corridor, in front of the bathroom door; then F.
  void usarPuertaDelBano() {
    ASSERT_TRUE(p.walkTo({-3.5f, 0, -3.5f}));
    ASSERT_TRUE(p.walkTo({-3.5f, 0, 0.25f}));
    ASSERT_TRUE(p.walkTo({7.5f, 0, 0.3f}));
    ASSERT_TRUE(p.lookAt({7.5f, 1.2f, 1.5f}));
    ASSERT_TRUE(p.vision && p.vision->ElementoEnVista);
    EXPECT_EQ(p.vision->ElementoEnVista->gameObject().name, "Puerta Bano");
    p.tap(KeyCode::f);
  }

  // The order of these members matters: the data folder is redirected before the world exists, and
  // the world is destroyed before the server stops and the folder is removed.
  CarpetaDeDatos carpeta{"casa_extras_casa"};
  casa::test::LoopbackServer servidor;
  casa::test::LevelPlayer p;
};

TEST_F(CasaExtras, WithoutTheCodeTheCornerStaysHiddenAndTheDoorStaysJammed) {
  ASSERT_TRUE(p.load("casa"));
  EXPECT_FALSE(luzEncendida());
  EXPECT_EQ(p.w.world().find("Secretos"), nullptr);
  ASSERT_NO_FATAL_FAILURE(usarPuertaDelBano());
  // The expected point borrows the player's own height, so just the horizontal distance counts.
  EXPECT_LT((p.position() - Vector3(7.5f, p.position().y, 0.3f)).magnitude(), 0.6f)
      << "the player stays at the door";
  EXPECT_EQ(engine::HttpClient::of(p.w.world()).activeCount(), 0u) << "nothing is fetched";
}

TEST_F(CasaExtras, TheCodeLightsTheCornerAndTheJammedDoorLeadsToTheCinema) {
  ASSERT_NO_FATAL_FAILURE(escribirCodigo("casa05"));
  EXPECT_EQ(engine::SettingsStore::of(p.w.world()).get("luz_secreta"), 1);

  ASSERT_TRUE(p.load("casa"));
  EXPECT_TRUE(luzEncendida());
  ASSERT_NE(p.w.world().find("Secretos"), nullptr);
  auto* huevo = p.w.world().findObjectOfType<EastersLoad>();
  ASSERT_NE(huevo, nullptr);
  auto& cliente = engine::HttpClient::of(p.w.world());
  // The transfer runs in real time, so the limit is wall-clock time and not world time.
  const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(15);
  // Gives 0 while the renderer, material or texture is missing, which the loop below reads as not
  // arrived yet.
  const auto ancho = [&] {
    const auto* r = huevo->thisRenderer.get();
    const auto t = r ? r->sharedMaterial() : nullptr;
    return t && t->mainTexture() ? t->mainTexture()->width() : 0;
  };
  while (ancho() == 0 && std::chrono::steady_clock::now() < limite) {
    p.w.step();
    cliente.wait(20);
  }
  EXPECT_EQ(ancho(), 3) << "the easter egg shows its picture";

  ASSERT_NO_FATAL_FAILURE(usarPuertaDelBano());
  const Vector3 destino = p.w.world().find("Destino Secreto")->transform().position();
  EXPECT_LT(Vector3(p.position().x - destino.x, 0, p.position().z - destino.z).magnitude(), 0.3f)
      << "the door took the player to the cinema";
  // The frames in between let the player settle before the height of the feet is measured.
  p.w.step(25);
  EXPECT_NEAR(p.feet(), 0, 0.1f) << "standing on the cinema floor";
  EXPECT_EQ(p.w.log().warningsAndErrors(), 0) << p.w.log().dump();
}

}  // namespace
