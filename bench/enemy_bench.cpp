// The house headless with the enemy chasing: whole frames, and the enemy's own per-frame step
// (its sight line and cone, the sight reading, the agent destination and the catch test) on
// its own. The chase is kept up by a noise across the house, given again whenever the enemy
// gets there, so that every frame walks the agent and re-reads the target.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Vision.h"
#include "tests/support/headless_world.h"

namespace {

constexpr int frames = 6000;
constexpr double frameTime = 1.0 / 60.0;
using Clock = std::chrono::steady_clock;

struct Casa {
  casa::test::HeadlessWorld w{frameTime};
  EN_Enemigo* enemigo = nullptr;
  EN_Vision* vision = nullptr;
  bool haciaCocina = true;

  bool load() {
    w.add<ES_EstadoJuego>("Estado Juego").AsignarDificultad(ES_EstadoJuego::Dificultad::Normal);
    if (!engine::SceneManager::of(w.world()).loadScene("casa")) return false;
    enemigo = w.world().findObjectOfType<EN_Enemigo>();
    vision = w.world().findObjectOfType<EN_Vision>();
    if (!enemigo || !vision) return false;
    w.step(60);
    return true;
  }
  // Between the basement's two ends, so the route stays long.
  void keepChasing() {
    if (enemigo->estadoActual() == EN_Enemigo::Estado::Persecucion) return;
    enemigo->Ruido(
        haciaCocina ? engine::Vector3{9, -3.5f, -7} : engine::Vector3{-2.5f, -3.5f, -7.5f},
        EN_Enemigo::EventoEspecial::Nulo);
    haciaCocina = !haciaCocina;
  }
};

void report(benchmark::State& state, std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  const auto at = [&](double q) {
    return samples[std::min(samples.size() - 1, static_cast<std::size_t>(q * samples.size()))];
  };
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
}

void BM_HouseFrameEnemyChasing(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Casa c;
    if (!c.load()) {
      state.SkipWithError("the house did not load");
      return;
    }
    std::vector<double> samples;
    samples.reserve(frames);
    int persiguiendo = 0;
    state.ResumeTiming();
    for (int i = 0; i < frames; ++i) {
      c.keepChasing();
      const auto t0 = Clock::now();
      c.w.step();
      samples.push_back(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
      persiguiendo += c.enemigo->estadoActual() == EN_Enemigo::Estado::Persecucion;
    }
    state.PauseTiming();
    state.counters["chasing_frames"] = persiguiendo;
    report(state, std::move(samples));
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HouseFrameEnemyChasing)->Iterations(1)->Unit(benchmark::kMillisecond);

// The enemy's sight and its own step, called directly on the chasing enemy between frames.
void BM_EnemyStep(benchmark::State& state) {
  Casa c;
  if (!c.load()) {
    state.SkipWithError("the house did not load");
    return;
  }
  c.keepChasing();
  c.w.step(30);
  for (auto _ : state) {
    c.vision->update();
    c.enemigo->update();
  }
}
BENCHMARK(BM_EnemyStep)->Unit(benchmark::kMicrosecond);

}  // namespace
