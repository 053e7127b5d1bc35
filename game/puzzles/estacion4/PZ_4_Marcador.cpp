/*
 * Turns a dial one face per use and, after each finished turn, asks the lock to compare its code.
 * girando refuses a new turn until the current one ends, and completado, which the lock sets when
 * solved, stops use altogether. The lock then calls GirarConstantemente, which starts a spin with
 * no end that leaves digito alone.
 */
#include "game/puzzles/estacion4/PZ_4_Marcador.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "game/audio/Sonidos.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/puzzles/estacion4/PZ_4_Puerta.h"

CASA_REFLECT(PZ_4_Marcador, "PZ_4_Marcador") {
  t.field("puerta", &PZ_4_Marcador::puerta);
  t.field("audioSource", &PZ_4_Marcador::audioSource);
  t.field("tipo", &PZ_4_Marcador::tipo);
  t.field("digito", &PZ_4_Marcador::digito);
}

namespace {
// Index 5 on the five-symbol number wheel gives '.' instead of reading past the array.
template <std::size_t N>
char Leer(const std::array<char, N>& rueda, int i) {
  return i >= 0 && static_cast<std::size_t>(i) < N ? rueda[static_cast<std::size_t>(i)] : '.';
}
}  // namespace

void PZ_4_Marcador::start() {
  if (digito < 0 || digito >= posiciones) {
    logError("digito is outside 0..5; the dial starts at 0");
    digito = 0;
  }
  if (!puerta) logError("puerta is not set; the dial turns but opens nothing");
}

void PZ_4_Marcador::update() { VisibleParaMano = !completado; }

void PZ_4_Marcador::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == TipoAccion::Recoger && !girando && !completado) startRoutine(Girar());
}

char PZ_4_Marcador::ObtenerDigito() const {
  switch (tipo) {
    case TipoMarcador::Letra1:
      return Leer(ruedaLetras1, digito);
    case TipoMarcador::Letra2:
      return Leer(ruedaLetras2, digito);
    case TipoMarcador::Numero:
      return Leer(ruedaNumeros, digito);
  }
  return '.';
}

engine::Routine PZ_4_Marcador::Girar() {
  girando = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::marcador_girar, 0.175f);
  engine::Transform& t = transform();
  const engine::Quaternion inicio = t.localRotation();
  const engine::Quaternion objetivo =
      inicio * engine::Quaternion::angleAxis(gradosPorPaso, engine::Vector3::right());
  // With frames of 0.125 s, p takes the values 0, 0.25, 0.5 and 0.75, so the loop never draws the
  // full turn.
  for (float p = 0; p < 1; p += time().deltaTime() / tiempoGiro) {
    t.setLocalRotation(engine::Quaternion::lerp(inicio, objetivo, p));
    co_await engine::wait::nextFrame();
  }
  // Landing exactly on the target keeps small errors from adding up over many turns.
  t.setLocalRotation(objetivo);
  // The new index, which wraps from 5 to 0, must be stored before the check, since ComprobarCodigo
  // reads it through ObtenerDigito.
  digito = (digito + 1) % posiciones;
  if (PZ_4_Puerta* cerradura = puerta.get()) cerradura->ComprobarCodigo();
  girando = false;
}

void PZ_4_Marcador::GirarConstantemente(int sentido) {
  // The lock calls this on each frame, so the flag is what keeps it to a single spin routine and a
  // single sound start.
  if (girandoConstantemente) return;
  girandoConstantemente = true;
  startRoutine(Girar_C(sentido));
}

engine::Routine PZ_4_Marcador::Girar_C(int sentido) {
  if (engine::AudioSource* fuente = audioSource.get()) fuente->play();
  while (true) {
    // The speed is 60 / (0.5 x 0.8) = 150 degrees per second, with the direction given by the sign
    // of sentido.
    const float grados =
        gradosPorPaso * static_cast<float>(sentido) * time().deltaTime() / (tiempoGiro * 0.8f);
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() *
                       engine::Quaternion::angleAxis(grados, engine::Vector3::right()));
    co_await engine::wait::nextFrame();
  }
}
