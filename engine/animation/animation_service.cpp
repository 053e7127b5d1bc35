/*
 * Advances the registered cut-scene players and then the animators of a world, from a frame hook
 * installed when the service is first asked for. The lists hold references that can go null, so
 * step tests each one before use and removal also sweeps out the dead ones.
 */
#include "engine/animation/animation_service.h"

#include <algorithm>
#include <memory>

#include "engine/animation/animator.h"
#include "engine/animation/cutscene_player.h"

namespace engine {
namespace {

template <class T>
void addOnce(std::vector<Ref<T>>& list, T& item) {
  // Adding the same object twice would advance it twice in a frame.
  if (std::find(list.begin(), list.end(), &item) == list.end()) list.emplace_back(&item);
}

template <class T>
void removeItem(std::vector<Ref<T>>& list, T& item) {
  std::erase_if(list, [&item](const Ref<T>& r) { return r.rawUnchecked() == &item || !r; });
}

}  // namespace

AnimationService& AnimationService::of(World& world) {
  if (auto* s = world.findService<AnimationService>()) return *s;
  auto& s = world.addService(std::make_unique<AnimationService>(world));
  world.addHook(FrameSlot::animation, 0, [&s] { s.step(); });
  return s;
}

void AnimationService::add(Animator& animator) { addOnce(animators_, animator); }
void AnimationService::remove(Animator& animator) { removeItem(animators_, animator); }
void AnimationService::add(CutscenePlayer& player) { addOnce(players_, player); }
void AnimationService::remove(CutscenePlayer& player) { removeItem(players_, player); }

void AnimationService::step() {
  const Time& t = world_.time();
  // The pass runs over a copy because a callback may add or remove entries; one disabled meanwhile
  // is skipped by the check below.
  const auto players = players_;
  for (const auto& ref : players)
    if (CutscenePlayer* p = ref.get(); p && p->isActiveAndEnabled())
      world_.guarded(*p, "cut-scene", [p, &t] { p->advance(t.deltaTime()); });
  const float unscaled = static_cast<float>(std::min(t.unscaledDelta, Time::maximumDeltaTime));
  // Copied after the cut-scenes have run, so an animator they enabled is included in this frame.
  const auto animators = animators_;
  for (const auto& ref : animators)
    if (Animator* a = ref.get(); a && a->isActiveAndEnabled())
      world_.guarded(*a, "animation", [a, &t, unscaled] {
        a->advance(a->useUnscaledTime ? unscaled : t.deltaTime());
      });
}

}  // namespace engine
