/*
 * Works out the alpha and input flags that reach an object by folding groups from the root of the
 * hierarchy down to it. The walk gathers objects upward, then applies them in reverse. A disabled
 * group contributes nothing.
 */
#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

CASA_REFLECT(CanvasGroup, "CanvasGroup") {
  t.field("alpha", &CanvasGroup::alpha);
  t.field("interactable", &CanvasGroup::interactable);
  t.field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  t.field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  t.op("SetAlpha", &CanvasGroup::setAlpha);
}

CanvasGroup::State CanvasGroup::apply(const GameObject& object, State state) {
  for (const CanvasGroup* g : object.getComponents<CanvasGroup>()) {
    if (!g->enabled()) continue;
    // The reset also discards what earlier groups on this same object contributed.
    if (g->ignoreParentGroups) state = State{};
    // Clamping happens here because setAlpha stores its value raw: 0.5 under 0.5 gives 0.25, and 3
    // counts as 1.
    state.alpha *= mathf::clamp01(g->alpha);
    state.interactable = state.interactable && g->interactable;
    state.blocksRaycasts = state.blocksRaycasts && g->blocksRaycasts;
  }
  return state;
}

CanvasGroup::State CanvasGroup::effective(const GameObject& object) {
  std::vector<const GameObject*> chain;
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    chain.push_back(&t->gameObject());
  }
  State state;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) state = apply(**it, state);
  return state;
}

}  // namespace engine
