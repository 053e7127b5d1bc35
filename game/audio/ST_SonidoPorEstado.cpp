/*
 * Runs one coroutine as a four-step cycle in which each step waits for its animation state, plays
 * its clip and moves `paso` on. `awake` caches the audio source that the routine, launched from
 * `start`, checks and uses. A step does not advance until its state shows up while the source is
 * silent, so a clip is not cut short by the next one.
 */
#include "game/audio/ST_SonidoPorEstado.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

CASA_REFLECT(ST_SonidoPorEstado, "ST_SonidoPorEstado") {
  t.field("sounds", &ST_SonidoPorEstado::sounds);
  t.field("estados", &ST_SonidoPorEstado::estados);
}

void ST_SonidoPorEstado::awake() { fuenteAudio = getComponent<engine::AudioSource>(); }

void ST_SonidoPorEstado::start() { startRoutine(RutinaSonidos()); }

// Raises `paso` and then lets a frame pass; the wait at the end of the main loop adds another
// before the next step is looked at.
engine::Routine ST_SonidoPorEstado::SiguientePaso() {
  ++paso;
  co_await engine::wait::nextFrame();
}

// Needs a live `fuenteAudio` and an `indice` within `sounds`; the routine checks both before
// calling.
void ST_SonidoPorEstado::Sonar(std::size_t indice) {
  fuenteAudio->clip = sounds[indice];
  fuenteAudio->play();
}

engine::Routine ST_SonidoPorEstado::RutinaSonidos() {
  const engine::Ref<engine::Animator> animator = getComponent<engine::Animator>();
  const bool sinNombre =
      std::any_of(estados.begin(), estados.end(), [](const std::string& e) { return e.empty(); });
  if (!animator || !fuenteAudio || sounds.size() < estados.size() || sinNombre) {
    logError("needs an animator, an audio source, four sounds and four state names");
    co_return;
  }
  std::array<int, 4> h{};
  // Hashed once here, so the loop compares integers instead of strings.
  for (std::size_t i = 0; i < h.size(); ++i) h[i] = engine::Animator::stringToHash(estados[i]);
  // The animator or the source may go while a wait runs.
  const auto listo = [&] { return animator && fuenteAudio && !fuenteAudio->isPlaying(); };
  while (animator && fuenteAudio) {
    switch (paso) {
      case 0:
        if (listo() && animator->currentStateInfo(0).shortNameHash == h[0]) {
          co_await engine::wait::seconds(0.4);
          if (!fuenteAudio) co_return;
          Sonar(0);
          co_await SiguientePaso();
        }
        break;
      case 1:
        // The wait comes before the check, so a state that does not match costs another full 3.6 s
        // before the next look.
        co_await engine::wait::seconds(3.6);
        if (listo() && animator->currentStateInfo(0).shortNameHash == h[1]) {
          Sonar(1);
          co_await SiguientePaso();
        }
        break;
      case 2:
        if (listo() && animator->nextStateInfo(0).shortNameHash == h[2]) {
          Sonar(2);
          co_await SiguientePaso();
        }
        break;
      case 3:
        if (listo() && animator->nextStateInfo(0).shortNameHash == h[3]) {
          fuenteAudio->clip = sounds[3];
          co_await engine::wait::seconds(0.5);
          if (!fuenteAudio) co_return;
          fuenteAudio->play();
          co_await SiguientePaso();
        }
        break;
      default:
        break;
    }
    // Step 3 leaves `paso` at 4, and setting it to 0 starts the cycle again.
    if (paso == 4) paso = 0;
    co_await engine::wait::nextFrame();
  }
}
