/*
 * Declares the scheduler and the state that a running routine shares with its handles. The frame
 * loop calls the run methods, one for each point at which work may continue, while behaviours add
 * and cancel work in between or from inside a running call. Handles can outlive the scheduler's
 * entry, so the outcome is read from done and not from the list.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"

namespace engine {

class Behaviour;
class World;

struct RoutineState {
  Behaviour* owner = nullptr;
  // Owned here once the routine has started; emptied as soon as the frame is destroyed.
  Routine::Handle handle;
  WaitRequest wait;
  std::uint64_t beganFrame = 0;
  // Seconds or a fixed step count, depending on wait.kind.
  double beganAt = 0;
  bool done = false;
  bool running = false;
  ~RoutineState();
};

// Runs routines and delayed calls for the world's behaviours under the engine's resume rules:
// a wait begun in frame f completes in a later frame's routines slot.
class Scheduler {
 public:
  explicit Scheduler(World& world) : world_(world) {}
  ~Scheduler();

  RoutineHandle start(Behaviour& owner, Routine routine);
  void stop(const RoutineHandle& handle);
  void stopAll(const Behaviour& owner);
  std::size_t activeCount() const;

  void invoke(Behaviour& owner, std::string_view operation, double delay, double repeat);
  void cancelInvoke(const Behaviour& owner, std::string_view operation);
  void cancelAllInvokes(const Behaviour& owner);
  bool isInvoking(const Behaviour& owner, std::string_view operation) const;

  void runDelayedCalls();
  void runRoutines();
  void runEndOfFrame();
  void runAfterFixedStep();
  void clear();

 private:
  struct Delayed {
    Behaviour* owner;
    std::string operation;
    double due;
    double repeat;
    std::uint64_t beganFrame;
    // Identifies the entry while the vector changes and breaks ties between equal due times.
    std::uint64_t sequence;
    bool cancelled = false;
  };

  void resume(const std::shared_ptr<RoutineState>& state);
  void beginWait(RoutineState& state);
  bool ready(const RoutineState& state, WaitKind slot) const;
  void runSlot(WaitKind slot);
  void sweep();

  World& world_;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<Delayed> delayed_;
  std::uint64_t delayedSequence_ = 0;
  std::uint64_t fixedSteps_ = 0;
};

}  // namespace engine
