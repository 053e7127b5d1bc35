/*
 * Turns what a routine body can co_await, other than a plain WaitRequest, into a WaitRequest that
 * the scheduler can poll.
 */
#include "engine/core/routine.h"

#include "engine/core/scheduler.h"

namespace engine {

bool RoutineHandle::isDone() const { return !state_ || state_->done; }

Routine::Awaiter Routine::promise_type::await_transform(RoutineHandle handle) {
  WaitRequest r = wait::make(WaitKind::routine);
  r.other = std::move(handle);
  return Awaiter{std::move(r)};
}

// The unstarted routine travels as child; Scheduler::beginWait starts it and puts its handle in
// other.
Routine::Awaiter Routine::promise_type::await_transform(Routine routine) {
  WaitRequest r = wait::make(WaitKind::routine);
  r.child = std::make_shared<Routine>(std::move(routine));
  return Awaiter{std::move(r)};
}

Routine::Awaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> op) {
  WaitRequest r = wait::make(WaitKind::async);
  r.operation = std::move(op);
  return Awaiter{std::move(r)};
}

}  // namespace engine
