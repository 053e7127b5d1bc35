/*
 * Plays the shotgun station through simulated player input: a key opens a case, the case holds the
 * gun, a shell loads it, and a shot frees a padlocked door or knocks the enemy down. The first
 * fixture loads the house and offers the steps as helpers that build on each other, so a test can
 * start with the gun already in hand. Later tests use a second fixture, a bare world with one bone
 * and an optional wall, to check exactly where the spring that pulls a hit bone is anchored.
 * Several tests end by requiring a log without warnings or errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/key_code.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Ragdoll.h"
#include "game/player/JG_Brazo.h"
#include "game/puzzles/dron/DR_Llave.h"
#include "game/puzzles/estacion5/PZ_5_Arma.h"
#include "game/puzzles/estacion5/PZ_5_CajaArma.h"
#include "game/puzzles/estacion5/PZ_5_Cartucho.h"
#include "game/puzzles/estacion5/PZ_5_LanzarHueso.h"
#include "game/puzzles/estacion5/PZ_5_Puerta.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;
using engine::Vector3;

// Station 5 in the house, on Fantasma (all stations in play, the enemy ignores the player).
// The drone's key is not fetched here: the set-up lays one on the gun room's floor before play.
struct Estacion5 {
  JugarNivel j{ES_EstadoJuego::Dificultad::Fantasma};
  // These stay null until Cargar has succeeded, and the helpers below use them without checking.
  PZ_5_CajaArma* caja = nullptr;
  PZ_5_Arma* arma = nullptr;
  PZ_5_Puerta* puerta = nullptr;
  PZ_5_Cartucho* cartuchoSala = nullptr;
  PZ_5_Cartucho* cartuchoPared = nullptr;
  DR_Llave* llave = nullptr;
  JG_Brazo* brazo = nullptr;

  void Cargar() {
    ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
    caja = j.world().findObjectOfType<PZ_5_CajaArma>();
    // The `true` includes inactive objects. The shotgun is inactive while its case is closed, so a
    // plain search would not find it.
    arma = j.world().findObjectOfType<PZ_5_Arma>(true);
    puerta = j.world().findObjectOfType<PZ_5_Puerta>();
    cartuchoSala = j.Buscar<PZ_5_Cartucho>("Cartucho 1");
    cartuchoPared = j.Buscar<PZ_5_Cartucho>("Cartucho 2");
    brazo = j.world().findObjectOfType<JG_Brazo>();
    ASSERT_TRUE(caja && arma && puerta && cartuchoSala && cartuchoPared && brazo);
    // Reportes dereferences this instance without a check, so its absence has to end the set-up
    // here.
    ASSERT_TRUE(PZ_Puerta_Final::puerta_Final.get());
    ColocarLlave({8.6f, -3.45f, -4.2f});
  }

  // The layer makes the key something the player can interact with, and the body and collider let
  // it come to rest on the floor. The steps at the end give it time to settle before anyone walks
  // up to it.
  void ColocarLlave(const Vector3& posicion) {
    engine::GameObject& o = j.world().createObject("Llave Dron");
    o.setLayer(j.world().layers().index(ES_Tags::Interactivo));
    o.transform().setPosition(posicion);
    o.addComponent<engine::Rigidbody>().mass = 0.3f;
    o.addComponent<engine::BoxCollider>().size = {0.2f, 0.05f, 0.3f};
    llave = &o.addComponent<DR_Llave>();
    llave->Nombre = "Llave del dron";
    llave->escalaBrazo = 1;
    j.w().step(10);
  }

  // Stricter than Usar: the item must end up in the player's hand, so a refused pick-up fails at
  // once and not at some later step.
  void Tomar(IT_Interactivo& item) {
    ASSERT_TRUE(j.IrA(item)) << item.gameObject().name;
    j.Interactuar();
    ASSERT_EQ(j.EnMano(), &item) << item.gameObject().name;
  }
  // Checks only that the player gets there, not what the key press does, so it also serves for
  // uses that are meant to be refused.
  void Usar(IT_Interactivo& objeto, float distancia = 1.2f) {
    ASSERT_TRUE(j.IrA(objeto, distancia)) << objeto.gameObject().name;
    j.Interactuar();
  }
  // The key opens the case; the shotgun is then taken out of it.
  void TomarArma() {
    ASSERT_NO_FATAL_FAILURE(Tomar(*llave));
    ASSERT_NO_FATAL_FAILURE(Usar(*caja));
    ASSERT_TRUE(caja->Abierta());
    // The lid takes a while to swing out of the way, and the gun is reached for only after that.
    // The key is still in hand then, so Tomar also proves that the gun takes its place.
    j.w().stepSeconds(3);
    ASSERT_NO_FATAL_FAILURE(Tomar(*arma));
  }
  // The clip is compared as well because a playing source alone does not prove a shot; it could be
  // another sound of the gun.
  bool SuenaDisparo() const {
    const engine::AudioSource* fuente = arma->audioSource.get();
    return fuente && fuente->isPlaying() && fuente->clip == Sonidos::sonidos->escopeta_disparo;
  }
  // This is the exit door's total and not a difference, so the tests that expect 1 rely on a
  // freshly loaded level starting at 0.
  int Reportes() const { return PZ_Puerta_Final::puerta_Final->puzles_Desbloqueados; }
  // Faces the padlocked door from the gun room, the hasp in view.
  void FrenteAlCandado() { ASSERT_TRUE(j.IrA(*puerta, 1.5f)); }
};

TEST(Estacion5, TheCaseOpensOnlyWithTheDroneKeyAndNeverCloses) {
  Estacion5 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  // The case's component sits on the lid itself, so this transform is the part that swings.
  engine::Transform& tapa = e.caja->transform();
  // A point 0.3 out from the pivot is tracked because the pivot's own height would not show the
  // lid rising.
  const float alturaCerrada = tapa.transformPoint({0, 0, 0.3f}).y;
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.caja));
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Necesitas una llave para abrirla.");
  EXPECT_FALSE(e.caja->Abierta());
  EXPECT_FALSE(e.arma->gameObject().activeSelf()) << "the shotgun waits in the closed case";

  ASSERT_NO_FATAL_FAILURE(e.Tomar(*e.llave));
  // The hand button's press opens it, the release finds it opening.
  ASSERT_TRUE(e.j.IrA(*e.caja));
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Recoger));
  EXPECT_TRUE(e.caja->Abierta());
  EXPECT_TRUE(e.arma->gameObject().activeSelf());
  EXPECT_EQ(e.j.EnMano(), e.llave) << "the key stays with the player";
  e.j.w().stepSeconds(1);
  // One second after opening the lid must have passed 60 of its 105 degrees; the second reading,
  // 4.5 s later, has to be near the end. Together they show a swing that slows down.
  const float angulo1 =
      engine::Quaternion::angle(tapa.localRotation(), engine::Quaternion::identity());
  e.j.w().stepSeconds(4.5);
  const float angulo2 =
      engine::Quaternion::angle(tapa.localRotation(), engine::Quaternion::identity());
  EXPECT_GT(angulo1, 60) << "fast at first";
  EXPECT_NEAR(angulo2, 105, 3) << "slowing towards the open pose";
  // An angle says nothing about direction, so a lid swinging downwards would pass the checks
  // above. The height rules that out.
  EXPECT_GT(tapa.transformPoint({0, 0, 0.3f}).y, alturaCerrada + 0.2f) << "the lid lifts";

  // Used again, with the key or without it, it stays open.
  e.j.Interactuar();
  // The first repeat use is made with the key in hand; dropping it sets up the one without.
  e.j.Soltar();
  e.j.w().stepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.caja));
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Necesitas una llave para abrirla.");
  // Compared with the angle measured earlier and not with 105, so that even a small movement
  // caused by the repeat uses is noticed.
  EXPECT_NEAR(engine::Quaternion::angle(tapa.localRotation(), engine::Quaternion::identity()),
              angulo2, 1);
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

TEST(Estacion5, ShellsLoadOneShotEachAndTheFireButtonShowsForTheLoadedShotgunInHand) {
  Estacion5 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  // The interact key ignores the hand icon: the shell loads the shotgun still in its case.
  EXPECT_FALSE(e.cartuchoSala->VisibleParaMano);
  // Loading does not require holding the gun: it is still inactive in the case here, yet it takes
  // the shell.
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.cartuchoSala));
  EXPECT_TRUE(e.arma->Cargada);
  EXPECT_FALSE(e.cartuchoSala->gameObject().activeSelf());
  // Boton gives an empty text when the action is not on offer, which is how this test reads a
  // hidden button.
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "") << "not in hand";

  // A second shell on the loaded gun (the interact key again) is not used up.
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.cartuchoPared));
  // The shell has to survive, as it is the one that reloads the gun at the end of this test.
  EXPECT_TRUE(e.cartuchoPared->gameObject().activeSelf());

  ASSERT_NO_FATAL_FAILURE(e.TomarArma());
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "Disparar");
  e.j.Soltar();
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "") << "dropped";
  // Gives the dropped gun time to come to rest before the player goes to pick it up.
  e.j.w().stepSeconds(1);
  ASSERT_NO_FATAL_FAILURE(e.Tomar(*e.arma));
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "Disparar");

  // One tap, one shot: the press fires and unloads, the release finds the gun empty.
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Disparar));
  EXPECT_FALSE(e.arma->Cargada);
  EXPECT_TRUE(e.SuenaDisparo());
  EXPECT_TRUE(e.brazo->animatorBrazoMovimiento->currentStateInfo().isName("Disparar"));
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "");
  EXPECT_FALSE(e.j.TocarBoton(TipoAccion::Disparar)) << "hidden while unloaded";
  // The first shot's sound must have ended before the next attempt; otherwise SuenaDisparo would
  // still be true and the check after the key press would prove nothing. The ASSERT below confirms
  // the silence.
  e.j.w().stepSeconds(2.5);
  ASSERT_FALSE(e.SuenaDisparo());
  // The key does not go through the on-screen button, so hiding the button is not enough: the gun
  // itself has to refuse.
  e.j.input().tapKey(engine::KeyCode::space);  // the desktop fire key, unloaded
  e.j.w().step(2);
  EXPECT_FALSE(e.SuenaDisparo()) << "an unloaded shotgun does nothing";
  EXPECT_FALSE(e.puerta->Destruida());

  // The same flag was false for the other shell at the start, when the gun was not in hand. The
  // tap below needs it, since the hand button follows this flag while the interact key does not.
  EXPECT_TRUE(e.cartuchoPared->VisibleParaMano) << "offered to the unloaded shotgun in hand";
  ASSERT_TRUE(e.j.IrA(*e.cartuchoPared, 1.2f, 30));
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Recoger));
  EXPECT_TRUE(e.arma->Cargada);
  EXPECT_FALSE(e.cartuchoPared->gameObject().activeSelf());
  EXPECT_EQ(e.j.Boton(TipoAccion::Disparar), "Disparar") << "loaded again";
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

// End to end, by the player's actions alone: the key, the case, the shotgun, a shell and the
// shot at the padlock.
TEST(Estacion5, AShotAtThePadlockFreesTheDoorAndReportsTheStationOnce) {
  Estacion5 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  ASSERT_NO_FATAL_FAILURE(e.TomarArma());
  // Here the gun is already in hand when the shell is used, the reverse of the order in the
  // previous test.
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.cartuchoSala));
  ASSERT_TRUE(e.arma->Cargada);

  ASSERT_NO_FATAL_FAILURE(e.FrenteAlCandado());
  // Even with a loaded gun in hand the interact key only brings up the caption; breaking the
  // padlock takes a shot.
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Tiene un candado muy resistente.");
  EXPECT_TRUE(e.puerta->VisibleParaMano);

  engine::GameObject* candado = e.puerta->candado.get();
  engine::GameObject* cierre = e.puerta->cierre.get();
  ASSERT_TRUE(candado && cierre);
  // Taken before the shot, as the fall is measured against it.
  const float alturaCandado = candado->transform().position().y;
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Disparar));
  EXPECT_TRUE(e.puerta->Destruida());
  EXPECT_EQ(e.Reportes(), 1);
  EXPECT_FALSE(e.puerta->collider->enabled()) << "the passage is free";
  EXPECT_FALSE(e.puerta->VisibleParaMano);
  // Both pieces have to become ordinary falling bodies. A kinematic body would ignore gravity, and
  // without a collider it would drop through the floor.
  for (engine::GameObject* pieza : {candado, cierre}) {
    const auto* cuerpo = pieza->getComponent<engine::Rigidbody>();
    EXPECT_FALSE(cuerpo->isKinematic) << pieza->name;
    EXPECT_TRUE(cuerpo->useGravity) << pieza->name;
    EXPECT_TRUE(pieza->getComponent<engine::Collider>()->enabled()) << pieza->name;
  }
  e.j.w().stepSeconds(1.5);
  EXPECT_LT(candado->transform().position().y, alturaCandado - 0.4f) << "the padlock falls";

  // Another shell and another shot at the hasp: no second report, no caption any more.
  ASSERT_TRUE(e.j.IrA(*e.cartuchoPared, 1.2f, 30));
  e.j.Interactuar();
  ASSERT_TRUE(e.arma->Cargada);
  ASSERT_NO_FATAL_FAILURE(e.FrenteAlCandado());
  e.j.Interactuar();
  e.j.w().stepSeconds(0.4);
  // The earlier caption has had time to go, so seeing the same text again would mean that the door
  // still answers as locked.
  EXPECT_NE(e.j.Leyenda(), "Tiene un candado muy resistente.");
  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Disparar));
  EXPECT_EQ(e.Reportes(), 1);

  // Through the doorway into the closet.
  ASSERT_TRUE(e.j.CaminarA({9, -3.5f, -1.9f}));
  // Getting past this line proves that the doorway can really be walked through, not just that the
  // door's collider reports itself as disabled.
  EXPECT_GT(e.j.Posicion().z, -2.4f);
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

// Turns the view until the shot's line meets one of the enemy's bones; false after `limite`.
bool ApuntarAlHueso(Estacion5& e, const engine::Transform& hueso, double limite) {
  const engine::Transform& camara = *e.arma->camaraJugador;
  // Solid scenery and interactive objects are included so that something standing in front of the
  // bone blocks the ray and the aim does not count.
  const std::uint32_t capas =
      e.j.world().layers().mask({ES_Tags::Estatico, ES_Tags::Estatico_F, ES_Tags::Interactivo,
                                 ES_Tags::Interactivo_C, ES_Tags::Hueso});
  // The limit is in game time, which advances with each step below, so the loop ends however fast
  // the machine runs.
  const double fin = e.j.w().gameTime() + limite;
  while (e.j.w().gameTime() < fin) {
    float guinada = 0;
    float cabeceo = 0;
    // Measured afresh in every round, because both the camera and the target may have moved in the
    // last step. The errors come back through the two reference arguments.
    casa::test::Errores(camara, hueso.position() - camara.position(), guinada, cabeceo);
    const auto golpe = engine::PhysicsWorld::of(e.j.world())
                           .raycast(camara.position(), camara.forward(), 100, capas,
                                    engine::QueryTriggerInteraction::ignore);
    // Any bone will do, not just the one aimed at, since another may lie in front of it. Both
    // errors must also be under 2 degrees, so that a ray merely sweeping across a bone does not
    // end the search.
    if (golpe && golpe->rigidbody && golpe->rigidbody->gameObject().compareTag(ES_Tags::Hueso) &&
        std::abs(guinada) < 2 && std::abs(cabeceo) < 2) {
      // An axis keeps its value until it is cleared, so without this the view would go on turning.
      // The steps afterwards let it come to rest before the caller reads the camera.
      e.j.input().clearAxis("Mouse X");
      e.j.input().clearAxis("Mouse Y");
      e.j.w().step(3);
      return true;
    }
    // The remaining error sets the turning input for just one step, and then it is measured again,
    // so the view closes in on the bone.
    e.j.input().setAxis("Mouse X", casa::test::Eje(guinada));
    e.j.input().setAxis("Mouse Y", casa::test::Eje(cabeceo));
    e.j.w().step();
  }
  return false;
}

TEST(Estacion5, ABoneHitKnocksTheEnemyDownAndJerksTheBoneAlongTheShot) {
  Estacion5 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  // The enemy stands where it starts, in the main basement.
  for (auto* agente : e.j.world().findObjectsOfType<engine::NavMeshAgent>())
    agente->setEnabled(false);
  // The named bone is only something to aim at; the bone that is really hit is read from the ray
  // below.
  auto* ragdoll = e.j.world().findObjectOfType<EN_Ragdoll>();
  auto* columna = e.j.Buscar<PZ_5_LanzarHueso>("Columna");
  ASSERT_TRUE(ragdoll && columna);
  ASSERT_NO_FATAL_FAILURE(e.TomarArma());
  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.cartuchoSala));
  ASSERT_TRUE(e.j.CaminarA({3.5f, -3.5f, -5}, 30));
  ASSERT_TRUE(ApuntarAlHueso(e, columna->transform(), 10));

  // Where the shot goes, as the shotgun will see it.
  const engine::Transform& camara = *e.arma->camaraJugador;
  // Copies are kept because the camera may move once the shot is fired, and the anchor has to be
  // compared with the line as it was before.
  const Vector3 origen = camara.position();
  const Vector3 direccion = camara.forward();
  auto& fisica = engine::PhysicsWorld::of(e.j.world());
  const auto golpe = fisica.raycast(
      origen, direccion, 100,
      e.j.world().layers().mask({ES_Tags::Estatico, ES_Tags::Interactivo, ES_Tags::Hueso}),
      engine::QueryTriggerInteraction::ignore);
  ASSERT_TRUE(golpe && golpe->rigidbody);
  // Taken from the body that the ray met, so the checks follow the right bone even if it is not
  // the one aimed at.
  auto* lanzar = golpe->rigidbody->getComponent<PZ_5_LanzarHueso>();
  ASSERT_NE(lanzar, nullptr);
  const auto pared =
      fisica.raycast(origen, direccion, 100, e.j.world().layers().mask({ES_Tags::Estatico}),
                     engine::QueryTriggerInteraction::ignore);
  ASSERT_TRUE(pared);
  // A wall nearer than 3 units behind the hit would pull the anchor in and break the distance
  // check below, so the scene must be shown to have that room.
  ASSERT_GT(pared->distance, golpe->distance + 3) << "open space behind the enemy";
  const Vector3 antes = golpe->rigidbody->position();

  ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Disparar));
  EXPECT_TRUE(ragdoll->RagdollActivo());
  ASSERT_NE(lanzar->Resorte(), nullptr);
  const Vector3 ancla = lanzar->Resorte()->transform().position();
  // With a hit 6 units away the anchor belongs 9 units along the line.
  EXPECT_LT(Vector3::distance(ancla, origen + direccion * (golpe->distance + 3)), 0.1f)
      << "3 units behind the hit, on the shot line";
  // No time is stepped between the tap and this check, so the bone must have moved during the tap
  // itself.
  EXPECT_GT(Vector3::dot(golpe->rigidbody->position() - antes, direccion), 0.15f)
      << "jerked away from the player";
  e.j.w().stepSeconds(0.2);
  EXPECT_TRUE(lanzar->Resorte()->isInert()) << "released after 0.1 s";
  EXPECT_EQ(e.j.w().log().warningsAndErrors(), 0) << e.j.w().log().dump();
}

// The anchor rule on its own, in a bare world: a bone on the Hueso layer and a wall behind it.
struct Tiro {
  // The bone sits at the origin's x and z, and the shot comes from z = 5 towards negative z, so
  // the expected positions can be worked out by hand along one axis.
  casa::test::HeadlessWorld w;
  PZ_5_LanzarHueso* hueso = nullptr;
  engine::Rigidbody* cuerpo = nullptr;
  const Vector3 origen{0, 1, 5};
  const Vector3 impacto{0, 1, 0.15f};  // the bone's front face, 4.85 from the origin

  // A `paredZ` of 0 means no wall at all, so a wall cannot be placed at that position.
  explicit Tiro(float paredZ) {
    w.world().layers().setName(8, ES_Tags::Estatico);
    w.world().layers().setName(13, ES_Tags::Hueso);
    engine::GameObject& o = w.create("Hueso");
    o.setLayer(13);
    o.transform().setPosition({0, 1, 0});
    cuerpo = &o.addComponent<engine::Rigidbody>();
    // With gravity off, the spring is the only thing that can set the bone moving, which the
    // velocity checks depend on.
    cuerpo->useGravity = false;
    // Half of 0.3 puts the front face at z = 0.15, the point given in `impacto`; the two must
    // change together.
    o.addComponent<engine::BoxCollider>().size = {0.3f, 0.3f, 0.3f};
    hueso = &o.addComponent<PZ_5_LanzarHueso>();
    if (paredZ != 0) {
      engine::GameObject& pared = w.create("Pared");
      pared.setLayer(8);
      pared.transform().setPosition({0, 1, paredZ});
      // The wall is 0.2 thick, so the face towards the bone lies at `paredZ` + 0.1.
      pared.addComponent<engine::BoxCollider>().size = {6, 6, 0.2f};
    }
    // One step lets the world take in the new objects before the first shot looks for a wall.
    w.step();
  }
  // The bone is told where it was hit and does not have to find out; 3 is how far behind that
  // point the anchor should go.
  void Disparar() { hueso->Disparar(origen, {0, 0, -1}, 3, impacto); }
};

TEST(Estacion5LanzarHueso, TheAnchorGoesThreeBehindTheHitOrToACloserWall) {
  struct Caso {
    float paredZ;
    float anclaZ;
  };
  // Far wall: 4.85 + 3 from the origin. Wall 1.55 behind the hit: at the wall's face.
  for (const Caso c : {Caso{-10, 5 - 7.85f}, Caso{-1.5f, -1.4f}}) {
    Tiro t(c.paredZ);
    t.Disparar();
    ASSERT_NE(t.hueso->Resorte(), nullptr) << c.paredZ;
    EXPECT_NEAR(t.hueso->Resorte()->transform().position().z, c.anclaZ, 1e-3f) << c.paredZ;
    EXPECT_EQ(t.hueso->Resorte()->connectedBody.get(), t.cuerpo);
    // The first check falls inside the 0.1 s for which the spring pulls and the second, at 0.15 s,
    // after it.
    t.w.stepSeconds(0.05);
    EXPECT_LT(t.cuerpo->velocity().z, -0.5f) << "pulled along the shot, " << c.paredZ;
    t.w.stepSeconds(0.1);
    EXPECT_TRUE(t.hueso->Resorte()->isInert()) << c.paredZ;
  }
}

TEST(Estacion5LanzarHueso, NothingBehindMeansNoPullAndLaterHitsReuseTheAnchor) {
  Tiro suelto(0);
  suelto.Disparar();
  EXPECT_EQ(suelto.hueso->Resorte(), nullptr);
  suelto.w.stepSeconds(0.1);
  // No anchor was made, so the bone has to stay at rest.
  EXPECT_NEAR(suelto.cuerpo->velocity().magnitude(), 0, 1e-4f);

  Tiro t(-10);
  t.Disparar();
  engine::SpringJoint* primero = t.hueso->Resorte();
  // Long enough for the first pull to be over, so that the second shot meets an anchor that has
  // already been released.
  t.w.stepSeconds(0.3);
  t.Disparar();
  EXPECT_EQ(t.hueso->Resorte(), primero) << "one anchor per bone";
  EXPECT_FALSE(primero->isInert()) << "connected again";
  // Comparing the pointer would miss a second joint made alongside the first, so the joints in the
  // whole world are counted too.
  int anclas = 0;
  for (auto* j : t.w.world().findObjectsOfType<engine::SpringJoint>()) anclas += j != nullptr;
  EXPECT_EQ(anclas, 1);
  EXPECT_EQ(t.w.log().warningsAndErrors(), 0) << t.w.log().dump();
}

}  // namespace
