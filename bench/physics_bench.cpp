// Cost of one physics step: 200 bodies of mixed shapes over a floor with 50 static boxes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

struct Room {
  casa::test::HeadlessWorld w{0.02};

  Room() {
    engine::World& world = w.world();
    world.beginBatch();
    auto& floor = w.create("floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<engine::BoxCollider>().size = {40, 1, 40};
    for (int i = 0; i < 50; ++i) {  // furniture and walls
      auto& go = w.create("static");
      go.transform().setPosition({-15.0f + (i % 10) * 3.3f, 0.5f, -12.0f + (i / 10) * 6.0f});
      go.transform().setEulerAngles({0, i * 17.0f, 0});
      go.addComponent<engine::BoxCollider>().size = {1.5f, 1, 0.6f};
    }
    for (int i = 0; i < 200; ++i) {  // items dropped onto them in a loose grid
      auto& go = w.create("item");
      go.transform().setPosition(
          {-14.0f + (i % 20) * 1.45f, 2.0f + (i / 100) * 1.5f, -12.0f + ((i / 20) % 5) * 6.0f});
      auto& rb = go.addComponent<engine::Rigidbody>();
      switch (i % 3) {
        case 0:  // crates and books
          go.addComponent<engine::BoxCollider>().size = {0.4f, 0.3f, 0.5f};
          break;
        case 1: {  // balls
          go.addComponent<engine::SphereCollider>().radius = 0.2f;
          rb.angularDrag = 1.0f;
          break;
        }
        default: {  // bottles lying down
          auto& c = go.addComponent<engine::CapsuleCollider>();
          c.radius = 0.08f;
          c.height = 0.6f;
          c.direction = 2;
          rb.angularDrag = 1.0f;
          break;
        }
      }
    }
    world.endBatch();
  }

  engine::PhysicsWorld& physics() { return engine::PhysicsWorld::of(w.world()); }
};

// Bodies falling, landing and piling up: the busy case (rebuilt every 3 s of simulation).
void BM_PhysicsStepBusy(benchmark::State& state) {
  auto room = std::make_unique<Room>();
  int steps = 0;
  for (auto _ : state) {
    if (++steps % 150 == 0) {
      state.PauseTiming();
      room = std::make_unique<Room>();
      state.ResumeTiming();
    }
    room->physics().simulate(0.02f);
  }
}
BENCHMARK(BM_PhysicsStepBusy)->Unit(benchmark::kMicrosecond);

// The same room once everything has come to rest.
void BM_PhysicsStepResting(benchmark::State& state) {
  Room room;
  for (int i = 0; i < 400; ++i) room.physics().simulate(0.02f);
  for (auto _ : state) room.physics().simulate(0.02f);
}
BENCHMARK(BM_PhysicsStepResting)->Unit(benchmark::kMicrosecond);

// A view ray and a head-room check against the busy room.
void BM_PhysicsQueries(benchmark::State& state) {
  Room room;
  for (int i = 0; i < 50; ++i) room.physics().simulate(0.02f);
  for (auto _ : state) {
    benchmark::DoNotOptimize(room.physics().raycast({0, 1.6f, -14}, {0.1f, -0.05f, 1}));
    benchmark::DoNotOptimize(room.physics().checkCapsule({0, 0.5f, -14}, {0, 1.5f, -14}, 0.4f));
  }
}
BENCHMARK(BM_PhysicsQueries)->Unit(benchmark::kMicrosecond);

}  // namespace
