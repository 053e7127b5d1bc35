#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/input/key_code.h"
#include "engine/math/color.h"
#include "engine/math/mathf.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/canvas.h"
#include "game/enemy/JG_AnimacionMorir.h"
#include "game/hud/UI_Canvas.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/dron/DR_CongelarFotograma.h"
#include "game/puzzles/dron/DR_Dron.h"
#include "game/puzzles/dron/DR_Iman.h"
#include "game/puzzles/dron/DR_Llave.h"
#include "game/puzzles/estacion3/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"
#include "game/puzzles/estacion5/PZ_5_Arma.h"
#include "game/puzzles/estacion5/PZ_5_CajaArma.h"
#include "game/puzzles/estacion5/PZ_5_Cartucho.h"
#include "game/puzzles/estacion5/PZ_5_Puerta.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;
using engine::KeyCode;
using engine::Vector3;
using T = TipoAccion;

constexpr float kVelocidad = 1.2f;  // the house drone's top speed
constexpr float kTorque = 2.0f;     // and its top turn rate, rad/s
// smooth-step(s_Velocidad / 100) for the house drone's s_Velocidad of 20.
constexpr float kSuavizadoVelocidad = 0.104f;
constexpr float kSueloSotano = -3.5f;

Vector3 Plano(Vector3 v) { return {v.x, 0, v.z}; }

// The house, with its enemy standing still, and the drone of the basement flown as a player
// does: the arrow keys, the HUD's buttons. One physics step per frame.
class Dron : public ::testing::Test {
 protected:
  explicit Dron(ES_EstadoJuego::Dificultad dificultad = ES_EstadoJuego::Dificultad::Fantasma)
      : j(dificultad) {}

  void SetUp() override {
    ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
    j.w().setFrameTime(0.02);
    for (auto* agente : j.world().findObjectsOfType<engine::NavMeshAgent>())
      agente->setEnabled(false);  // the enemy is no part of the drone
    dron = j.world().findObjectOfType<DR_Dron>();
    llave = j.world().findObjectOfType<DR_Llave>();
    jugador = j.world().findObjectOfType<JG_Jugador>();
    ASSERT_TRUE(dron && llave && jugador);
    iman = dron->iman.get();
    camara = dron->camara.get();
    ASSERT_TRUE(iman && camara);
  }

  // Walks down to the drone and looks at it from behind.
  void IrAlDron() {
    ASSERT_TRUE(j.IrA(*dron, 1.0f, 60, dron->transform().forward() * -1.0f))
        << j.Posicion().x << " " << j.Posicion().y << " " << j.Posicion().z;
  }
  void Manejar() {
    ASSERT_TRUE(j.TocarBoton(T::Manejar)) << "the steering button shows for the drone";
    ASSERT_TRUE(dron->Usando);
  }
  // Turns the view with the mouse, standing, until the view ray names `objetivo`.
  bool MirarA(const IT_Interactivo& objetivo) {
    const engine::Transform& ojo = j.world().findObjectOfType<JG_Vision>()->transform();
    int estable = 0;
    for (int i = 0; i < 400; ++i) {
      const Vector3 centro = objetivo.getComponent<engine::Collider>()->bounds().center;
      float guinada = 0;
      float cabeceo = 0;
      casa::test::Errores(ojo, centro - ojo.position(), guinada, cabeceo);
      j.input().setAxis("Mouse X", casa::test::Eje(guinada));
      j.input().setAxis("Mouse Y", casa::test::Eje(cabeceo));
      estable = j.EnVista() == &objetivo ? estable + 1 : 0;
      if (estable >= 5) {
        j.input().clearAxis("Mouse X");
        j.input().clearAxis("Mouse Y");
        Frames(15);
        if (j.EnVista() == &objetivo) return true;
        estable = 0;
      }
      Frames(1);
    }
    j.input().clearAxis("Mouse X");
    j.input().clearAxis("Mouse Y");
    return false;
  }
  // Presses the shown button of `accion` with finger `dedo` and keeps it down.
  bool Sostener(T accion, int dedo) {
    for (const ::Boton& b : UI_Canvas::canvas->botones) {
      const engine::Image* imagen = b.boton.get();
      if (b.accion != accion || !imagen || !imagen->gameObject().activeInHierarchy() ||
          !imagen->enabled())
        continue;
      const Vector3 p = imagen->transform().position();
      j.input().press(dedo, {p.x, p.y});
      Frames(1);
      return true;
    }
    return false;
  }
  float Rumbo() const { return dron->transform().eulerAngles().y; }
  float Giro(float desde) const { return engine::mathf::deltaAngle(desde, Rumbo()); }
  Vector3 Posicion() const { return dron->transform().position(); }
  void Pulsar(KeyCode k) { j.input().keyDown(k); }
  void Soltar(KeyCode k) { j.input().keyUp(k); }
  void Frames(int n) { j.w().step(n); }

