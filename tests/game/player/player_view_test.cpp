/*
 * Checks the player's view ray, the passing of actions to the object in view, and how the player
 * is caught, respawned and moved through a vent. The scenes are built in code: VisionTest sets up
 * an eye and a name text and lets each case put boxes ahead of them, while JugadorTest gives a
 * PlayerRig two callbacks that fill the fixture's pointers. Of these, Jugador() relies on Escena()
 * having run, since it links the player to the objects made there. Results that depend on a frame
 * are read after stepping the world; the others are read straight after the call.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/enemy/JG_AnimacionMorir.h"
#include "game/hud/ES_Controles.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_CameraLook.h"
#include "game/player/FP_Controller.h"
#include "game/player/FP_Input.h"
#include "game/player/JG_Controlador.h"
#include "game/player/JG_Jugador.h"
#include "game/player/JG_Vision.h"
#include "game/puzzles/dron/DR_Dron.h"
#include "tests/support/headless_world.h"
#include "tests/support/player_rig.h"

namespace {

using A = TipoAccion;
using engine::Vector3;

// Positions count as equal below a distance of 0.001, which absorbs the rounding left by parents
// and rotations.
bool Cerca(Vector3 a, Vector3 b) { return Vector3::distance(a, b) < 1e-3f; }

// Stands in for a real interactive object and keeps what it receives, in order, as the action's
// number followed by "up" for a release or "down" for a press. Action 6 with seSolto true is
// stored as "6up".
class Objetivo : public IT_Interactivo {
 public:
  std::vector<std::string> recibido;
  void Interaccionar(A accion, bool seSolto) override {
    recibido.push_back(std::to_string(static_cast<int>(accion)) + (seSolto ? "up" : "down"));
  }
};

// The view ray from the origin along +z, 3 m long, over whatever each case places ahead.
class VisionTest : public ::testing::Test {
 public:
  void SetUp() override { Preparar(); }
  // Kept apart from SetUp() because the table test calls it again for each case. It points texto
  // and vision at new objects and does not remove the old ones, so that test destroys them first.
  void Preparar() {
    texto = &w.create("nombre").addComponent<engine::Text>();
    vision = &w.add<JG_Vision>("ojo");
    vision->distanciaMaxima = 3;
    vision->TextoNombre = texto;
  }
  // The position is set after parenting and is in world space. The "helice" box therefore stands
  // at z = 2 like its parent, not at 4, and stays within the ray's 3 m.
  engine::GameObject& caja(const char* nombre, Vector3 posicion,
                           engine::GameObject* padre = nullptr) {
    auto& go = w.create(nombre, padre);
    go.transform().setPosition(posicion);
    go.addComponent<engine::BoxCollider>();
    return go;
  }
  casa::test::HeadlessWorld w;
  engine::Text* texto = nullptr;
  JG_Vision* vision = nullptr;
};

TEST_F(VisionTest, TheObjectAheadIsNamedOrTheNameClears) {
  struct Caso {
    const char* nombre;
    std::function<IT_Interactivo*(VisionTest&)> escena;  // returns the object expected in view
    const char* texto;
  };
  const std::vector<Caso> casos = {
      {"nothing ahead", [](VisionTest&) -> IT_Interactivo* { return nullptr; }, ""},
      {"a wall",
       [](VisionTest& t) -> IT_Interactivo* {
         // A collider with no interactive component: the ray hits it, but there is nothing to
         // name.
         t.caja("pared", {0, 0, 2});
         return nullptr;
       },
       ""},
      {"a named object",
       [](VisionTest& t) -> IT_Interactivo* {
         auto& o = t.caja("puerta", {0, 0, 2}).addComponent<Objetivo>();
         o.Nombre = "Puerta";
         return &o;
       },
       "Puerta"},
      {"an object with an empty name",
       [](VisionTest& t) -> IT_Interactivo* {
         return &t.caja("cosa", {0, 0, 2}).addComponent<Objetivo>();
       },
       ""},
      {"beyond the ray",
       [](VisionTest& t) -> IT_Interactivo* {
         // At z = 5 the box lies past distanciaMaxima, which is 3.
         t.caja("lejos", {0, 0, 5}).addComponent<Objetivo>().Nombre = "Lejos";
         return nullptr;
       },
       ""},
      {"the nearest hit counts",
       [](VisionTest& t) -> IT_Interactivo* {
         // Within reach at 2.8, yet the wall at 1.5 is hit first. The expected result is null: the
         // ray does not look past a plain wall for something to name.
         t.caja("detras", {0, 0, 2.8f}).addComponent<Objetivo>().Nombre = "Detras";
         t.caja("pared", {0, 0, 1.5f});
         return nullptr;
       },
       ""},
      {"a body's collider speaks for the body",
       [](VisionTest& t) -> IT_Interactivo* {
         auto& cuerpo = t.w.create("dron");
         cuerpo.transform().setPosition({0, 0, 2});
         // The Rigidbody makes the difference: a hit on the child's collider is credited to the
         // body's object, so "Dron" wins although the part struck has an Objetivo of its own.
         cuerpo.addComponent<engine::Rigidbody>().isKinematic = true;
         auto& o = cuerpo.addComponent<Objetivo>();
         o.Nombre = "Dron";
         auto& pieza = t.caja("helice", {0, 0, 2}, &cuerpo);
         pieza.addComponent<Objetivo>().Nombre = "Helice";
         return &o;
       },
       "Dron"},
      {"a static child collider speaks for itself",
       [](VisionTest& t) -> IT_Interactivo* {
         // The same layout without a Rigidbody on the parent, so the object holding the collider
         // is the one in view.
         auto& padre = t.w.create("mueble");
         padre.addComponent<Objetivo>().Nombre = "Mueble";
         auto& o = t.caja("cajon", {0, 0, 2}, &padre).addComponent<Objetivo>();
         o.Nombre = "Cajon";
         return &o;
       },
       "Cajon"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // A fresh scene per case.
    for (auto* t : w.world().findObjectsOfType<engine::Transform>())
      if (!t->parent()) w.world().destroy(t->gameObject());
    // A frame between destroying and rebuilding lets the old objects go, so that a box from the
    // previous case cannot be hit in this one.
    w.step();
    Preparar();
    // Many cases expect an empty name, which a new text might hold anyway. Starting from "stale"
    // proves that the ray really wrote it.
    texto->text = "stale";
    IT_Interactivo* esperado = c.escena(*this);
    w.step();
    EXPECT_EQ(vision->ElementoEnVista.get(), esperado);
    EXPECT_EQ(texto->text, c.texto);
  }
}

TEST_F(VisionTest, TheLayerMaskFiltersTheRayAndAnotherTransformCanCast) {
  auto& o = caja("puerta", {0, 0, 2}).addComponent<Objetivo>();
  o.Nombre = "Puerta";
  o.gameObject().setLayer(9);
  // 1 << 9 sets the bit of layer 9 and ~ inverts it, so the mask accepts every layer but the
  // door's.
  vision->layerMask = ~(1 << 9);
  w.step();
  EXPECT_EQ(vision->ElementoEnVista.get(), nullptr);

  // In two's complement -1 has all bits set, so no layer is filtered out.
  vision->layerMask = -1;
  // With the component off and no further step, the direct call below is the one cast that can
  // fill ElementoEnVista.
  vision->setEnabled(false);
  auto& camaraEscondite = w.create("camara escondite");
  camaraEscondite.transform().setPosition({0, 0, 4});
  // Turned half round at z = 4, this camera looks back along -z and meets the box at z = 2 well
  // within the 3 m.
  camaraEscondite.transform().setEulerAngles({0, 180, 0});
  vision->ActualizarVision(camaraEscondite.transform());
  EXPECT_EQ(vision->ElementoEnVista.get(), &o);
  EXPECT_EQ(texto->text, "Puerta");
}

TEST(JgControlador, ActionsForTheObjectInViewReachWhatTheRaySees) {
  casa::test::HeadlessWorld w;
  w.add<IT_Cartera>("cartera");
  auto& controles = w.add<ES_Controles>("controles");
  auto& ojo = w.add<JG_Vision>("ojo");
  ojo.distanciaMaxima = 3;
  auto& controlador = w.add<JG_Controlador>("jugador");
  controlador.vision = &ojo;
  w.step();

  controles.Click(A::Recoger, false);  // nothing in view
  auto& puerta = w.create("puerta");
  puerta.transform().setPosition({0, 0, 2});
  puerta.addComponent<engine::BoxCollider>();
  auto& objetivo = puerta.addComponent<Objetivo>();
  // The ray has to run once with the door in place before a click can find it.
  w.step();
  controles.Click(A::Recoger, false);
  controles.Click(A::Entrar, true);
  EXPECT_EQ(objetivo.recibido, (std::vector<std::string>{"0down", "6up"}));

  w.world().destroy(controlador.gameObject());
  w.step();
  // The door still stands before the eye, so the count staying at 2 shows that the click had no
  // receiver.
  controles.Click(A::Recoger, false);  // the delegate outlives its controller safely
  EXPECT_EQ(objetivo.recibido.size(), 2u);
}

// A player with every reference the catch, the respawn and the vent move use.
class JugadorTest : public ::testing::Test {
 protected:
  // The callbacks capture the fixture while it is still being built, which works because they
  // touch only members declared before rig. A frame of 1/64 s is exact in binary, so stepped times
  // add up without drift. There is no floor, so a test that needs the height must read it before
  // stepping.
  JugadorTest()
      : rig({.frameTime = 1.0 / 64,
             .spawn = {0, 1, 0},
             .floor = false,
             .footSteps = false,
             .scene = [this](casa::test::PlayerRig& r) { Escena(r.w); },
             .extend = [this](casa::test::PlayerRig& r) { Jugador(r); }}),
        w(rig.w) {
    w.step();
  }
  void Escena(casa::test::HeadlessWorld& mundo) {
    estado = &mundo.add<ES_EstadoEscena>("estado");
    cartera = &mundo.add<IT_Cartera>("cartera");
    ojos = &mundo.add<EN_Vision>("ojos");
    enemigo = &mundo.add<EN_Enemigo>("enemigo");
    enemigo->vision = ojos;
    morir = &mundo.add<JG_AnimacionMorir>("muerte");
    respawn = &mundo.create("respawn").transform();
    // The tests repeat this position and yaw as numbers, so a change here has to be made there
    // too.
    respawn->setPosition({5, 1, -3});
    respawn->setEulerAngles({0, 90, 0});
  }
  // Runs on the finished rig and sets all of the player's references before the constructor's own
  // step.
  void Jugador(casa::test::PlayerRig& r) {
    cuerpo = r.player;
    cabeza = r.head;
    camara = r.camera->getComponent<engine::Camera>();
    oido = &r.camera->addComponent<engine::AudioListener>();
    fp = r.controller;
    look = r.look;
    jugador = &cuerpo->addComponent<JG_Jugador>();
    jugador->fp_Controller = fp;
    jugador->fp_CameraLook = look;
    jugador->camaraJugador = camara;
    jugador->audioListener = oido;
    jugador->jugadorAnimacionMorir = morir;
    jugador->enemigo = enemigo;
    jugador->puntoResucitacion = respawn;
  }
  // True when both components are off. Its negation says just that at least one is on, so the test
  // that needs both back asks for each.
  bool Bloqueado() const { return !fp->enabled() && !look->enabled(); }

  ES_EstadoEscena* estado = nullptr;
  IT_Cartera* cartera = nullptr;
  EN_Vision* ojos = nullptr;
  EN_Enemigo* enemigo = nullptr;
  JG_AnimacionMorir* morir = nullptr;
  engine::Transform* respawn = nullptr;
  engine::GameObject* cuerpo = nullptr;
  engine::GameObject* cabeza = nullptr;
  engine::Camera* camara = nullptr;
  engine::AudioListener* oido = nullptr;
  FP_Controller* fp = nullptr;
  FP_CameraLook* look = nullptr;
  JG_Jugador* jugador = nullptr;
  // Members are initialized in declaration order. The pointers above must come first: their
  // nullptr initializers would otherwise wipe what the rig's callbacks store in them while it is
  // built.
  casa::test::PlayerRig rig;
  // Refers to the world inside rig and must therefore be declared after it.
  casa::test::HeadlessWorld& w;
};

TEST_F(JugadorTest, TheSetUpPublishesCameraAndListener) {
  EXPECT_EQ(estado->camaraJugador.get(), camara);
  EXPECT_EQ(estado->camaraPrincipal.get(), camara);
  EXPECT_EQ(estado->audioListenerJugador.get(), oido);
}

TEST_F(JugadorTest, ACatchTakesALifeUntilNoneAreLeftAndLocksMovement) {
  estado->vidas = 2;
  estado->vidasLimite = 0;
  // From 2 lives the three catches give 1, 0 and 0: the last one stops at vidasLimite instead of
  // going to -1.
  for (int esperado : {1, 0, 0}) {
    jugador->Es_Atacado();
    EXPECT_EQ(estado->vidas, esperado);
  }
  EXPECT_TRUE(Bloqueado());
  EXPECT_FALSE(jugador->Reactivado);
  jugador->DesbloquearMovimiento();
  EXPECT_TRUE(fp->enabled() && look->enabled());
}

// The death sequence without its enemy: one error, no look at anyone, and the respawn still
// gives movement back.
TEST_F(JugadorTest, TheDeathSequenceWithoutItsEnemyStillRespawns) {
  // The sequence needs this link back to the player for the respawn; its own enemy reference is
  // left unset on purpose of the test.
  morir->jugador = jugador;
  jugador->Es_Atacado();
  EXPECT_TRUE(morir->EnCurso());
  EXPECT_TRUE(Bloqueado());
  w.stepSeconds(11.0);
  EXPECT_FALSE(morir->EnCurso());
  EXPECT_FALSE(Bloqueado());
  const engine::Vector3 p = cuerpo->transform().position();
  EXPECT_NEAR(p.x, 5, 0.01f) << "at the respawn point (no floor here: it falls)";
  EXPECT_NEAR(p.z, -3, 0.01f);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'enemigo' is not set"));
  // The exact count also guards against an error repeated on each frame of the sequence.
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 3) << "the enemy, the death camera and the "
                                                          "lives text, once each: "
                                                       << w.log().dump();
}

TEST_F(JugadorTest, ACatchWhileTheDroneIsFlownEndsTheFlight) {
  struct Caso {
    const char* nombre;
    bool enUso;
    bool usando;
  };
  for (const Caso& c : {Caso{"flown, in use", true, true}, Caso{"held in hand", false, true},
                        Caso{"in use, not flown", true, false}}) {
    SCOPED_TRACE(c.nombre);
    auto& dron = w.add<DR_Dron>("dron");
    dron.Usando = c.usando;
    // Empties the bag so that the drone of the previous case is not still held when the next one
    // is assigned.
    cartera->Vaciar();
    if (c.enUso)
      cartera->Asignar_ElementoEnUso(&dron);
    else
      cartera->Asignar_ElementoEnCartera(&dron);
    jugador->Es_Atacado();
    EXPECT_FALSE(dron.Usando);
    EXPECT_TRUE(Bloqueado());
  }
}

TEST_F(JugadorTest, TheRespawnPlacesStandsAndReactivatesAfterFourAndAHalfSeconds) {
  fp->crouch = true;
  // About 0.47 s for the capsule to shrink, so that the height of 2 checked below is one the
  // respawn restored.
  w.step(30);
  jugador->Es_Atacado();
  jugador->Recolocar_Y_Despertar();
  // Read with no step in between, because the player would start to fall.
  EXPECT_TRUE(Cerca(cuerpo->transform().position(), {5, 1, -3}));
  EXPECT_NEAR(cuerpo->transform().eulerAngles().y, 90.0f, 0.01f);
  EXPECT_FALSE(fp->crouch);
  EXPECT_FLOAT_EQ(fp->controller->height, 2.0f);
  // The two waits bracket the delay: at 4.45 s the player is still inactive, at 4.55 s it is
  // active.
  w.stepSeconds(4.45);
  EXPECT_FALSE(jugador->Reactivado);
  w.stepSeconds(0.1);
  EXPECT_TRUE(jugador->Reactivado);
  EXPECT_TRUE(Bloqueado()) << "the death sequence unlocks it";
}

TEST_F(JugadorTest, TheVentMoveHidesPlacesAndFacesThePlayer) {
  auto& entrada = w.create("entrada").transform();
  auto& padre = w.create("conducto").transform();
  // The tilted parent makes the destination's local and world angles differ. Its local pitch is 0,
  // but its world pitch is about 14.5 degrees from level, so the checks can tell which of the two
  // each part uses.
  padre.setEulerAngles({30, 0, 0});
  auto& final = w.create("final", &padre.gameObject()).transform();
  final.setLocalEulerAngles({0, 120, 0});
  final.setPosition({-4, 2.5f, 7});
  // Set by hand, so that finding it false later shows that the end of a move cleared it.
  ojos->_perderDeVista = true;

  jugador->Recolocar_Conducto(entrada, final);
  EXPECT_TRUE(jugador->Escondido);
  EXPECT_TRUE(jugador->Recolocando());
  EXPECT_TRUE(Cerca(cuerpo->transform().position(), {-4, 2.5f, 7}));
  const Vector3 cuerpoAngulos = cuerpo->transform().localEulerAngles();
  EXPECT_NEAR(cuerpoAngulos.x, 0, 0.01f);
  EXPECT_NEAR(cuerpoAngulos.y, final.localEulerAngles().y, 0.01f) << "the destination's local yaw";
  EXPECT_NEAR(cabeza->transform().localEulerAngles().x, final.eulerAngles().x, 0.01f)
      << "the destination's world pitch";
  EXPECT_FALSE(Bloqueado()) << "movement comes back at once";

  w.stepSeconds(0.3);
  jugador->Recolocar_Conducto(entrada, *respawn);  // ignored while the first 0.4 s run
  EXPECT_FALSE(Cerca(cuerpo->transform().position(), {5, 1, -3}));
  // At 0.45 s the block on new moves is over, while the hiding goes on.
  w.stepSeconds(0.15);
  EXPECT_FALSE(jugador->Recolocando());
  EXPECT_TRUE(jugador->Escondido);

  w.stepSeconds(0.1);  // 0.55 s: a second move starts
  jugador->Recolocar_Conducto(entrada, *respawn);
  EXPECT_TRUE(Cerca(cuerpo->transform().position(), {5, 1, -3}));
  w.stepSeconds(2.5);  // 3.05 s: the first move's last step
  EXPECT_FALSE(jugador->Escondido);
  EXPECT_FALSE(ojos->_perderDeVista);
  // Raised again so that the end of the second move can be seen by itself. That move began at 0.55
  // s, and the next wait reaches 3.65 s.
  ojos->_perderDeVista = true;
  w.stepSeconds(0.6);  // the second move ends too
  EXPECT_FALSE(ojos->_perderDeVista);
}

TEST(JugadorSinReferencias, TheCatchAndRespawnReportMissingReferencesInsteadOfCrashing) {
  casa::test::HeadlessWorld w;
  auto& jugador = w.add<JG_Jugador>("jugador");
  // None of the references is set here; both calls must return and log the name of the missing
  // field.
  jugador.Es_Atacado();
  jugador.Recolocar_Y_Despertar();
  EXPECT_FALSE(jugador.Reactivado);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "jugadorAnimacionMorir"));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "puntoResucitacion"));
}

}  // namespace
