#pragma once

#include "engine/core/behaviour.h"

namespace engine {

class GameObject;

// Alpha, interactivity and pointer blocking for everything below it. Groups multiply down the
// hierarchy unless one ignores the groups above it.
class CanvasGroup : public Behaviour {
  CASA_TYPE(CanvasGroup, Behaviour)

 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  struct State {
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  // Folds this object's enabled groups into the state inherited from above.
  static State apply(const GameObject& object, State inherited);
  // The state at an object, from every group on it and above it.
  static State effective(const GameObject& object);

  void setAlpha(float value) { alpha = value; }
};

}  // namespace engine
