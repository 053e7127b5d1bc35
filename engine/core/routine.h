/*
 * Lets a routine be written as a C++20 coroutine that states what it waits for and leaves the
 * waiting to a scheduler. A wait:: helper builds a WaitRequest, await_transform wraps it in an
 * Awaiter, and suspending stores it in the promise, where the scheduler collects it to decide when
 * to resume. Routine owns the coroutine frame until release() hands it over, while RoutineHandle
 * shares the state of a started run.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class AsyncOperation;
class Behaviour;
struct RoutineState;
class Routine;

// Handle to a started routine; a default or finished handle reports done.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
  bool isDone() const;
  bool valid() const { return state_ != nullptr; }
  const std::shared_ptr<RoutineState>& state() const { return state_; }
  friend bool operator==(const RoutineHandle& a, const RoutineHandle& b) {
    return a.state_ == b.state_;
  }

 private:
  std::shared_ptr<RoutineState> state_;
};

// Also names the pass in Scheduler::runSlot: endOfFrame and fixedStep have passes of their own,
// and none stands for the ordinary pass that serves the other kinds.
enum class WaitKind {
  none,
  gameSeconds,
  realSeconds,
  frame,
  endOfFrame,
  fixedStep,
  until,
  whileTrue,
  routine,
  async
};

struct WaitRequest {
  WaitKind kind = WaitKind::none;
  double seconds = 0;
  std::function<bool()> condition;
  RoutineHandle other;
  std::shared_ptr<AsyncOperation> operation;
  std::shared_ptr<Routine> child;  // a routine awaited directly: started when this one suspends
};

// The return type of a routine body: `Routine name() { co_await wait::seconds(1); }`.
class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Awaiter {
    WaitRequest request;
    bool await_ready() const noexcept { return false; }
    // Returning void gives control back to the caller of resume(), which then finds the request in
    // the promise.
    void await_suspend(Handle h) noexcept { h.promise().wait = std::move(request); }
    void await_resume() const noexcept {}
  };

  struct promise_type {
    WaitRequest wait;
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    // The body does not run until the first resume(), so an unstarted Routine can be stored or
    // awaited.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so done() and error can still be read;
    // the frame then has to be destroyed explicitly.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    // Keeps the exception from leaving resume(); Scheduler::resume rethrows it just to log it.
    void unhandled_exception() { error = std::current_exception(); }

    Awaiter await_transform(WaitRequest request) { return Awaiter{std::move(request)}; }
    Awaiter await_transform(RoutineHandle handle);
    Awaiter await_transform(Routine routine);
    Awaiter await_transform(std::shared_ptr<AsyncOperation> operation);
    // Accepts a pointer to a derived operation. The inner call passes the exact base type, so it
    // picks the non-template overload and does not recurse.
    template <class Op>
    Awaiter await_transform(std::shared_ptr<Op> operation) {
      return await_transform(std::shared_ptr<AsyncOperation>(std::move(operation)));
    }
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      reset();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { reset(); }

  bool valid() const { return static_cast<bool>(handle_); }
  // The caller takes over destroying the frame; this Routine is left empty.
  Handle release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  void reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

namespace wait {
inline WaitRequest make(WaitKind kind, double seconds = 0) {
  WaitRequest r;
  r.kind = kind;
  r.seconds = seconds;
  return r;
}
// A 0 s wait lasts exactly one frame.
inline WaitRequest seconds(double s) { return make(WaitKind::gameSeconds, s); }
inline WaitRequest realtime(double s) { return make(WaitKind::realSeconds, s); }
inline WaitRequest nextFrame() { return make(WaitKind::frame); }
inline WaitRequest endOfFrame() { return make(WaitKind::endOfFrame); }
inline WaitRequest fixedStep() { return make(WaitKind::fixedStep); }
inline WaitRequest until(std::function<bool()> condition) {
  WaitRequest r = make(WaitKind::until);
  r.condition = std::move(condition);
  return r;
}
inline WaitRequest whileTrue(std::function<bool()> condition) {
  WaitRequest r = make(WaitKind::whileTrue);
  r.condition = std::move(condition);
  return r;
}
}  // namespace wait

}  // namespace engine