  // Holds the throttle and steers with the turn keys toward `destino` until the magnet (or,
  // with `centro`, the drone) comes within `radio`; then lets everything go.
  bool VolarHacia(Vector3 destino, float radio, double limite, bool centro = false) {
    const double fin = j.w().gameTime() + limite;
    Pulsar(KeyCode::upArrow);
    int giro = 0;
    bool llego = false;
    while (j.w().gameTime() < fin) {
      const Vector3 punta = centro ? Posicion() : iman->transform().position();
      if (Plano(destino - punta).magnitude() < radio) {
        llego = true;
        break;
      }
      const float angulo = Vector3::signedAngle(Plano(dron->transform().forward()),
                                                Plano(destino - Posicion()), Vector3::up());
      const int quiero = angulo > 3 ? 1 : (angulo < -3 ? -1 : 0);
      if (quiero != giro) {
        if (giro < 0) Soltar(KeyCode::leftArrow);
        if (giro > 0) Soltar(KeyCode::rightArrow);
        if (quiero < 0) Pulsar(KeyCode::leftArrow);
        if (quiero > 0) Pulsar(KeyCode::rightArrow);
        giro = quiero;
      }
      Frames(1);
    }
    Soltar(KeyCode::upArrow);
    Soltar(KeyCode::leftArrow);
    Soltar(KeyCode::rightArrow);
    Frames(40);  // it comes to rest
    return llego;
  }

  // From the start to the key inside the cage, and backwards out of it again.
  void TraerLlave() {
    ASSERT_TRUE(VolarHacia({-1.7f, 0, -2.95f}, 0.15f, 10, true)) << Posicion().x;
    ASSERT_TRUE(VolarHacia(llave->transform().position(), 0.3f, 10))
        << Posicion().x << " " << Posicion().z;
    EXPECT_TRUE(iman->llaveEnIman);
    Pulsar(KeyCode::downArrow);
    for (int i = 0; i < 300 && Posicion().z > -3.3f; ++i) Frames(1);
    Soltar(KeyCode::downArrow);
    Frames(40);
    ASSERT_LT(Posicion().z, -3.2f) << "out of the cage";
  }

  JugarNivel j;
  DR_Dron* dron = nullptr;
  DR_Iman* iman = nullptr;
  DR_Llave* llave = nullptr;
  JG_Jugador* jugador = nullptr;
  engine::GameObject* camara = nullptr;
};

