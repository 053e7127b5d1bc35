#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/async_operation.h"
#include "engine/core/ref.h"
#include "engine/net/image.h"
#include "engine/net/json_record.h"

namespace engine {

class World;
namespace detail {
class HttpCore;
}

enum class WebError {
  none,
  network,   // no connection, no answer, a timeout, too many redirects, a body over the cap
  status,    // the server answered with an error status: the code and the body are kept
  decode,    // the body is no picture the decoder takes
  cancelled  // cancelled, its owner destroyed, or the world shut down
};

const char* webErrorName(WebError error);

struct WebOptions {
  long connectTimeoutMs = 10000;
  long timeoutMs = 30000;
  std::size_t maxBodyBytes = 8u << 20;
  int maxRedirects = 3;
  std::size_t maxPicturePixels = defaultMaxPicturePixels;
};

// An HTTP GET, advanced by the world's HTTP client once per frame; routines can co_await it.
// The transfer stops when this object goes away, when `owner` is destroyed, or on cancel().
class WebRequest : public AsyncOperation {
 public:
  enum class Kind { text, picture };

  // An address that is not http or https is refused: the request is then done at once.
  [[nodiscard]] static std::shared_ptr<WebRequest> getText(World& world, std::string url,
                                                           Ref<Object> owner = {},
                                                           const WebOptions& options = {});
  // When done, image() holds the decoded picture, or the placeholder after any failure.
  [[nodiscard]] static std::shared_ptr<WebRequest> getPicture(World& world, std::string url,
                                                              Ref<Object> owner = {},
                                                              const WebOptions& options = {});
  ~WebRequest() override;
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  bool isDone() const override { return done_; }
  void cancel();

  const std::string& url() const { return url_; }
  Kind kind() const { return kind_; }
  const WebOptions& options() const { return options_; }
  bool succeeded() const { return done_ && error_ == WebError::none; }
  WebError error() const { return error_; }
  const std::string& errorMessage() const { return message_; }
  int statusCode() const { return status_; }  // 0 while there is no HTTP answer
  const std::string& body() const { return body_; }
  const Image& image() const { return image_; }

  template <class T>
  bool readJson(T& out, std::string& error) const {
    return readJsonRecord(body_, out, error);
  }

 private:
  friend class detail::HttpCore;
  WebRequest(std::string url, Kind kind, const WebOptions& options, Ref<Object> owner);
  static std::shared_ptr<WebRequest> start(World& world, std::string url, Kind kind,
                                           Ref<Object> owner, const WebOptions& options);
  bool ownerGone() const { return hasOwner_ && owner_.empty(); }
  void finish(WebError error, std::string message, int status, std::string body);

  std::string url_;
  Kind kind_;
  WebOptions options_;
  Ref<Object> owner_;
  bool hasOwner_;
  bool done_ = false;
  WebError error_ = WebError::none;
  std::string message_;
  int status_ = 0;
  std::string body_;
  Image image_ = Image::placeholder();
  std::weak_ptr<detail::HttpCore> core_;
};

}  // namespace engine
