/*
 * Owns the objects and scenes of a running game and drives component lifecycles. Activation
 * collects a tree's components, sorts them, then runs awake and onEnable; going live queues a
 * start, and each step pass runs over a sorted list of live behaviours. Destruction has two
 * phases: objects are marked dead at once, while teardown callbacks and freeing follow later, or
 * immediately on request. Callbacks can re-enter the world, so queues are moved out and lists
 * copied before user code runs, and state flags are set before the callback they guard.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/behaviour.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Lower execution order goes first, and the sequence number breaks ties: orders -5 and 0 put -5
// first, while two zeros run in the order they were attached.
bool stepOrder(const Component* a, const Component* b, std::uint64_t sa, std::uint64_t sb) {
  const int oa = a->type().executionOrder;
  const int ob = b->type().executionOrder;
  return oa != ob ? oa < ob : sa < sb;
}

// A local static is built on first use, so registration from another file's static initialiser
// can't reach the list before it exists.
std::vector<std::function<void(World&)>>& initializers() {
  static std::vector<std::function<void(World&)>> list;
  return list;
}

}  // namespace

void World::addInitializer(std::function<void(World&)> initializer) {
  initializers().push_back(std::move(initializer));
}

// The kept scene must exist before the initialisers run, since they receive a usable world. Its
// handle of -1 can't clash with loaded scenes, which count up from 1.
World::World() : scheduler_(*this), kept_(std::make_unique<Scene>()) {
  kept_->name = "DontDestroyOnLoad";
  kept_->kept = true;
  kept_->handle = -1;
  for (const auto& initializer : initializers()) initializer(*this);
}

World::~World() {
  scheduler_.clear();
  // Objects go first so their components can still reach the services they registered with.
  std::vector<GameObject*> roots;
  for (auto& s : scenes_) roots.insert(roots.end(), s->roots_.begin(), s->roots_.end());
  roots.insert(roots.end(), kept_->roots_.begin(), kept_->roots_.end());
  // Every tree is marked before any teardown runs, so a callback in one tree already sees the
  // objects of the others as dead.
  for (auto* root : roots) markDestroyed(*root);
  finishDestroy(roots);
  objects_.clear();
  // Newest first; each is out of the list before it goes, as its destructor may look others up.
  while (!services_.empty()) {
    std::unique_ptr<Service> last = std::move(services_.back().service);
    services_.pop_back();
  }
}

GameObject& World::createObject(std::string name) {
  return createObject(std::move(name), activeScene());
}

// In a batch the object stays inactive and queued, so components attached meanwhile wait for
// endBatch. Otherwise it is active from the start, and onComponentAttached sets each one up as it
// arrives.
GameObject& World::createObject(std::string name, Scene& scene) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& go = *objects_.back();
  go.scene_ = &scene;
  go.transform_->sequence_ = nextSequence_++;
  scene.roots_.push_back(&go);
  if (batchDepth_ > 0) {
    batchActivations_.push_back(&go);
  } else {
    go.activeInHierarchy_ = true;
    go.everActive_ = true;
  }
  return go;
}

Scene& World::createScene(std::string name) {
  auto scene = std::make_unique<Scene>();
  scene->name = std::move(name);
  scene->handle = nextSceneHandle_++;
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

// Creates a scene when none is loaded, so it can be called right after unloadScenes.
Scene& World::activeScene() {
  if (scenes_.empty()) createScene("untitled");
  return *scenes_.back();
}

// Moves the whole tree by its root, because scenes list only roots; passing a child therefore
// keeps its ancestors and siblings too.
void World::keepAcrossLoads(GameObject& object) {
  GameObject& root = object.transform().root().gameObject();
  if (root.scene_ == kept_.get()) return;
  if (root.scene_) std::erase(root.scene_->roots_, &root);
  root.scene_ = kept_.get();
  kept_->roots_.push_back(&root);
}

void World::beginBatch() { ++batchDepth_; }

// Only the outermost close runs the queue: with two batches open, the first call lowers the depth
// to 1 and returns. A call with no open batch does nothing.
void World::endBatch() {
  if (batchDepth_ == 0 || --batchDepth_ > 0) return;
  auto queued = std::move(batchActivations_);
  batchActivations_.clear();
  std::vector<Component*> setUps;
  for (auto* go : queued)
    if (go->isAlive()) activateTree(*go, setUps);
  runSetUps(setUps);
}

// On an inactive object the component only gets its sequence number; activateTree picks it up when
// the object becomes active.
void World::onComponentAttached(Component& component) {
  component.sequence_ = nextSequence_++;
  GameObject& go = component.gameObject();
  if (!go.activeInHierarchy_) return;
  std::vector<Component*> setUps{&component};
  runSetUps(setUps);
}

// Only sets flags and collects components, parents before children; no user code runs until the
// whole tree is marked active. An object queued twice is collected once, as the second visit finds
// it already active.
void World::activateTree(GameObject& go, std::vector<Component*>& setUps) {
  if (go.activeInHierarchy_ || !go.activeSelf_ || !go.isAlive()) return;
  Transform* parent = go.transform_->parent();
  if (parent && !parent->gameObject().activeInHierarchy_) return;
  go.activeInHierarchy_ = true;
  go.everActive_ = true;
  for (const auto& c : go.components_) setUps.push_back(c.get());
  const auto children = go.transform_->children();
  for (auto* child : children) activateTree(child->gameObject(), setUps);
}

void World::runSetUps(std::vector<Component*>& setUps) {
  std::stable_sort(setUps.begin(), setUps.end(), [](const Component* a, const Component* b) {
    return stepOrder(a, b, a->sequence_, b->sequence_);
  });
  for (Component* c : setUps) {
    // An earlier component's awake may have destroyed or switched off this one. A skipped
    // component keeps awoken_ false, so a later activation can still wake it.
    if (!c->isAlive() || !c->gameObject().activeInHierarchy_) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      guarded(*c, "awake", [c] { c->awake(); });
    }
    // onEnable follows its own component's awake directly, before the next component in the list
    // wakes.
    if (auto* b = dynamic_cast<Behaviour*>(c)) updateLive(*b);
  }
}

void World::deactivateTree(GameObject& go) {
  if (!go.activeInHierarchy_) return;
  // Cleared before updateLive, which reads it to decide that the behaviour must stop being live.
  // Children that are already inactive end the recursion, so they hear no second onDisable.
  go.activeInHierarchy_ = false;
  for (const auto& c : go.components_) {
    if (auto* b = dynamic_cast<Behaviour*>(c.get())) {
      updateLive(*b);
      scheduler_.stopAll(*b);
    }
  }
  const auto children = go.transform_->children();
  for (auto* child : children) deactivateTree(child->gameObject());
}

// Switching off takes effect at once even in a batch; only switching on is queued, and
// activateTree checks activeSelf_ again when the batch closes.
void World::onActiveChanged(GameObject& go) {
  if (!go.activeSelf_) {
    deactivateTree(go);
    return;
  }
  if (batchDepth_ > 0) {
    batchActivations_.push_back(&go);
    return;
  }
  std::vector<Component*> setUps;
  activateTree(go, setUps);
  runSetUps(setUps);
}

// Before awake the change is ignored, since runSetUps calls updateLive after awake and reads
// enabled_ then.
void World::onEnabledChanged(Behaviour& b) {
  if (b.awoken_) updateLive(b);
}

void World::onParentChanged(GameObject& go, Scene* /*oldScene*/) {
  // Only roots carry a scene pointer; a child belongs to the scene of its root.
  if (go.transform_->parent()) go.scene_ = nullptr;
  Transform* parent = go.transform_->parent();
  const bool shouldBeActive =
      go.activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
  if (!shouldBeActive && go.activeInHierarchy_) {
    deactivateTree(go);
  } else if (shouldBeActive && !go.activeInHierarchy_ && batchDepth_ == 0) {
    std::vector<Component*> setUps;
    activateTree(go, setUps);
    runSetUps(setUps);
  }
}

