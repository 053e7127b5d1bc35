/*
 * Ties HTTP transfers to a world: the first call to of creates the service and hooks its poll into
 * the frame-end slot, and the other methods forward to the shared core.
 */
#include "engine/net/http_client.h"

#include "engine/net/http_core.h"

namespace engine {

HttpClient& HttpClient::of(World& world) {
  if (auto* client = world.findService<HttpClient>()) return *client;
  auto& client = world.addService(std::make_unique<HttpClient>());
  world.addHook(FrameSlot::frameEnd, 0, [&client] { client.poll(); });
  return client;
}

HttpClient::HttpClient() : core_(std::make_shared<detail::HttpCore>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::poll() { core_->poll(); }
bool HttpClient::wait(int timeoutMs) { return core_->wait(timeoutMs); }
std::size_t HttpClient::activeCount() const { return core_->activeCount(); }

}  // namespace engine
