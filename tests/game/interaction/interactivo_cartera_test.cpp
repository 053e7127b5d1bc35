/*
 * Covers how sets of actions reach the HUD's buttons and how the holder keeps its two slots. The
 * action tests go through the static IT_Interactivo::AsignarAcciones, which compares the new set
 * with a shared cache and passes a changed one to the UI_Canvas; the outcome is read back from the
 * button objects. That cache outlives a single test, so the fixture first wakes a plain
 * interactive object to empty it. The holder tests assign objects to the in-hand and in-use slots
 * and then query them by object or by class, also after one has been destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/image.h"
#include "game/hud/UI_Canvas.h"
#include "game/interaction/EC_Collider.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"
#include "tests/support/headless_world.h"

namespace {

using A = TipoAccion;

class Llave : public IT_Interactivo {};
class LlaveMaestra : public Llave {};     // a subclass of the key's class
class Moneda : public IT_Interactivo {};  // another class with the same base

// A HUD with one button per action below, plus a second button for Salir.
class AccionesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // An interactive object of a class without its own set-up: empties what other tests left.
    w.add<IT_Interactivo>("previo");
    auto& hud = w.create("HUD");
    for (A accion : {A::Recoger, A::Soltar, A::Salir, A::Salir, A::MirarAlrededor, A::Moverse}) {
      auto& imagen = w.create("boton", &hud).addComponent<engine::Image>();
      Boton b;
      b.boton = &imagen;
      b.accion = accion;
      b.desactivarImagen = accion != A::Moverse;  // the stick shows its own image
      // The canvas receives a copy of these records, but both copies point to the same Image
      // objects, so the tests can read what the canvas did through registros.
      registros.push_back(b);
    }
    canvas = &hud.addComponent<UI_Canvas>();
    canvas->botones = registros;
    w.step();  // the HUD's start step shows the default set
  }
  // One flag per record in creation order: Recoger, Soltar, Salir, Salir, MirarAlrededor, Moverse.
  // Slots 2 and 3 therefore change together in the expected lists below.
  std::vector<bool> encendidos() const {
    std::vector<bool> out;
    for (const Boton& b : registros) out.push_back(b.boton->gameObject().activeSelf());
    return out;
  }
  // Marks the HUD so a later hide shows whether it was touched.
  void marcar() {
    for (const Boton& b : registros) b.boton->gameObject().setActive(true);
  }

  casa::test::HeadlessWorld w;
  std::vector<Boton> registros;
  UI_Canvas* canvas = nullptr;
};

TEST_F(AccionesTest, StartShowsTheDefaultSetAndHidesTheRest) {
  EXPECT_EQ(encendidos(), (std::vector<bool>{true, true, false, false, true, true}));
  EXPECT_FALSE(registros[2].boton->enabled()) << "hiding also hides the image";
  EXPECT_TRUE(registros[5].boton->enabled()) << "desactivarImagen false keeps the image";
  EXPECT_TRUE(IT_Interactivo::AccionesMostradas().empty()) << "the start step bypasses the cache";
}

TEST_F(AccionesTest, TheCacheSkipsAnEqualSetButNotAReorderedOne) {
  const std::vector<A> escondido = {A::Salir, A::MirarAlrededor};
  IT_Interactivo::AsignarAcciones(escondido);
  EXPECT_EQ(encendidos(), (std::vector<bool>{false, false, true, true, true, false}));
  EXPECT_EQ(IT_Interactivo::AccionesMostradas(), (std::vector<int>{7, 17}));

  // With the six buttons forced on, a call that reached the canvas would turn slots 0, 1 and 5 off
  // again, so six true flags prove that it was skipped.
  marcar();
  IT_Interactivo::AsignarAcciones(escondido);
  EXPECT_EQ(encendidos(), std::vector<bool>(6, true)) << "same set: the HUD is not touched";
  EXPECT_EQ(IT_Interactivo::acciones, escondido);

  // The comparison is by order as well as content. The same two actions swapped count as a new
  // set, so the canvas hides the extra buttons and the cache becomes 17, 7.
  IT_Interactivo::AsignarAcciones({A::MirarAlrededor, A::Salir});
  EXPECT_EQ(encendidos(), (std::vector<bool>{false, false, true, true, true, false}));
  EXPECT_EQ(IT_Interactivo::AccionesMostradas(), (std::vector<int>{17, 7}));
}

TEST_F(AccionesTest, TheDefaultSetReachesTheHudOnceAfterTheStartStep) {
  marcar();
  // The cache is still empty here although the HUD already shows this set, so the first call goes
  // through and turns the two Salir buttons off. The second finds an equal set and leaves the
  // marked buttons alone.
  IT_Interactivo::AsignarAcciones(IT_Interactivo::AccionesPredeterminadas);
  EXPECT_EQ(encendidos(), (std::vector<bool>{true, true, false, false, true, true}));
  marcar();
  IT_Interactivo::AsignarAcciones(IT_Interactivo::AccionesPredeterminadas);
  EXPECT_EQ(encendidos(), std::vector<bool>(6, true));
}

TEST_F(AccionesTest, APlainInteractiveObjectWakingEmptiesTheCacheAHidingPlaceDoesNot) {
  IT_Interactivo::AsignarAcciones({A::Salir});
  w.add<EC_Collider>("escondite");
  EXPECT_EQ(IT_Interactivo::AccionesMostradas(), (std::vector<int>{7}));

  auto& tarde = w.create("cajon");
  // Switching the object off before adding the component delays its waking, which separates the
  // moment of creation from the moment that clears the cache.
  tarde.setActive(false);
  tarde.addComponent<IT_Interactivo>();
  EXPECT_EQ(IT_Interactivo::AccionesMostradas(), (std::vector<int>{7})) << "not awake yet";
  tarde.setActive(true);
  EXPECT_TRUE(IT_Interactivo::AccionesMostradas().empty());
  EXPECT_TRUE(IT_Interactivo::acciones.empty());

  marcar();
  IT_Interactivo::AsignarAcciones({A::Salir});
  EXPECT_EQ(encendidos(), (std::vector<bool>{false, false, true, true, false, false}));
}

TEST_F(AccionesTest, ActivarBotonesWithoutHidingOnlyAdds) {
  IT_Interactivo::AsignarAcciones({A::Recoger});
  // With false as second argument the canvas leaves buttons outside the set as they are, so
  // Recoger stays on through both calls and Salir is added to it.
  canvas->ActivarBotones({A::Casete}, false);  // no record carries it
  EXPECT_EQ(encendidos(), (std::vector<bool>{true, false, false, false, false, false}));
  canvas->ActivarBotones({A::Salir}, false);
  EXPECT_EQ(encendidos(), (std::vector<bool>{true, false, true, true, false, false}));
  EXPECT_FALSE(registros[2].boton->enabled()) << "the image waits for its own show test";
}

TEST(UiCanvas, ARecordWithoutImageIsReportedAndSkipped) {
  casa::test::HeadlessWorld w;
  auto& hud = w.create("HUD");
  auto& imagen = w.create("boton", &hud).addComponent<engine::Image>();
  // The HUD stays off until its records are in place, so its start cannot run on an empty list.
  hud.setActive(false);
  auto& canvas = hud.addComponent<UI_Canvas>();
  Boton vacio;
  vacio.nombreBoton = "sin imagen";
  vacio.accion = A::Recoger;
  Boton bueno;
  bueno.boton = &imagen;
  bueno.accion = A::Recoger;
  // The record without an image comes first, so the good button being on shows that the canvas
  // carried on past it.
  canvas.botones = {vacio, bueno};
  hud.setActive(true);
  w.step();
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "sin imagen"));
  EXPECT_TRUE(imagen.gameObject().activeSelf());
}

class CarteraTest : public ::testing::Test {
 protected:
  void SetUp() override { cartera = &w.add<IT_Cartera>("cartera"); }
  template <class T>
  T& objeto(const char* nombre) {
    return w.add<T>(nombre);
  }
  casa::test::HeadlessWorld w;
  IT_Cartera* cartera = nullptr;
};

TEST_F(CarteraTest, ContieneMatchesTheExactClassInEitherSlot) {
  auto& llave = objeto<Llave>("llave");
  auto& otraLlave = objeto<Llave>("otra llave");
  auto& maestra = objeto<LlaveMaestra>("maestra");
  auto& moneda = objeto<Moneda>("moneda");
  struct Caso {
    const char* nombre;
    IT_Interactivo* enMano;
    IT_Interactivo* enUso;
    bool esperado;
  };
  // Each row is asked about llave and about Llave. The last one fills both slots and still fails,
  // since Moneda and LlaveMaestra are both different classes from Llave.
  const std::vector<Caso> casos = {
      {"empty", nullptr, nullptr, false},
      {"the key in hand", &llave, nullptr, true},
      {"another object of the key's class", &otraLlave, nullptr, true},
      {"the key's class in use", nullptr, &otraLlave, true},
      {"a subclass of the key's class", &maestra, nullptr, false},
      {"a sibling class", &moneda, &maestra, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    cartera->Asignar_ElementoEnCartera(c.enMano);
    cartera->Asignar_ElementoEnUso(c.enUso);
    EXPECT_EQ(cartera->Contiene(&llave), c.esperado);
    EXPECT_EQ(cartera->Contiene<Llave>(), c.esperado);
  }
  EXPECT_FALSE(cartera->Contiene(nullptr));
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "Contiene"));
}

TEST_F(CarteraTest, SlotsAreIndependentAndADestroyedObjectEmptiesItsSlot) {
  auto& item = objeto<Moneda>("item");
  auto& escondite = objeto<EC_Collider>("escondite");
  EXPECT_EQ(IT_Cartera::cartera.get(), cartera);
  cartera->Asignar_ElementoEnUso(&escondite);
  EXPECT_TRUE(cartera->ContieneAlgo()) << "only the object in use";
  cartera->Asignar_ElementoEnCartera(&item);
  EXPECT_EQ(cartera->ElementoEnCartera(), &item);
  EXPECT_EQ(cartera->ElementoEnUso(), &escondite);

  escondite.gameObject().setActive(false);
  EXPECT_TRUE(cartera->Contiene<EC_Collider>()) << "a switched-off object still counts";
  w.world().destroy(escondite.gameObject());
  EXPECT_EQ(cartera->ElementoEnUso(), nullptr);
  EXPECT_FALSE(cartera->Contiene<EC_Collider>());

  cartera->Vaciar();
  EXPECT_FALSE(cartera->ContieneAlgo());
}

TEST_F(CarteraTest, LettingGoOfTheHeldItemKeepsTheObjectInUse) {
  auto& item = objeto<Moneda>("item");
  auto& otro = objeto<Moneda>("otro");
  auto& escondite = objeto<EC_Collider>("escondite");
  cartera->Asignar_ElementoEnCartera(&item);
  cartera->Asignar_ElementoEnUso(&escondite);

  // otro has the same class as the held item, so the slot being kept shows that Quitar matches the
  // object itself and not its class.
  cartera->Quitar(otro);
  EXPECT_EQ(cartera->ElementoEnCartera(), &item) << "an item not held changes nothing";
  cartera->Quitar(item);
  EXPECT_EQ(cartera->ElementoEnCartera(), nullptr);
  EXPECT_EQ(cartera->ElementoEnUso(), &escondite);
  cartera->Quitar(escondite);
  EXPECT_FALSE(cartera->ContieneAlgo());
}

TEST_F(CarteraTest, ObtenerGivesTheSlotAsTheClassOrNothing) {
  auto& llave = objeto<Llave>("llave");
  EXPECT_EQ(cartera->Obtener_ElementoEnCartera<Llave>(), nullptr);
  cartera->Asignar_ElementoEnCartera(&llave);
  cartera->Asignar_ElementoEnUso(&llave);
  EXPECT_EQ(cartera->Obtener_ElementoEnCartera<IT_Interactivo>(), &llave);
  EXPECT_EQ(cartera->Obtener_ElementoEnUso<Llave>(), &llave);
  // The request on the empty slot above gave null without logging, and a base class was accepted,
  // which Contiene would not do. A filled slot of an unrelated class also gives null but logs an
  // error.
  EXPECT_EQ(w.log().warningsAndErrors(), 0);
  EXPECT_EQ(cartera->Obtener_ElementoEnUso<EC_Collider>(), nullptr);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "'llave' is not a EC_Collider"));
}

}  // namespace