// Compares the wanted state with live_ and acts only on a change, so repeated calls fire no extra
// callbacks. live_ is updated before the callback, so a behaviour that disables itself in onEnable
// gets a matching onDisable.
void World::updateLive(Behaviour& b) {
  const bool shouldLive =
      b.enabled_ && b.isAlive() && b.awoken_ && b.gameObject().activeInHierarchy_;
  if (shouldLive == b.live_) return;
  b.live_ = shouldLive;
  if (shouldLive) {
    // A behaviour switched off and on again before the next sweep is still listed; adding it again
    // would run its steps twice.
    if (!b.listed_) {
      b.listed_ = true;
      live_.push_back(&b);
      liveDirty_ = true;
    }
    guarded(b, "onEnable", [&b] { b.onEnable(); });
    if (!b.started_) pendingStarts_.emplace_back(&b);
  } else {
    // Erasing each one at once would make switching off a whole scene quadratic.
    liveStale_ = true;
    guarded(b, "onDisable", [&b] { b.onDisable(); });
  }
}

void World::dropStaleLive() {
  if (!liveStale_) return;
  liveStale_ = false;
  // Removal keeps the remaining order, so no new sort is needed. Clearing listed_ lets a behaviour
  // be added again when it is next enabled.
  std::erase_if(live_, [](Behaviour* b) {
    if (b->live_) return false;
    b->listed_ = false;
    return true;
  });
}

