/*
 * Runs HTTP transfers through curl's multi interface on the thread that calls poll. start sets up
 * an easy handle; each poll cancels requests whose owner is gone, lets curl deliver data to
 * collect, and passes finished handles to complete. A transfer leaves the list before its request
 * is told the outcome. curl keeps the address of each Transfer, so the list holds them by
 * unique_ptr and they stay put when it grows.
 */
#include "engine/net/http_core.h"

#include <curl/curl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/net/web_request.h"

namespace engine::detail {

struct HttpCore::Transfer {
  CURL* easy = nullptr;
  WebRequest* request = nullptr;  // not owned: a request drops its transfer when it goes
  std::string body;
  std::size_t cap = 0;
  bool overCap = false;
  // curl writes here during the transfer, so the buffer must live as long as the easy handle.
  char errorText[CURL_ERROR_SIZE] = {};
};

struct HttpCore::Impl {
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;
};

namespace {

std::size_t collect(char* data, std::size_t size, std::size_t count, void* user) {
  auto& t = *static_cast<HttpCore::Transfer*>(user);
  const std::size_t n = size * count;
  // Returning less than was offered makes curl stop, and overCap lets complete give the real
  // reason. With a cap of 1000 and 900 bytes held, a chunk of 100 is taken and one of 101 refused.
  if (t.body.size() + n > t.cap) {
    t.overCap = true;
    return 0;  // aborts the transfer
  }
  t.body.append(data, n);
  return n;
}

bool configure(CURL* easy, HttpCore::Transfer& t, const WebRequest& request) {
  const WebOptions& o = request.options();
  const auto cap = static_cast<curl_off_t>(o.maxBodyBytes);
  // The chain stops at the first option curl rejects, and start then fails the request. The file
  // size limit can end a transfer early when the server announces its length; collect counts the
  // bytes that really arrive.
  return curl_easy_setopt(easy, CURLOPT_URL, request.url().c_str()) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects)) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.timeoutMs) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, cap) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_USERAGENT, "Casa") == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_WRITEDATA, &t) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t.errorText) == CURLE_OK &&
         curl_easy_setopt(easy, CURLOPT_PRIVATE, &t) == CURLE_OK;
}

}  // namespace

HttpCore::HttpCore() : impl_(std::make_unique<Impl>()) {
  // A function static, so curl's global setup runs once per process. If it fails, multi stays null
  // and start fails each request.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (initialised) impl_->multi = curl_multi_init();
}

HttpCore::~HttpCore() {
  while (!impl_->transfers.empty()) {
    // The reference is taken before remove, which destroys the transfer holding the pointer.
    WebRequest& request = *impl_->transfers.back()->request;
    remove(*impl_->transfers.back());
    request.finish(WebError::cancelled, "cancelled: the world shut down", 0, {});
  }
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
}

void HttpCore::start(WebRequest& request) {
  auto t = std::make_unique<Transfer>();
  t->request = &request;
  t->cap = request.options().maxBodyBytes;
  t->easy = impl_->multi ? curl_easy_init() : nullptr;
  if (!t->easy || !configure(t->easy, *t, request) ||
      curl_multi_add_handle(impl_->multi, t->easy) != CURLM_OK) {
    // The transfer was not listed yet, so it is cleaned up here, and the request learns of the
    // failure before start returns.
    if (t->easy) curl_easy_cleanup(t->easy);
    request.finish(WebError::network, "the HTTP library could not start the request", 0, {});
    return;
  }
  impl_->transfers.push_back(std::move(t));
}

void HttpCore::remove(const Transfer& transfer) {
  // The handle must leave the multi handle before its cleanup. The erase below destroys the
  // transfer, so callers must not touch it afterwards.
  curl_multi_remove_handle(impl_->multi, transfer.easy);
  curl_easy_cleanup(transfer.easy);
  std::erase_if(impl_->transfers, [&](const auto& t) { return t.get() == &transfer; });
}

void HttpCore::abandon(const WebRequest& request) {
  for (const auto& t : impl_->transfers)
    if (t->request == &request) {
      remove(*t);
      // The removal invalidated the loop's iterators, so the walk has to end here. The request's
      // finish is not called.
      return;
    }
}

void HttpCore::poll() {
  if (!impl_->multi || impl_->transfers.empty()) return;
  // Owners first, so a request whose owner went away never gets a result.
  std::vector<Transfer*> orphans;
  // Gathered in a list of their own, because remove changes the one being walked.
  for (const auto& t : impl_->transfers)
    if (t->request->ownerGone()) orphans.push_back(t.get());
  for (Transfer* t : orphans) {
    WebRequest& request = *t->request;
    remove(*t);
    request.finish(WebError::cancelled, "cancelled: its owner was destroyed", 0, {});
  }
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    Transfer* t = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
    // The result is passed as a value, since curl's message is no longer valid once complete
    // removes the handle.
    if (t) complete(*t, static_cast<int>(message->data.result));
  }
}

void HttpCore::complete(Transfer& t, int code) {
  const auto result = static_cast<CURLcode>(code);
  long status = 0;
  curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
  WebRequest& request = *t.request;
  // What finish needs is taken out of the transfer before remove destroys it.
  std::string body = std::move(t.body);
  WebError error = WebError::none;
  std::string message;
  // Tested first, because a refused chunk also ends in a curl error. A bad status such as 404
  // keeps its body, while the other failures drop theirs.
  if (t.overCap || result == CURLE_FILESIZE_EXCEEDED) {
    error = WebError::network;
    message = "the body is over the cap of " + std::to_string(t.cap) + " bytes";
    body.clear();
  } else if (result != CURLE_OK) {
    error = WebError::network;
    message = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    body.clear();
  } else if (status < 200 || status >= 300) {
    error = WebError::status;
    message = "HTTP status " + std::to_string(status);
  }
  remove(t);
  request.finish(error, std::move(message), static_cast<int>(status), std::move(body));
}

bool HttpCore::wait(int timeoutMs) {
  if (!impl_->multi || impl_->transfers.empty()) return false;
  // This just waits; a poll must follow to move data and finish requests. The result is true after
  // a timeout as well.
  curl_multi_poll(impl_->multi, nullptr, 0, timeoutMs, nullptr);
  return true;
}

std::size_t HttpCore::activeCount() const { return impl_->transfers.size(); }

}  // namespace engine::detail
