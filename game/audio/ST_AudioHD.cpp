/*
 * Eases the sources toward half their original volume while the line to the player is blocked, and
 * back to the full value when it clears. `onEnable` records the volumes before the routine starts
 * changing them. `onDisable` stops the routine first, then writes them back.
 */
#include "game/audio/ST_AudioHD.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/physics/physics_world.h"

CASA_REFLECT(ST_AudioHD, "ST_AudioHD") {
  t.field("audioSources", &ST_AudioHD::audioSources);
  t.field("jugador", &ST_AudioHD::jugador);
  t.field("layer", &ST_AudioHD::layer);
}

void ST_AudioHD::onEnable() { Inicializar(); }

void ST_AudioHD::onDisable() {
  stopAllRoutines();
  const std::size_t n = std::min(audioSources.size(), volumenesOriginales.size());
  for (std::size_t i = 0; i < n; ++i)
    if (auto* fuente = audioSources[i].get()) fuente->volume = volumenesOriginales[i];
}

void ST_AudioHD::Inicializar() {
  if (!jugador) logError("no player set; never muffles");
  volumenesOriginales.clear();
  // An unset source still gets an entry of 0, so both lists keep the same indices.
  for (const auto& ref : audioSources) volumenesOriginales.push_back(ref ? ref->volume : 0.0f);
  startRoutine(RegularSonido());
}

// The line starts at this object, not at the separate sources, so they all share one answer.
// Without a player the result is false, which means full volume.
bool ST_AudioHD::CaminoLibre() const {
  if (!jugador) return false;
  return engine::PhysicsWorld::of(world())
      .linecast(transform().position(), jugador->position(), static_cast<std::uint32_t>(layer))
      .has_value();
}

engine::Routine ST_AudioHD::RegularSonido() {
  while (true) {
    // At 0.02 s a frame the fraction is 0.1, so a source at 0.8 heading for 0.4 goes to 0.76. From
    // 0.2 s up the clamp puts it right on the target.
    const float fraccion = engine::mathf::clamp01(time().deltaTime() * rapidez);
    const std::size_t n = std::min(audioSources.size(), volumenesOriginales.size());
    for (std::size_t i = 0; i < n; ++i) {
      const float objetivo = volumenesOriginales[i] * (CaminoLibre() ? factorOclusion : 1.0f);
      if (auto* fuente = audioSources[i].get())
        fuente->volume = engine::mathf::lerp(fuente->volume, objetivo, fraccion);
    }
    co_await engine::wait::nextFrame();
  }
}
