/*
 * Exercises how OJ_Contenido hands out spawn points: it keeps lists of OJ_Posicion spots by group,
 * and an IT_Recogible with posicionarseAleatoriamente set draws from its group's list on the first
 * world step. A drawn spot leaves the list, which keeps two items from sharing it. The tests
 * create spots and items, queue random numbers where the pick must be known, then step the world
 * or ask OJ_Contenido directly. One test builds a similar set-up from scene JSON, and the last
 * ones refresh a spot that already had its item.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_data.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Contenido.h"
#include "game/interaction/OJ_Posicion.h"
#include "game/interaction/OJ_Posicion_ParaTirar.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;
using Grupo = OJ_Posicion::Grupo;

class SpawnPointsTest : public ::testing::Test {
 protected:
  void SetUp() override { contenido = &w.add<OJ_Contenido>("Contenido"); }

  // Enters the spot by hand in posiciones and in the list ListaDe gives for its group, so no call
  // to Encontrar is needed. The order of calls is the order in the list, and so decides what a
  // queued index picks.
  OJ_Posicion& Spot(Grupo grupo, Vector3 posicion, float yaw = 0) {
    auto& spot = w.add<OJ_Posicion>("Spot");
    spot.grupo = grupo;
    spot.transform().setPosition(posicion);
    spot.transform().setEulerAngles({0, yaw, 0});
    contenido->posiciones.emplace_back(&spot);
    if (auto* lista = contenido->ListaDe(grupo)) lista->emplace_back(&spot);
    return spot;
  }

  // The fields are set after addComponent, so the item draws its spot in the next w.step(); its
  // spots have to exist by then. The body is kinematic, so that physics does not move it during
  // the step.
  IT_Recogible& Item(Grupo grupo, bool aleatorio = true) {
    engine::GameObject& o = w.create("Item");
    o.addComponent<engine::Rigidbody>().isKinematic = true;
    auto& item = o.addComponent<IT_Recogible>();
    item.grupo = grupo;
    item.posicionarseAleatoriamente = aleatorio;
    return item;
  }

  casa::test::HeadlessWorld w;
  OJ_Contenido* contenido = nullptr;
};

TEST_F(SpawnPointsTest, ItemsSpreadOverTheSpotsOfTheirGroupAtLevelStart) {
  std::vector<OJ_Posicion*> pequenos;
  for (int i = 0; i < 3; ++i) pequenos.push_back(&Spot(Grupo::TamañoPequeño, {i * 2.0f, 1, 0}, 90));
  OJ_Posicion& grande0 = Spot(Grupo::TamañoGrande, {0, 0, 5});
  OJ_Posicion& grande1 = Spot(Grupo::TamañoGrande, {2, 0, 5});
  std::vector<IT_Recogible*> items;
  for (int i = 0; i < 3; ++i) {
    items.push_back(&Item(Grupo::TamañoPequeño));
    items.back()->transform().setEulerAngles({0, 30, 0});
  }
  IT_Recogible& grande = Item(Grupo::TamañoGrande);
  w.step();

  std::set<engine::Transform*> tomados;
  for (IT_Recogible* item : items) {
    engine::Transform* padre = item->transform().parent();
    ASSERT_NE(padre, nullptr);
    auto* spot = padre->gameObject().getComponent<OJ_Posicion>();
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(spot->grupo, Grupo::TamañoPequeño);
    EXPECT_EQ(spot->interactivoActivar.get(), item);
    EXPECT_EQ(item->transform().localPosition(), Vector3::zero());
    // The item's 30 degrees are kept as local angles under a spot turned by 90, so it ends up
    // facing 120 in the world.
    EXPECT_NEAR(item->transform().localEulerAngles().y, 30, 1e-3f) << "the old world angles";
    tomados.insert(padre);
  }
  EXPECT_EQ(tomados.size(), 3u) << "one item per spot";
  EXPECT_TRUE(contenido->posiciones_tamaño_pequeño.empty());
  ASSERT_EQ(contenido->posiciones_tamaño_grande.size(), 1u);
  // No number is queued, so either large spot may have been drawn; the one still listed tells that
  // the item must be under the other.
  const OJ_Posicion* libre = contenido->posiciones_tamaño_grande[0].get();
  EXPECT_EQ(grande.transform().parent(),
            libre == &grande0 ? &grande1.transform() : &grande0.transform());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(SpawnPointsTest, WithoutBecomingAChildTheItemOnlyMovesThereWithARandomYaw) {
  Spot(Grupo::Bateria, {0, 0, 0});
  OJ_Posicion& segundo = Spot(Grupo::Bateria, {3, 1, 4});
  IT_Recogible& item = Item(Grupo::Bateria);
  item.hacerHijo = false;
  item.transform().setEulerAngles({10, 0, 20});
  // Index 1 picks the second Bateria spot, and 45 replaces the yaw alone: (10, 0, 20) becomes (10,
  // 45, 20). Both are queued before the step, because the draw happens inside it.
  w.world().random().queueInt(1);
  w.world().random().queueFloat(45);
  w.step();
  EXPECT_EQ(item.transform().parent(), nullptr);
  EXPECT_EQ(item.transform().position(), Vector3(3, 1, 4));
  const Vector3 angulos = item.transform().eulerAngles();
  EXPECT_NEAR(angulos.x, 10, 1e-3f);
  EXPECT_NEAR(angulos.y, 45, 1e-3f);
  EXPECT_NEAR(angulos.z, 20, 1e-3f);
  EXPECT_FALSE(segundo.interactivoActivar) << "the spot does not learn about the item";
  EXPECT_EQ(contenido->posiciones_bateria.size(), 1u);
}

TEST_F(SpawnPointsTest, EachGroupDrawsFromItsOwnListAndTheDrawnSpotLeavesIt) {
  // Pairs each group with the member that must serve it, so a group wired to another list shows up
  // by address and not just by content.
  const std::vector<std::pair<Grupo, OJ_Contenido::Lista OJ_Contenido::*>> casos = {
      {Grupo::TamañoPequeño, &OJ_Contenido::posiciones_tamaño_pequeño},
      {Grupo::TamañoGrande, &OJ_Contenido::posiciones_tamaño_grande},
      {Grupo::TamañoMuyGrande, &OJ_Contenido::posiciones_tamaño_muy_grande},
      {Grupo::Bateria, &OJ_Contenido::posiciones_bateria},
      {Grupo::Sugar, &OJ_Contenido::sugar},
      {Grupo::Stick, &OJ_Contenido::Stick},
      {Grupo::Card, &OJ_Contenido::card},
  };
  for (const auto& [grupo, lista] : casos) {
    SCOPED_TRACE(static_cast<int>(grupo));
    OJ_Posicion& a = Spot(grupo, {});
    OJ_Posicion& b = Spot(grupo, {});
    OJ_Posicion& c = Spot(grupo, {});
    EXPECT_EQ(&(contenido->*lista), contenido->ListaDe(grupo));
    // Index 1 of a, b, c gives b; a and c stay behind in their old order.
    w.world().random().queueInt(1);
    EXPECT_EQ(contenido->ObtenerPosicion_Elemento(grupo), &b);
    const auto& quedan = contenido->*lista;
    ASSERT_EQ(quedan.size(), 2u);
    EXPECT_EQ(quedan[0].get(), &a);
    EXPECT_EQ(quedan[1].get(), &c);
  }
}

TEST_F(SpawnPointsTest, AnEmptyGroupLeavesTheItemWhereTheSceneHadIt) {
  // A free spot of another group must not be borrowed: this one stays unused while the Sugar item
  // keeps (1, 2, 3).
  Spot(Grupo::Card, {5, 0, 5});
  IT_Recogible& item = Item(Grupo::Sugar);
  item.transform().setPosition({1, 2, 3});
  w.step();
  EXPECT_EQ(item.transform().position(), Vector3(1, 2, 3));
  EXPECT_EQ(item.transform().parent(), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no spawn point left"));
  // A value with no list behind it gives null and an error naming the number, with no fallback to
  // another group.
  EXPECT_EQ(contenido->ObtenerPosicion_Elemento(static_cast<Grupo>(9)), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "group 9"));
}

TEST_F(SpawnPointsTest, FindingRebuildsTheListsFromTheScene) {
  // Viejo sits in card while its own grupo is still the default, so Encontrar has to drop it there
  // and file it again by that field, under TamañoPequeño.
  contenido->card.emplace_back(&w.add<OJ_Posicion>("Viejo"));  // a stale entry goes
  auto& s0 = w.add<OJ_Posicion>("S0");
  s0.grupo = Grupo::Stick;
  auto& s1 = w.add<OJ_Posicion>("S1");
  // Group 9 has no list, so S1 counts in posiciones and appears in none of the group lists checked
  // below.
  s1.grupo = static_cast<Grupo>(9);
  auto& s2 = w.add<OJ_Posicion>("S2");
  s2.grupo = Grupo::Stick;
  auto& tiro = w.add<OJ_Posicion_ParaTirar>("Tiro");
  contenido->Encontrar();
  EXPECT_EQ(contenido->posiciones.size(), 4u);  // the stale spot is in the scene too
  EXPECT_EQ(contenido->card.size(), 0u);
  ASSERT_EQ(contenido->posiciones_tamaño_pequeño.size(), 1u) << "the stale one, by its group";
  ASSERT_EQ(contenido->Stick.size(), 2u);
  EXPECT_EQ(contenido->Stick[0].get(), &s0);
  EXPECT_EQ(contenido->Stick[1].get(), &s2);
  ASSERT_EQ(contenido->posiciones_para_tirar.size(), 1u);

  // Throw points are used up like spots: the first call takes the one entry, the second finds
  // nothing, returns null and logs an error.
  EXPECT_EQ(contenido->ObtenerPosicion_ParaTirar(), &tiro.transform());
  EXPECT_TRUE(contenido->posiciones_para_tirar.empty());
  EXPECT_EQ(contenido->ObtenerPosicion_ParaTirar(), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no throw point left"));
}

TEST(SpawnSceneDataTest, ScenesNameGroupsKindsSidesAndArmPoses) {
  casa::test::HeadlessWorld w;
  // Enum fields are given by enumerator name and object fields by id. The arm refers to "item"
  // before that object appears in the text, so references cannot be resolved in a single pass from
  // top to bottom. The sugar list starts with a and b, and the item's draw in the step leaves one.
  const char* escena = R"({"objects": [
    {"id": "contenido", "name": "Contenido", "components": [{"type": "OJ_Contenido", "fields": {
      "sugar": ["a", "b"]}}]},
    {"id": "a", "name": "A", "components": [{"type": "OJ_Posicion", "fields": {"grupo": "Sugar"}}]},
    {"id": "b", "name": "B", "components": [{"type": "OJ_Posicion", "fields": {"grupo": "Sugar"}}]},
    {"id": "brazo", "name": "Brazo", "components": [{"type": "JG_Brazo", "fields": {
      "brazoElementos": [{"nombrePosicionAnimacion": "Azucar", "elemento": "item"}],
      "brazoObjetosEstaticos": [{"nombrePosicionAnimacion": "Casete", "objeto": "a"}]}}]},
    {"id": "item", "name": "Azucar", "components": [
      {"type": "Rigidbody"},
      {"type": "IT_Recogible", "fields": {"grupo": "Sugar", "tipoDeSonido": "Diskette",
        "lado": "Izquierdo", "posicionarseAleatoriamente": true, "hacerHijo": false}}]}]})";
  std::string error;
  auto datos = engine::SceneData::parse(escena, "spawn.json", w.world().layers(), error);
  ASSERT_TRUE(datos) << error;
  ASSERT_TRUE(datos->activate(w.world(), "spawn", error)) << error;
  w.step();
  auto* item = w.world().findObjectOfType<IT_Recogible>();
  auto* contenido = w.world().findObjectOfType<OJ_Contenido>();
  auto* brazo = w.world().findObjectOfType<JG_Brazo>();
  ASSERT_TRUE(item && contenido && brazo);
  EXPECT_EQ(item->tipoDeSonido, IT_Recogible::TipoDeSonido::Diskette);
  EXPECT_EQ(item->lado, JG_Brazo::Lado::Izquierdo);
  EXPECT_EQ(contenido->sugar.size(), 1u) << "the item took one of its group's spots";
  ASSERT_EQ(brazo->brazoElementos.size(), 1u);
  EXPECT_EQ(brazo->brazoElementos[0].elemento.get(), item);
  ASSERT_EQ(brazo->brazoObjetosEstaticos.size(), 1u);
  EXPECT_EQ(brazo->brazoObjetosEstaticos[0].objeto->name, "A");
}

// A door or drawer refreshes its spot on every use.
class SpotRefreshTest : public SpawnPointsTest {
 protected:
  // The base SetUp comes first, as Spot needs contenido. With one spot and one item in the group
  // the draw has a single outcome, so no number is queued. The arm lists the item itself under
  // Sostener and a separate model under SostenerCasete, for the test that carries the item as a
  // model.
  void SetUp() override {
    SpawnPointsTest::SetUp();
    w.world().layers().setName(9, "Interactivo");
    w.add<ES_EstadoEscena>("Estado");
    cartera = &w.add<IT_Cartera>("Cartera");
    brazo = &w.add<JG_Brazo>("Brazo");
    engine::GameObject& animado = w.create("Animado", &brazo->gameObject());
    brazo->brazoAnimado = &animado;
    modelo = &w.create("Casete", &brazo->gameObject());
    brazo->brazoObjetosEstaticos.push_back({"SostenerCasete", modelo});
    w.add<JG_Jugador>("Jugador").brazo = brazo;
    spot = &Spot(Grupo::TamañoPequeño, {0, 1, 0});
    item = &Item(Grupo::TamañoPequeño);
    brazo->brazoElementos.push_back({"Sostener", item});
    w.step();
    // The tests below rely on an occupied spot; a fatal failure here in SetUp keeps their bodies
    // from running.
    ASSERT_EQ(spot->interactivoActivar.get(), item);
  }

  IT_Cartera* cartera = nullptr;
  JG_Brazo* brazo = nullptr;
  engine::GameObject* modelo = nullptr;
  OJ_Posicion* spot = nullptr;
  IT_Recogible* item = nullptr;
};

TEST_F(SpotRefreshTest, SwitchesOnTheItemStillLyingThere) {
  item->gameObject().setActive(false);
  spot->Interaccionar();
  EXPECT_TRUE(item->gameObject().activeSelf());
}

TEST_F(SpotRefreshTest, AUsedUpItemDoesNotComeBackInTheHand) {
  // Takes the item in hand and then uses it up. The refresh must neither show it again nor put it
  // back in the IT_Cartera.
  item->Interaccionar(TipoAccion::Recoger, false);
  item->Suprimir();
  spot->Interaccionar();
  EXPECT_FALSE(item->gameObject().activeSelf());
  EXPECT_EQ(cartera->ElementoEnCartera(), nullptr);
}

TEST_F(SpotRefreshTest, AnItemCarriedAsAnArmModelStaysHidden) {
  // Carried this way the item's own object is switched off, just as in the first refresh test, but
  // here the spot must leave it off; Soltar is what shows it again.
  item->Recoger("Casete");
  spot->Interaccionar();
  EXPECT_FALSE(item->gameObject().activeSelf());
  item->Soltar(IT_Recogible::Caida::DejarCaer);
  EXPECT_TRUE(item->gameObject().activeSelf());
}

}  // namespace
