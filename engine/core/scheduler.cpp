/*
 * Drives coroutines and delayed calls by polling them once per pass. A routine runs until it
 * suspends, beginWait records what it waits for and when the wait began, and a later pass asks
 * ready() whether to resume it. Finished or cancelled work is first marked and then removed at the
 * end of a pass, because the code being run may itself start, stop or cancel work. Owners are raw
 * pointers that the passes dereference, so an owner must stay allocated while its entries are
 * listed.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// Game time is a sum of frame times; a wait due at exactly a frame boundary must not slip a frame.
constexpr double timeSlack = 1e-9;
}  // namespace

// Frees a frame that is still suspended midway, as after clear(); finished and stopped routines
// have already emptied the handle.
RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

Scheduler::~Scheduler() { clear(); }

void Scheduler::clear() {
  routines_.clear();
  delayed_.clear();
}

// Runs the body at once, up to its first wait, before returning. An empty Routine yields a handle
// that is already done.
RoutineHandle Scheduler::start(Behaviour& owner, Routine routine) {
  auto state = std::make_shared<RoutineState>();
  state->owner = &owner;
  state->handle = routine.release();
  if (!state->handle) {
    state->done = true;
    return RoutineHandle(state);
  }
  // Listed before the first resume, so stopAll and activeCount see the routine while its body
  // runs.
  routines_.push_back(state);
  resume(state);
  return RoutineHandle(state);
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& state) {
  // While this is set, stop() just marks the routine done: destroying a frame that is executing is
  // undefined behaviour. The frame is then destroyed below, once control is back here.
  state->running = true;
  state->handle.resume();
  state->running = false;
  auto& promise = state->handle.promise();
  if (promise.error) {
    try {
      std::rethrow_exception(promise.error);
    } catch (const std::exception& e) {
      Log::error("routine of " + state->owner->type().name + " on '" + state->owner->name() +
                 "': " + e.what());
    } catch (...) {
      Log::error("routine of " + state->owner->type().name + " on '" + state->owner->name() +
                 "': unknown exception");
    }
    state->done = true;
  }
  if (state->handle.done()) state->done = true;
  if (state->done) {
    state->handle.destroy();
    state->handle = {};
    return;
  }
  beginWait(*state);
}

// Runs right after a suspension. The meaning of beganAt follows the kind: game time, real time or
// a count of fixed steps.
void Scheduler::beginWait(RoutineState& state) {
  state.wait = std::move(state.handle.promise().wait);
  state.handle.promise().wait = {};
  const Time& t = world_.time();
  state.beganFrame = t.frameCount;
  switch (state.wait.kind) {
    case WaitKind::gameSeconds:
      state.beganAt = t.timeAsDouble();
      break;
    case WaitKind::realSeconds:
      state.beganAt = t.realtime;
      break;
    case WaitKind::fixedStep:
      state.beganAt = static_cast<double>(fixedSteps_);
      break;
    default:
      break;
  }
  // The child runs to its own first wait here and sits after its parent in routines_. If it ends
  // in the ordinary pass of frame 12, the parent has already been checked in that pass and resumes
  // in frame 13.
  if (state.wait.child) {
    auto child = std::move(state.wait.child);
    state.wait.other = start(*state.owner, std::move(*child));
  }
}

// Tells whether a wait is over in the given pass. Waits for the end of the frame or a fixed step
// are answered first, as they do not use the frame check below.
bool Scheduler::ready(const RoutineState& s, WaitKind slot) const {
  const Time& t = world_.time();
  const WaitKind kind = s.wait.kind;
  if (slot == WaitKind::endOfFrame) return kind == WaitKind::endOfFrame;
  if (slot == WaitKind::fixedStep)
    return kind == WaitKind::fixedStep && static_cast<double>(fixedSteps_) > s.beganAt;
  if (kind == WaitKind::endOfFrame || kind == WaitKind::fixedStep) return false;
  // A wait begun in frame 10 is first looked at in frame 11, so even a zero wait or a condition
  // that already holds takes a frame.
  if (t.frameCount <= s.beganFrame) return false;
  switch (kind) {
    case WaitKind::gameSeconds:
      return t.gameTime + timeSlack >= s.beganAt + s.wait.seconds;
    case WaitKind::realSeconds:
      return t.realtime + timeSlack >= s.beganAt + s.wait.seconds;
    case WaitKind::until:
      return !s.wait.condition || s.wait.condition();
    case WaitKind::whileTrue:
      return !s.wait.condition || !s.wait.condition();
    case WaitKind::routine:
      return s.wait.other.isDone();
    case WaitKind::async:
      return !s.wait.operation || s.wait.operation->isDone();
    default:
      return true;
  }
}

void Scheduler::runSlot(WaitKind slot) {
  // Walks by index and holds a copy of the pointer, since a resumed routine may start others and
  // make routines_ reallocate.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    const auto state = routines_[i];
    if (state->done || state->running || !state->owner->isAlive()) continue;
    if (ready(*state, slot)) resume(state);
  }
  sweep();
}

void Scheduler::runRoutines() { runSlot(WaitKind::none); }
void Scheduler::runEndOfFrame() { runSlot(WaitKind::endOfFrame); }
void Scheduler::runAfterFixedStep() {
  // Counted before the pass: a wait begun at count 5 resumes at 6, and one begun during that pass
  // has to wait for 7.
  ++fixedSteps_;
  runSlot(WaitKind::fixedStep);
}

void Scheduler::sweep() {
  std::erase_if(routines_, [](const auto& s) { return s->done && !s->running; });
}

void Scheduler::stop(const RoutineHandle& handle) {
  const auto& state = handle.state();
  if (!state || state->done) return;
  state->done = true;
  if (!state->running && state->handle) {
    state->handle.destroy();
    state->handle = {};
  }
}

void Scheduler::stopAll(const Behaviour& owner) {
  for (const auto& s : routines_)
    if (s->owner == &owner && !s->done) stop(RoutineHandle(s));
}

std::size_t Scheduler::activeCount() const {
  return static_cast<std::size_t>(
      std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->done; }));
}

// A negative delay counts as 0, and a repeat of 0 or less means a single call.
void Scheduler::invoke(Behaviour& owner, std::string_view operation, double delay, double repeat) {
  const Time& t = world_.time();
  delayed_.push_back({&owner, std::string(operation), t.timeAsDouble() + std::max(0.0, delay),
                      repeat, t.frameCount, delayedSequence_++});
}

// Just marks the entries; isInvoking ignores them from now on, and runDelayedCalls erases them
// when it ends.
void Scheduler::cancelInvoke(const Behaviour& owner, std::string_view operation) {
  for (auto& d : delayed_)
    if (d.owner == &owner && d.operation == operation) d.cancelled = true;
}

void Scheduler::cancelAllInvokes(const Behaviour& owner) {
  for (auto& d : delayed_)
    if (d.owner == &owner) d.cancelled = true;
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view operation) const {
  return std::any_of(delayed_.begin(), delayed_.end(), [&](const Delayed& d) {
    return !d.cancelled && d.owner == &owner && d.operation == operation;
  });
}

// Collects the due calls first and then makes them by due time, with ties in the order they were
// requested. A call added meanwhile is not in the list and waits for a later frame.
void Scheduler::runDelayedCalls() {
  const Time& t = world_.time();
  std::vector<std::uint64_t> due;
  std::vector<std::pair<double, std::uint64_t>> order;
  for (const auto& d : delayed_)
    if (!d.cancelled && t.frameCount > d.beganFrame && t.gameTime + timeSlack >= d.due)
      order.emplace_back(d.due, d.sequence);
  std::sort(order.begin(), order.end());
  for (const auto& [when, sequence] : order) {
    // Looked up afresh by sequence, because an earlier call may have cancelled this one or made
    // delayed_ reallocate.
    auto it = std::find_if(delayed_.begin(), delayed_.end(),
                           [seq = sequence](const Delayed& d) { return d.sequence == seq; });
    if (it == delayed_.end() || it->cancelled || !it->owner->isAlive()) continue;
    // Copied out because the call may grow delayed_ and leave the iterator dangling.
    Behaviour* owner = it->owner;
    const std::string operation = it->operation;
    // Updated before the call, so that the operation can cancel its own repetition. It advances
    // from the due time, not from now, which keeps the rhythm: due at 1.0 with repeat 0.5 and run
    // at 1.6, it is next due at 1.5 and runs again in the next frame.
    if (it->repeat > 0) {
      it->due += it->repeat;
      it->beganFrame = t.frameCount;
    } else {
      it->cancelled = true;
    }
    world_.guarded(*owner, "delayed call", [&] {
      if (!owner->type().invoke(*owner, operation))
        Log::warning("delayed call: " + owner->type().name + " has no operation '" + operation +
                     "'");
    });
  }
  std::erase_if(delayed_, [](const Delayed& d) { return d.cancelled || !d.owner->isAlive(); });
}

}  // namespace engine
