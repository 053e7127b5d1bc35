#include <gtest/gtest.h>

#include "engine/render/quality_settings.h"
#include "game/core/FrameRateManager.h"
#include "game/core/isPause.h"
#include "tests/support/headless_world.h"

namespace {

TEST(FrameRateManager, SleepsThenWaitsActivelyAndMakesUpForLongFrames) {
  struct Frame {
    double duracion, sueno, esperaActiva;  // milliseconds
  };
  constexpr double T = 1000.0 / 60.0;
  const Frame frames[] = {
      {5, 1, T - 6},       {5, 1, T - 6},  // 16.7 - 5 - 10 leaves a 1 ms sleep
      {12, 0, T - 12},                     // no sleep, about 4.7 ms of active wait
      {50, 0, 0},                          // 33 ms behind the schedule
      {5, 0, 0},           {5, 0, 0},      // the following frames run unwaited
      {5, 0, 7 * T - 115},                 // until the schedule is ahead again
      {5, 1, T - 6},
  };
  // The schedule keeps its resolution hours into the run.
  for (const double inicio : {0.0, 10 * 3600.0}) {
    casa::test::HeadlessWorld w;
    w.clock().advance(inicio);
    w.add<FrameRateManager>("Cap");
    const auto& calidad = engine::QualitySettings::of(w.world());
    EXPECT_EQ(calidad.vSyncCount(), 0);
    EXPECT_EQ(calidad.targetFrameRate(), 9999);
    // Real time: a paused game is held at the same rate.
    w.world().time().timeScale = 0;
    for (const auto& f : frames) {
      w.clock().resetCounters();
      w.setFrameTime(f.duracion / 1000);
      w.step();
      EXPECT_NEAR(w.clock().sleptSeconds() * 1000, f.sueno, 1e-6) << inicio << " " << f.duracion;
      EXPECT_NEAR(w.clock().spunSeconds() * 1000, f.esperaActiva, 1e-6)
          << inicio << " " << f.duracion;
    }
    EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
  }
}

TEST(FrameRateManager, ARateBelowOneFrameASecondLeavesFramesUncapped) {
  casa::test::HeadlessWorld w;
  auto& objeto = w.create("Cap");
  objeto.setActive(false);
  auto& cap = objeto.addComponent<FrameRateManager>();
  cap.TargetFrameRate = 0.001f;
  objeto.setActive(true);
  w.step(3);
  EXPECT_EQ(w.clock().sleptSeconds() + w.clock().spunSeconds(), 0);
  EXPECT_EQ(w.log().count(engine::LogLevel::error), 1) << w.log().dump();

  // A valid rate later schedules from that moment, with no burst of catch-up frames.
  cap.TargetFrameRate = 30;
  w.setFrameTime(0.005);
  w.step(2);
  EXPECT_NEAR(w.clock().spunSeconds() + w.clock().sleptSeconds(), 2 * (1 / 30.0 - 0.005), 1e-9);
}

TEST(isPause, StopsTimeAfterItsDelayEvenWhenClosedMeanwhile) {
  casa::test::HeadlessWorld w{0.1};
  auto& pausa = w.add<isPause>("Pausa");
  pausa.secBefPau = 0.5f;
  double& escala = w.world().time().timeScale;

  pausa.PAUSE();
  w.stepSeconds(0.3);
  pausa.ClosePa();
  EXPECT_EQ(escala, 1);
  w.stepSeconds(0.3);
  EXPECT_EQ(escala, 0) << "a pending pause still lands";
  pausa.ClosePa();
  EXPECT_EQ(escala, 1);

  // Pressed while time stands still, it waits for time to run again.
  escala = 0;
  pausa.PAUSE();
  w.stepSeconds(5);
  pausa.ClosePa();
  w.stepSeconds(0.3);
  EXPECT_EQ(escala, 1);
  w.stepSeconds(0.3);
  EXPECT_EQ(escala, 0);
}

}  // namespace
