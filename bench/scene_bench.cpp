// Scene costs headless: reading and checking the level test scene, loading it over the one
// already loaded, and one frame of it once loaded.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene_data.h"
#include "engine/scene/scene_manager.h"
#include "tests/support/headless_world.h"

namespace {

// The level scene when it loads cleanly; the small hierarchy scene otherwise.
const std::string& sceneName() {
  static const std::string name = [] {
    casa::test::HeadlessWorld w;
    const bool level = engine::SceneManager::of(w.world()).loadScene("nivel_prueba") &&
                       w.log().warningsAndErrors() == 0;
    return std::string(level ? "nivel_prueba" : "test_hierarchy");
  }();
  return name;
}

void BM_SceneRead(benchmark::State& state) {
  engine::LayerTable layers;
  state.SetLabel(sceneName());
  for (auto _ : state) {
    std::string error;
    auto data = engine::SceneData::read(sceneName(), layers, error);
    if (!data) state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(data);
  }
}
BENCHMARK(BM_SceneRead)->Unit(benchmark::kMillisecond);

// Read, check, unload the previous copy, build and set up: a level restart.
void BM_SceneLoad(benchmark::State& state) {
  casa::test::HeadlessWorld w;
  auto& scenes = engine::SceneManager::of(w.world());
  state.SetLabel(sceneName());
  for (auto _ : state) {
    if (!scenes.loadScene(sceneName())) state.SkipWithError("the scene did not load");
    w.step();  // start steps and the deferred destroys of the replaced copy
  }
}
BENCHMARK(BM_SceneLoad)->Unit(benchmark::kMillisecond);

void BM_SceneFrame(benchmark::State& state) {
  casa::test::HeadlessWorld w;
  if (!engine::SceneManager::of(w.world()).loadScene(sceneName())) {
    state.SkipWithError("the scene did not load");
    return;
  }
  w.step(120);  // past the first frames' start steps and settling
  state.SetLabel(sceneName());
  for (auto _ : state) w.step();
}
BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
