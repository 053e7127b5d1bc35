/*
 * Exercises carried items through pick-up, throw, fall, set-down and use, in a small level built
 * by code. A pick-up ties the item to the player's arm and the holder. A release undoes that and
 * starts a fall, which ends at the first floor contact with a clip from Sonidos and a noise that
 * the enemy records, depending on the item's kind. Landing needs simulated time, so checks on
 * noise come after stepping the world, while checks on throw velocity, layer and parent come right
 * after the call.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_ParaTirar.h"
#include "game/player/JG_Brazo.h"
#include "game/player/JG_Jugador.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;
using Caida = IT_Recogible::Caida;
using Tipo = IT_Recogible::TipoDeSonido;

constexpr int capaEstatico = 8;
constexpr int capaInteractivo = 9;

std::shared_ptr<engine::AudioClip> Clip(const std::string& nombre) {
  std::string error;
  // 40000 samples at 8000 a second make 5 seconds, well beyond the 1.5 seconds that the fall tests
  // wait, so a source still holds its clip when Sonados counts.
  const std::vector<float> muestras(8000 * 5, 0.1f);  // long enough to stay on its source
  auto c = engine::AudioClip::fromFloats(nombre, 1, 8000, muestras, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// A level with the player's arm, the holder, the sound pool, the enemy, a main camera and a
// static floor whose top is at y = 0.
class ItemsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& capas = w.world().layers();
    capas.setName(capaEstatico, ES_Tags::Estatico);
    capas.setName(capaInteractivo, ES_Tags::Interactivo);
    // A fixed seed makes the spin draws the same in each run, so the test that looks for both ends
    // of the range does not depend on chance.
    w.world().random().seed(7);

    estado = &w.add<ES_EstadoEscena>("Estado");
    w.add<ST_Audio>("Audio");
    sonidos = &w.add<Sonidos>("Sonidos");
    sonidos->agarrarObjeto_1 = Clip("agarrar");
    // Each drop list has a single clip, so the one that plays is known and can be looked up with
    // front().
    sonidos->caida_botella = {Clip("botella")};
    sonidos->caida_metal = {Clip("metal")};
    sonidos->SugarDrop = {Clip("azucar")};
    sonidos->CardDrop = {Clip("tarjeta")};
    sonidos->StickDrop = {Clip("palo")};
    sonidos->lolliDrop = {Clip("chupetin")};
    sonidos->MetLeverDrop = {Clip("palanca")};
    cartera = &w.add<IT_Cartera>("Cartera");
    enemigo = &w.add<EN_Enemigo>("Enemigo");

    camara = &w.add<engine::Camera>("Camara");
    camara->transform().setPosition({0, 1.6f, 0});

    brazo = &w.add<JG_Brazo>("Brazo");
    engine::GameObject& animado = w.create("Animado", &brazo->gameObject());
    brazo->brazoAnimado = &animado;
    brazo->brazoAnimacion = &animado.transform();
    brazo->camara = &camara->transform();
    animado.setActive(false);
    jugador = &w.add<JG_Jugador>("Jugador");
    jugador->brazo = brazo;
    estado->camaraPrincipal = camara;

    // The floor reaches from -20 to 20 in x and z; an item placed at 30 has nothing under it.
    Bloque("Suelo", {0, -0.5f, 0}, {40, 1, 40}, ES_Tags::Suelo);
  }

  engine::GameObject& Bloque(const std::string& nombre, Vector3 centro, Vector3 tamano,
                             const std::string& tag) {
    engine::GameObject& o = w.create(nombre);
    o.tag = tag;
    o.setLayer(capaEstatico);
    o.transform().setPosition(centro);
    o.addComponent<engine::BoxCollider>().size = tamano;
    return o;
  }

  // The box is 0.2 high, so an unscaled item resting on the floor has its centre at y = 0.1, the
  // height expected for landing noises.
  template <class T = IT_Recogible>
  T& Item(const std::string& nombre, Vector3 posicion, Tipo tipo = Tipo::Metal) {
    engine::GameObject& o = w.create(nombre);
    o.setLayer(capaInteractivo);
    o.transform().setPosition(posicion);
    o.addComponent<engine::Rigidbody>();
    o.addComponent<engine::BoxCollider>().size = {0.2f, 0.2f, 0.2f};
    T& item = o.addComponent<T>();
    item.tipoDeSonido = tipo;
    item.escalaBrazo = 0.5f;
    brazo->brazoElementos.push_back({"Sostener", &item});
    return item;
  }

  // Times the clip was handed to a pooled source (clips outlast the tests' waits).
  int Sonados(const std::shared_ptr<engine::AudioClip>& c) {
    int n = 0;
    for (auto* s : w.world().findObjectsOfType<engine::AudioSource>())
      if (s->clip == c) ++n;
    return n;
  }
  float VolumenDe(const std::shared_ptr<engine::AudioClip>& c) {
    for (auto* s : w.world().findObjectsOfType<engine::AudioSource>())
      if (s->clip == c) return s->volume;
    return -1;
  }
  std::size_t Ruidos() const { return enemigo->RuidosOidos().size(); }

  // Picks up as the player's press does, leaving the item where it was, as if the arm reached
  // it there.
  void Recoger(IT_Recogible& item) {
    const Vector3 p = item.transform().position();
    item.Interaccionar(TipoAccion::Recoger, false);
    item.transform().setPosition(p);
  }

  casa::test::HeadlessWorld w;
  ES_EstadoEscena* estado = nullptr;
  Sonidos* sonidos = nullptr;
  IT_Cartera* cartera = nullptr;
  EN_Enemigo* enemigo = nullptr;
  engine::Camera* camara = nullptr;
  JG_Brazo* brazo = nullptr;
  JG_Jugador* jugador = nullptr;
};

TEST_F(ItemsTest, PickUpPutsTheItemInTheHandAndDropGivesItBack) {
  IT_Recogible& item = Item("Botella", {1, 0.1f, 2});
  // A scale of 2 differs from both the arm's 0.5 and the default 1, so the check after the release
  // shows that the original scale came back.
  item.transform().setLocalScale({2, 2, 2});
  item.posicionBrazo = {0.1f, -0.2f, 0.3f};
  item.rotacionBrazo = {0, 90, 0};
  int recogidas = 0, soltadas = 0;
  item.lo_Recogio += [&] { ++recogidas; };
  item.lo_Solto += [&] { ++soltadas; };

  item.Interaccionar(TipoAccion::Recoger, false);
  engine::Transform& t = item.transform();
  EXPECT_TRUE(item.Recogido());
  EXPECT_EQ(t.parent(), &brazo->brazoAnimado->transform());
  EXPECT_EQ(t.localPosition(), item.posicionBrazo);
  EXPECT_EQ(t.localEulerAngles(), Vector3(0, 90, 0));
  EXPECT_EQ(t.localScale(), Vector3(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(item.gameObject().layer(), 0);
  EXPECT_FALSE(item.getComponent<engine::Collider>()->enabled());
  EXPECT_TRUE(item.rigidbody->isKinematic);
  EXPECT_FALSE(item.rigidbody->useGravity);
  EXPECT_EQ(cartera->ElementoEnCartera(), &item);
  EXPECT_TRUE(brazo->brazoAnimado->activeSelf());
  EXPECT_EQ(Sonados(sonidos->agarrarObjeto_1), 1);
  EXPECT_FLOAT_EQ(VolumenDe(sonidos->agarrarObjeto_1), 0.15f);
  EXPECT_EQ(recogidas, 1);

  item.Interaccionar(TipoAccion::Recoger, false);  // already in hand: nothing
  EXPECT_EQ(recogidas, 1);

  // A tap delivers the action twice, false for the press and true for its release. The second call
  // must do nothing once the item has left the hand, so soltadas ends at 1.
  item.Interaccionar(TipoAccion::Soltar, false);
  item.Interaccionar(TipoAccion::Soltar, true);  // the release of the same tap finds it gone
  EXPECT_FALSE(item.Recogido());
  EXPECT_EQ(t.parent(), nullptr);
  EXPECT_EQ(t.lossyScale(), Vector3(2, 2, 2));
  EXPECT_EQ(item.gameObject().layer(), capaInteractivo);
  EXPECT_TRUE(item.getComponent<engine::Collider>()->enabled());
  EXPECT_FALSE(item.rigidbody->isKinematic);
  EXPECT_TRUE(item.rigidbody->useGravity);
  EXPECT_EQ(item.rigidbody->collisionDetection, engine::CollisionDetection::continuous);
  EXPECT_EQ(cartera->ElementoEnCartera(), nullptr);
  EXPECT_FALSE(brazo->brazoAnimado->activeSelf());
  EXPECT_EQ(soltadas, 1);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(ItemsTest, ThrowFliesAlongTheMainCameraWithAWholeSpinFromMinus3To2) {
  camara->transform().setEulerAngles({-20, 35, 0});
  // The throw has a speed of 5.5 along the camera's forward, here turned by 35 degrees and pitched
  // by -20, so a throw along a fixed world axis would not match.
  const Vector3 esperada = camara->transform().forward() * 5.5f;
  IT_Recogible& item = Item("Lata", {0, 1.5f, 0});
  bool vistoMenos3 = false, visto2 = false;
  // Sixty throws with three axes give 180 draws over the six whole numbers from -3 to 2. The same
  // item is reused, and the exact velocity check shows that nothing carries over from the throw
  // before.
  for (int i = 0; i < 60; ++i) {
    Recoger(item);
    item.Interaccionar(TipoAccion::Soltar, false);
    EXPECT_EQ(item.rigidbody->velocity(), esperada);
    const Vector3 giro = item.rigidbody->angularVelocity();
    for (int eje = 0; eje < 3; ++eje) {
      const float g = giro[eje];
      EXPECT_EQ(g, std::round(g));
      EXPECT_GE(g, -3.0f);
      EXPECT_LE(g, 2.0f);
      vistoMenos3 |= g == -3.0f;
      visto2 |= g == 2.0f;
    }
  }
  EXPECT_TRUE(vistoMenos3 && visto2) << "both ends of the spin draw occur";
}

struct CasoCaida {
  Tipo tipo;
  std::vector<std::shared_ptr<engine::AudioClip>> Sonidos::*clips;  // null: no sound
  float volumen;
  bool ruido;
};

TEST_F(ItemsTest, FirstFloorContactPlaysTheKindsClipAndTellsTheEnemy) {
  // Sound and noise are separate: SinSonido gives neither, while Diskette has no clip but still
  // reaches the enemy.
  const std::vector<CasoCaida> casos = {
      {Tipo::SinSonido, nullptr, 0, false},
      {Tipo::Vidrio, &Sonidos::caida_botella, 0.25f, true},
      {Tipo::Metal, &Sonidos::caida_metal, 0.5f, true},
      {Tipo::Sugar, &Sonidos::SugarDrop, 0.5f, true},
      {Tipo::Card, &Sonidos::CardDrop, 0.5f, true},
      {Tipo::Stick, &Sonidos::StickDrop, 0.5f, true},
      {Tipo::Lollipop, &Sonidos::lolliDrop, 0.5f, true},
      {Tipo::Diskette, nullptr, 0, true},
      {Tipo::Lever, &Sonidos::MetLeverDrop, 0.5f, true},
  };
  float x = -16;
  for (const CasoCaida& caso : casos) {
    SCOPED_TRACE(static_cast<int>(caso.tipo));
    // The nine items land at x = -13, -10 and so on up to 11, within the floor and 3 apart, so
    // they stay clear of one another and a noise can be matched to its item by x.
    x += 3;
    IT_Recogible& item = Item("Item", {x, 1, 0}, caso.tipo);
    Recoger(item);
    // RuidosOidos keeps growing across the cases, so the count is compared before and after
    // instead of with a fixed total.
    const std::size_t antes = Ruidos();
    item.Soltar(Caida::DejarCaer);
    w.stepSeconds(1.5);
    ASSERT_EQ(Ruidos() - antes, caso.ruido ? 1u : 0u);
    if (caso.ruido) {
      const auto& ruido = enemigo->RuidosOidos().back();
      EXPECT_NEAR(ruido.posicion.x, x, 0.05f);
      EXPECT_NEAR(ruido.posicion.y, 0.1f, 0.05f);
      EXPECT_EQ(ruido.evento, EN_Enemigo::EventoEspecial::Nulo);
    }
    if (caso.clips) {
      const auto& clip = (sonidos->*caso.clips).front();
      EXPECT_EQ(Sonados(clip), 1);
      EXPECT_FLOAT_EQ(VolumenDe(clip), caso.volumen);
    }
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(ItemsTest, AWallDoesNotEndTheFallAndLaterBouncesAreSilent) {
  Bloque("Pared", {0, 1.5f, 1.2f}, {4, 3, 0.2f}, "Untagged");
  IT_Recogible& item = Item("Lata", {0, 1.5f, 0.5f});
  Recoger(item);
  item.Soltar(Caida::EjercerFuerza);  // the camera looks at the wall
  bool tocoPared = false;
  for (int i = 0; i < 90 && Ruidos() == 0; ++i) {
    w.step();
    // The throw leaves with 5.5 forward, so a z velocity below 1 while the item is still above y =
    // 0.5 points to the wall and not to the floor.
    tocoPared |= item.transform().position().y > 0.5f && item.rigidbody->velocity().z < 1.0f;
  }
  EXPECT_TRUE(tocoPared) << "the throw bounced off the wall first";
  ASSERT_EQ(Ruidos(), 1u);
  EXPECT_NEAR(enemigo->RuidosOidos()[0].posicion.y, 0.1f, 0.1f) << "heard at the floor";
  EXPECT_EQ(Sonados(sonidos->caida_metal.front()), 1);

  // The landing has ended the fall, so dropping the item again by moving it gives neither clip nor
  // noise and both counts stay at 1.
  item.transform().setPosition({0, 1, 0});  // a second fall without a release
  w.stepSeconds(1.5);
  EXPECT_EQ(Ruidos(), 1u);
  EXPECT_EQ(Sonados(sonidos->caida_metal.front()), 1);
}

TEST_F(ItemsTest, StairsCountAsFloorAndUncollidableItemsNeverLand) {
  Bloque("Escalon", {5, -0.5f, 0}, {2, 1, 2}, ES_Tags::Escalera);
  IT_Recogible& item = Item("Lata", {5, 1, 0});
  Recoger(item);
  item.Soltar(Caida::DejarCaer);
  w.stepSeconds(1.5);
  EXPECT_EQ(Ruidos(), 1u);

  struct SinAterrizaje : OJ_ParaTirar {
    void start() override {
      OJ_ParaTirar::start();
      // Set after the base start so that nothing assigned there can override it. The step before
      // the pick-up lets this run, so the flag is already false when the item falls.
      _colisionable = false;
    }
  };
  auto& otro = Item<SinAterrizaje>("Dron", {-5, 1, 0});
  w.step();
  Recoger(otro);
  otro.Soltar(Caida::DejarCaer);
  w.stepSeconds(1.5);
  EXPECT_EQ(Ruidos(), 1u);
  EXPECT_EQ(Sonados(sonidos->caida_metal.front()), 1);
}

TEST_F(ItemsTest, SetDownStandsUprightAboveTheFloorAndMakesNoNoise) {
  IT_Recogible& item = Item("Lata", {2, 1.2f, 3});
  Recoger(item);
  item.transform().setPosition({2, 1.2f, 3});
  item.transform().setEulerAngles({30, 70, 10});
  item.Interaccionar(TipoAccion::DejarEnSuelo, false);
  // 0.12 is half the box height, 0.1, plus a gap of 0.02. The yaw of 70 is kept while pitch and
  // roll go to 0.
  EXPECT_EQ(item.transform().position(), Vector3(2, 0.12f, 3));
  EXPECT_NEAR(item.transform().eulerAngles().x, 0, 1e-3f);
  EXPECT_NEAR(item.transform().eulerAngles().y, 70, 1e-3f);
  EXPECT_NEAR(item.transform().eulerAngles().z, 0, 1e-3f);
  // The item still settles across that small gap in this time, but a set-down item must not count
  // the contact as a landing.
  w.stepSeconds(1.5);
  EXPECT_EQ(Ruidos(), 0u);
  EXPECT_EQ(Sonados(sonidos->caida_metal.front()), 0);
}

TEST_F(ItemsTest, SetDownWithNoFloorBelowKeepsThePlaceAndFalls) {
  IT_Recogible& item = Item("Lata", {30, 1.2f, 30});  // beyond the floor's edge
  Recoger(item);
  const Vector3 antes = item.transform().position();
  item.Soltar(Caida::PosicionarEnSuelo);
  EXPECT_EQ(item.transform().position(), antes);
  w.stepSeconds(0.5);
  EXPECT_LT(item.transform().position().y, antes.y - 0.5f);
}

TEST_F(ItemsTest, PickingUpWhileCarryingLetsTheCarriedOneFall) {
  IT_Recogible& primero = Item("Primero", {-1, 0.1f, 0});
  // The second item is Vidrio so that its sound differs: one playing of the metal clip can then
  // come from the first item alone.
  IT_Recogible& segundo = Item("Segundo", {1, 0.1f, 0}, Tipo::Vidrio);
  Recoger(primero);
  w.step();
  Recoger(segundo);
  EXPECT_FALSE(primero.Recogido());
  EXPECT_TRUE(primero.Cayendo());
  EXPECT_EQ(primero.rigidbody->velocity(), Vector3::zero()) << "let fall, not thrown";
  EXPECT_EQ(cartera->ElementoEnCartera(), &segundo);
  EXPECT_TRUE(brazo->brazoAnimado->activeSelf()) << "the arm shows the new item";
  w.stepSeconds(1.5);
  EXPECT_EQ(Ruidos(), 1u) << "the fallen item lands with its noise";
  EXPECT_EQ(Sonados(sonidos->caida_metal.front()), 1);
}

TEST_F(ItemsTest, DroppingKeepsTheObjectInUse) {
  IT_Recogible& item = Item("Lata", {0, 0.1f, 0});
  auto& escondite = w.add<IT_Interactivo>("Armario");
  Recoger(item);
  cartera->Asignar_ElementoEnUso(&escondite);
  item.Interaccionar(TipoAccion::Soltar, false);
  EXPECT_EQ(cartera->ElementoEnCartera(), nullptr);
  EXPECT_EQ(cartera->ElementoEnUso(), &escondite) << "a following 'leave' still reaches it";
}

TEST_F(ItemsTest, NamedArmObjectHidesTheItemWhileCarried) {
  engine::GameObject& modelo = w.create("Casete", &brazo->gameObject());
  modelo.setActive(false);
  // The key joins "Sostener" and the "Casete" passed to Recoger below, which is how the pick-up
  // comes to show this model in place of the item.
  brazo->brazoObjetosEstaticos.push_back({"SostenerCasete", &modelo});
  IT_Recogible& item = Item("Casete", {0, 0.5f, 0});
  item.Recoger("Casete");
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_TRUE(modelo.activeSelf());
  EXPECT_TRUE(brazo->brazoAnimado->activeSelf());
  item.Soltar(Caida::DejarCaer);
  EXPECT_TRUE(item.gameObject().activeSelf());
  EXPECT_FALSE(modelo.activeSelf());
  EXPECT_EQ(item.rigidbody->collisionDetection, engine::CollisionDetection::continuous);
}

TEST_F(ItemsTest, UsedUpItemStaysOffAndRaisesNoRelease) {
  IT_Recogible& item = Item("Llave", {0, 0.1f, 0});
  int soltadas = 0;
  item.lo_Solto += [&] { ++soltadas; };
  Recoger(item);
  // Using the item up clears the holder and the arm as a release does, but lo_Solto must stay
  // silent, so its listeners do not take this for a drop.
  item.Suprimir();
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_TRUE(item.Suprimido());
  EXPECT_EQ(cartera->ElementoEnCartera(), nullptr);
  EXPECT_FALSE(brazo->brazoAnimado->activeSelf());
  w.step(5);
  EXPECT_FALSE(item.gameObject().activeSelf());
  EXPECT_EQ(soltadas, 0);
}

TEST_F(ItemsTest, HandIconOnForPlainThrowables) {
  auto& item = Item<OJ_ParaTirar>("Pelota", {0, 0.1f, 0});
  // Read before any step, so the value must be in place as soon as the component has been added.
  EXPECT_TRUE(item.VisibleParaMano);
}

TEST_F(ItemsTest, PickUpWithoutAnArmLeavesTheItemLying) {
  // The fixture's arm still exists in the world, so the refusal shows that the pick-up goes by the
  // player's pointer and does not look for another arm.
  jugador->brazo = nullptr;
  IT_Recogible& item = Item("Lata", {0, 0.1f, 0});
  Recoger(item);
  EXPECT_FALSE(item.Recogido());
  EXPECT_EQ(item.transform().parent(), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "JG_Jugador::brazo"));
}

TEST_F(ItemsTest, AuthoringCopiesTheLocalPoseIntoTheArmPose) {
  IT_Recogible& item = Item("Lata", {0.5f, 0.1f, 0.25f});
  item.transform().setLocalEulerAngles({0, 45, 0});
  item.transform().setLocalScale({0.3f, 1, 1});
  // The item has no parent, so its local position equals the one given to Item. The single arm
  // scale comes from x: 0.3, not the 1 of y or z.
  item.ObtenerInformacionTransform();
  EXPECT_EQ(item.posicionBrazo, Vector3(0.5f, 0.1f, 0.25f));
  EXPECT_NEAR(item.rotacionBrazo.y, 45, 1e-3f);
  EXPECT_FLOAT_EQ(item.escalaBrazo, 0.3f);
}

}  // namespace
