#pragma once

#include <cstddef>
#include <memory>

namespace engine {
class WebRequest;
}

namespace engine::detail {

// The libcurl multi handle and the transfers on it. Requests hold it weakly, so one that
// outlives the world's client finds it gone instead of dangling.
class HttpCore {
 public:
  HttpCore();
  ~HttpCore();
  HttpCore(const HttpCore&) = delete;
  HttpCore& operator=(const HttpCore&) = delete;

  void start(WebRequest& request);
  // Drops the request's transfer, if it has one; the request is left as it is.
  void abandon(const WebRequest& request);
  void poll();
  bool wait(int timeoutMs);
  std::size_t activeCount() const;

  struct Transfer;  // one easy handle and its body; defined beside libcurl

 private:
  struct Impl;
  void complete(Transfer& transfer, int result);
  void remove(const Transfer& transfer);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::detail
