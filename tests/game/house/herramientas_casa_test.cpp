/*
 * Runs the house's authoring tools on the loaded level and compares the scene before and after.
 * Every test builds its own HerramientasEnCasa and calls Cargar first; the tools are then reached
 * in three ways: by direct call, by the operation's registered name, and through runEditorCalls
 * with a path, a component and an operation. The expected values are read from the world before a
 * tool runs, so the checks are about factors and differences and survive changes to the level's
 * own numbers. The bulb found by Cargar stands for the switched-off objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/editor_call.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/Editor_Controlador.h"
#include "game/enemy/IluminacionTemporal.h"
#include "game/interaction/IT_Interactivo.h"
#include "game/interaction/IT_Recogible.h"
#include "tests/support/level_player.h"

namespace {

// The authoring tools run on the loaded house, as their operations are run from a test or a
// bound control; switched-off objects (the bulb at the basement stairs) are reached too.
struct HerramientasEnCasa : casa::test::LevelPlayer {
  engine::GameObject* estadoJuego = nullptr;
  engine::Light* bombillaApagada = nullptr;

  // An ASSERT here returns from Cargar alone, not from the test that called it. Callers therefore
  // wrap it in ASSERT_NO_FATAL_FAILURE; without that, a failed load would run on into null
  // pointers.
  void Cargar() {
    estadoJuego = &w.add<ES_EstadoJuego>("Estado Juego").gameObject();
    ASSERT_TRUE(load("casa"));
    // The true brings in lights on inactive objects, without which the bulb could not turn up. If
    // several are switched off, the last one found is kept.
    for (engine::Light* l : w.world().findObjectsOfType<engine::Light>(true))
      if (!l->gameObject().activeInHierarchy()) bombillaApagada = l;
    ASSERT_NE(bombillaApagada, nullptr);
  }
  template <class T>
  T& Herramienta(const char* nombre) {
    return w.add<T>(nombre);
  }
};

TEST(HerramientasCasa, IluminacionTemporalListaYMarcaLosInteractivos) {
  HerramientasEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  auto& herramienta = c.Herramienta<IluminacionTemporal>("Iluminacion Temporal");
  EXPECT_TRUE(herramienta.lista.empty());
  herramienta.Encontrar();
  const auto todos = c.w.world().findObjectsOfType<IT_Interactivo>(true);
  const auto recogibles = c.w.world().findObjectsOfType<IT_Recogible>(true);
  ASSERT_FALSE(recogibles.empty());
  // Pick-ups are interactives too, so they count in both searches: with 30 interactives of which
  // 12 are pick-ups, the list must hold 18.
  EXPECT_EQ(herramienta.lista.size(), todos.size() - recogibles.size()) << "no pick-ups";
  for (const auto& i : herramienta.lista) EXPECT_EQ(dynamic_cast<IT_Recogible*>(i.get()), nullptr);
  EXPECT_GE(herramienta.lista2.size(), 2u) << "the player's and the death camera";
  EXPECT_FALSE(herramienta.lista3.empty());
  EXPECT_FALSE(herramienta.audioSources.empty());
  EXPECT_NE(std::find(herramienta.lista4.begin(), herramienta.lista4.end(),
                      engine::Ref<engine::Light>(c.bombillaApagada)),
            herramienta.lista4.end());

  herramienta.Estatico();
  for (const auto& i : herramienta.lista) EXPECT_TRUE(i->gameObject().isStatic);
  EXPECT_FALSE(recogibles.front()->gameObject().isStatic);
  herramienta.Dinamico();
  for (const auto& i : herramienta.lista) EXPECT_FALSE(i->gameObject().isStatic);
  // Makes every interactive static before ForzarDinamico: Estatico covers the list and the next
  // loop the pick-ups outside it. A ForzarDinamico that went through the list alone would leave
  // the pick-ups static and fail.
  herramienta.Estatico();
  for (IT_Recogible* r : recogibles) r->gameObject().isStatic = true;
  herramienta.ForzarDinamico();
  for (IT_Interactivo* i : todos) EXPECT_FALSE(i->gameObject().isStatic) << i->gameObject().name;

  // Encontrar does not clear what it found before, so an object is listed twice after two runs: 18
  // entries become 36.
  const std::size_t antes = herramienta.lista.size();
  herramienta.Encontrar();
  EXPECT_EQ(herramienta.lista.size(), 2 * antes) << "a second run appends again";
}

TEST(HerramientasCasa, EditorControladorCambiaLaEscenaEntera) {
  HerramientasEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  auto& editor = c.Herramienta<Editor_Controlador>("Editor");
  // The tool works on the scene its own object is in, so it has to share the player's scene for
  // the checks below to mean anything.
  ASSERT_EQ(editor.gameObject().scene(), c.player->scene());
  const auto luces = c.w.world().findObjectsOfType<engine::Light>(true);
  std::vector<std::pair<float, float>> antes;
  // Copies the numbers before the tool overwrites them, in the order of luces, so that one index
  // serves both vectors.
  for (const engine::Light* l : luces) antes.emplace_back(l->intensity, l->bounceIntensity);

  editor.porcentajeIntensidad = 0.5f;
  editor.porcentajeIndirecto = 2.0f;
  editor.Iluminacion();
  // Again, by the name a bound call uses: factors, so each call scales again.
  ASSERT_TRUE(editor.type().invoke(editor, "_Iluminacion"));
  // Two runs at 0.5 leave 0.5 * 0.5 = 0.25 of the intensity, and two at 2 give 4 times the bounce:
  // a light of 2 ends at 0.5.
  for (std::size_t i = 0; i < luces.size(); ++i) {
    EXPECT_FLOAT_EQ(luces[i]->intensity, antes[i].first * 0.25f);
    EXPECT_FLOAT_EQ(luces[i]->bounceIntensity, antes[i].second * 4.0f);
  }

  editor.estatico = true;
  editor.Estatico();
  EXPECT_TRUE(c.player->isStatic);
  EXPECT_TRUE(c.bombillaApagada->gameObject().isStatic);
  EXPECT_FALSE(c.estadoJuego->isStatic) << "the game state lives in a scene of its own";
  editor.estatico = false;
  editor.Estatico();
  EXPECT_FALSE(c.player->isStatic);

  const int zonas = c.w.world().layers().index("Zonas");
  engine::GameObject* zona = nullptr;
  // The callback answers true only while nothing has been found, so zona is the first object met
  // on the layer.
  c.w.world().forEachObject(
      [&](engine::GameObject& go) {
        if (go.layer() == zonas) zona = &go;
        return zona == nullptr;
      },
      true);
  ASSERT_NE(zona, nullptr);
  // Puts the game state on the same layer as the zone, so that its unchanged layer afterwards
  // shows that the reset stops at the tool's own scene.
  c.estadoJuego->setLayer(zonas);
  editor.LayersPorDefecto();
  EXPECT_EQ(zona->layer(), 0);
  EXPECT_EQ(c.bombillaApagada->gameObject().layer(), 0);
  EXPECT_EQ(c.estadoJuego->layer(), zonas);
}

// The command line's calls reach the house's own tool object; a wrong path, type or
// operation is logged and reported, and changes nothing.
TEST(HerramientasCasa, LlamadasDeLaLineaDeComandos) {
  HerramientasEnCasa c;
  ASSERT_NO_FATAL_FAILURE(c.Cargar());
  const float antes = c.bombillaApagada->intensity;
  EXPECT_TRUE(
      casa::runEditorCalls(c.w.world(), {{"Herramientas", "Editor_Controlador", "_Iluminacion"},
                                         {"Herramientas", "IluminacionTemporal", "Encontrar"}}));
  EXPECT_FLOAT_EQ(c.bombillaApagada->intensity, antes * 0.8f) << "the scene's factor";
  const auto* tools = c.w.world().findObjectOfType<IluminacionTemporal>();
  ASSERT_NE(tools, nullptr);
  EXPECT_FALSE(tools->lista.empty());
  EXPECT_EQ(c.w.log().warningsAndErrors(), 0) << c.w.log().dump();

  // Each entry spoils one part of the call: the object, the component, then the operation. They
  // run one at a time so that each must return false and log its own error, three in all.
  for (const casa::EditorCall& mala :
       {casa::EditorCall{"Nadie", "Editor_Controlador", "_Estatico"},
        casa::EditorCall{"Herramientas", "LookAt", "_Estatico"},
        casa::EditorCall{"Herramientas", "Editor_Controlador", "Volar"}})
    EXPECT_FALSE(casa::runEditorCalls(c.w.world(), {mala})) << mala.path << " " << mala.component;
  EXPECT_EQ(c.w.log().count(engine::LogLevel::error), 3);
  EXPECT_FLOAT_EQ(c.bombillaApagada->intensity, antes * 0.8f);
}

}  // namespace