TEST_F(Dron, FliesByItsKeysAtItsSpeedsAndLimitsAndLeavingGivesEverythingBack) {
  EXPECT_EQ(j.Boton(T::Manejar), "") << "no drone in view";
  IrAlDron();
  EXPECT_EQ(j.Boton(T::Manejar), "Manejar");
  const Vector3 pie = j.Posicion();
  Manejar();

  // The view is the drone's, the buttons are its own, the player stands still.
  EXPECT_TRUE(camara->activeSelf());
  EXPECT_EQ(engine::Camera::main(j.world()), camara->getComponent<engine::Camera>());
  EXPECT_FALSE(jugador->camaraJugador->enabled());
  EXPECT_TRUE(dron->canvasInterferencia->gameObject().activeInHierarchy());
  EXPECT_EQ(IT_Cartera::cartera->ElementoEnUso(), dron);
  for (const T a : {T::Acelerar, T::Frenar, T::MoverIzquierda, T::MoverDerecha, T::Salir})
    EXPECT_NE(j.Boton(a), "") << static_cast<int>(a);
  for (const T a : {T::Recoger, T::Manejar, T::Soltar, T::Entrar})
    EXPECT_EQ(j.Boton(a), "") << static_cast<int>(a);

  // Throttle: the speed closes the smoothing share of its gap in each physics step.
  const float rumbo = Rumbo();
  Pulsar(KeyCode::upArrow);
  Frames(1);  // the key reaches the drone after this frame's physics step
  EXPECT_EQ(dron->EntradaAvance(), 1);
  EXPECT_FLOAT_EQ(dron->VelocidadActual(), 0);
  Frames(1);
  EXPECT_NEAR(dron->VelocidadActual(), kVelocidad * kSuavizadoVelocidad, 1e-3);
  Frames(59);
  EXPECT_NEAR(dron->VelocidadActual(), kVelocidad, 0.01f) << "its top speed";
  const Vector3 antes = Posicion();
  Frames(25);
  const Vector3 recorrido = Posicion() - antes;
  EXPECT_NEAR(recorrido.magnitude(), kVelocidad * 0.5f, 0.06f);
  EXPECT_GT(Vector3::dot(recorrido.normalized(), dron->transform().forward()), 0.99f)
      << "straight along its nose";
  EXPECT_NEAR(Giro(rumbo), 0, 0.5f);
  EXPECT_GT(dron->audioSource->volume, 0.45f) << "the engine sound rises";

  // Turning at top speed: the top turn rate, to the left.
  Pulsar(KeyCode::leftArrow);
  Frames(30);
  const float rumboGiro = Rumbo();
  Frames(15);
  EXPECT_NEAR(Giro(rumboGiro), -kTorque * 0.3f * engine::mathf::rad2Deg, 2.5f);
  Soltar(KeyCode::leftArrow);
  Soltar(KeyCode::upArrow);
  Frames(90);
  EXPECT_NEAR(dron->VelocidadActual(), 0, 0.01f) << "no input: it stops";
  EXPECT_LT(dron->audioSource->volume, 0.05f) << "and the sound fades";

  // Turning at a standstill does nothing; backwards it turns the other way.
  const float parado = Rumbo();
  Pulsar(KeyCode::rightArrow);
  Frames(20);
  EXPECT_NEAR(Giro(parado), 0, 0.5f);
  Pulsar(KeyCode::downArrow);
  Frames(60);
  EXPECT_NEAR(dron->VelocidadActual(), -kVelocidad, 0.01f) << "brake from standstill reverses";
  EXPECT_GT(dron->audioSource->volume, 0.45f) << "the brake is heard too";
  EXPECT_LT(Giro(parado), -20) << "right while reversing turns the nose left";
  Soltar(KeyCode::rightArrow);
  Soltar(KeyCode::downArrow);
  Frames(40);
  EXPECT_LT((j.Posicion() - pie).magnitude(), 0.01f) << "the player stood still";

  // Leaving gives everything back.
  ASSERT_TRUE(j.TocarBoton(T::Salir));
  EXPECT_FALSE(dron->Usando);
  EXPECT_FALSE(camara->activeSelf());
  EXPECT_TRUE(jugador->camaraJugador->enabled());
  EXPECT_EQ(engine::Camera::main(j.world()), jugador->camaraJugador.get());
  EXPECT_TRUE(jugador->fp_Controller->enabled());
  EXPECT_FALSE(dron->canvasInterferencia->gameObject().activeInHierarchy());
  EXPECT_FALSE(IT_Cartera::cartera->ContieneAlgo());
  EXPECT_EQ(dron->gameObject().layer(), j.world().layers().index("Interactivo"));
  EXPECT_EQ(j.Boton(T::Acelerar), "");
  EXPECT_EQ(j.Boton(T::Frenar), "");
  j.input().setAxis("Vertical", 1);
  Frames(30);
  j.input().clearAxis("Vertical");
  EXPECT_GT((j.Posicion() - pie).magnitude(), 0.2f) << "the player walks again";
}

TEST_F(Dron, LeavingWhileATurnAndTheThrottleAreHeldClearsThem) {
  IrAlDron();
  Manejar();
  Pulsar(KeyCode::upArrow);
  Pulsar(KeyCode::leftArrow);
  Frames(30);
  ASSERT_EQ(dron->EntradaGiro(), -1);
  ASSERT_TRUE(j.TocarBoton(T::Salir));  // the keys are still down
  EXPECT_EQ(dron->EntradaAvance(), 0);
  EXPECT_EQ(dron->EntradaGiro(), 0);
  Soltar(KeyCode::upArrow);
  Soltar(KeyCode::leftArrow);
  Frames(60);
  EXPECT_NEAR(dron->GiroActual(), 0, 0.01f);

  // Flown again, straight ahead it keeps its heading.
  ASSERT_TRUE(j.IrA(*dron, 1.0f, 20, j.Posicion() - Posicion()))
      << Posicion().x << " " << Posicion().z << " " << Rumbo() << " player " << j.Posicion().x
      << " " << j.Posicion().z;
  Manejar();
  const float rumbo = Rumbo();
  Pulsar(KeyCode::upArrow);
  Frames(40);
  Soltar(KeyCode::upArrow);
  Frames(10);
  EXPECT_NEAR(Giro(rumbo), 0, 0.5f);

  // The same with the HUD: two fingers hold the throttle and a turn while a third leaves.
  ASSERT_TRUE(Sostener(T::Acelerar, 1));
  ASSERT_TRUE(Sostener(T::MoverDerecha, 2));
  Frames(20);
  ASSERT_EQ(dron->EntradaAvance(), 1);
  ASSERT_EQ(dron->EntradaGiro(), 1);
  ASSERT_TRUE(j.TocarBoton(T::Salir));
  EXPECT_EQ(dron->EntradaAvance(), 0);
  EXPECT_EQ(dron->EntradaGiro(), 0);
  j.input().release(1);
  j.input().release(2);
  Frames(60);
  EXPECT_NEAR(dron->VelocidadActual(), 0, 0.01f);
  EXPECT_NEAR(dron->GiroActual(), 0, 0.01f);
}

