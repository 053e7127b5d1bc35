#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/io/data_folder.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/headless_world.h"

namespace casa::test {

// A headless world with a fresh data folder, played through taps on its UI.
class JuegoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    raiz =
        std::filesystem::temp_directory_path() / ("casa_juego_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(raiz);
    engine::DataFolder::setOverride(raiz / "data");
  }
  void TearDown() override {
    engine::DataFolder::setOverride({});
    std::filesystem::remove_all(raiz);
  }

  void cargar(const std::string& escena) {
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene(escena)) << w.log().dump();
    w.step();
  }

  engine::Input& input() { return engine::Input::of(w.world()); }

  // The middle of a UI element, in screen pixels.
  static engine::Vector2 centro(const engine::Component& c) {
    const auto esquinas = engine::RectTransform::of(c.gameObject()).worldCorners();
    return {(esquinas[0].x + esquinas[2].x) / 2, (esquinas[0].y + esquinas[2].y) / 2};
  }
  // A tap: down in one frame, up in the next.
  void tocar(engine::Vector2 punto) {
    input().press(0, punto);
    w.step();
    input().release(0);
    w.step();
  }
  void tocar(const engine::Component& c) { tocar(centro(c)); }
  void tocar(const std::string& nombre) {
    engine::GameObject* objeto = w.world().find(nombre);
    ASSERT_NE(objeto, nullptr) << "no active object '" << nombre << "'";
    tocar(objeto->transform());
  }

  // Every object of the world, switched off or not, kept ones included.
  int objetos() {
    int n = 0;
    w.world().forEachObject([&](engine::GameObject&) { return ++n, true; }, true);
    return n;
  }

  std::filesystem::path raiz;
  HeadlessWorld w;
};

// The game's content with a stand-in for the level: every folder of content/ is linked, and
// scenes/ holds the real menu and ending beside a small level of its own (the player's
// position, the sound library and the level start template with its loader).
class MenuTest : public JuegoTest {
 protected:
  static constexpr const char* nivel = R"({
    "objects": [
      {"name": "Estado Escena", "components": [{"type": "ES_EstadoEscena"}]},
      {"name": "Sonidos", "components": [
        {"type": "Sonidos", "fields": {"suspenso_1": "audio/sonidos/suspenso_1.wav"}}]},
      {"name": "Jugador", "transform": {"position": [2, 1, 3]},
       "components": [{"type": "JG_Jugador"}]},
      {"id": "inicio_nivel", "template": "templates/casa/inicio_nivel.json"}
    ]})";

  void SetUp() override {
    namespace fs = std::filesystem;
    JuegoTest::SetUp();
    original = engine::Assets::contentRoot();
    const fs::path contenido = raiz / "content";
    fs::create_directories(contenido / "scenes");
    for (const auto& entrada : fs::directory_iterator(original))
      if (entrada.path().filename() != "scenes")
        fs::create_directory_symlink(fs::absolute(entrada.path()),
                                     contenido / entrada.path().filename());
    for (const char* escena : {"menu.json", "final.json"})
      fs::create_symlink(fs::absolute(original / "scenes" / escena), contenido / "scenes" / escena);
    std::ofstream(contenido / "scenes" / "casa.json") << nivel;
    engine::Assets::setContentRoot(contenido);
  }

  void TearDown() override {
    engine::Assets::setContentRoot(original);
    JuegoTest::TearDown();
  }

  std::filesystem::path original;
};

}  // namespace casa::test
