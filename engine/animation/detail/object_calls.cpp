/*
 * Lets animation code start operations on an object's components by name, through reflection.
 * Calls into components run inside World::guarded, while the object's own operation is called
 * directly. The two audio functions share one lookup, so play and stop reach the same source as
 * long as the components do not change.
 */
#include "engine/animation/detail/object_calls.h"

#include <vector>

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine::animation_detail {
namespace {

constexpr std::string_view audioSourceType = "AudioSource";

Component* findAudioSource(GameObject& object) {
  for (const auto& c : object.components()) {
    if (!c->isAlive()) continue;
    for (const TypeInfo* t = &c->type(); t; t = t->base)
      if (t->name == audioSourceType) return c.get();
  }
  return nullptr;
}

}  // namespace

bool callOperation(GameObject& object, std::string_view operation, const Value& argument) {
  // Collected first because an operation may add or remove components, which would upset a loop
  // over the live list. The Refs let a receiver that has gone by its turn be skipped.
  std::vector<Ref<Component>> receivers;
  for (const auto& c : object.components())
    if (c->isAlive()) receivers.emplace_back(c.get());
  bool received = false;
  for (const auto& r : receivers) {
    Component* c = r.get();
    if (!c) continue;
    object.world().guarded(*c, "animation event", [&] {
      // The invoke stands left of the ||, so later components are still called after one has
      // received. A call that throws leaves `received` as it was.
      received = c->type().invoke(*c, operation, argument) || received;
    });
  }
  // A receiver may have destroyed the object, so its own operations are tried only while it lives.
  if (received || !object.isAlive()) return received;
  if (const OperationInfo* op = GameObject::staticType().findOperation(operation)) {
    op->call(&object, argument);
    return true;
  }
  return false;
}

bool playAudioClip(GameObject& object, const std::string& clipPath, std::string& error) {
  Component* source = findAudioSource(object);
  if (!source) {
    error = "'" + object.name + "' has no AudioSource";
    return false;
  }
  // Loaded before the source is touched, so a failed load leaves its present clip in place.
  auto clip = Assets::load("AudioClip", clipPath, error);
  if (!clip) return false;
  bool set = false;
  for (const auto& f : source->type().boundFields(*source))
    if (f.field->name == "clip" && f.field->type->kind == FieldKind::asset)
      set = f.field->type->setAsset(f.address, clip);
  if (!set) {
    error = "the AudioSource on '" + object.name + "' takes no clip '" + clipPath + "'";
    return false;
  }
  bool played = false;
  // Comes after the clip is set, so that Play starts the new one.
  object.world().guarded(*source, "cut-scene audio",
                         [&] { played = source->type().invoke(*source, "Play"); });
  if (!played) {
    error = "the AudioSource on '" + object.name + "' has no Play operation";
    return false;
  }
  return true;
}

// Does nothing when the object has no audio source.
void stopAudio(GameObject& object) {
  if (Component* source = findAudioSource(object))
    object.world().guarded(*source, "cut-scene audio",
                           [source] { source->type().invoke(*source, "Stop"); });
}

}  // namespace engine::animation_detail
