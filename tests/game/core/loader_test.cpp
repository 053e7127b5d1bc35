/*
 * Drives ES_EscenaCargando through real scene loads, from the request over the progress bar to the
 * new scene or a reported failure. The fixture writes small scene files into a temporary folder,
 * makes it the content root and loads them into a headless world. A test then requests a scene and
 * steps the world frame by frame, since a load needs several frames to finish.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/slider.h"
#include "game/core/ES_EscenaCargando.h"
#include "tests/support/headless_world.h"

namespace {

namespace fs = std::filesystem;

TEST(ES_EscenaCargando, TheBarShowsProgressOverTheLoadingSpan) {
  // The bar shows progress / 0.9 held within 0 and 1: 0.45 gives 0.5, 0.95 stays at 1 and -0.1
  // gives 0.
  const std::pair<float, float> casos[] = {{0, 0},     {0.45f, 0.5f}, {0.3f, 1 / 3.0f}, {0.9f, 1},
                                           {0.95f, 1}, {1, 1},        {-0.1f, 0}};
  for (auto [progreso, barra] : casos)
    EXPECT_FLOAT_EQ(ES_EscenaCargando::ValorBarra(progreso), barra) << progreso;
}

class LoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    raiz = fs::temp_directory_path() / ("casa_loader_test_" + std::to_string(::getpid()));
    fs::remove_all(raiz);
    fs::create_directories(raiz / "scenes");
    // The content root is shared by the whole process, so the old one is kept here for TearDown to
    // put back.
    anterior = engine::Assets::contentRoot();
    engine::Assets::setContentRoot(raiz);
    // The bar starts at 0.25, a value that tells an untouched bar from one reset to 0.
    escena("origen", R"({"objects": [
      {"id": "panel", "name": "Panel", "active": false, "children": [
        {"id": "barra", "name": "Barra", "components": [{"type": "Slider", "fields": {"value": 0.25}}]}]},
      {"name": "Cargador", "components": [{"type": "ES_EscenaCargando",
        "fields": {"barraCargando": "barra", "contenedor": "panel"}}]}
    ]})");
    escena("arranque", R"({"objects": [{"name": "Cargador", "components": [
      {"type": "ES_EscenaCargando", "fields": {"cargarAlIniciar": true, "escenaCargar": "destino"}}]}
    ]})");
    escena("destino", R"({"objects": [{"name": "Destino"}]})");
    escena("otra", R"({"objects": [{"name": "Otra"}]})");
    // This file exists and parses as JSON, but its name is a number, so the load fails later than
    // for a scene that has no file.
    escena("rota", R"({"objects": [{"name": 3}]})");
  }
  void TearDown() override {
    engine::Assets::setContentRoot(anterior);
    fs::remove_all(raiz);
  }
  void escena(const std::string& nombre, const std::string& texto) {
    std::ofstream(raiz / "scenes" / (nombre + ".json")) << texto;
  }
  ES_EscenaCargando& cargar(const std::string& nombre) {
    // ASSERT macros need a void function, so a failed load is only recorded here. The scene must
    // contain an ES_EscenaCargando for the dereference below.
    EXPECT_TRUE(engine::SceneManager::of(w.world()).loadScene(nombre));
    return *w.world().findObjectOfType<ES_EscenaCargando>();
  }
  // The argument makes the search include inactive objects, which the bar is while its panel is
  // hidden.
  engine::Slider& barra() { return *w.world().findObjectOfType<engine::Slider>(true); }

  fs::path raiz;
  fs::path anterior;
  casa::test::HeadlessWorld w;
};

TEST_F(LoaderTest, ShowsThePanelDrivesTheBarAndIgnoresASecondRequest) {
  engine::Ref<ES_EscenaCargando> cargador = cargar("origen");
  // The panel is kept here so that the bar can be read through the frame the scene changes.
  engine::Ref<engine::Slider> slider = barra();
  w.world().keepAcrossLoads(slider->gameObject());
  cargador->CargarEscenaAsyncronica("destino");
  EXPECT_TRUE(cargador->Cargando());
  EXPECT_TRUE(w.world().find("Panel"));
  cargador->CargarEscenaAsyncronica("otra");

  // The first sample is taken before any frame: the request itself has already reset the bar from
  // 0.25 to 0. Each step then adds one sample, until the loader's reference turns false.
  std::vector<float> valores{slider->value()};
  for (int i = 0; i < 10 && cargador; ++i) {
    w.step();
    valores.push_back(slider->value());
  }
  EXPECT_FALSE(cargador) << "the loader goes with its scene";
  // The vectors are compared exactly, so the third value is written as the division itself.
  EXPECT_EQ(valores, (std::vector<float>{0, 0, 0.3f / 0.9f, 1}));
  EXPECT_TRUE(w.world().find("Destino"));
  // Extra frames give the second request time to show up, had it been queued instead of dropped.
  w.step(5);
  EXPECT_FALSE(w.world().find("Otra"));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(LoaderTest, AFailedLoadIsReportedAndFreesTheLoader) {
  for (const char* nombre : {"desconocida", "rota"}) {
    // Clearing the log in each round makes the count of one error belong to this name alone.
    w.log().clear();
    auto& cargador = cargar("origen");
    cargador.CargarEscenaAsyncronica(nombre);
    w.step(5);
    EXPECT_FALSE(cargador.Cargando()) << nombre;
    EXPECT_FALSE(w.world().find("Panel")) << nombre << ": the panel is put away again";
    EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << nombre << "\n" << w.log().dump();
    EXPECT_TRUE(w.log().contains(nombre)) << nombre;

    cargador.CargarEscenaAsyncronica("destino");
    EXPECT_TRUE(cargador.Cargando()) << nombre;
    // After this load the loader is gone with its scene, so the reference must not be used again.
    w.step(5);
    EXPECT_TRUE(w.world().find("Destino")) << nombre;
  }
}

TEST_F(LoaderTest, AnUnknownSceneIsDoneAtTheFirstCheck) {
  auto& cargador = cargar("origen");
  cargador.CargarEscenaAsyncronica("desconocida");
  // No frame has been stepped yet, so the failure has to be noticed within the request.
  EXPECT_FALSE(cargador.Cargando());
  EXPECT_FLOAT_EQ(barra().value(), 0.25f) << "the bar is left untouched";
}

TEST_F(LoaderTest, LoadsItsSceneAtStartWhenAsked) {
  cargar("arranque");
  w.step(5);
  EXPECT_TRUE(w.world().find("Destino"));
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
