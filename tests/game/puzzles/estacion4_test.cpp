/*
 * Plays the Ouija station through simulated player input, first the board and then the lock that
 * uses its code. The fixture loads the house level once per test and gathers the board, the lock,
 * three pieces and three dials; the tests walk to them, press keys and step game time. The board's
 * test takes the drawn code from the lock and checks that the planchette rests on those symbols in
 * order. The lock's test enters the same code on the dials and watches the exit door's counter.
 * The last test skips the level and builds a faulty board in a bare world.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/puzzles/estacion4/PZ_4_Marcador.h"
#include "game/puzzles/estacion4/PZ_4_Ouija.h"
#include "game/puzzles/estacion4/PZ_4_Puerta.h"
#include "game/puzzles/estacion4/PZ_4_TrozoOuija.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"
#include "tests/support/headless_world.h"

namespace {

using casa::test::JugarNivel;
using engine::Quaternion;
using engine::Vector3;

// The pointers stay null and the lists empty until Cargar has run, so each test calls it first.
struct Estacion4 {
  JugarNivel j{ES_EstadoJuego::Dificultad::Dificil};
  PZ_4_Ouija* ouija = nullptr;
  PZ_4_Puerta* cerradura = nullptr;
  std::vector<PZ_4_TrozoOuija*> trozos;
  std::vector<PZ_4_Marcador*> marcadores;

  // Returns void because the ASSERT macros leave only the function they stand in. Callers wrap the
  // call in ASSERT_NO_FATAL_FAILURE so that a failed set-up ends the test as well.
  void Cargar() {
    ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
    ouija = j.world().findObjectOfType<PZ_4_Ouija>();
    cerradura = j.world().findObjectOfType<PZ_4_Puerta>();
    trozos = j.world().findObjectsOfType<PZ_4_TrozoOuija>();
    // Fetched by name and not by type so that marcadores[i] is the dial for character i of the
    // code, which the tests rely on when they index both with the same number.
    for (const char* nombre : {"Marcador 1", "Marcador 2", "Marcador 3"})
      marcadores.push_back(j.Buscar<PZ_4_Marcador>(nombre));
    ASSERT_TRUE(ouija && cerradura && marcadores[0] && marcadores[1] && marcadores[2]);
    ASSERT_EQ(trozos.size(), 3u);
    // The house's enemy is no part of this station.
    for (auto* agente : j.world().findObjectsOfType<engine::NavMeshAgent>())
      agente->setEnabled(false);
  }
  // Walks up to the object before pressing the key, and fails the test if the player cannot get
  // there.
  void Usar(IT_Interactivo& objeto) {
    ASSERT_TRUE(j.IrA(objeto)) << objeto.gameObject().name << " from " << j.Posicion().x << " "
                               << j.Posicion().z;
    j.Interactuar();
  }
  // Turns `m` one face on with the interact key and waits out the step.
  void Girar(PZ_4_Marcador& m) {
    // There is no walking here: the player must already stand facing `m`, or the key goes to
    // something else.
    j.Interactuar();
    // The turn that completes the code can lock the dial at once, so a completed dial is accepted
    // in place of a turning one.
    EXPECT_TRUE(m.Girando() || m.completado);
    j.w().stepSeconds(0.6);
  }
};

TEST(Estacion4, ThePiecesCompleteTheBoardAndThePlanchetteGlidesOverTheCode) {
  Estacion4 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  const std::string codigo = e.cerradura->codigo;
  ASSERT_EQ(codigo.size(), 3u);
  // The ranges mirror the dials' faces: six letters on each of the first two, but only five digits
  // on the third, whose last face is blank.
  EXPECT_TRUE(codigo[0] >= 'A' && codigo[0] <= 'F') << codigo;
  EXPECT_TRUE(codigo[1] >= 'R' && codigo[1] <= 'W') << codigo;
  EXPECT_TRUE(codigo[2] >= '1' && codigo[2] <= '5') << codigo;
  for (const auto& linea : e.j.w().log().lines())
    EXPECT_FALSE(linea.level >= engine::LogLevel::info &&
                 linea.text.find(codigo) != std::string::npos)
        << "the code is only a debug line: " << linea.text;

  ASSERT_NO_FATAL_FAILURE(e.Usar(*e.ouija));
  e.j.w().stepSeconds(0.4);
  EXPECT_EQ(e.j.Leyenda(), "Le faltan trozos a la tabla.");
  EXPECT_EQ(e.ouija->TrozosColocados(), 0);

  for (std::size_t i = 0; i < e.trozos.size(); ++i) {
    SCOPED_TRACE(i);
    PZ_4_TrozoOuija* trozo = e.trozos[i];
    ASSERT_TRUE(e.j.IrA(*trozo));
    e.j.Interactuar();
    ASSERT_EQ(e.j.EnMano(), trozo);
    // Only the third piece, i = 2 of 3, may complete the board; the branches below expect a tour
    // to start for that one alone.
    const bool ultimo = i + 1 == e.trozos.size();
    if (ultimo) {
      // The last piece by the on-screen button: its press places the piece and its release
      // finds the board complete and starts the first tour.
      ASSERT_TRUE(e.j.IrA(*e.ouija));
      ASSERT_TRUE(e.j.TocarBoton(TipoAccion::Recoger));
      EXPECT_TRUE(e.ouija->Recorriendo());
    } else {
      ASSERT_NO_FATAL_FAILURE(e.Usar(*e.ouija));
      EXPECT_FALSE(e.ouija->Recorriendo());
    }
    EXPECT_EQ(e.ouija->TrozosColocados(), static_cast<int>(i) + 1);
    EXPECT_EQ(e.j.EnMano(), nullptr);
    EXPECT_FALSE(trozo->gameObject().activeSelf()) << "gone from the world";
    EXPECT_EQ(e.ouija->TableroCompleto(), ultimo);
  }

  // The tour goes over the three code spots; a use while it runs does nothing.
  ASSERT_TRUE(e.ouija->Recorriendo());
  engine::Transform& visor = *e.ouija->visorOuija.get();
  // Each round waits the travel time plus 0.1 s, then the rest time minus 0.1 s. The two offsets
  // cancel, so every check falls about 0.1 s after an arrival and the error does not grow from
  // symbol to symbol.
  for (int i = 0; i < 3; ++i) {
    const engine::Transform* objetivo = e.ouija->Objetivo(i);
    ASSERT_NE(objetivo, nullptr);
    // A spot's object is named after its symbol, which ties the drawn code to the place on the
    // board.
    EXPECT_EQ(objetivo->gameObject().name, std::string(1, codigo[static_cast<std::size_t>(i)]));
    e.j.w().stepSeconds(e.ouija->tiempoMovimiento + 0.1);
    EXPECT_LT(Vector3::distance(visor.localPosition(), objetivo->localPosition()), 0.02f)
        << "resting on symbol " << i;
    // The tour ends on reaching the third symbol, without a further rest, so the loop stops here
    // and the check below expects it to be over already.
    if (i == 2) break;
    e.j.Interactuar();
    e.j.w().stepSeconds(e.ouija->tiempoSobreLetra - 0.1);
  }
  EXPECT_FALSE(e.ouija->Recorriendo()) << "the uses during the tour started none";
  e.j.Interactuar();
  EXPECT_TRUE(e.ouija->Recorriendo()) << "a new tour from where the planchette stands";
}

TEST(Estacion4, TheDialsSetToTheCodeReportOnceLockAndSpin) {
  Estacion4 e;
  ASSERT_NO_FATAL_FAILURE(e.Cargar());
  PZ_Puerta_Final* salida = PZ_Puerta_Final::puerta_Final.get();
  ASSERT_NE(salida, nullptr);
  // The counter belongs to the whole exit door, so the test compares with its value from before
  // and not with a fixed number.
  const int antes = salida->puzles_Desbloqueados;
  const std::string codigo = e.cerradura->codigo;
  // A character's position in its string is the dial's `digito` for that face. The third string is
  // one short because face 5 has no number.
  const std::vector<std::string> ruedas{"ABCDEF", "RSTUVW", "12345"};

  // The second dial first leaves the code, so that the rounds below cannot solve the lock.
  PZ_4_Marcador& segundo = *e.marcadores[1];
  ASSERT_TRUE(e.j.IrA(segundo, 0.8f, 20, {0, 0, 1}));
  // Demanding a face other than 0 makes the dial move at least once. With S in the code, index 1,
  // a dial at 0 turns to 1, which matches, and then to 2, where the loop ends.
  while (segundo.ObtenerDigito() == codigo[1] || segundo.digito == 0)
    ASSERT_NO_FATAL_FAILURE(e.Girar(segundo));

  // Six uses bring a letter dial round through its six letters to its first face.
  PZ_4_Marcador& primero = *e.marcadores[0];
  ASSERT_TRUE(e.j.IrA(primero, 0.8f, 20, {0, 0, 1}));
  const Quaternion inicial = primero.transform().localRotation();
  for (int paso = 1; paso <= 6; ++paso) {
    ASSERT_NO_FATAL_FAILURE(e.Girar(primero));
    EXPECT_EQ(primero.digito, paso % 6);
    if (paso < 6) {
      EXPECT_EQ(primero.ObtenerDigito(), ruedas[0][static_cast<std::size_t>(paso)]);
    }
  }
  // Six steps of 60 degrees make a full circle, so an error repeated in every step would show up
  // here as a leftover angle.
  EXPECT_LT(Quaternion::angle(inicial, primero.transform().localRotation()), 0.5f);

  // The number dial's sixth face has no number and matches nothing; the seventh use wraps.
  PZ_4_Marcador& numero = *e.marcadores[2];
  ASSERT_TRUE(e.j.IrA(numero, 0.8f, 20, {0, 0, 1}));
  // Five turns lead from '1' to the blank face at index 5, and the next one brings '1' back.
  for (int paso = 0; paso < 5; ++paso) ASSERT_NO_FATAL_FAILURE(e.Girar(numero));
  EXPECT_EQ(numero.ObtenerDigito(), '.');
  ASSERT_NO_FATAL_FAILURE(e.Girar(numero));
  EXPECT_EQ(numero.ObtenerDigito(), '1');

  for (std::size_t i = 0; i < 3; ++i) {
    PZ_4_Marcador& m = *e.marcadores[i];
    // For a C on the first dial this gives 2, so the dial is turned until `digito` is 2. The loop
    // below also stops on `completado`, since a locked dial would no longer turn.
    const auto objetivo = static_cast<int>(ruedas[i].find(codigo[i]));
    ASSERT_TRUE(e.j.IrA(m, 0.8f, 20, {0, 0, 1})) << m.gameObject().name;
    while (m.digito != objetivo && !m.completado) ASSERT_NO_FATAL_FAILURE(e.Girar(m));
  }
  ASSERT_TRUE(e.cerradura->Resuelto()) << codigo;
  EXPECT_EQ(salida->puzles_Desbloqueados, antes + 1);
  for (auto* m : e.marcadores) EXPECT_TRUE(m->completado);
  const int digito = e.marcadores[2]->digito;
  // The player still stands at the third dial, so this press reaches a dial that is now locked.
  e.j.Interactuar();
  e.j.w().stepSeconds(0.6);
  EXPECT_EQ(e.marcadores[2]->digito, digito) << "a locked dial ignores uses";
  EXPECT_EQ(salida->puzles_Desbloqueados, antes + 1) << "reported once";

  // Together with the two waits of 0.6 s since the last turn, this leaves 2.5 s for the lock's
  // piece to reach its final place.
  e.j.w().stepSeconds(1.3);
  const engine::Transform& pieza = *e.cerradura->marcador.get();
  EXPECT_LT(Vector3::distance(pieza.localPosition(), e.cerradura->posicionFinalMarcador), 0.02f);
  std::vector<Quaternion> antesDeGirar;
  for (auto* m : e.marcadores) {
    EXPECT_TRUE(m->GirandoConstantemente());
    antesDeGirar.push_back(m->transform().localRotation());
  }
  // At 150 degrees a second, 0.4 s gives 60 degrees. Staying well below 180 matters because
  // Quaternion::angle reports the shorter way round.
  e.j.w().stepSeconds(0.4);
  for (std::size_t i = 0; i < 3; ++i) {
    const Quaternion delta =
        Quaternion::inverse(antesDeGirar[i]) * e.marcadores[i]->transform().localRotation();
    // The angle has no sign, so the direction is read from where the turn takes the up vector: 60
    // degrees about X moves it to a z of about 0.87 or -0.87.
    const Vector3 eje = delta * Vector3::up();
    EXPECT_NEAR(Quaternion::angle(antesDeGirar[i], e.marcadores[i]->transform().localRotation()),
                60, 3)
        << "150 degrees per second";
    // About local X, the first and third one way and the second the other.
    EXPECT_GT(eje.z * (i == 1 ? -1.0f : 1.0f), 0) << i;
  }
}

// A board whose second wheel has no spots draws no code: one error naming the field, the lock
// keeps its placeholder and nothing reads past a list.
TEST(Estacion4, ABoardWithAnEmptySymbolListLogsAndDrawsNoCode) {
  // `letras_2` is left empty on purpose, while the other two lists hold one spot each, so the
  // error can only concern that field.
  casa::test::HeadlessWorld w;
  auto& cerradura = w.add<PZ_4_Puerta>("Cerradura");
  auto& a = w.create("A");
  auto& uno = w.create("1");
  auto& ouija = w.add<PZ_4_Ouija>("Ouija");
  ouija.letras_1 = {&a.transform()};
  ouija.numeros = {&uno.transform()};
  ouija.puerta = &cerradura;
  const std::string antes = cerradura.codigo;
  w.step(2);
  EXPECT_TRUE(w.log().contains(engine::LogLevel::error, "letras_2")) << w.log().dump();
  EXPECT_EQ(cerradura.codigo, antes);
  // Index 1 asks for the wheel without spots, and the answer has to be null.
  EXPECT_EQ(ouija.Objetivo(1), nullptr);
}

}  // namespace
