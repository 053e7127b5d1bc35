#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/world.h"

namespace engine {

namespace detail {
class HttpCore;
}

// The world's HTTP transfers: installed on first use, polled in the frame-end slot, never on a
// thread of its own. Requests still running when it goes are cancelled.
class HttpClient : public Service {
 public:
  static HttpClient& of(World& world);
  HttpClient();
  ~HttpClient() override;

  // Moves every transfer on without blocking and finishes those that completed.
  void poll();
  // Blocks until a transfer has news or `timeoutMs` passes; for headless runners and tests that
  // wait for a loopback server. False when nothing is running.
  bool wait(int timeoutMs);
  std::size_t activeCount() const;

 private:
  friend class WebRequest;
  std::shared_ptr<detail::HttpCore> core_;
};

}  // namespace engine
