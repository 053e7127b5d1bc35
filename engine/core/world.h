#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/async_operation.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"

namespace engine {

class Behaviour;

// A set of root objects loaded together. Kept objects live in a scene of their own that is
// never unloaded.
class Scene {
 public:
  std::string name;
  std::string path;
  int handle = 0;
  bool kept = false;
  const std::vector<GameObject*>& roots() const { return roots_; }

 private:
  friend class World;
  friend class Transform;
  friend class GameObject;
  std::vector<GameObject*> roots_;
};

// Engine services (physics world, audio system, ...) installed into a world by their modules.
class Service {
 public:
  virtual ~Service() = default;
};

enum class FrameSlot {
  input,        // input and pointer events
  physicsStep,  // after each physics step's fixedUpdate: simulate and send contacts
  navigation,   // agents
  animation,    // animators and cut-scenes
  render,       // cameras, image effects, visibility
  frameEnd,     // after deferred destroys (audio housekeeping, web polling)
  count
};

// Every object, scene and service of one running game, and the lifecycle rules.
class World {
 public:
  World();
  ~World();

  // Runs for every world made after it is registered (modules register from static
  // initialisers), so a module can hook a world before any of its components exist.
  static void addInitializer(std::function<void(World&)> initializer);
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Random& random() { return random_; }
  LayerTable& layers() { return layers_; }
  const LayerTable& layers() const { return layers_; }
  Scheduler& scheduler() { return scheduler_; }

  // Objects made at run time go to the most recently loaded scene.
  GameObject& createObject(std::string name = "GameObject");
  GameObject& createObject(std::string name, Scene& scene);
  void destroy(GameObject& object);
  void destroy(Component& component);
  void destroyImmediate(GameObject& object);
  void keepAcrossLoads(GameObject& object);

  Scene& createScene(std::string name);
  Scene& activeScene();
  Scene& keptScene() { return *kept_; }
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
  // Destroys every object of every loaded scene except kept ones, at once.
  void unloadScenes();

  // While a batch is open, activations queue and run together when it closes, so every set-up
  // of a scene load or a copy runs before any start step.
  void beginBatch();
  void endBatch();

  // Searches: loaded scenes in load order, then kept objects; depth-first pre-order.
  void forEachObject(const std::function<bool(GameObject&)>& visit, bool includeInactive) const;
  template <class T>
  T* findObjectOfType(bool includeInactive = false) const {
    T* found = nullptr;
    forEachObject(
        [&](GameObject& go) {
          for (const auto& c : go.components())
            if (c->isAlive())
              if (auto* t = detail::componentAs<T>(c.get())) {
                found = t;
                return false;
              }
          return true;
        },
        includeInactive);
    return found;
  }
  template <class T>
  std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    forEachObject(
        [&](GameObject& go) {
          for (const auto& c : go.components())
            if (c->isAlive())
              if (auto* t = detail::componentAs<T>(c.get())) out.push_back(t);
          return true;
        },
        includeInactive);
    return out;
  }
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
  GameObject* find(std::string_view name) const;  // active objects only

  // A short list searched by a per-class address: services are looked up many times a frame.
  template <class S>
  S* findService() const {
    const void* key = &ServiceKey<S>::id;
    for (const auto& slot : services_)
      if (slot.key == key) return static_cast<S*>(slot.service.get());
    return nullptr;
  }
  // A second service of a class replaces the first and is then the newest.
  template <class S>
  S& addService(std::unique_ptr<S> service) {
    S& ref = *service;
    const void* key = &ServiceKey<S>::id;
    std::unique_ptr<Service> replaced;
    for (auto it = services_.begin(); it != services_.end(); ++it)
      if (it->key == key) {
        replaced = std::move(it->service);
        services_.erase(it);
        break;
      }
    services_.push_back({key, std::move(service)});
    return ref;
  }

  // Module hooks run in their frame slot by ascending order value.
  void addHook(FrameSlot slot, int order, std::function<void()> hook);
  void runHooks(FrameSlot slot);

  void addAsync(std::shared_ptr<AsyncOperation> operation);
  void advanceAsync();

  // Steps, as the frame loop calls them.
  void runPendingStarts();
  void runFixedUpdate();
  void runUpdate();
  void runLateUpdate();
  void runDeferredDestroys();
  void forEachLiveBehaviour(const std::function<void(Behaviour&)>& step);
  void quit();

  // Runs a step of a component, logging an exception with the component and object.
  template <class Fn>
  void guarded(Component& component, const char* step, Fn&& fn) {
    try {
      fn();
    } catch (const std::exception& e) {
      reportFailure(component, step, e.what());
    } catch (...) {
      reportFailure(component, step, nullptr);
    }
  }

  // Fired before the set-up steps of a loaded scene.
  Event<Scene&> sceneLoaded;
  bool quitRequested = false;

  // Internal, used by GameObject/Behaviour/Transform.
  void onComponentAttached(Component& component);
  void onActiveChanged(GameObject& object);
  void onEnabledChanged(Behaviour& behaviour);
  void onParentChanged(GameObject& object, Scene* oldScene);

 private:
  void runStep(steps::Mask step, void (Behaviour::*call)(), const char* name);
  static void reportFailure(const Component& component, const char* step, const char* what);
  void activateTree(GameObject& root, std::vector<Component*>& setUps);
  void runSetUps(std::vector<Component*>& setUps);
  void deactivateTree(GameObject& root);
  void updateLive(Behaviour& behaviour);
  void markDestroyed(GameObject& object);
  static void forEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit);
  void finishDestroy(GameObject& object);
  // Tears the trees down first, then frees them in one pass over each list.
  void finishDestroy(const std::vector<GameObject*>& roots);
  void finishDestroy(Component& component);
  // Drops what is no longer live from the live list; before any of it may be freed.
  void dropStaleLive();
  void eraseObject(GameObject& object);
  void collectLive();

  Time time_;
  Random random_;
  LayerTable layers_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> kept_;
  int nextSceneHandle_ = 1;
  std::uint64_t nextSequence_ = 1;

  std::vector<Behaviour*> live_;  // enabled and active, in step order, and some no longer live
  bool liveStale_ = false;
  bool liveDirty_ = false;
  std::vector<Ref<Behaviour>> pendingStarts_;
  std::vector<GameObject*> pendingObjectDestroys_;
  std::vector<Component*> pendingComponentDestroys_;
  int batchDepth_ = 0;
  std::vector<GameObject*> batchActivations_;

  template <class S>
  struct ServiceKey {
    static constexpr char id = 0;
  };
  struct ServiceSlot {
    const void* key;
    std::unique_ptr<Service> service;
  };
  std::vector<ServiceSlot> services_;  // in the order added
  std::array<std::multimap<int, std::function<void()>>, static_cast<int>(FrameSlot::count)> hooks_;
  std::vector<std::shared_ptr<AsyncOperation>> async_;
};

}  // namespace engine