TEST_F(Dron, TheCameraImageFreezesForTheDrawnSpellsThroughItsOwnImage) {
  IrAlDron();
  auto* camaraDron = camara->getComponent<engine::Camera>();
  const engine::Color fondo = camaraDron->backgroundColor;
  const auto pantalla = [&] {
    return engine::RenderSystem::of(j.world()).screenTexture().getPixel(4, 4);
  };
  const auto* glitch = camara->getComponent<DR_CongelarFotograma>();
  ASSERT_NE(glitch, nullptr);
  j.world().random().queueFloat(0.4f);  // the first frozen spell
  Manejar();
  // It starts frozen; then live for the longest spell (1.5 s), then frozen again.
  EXPECT_TRUE(glitch->Congelado());
  j.w().stepSeconds(0.3);
  EXPECT_TRUE(glitch->Congelado());
  j.w().stepSeconds(0.2);
  EXPECT_FALSE(glitch->Congelado());
  EXPECT_EQ(camaraDron->clearFlags, engine::CameraClearFlags::solidColor);
  EXPECT_EQ(camaraDron->cullingMask, -1);
  EXPECT_EQ(pantalla(), engine::Color32(fondo));
  j.w().stepSeconds(1.2);
  j.world().random().queueFloat(0.9f);  // the second
  EXPECT_FALSE(glitch->Congelado());
  j.w().stepSeconds(0.4);
  ASSERT_TRUE(glitch->Congelado());
  // What the camera would show now does not reach the screen: the last image stays.
  camaraDron->backgroundColor = engine::Color(0.9f, 0.1f, 0.1f, 1);
  j.w().stepSeconds(0.6);
  EXPECT_TRUE(glitch->Congelado());
  EXPECT_EQ(pantalla(), engine::Color32(fondo));
  j.w().stepSeconds(0.4);
  EXPECT_FALSE(glitch->Congelado());
  EXPECT_EQ(pantalla(), engine::Color32(camaraDron->backgroundColor));

  // Left in the middle of a spell and flown again: it comes back to the camera's own settings.
  ASSERT_TRUE(j.TocarBoton(T::Salir));
  j.world().random().queueFloat(0.3f);
  Manejar();
  j.w().stepSeconds(0.4);
  EXPECT_FALSE(glitch->Congelado());
  EXPECT_EQ(camaraDron->clearFlags, engine::CameraClearFlags::solidColor);
}

