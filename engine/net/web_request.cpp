/*
 * Carries a request from creation to its stored result. Both getters go through start(), which
 * checks the address, hands the request to the world's HTTP core and lists a Watch with the world.
 * Refusal and cancellation end in finish(), which stores the outcome, decodes pictures and logs
 * failures. The links to the core and from the Watch are weak, so neither keeps the other side
 * alive.
 */
#include "engine/net/web_request.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/net/http_client.h"
#include "engine/net/http_core.h"
#include "engine/net/web_address.h"

namespace engine {
namespace {

// Lists the request among the world's asynchronous operations without keeping it alive, so
// dropping the last handle still cancels the transfer.
class Watch : public AsyncOperation {
 public:
  explicit Watch(std::weak_ptr<WebRequest> request) : request_(std::move(request)) {}
  // A request that no longer exists counts as done, since nothing is left to wait for.
  bool isDone() const override {
    const auto request = request_.lock();
    return !request || request->isDone();
  }

 private:
  std::weak_ptr<WebRequest> request_;
};

}  // namespace

const char* webErrorName(WebError error) {
  switch (error) {
    case WebError::none:
      return "none";
    case WebError::network:
      return "network";
    case WebError::status:
      return "status";
    case WebError::decode:
      return "decode";
    case WebError::cancelled:
      return "cancelled";
  }
  return "?";
}

// owner_ is declared before hasOwner_, so it is already filled when its handle is read. The flag
// tells a request that never had an owner from one whose owner has gone; owner_ is empty in both
// cases.
WebRequest::WebRequest(std::string url, Kind kind, const WebOptions& options, Ref<Object> owner)
    : url_(std::move(url)),
      kind_(kind),
      options_(options),
      owner_(std::move(owner)),
      hasOwner_(owner_.lifetimeHandle() != nullptr) {}  // an owner already gone counts

WebRequest::~WebRequest() {
  if (const auto core = core_.lock()) core->abandon(*this);
}

std::shared_ptr<WebRequest> WebRequest::getText(World& world, std::string url, Ref<Object> owner,
                                                const WebOptions& options) {
  return start(world, std::move(url), Kind::text, std::move(owner), options);
}

std::shared_ptr<WebRequest> WebRequest::getPicture(World& world, std::string url, Ref<Object> owner,
                                                   const WebOptions& options) {
  return start(world, std::move(url), Kind::picture, std::move(owner), options);
}

std::shared_ptr<WebRequest> WebRequest::start(World& world, std::string url, Kind kind,
                                              Ref<Object> owner, const WebOptions& options) {
  // The constructor is private, so std::make_shared cannot call it.
  std::shared_ptr<WebRequest> request(
      new WebRequest(std::move(url), kind, options, std::move(owner)));
  std::string why;
  if (!isWebAddress(request->url_, why)) {
    // The caller still gets a request object, already done, and no core is attached to it.
    request->finish(WebError::network, why, 0, {});
    return request;
  }
  const auto& core = HttpClient::of(world).core_;
  // Set before the transfer starts, so that cancel() and the destructor can find the core to drop
  // it.
  request->core_ = core;
  core->start(*request);
  world.addAsync(std::make_shared<Watch>(request));
  return request;
}

// A finished request keeps its result; otherwise the transfer is dropped before the cancelled
// result is stored.
void WebRequest::cancel() {
  if (done_) return;
  if (const auto core = core_.lock()) core->abandon(*this);
  finish(WebError::cancelled, "cancelled", 0, {});
}

void WebRequest::finish(WebError error, std::string message, int status, std::string body) {
  done_ = true;
  status_ = status;
  body_ = std::move(body);
  error_ = error;
  message_ = std::move(message);
  // Decoding runs only on an otherwise good answer and writes its reason straight into message_. A
  // broken picture sent with status 200 thus ends as a decode error with the status and body kept,
  // and image_ set to the placeholder.
  if (kind_ == Kind::picture && error_ == WebError::none &&
      !decodeImage(body_, image_, message_, options_.maxPicturePixels))
    error_ = WebError::decode;
  if (error_ == WebError::none) return;
  const std::string line = "web request " + url_ + ": " + message_;
  if (error_ == WebError::status || error_ == WebError::decode)
    Log::warning(line);
  else
    Log::info(line);  // expected offline; not a fault of the game
}

}  // namespace engine
