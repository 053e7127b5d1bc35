/*
 * Plays the level "receptores" as a player would, walking to items, picking them up and using them
 * on receptors, and checks the captions, events and door count that follow. Each test builds its
 * own Receptores, calls Preparar to load the level and find the door, then looks objects up by
 * type or name. Delayed events and captions depend on game time, so the seconds a test steps
 * decide what must have happened already and what must not. Each test ends by requiring a log
 * without warnings or errors.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"
#include "game/interaction/IE_IntEvent.h"
#include "game/interaction/IT_ObserMomentum.h"
#include "game/interaction/IT_Recogible.h"
#include "game/puzzles/estacion1/PZ_1_BotonDiamante.h"
#include "game/puzzles/estacion1/PZ_1_Puerta.h"
#include "game/puzzles/receptores/PZ_CaramelPuzzle.h"
#include "game/puzzles/receptores/PZ_LolliPuzzle.h"
#include "game/puzzles/receptores/PZ_LolliStick.h"
#include "game/puzzles/receptores/PZ_Predmet.h"
#include "game/puzzles/receptores/PZ_PueVorl.h"
#include "game/puzzles/receptores/PZ_Sugar.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;

struct Receptores : JugarNivel {
  Receptores() : JugarNivel(std::nullopt) {}
  PZ_PueVorl* puerta = nullptr;
  // A failed ASSERT returns only from this function, so callers wrap the call in
  // ASSERT_NO_FATAL_FAILURE. Without that a test would go on with a null puerta.
  void Preparar() {
    ASSERT_TRUE(Cargar("receptores")) << w().log().dump();
    puerta = PZ_PueVorl::puerta_Final.get();
    ASSERT_NE(puerta, nullptr);
  }
  template <class T>
  T* Uno() {
    return world().findObjectOfType<T>(true);
  }
  // Picks the item up and uses it on the receptor with a tap of the on-screen button.
  void Llevar(IT_Recogible& item, IT_Interactivo& receptor) {
    ASSERT_TRUE(IrA(item));
    Interactuar();
    ASSERT_EQ(EnMano(), &item);
    ASSERT_TRUE(IrA(receptor));
    ASSERT_TRUE(TocarBoton(TipoAccion::Recoger));
  }
};

TEST(Receptores, TheExactItemOpensAReceptorAndItsDelayedPartFollows) {
  Receptores r;
  ASSERT_NO_FATAL_FAILURE(r.Preparar());
  auto* caramelo = r.Uno<PZ_CaramelPuzzle>();
  auto* azucar = r.Uno<PZ_Sugar>();
  auto* palito = r.Uno<PZ_LolliStick>();
  ASSERT_TRUE(caramelo && azucar && palito);
  EXPECT_TRUE(caramelo->gameObject().activeInHierarchy()) << "the door switched its group on";

  ASSERT_TRUE(r.IrA(*caramelo));
  r.Interactuar();
  r.w().stepSeconds(0.4);
  EXPECT_EQ(r.Leyenda(), "Le falta azúcar.");

  // A wrong item stays in the hand.
  ASSERT_TRUE(r.IrA(*palito));
  r.Interactuar();
  ASSERT_TRUE(r.IrA(*caramelo));
  r.Interactuar();
  EXPECT_EQ(r.EnMano(), palito);
  EXPECT_FALSE(caramelo->Abierto());
  // The stick has to leave the hand first, because Llevar asserts that the hand holds the new item
  // after the pick-up.
  r.Soltar();
  r.w().stepSeconds(4);  // the caption line rests again

  // The listener is added before the use, so the count covers the whole delay. It is still 0 after
  // 0.5 s and 1 after 0.5 + 0.8 = 1.3 s, which places the event between the two.
  int retrasados = 0;
  caramelo->IEnBef.addListener([&] { ++retrasados; });
  ASSERT_NO_FATAL_FAILURE(r.Llevar(*azucar, *caramelo));
  EXPECT_TRUE(caramelo->Abierto());
  EXPECT_TRUE(azucar->Suprimido());
  EXPECT_EQ(r.EnMano(), nullptr);
  EXPECT_FALSE(caramelo->VisibleParaMano);
  // The count is 0 after a fresh load. It must be 1 here although the button delivers both a press
  // and a release.
  EXPECT_EQ(r.puerta->puzles_Desbloqueados, 1) << "its opening event reports once";
  EXPECT_NE(r.Leyenda(), "Le falta azúcar.") << "the release found it open and did nothing";
  r.w().stepSeconds(0.5);
  EXPECT_EQ(retrasados, 0);
  r.w().stepSeconds(0.8);
  EXPECT_EQ(retrasados, 1);
  EXPECT_EQ(r.Leyenda(), "Huele a caramelo.");

  r.Interactuar();  // open, without its item: nothing
  r.w().stepSeconds(0.4);
  EXPECT_EQ(r.Leyenda(), "Huele a caramelo.");
  EXPECT_EQ(r.w().log().warningsAndErrors(), 0) << r.w().log().dump();
}

TEST(Receptores, TheCardReaderTakesOnlyTheDiamondButtonAndShowsNoDelayedCaption) {
  Receptores r;
  ASSERT_NO_FATAL_FAILURE(r.Preparar());
  auto* lector = r.Uno<PZ_Predmet>();
  auto* boton = r.Uno<PZ_1_BotonDiamante>();
  ASSERT_TRUE(lector && boton);
  ASSERT_TRUE(r.IrA(*lector));
  r.Interactuar();
  r.w().stepSeconds(0.4);
  // The expected text is a constant of PZ_1_Puerta, so a new wording there needs no edit here.
  EXPECT_EQ(r.Leyenda(), PZ_1_Puerta::textoBloqueadaPredeterminado);
  int retrasados = 0;
  lector->IEnBef.addListener([&] { ++retrasados; });
  ASSERT_NO_FATAL_FAILURE(r.Llevar(*boton, *lector));
  EXPECT_TRUE(lector->Abierto());
  // The 1.5 s outlast the delay, and the counted event proves it, so an empty caption cannot come
  // from looking too early.
  r.w().stepSeconds(1.5);
  EXPECT_EQ(retrasados, 1);
  EXPECT_EQ(r.Leyenda(), "") << "no delayed caption";
  EXPECT_EQ(r.w().log().warningsAndErrors(), 0) << r.w().log().dump();
}

TEST(Receptores, TwoReportsUnlockTheDoorWhoseFirstUseOpensIt) {
  Receptores r;
  ASSERT_NO_FATAL_FAILURE(r.Preparar());
  PZ_PueVorl& puerta = *r.puerta;
  auto* collider = puerta.getComponent<engine::BoxCollider>();
  int despues = 0;
  int abiertas = 0;
  puerta.PosleVipolneniya.addListener([&] { ++despues; });
  puerta.Open.addListener([&] { ++abiertas; });
  // Five frames with no report must leave the per-frame event silent, which gives the later counts
  // their base.
  r.w().step(5);
  EXPECT_FALSE(collider->enabled());
  EXPECT_FALSE(puerta.VisibleParaMano);
  EXPECT_EQ(despues, 0);

  // The switches: a tap counts one, a second tap on the same switch nothing.
  IE_IntEvent* interruptor = r.Buscar<IE_IntEvent>("Interruptor 1");
  ASSERT_NE(interruptor, nullptr);
  ASSERT_TRUE(r.IrA(*interruptor, 1.2f, 20, {-1, 0, 0}));
  ASSERT_TRUE(r.TocarBoton(TipoAccion::Recoger));
  EXPECT_EQ(puerta.puzles_Desbloqueados, 1);
  EXPECT_TRUE(interruptor->Usado());
  // The used switch leaves the hand's view in a later frame than the use, hence the step before
  // the check.
  r.w().step();
  EXPECT_FALSE(interruptor->VisibleParaMano);
  // Whether this tap finds a button is left unchecked. What matters is that neither way of using
  // the switch raises the count again.
  r.TocarBoton(TipoAccion::Recoger);
  r.Interactuar();
  EXPECT_EQ(puerta.puzles_Desbloqueados, 1);
  EXPECT_FALSE(collider->enabled());

  IE_IntEvent* otro = r.Buscar<IE_IntEvent>("Interruptor 2");
  ASSERT_TRUE(r.IrA(*otro, 1.2f, 20, {-1, 0, 0}));
  r.Interactuar();
  EXPECT_EQ(puerta.puzles_Desbloqueados, 2);
  // Frames that ran during the use may already have raised the event, so the number is kept as a
  // base and only the difference over the next 10 frames is compared exactly.
  const int desbloqueada = despues;
  EXPECT_GE(desbloqueada, 1);
  r.w().step(10);
  EXPECT_TRUE(collider->enabled());
  EXPECT_TRUE(puerta.VisibleParaMano);
  EXPECT_EQ(despues - desbloqueada, 10) << "every frame once unlocked";

  ASSERT_TRUE(r.IrA(puerta, 1.5f, 20, {0, 0, 1}));
  // The second use meets a door that is already open and must not raise Open again.
  r.Interactuar();
  r.Interactuar();
  EXPECT_EQ(abiertas, 1);
  EXPECT_TRUE(puerta.Abierta());
  const int antes = despues;
  r.w().step(3);
  EXPECT_EQ(despues, antes + 3) << "and after the use";
  EXPECT_EQ(r.w().log().warningsAndErrors(), 0) << r.w().log().dump();
}

TEST(Receptores, TheTimedCaptionObjectSpeaksOnceSwitchedOnThenSwitchesItselfOff) {
  Receptores r;
  ASSERT_NO_FATAL_FAILURE(r.Preparar());
  auto* soporte = r.Uno<PZ_LolliPuzzle>();
  auto* palito = r.Uno<PZ_LolliStick>();
  auto* aviso = r.Uno<IT_ObserMomentum>();
  ASSERT_TRUE(soporte && palito && aviso);
  ASSERT_NO_FATAL_FAILURE(r.Llevar(*palito, *soporte));
  r.w().stepSeconds(1.3);
  EXPECT_TRUE(aviso->gameObject().activeSelf()) << "switched on by the delayed event";
  EXPECT_EQ(r.Leyenda(), "Encaja perfecto.");
  r.w().stepSeconds(1.0);  // its caption, asked for 1 s after it came on
  EXPECT_EQ(r.Leyenda(), "Algo cambió en la puerta.");
  EXPECT_TRUE(aviso->enabled());
  // This makes 1.3 + 1.0 + 2.4 = 4.7 s since the use, with the component still on; 0.4 s later, at
  // 5.1 s, it must be off.
  r.w().stepSeconds(2.4);
  EXPECT_TRUE(aviso->enabled());
  r.w().stepSeconds(0.4);
  EXPECT_FALSE(aviso->enabled()) << "delay + 2 s after its caption";
  EXPECT_EQ(r.w().log().warningsAndErrors(), 0) << r.w().log().dump();
}

}  // namespace
