/*
 * Plays one scene twice with the same seed and scripted input and compares a hash of the final
 * worlds. playHouse seeds, loads and steps; worldHash then walks the objects and feeds names,
 * transforms and reflected component fields to Hash through hashValue. Whatever differs between
 * runs without being game state, such as a pointer's value, must stay out of the hash, or equal
 * runs would seem to diverge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/reflection.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "game/core/ES_Utilidades.h"
#include "tests/support/headless_world.h"

namespace {

// FNV-1a over raw bytes: equal runs give equal bits, so floats are hashed exactly.
class Hash {
 public:
  void bytes(const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    // The multiplication wraps modulo 2^64, which is well defined for unsigned values. Each byte
    // is mixed into all that came before, so order counts as well as content.
    for (std::size_t i = 0; i < size; ++i) value_ = (value_ ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void add(const T& v) {
    // Hashes the object's own memory, so T must have no padding and hold no pointers. Strings take
    // the overload below, which wins over the template.
    bytes(&v, sizeof v);
  }
  void add(const std::string& s) { bytes(s.data(), s.size()); }
  std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 1469598103934665603ull;
};

// Size of the kinds that can be hashed as raw memory, such as 16 bytes for a colour of four
// floats. Zero means that hashValue must deal with the kind itself. The sizes must match how the
// fields are stored.
std::size_t plainSize(engine::FieldKind kind) {
  using K = engine::FieldKind;
  switch (kind) {
    case K::boolean:
      return sizeof(bool);
    case K::integer:
    case K::enumeration:
      return sizeof(int);
    case K::real:
      return sizeof(float);
    case K::real64:
      return sizeof(double);
    case K::vector2:
      return 2 * sizeof(float);
    case K::vector3:
      return 3 * sizeof(float);
    case K::vector4:
    case K::quaternion:
    case K::color:
      return 4 * sizeof(float);
    default:
      return 0;
  }
}

// The state a component keeps in its reflected fields: values, texts, lists and records of
// them, and what a reference points at.
void hashValue(Hash& h, const engine::FieldType& type, const void* address) {
  using K = engine::FieldKind;
  if (const std::size_t n = plainSize(type.kind)) return h.bytes(address, n);
  switch (type.kind) {
    case K::text:
      return h.add(*static_cast<const std::string*>(address));
    case K::list: {
      const std::size_t n = type.size(address);
      // The count goes in first to mark where a list ends: without it, lists {1} and {} would hash
      // like {} and {1}.
      h.add(n);
      for (std::size_t i = 0; i < n; ++i) {
        // Packed bools have no address for at to return, so they are fetched by value.
        if (type.getBool)
          h.add(type.getBool(address, i));
        else
          hashValue(h, *type.element, type.at(const_cast<void*>(address), i));
      }
      return;
    }
    case K::record:
      for (const auto& b : type.record->boundRecordFields(const_cast<void*>(address)))
        hashValue(h, *b.field->type, b.address);
      return;
    case K::objectRef:
    case K::componentRef: {
      const engine::Object* target = type.getRef(address);
      // Addresses change from run to run, so only whether the reference is set goes in.
      return h.add(std::string(target ? "set" : "empty"));
    }
    // Kinds not named above, assets among them, add nothing to the hash.
    default:
      return;
  }
}

std::uint64_t worldHash(engine::World& world) {
  Hash h;
  world.forEachObject(
      [&](engine::GameObject& go) {
        h.add(go.name);
        h.add(go.activeSelf());
        const engine::Transform& t = go.transform();
        h.add(t.position());
        h.add(t.rotation());
        for (const auto& c : go.components()) {
          // A component that has been destroyed may still be listed; it is no longer part of the
          // state.
          if (!c->isAlive()) continue;
          const engine::TypeInfo& info = c->type();
          h.add(info.name);
          for (const auto& b : info.boundFields(*c)) hashValue(h, *b.field->type, b.address);
        }
        return true;
      },
      true);
  return h.value();
}

// The house played for a minute of game time on a fixed script of keys and mouse motion.
std::uint64_t playHouse(std::uint32_t seed, bool walk = true) {
  casa::test::HeadlessWorld w(0.02);
  // There are two generators, the world's and one in ES_Utilidades that doesn't belong to a world
  // and would carry over from the previous run. Both are seeded before the scene loads, so that
  // draws made while loading repeat too.
  w.world().random().seed(seed);
  ES_Utilidades::ReiniciarGenerador(seed);
  EXPECT_TRUE(engine::SceneManager::of(w.world()).loadScene("casa")) << w.log().dump();
  engine::Input& input = engine::Input::of(w.world());
  // 3000 frames of 0.02 s make the 60 s.
  for (int frame = 0; frame < 3000; ++frame) {
    if (!walk) {
      w.step();
      continue;
    }
    // In each cycle of 400 frames, W is held for frames 0 to 299, then the mouse turns the view
    // for 100 frames. F is tapped at frames 650, 1350, 2050 and 2750, out of step with that cycle.
    if (frame % 400 == 0) input.keyDown(engine::KeyCode::w);
    if (frame % 400 == 300) input.keyUp(engine::KeyCode::w);
    if (frame % 400 >= 300) input.mouseMotion({6, 0});
    if (frame % 700 == 650) input.tapKey(engine::KeyCode::f);
    w.step();
  }
  return worldHash(w.world());
}

TEST(Determinism, TwoRunsOfTheHouseWithOneSeedEndInTheSameState) {
  const std::uint64_t first = playHouse(1234);
  const std::uint64_t second = playHouse(1234);
  EXPECT_EQ(first, second) << "a replay with the same seed and input diverged";
  // The hash sees the walk: standing still ends elsewhere.
  EXPECT_NE(first, playHouse(1234, false));
}

}  // namespace
