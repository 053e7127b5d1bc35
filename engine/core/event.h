#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Multicast event: subscribers run in the order they were added; the same handler may be added
// more than once. `set` replaces every subscriber.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  int add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void set(Handler handler) {
    handlers_.clear();
    if (handler) add(std::move(handler));
  }
  void clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  std::size_t size() const { return handlers_.size(); }

  void invoke(Args... args) const {
    // A copy lets a handler add or remove subscribers while the event runs.
    const auto handlers = handlers_;
    for (const auto& [id, handler] : handlers) handler(args...);
  }
  void operator()(Args... args) const { invoke(args...); }
  int operator+=(Handler handler) { return add(std::move(handler)); }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
