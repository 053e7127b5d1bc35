/*
 * Checks how player actions travel from keys and on-screen buttons through ES_Controles to the
 * object in use, the held item or the object in view. Receptor objects stand in those three places
 * and write what they get into one shared list, so both the receiver and the order can be
 * compared. RouterTest builds this set, and the vent and crouch fixtures extend it with their own
 * button. Pointer and key input is queued first and takes effect in the following step. The last
 * test repeats the essentials on a loaded scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/ES_Utilidades.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "game/hud/ES_Controles.h"
#include "game/hud/UI_Agacharse.h"
#include "game/hud/UI_Boton.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Conducto.h"
#include "game/hud/UI_DejarCaer.h"
#include "game/hud/UI_Entrar.h"
#include "game/hud/UI_Mano.h"
#include "game/hud/UI_Salir.h"
#include "game/interaction/CD_Teletransportar.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/IT_Cartera.h"
#include "game/player/FP_Controller.h"
#include "game/player/JG_Controlador.h"
#include "game/player/JG_Vision.h"
#include "tests/support/headless_world.h"
#include "tests/support/player_rig.h"

namespace {

using A = TipoAccion;
using engine::KeyCode;
using engine::Vector2;
using Eventos = std::vector<std::string>;

// Values outside the enum have no name and come back as their number, so -3 gives "-3" and the
// router loop can label them too.
std::string NombreDe(A accion) {
  for (const auto& [nombre, valor] : engine::enumNamesOf<A>())
    if (valor == static_cast<int>(accion)) return nombre;
  return std::to_string(static_cast<int>(accion));
}

// Writes "object:action:released" for every action it gets. An item that drops on Soltar
// lets go of itself, as a pick-up item does.
class Receptor : public IT_Interactivo {
 public:
  // Must be set before the first action arrives, since it is used unchecked; receptor() does it.
  Eventos* out = nullptr;
  bool seSueltaAlSoltar = false;

  // The event is written before the item lets go, so a drop is on record even though the hand is
  // empty afterwards.
  void Interaccionar(A accion, bool seSolto) override {
    out->push_back(gameObject().name + ":" + NombreDe(accion) + ":" + (seSolto ? "1" : "0"));
    if (seSueltaAlSoltar && accion == A::Soltar && IT_Cartera::cartera)
      IT_Cartera::cartera->Quitar(*this);
  }
};

// Adds nothing; it exists to see whether the enter button accepts derived types as well as
// EC_Collider itself.
class EsconditeGrande : public EC_Collider {};

// Router, holder and the player's controller on an 800 x 600 screen with one overlay canvas.
// "uso" is in use, "mano" is held, "vista" is in view (the view ray is off so tests set it).
class RouterTest : public ::testing::Test {
 protected:
  // The view component is switched off before any frame runs; otherwise its ray would replace the
  // ElementoEnVista that the tests assign.
  void SetUp() override {
    engine::Screen::of(w.world()).setSize(800, 600);
    cartera = &w.add<IT_Cartera>("cartera");
    controles = &w.add<ES_Controles>("controles");
    vision = &w.add<JG_Vision>("vision");
    vision->setEnabled(false);
    w.add<JG_Controlador>("jugador").vision = vision;
    uso = &receptor("uso");
    mano = &receptor("mano");
    mano->seSueltaAlSoltar = true;
    vista = &receptor("vista");
    canvas = &w.create("Canvas");
    canvas->addComponent<engine::Canvas>();
    Llenar();
    w.step();
  }
  // All receivers write to the same list, which therefore also shows the order between them.
  Receptor& receptor(const char* nombre) {
    auto& r = w.add<Receptor>(nombre);
    r.out = &eventos;
    return r;
  }
  // Fills the three places again; tests call it after an action that may have emptied the hand.
  void Llenar() {
    cartera->Asignar_ElementoEnUso(uso);
    cartera->Asignar_ElementoEnCartera(mano);
    vision->ElementoEnVista = vista;
  }
  // Makes a 100 x 100 button centred on `centro`. At {-200, 0} it covers screen x 150 to 250 and y
  // 250 to 350, so buttons 150 apart do not overlap.
  template <class T>
  T& boton(const char* nombre, Vector2 centro) {
    auto& go = w.create(nombre, canvas);
    auto& rt = go.addComponent<engine::RectTransform>();
    rt.setSizeDelta({100, 100});
    rt.setAnchoredPosition(centro);
    go.addComponent<engine::Image>();
    return go.addComponent<T>();
  }
  engine::Input& input() { return engine::Input::of(w.world()); }
  // Screen point of a button placed at `centro` from the canvas centre.
  static Vector2 EnPantalla(Vector2 centro) { return {400 + centro.x, 300 + centro.y}; }

  casa::test::HeadlessWorld w;
  IT_Cartera* cartera = nullptr;
  ES_Controles* controles = nullptr;
  JG_Vision* vision = nullptr;
  Receptor* uso = nullptr;
  Receptor* mano = nullptr;
  Receptor* vista = nullptr;
  engine::GameObject* canvas = nullptr;
  Eventos eventos;
};

TEST_F(RouterTest, EachActionReachesItsReceiverAndOthersAreDropped) {
  // The numbers are fixed here on purpose: a reordered enum fails. Of 0 to 23, the values 5, 8, 9,
  // 15, 16, 17 and 19 have no receiver and must write nothing.
  const std::vector<int> aUso = {3, 4, 7, 10, 11, 12, 13, 14};
  const std::vector<int> aMano = {18, 20, 23};  // 1 and 21 drop the item: see below
  const std::vector<int> aVista = {0, 2, 6, 22};
  const auto en = [](const std::vector<int>& v, int n) {
    return std::find(v.begin(), v.end(), n) != v.end();
  };
  // If the item dropped itself, the hand would be empty for the later actions of the loop.
  mano->seSueltaAlSoltar = false;
  // Goes a few values past both ends of the routed range; 1000 and -1000 below try values far
  // outside it.
  for (int n = -3; n <= 26; ++n) {
    SCOPED_TRACE(n);
    eventos.clear();
    const A accion = static_cast<A>(n);
    controles->Click(accion, true);
    const std::string cola = ":" + NombreDe(accion) + ":1";
    if (en(aUso, n))
      EXPECT_EQ(eventos, Eventos{"uso" + cola});
    else if (en(aMano, n) || n == 1 || n == 21)
      EXPECT_EQ(eventos, Eventos{"mano" + cola});
    else if (en(aVista, n))
      EXPECT_EQ(eventos, Eventos{"vista" + cola});
    else
      EXPECT_TRUE(eventos.empty());
  }
  controles->Click(static_cast<A>(1000), false);
  controles->Click(static_cast<A>(-1000), false);
  EXPECT_TRUE(eventos.empty());
}

TEST_F(RouterTest, EmptySlotsAndNothingInViewDropActionsSilently) {
  cartera->Vaciar();
  vision->ElementoEnVista = nullptr;
  for (A accion : {A::Salir, A::Acelerar, A::Soltar, A::Disparar, A::Recoger, A::Entrar})
    controles->Click(accion, false);
  // With this reference gone too, a click must still end quietly.
  controles->interaccionar_Click = nullptr;
  controles->Click(A::Recoger, false);
  EXPECT_TRUE(eventos.empty());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(RouterTest, AButtonSendsItsActionOnPressAndAgainOnRelease) {
  auto& acelerar = boton<UI_Boton>("acelerar", {0, 0});
  acelerar.accion = A::Acelerar;
  // A press arrives with seSolto false and is written ":0"; the release arrives with true and is
  // written ":1".
  input().press(0, EnPantalla({0, 0}));
  w.step();
  EXPECT_EQ(eventos, Eventos{"uso:Acelerar:0"});
  EXPECT_EQ(acelerar.Presionando(), 1);
  input().release(0);
  w.step();
  EXPECT_EQ(eventos, (Eventos{"uso:Acelerar:0", "uso:Acelerar:1"}));
  EXPECT_EQ(acelerar.Presionando(), -1);
}

// The press drops the item, so the release finds the hand empty; the object in use stays.
TEST_F(RouterTest, TheDropButtonDropsOnPressAndKeepsTheObjectInUse) {
  auto& soltar = boton<UI_DejarCaer>("soltar", {-200, 0});
  soltar.accion = A::Soltar;
  input().press(0, EnPantalla({-200, 0}));
  input().release(0);
  // Two frames give both the press and the release their turn; just one event may come of them.
  w.step(2);
  EXPECT_EQ(eventos, Eventos{"mano:Soltar:0"});
  EXPECT_EQ(cartera->ElementoEnUso(), uso);
  controles->Click(A::Salir, false);
  EXPECT_EQ(eventos, (Eventos{"mano:Soltar:0", "uso:Salir:0"}));

  // Emptied holder: the button hides and a hidden button takes no pointer.
  cartera->Vaciar();
  w.step();
  EXPECT_FALSE(soltar.getComponent<engine::Image>()->enabled());
  eventos.clear();
  cartera->Asignar_ElementoEnCartera(mano);  // shows again only at the next frame's test
  input().press(0, EnPantalla({-200, 0}));
  w.step();
  EXPECT_TRUE(eventos.empty());
}

TEST_F(RouterTest, DesktopKeysSendTheirActions) {
  struct Caso {
    const char* nombre;
    KeyCode tecla;
    bool manoVacia;
    Eventos esperado;
  };
  // The order inside each list matters: f sends Recoger before Entrar, and z sends Soltar before
  // Salir. The arrow keys report press and release; the others report the press alone, although
  // every tap contains both.
  const std::vector<Caso> casos = {
      {"interact", KeyCode::f, false, {"vista:Recoger:0", "vista:Entrar:0"}},
      {"drop and leave", KeyCode::z, false, {"mano:Soltar:0", "uso:Salir:0"}},
      {"drop and leave, empty hand", KeyCode::z, true, {"uso:Salir:0"}},
      {"drive", KeyCode::r, false, {"vista:Manejar:0"}},
      {"accelerate", KeyCode::upArrow, false, {"uso:Acelerar:0", "uso:Acelerar:1"}},
      {"brake", KeyCode::downArrow, false, {"uso:Frenar:0", "uso:Frenar:1"}},
      {"left", KeyCode::leftArrow, false, {"uso:MoverIzquierda:0", "uso:MoverIzquierda:1"}},
      {"right", KeyCode::rightArrow, false, {"uso:MoverDerecha:0", "uso:MoverDerecha:1"}},
      {"stop using", KeyCode::x, false, {"uso:DejarDeUsar:0"}},
      {"use held item", KeyCode::t, false, {"mano:Usar_ObjetoRecodigo:0"}},
      {"enter", KeyCode::v, false, {"vista:Entrar:0"}},
      {"leave", KeyCode::g, false, {"uso:Salir:0"}},
      {"fire and hook", KeyCode::space, false, {"uso:BajarGancho:0", "mano:Disparar:0"}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The z case before it may have emptied the hand, so each case starts from full places and
    // then removes what it does not want.
    Llenar();
    if (c.manoVacia) cartera->Quitar_ElementoEnCartera();
    eventos.clear();
    input().tapKey(c.tecla);
    w.step(3);
    EXPECT_EQ(eventos, c.esperado);
  }
  // The drop reached only the hand: the object in use got its "leave".
  EXPECT_EQ(cartera->ElementoEnUso(), uso);
}

TEST_F(RouterTest, TheDebugKeyInvertsTheEnemyIgnoringOnlyWhenEnabled) {
  auto& ojos = w.add<EN_Vision>("enemigo");
  ojos._ignorarJugador = false;  // as the level's data stores it
  input().tapKey(KeyCode::f1);
  w.step(2);
  EXPECT_FALSE(ojos._ignorarJugador);
  controles->fastInvisible = true;
  // Each tap flips the flag, so two taps go from false to true and back.
  for (bool esperado : {true, false}) {
    input().tapKey(KeyCode::f1);
    w.step(2);
    EXPECT_EQ(ojos._ignorarJugador, esperado);
  }
}

TEST_F(RouterTest, AnUnknownKeyNameIsReportedAndDoesNothing) {
  // The g key normally sends Salir, so the empty list also shows that a bad name does not fall
  // back to the default key.
  controles->teclaSalir = "no such key";
  input().tapKey(KeyCode::g);
  w.step(2);
  EXPECT_TRUE(eventos.empty());
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no such key"));
}

TEST_F(RouterTest, ButtonsShowByWhatIsInViewAndHeld) {
  auto& manoIcono = boton<UI_Mano>("mano icono", {-300, 0});
  manoIcono.vision = vision;
  auto& entrar = boton<UI_Entrar>("entrar", {-150, 0});
  auto& dejar = boton<UI_DejarCaer>("dejar", {0, 0});
  auto& salir = boton<UI_Salir>("salir", {150, 0});
  auto& paraMano = receptor("para mano");
  paraMano.VisibleParaMano = true;
  auto& escondite = w.add<EC_Collider>("escondite");
  // Keeps the hand icon out of the hiding-place row, so that the enter button is judged alone.
  escondite.VisibleParaMano = false;
  auto& grande = w.add<EsconditeGrande>("escondite grande");
  struct Caso {
    const char* nombre;
    IT_Interactivo* enVista;
    IT_Interactivo* enMano;
    IT_Interactivo* enUso;
    std::vector<bool> visibles;  // hand, enter, drop
  };
  // The drop button needs just one of the two places filled, hence a row for the object in use and
  // another for the item in hand.
  const std::vector<Caso> casos = {
      {"nothing", nullptr, nullptr, nullptr, {false, false, false}},
      {"an object without the hand", vista, nullptr, nullptr, {false, false, false}},
      {"an object asking for the hand", &paraMano, nullptr, nullptr, {true, false, false}},
      {"a hiding place", &escondite, nullptr, nullptr, {false, true, false}},
      {"a subclass of hiding place", &grande, nullptr, nullptr, {false, true, false}},
      {"only an object in use", nullptr, nullptr, uso, {false, false, true}},
      {"only an item in hand", nullptr, mano, nullptr, {false, false, true}},
  };
  const auto shown = [](engine::Component& c) {
    return c.getComponent<engine::Image>()->enabled();
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // All three places are written in every case, null included, so nothing carries over from the
    // row before.
    vision->ElementoEnVista = c.enVista;
    cartera->Asignar_ElementoEnCartera(c.enMano);
    cartera->Asignar_ElementoEnUso(c.enUso);
    w.step();
    EXPECT_EQ((std::vector<bool>{shown(manoIcono), shown(entrar), shown(dejar)}), c.visibles);
    EXPECT_TRUE(shown(salir));
  }
  // Hides the image by hand first. Switching the object off and on must bring it back with no
  // frame in between.
  ES_Utilidades::AsignarEstado(*salir.getComponent<engine::Image>(), false);
  salir.gameObject().setActive(false);
  salir.gameObject().setActive(true);
  EXPECT_TRUE(shown(salir)) << "shown again whenever it is switched on";
}

// The crawl button over a vent entrance, with the enemy's sight to blind.
class ConductoTest : public RouterTest {
 protected:
  void SetUp() override {
    RouterTest::SetUp();
    // Frames of 1/64 s turn the hold times below into whole numbers of frames.
    w.setFrameTime(1.0 / 64);
    ojos = &w.add<EN_Vision>("ojos");
    w.add<EN_Enemigo>("enemigo").vision = ojos;
    entrada = &w.add<CD_Teletransportar>("entrada");
    vision->ElementoEnVista = entrada;
    circulo = &w.create("circulo", canvas).addComponent<engine::Image>();
    // The circle is assigned inside the batch, so the button already has it when the batch ends.
    w.world().beginBatch();
    crawl = &boton<UI_Conducto>("conducto", {0, 0});
    crawl->circulo = circulo;
    w.world().endBatch();
    crawl->completado.add([this] { ++completados; });
  }
  // The frame run here is already part of the hold, so Presionar and step(31) make 32 frames, or
  // 0.5 s.
  void Presionar() {
    input().press(0, EnPantalla({0, 0}));
    w.step();
  }
  void Soltar() {
    input().release(0);
    w.step();
  }
  bool Visible() const { return crawl->getComponent<engine::Image>()->enabled(); }

  EN_Vision* ojos = nullptr;
  CD_Teletransportar* entrada = nullptr;
  engine::Image* circulo = nullptr;
  UI_Conducto* crawl = nullptr;
  int completados = 0;
};

TEST_F(ConductoTest, HoldingFillsInAboutOneAndAQuarterSecondsAndFiresOncePerHold) {
  w.step(10);
  EXPECT_TRUE(Visible());
  EXPECT_EQ(circulo->fillAmount, 1.0f) << "an untouched button keeps its fill";
  EXPECT_EQ(completados, 0) << "an untouched full circle does not crawl";
  // The circle begins full, so it has to be emptied before a hold can be measured.
  circulo->fillAmount = 0;
  Presionar();
  w.step(31);  // 0.5 s of holding
  // The circle gains 0.8 a second: 0.5 s give 0.4, and it is full after 1.25 s, or 80 frames. The
  // steps below stop at frame 75, before that, and at 83, after it.
  EXPECT_NEAR(circulo->fillAmount, 0.4f, 0.02f);
  w.step(43);  // 1.172 s
  EXPECT_EQ(completados, 0);
  EXPECT_FALSE(ojos->_perderDeVista);
  w.step(8);
  EXPECT_EQ(completados, 1);
  EXPECT_TRUE(ojos->_perderDeVista) << "the enemy loses the player before the crawl";
  w.step(60);
  EXPECT_EQ(completados, 1) << "still held: nothing fires again";
  EXPECT_EQ(circulo->fillAmount, 1.0f);

  Soltar();
  w.step(31);
  // 32 frames of release take away 0.4 and leave 0.6. The next hold of 41 frames could add 0.51,
  // enough to fill it again.
  EXPECT_NEAR(circulo->fillAmount, 0.6f, 0.03f) << "releasing drains at the same rate";
  Presionar();
  w.step(40);
  EXPECT_EQ(completados, 2) << "a new hold fires again";
}

TEST_F(ConductoTest, LookingAwayEmptiesTheCircleAndHidesTheButton) {
  circulo->fillAmount = 0;
  Presionar();
  w.step(40);
  // The pointer stays down from here on. The 41 frames held so far filled about 0.51; had that
  // been kept, the 40 frames after looking back would have completed the crawl.
  vision->ElementoEnVista = vista;
  w.step();
  EXPECT_EQ(circulo->fillAmount, 0.0f);
  EXPECT_FALSE(Visible());
  vision->ElementoEnVista = entrada;
  w.step(40);
  EXPECT_EQ(completados, 0) << "the fill restarted from 0";
  EXPECT_NEAR(circulo->fillAmount, 0.5f, 0.03f);
  w.step(45);
  EXPECT_EQ(completados, 1);
}

TEST_F(ConductoTest, ASwitchedOffButtonStopsFilling) {
  circulo->fillAmount = 0;
  Presionar();
  w.step(20);
  const float antes = circulo->fillAmount;
  crawl->gameObject().setActive(false);
  // With the 21 frames already held, 100 more would pass the 80 that fill the circle if the button
  // still ran.
  w.step(100);
  EXPECT_EQ(circulo->fillAmount, antes);
  EXPECT_EQ(completados, 0);
}

// The crouch toggle on a player capsule; the ceiling box comes and goes.
class AgacharseTest : public RouterTest {
 protected:
  void SetUp() override {
    RouterTest::SetUp();
    // The rig is built on the fixture's world and, as a member of the derived class, is destroyed
    // before it.
    rig = std::make_unique<casa::test::PlayerRig>(
        w, casa::test::PlayerRigOptions{.spawn = {0, 1, 0}, .floor = false, .footSteps = false});
    fp = rig->controller;
    agacharse = &boton<UI_Agacharse>("agacharse", {0, 0});
    agacharse->controlador = fp;
    agacharse->imagen = agacharse->getComponent<engine::Image>();
    // Two separate empty sprites are enough: Agachado compares which one is assigned, not what it
    // shows.
    agacharse->hombreParado = std::make_shared<engine::Sprite>();
    agacharse->hombreAgachado = std::make_shared<engine::Sprite>();
    w.step();
  }
  // Press and release are queued together, so a button that toggled on both would end where it
  // began.
  void Tocar() {
    input().press(0, EnPantalla({0, 0}));
    input().release(0);
    w.step(2);
  }
  bool Agachado() const { return agacharse->imagen->sprite == agacharse->hombreAgachado; }

  std::unique_ptr<casa::test::PlayerRig> rig;
  FP_Controller* fp = nullptr;
  UI_Agacharse* agacharse = nullptr;
};

TEST_F(AgacharseTest, TheButtonTogglesCrouchOnPressAndStaysDownUnderALowCeiling) {
  Tocar();
  EXPECT_TRUE(fp->crouch) << "press and release toggle once";
  EXPECT_TRUE(Agachado());
  Tocar();
  EXPECT_FALSE(fp->crouch);
  EXPECT_FALSE(Agachado());

  Tocar();
  // The ceiling comes once the player is already down. It spans y 2.1 to 2.3, above a player
  // placed at y 1.
  auto& techo = w.create("techo");
  techo.setLayer(8);
  techo.transform().setPosition({0, 2.2f, 0});
  techo.addComponent<engine::BoxCollider>().size = {4, 0.2f, 4};
  w.step();
  Tocar();
  EXPECT_TRUE(fp->crouch) << "no head-room: stays crouched";
  EXPECT_TRUE(Agachado());

  w.world().destroy(techo);
  w.step();
  fp->Cancel_Crouch();  // a respawn stands the player up; the picture waits for a press
  EXPECT_TRUE(Agachado());
  // Cancel_Crouch cleared the flag but left the picture, so this toggle goes from standing to
  // crouched and the two agree again.
  input().tapKey(KeyCode::leftControl);
  w.step(2);
  EXPECT_TRUE(fp->crouch) << "the desktop key toggles the same flag";
  EXPECT_TRUE(Agachado());
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

// The level test scene as a player meets it: the picture ahead is named, the default buttons
// are up, and the crouch button crouches.
TEST(NivelPrueba, PlayerViewAndButtonsWorkFromSceneData) {
  casa::test::HeadlessWorld w;
  engine::Screen::of(w.world()).setSize(1280, 720);
  ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("nivel_prueba"));
  w.step(10);
  auto* vision = w.world().findObjectOfType<JG_Vision>();
  ASSERT_TRUE(vision && vision->TextoNombre);
  EXPECT_EQ(vision->TextoNombre->text, "Cuadro");
  ASSERT_TRUE(UI_Canvas::canvas);
  // Checked both ways: a button whose action is among the default ones must be active, and one
  // whose action is not must be off.
  for (const Boton& b : UI_Canvas::canvas->botones) {
    const auto& en = IT_Interactivo::AccionesPredeterminadas;
    SCOPED_TRACE(b.nombreBoton);
    EXPECT_EQ(b.boton->gameObject().activeSelf(),
              std::find(en.begin(), en.end(), b.accion) != en.end());
  }
  auto* fp = w.world().findObjectOfType<FP_Controller>();
  ASSERT_NE(fp, nullptr);
  auto& input = engine::Input::of(w.world());
  // The point lies 520 right of the centre of a 1280-wide screen, so it depends on the size set
  // above.
  input.press(0, {640 + 520, 90});
  input.release(0);
  w.step(2);
  EXPECT_TRUE(fp->crouch);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