TEST_F(Dron, FliesToTheKeyCatchesItAndThePlayerTakesItFromTheDrone) {
  IrAlDron();
  Manejar();
  const engine::Rigidbody& cuerpo = *dron->rigidbody;
  ASSERT_TRUE(VolarHacia({-1.7f, 0, -2.95f}, 0.15f, 10, true)) << Posicion().x;
  // Under the bars: the slot is a zone that holds the drone level.
  Pulsar(KeyCode::upArrow);
  bool bloqueado = false;
  for (int i = 0; i < 200 && !iman->llaveEnIman; ++i) {
    const float angulo =
        Vector3::signedAngle(Plano(dron->transform().forward()),
                             Plano(llave->transform().position() - Posicion()), Vector3::up());
    if (angulo > 3 && !j.input().getKey(KeyCode::rightArrow)) Pulsar(KeyCode::rightArrow);
    if (angulo <= 3 && j.input().getKey(KeyCode::rightArrow)) Soltar(KeyCode::rightArrow);
    Frames(1);
    if (dron->EnZonaBloqueo())
      bloqueado = bloqueado || engine::hasFlag(cuerpo.constraints,
                                               engine::RigidbodyConstraints::freezeRotationX |
                                                   engine::RigidbodyConstraints::freezeRotationZ);
  }
  Soltar(KeyCode::upArrow);
  Soltar(KeyCode::rightArrow);
  EXPECT_TRUE(bloqueado);
  ASSERT_TRUE(iman->llaveEnIman) << Posicion().x << " " << Posicion().z;
  EXPECT_EQ(llave->transform().parent(), &iman->transform());
  EXPECT_TRUE(llave->rigidbody->isKinematic);
  EXPECT_TRUE(llave->getComponent<engine::Collider>()->isTrigger);

  Pulsar(KeyCode::downArrow);
  for (int i = 0; i < 300 && Posicion().z > -3.3f; ++i) Frames(1);
  Soltar(KeyCode::downArrow);
  Frames(40);
  ASSERT_LT(Posicion().z, -3.2f) << "backed out of the cage";
  EXPECT_EQ(llave->transform().parent(), &iman->transform()) << "the key came along";
  ASSERT_TRUE(j.TocarBoton(T::Salir));

  // A coin of the basement's dispenser in hand: the steering button still shows, steering is
  // refused, and taking the key swaps the coin out instead of losing it.
  auto* dispensador = j.world().findObjectOfType<PZ_3_Maquina_Moneda>();
  ASSERT_NE(dispensador, nullptr);
  ASSERT_TRUE(j.IrA(*dispensador, 1.2f, 30, {0, 0, 1}));
  j.Interactuar();
  j.w().stepSeconds(3.7);
  PZ_3_Moneda* moneda = nullptr;
  for (PZ_3_Moneda* m : j.world().findObjectsOfType<PZ_3_Moneda>())
    if (&m->gameObject() != dispensador->monedaPlantilla.get()) moneda = m;
  ASSERT_NE(moneda, nullptr);
  // It lands at the player's feet: a step back to see it.
  j.input().setAxis("Vertical", -1);
  for (int i = 0;
       i < 100 && Plano(j.Posicion() - moneda->transform().position()).magnitude() < 0.9f; ++i)
    Frames(1);
  j.input().clearAxis("Vertical");
  ASSERT_TRUE(MirarA(*moneda)) << moneda->transform().position().x << " "
                               << moneda->transform().position().y << " "
                               << moneda->transform().position().z << " from " << j.Posicion().x
                               << " " << j.Posicion().z;
  EXPECT_EQ(j.Boton(T::Manejar), "") << "not for another item";
  j.Interactuar();
  ASSERT_EQ(j.EnMano(), moneda);

  const Vector3 dondeDron = Posicion();
  ASSERT_TRUE(j.IrA(*dron, 1.0f, 30, j.Posicion() - Posicion()));
  EXPECT_EQ(j.Boton(T::Manejar), "Manejar") << "shown with something in hand";
  ASSERT_TRUE(j.TocarBoton(T::Manejar));
  EXPECT_FALSE(dron->Usando) << "not steered while anything is held";
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), llave) << "the key from the magnet";
  EXPECT_FALSE(iman->llaveEnIman);
  EXPECT_FALSE(iman->llave);
  EXPECT_FALSE(llave->getComponent<engine::Collider>()->isTrigger);
  EXPECT_FALSE(moneda->Recogido());
  EXPECT_TRUE(moneda->gameObject().activeInHierarchy()) << "the coin was let go, not lost";
  EXPECT_LT((Posicion() - dondeDron).magnitude(), 0.05f) << "the drone stays where it is";
  j.w().stepSeconds(1.5);
  EXPECT_LT(moneda->transform().position().y, -3.0f) << "on the floor";
  EXPECT_LT(Plano(moneda->transform().position() - j.Posicion()).magnitude(), 2.0f);

  // The magnet is empty for good: the next use picks the drone up as any item.
  ASSERT_TRUE(j.IrA(*dron, 1.0f, 20, j.Posicion() - Posicion()));
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), dron);
  EXPECT_FALSE(iman->llaveEnIman);
  // Let go, it is set down and hovers again rather than falling.
  j.Soltar();
  Frames(30);
  EXPECT_FALSE(dron->Recogido());
  EXPECT_FALSE(dron->rigidbody->useGravity);
  EXPECT_NEAR(Posicion().y, kSueloSotano + IT_Recogible::alturaSobreSuelo, 0.02f);
  EXPECT_EQ(j.w().log().warningsAndErrors(), 0) << j.w().log().dump();
}

