#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace engine {

class Animator;
class CutscenePlayer;

// Steps enabled animators and cut-scene players in the frame's animation slot. Cut-scenes go
// first so that a state they start is advanced and posed in the same frame.
class AnimationService : public Service {
 public:
  explicit AnimationService(World& world) : world_(world) {}
  static AnimationService& of(World& world);

  void add(Animator& animator);
  void remove(Animator& animator);
  void add(CutscenePlayer& player);
  void remove(CutscenePlayer& player);
  void step();

 private:
  World& world_;
  std::vector<Ref<Animator>> animators_;
  std::vector<Ref<CutscenePlayer>> players_;
};

}  // namespace engine
