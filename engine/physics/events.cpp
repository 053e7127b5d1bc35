// Trigger and contact events: Bullet's manifolds after a step, compared with the last step's.
#include <cmath>

#include "engine/physics/internal/sim.h"

namespace engine::physics_detail {
namespace {

// A pair starts touching once this close; it keeps touching while Bullet keeps its manifold
// points (a centimetre or two), so resting jitter never re-enters.
constexpr float kEnterDistance = 0.001f;
// A tumbling body loses its last contact point for a step or two as it lands: a contact pair
// that vanishes while its shapes stay this close is kept for a few steps before it exits.
constexpr float kBounceGap = 0.05f;
// Touch::missing counts up to this. A pair lost after step 10 is kept through steps 11 to 14 while
// missing goes from 0 to 4, then exits in step 15.
constexpr int kBounceSteps = 4;

// With no dying collider this is just the ref. The raw pointer is compared first and handed out
// only when it is the collider being destroyed, so a stale one is never followed.
Collider* sideCollider(const Ref<Collider>& ref, Collider* raw, const Collider* dying) {
  return raw && raw == dying ? raw : ref.get();
}

// Calls the listeners in order, resolving each ref just before its call: an earlier handler may
// have destroyed or disabled a later listener, which is then skipped.
template <class Call>
void notify(World& world, const std::vector<Ref<Behaviour>>& listeners, const char* step,
            const Call& call) {
  for (const Ref<Behaviour>& ref : listeners) {
    Behaviour* b = ref.get();
    if (!b || !b->isActiveAndEnabled()) continue;
    world.guarded(*b, step, [&] { call(*b); });
  }
}

}  // namespace

// Behaviours that keep the handler empty are left out: they would do nothing.
std::vector<Ref<Behaviour>> listenersOf(Collider* collider, Rigidbody* body, steps::Mask handler) {
  std::vector<Ref<Behaviour>> out;
  auto add = [&out, handler](GameObject& go) {
    if (!go.isAlive() || !go.activeInHierarchy()) return;
    for (Behaviour* b : go.getComponents<Behaviour>())
      if ((b->overriddenSteps() & handler) && b->isActiveAndEnabled()) out.emplace_back(b);
  };
  add(collider->gameObject());
  // When body and collider share an object it is added once; otherwise its handlers would run
  // twice per event.
  if (body && &body->gameObject() != &collider->gameObject()) add(body->gameObject());
  return out;
}

// A trigger pair needs a body, kinematic or not, or a controller on either side. A contact pair
// needs a non-kinematic body, so a kinematic platform against static ground raises nothing.
bool Sim::eventsAllowed(const ColliderEntry& a, const ColliderEntry& b, bool trigger) const {
  if (trigger) return a.body || a.isController || b.body || b.isController;
  return (a.body && !a.body->kinematic()) || (b.body && !b.body->kinematic());
}

// Enter events ask for the velocity before the step, because by now the solver has already taken
// out the impact: a ball landing at 5 could read near 0. Kinematic bodies and controllers give the
// same answer either way, and a collider with no body counts as still.
Vector3 Sim::velocityOf(const ColliderEntry& e, bool beforeStep) const {
  if (e.isController) return static_cast<const CharacterController*>(e.collider)->velocity();
  if (!e.body) return {};
  return beforeStep && !e.body->kinematic() ? e.body->preStepVelocity : bodyVelocity(e.body);
}

namespace {

bool isPhysicsComponent(const Component& c) {
  const TypeInfo& t = c.type();
  return t.isA(Collider::staticType()) || t.isA(Rigidbody::staticType()) ||
         t.isA(Joint::staticType());
}

// Adds to both outputs without clearing them, so one call for the collider's object and one for
// its body's can be merged. Physics components are skipped, or a collider would count as its own
// listener.
void addListening(const GameObject& go, bool& heard, steps::Mask& handlers) {
  if (!go.isAlive() || !go.activeInHierarchy()) return;
  for (const auto& c : go.components()) {
    if (!c->type().isA(Behaviour::staticType()) || isPhysicsComponent(*c)) continue;
    if (!static_cast<const Behaviour*>(c.get())->isActiveAndEnabled()) continue;
    heard = true;
    handlers |= c->overriddenSteps();
  }
}

steps::Mask handlerOf(bool trigger, Phase phase) {
  switch (phase) {
    case Phase::enter:
      return trigger ? steps::triggerEnter : steps::collisionEnter;
    case Phase::stay:
      return trigger ? steps::triggerStay : steps::collisionStay;
    case Phase::exit:
      break;
  }
  return trigger ? steps::triggerExit : steps::collisionExit;
}

}  // namespace

// Whether anything on the collider's side can hear an event, and handle it; worked out once
// per step.
void Sim::workOutListeners(ColliderEntry& e) {
  // stepCount_ is raised before any pair is looked at, so the initial heardStep of 0 never matches
  // the first step.
  if (e.heardStep == stepCount_) return;
  e.heardStep = stepCount_;
  e.heard = false;
  e.handlers = 0;
  addListening(e.collider->gameObject(), e.heard, e.handlers);
  if (e.body) addListening(e.body->rb->gameObject(), e.heard, e.handlers);
}

bool Sim::heard(ColliderEntry& e) {
  workOutListeners(e);
  return e.heard;
}

// Flattens Bullet's manifolds into found_, one entry per point, each turned so that A is the
// collider with the lower instance id.
void Sim::gatherPoints() {
  found_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    const int count = m->getNumContacts();
    if (count == 0) continue;
    auto* s0 = static_cast<const SimObject*>(m->getBody0()->getUserPointer());
    auto* s1 = static_cast<const SimObject*>(m->getBody1()->getUserPointer());
    if (!s0 || !s1) continue;
    for (int k = 0; k < count; ++k) {
      const btManifoldPoint& p = m->getContactPoint(k);
      // The indices pick the child of a compound; for an object with a single child, child() falls
      // back to it when the index is out of range.
      ColliderEntry* e0 = s0->child(p.m_index0);
      ColliderEntry* e1 = s1->child(p.m_index1);
      if (!e0 || !e1 || e0 == e1) continue;
      // Bullet may list the two objects in either order, so the ids decide: 7 against 3 always
      // becomes key {3, 7}. Without this a pair could look new when the order changed.
      const bool swap = e1->collider->instanceId() < e0->collider->instanceId();
      FoundPoint f;
      f.a = swap ? e1 : e0;
      f.b = swap ? e0 : e1;
      f.key = {f.a->collider->instanceId(), f.b->collider->instanceId()};
      f.point.pointOnA = fromBt(swap ? p.getPositionWorldOnB() : p.getPositionWorldOnA());
      f.point.pointOnB = fromBt(swap ? p.getPositionWorldOnA() : p.getPositionWorldOnB());
      // The normal must point from B toward A, so exchanging the sides also reverses it.
      f.point.normalOnB = fromBt(swap ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
      f.point.distance = p.getDistance();
      found_.push_back(f);
    }
  }
  // collectEvents relies on a pair's points being adjacent. The stable sort also keeps them in the
  // order Bullet gave.
  std::stable_sort(found_.begin(), found_.end(),
                   [](const FoundPoint& x, const FoundPoint& y) { return x.key < y.key; });
}

// The points found_[begin, end) of one collider pair: enter or stay.
void Sim::touch(std::size_t begin, std::size_t end, std::vector<PairEvent>& out) {
  const FoundPoint& first = found_[begin];
  ColliderEntry& a = *first.a;
  ColliderEntry& b = *first.b;
  const bool trigger = a.trigger() || b.trigger();
  float closest = INFINITY;
  for (std::size_t i = begin; i < end; ++i) closest = std::min(closest, found_[i].point.distance);
  auto it = touching_.find(first.key);
  bool was = it != touching_.end();
  if (was && it->second.trigger != trigger) {  // the flag flipped: this is a new pair
    // The old Touch still carries the old flag, so the exit reaches the handlers of the kind that
    // was entered. The pair must then pass the enter distance again as the new kind.
    if (heard(a) || heard(b)) {
      out.push_back({Phase::exit, std::move(it->second)});
      out.back().touch.points.clear();
    }
    touching_.erase(it);
    was = false;
  }
  // At a gap of 0.005 a new pair is ignored, while one already in touching_ carries on.
  if (!was && closest > kEnterDistance) return;
  // A known pair that no longer qualifies, say because its body became kinematic, leaves here
  // without being marked as seen, so collectEvents handles it as missing.
  if (!eventsAllowed(a, b, trigger)) return;
  if (!was) {
    Touch t;
    t.a = t.rawA = a.collider;
    t.b = t.rawB = b.collider;
    t.trigger = trigger;
    it = touching_.emplace(first.key, std::move(t)).first;
  }
  Touch& t = it->second;
  t.bodyA = a.body ? a.body->rb : nullptr;
  t.bodyB = b.body ? b.body->rb : nullptr;
  t.points.clear();
  for (std::size_t i = begin; i < end; ++i) t.points.push_back(found_[i].point);
  t.velocityA = velocityOf(a, !was);
  t.velocityB = velocityOf(b, !was);
  t.missing = 0;
  t.seen = stepCount_;
  // Both sides are worked out before the test, since the handler masks of both are needed below.
  workOutListeners(a);
  workOutListeners(b);
  // The pair stays in touching_ though nobody hears it, so a listener that appears later gets
  // stay, not enter.
  if (!a.heard && !b.heard) return;
  const Phase phase = was ? Phase::stay : Phase::enter;
  // An unhandled event still counts as one: delivery starts pending behaviours first.
  if ((a.handlers | b.handlers) & handlerOf(trigger, phase))
    out.push_back({phase, t});
  else
    out.push_back({phase, Touch{}, nullptr, false});
}

// The step count goes up first, because `seen` and `heardStep` are compared with it. Exits of
// vanished pairs come before this step's other events, which wait in `current` until the scan of
// touching_ is done.
void Sim::collectEvents(std::vector<PairEvent>& out) {
  ++stepCount_;
  gatherPoints();
  std::vector<PairEvent> current;
  for (std::size_t begin = 0; begin < found_.size();) {
    std::size_t end = begin + 1;
    while (end < found_.size() && found_[end].key == found_[begin].key) ++end;
    touch(begin, end, current);
    begin = end;
  }
  for (auto it = touching_.begin(); it != touching_.end();) {
    Touch& t = it->second;
    if (t.seen == stepCount_) {
      ++it;
      continue;
    }
    if (bouncing(t)) {
      ++t.missing;
      ++it;
      continue;
    }
    PairEvent exit{Phase::exit, std::move(t)};
    // Nothing touches any more, so an exit is delivered without contacts.
    exit.touch.points.clear();
    out.push_back(std::move(exit));
    it = touching_.erase(it);
  }
  for (auto& e : current) out.push_back(std::move(e));
}

// Compares bounding boxes, not the shapes themselves. Triggers get no grace, nor does a pair with
// a collider that is gone, being removed or without a simulation object: those exit at once.
bool Sim::bouncing(const Touch& t) const {
  if (t.trigger || t.missing >= kBounceSteps) return false;
  Collider* a = t.a.get();
  Collider* b = t.b.get();
  if (!a || !b) return false;
  const ColliderEntry* ea = entryOf(*a);
  const ColliderEntry* eb = entryOf(*b);
  if (!ea || !eb || ea->removing || eb->removing || !ea->sim || !eb->sim) return false;
  Bounds ba = a->bounds();
  ba.expand(2.0f * kBounceGap);
  return ba.intersects(b->bounds());
}

// Ends the pairs of one collider outside the usual scan. Naming it as `dying` lets deliver use its
// raw pointer, and erasing the pairs keeps collectEvents from sending a second exit. The id can be
// either half of the key, so the whole map is walked.
void Sim::exitPairsOf(const Collider& c, std::vector<PairEvent>& out) {
  const std::uint64_t id = c.instanceId();
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.a == id || it->first.b == id) {
      PairEvent exit{Phase::exit, std::move(it->second), &c};
      exit.touch.points.clear();
      out.push_back(std::move(exit));
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
}

void Sim::dispatch(std::vector<PairEvent>& events) {
  if (events.empty()) return;
  world.runPendingStarts();  // a component hears nothing before its start step
  for (const PairEvent& e : events) {
    deliver(e, true);
    deliver(e, false);
  }
}

void Sim::deliver(const PairEvent& event, bool sideA) {
  if (!event.handled) return;
  const Touch& t = event.touch;
  Collider* self = sideCollider(sideA ? t.a : t.b, sideA ? t.rawA : t.rawB, event.dying);
  Collider* other = sideCollider(sideA ? t.b : t.a, sideA ? t.rawB : t.rawA, event.dying);
  // If either collider has gone since the event was collected, neither side is told.
  if (!self || !other) return;
  // Listeners are looked up again here rather than taken from the step's cached flags, since
  // handlers of earlier events may have changed what is active.
  const auto listeners =
      listenersOf(self, (sideA ? t.bodyA : t.bodyB).get(), handlerOf(t.trigger, event.phase));
  if (listeners.empty()) return;
  if (t.trigger) {
    switch (event.phase) {
      case Phase::enter:
        return notify(world, listeners, "onTriggerEnter",
                      [other](Behaviour& b) { b.onTriggerEnter(*other); });
      case Phase::stay:
        return notify(world, listeners, "onTriggerStay",
                      [other](Behaviour& b) { b.onTriggerStay(*other); });
      case Phase::exit:
        return notify(world, listeners, "onTriggerExit",
                      [other](Behaviour& b) { b.onTriggerExit(*other); });
    }
    return;
  }
  // Everything is told from the receiver's view: `collider`, `rigidbody`, `gameObject` and `tag`
  // describe the other side.
  Collision c;
  c.collider = other;
  c.rigidbody = sideA ? t.bodyB : t.bodyA;
  c.gameObject = &other->gameObject();
  c.tag = other->gameObject().tag;
  c.thisCollider = self;
  // Own velocity minus the other's: with A at 3 and B at 1 along x, A is told 2 and B is told -2.
  c.relativeVelocity = sideA ? t.velocityA - t.velocityB : t.velocityB - t.velocityA;
  for (const RawPoint& p : t.points) {
    ContactPoint cp;
    cp.point = (p.pointOnA + p.pointOnB) * 0.5f;
    // The stored normal points toward A, so it is reversed for B; each side gets a normal pointing
    // toward itself.
    cp.normal = sideA ? p.normalOnB : -p.normalOnB;
    cp.separation = p.distance;
    cp.thisCollider = self;
    cp.otherCollider = other;
    c.contacts.push_back(cp);
  }
  switch (event.phase) {
    case Phase::enter:
      return notify(world, listeners, "onCollisionEnter",
                    [&c](Behaviour& b) { b.onCollisionEnter(c); });
    case Phase::stay:
      return notify(world, listeners, "onCollisionStay",
                    [&c](Behaviour& b) { b.onCollisionStay(c); });
    case Phase::exit:
      return notify(world, listeners, "onCollisionExit",
                    [&c](Behaviour& b) { b.onCollisionExit(c); });
  }
}

}  // namespace engine::physics_detail
