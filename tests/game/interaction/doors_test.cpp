/*
 * Exercises four door classes and a drawer in a headless world, checking their state, sounds,
 * caption, collider and events. A fixture builds the sound pool, the hand holder and the caption
 * line, then creates one door at a time and advances time frame by frame. Behaviour the door
 * classes share runs as typed tests, with a traits struct holding the points where they differ;
 * swings, enemy notices, invalid data and the drawer have tests of their own. Sound checks compare
 * which pool sources are playing before and after an action, so time must pass between two such
 * checks for earlier clips to end. A last fixture loads a whole level and checks its start state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/assets.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/ST_Audio.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/hud/UI_Canvas.h"
#include "game/hud/UI_Observacion.h"
#include "game/interaction/IT_Cajon.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_PueAnim.h"
#include "game/interaction/IT_Puerta.h"
#include "game/interaction/IT_PuertaA.h"
#include "game/interaction/IT_Recogible.h"
#include "game/interaction/OJ_Posicion.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;
using Clips = std::vector<std::string>;

constexpr TipoAccion Recoger = TipoAccion::Recoger;

// The clip's name is what Suenan prints, so it has to match the text in the expected lists. The
// length comes from 800 mono samples at 8000 per second, which is 5 frames of 0.02 s. A failed
// build is recorded as a test failure, and the null pointer is still returned.
std::shared_ptr<engine::AudioClip> Clip(const std::string& nombre) {
  std::string error;
  const std::vector<float> muestras(800, 0.1f);  // 0.1 s: gone before the next action
  auto c = engine::AudioClip::fromFloats(nombre, 1, 8000, muestras, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// Uses EXPECT rather than ASSERT because a fatal assertion needs a function that returns void.
// After a failed load the caller still goes on, with a null controller.
std::shared_ptr<engine::AnimatorController> Controlador(const std::string& ruta) {
  std::string error;
  auto c = engine::Assets::load<engine::AnimatorController>(ruta, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// A level with the sound library and pool, the holder and the caption line. One frame is one
// physics step, so a swing's timing reads in whole frames.
class PuertasBase : public ::testing::Test {
 protected:
  void SetUp() override {
    w.add<ES_EstadoEscena>("Estado");
    w.add<ST_Audio>("Audio");
    auto& s = w.add<Sonidos>("Sonidos");
    // Pairs a pointer to a Sonidos field with a clip name spelled like that field, so an expected
    // string such as "stdoorOpen 0.475" shows which field the door picked.
    const std::vector<std::pair<Sonidos::Clip Sonidos::*, const char*>> clips = {
        {&Sonidos::puerta_abriendose, "puerta_abriendose"},
        {&Sonidos::puerta_cerrandose, "puerta_cerrandose"},
        {&Sonidos::puerta_cerrada, "puerta_cerrada"},
        {&Sonidos::puerta_metal_abrir, "puerta_metal_abrir"},
        {&Sonidos::stdoorOpen, "stdoorOpen"},
        {&Sonidos::stdoorClose, "stdoorClose"},
        {&Sonidos::OpenMetFence, "OpenMetFence"},
        {&Sonidos::CloseMetFence, "CloseMetFence"},
        {&Sonidos::OpenLocker, "OpenLocker"},
        {&Sonidos::CloseLocker, "CloseLocker"},
        {&Sonidos::cajon_abriendose, "cajon_abriendose"}};
    for (const auto& [campo, nombre] : clips) s.*campo = Clip(nombre);
    cartera = &w.add<IT_Cartera>("Cartera");

    auto& hud = w.create("HUD");
    auto& canvas = hud.addComponent<UI_Canvas>();
    // The background image and UI_Observacion sit on the same object and the text on its child.
    // Leyenda reads the image and the text through the pointers kept here.
    auto& obs = w.create("Observacion", &hud);
    fondo = &obs.addComponent<engine::Image>();
    texto = &w.create("Texto", &obs).addComponent<engine::Text>();
    canvas.observacion = &obs.addComponent<UI_Observacion>();
    // Runs one frame so that the scene's objects have started before a test creates its first
    // door.
    w.step();
  }

  // The clips (with volume) that the pool started while `accion` ran.
  Clips Suenan(const std::function<void()>& accion) {
    // The sources are gathered before the action runs, so a source added to the container during
    // the action would not be looked at.
    std::vector<engine::AudioSource*> fuentes;
    for (auto* hijo : w.world().find(ST_Audio::nombreContenedor)->transform().children())
      fuentes.push_back(hijo->gameObject().getComponent<engine::AudioSource>());
    std::vector<bool> antes;
    for (auto* f : fuentes) antes.push_back(f->isPlaying());
    accion();
    Clips nuevos;
    for (std::size_t i = 0; i < fuentes.size(); ++i) {
      // A source that was already playing is skipped, even if the action gave it a new clip. Tests
      // therefore let at least 0.1 s pass between two sounds they want to tell apart; 0.2 s, or 10
      // frames, is the usual gap. The result follows the order of the pool's children, not the
      // moment each clip started.
      if (antes[i] || !fuentes[i]->isPlaying()) continue;
      std::ostringstream o;
      // Default stream formatting keeps six significant digits, so a float volume of 0.475 reads
      // "0.475" and can be compared as text.
      o << fuentes[i]->clip->name << ' ' << fuentes[i]->volume;
      nuevos.push_back(o.str());
    }
    return nuevos;
  }

  // What the caption line shows a little after a request.
  std::string Leyenda() {
    // These 15 frames also outlast a 0.1 s clip, so a caption check placed between two sound
    // checks leaves the pool quiet for the second one.
    w.stepSeconds(0.3);
    return fondo->enabled() && texto->enabled() ? texto->text : std::string("<oculta>");
  }

  // Builds a door or drawer with a collider, and with an animator where the class needs one, then
  // runs one frame. The fields are set by ajustar before the batch closes and before that frame,
  // so start-time settings such as abiertaPorDefecto are in place when the object first runs. An
  // empty ajustar leaves the defaults.
  template <class T>
  T& Crear(const std::function<void(T&)>& ajustar, Vector3 posicion = {}) {
    w.world().beginBatch();
    engine::GameObject& o = w.create(T::staticType().name);
    o.transform().setPosition(posicion);
    auto& caja = o.addComponent<engine::BoxCollider>();
    // Closed, the box spans x 0 to 1, y 0 to 2 and z -0.05 to 0.05 from the object's position. Its
    // centre, {0.5, 1, 0}, is the offset the tests use to put the player or the enemy in the
    // doorway.
    caja.size = {1, 2, 0.1f};
    caja.center = {0.5f, 1, 0};  // hinged at the object's origin
    // The animated door is turned by its animator; the other two animate only a handle, so
    // IT_PuertaA's collider stays in the doorway and IT_PueAnim's follows its code swing.
    if constexpr (std::is_same_v<T, IT_DoorAnim>) {
      o.addComponent<engine::Animator>().controller = Controlador("animators/puerta_animada.json");
    } else if constexpr (std::is_same_v<T, IT_PueAnim> || std::is_same_v<T, IT_PuertaA>) {
      o.addComponent<engine::Animator>().controller = Controlador("animators/puerta_manija.json");
      w.create("Manija", &o);
    }
    T& puerta = o.addComponent<T>();
    if (ajustar) ajustar(puerta);
    w.world().endBatch();
    w.step();
    return puerta;
  }

  // A plain interactive object registered on a spawn point, switched off.
  OJ_Posicion& Lugar() {
    auto& objeto = w.create("Objeto");
    auto& i = objeto.addComponent<IT_Interactivo>();
    auto& lugar = w.add<OJ_Posicion>("Lugar");
    lugar.interactivoActivar = &i;
    // Starting from inactive makes a refresh visible: when the object is active again after a
    // call, the door or drawer has refreshed its spot. Tests switch it off again before each
    // further check.
    objeto.setActive(false);
    return lugar;
  }

  // The body is kinematic, so gravity does not move the item while a test runs frames.
  IT_Recogible& Item(const std::string& nombre) {
    auto& o = w.create(nombre);
    o.addComponent<engine::Rigidbody>().isKinematic = true;
    return o.addComponent<IT_Recogible>();
  }

  // Signed angle in degrees about axis index 1, which is Y; a door with positivo off gives a
  // negative value.
  float AnguloY(const engine::Component& c) const {
    return IT_Puerta::AnguloEnEje(c.transform(), 1);
  }
  // Solid here means that the collider is not a trigger. The object must have a collider, because
  // the result of the lookup is used directly.
  static bool Solida(const engine::Component& c) {
    return !c.gameObject().getComponent<engine::Collider>()->isTrigger;
  }

  // A frame lasts 0.02 s, so one second is 50 frames. The pointers below refer to objects that
  // belong to this world, are set in SetUp and must not be deleted by a test.
  casa::test::HeadlessWorld w{0.02};
  IT_Cartera* cartera = nullptr;
  engine::Image* fondo = nullptr;
  engine::Text* texto = nullptr;
};

// --- What the four door kinds share, and where they differ ---

template <class T>
struct Rasgos;
// The primary template has no definition, so a door class without its own specialisation fails to
// compile. eventosPorToque is the number of events after one press and its release.
// llaveDesbloquea tells whether using the key also plays the unlock sound, hides the door from the
// hand and turns its obstacle off.
template <>
struct Rasgos<IT_Puerta> {
  static engine::SceneEvent* Evento(IT_Puerta& p) { return &p.IEn; }
  static constexpr int eventosPorToque = 2;  // every call, pressed and released
  static constexpr bool llaveDesbloquea = true;
};
// The release does not toggle, so a press and release add up to one event, against two for
// IT_Puerta.
template <>
struct Rasgos<IT_DoorAnim> {
  static engine::SceneEvent* Evento(IT_DoorAnim& p) { return &p.IneractionEvent; }
  static constexpr int eventosPorToque = 1;  // on each toggle
  static constexpr bool llaveDesbloquea = true;
};
// There is no event to listen to. The null return makes Puerta add no listener, so the counter
// stays at 0 and matches eventosPorToque.
template <>
struct Rasgos<IT_PueAnim> {
  static engine::SceneEvent* Evento(IT_PueAnim&) { return nullptr; }
  static constexpr int eventosPorToque = 0;
  static constexpr bool llaveDesbloquea = false;
};
// The event is raised on closing as well as on opening, as the test that invokes operations by
// name checks.
template <>
struct Rasgos<IT_PuertaA> {
  static engine::SceneEvent* Evento(IT_PuertaA& p) { return &p.beforeOpen; }
  static constexpr int eventosPorToque = 1;
  static constexpr bool llaveDesbloquea = false;
};

// Adds an event counter to the common fixture. The base's members are reached through this-> in
// the typed tests because the fixture type depends on the test's parameter.
template <class T>
class PuertaTest : public PuertasBase {
 protected:
  // The listener is attached after Crear has run the first frame, so an event raised during
  // start-up would not be counted.
  T& Puerta(const std::function<void(T&)>& ajustar = {}) {
    T& p = Crear<T>(ajustar);
    if (engine::SceneEvent* e = Rasgos<T>::Evento(p)) e->addListener([this] { ++eventos; });
    return p;
  }
  int eventos = 0;
};

using Clases = ::testing::Types<IT_Puerta, IT_DoorAnim, IT_PueAnim, IT_PuertaA>;
// Each typed test below runs once per class in this list, with a new fixture and a new world each
// time.
TYPED_TEST_SUITE(PuertaTest, Clases);

TYPED_TEST(PuertaTest, UnToqueAlternaUnaVezYRefrescaElLugarEnCadaLlamada) {
  OJ_Posicion& lugar = this->Lugar();
  engine::GameObject& objeto = lugar.interactivoActivar->gameObject();
  TypeParam& p = this->Puerta([&](TypeParam& x) { x.posicion = &lugar; });
  EXPECT_TRUE(p.VisibleParaMano);

  // The second argument of Interaccionar tells a press (false) from a release (true).
  const Clips abrir = this->Suenan([&] { p.Interaccionar(Recoger, false); });
  EXPECT_EQ(abrir, Clips{"puerta_abriendose 0.475"});
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(p._cerrojoAbierto);
  EXPECT_TRUE(objeto.activeSelf());

  objeto.setActive(false);
  const Clips soltar = this->Suenan([&] { p.Interaccionar(Recoger, true); });
  EXPECT_TRUE(soltar.empty());
  EXPECT_TRUE(p._abierta) << "the release must not toggle back";
  EXPECT_TRUE(objeto.activeSelf()) << "the release refreshes the spot too";
  // IT_Puerta has counted the press and the release, giving 2. IT_DoorAnim and IT_PuertaA have
  // counted the one toggle, and IT_PueAnim has nothing to count.
  EXPECT_EQ(this->eventos, Rasgos<TypeParam>::eventosPorToque);

  objeto.setActive(false);
  // A press with a different action must not toggle the door either, yet it still refreshes the
  // spot.
  p.Interaccionar(TipoAccion::Soltar, false);
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(objeto.activeSelf());
}

TYPED_TEST(PuertaTest, BloqueadaSoloMuestraSuLeyenda) {
  TypeParam& p = this->Puerta([](TypeParam& x) {
    x.bloqueada = true;
    x.observacion = "Esta atascada";
  });
  // The enemy's door routine uses the same entry as the player's press.
  const Clips s = this->Suenan([&] { p.Interaccionar(Recoger, false); });
  // A stuck door is silent, whereas one that lacks its key plays puerta_cerrada.
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(this->Leyenda(), "Esta atascada");
  EXPECT_FALSE(p._abierta);
  EXPECT_FALSE(p._cerrojoAbierto);
}

TYPED_TEST(PuertaTest, AbrirSoloUnaVezIgnoraLosUsosSiguientes) {
  OJ_Posicion& lugar = this->Lugar();
  engine::GameObject& objeto = lugar.interactivoActivar->gameObject();
  TypeParam& p = this->Puerta([&](TypeParam& x) {
    x.abrirSoloUnaVez = true;
    x.posicion = &lugar;
  });
  p.Interaccionar(Recoger, false);
  ASSERT_TRUE(p._abierta);
  // Lets the opening sound end and gives the leaf time to move before the second use.
  this->w.stepSeconds(4);
  objeto.setActive(false);
  const int antes = this->eventos;
  const Clips s = this->Suenan([&] { p.Interaccionar(Recoger, false); });
  EXPECT_TRUE(s.empty());
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(objeto.activeSelf());
  // The ignored press still raises IT_Puerta's event, because that class raises it per call and
  // not per toggle.
  if constexpr (std::is_same_v<TypeParam, IT_Puerta>) {
    EXPECT_EQ(this->eventos, antes + 1);
  }
}

TYPED_TEST(PuertaTest, CerradaConLlave) {
  IT_Recogible& llave = this->Item("Llave");
  // This item is never assigned to the door's llave field, so opening with it shows that the match
  // is by class and not by identity.
  IT_Recogible& otra = this->Item("Otra llave de la misma clase");
  TypeParam& p = this->Puerta([&](TypeParam& x) {
    x.cerradaConLlave = true;
    x.llave = &llave;
    x.observacion = "Cerrada con llave";
  });
  engine::NavMeshObstacle* obstaculo = nullptr;
  // The discarded branch keeps navMeshObstacle from being required of IT_PuertaA. The pointer
  // stays null for that class, hence the later check before it is used.
  if constexpr (!std::is_same_v<TypeParam, IT_PuertaA>) {
    obstaculo = &p.gameObject().template addComponent<engine::NavMeshObstacle>();
    p.navMeshObstacle = obstaculo;
  }

  // Without the key: the caption and the locked sound.
  Clips s = this->Suenan([&] { p.Interaccionar(Recoger, false); });
  EXPECT_EQ(s, Clips{"puerta_cerrada 0.3"});
  EXPECT_EQ(this->Leyenda(), "Cerrada con llave");
  EXPECT_FALSE(p._abierta);

  // Any object of the key's exact class in the hand opens it, and stays in the hand.
  this->cartera->Asignar_ElementoEnCartera(&otra);
  s = this->Suenan([&] { p.Interaccionar(Recoger, false); });
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(p._cerrojoAbierto);
  EXPECT_EQ(this->cartera->ElementoEnCartera(), &otra);
  // With the key in hand, the first two classes go through unlocking: two sounds, hidden from the
  // hand, obstacle off. The other two just open, with one sound, and stay visible to the hand with
  // the obstacle still on.
  if constexpr (Rasgos<TypeParam>::llaveDesbloquea) {
    EXPECT_EQ(s, (Clips{"puerta_cerrada 0.3", "puerta_abriendose 0.475"}));
    EXPECT_FALSE(p.VisibleParaMano);
    EXPECT_FALSE(obstaculo->enabled());
  } else {
    EXPECT_EQ(s, Clips{"puerta_abriendose 0.475"});
    EXPECT_TRUE(p.VisibleParaMano);
    if (obstaculo) {
      EXPECT_TRUE(obstaculo->enabled());
    }
  }

  // From then on it opens and closes like an unlocked door, key or not.
  this->cartera->Vaciar();
  this->w.stepSeconds(4);
  EXPECT_EQ(this->Suenan([&] { p.Interaccionar(Recoger, false); }),
            Clips{"puerta_cerrandose 0.475"});
  EXPECT_FALSE(p._abierta);
  this->w.stepSeconds(4);
  EXPECT_EQ(this->Suenan([&] { p.Interaccionar(Recoger, false); }),
            Clips{"puerta_abriendose 0.475"});
}

// With cerradaConLlave set and llave null, an item in the hand must not count as a match. The door
// stays shut and logs an error.
TYPED_TEST(PuertaTest, LlaveSinAsignarEsUnErrorYNoAbre) {
  TypeParam& p = this->Puerta([](TypeParam& x) { x.cerradaConLlave = true; });
  IT_Recogible& algo = this->Item("Algo");
  this->cartera->Asignar_ElementoEnCartera(&algo);
  p.Interaccionar(Recoger, false);
  EXPECT_FALSE(p._abierta);
  EXPECT_TRUE(this->w.log().contains(engine::LogLevel::error, "no object given"));
}

// Scene bindings and delayed calls reach each class's own version by name.
TYPED_TEST(PuertaTest, LasOperacionesPorNombreLleganASuClase) {
  TypeParam& p = this->Puerta();
  engine::NavMeshObstacle* obstaculo = nullptr;
  if constexpr (!std::is_same_v<TypeParam, IT_PuertaA>) {
    obstaculo = &p.gameObject().template addComponent<engine::NavMeshObstacle>();
    p.navMeshObstacle = obstaculo;
  }
  const engine::TypeInfo& tipo = p.type();

  // Called directly, this operation plays the unlock sound, hides the door and turns the obstacle
  // off in all four classes, including the two that skip those steps when opened with the key.
  Clips s = this->Suenan([&] { EXPECT_TRUE(tipo.invoke(p, "Abrir_PuertaConCerrojo")); });
  EXPECT_EQ(s, (Clips{"puerta_cerrada 0.3", "puerta_abriendose 0.475"}));
  EXPECT_TRUE(p._abierta);
  EXPECT_TRUE(p._cerrojoAbierto);
  EXPECT_FALSE(p.VisibleParaMano);
  if (obstaculo) {
    EXPECT_FALSE(obstaculo->enabled());
  }

  this->w.stepSeconds(0.2);
  // The count is taken here because the first call may already have raised an event. The closing
  // call bypasses Interaccionar, so IT_Puerta adds 0, the two classes with one event per toggle
  // add 1, and IT_PueAnim adds 0.
  const int antes = this->eventos;
  s = this->Suenan([&] { EXPECT_TRUE(tipo.invoke(p, "Abrir_PuertaSinCerrojo", true)); });
  EXPECT_EQ(s, Clips{"puerta_cerrandose 0.475"});
  EXPECT_FALSE(p._abierta);
  // IT_Puerta raises its event per call of Interaccionar, the others per toggle.
  EXPECT_EQ(this->eventos - antes, Rasgos<TypeParam>::eventosPorToque == 1 ? 1 : 0);

  this->w.stepSeconds(0.2);
  EXPECT_EQ(this->Suenan([&] { EXPECT_TRUE(tipo.invoke(p, "PuertaCerrada")); }),
            Clips{"puerta_cerrada 0.3"});
}

// --- IT_Puerta's own swing ---

class PuertasTest : public PuertasBase {};

// One row of expected sounds per kind: a plain opening, a plain closing, an unlock that also
// opens, and the locked sound. An empty list means the call must be silent, so Locker is heard
// when it opens plainly but not when it is unlocked.
struct FilaSonido {
  IT_Puerta::TipoDeSonido tipo;
  Clips abrir, cerrar, desbloquear, cerrada;
};

TEST_F(PuertasTest, SonidosPorTipo) {
  using T = IT_Puerta::TipoDeSonido;
  const std::vector<FilaSonido> filas = {
      {T::Madera,
       {"puerta_abriendose 0.475"},
       {"puerta_cerrandose 0.475"},
       {"puerta_cerrada 0.3", "puerta_abriendose 0.475"},
       {"puerta_cerrada 0.3"}},
      {T::Tejido,
       {"puerta_metal_abrir 0.2"},
       {"puerta_metal_abrir 0.2"},
       {"puerta_metal_abrir 0.2"},
       {}},
      {T::Metal, {}, {}, {}, {}},
      {T::StandDoor,
       {"stdoorOpen 0.475"},
       {"stdoorClose 0.475"},
       {"stdoorClose 0.3", "stdoorOpen 0.475"},
       {}},
      {T::MiniMeta,
       {"OpenMetFence 0.475"},
       {"CloseMetFence 0.475"},
       {"CloseMetFence 0.3", "OpenMetFence 0.475"},
       {}},
      {T::Locker, {"OpenLocker 0.475"}, {"CloseLocker 0.475"}, {}, {}},
  };
  // The four calls depend on their order: the first opens the door, the second closes it, the
  // third unlocks and opens it from closed, and the last just plays the locked sound. The pauses
  // free the sources between calls, and destroying the door leaves the doorway empty for the next
  // row.
  for (const FilaSonido& f : filas) {
    SCOPED_TRACE(static_cast<int>(f.tipo));
    IT_Puerta& p = Crear<IT_Puerta>([&](IT_Puerta& x) { x.tipoDeSonido = f.tipo; });
    EXPECT_EQ(Suenan([&] { p.Abrir_PuertaSinCerrojo(true); }), f.abrir);
    EXPECT_TRUE(p._cerrojoAbierto) << "also for a kind without sound";
    w.stepSeconds(0.2);
    EXPECT_EQ(Suenan([&] { p.Abrir_PuertaSinCerrojo(true); }), f.cerrar);
    w.stepSeconds(0.2);
    EXPECT_EQ(Suenan([&] { p.Abrir_PuertaConCerrojo(); }), f.desbloquear);
    w.stepSeconds(0.2);
    EXPECT_EQ(Suenan([&] { p.PuertaCerrada(); }), f.cerrada);
    w.stepSeconds(0.2);
    w.world().destroy(p.gameObject());
  }
  // The three-kind classes play the first rows; IT_PuertaA's NoSound plays nothing.
  auto& a =
      Crear<IT_PuertaA>([](IT_PuertaA& x) { x.tipoDeSonido = IT_PuertaA::TipoDeSonido::NoSound; });
  EXPECT_TRUE(Suenan([&] { a.Abrir_PuertaSinCerrojo(true); }).empty());
  auto& d = Crear<IT_DoorAnim>(
      [](IT_DoorAnim& x) { x.tipoDeSonido = IT_DoorAnim::TipoDeSonido::Tejido; });
  EXPECT_EQ(Suenan([&] { d.Abrir_PuertaSinCerrojo(true); }), Clips{"puerta_metal_abrir 0.2"});
}

// The argument asks for sound, and the lock is marked open only along with it. With false the door
// opens even though it needs a key, since this operation does not ask for one, and _cerrojoAbierto
// stays false.
TEST_F(PuertasTest, SinSonidoNoAbreElCerrojo) {
  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) { x.cerradaConLlave = true; });
  EXPECT_TRUE(Suenan([&] { p.Abrir_PuertaSinCerrojo(false); }).empty());
  EXPECT_TRUE(p._abierta);
  EXPECT_FALSE(p._cerrojoAbierto);
}

TEST_F(PuertasTest, GiraSuaveHastaElAnguloYLlegaEnVelocidadSegundos) {
  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) {
    x.grados = 90;
    // Despite its name, _velocidad is the length of the swing in seconds: 2 s is 100 frames. The
    // loop below covers frames 2 to 99 and the step after it is frame 100, when the angle must be
    // exactly on target.
    x._velocidad = 2;
  });
  p.Interaccionar(Recoger, false);
  w.step();
  EXPECT_GT(AnguloY(p), 0.0f);
  EXPECT_LT(AnguloY(p), 0.1f) << "eased: it starts slowly";
  float anterior = AnguloY(p);
  for (int i = 2; i < 100; ++i) {
    w.step();
    ASSERT_GE(AnguloY(p), anterior) << "frame " << i;
    anterior = AnguloY(p);
    // Frame 50 is half the time. A symmetric ease from a fixed start would be at 45 degrees here;
    // easing from the current angle adds up faster, so the leaf is already past that.
    if (i == 50) {
      EXPECT_GT(anterior, 45.0f) << "each step eases from where the leaf is";
    }
  }
  w.step();
  EXPECT_FLOAT_EQ(AnguloY(p), 90);
  EXPECT_FALSE(Solida(p));
  w.stepSeconds(1);
  EXPECT_FLOAT_EQ(AnguloY(p), 90) << "at rest it holds the target";

  // Negative side, and only the axis angle changes.
  IT_Puerta& q = Crear<IT_Puerta>([](IT_Puerta& x) {
    x.grados = 70;
    x.positivo = false;
    x._velocidad = 0.5f;
  });
  q.Interaccionar(Recoger, false);
  // 0.6 s is a little longer than the 0.5 s swing, so the leaf is at rest. With positivo off, 70
  // degrees becomes -70.
  w.stepSeconds(0.6);
  EXPECT_NEAR(AnguloY(q), -70, 1e-3);
  EXPECT_NEAR(IT_Puerta::AnguloEnEje(q.transform(), 0), 0, 1e-3);
}

TEST_F(PuertasTest, ASegundoToqueAMitadDeGiroVuelveDesdeDondeEsta) {
  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) {
    x.grados = 90;
    x._velocidad = 2;
  });
  p.Interaccionar(Recoger, false);
  // 15 of the 100 frames: far enough to have left the closed position, not enough to arrive.
  w.stepSeconds(0.3);
  const float aMitad = AnguloY(p);
  ASSERT_GT(aMitad, 10.0f);
  ASSERT_LT(aMitad, 80.0f);

  p.Interaccionar(Recoger, false);
  w.step();
  EXPECT_NEAR(AnguloY(p), aMitad, 1.0f) << "a fresh time base: no jump";
  float anterior = AnguloY(p);
  EXPECT_LT(anterior, aMitad);
  // The way back takes the full 2 s although less than 90 degrees remain, so the leaf reaches 0 on
  // frame 100 after the second toggle and must not move outwards on the way.
  for (int i = 2; i < 100; ++i) {
    w.step();
    ASSERT_LE(AnguloY(p), anterior) << "frame " << i;
    anterior = AnguloY(p);
  }
  w.step();
  EXPECT_EQ(AnguloY(p), 0.0f) << "closed two seconds after the second toggle";
}

TEST_F(PuertasTest, AbiertaPorDefectoEmpiezaAbiertaSinMovimientoNiSonido) {
  Clips s = Suenan([&] {
    IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) {
      x.grados = 100;
      x.abiertaPorDefecto = true;
    });
    EXPECT_TRUE(p._abierta);
    EXPECT_FLOAT_EQ(AnguloY(p), 100);
    w.stepSeconds(1);
    EXPECT_FLOAT_EQ(AnguloY(p), 100);
    EXPECT_FALSE(Solida(p));
    // Starting open is not the same as having been unlocked, so the lock flag stays false.
    EXPECT_FALSE(p._cerrojoAbierto);
  });
  EXPECT_TRUE(s.empty());

  IT_PuertaA& a = Crear<IT_PuertaA>([](IT_PuertaA& x) { x.abiertaPorDefecto = true; });
  EXPECT_TRUE(a._abierta);
  // The animator parameter is read after one more frame; 1 stands for open and 0 for closed.
  // IT_PuertaA uses the same parameter name as IT_DoorAnim.
  w.step();
  EXPECT_EQ(
      a.gameObject().getComponent<engine::Animator>()->getInteger(IT_DoorAnim::parametroAnimador),
      1);
}

// The solid test follows the door's own axis: a door hinged about X or Z stays a trigger until
// its leaf is back near closed.
TEST_F(PuertasTest, SeVuelveSolidaAlCerrarSobreSuPropioEje) {
  for (const IT_Puerta::Eje eje : {IT_Puerta::Eje::X, IT_Puerta::Eje::Y, IT_Puerta::Eje::Z}) {
    SCOPED_TRACE(static_cast<int>(eje));
    IT_Puerta& p = Crear<IT_Puerta>([&](IT_Puerta& x) {
      x.eje = eje;
      x.grados = 80;
      x._velocidad = 1;
    });
    // The enum value doubles as the axis index that AnguloEnEje takes, so the order X, Y, Z must
    // stay 0, 1, 2.
    const int e = static_cast<int>(eje);
    EXPECT_TRUE(Solida(p));
    p.Interaccionar(Recoger, false);
    w.stepSeconds(1.2);
    EXPECT_FLOAT_EQ(IT_Puerta::AnguloEnEje(p.transform(), e), 80);
    EXPECT_FALSE(Solida(p));

    p.Interaccionar(Recoger, false);
    // Five frames are 0.1 s of a 1 s swing, so the leaf is still well away from closed.
    w.step(5);
    EXPECT_GT(std::fabs(IT_Puerta::AnguloEnEje(p.transform(), e)), 1.0f);
    EXPECT_FALSE(Solida(p)) << "still swinging shut";
    w.stepSeconds(1.2);
    EXPECT_TRUE(Solida(p));
    w.world().destroy(p.gameObject());
    w.step();
  }
}

// The player stands in the leaf's box while it closes.
TEST_F(PuertasTest, ConElJugadorDentroSigueSiendoTrigger) {
  auto& jugador = w.create("Jugador");
  jugador.tag = ES_Tags::Jugador;
  // This spot is clear of both doorways, one at z 0 and the other at z 10. The player returns here
  // to leave a box.
  jugador.transform().setPosition({5, 1, 5});
  auto& cc = jugador.addComponent<engine::CharacterController>();
  cc.height = 1.8f;
  cc.radius = 0.3f;

  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) {
    x.grados = 90;
    x._velocidad = 1;
  });
  IT_PuertaA& a = Crear<IT_PuertaA>({}, {0, 0, 10});
  for (IT_Interactivo* puerta : std::vector<IT_Interactivo*>{&p, &a}) {
    SCOPED_TRACE(puerta->name());
    puerta->Interaccionar(Recoger, false);
    w.stepSeconds(1.2);
    ASSERT_FALSE(Solida(*puerta));
    // Puts the player at the centre of the closed box while the door is open, so the leaf shuts
    // around them.
    jugador.transform().setPosition(puerta->transform().position() + Vector3{0.5f, 1, 0});
    w.step(2);
    puerta->Interaccionar(Recoger, false);
    w.stepSeconds(1.5);
    EXPECT_FALSE(Solida(*puerta)) << "closed, but the player is inside";

    jugador.transform().setPosition({5, 1, 5});
    w.step();
    EXPECT_TRUE(Solida(*puerta)) << "solid on the first frame after the player left";
  }
  // The player delays just the change to solid, not the movement: the leaf has still swung fully
  // shut.
  EXPECT_FLOAT_EQ(AnguloY(p), 0);
}

// --- The enemy is told through the door's trigger ---

TEST_F(PuertasTest, AvisaAlEnemigoQueLaToca) {
  auto& enemigo = w.add<EN_Enemigo>("Enemigo");
  enemigo.gameObject().tag = ES_Tags::Enemigo;
  enemigo.transform().setPosition({20, 1, 0});
  // A kinematic body stays where the test puts it, and together with the capsule it lets the
  // door's trigger detect the enemy.
  enemigo.gameObject().addComponent<engine::Rigidbody>().isKinematic = true;
  enemigo.gameObject().addComponent<engine::CapsuleCollider>();

  struct Caso {
    IT_Interactivo* puerta;
    bool avisa;
  };
  // The third door has the flag off. The fourth has it on, but IT_PueAnim does not tell the enemy.
  // The doors stand 5 units apart in z, so the enemy touches one at a time.
  const std::vector<Caso> casos = {
      {&Crear<IT_Puerta>([](IT_Puerta& x) { x.interaccionaConEnemigo = true; }, {0, 0, 0}), true},
      {&Crear<IT_DoorAnim>([](IT_DoorAnim& x) { x.interaccionaConEnemigo = true; }, {0, 0, 5}),
       true},
      {&Crear<IT_Puerta>({}, {0, 0, 10}), false},
      {&Crear<IT_PueAnim>([](IT_PueAnim& x) { x.interaccionaConEnemigo = true; }, {0, 0, 15}),
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.puerta->name() + " at z " + std::to_string(c.puerta->transform().position().z));
    // Open, so the leaf's collider is a trigger the enemy's body walks into.
    c.puerta->Interaccionar(Recoger, false);
    w.step(2);
    // For a door that must stay silent, the enemy should still hold the door it was told about
    // earlier, which is the second one for the last two cases.
    const engine::Ref<IT_PuertaBase> antes = enemigo.PuertaInformada();
    enemigo.transform().setPosition(c.puerta->transform().position() + Vector3{0.5f, 1, 0});
    w.step(2);
    enemigo.transform().setPosition({20, 1, 0});
    w.step(2);
    EXPECT_EQ(enemigo.PuertaInformada().get(), c.avisa ? c.puerta : antes.get());
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(PuertasTest, SinEnemigoEnLaEscenaSoloRegistraUnError) {
  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) { x.interaccionaConEnemigo = true; });
  auto& intruso = w.create("Intruso");
  // The tag alone makes the door look for an enemy to tell. This object has no EN_Enemigo, so the
  // search fails and must end in a logged error.
  intruso.tag = ES_Tags::Enemigo;
  intruso.transform().setPosition({20, 1, 0});
  intruso.addComponent<engine::Rigidbody>().isKinematic = true;
  intruso.addComponent<engine::CapsuleCollider>();
  p.Interaccionar(Recoger, false);
  w.step(2);
  intruso.transform().setPosition({0.5f, 1, 0});
  w.step(2);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no EN_Enemigo"));
}

// --- The animated door and its animator file ---

TEST_F(PuertasTest, LaPuertaAnimadaGiraConSuAnimadorYSeVuelveSolidaAlCerrar) {
  IT_DoorAnim& d = Crear<IT_DoorAnim>({});
  auto* animador = d.gameObject().getComponent<engine::Animator>();
  d.Interaccionar(Recoger, false);
  w.step();
  EXPECT_EQ(animador->getInteger(IT_DoorAnim::parametroAnimador), 1);
  EXPECT_FALSE(Solida(d));
  w.stepSeconds(2);
  EXPECT_NEAR(AnguloY(d), 90, 1e-3);

  d.Interaccionar(Recoger, false);
  // Half a second into closing, the parameter is already 0 while the leaf is still turning. The
  // collider follows the leaf's angle, not the parameter, so it is still a trigger.
  w.stepSeconds(0.5);
  EXPECT_EQ(animador->getInteger(IT_DoorAnim::parametroAnimador), 0);
  EXPECT_GT(AnguloY(d), 1.0f);
  EXPECT_FALSE(Solida(d)) << "still swinging";
  w.stepSeconds(1.5);
  EXPECT_NEAR(AnguloY(d), 0, 1e-3);
  EXPECT_TRUE(Solida(d));

  d.bloqueada = true;
  d.Disbloq();
  EXPECT_FALSE(d.bloqueada);
}

// --- Bad data takes a safe default ---

TEST_F(PuertasTest, DatosInvalidos) {
  IT_Puerta& p = Crear<IT_Puerta>([](IT_Puerta& x) {
    // 7 is outside the enum. ObtenerRotacion then answers zero instead of putting the 45 degrees
    // on some axis.
    x.eje = static_cast<IT_Puerta::Eje>(7);
    x.grados = 45;
  });
  EXPECT_EQ(p.ObtenerRotacion(), Vector3::zero());

  IT_Puerta& q = Crear<IT_Puerta>([](IT_Puerta& x) {
    x.grados = 60;
    x._velocidad = 0;
  });
  q.Interaccionar(Recoger, false);
  w.step();
  EXPECT_FLOAT_EQ(AnguloY(q), 60) << "no time to swing: at once, never NaN";

  // Crear adds a collider by itself, so this door is built by hand to leave it out.
  w.world().beginBatch();
  auto& sinCaja = w.create("Sin collider");
  sinCaja.addComponent<IT_Puerta>();
  w.world().endBatch();
  w.step(3);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "no collider"));
}

// --- The drawer ---

TEST_F(PuertasTest, ElCajonSeDeslizaYSuenaAlAbrirYAlCerrar) {
  // The list is static and shared by interactive objects, so it gets an entry first; otherwise
  // finding it empty later would prove nothing.
  IT_Interactivo::acciones = {TipoAccion::Salir};
  OJ_Posicion& lugar = Lugar();
  engine::GameObject& objeto = lugar.interactivoActivar->gameObject();
  IT_Cajon& c = Crear<IT_Cajon>([&](IT_Cajon& x) {
    x.eje = IT_Cajon::Eje::Z;
    x.recorrido = 0.4f;
    x.posicion = &lugar;
  });
  EXPECT_TRUE(IT_Interactivo::acciones.empty()) << "it wakes as a plain interactive object";
  EXPECT_TRUE(c.VisibleParaMano);

  EXPECT_TRUE(Suenan([&] { c.Interaccionar(Recoger, true); }).empty());
  EXPECT_FALSE(c.Abierto());
  EXPECT_TRUE(objeto.activeSelf()) << "a release only refreshes the spot";

  EXPECT_EQ(Suenan([&] { c.Interaccionar(Recoger, false); }), Clips{"cajon_abriendose 0.6"});
  // This offset is complete at once, while the drawer itself takes time to slide there, so its
  // position is read after 4 s.
  EXPECT_EQ(c.ObtenerPosicion(), Vector3(0, 0, 0.4f));
  w.stepSeconds(4);
  EXPECT_NEAR(c.transform().localPosition().z, 0.4f, 1e-3);

  EXPECT_EQ(Suenan([&] { c.Interaccionar(Recoger, false); }), Clips{"cajon_abriendose 0.6"});
  w.stepSeconds(4);
  EXPECT_NEAR(c.transform().localPosition().z, 0, 1e-3);

  // The drawer is closed again at this point, yet ObtenerPosicion gives -0.4 on X below: it
  // returns the offset for the open position whatever the current state. An axis outside the enum
  // gives zero.
  c.positivo = false;
  c.eje = static_cast<IT_Cajon::Eje>(-1);
  EXPECT_EQ(c.ObtenerPosicion(), Vector3::zero());
  c.eje = IT_Cajon::Eje::X;
  EXPECT_EQ(c.ObtenerPosicion(), Vector3(-0.4f, 0, 0));
}

// --- The test level, as a player meets it ---

// The level's start state; the doors, the key and the drawer are played through input in the
// level's own test.
class CasaPrueba : public ::testing::Test {
 protected:
  void SetUp() override {
    // ASSERT is needed here: if the level does not load, the test must stop before En looks for
    // its objects.
    ASSERT_TRUE(engine::SceneManager::of(w.world()).loadScene("casa_prueba"));
    w.step(3);
  }
  // The scene must hold an object with this name that carries a T, because both lookups are
  // dereferenced. EXPECT adds the missing name to the report but does not stop the test.
  template <class T>
  T& En(const std::string& nombre) {
    engine::GameObject* o = w.world().find(nombre);
    EXPECT_NE(o, nullptr) << nombre;
    return *o->getComponent<T>();
  }
  casa::test::HeadlessWorld w{0.02};
};

TEST_F(CasaPrueba, LosObjetosTomanLugaresDistintosYElLavaderoEmpiezaAbierto) {
  std::vector<engine::Transform*> lugares;
  for (const char* item : {"Botella", "Lata", "Azúcar", "Llave"}) {
    // An item's place is its parent in the hierarchy. Each parent must be a spawn point and differ
    // from those collected so far, so two items sharing a place fail on the second one.
    engine::Transform* padre = En<IT_Recogible>(item).transform().parent();
    ASSERT_TRUE(padre && padre->gameObject().getComponent<OJ_Posicion>()) << item;
    for (auto* otro : lugares) EXPECT_NE(otro, padre) << item;
    lugares.push_back(padre);
  }
  EXPECT_TRUE(En<IT_Puerta>("Puerta Lavadero")._abierta);
  EXPECT_FALSE(En<IT_Puerta>("Puerta Cocina")._abierta);
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

}  // namespace