TEST_F(Dron, StationFiveIsSolvedFromFetchingTheKeyToShootingThePadlock) {
  IrAlDron();
  Manejar();
  ASSERT_NO_FATAL_FAILURE(TraerLlave());
  ASSERT_TRUE(j.TocarBoton(T::Salir));
  ASSERT_TRUE(j.IrA(*dron, 1.0f, 30, j.Posicion() - Posicion()));
  j.Interactuar();
  ASSERT_EQ(j.EnMano(), llave);

  auto* caja = j.world().findObjectOfType<PZ_5_CajaArma>();
  auto* arma = j.world().findObjectOfType<PZ_5_Arma>(true);
  auto* puerta = j.world().findObjectOfType<PZ_5_Puerta>();
  auto* cartucho = j.Buscar<PZ_5_Cartucho>("Cartucho 1");
  ASSERT_TRUE(caja && arma && puerta && cartucho);
  ASSERT_TRUE(j.IrA(*caja, 1.2f, 40));
  j.Interactuar();
  ASSERT_TRUE(caja->Abierta()) << "the drone's key opens the case";
  j.w().stepSeconds(3);
  ASSERT_TRUE(j.IrA(*arma));
  j.Interactuar();
  ASSERT_EQ(j.EnMano(), arma);
  ASSERT_TRUE(j.IrA(*cartucho, 1.2f, 30));
  j.Interactuar();
  ASSERT_TRUE(arma->Cargada);
  ASSERT_TRUE(j.IrA(*puerta, 1.5f));
  const int antes = PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados;
  ASSERT_TRUE(j.TocarBoton(T::Disparar));
  EXPECT_TRUE(puerta->Destruida());
  EXPECT_EQ(PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados, antes + 1);
  EXPECT_EQ(j.w().log().warningsAndErrors(), 0) << j.w().log().dump();
}

TEST_F(Dron, AKeyTakenStraightOffTheMagnetIsLetGoForGood) {
  IrAlDron();
  Manejar();
  ASSERT_NO_FATAL_FAILURE(TraerLlave());
  ASSERT_TRUE(j.TocarBoton(T::Salir));
  // Walked up to where the key hangs: the view ray names the key itself.
  ASSERT_TRUE(j.IrA(*llave, 1.2f, 30, j.Posicion() - llave->transform().position())) << Rumbo();
  j.Interactuar();
  ASSERT_EQ(j.EnMano(), llave);
  Frames(2);
  EXPECT_FALSE(iman->llaveEnIman);
  EXPECT_FALSE(iman->llave);
  // Carried past the magnet, it stays in hand; the drone is an ordinary item again.
  ASSERT_TRUE(j.IrA(*dron, 0.8f, 20, j.Posicion() - Posicion()));
  Frames(10);
  EXPECT_EQ(j.EnMano(), llave);
  j.Interactuar();
  EXPECT_EQ(j.EnMano(), dron);
  EXPECT_FALSE(llave->Recogido());
  EXPECT_TRUE(llave->gameObject().activeInHierarchy());
}

// On Normal, where the enemy hunts the player.
class DronCaza : public Dron {
 protected:
  DronCaza() : Dron(ES_EstadoJuego::Dificultad::Normal) {}
};

TEST_F(DronCaza, ACatchWhileSteeringGivesEverythingBackBeforeTheDeathSequence) {
  IrAlDron();
  Manejar();
  Pulsar(KeyCode::rightArrow);  // held through the catch
  for (auto* agente : j.world().findObjectsOfType<engine::NavMeshAgent>()) agente->setEnabled(true);
  const JG_AnimacionMorir* morir = jugador->jugadorAnimacionMorir.get();
  ASSERT_NE(morir, nullptr);
  for (int i = 0; i < 60 * 50 && !morir->EnCurso(); ++i) Frames(1);
  ASSERT_TRUE(morir->EnCurso()) << "caught";
  EXPECT_FALSE(dron->Usando);
  EXPECT_EQ(dron->EntradaGiro(), 0);
  EXPECT_FALSE(camara->activeSelf());
  EXPECT_FALSE(dron->canvasInterferencia->gameObject().activeInHierarchy());
  EXPECT_FALSE(IT_Cartera::cartera->ContieneAlgo());
  EXPECT_EQ(IT_Interactivo::acciones, IT_Interactivo::AccionesPredeterminadas);
  Soltar(KeyCode::rightArrow);
}

}  // namespace