void World::collectLive() {
  dropStaleLive();
  if (!liveDirty_) return;
  std::stable_sort(live_.begin(), live_.end(), [](const Behaviour* a, const Behaviour* b) {
    return stepOrder(a, b, a->sequence_, b->sequence_);
  });
  liveDirty_ = false;
}

void World::forEachLiveBehaviour(const std::function<void(Behaviour&)>& step) {
  collectLive();
  // Behaviours that go live during the pass wait for the next one; those that stop being live are
  // skipped by the check below.
  const auto snapshot = live_;
  for (Behaviour* b : snapshot) {
    if (!b->live_ || !b->isAlive()) continue;
    if (!b->started_) {
      b->started_ = true;
      guarded(*b, "start", [b] { b->start(); });
      if (!b->live_ || !b->isAlive()) continue;
    }
    step(*b);
  }
}

void World::runPendingStarts() {
  // Behaviours enabled by a start called here land in the emptied queue and wait for the next
  // call.
  auto pending = std::move(pendingStarts_);
  pendingStarts_.clear();
  std::vector<Behaviour*> ready;
  for (auto& ref : pending)
    if (Behaviour* b = ref.get(); b && b->live_ && !b->started_) ready.push_back(b);
  std::stable_sort(ready.begin(), ready.end(), [](const Behaviour* a, const Behaviour* b) {
    return stepOrder(a, b, a->sequence_, b->sequence_);
  });
  for (Behaviour* b : ready) {
    // A behaviour toggled off and on before its start is queued twice; started_ drops the second
    // entry, and the other checks catch changes made by earlier starts.
    if (!b->isAlive() || !b->live_ || b->started_) continue;
    b->started_ = true;
    guarded(*b, "start", [b] { b->start(); });
  }
}

// As forEachLiveBehaviour, calling one step directly; classes that keep it empty only start.
void World::runStep(steps::Mask step, void (Behaviour::*call)(), const char* name) {
  collectLive();
  const auto snapshot = live_;
  for (Behaviour* b : snapshot) {
    if (!b->live_ || !b->isAlive()) continue;
    // Catches behaviours that went live after the last runPendingStarts, so start still comes
    // before their first step.
    if (!b->started_) {
      b->started_ = true;
      guarded(*b, "start", [b] { b->start(); });
      if (!b->live_ || !b->isAlive()) continue;
    }
    if (b->steps_ & step) guarded(*b, name, [b, call] { (b->*call)(); });
  }
}

void World::runFixedUpdate() {
  runStep(steps::fixedUpdate, &Behaviour::fixedUpdate, "fixedUpdate");
}

void World::runUpdate() { runStep(steps::update, &Behaviour::update, "update"); }

void World::runLateUpdate() { runStep(steps::lateUpdate, &Behaviour::lateUpdate, "lateUpdate"); }

void World::reportFailure(const Component& component, const char* step, const char* what) {
  Log::error(component.type().name + " on '" + component.name() + "' " + step + ": " +
             (what ? what : "unknown exception"));
}

// Marks the whole tree without running callbacks, and skips what is already marked, so overlapping
// calls are harmless.
void World::markDestroyed(GameObject& go) {
  if (go.isAlive()) go.Object::markDestroyed();
  for (const auto& c : go.components_)
    if (c->isAlive()) c->markDestroyed();
  for (auto* child : go.transform_->children()) markDestroyed(child->gameObject());
}

