#include "game/core/FrameRateManager.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/quality_settings.h"
#include "engine/runtime/clock_service.h"

CASA_REFLECT(FrameRateManager, "FrameRateManager") {
  t.field("MaxRate", &FrameRateManager::MaxRate);
  t.field("TargetFrameRate", &FrameRateManager::TargetFrameRate);
}

namespace {
// The cap sleeps for all but this much before the due time and waits actively for the rest.
constexpr double margenActivo = 0.01;
}  // namespace

void FrameRateManager::awake() {
  auto& calidad = engine::QualitySettings::of(world());
  calidad.setVSyncCount(0);
  calidad.setTargetFrameRate(MaxRate);
  engine::Clock* reloj = engine::ClockService::find(world());
  if (!reloj) {
    logError("no frame loop clock in this world; the frame rate is not capped");
    return;
  }
  if (!TasaValida())
    logError("TargetFrameRate " + std::to_string(TargetFrameRate) +
             " is below one frame a second; frames are not capped until it is");
  nextFrameTime = reloj->now();
  startRoutine(WaitForNextFrame(*reloj));
}

bool FrameRateManager::TasaValida() const {
  // Below one frame a second the cap would block the game for seconds at a time.
  return TargetFrameRate >= 1 && std::isfinite(TargetFrameRate);
}

engine::Routine FrameRateManager::WaitForNextFrame(engine::Clock& reloj) {
  co_await engine::wait::endOfFrame();
  for (;;) {
    if (!TasaValida()) {
      // Uncapped meanwhile; a valid rate later schedules from that moment.
      nextFrameTime = reloj.now();
      co_await engine::wait::endOfFrame();
      continue;
    }
    // Never reset: after a long frame the next ones run unwaited until the schedule is ahead.
    nextFrameTime += 1.0 / static_cast<double>(TargetFrameRate);
    const double espera = nextFrameTime - reloj.now() - margenActivo;
    if (espera > 0) reloj.sleep(std::trunc(espera * 1000.0) / 1000.0);
    reloj.spinUntil(nextFrameTime);
    co_await engine::wait::endOfFrame();
  }
}
