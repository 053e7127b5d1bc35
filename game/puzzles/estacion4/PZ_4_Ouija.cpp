/*
 * Draws a three-symbol code at start, hands it to the door and later shows it by moving visorOuija
 * over the matching spots. Objetivo gives the spots both for building the code and for the glide,
 * so the two agree. Before that, Recoger uses place carried fragments one at a time until
 * tableroCompleto is true. recorriendo then keeps a second glide from starting during the first.
 */
#include "game/puzzles/estacion4/PZ_4_Ouija.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/quaternion.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion4/PZ_4_Puerta.h"
#include "game/puzzles/estacion4/PZ_4_TrozoOuija.h"

CASA_REFLECT(PZ_4_Ouija, "PZ_4_Ouija") {
  t.field("trozosScript", &PZ_4_Ouija::trozosScript);
  t.field("trozosTablero", &PZ_4_Ouija::trozosTablero);
  t.field("visorOuija", &PZ_4_Ouija::visorOuija);
  t.field("letras_1", &PZ_4_Ouija::letras_1);
  t.field("letras_2", &PZ_4_Ouija::letras_2);
  t.field("numeros", &PZ_4_Ouija::numeros);
  t.field("tiempoMovimiento", &PZ_4_Ouija::tiempoMovimiento);
  t.field("tiempoSobreLetra", &PZ_4_Ouija::tiempoSobreLetra);
  t.field("puerta", &PZ_4_Ouija::puerta);
  t.field("observacionFaltanTrozos", &PZ_4_Ouija::observacionFaltanTrozos);
  t.op("OuijaCompletada", &PZ_4_Ouija::OuijaCompletada);
}

void PZ_4_Ouija::start() {
  // The position in trozosScript becomes the fragment's number and later picks the object in
  // trozosTablero, so both lists must be in the same order.
  for (std::size_t i = 0; i < trozosScript.size(); ++i)
    if (PZ_4_TrozoOuija* trozo = trozosScript[i].get())
      trozo->numeroTrozo = static_cast<int>(i);
    else
      logError("trozosScript[" + std::to_string(i) + "] is not set");
  // The shuffles work on copies, and the first entry of each copy is the drawn symbol.
  letras_1_Mezcladas = letras_1;
  letras_2_Mezcladas = letras_2;
  numeros_Mezclados = numeros;
  ES_Utilidades::Mezclar(letras_1_Mezcladas, time());
  ES_Utilidades::Mezclar(letras_2_Mezcladas, time());
  ES_Utilidades::Mezclar(numeros_Mezclados, time());
  std::string codigo;
  for (int i = 0; i < 3; ++i) {
    const engine::Transform* spot = Objetivo(i);
    if (!spot) {
      logError("letras_1, letras_2 and numeros each need a first spot; the board draws no code");
      return;
    }
    // The name of the spot's object is the symbol: spots named "C", "T" and "4" give "CT4". The
    // lock compares by character position, so a longer name would shift the symbols after it.
    codigo += spot->gameObject().name;
  }
  if (!visorOuija) logError("visorOuija is not set; the board shows no code");
  // Stays false after the early return above, so a board without a code can still be completed but
  // never starts the glide.
  valido = true;
  if (PZ_4_Puerta* cerradura = puerta.get())
    cerradura->codigo = codigo;
  else
    logError("puerta is not set; the code opens nothing");
  // Debug only: the code in an ordinary log line would give the puzzle away.
  engine::Log::debug("PZ_4_Ouija: code " + codigo);
}

void PZ_4_Ouija::update() { VisibleParaMano = true; }

engine::Transform* PZ_4_Ouija::Objetivo(int i) const {
  const std::array<const std::vector<engine::Ref<engine::Transform>>*, 3> listas{
      &letras_1_Mezcladas, &letras_2_Mezcladas, &numeros_Mezclados};
  // An empty list gives null instead of calling front() on it, which would be undefined behaviour.
  if (i < 0 || i >= 3 || listas[static_cast<std::size_t>(i)]->empty()) return nullptr;
  return listas[static_cast<std::size_t>(i)]->front().get();
}

void PZ_4_Ouija::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger) return;
  if (!tableroCompleto) {
    const IT_Cartera* cartera = IT_Cartera::cartera.get();
    if (cartera && cartera->Contiene<PZ_4_TrozoOuija>())
      AsignarTrozo();
    else
      IT_PuertaBase::Observar(observacionFaltanTrozos);
  } else if (!recorriendo && valido && visorOuija) {
    startRoutine(RecorrerTablero());
  }
}

void PZ_4_Ouija::AsignarTrozo() {
  // cartera is used without a test because Interaccionar, the one caller, has just checked it. The
  // lookup can still come back null, and then nothing is placed.
  auto* trozo = IT_Cartera::cartera->Obtener_ElementoEnCartera<PZ_4_TrozoOuija>();
  if (!trozo) return;
  ActivarTrozo(trozo->numeroTrozo);
  // The carried fragment is dropped and hidden, and the board's own object with the same number
  // takes its place.
  trozo->Soltar(IT_Recogible::Caida::EjercerFuerza);
  trozo->gameObject().setActive(false);
  IT_PuertaBase::Reproducir(*this, &Sonidos::colocarObjeto, 0.3f);
  // With four entries in trozosTablero, the fourth placed fragment completes the board.
  if (trozosColocados == static_cast<int>(trozosTablero.size())) tableroCompleto = true;
}

void PZ_4_Ouija::ActivarTrozo(int trozo) {
  if (trozo < 0 || trozo >= static_cast<int>(trozosTablero.size()) ||
      !trozosTablero[static_cast<std::size_t>(trozo)]) {
    logError("trozosTablero has no fragment " + std::to_string(trozo));
  } else {
    trozosTablero[static_cast<std::size_t>(trozo)]->setActive(true);
  }
  // Counted even when the board object is missing, so one bad entry is logged but does not keep
  // the board from being completed.
  ++trozosColocados;
}

engine::Routine PZ_4_Ouija::RecorrerTablero() {
  recorriendo = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::voces_1, 0.15f);
  for (int i = 0; i < 3; ++i) {
    engine::Transform* visor = visorOuija.get();
    const engine::Transform* objetivo = Objetivo(i);
    // Leaves the loop, not the routine, so that recorriendo is still cleared and the board can be
    // used again.
    if (!visor || !objetivo) break;
    // The glide starts from wherever the visor is, so a repeated use sets off from the third
    // symbol of the last run.
    const engine::Vector3 inicioPos = visor->localPosition();
    const engine::Quaternion inicioRot = visor->localRotation();
    // Local coordinates are copied from the spot to the visor, so both need parents with the same
    // frame for them to line up.
    const engine::Vector3 finPos = objetivo->localPosition();
    const engine::Quaternion finRot = objetivo->localRotation();
    for (float p = 0; p < 1; p += time().deltaTime() / tiempoMovimiento) {
      visor->setLocalPosition(engine::Vector3::lerp(inicioPos, finPos, p));
      visor->setLocalRotation(engine::Quaternion::lerp(inicioRot, finRot, p));
      co_await engine::wait::nextFrame();
      // This ends the inner loop alone; if another symbol is left, the test at the top of the next
      // pass ends the rest.
      if (!visorOuija) break;
    }
    // There is no pause after the third symbol, so the board is ready for use as soon as the visor
    // arrives.
    if (i < 2) co_await engine::wait::seconds(tiempoSobreLetra);
  }
  recorriendo = false;
}