// The object counts as dead on return, but its callbacks and freeing wait for runDeferredDestroys.
// Its descendants are marked too, so destroying one of them afterwards returns early.
void World::destroy(GameObject& go) {
  if (!go.isAlive()) return;
  markDestroyed(go);
  pendingObjectDestroys_.push_back(&go);
}

void World::destroy(Component& component) {
  if (!component.isAlive()) return;
  if (&component == &component.gameObject().transform()) {
    Log::warning("a Transform cannot be destroyed; destroy its object instead");
    return;
  }
  component.markDestroyed();
  // Bumped now and again when the component is erased, as both change which live components the
  // object has.
  ++component.gameObject().componentsVersion_;
  pendingComponentDestroys_.push_back(&component);
}

// Callbacks run inside this call and the object is freed before it returns, so the reference must
// not be used afterwards.
void World::destroyImmediate(GameObject& go) {
  markDestroyed(go);
  finishDestroy(go);
}

// Order matters: onDisable, then scheduled work is cancelled, then onDestroy. Components that
// never woke get no onDestroy, and clearing the flags keeps a second call from repeating either
// callback.
void World::finishDestroy(Component& c) {
  if (auto* b = dynamic_cast<Behaviour*>(&c)) {
    if (b->live_) {
      b->live_ = false;
      liveStale_ = true;
      guarded(*b, "onDisable", [b] { b->onDisable(); });
    }
    scheduler_.stopAll(*b);
    scheduler_.cancelAllInvokes(*b);
  }
  if (c.awoken_) {
    c.awoken_ = false;
    guarded(c, "onDestroy", [&c] { c.onDestroy(); });
  }
}

void World::finishDestroy(GameObject& go) { finishDestroy(std::vector<GameObject*>{&go}); }

void World::finishDestroy(const std::vector<GameObject*>& roots) {
  std::vector<GameObject*> tree;
  // The full tree is gathered before any callback runs, so reparenting during teardown can't drop
  // an object from it.
  for (auto* root : roots) forEachInTree(*root, [&tree](GameObject& g) { tree.push_back(&g); });
  for (auto* g : tree)
    for (const auto& c : g->components_) finishDestroy(*c);
  const std::unordered_set<GameObject*> doomed(tree.begin(), tree.end());
  // Components' teardown may have reparented; detach each root from whatever holds it now.
  std::vector<Scene*> holders;
  for (auto* root : roots) {
    if (root->transform_->parent()) {
      root->transform_->detachFromParent();
    } else if (root->scene_ &&
               std::find(holders.begin(), holders.end(), root->scene_) == holders.end()) {
      holders.push_back(root->scene_);
    }
    root->scene_ = nullptr;
  }
  for (Scene* scene : holders)
    std::erase_if(scene->roots_, [&](GameObject* g) { return doomed.count(g) > 0; });
  // Destroys queued for anything in the trees would point at freed memory once they go.
  std::erase_if(pendingObjectDestroys_, [&](GameObject* g) { return doomed.count(g) > 0; });
  std::erase_if(pendingComponentDestroys_,
                [&](Component* c) { return doomed.count(&c->gameObject()) > 0; });
  // The sweep reads and writes the behaviours themselves, so it must run before the next line
  // frees them.
  dropStaleLive();
  std::erase_if(objects_, [&](const auto& p) { return doomed.count(p.get()) > 0; });
}

void World::runDeferredDestroys() {
  // Teardown callbacks may queue more destroys; looping handles those in the same call.
  while (!pendingComponentDestroys_.empty() || !pendingObjectDestroys_.empty()) {
    auto components = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (Component* c : components) finishDestroy(*c);
    dropStaleLive();
    for (Component* c : components) {
      GameObject& go = c->gameObject();
      std::erase_if(go.components_, [c](const auto& p) { return p.get() == c; });
      ++go.componentsVersion_;
    }
    auto objects = std::move(pendingObjectDestroys_);
    pendingObjectDestroys_.clear();
    // Decide what to finish before freeing anything: a child whose ancestor is also queued goes
    // with it, and its entry must not be read once the ancestor's tree is gone.
    const std::unordered_set<GameObject*> queued(objects.begin(), objects.end());
    std::vector<GameObject*> roots;
    std::unordered_set<GameObject*> seen;
    // If a child and then its parent were destroyed, both are queued; the child is skipped here
    // and torn down once, as part of the parent's tree.
    for (GameObject* go : objects) {
      bool ancestorQueued = false;
      for (Transform* t = go->transform_->parent(); t && !ancestorQueued; t = t->parent())
        ancestorQueued = queued.count(&t->gameObject()) > 0;
      if (!ancestorQueued && seen.insert(go).second) roots.push_back(go);
    }
    finishDestroy(roots);
  }
}

void World::forEachInTree(GameObject& root, const std::function<void(GameObject&)>& visit) {
  visit(root);
  // A copy, because a visitor may reparent children while the tree is walked.
  const auto children = root.transform_->children();
  for (auto* child : children) forEachInTree(child->gameObject(), visit);
}

// Kept objects are untouched. By the time finishDestroy runs, live_ is already false, so onDisable
// isn't sent twice.
void World::unloadScenes() {
  std::vector<GameObject*> roots;
  for (auto& s : scenes_) roots.insert(roots.end(), s->roots_.begin(), s->roots_.end());
  // Every component hears onDisable while references into the old scenes still resolve.
  for (auto* root : roots) deactivateTree(*root);
  for (auto* root : roots) markDestroyed(*root);
  finishDestroy(roots);
  scenes_.clear();
}

// A false from visit ends the whole search, while a dead or excluded object only skips its
// subtree. The lists are walked without copying, so visit must not create, reparent or immediately
// destroy objects.
void World::forEachObject(const std::function<bool(GameObject&)>& visit,
                          bool includeInactive) const {
  std::function<bool(GameObject&)> walk = [&](GameObject& go) {
    if (!go.isAlive()) return true;
    if (!includeInactive && !go.activeInHierarchy_) return true;
    if (!visit(go)) return false;
    for (auto* child : go.transform_->children())
      if (!walk(child->gameObject())) return false;
    return true;
  };
  auto walkScene = [&](const Scene& s) {
    for (auto* root : s.roots_)
      if (!walk(*root)) return false;
    return true;
  };
  for (const auto& s : scenes_)
    if (!walkScene(*s)) return;
  walkScene(*kept_);
}

// Returns the first active match in walk order, or null; loaded scenes come before kept objects.
GameObject* World::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& go) {
        if (go.tag != tag) return true;
        found = &go;
        return false;
      },
      false);
  return found;
}

std::vector<GameObject*> World::findGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> out;
  forEachObject(
      [&](GameObject& go) {
        if (go.tag == tag) out.push_back(&go);
        return true;
      },
      false);
  return out;
}

GameObject* World::find(std::string_view name) const {
  GameObject* found = nullptr;
  forEachObject(
      [&](GameObject& go) {
        if (go.name != name) return true;
        found = &go;
        return false;
      },
      false);
  return found;
}

// Hooks with equal order run in the order added: 10, 0, 10 runs the 0 first, then the two tens as
// registered.
void World::addHook(FrameSlot slot, int order, std::function<void()> hook) {
  hooks_[static_cast<int>(slot)].emplace(order, std::move(hook));
}

void World::runHooks(FrameSlot slot) {
  for (auto& [order, hook] : hooks_[static_cast<int>(slot)]) hook();
}

void World::addAsync(std::shared_ptr<AsyncOperation> operation) {
  async_.push_back(std::move(operation));
}

void World::advanceAsync() {
  // The copy lets advance add operations, which first advance on the next call, and holds each one
  // alive while it runs.
  const auto ops = async_;
  for (const auto& op : ops)
    if (!op->isDone()) op->advance(*this);
  std::erase_if(async_, [](const auto& op) { return op->isDone(); });
}

// Behaviours not yet started get their start first. Exceptions are logged one by one, so the flag
// is still set; nothing is torn down here.
void World::quit() {
  forEachLiveBehaviour(
      [this](Behaviour& b) { guarded(b, "onApplicationQuit", [&b] { b.onApplicationQuit(); }); });
  quitRequested = true;
}

}  // namespace engine
