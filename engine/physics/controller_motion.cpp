// Character controller moves: lift by the step offset, slide sideways, settle down again.
#include <algorithm>
#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/physics/controller_hit.h"
#include "engine/physics/internal/sim.h"

namespace engine::physics_detail {
namespace {

const SimObject* simOf(const btCollisionObject* object) {
  return object ? static_cast<const SimObject*>(object->getUserPointer()) : nullptr;
}

// Closest solid hit in front of a moving controller capsule.
struct ControllerSweep : btCollisionWorld::ConvexResultCallback {
  ControllerSweep(const Sim& sim, const CharacterController& cc, const Vector3& dir, float length)
      : sim(sim), cc(cc), layer(cc.gameObject().layer()), dir(dir), length(length) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const SimObject* s = simOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    if (!s || s->kind == SimKind::trigger) return false;
    if (s->kind == SimKind::controller && s->child(0) && s->child(0)->collider == &cc) return false;
    return s->uniformLayer < 0 || sim.layersCollide(layer, s->uniformLayer);
  }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const SimObject* s = simOf(r.m_hitCollisionObject);
    ColliderEntry* e =
        s ? s->child(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
    if (!e || e->trigger() || e->collider == &cc || !sim.layersCollide(layer, e->layer()))
      return m_closestHitFraction;
    if (e->collider->transform().isChildOf(cc.transform())) return m_closestHitFraction;
    const Vector3 n =
        fromBt(normalInWorld
                   ? r.m_hitNormalLocal
                   : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal)
            .normalized();
    // Touching or leaving a surface never blocks: only surfaces we move into do.
    if (Vector3::dot(n, dir) > -1e-4f) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    hit = SweepHit{r.m_hitFraction * length, fromBt(r.m_hitPointLocal), n, e};
    return r.m_hitFraction;
  }

  const Sim& sim;
  const CharacterController& cc;
  int layer;
  Vector3 dir;
  float length;
  std::optional<SweepHit> hit;
};

struct MoveHit {
  SweepHit hit;
  Vector3 direction;
  float length;
};

struct Outcome {
  CollisionFlags flags = CollisionFlags::none;
  std::vector<MoveHit> hits;
  bool standing = false;
  float groundY = 0.0f;  // where it stands, when standing
  Vector3 pos;
};

// One attempt at a move from `start`; the controller keeps the result it likes.
class Mover {
 public:
  Mover(Sim& sim, const CharacterController& cc, btCapsuleShape& shape, const Vector3& start,
        float skin, float minUp)
      : pos(start), sim_(sim), cc_(cc), shape_(shape), skin_(skin), minUp_(minUp) {}

  void rise(float distance, bool reportHits) {
    if (distance <= 0.0f) return;
    if (advance(Vector3::up() * distance, reportHits) && reportHits) flags |= CollisionFlags::above;
  }

  void slide(const Vector3& motion) {
    Vector3 remaining = motion;
    const Vector3 intent = motion.normalized();
    for (int i = 0; i < 4 && remaining.sqrMagnitude() > 1e-12f; ++i) {
      const Vector3 before = pos;
      const auto hit = advance(remaining, true);
      if (!hit) return;
      const float done = (pos - before).magnitude() / remaining.magnitude();
      const Vector3 left = remaining * std::max(0.0f, 1.0f - done);
      const Vector3 n = hit->normal;
      if (n.y >= minUp_ && Vector3::dot(n, surfaceNormal(*hit)) > 0.99f) {
        flags |= CollisionFlags::below;  // a walkable slope: follow it up
        remaining = Vector3::projectOnPlane(left, n);
      } else if (n.y < 0.0f) {
        flags |= n.y <= -0.5f ? CollisionFlags::above : CollisionFlags::sides;
        remaining = Vector3::projectOnPlane(left, n);  // ducks under ceiling edges
      } else {
        flags |= CollisionFlags::sides;  // walls and slopes too steep: never climb them
        const Vector3 wall = Vector3(n.x, 0.0f, n.z).normalized();
        if (wall == Vector3::zero()) return;
        remaining = Vector3::projectOnPlane(left, wall);
      }
      if (Vector3::dot(remaining, intent) <= 0.0f) return;  // never turn back into a corner
    }
  }

  // Settles down by `distance`, looking `probe` further for ground to stand on.
  void settle(float distance, float probe) {
    if (distance + probe <= 0.0f) return;
    const float reach = distance + probe;
    const auto hit = sim_.sweepController(cc_, shape_, pos, Vector3::down() * reach);
    if (!hit) {
      pos += Vector3::down() * distance;
      return;
    }
    const float travel =
        std::clamp(hit->distance - skin_ / std::max(hit->normal.y, 0.05f), 0.0f, reach);
    pos += Vector3::down() * travel;
    hits.push_back({*hit, Vector3::down(), reach});
    if (surfaceNormal(*hit).y >= minUp_) {
      flags |= CollisionFlags::below;
      standing = true;
      groundY = hit->point.y;
      return;
    }
    // Too steep to stand on: still a contact below (so a slide can be steered off it), but
    // no footing, and the rest of the drop slides down its face.
    flags |= hit->normal.y > 0.0f ? CollisionFlags::below : CollisionFlags::sides;
    const float left = distance - travel;
    if (left > 1e-5f) advance(Vector3::projectOnPlane(Vector3::down() * left, hit->normal), true);
  }

  Outcome outcome() const { return {flags, hits, standing, groundY, pos}; }

  CollisionFlags flags = CollisionFlags::none;
  std::vector<MoveHit> hits;
  bool standing = false;
  float groundY = 0.0f;
  Vector3 pos;

 private:
  // Sweeps a skin width further than asked, so a move that would end touching a surface
  // stops short of it.
  std::optional<SweepHit> advance(const Vector3& delta, bool report) {
    const float length = delta.magnitude();
    if (length < 1e-7f) return std::nullopt;
    const Vector3 dir = delta / length;
    const auto hit = sim_.sweepController(cc_, shape_, pos, dir * (length + skin_));
    if (!hit) {
      pos += delta;
      return std::nullopt;
    }
    const float facing = std::max(-Vector3::dot(dir, hit->normal), 0.05f);
    pos += dir * std::clamp(hit->distance - skin_ / facing, 0.0f, length);
    if (report) hits.push_back({*hit, dir, length});
    return hit;
  }

  // Rounded contacts on edges tilt the normal; the surface just beside the contact tells
  // what the capsule really rests on.
  Vector3 surfaceNormal(const SweepHit& hit) const {
    Vector3 away = hit.point - pos;
    away.y = 0.0f;
    away = away.normalized();
    const Vector3 probe = hit.point + away * 0.02f + Vector3::up() * 0.05f;
    QueryFilter f;
    f.hitTriggers = false;
    f.mask = 0;
    const int layer = cc_.gameObject().layer();
    for (int i = 0; i < 32; ++i)
      if (sim_.layersCollide(layer, i)) f.mask |= 1u << i;
    const auto r = sim_.raycast(probe, Vector3::down(), 0.1f, f, false);
    return r.empty() ? hit.normal : r.front().normal;
  }

  Sim& sim_;
  const CharacterController& cc_;
  btCapsuleShape& shape_;
  float skin_;
  float minUp_;
};

float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

}  // namespace

std::optional<SweepHit> Sim::sweepController(const CharacterController& cc, btConvexShape& shape,
                                             const Vector3& from, const Vector3& delta) {
  const float length = delta.magnitude();
  if (length < 1e-7f) return std::nullopt;
  ControllerSweep sweep(*this, cc, delta / length, length);
  const btTransform a(btQuaternion::getIdentity(), toBt(from));
  const btTransform b(btQuaternion::getIdentity(), toBt(from + delta));
  dynamics.convexSweepTest(&shape, a, b, sweep);
  return sweep.hit;
}

CollisionFlags Sim::moveController(CharacterController& cc, const Vector3& motion) {
  if (!cc.isActiveAndEnabled()) return CollisionFlags::none;
  if (!std::isfinite(motion.x) || !std::isfinite(motion.y) || !std::isfinite(motion.z))
    return cc.flags_;
  sync(false);
  Geometry g;
  geometryOf(cc, g);
  btCapsuleShape shape(g.radius, 2.0f * g.halfHeight);
  const float skin = std::clamp(finiteOr(cc.skinWidth, 0.08f), 0.001f, g.radius * 0.5f);
  const float minUp =
      std::cos(std::clamp(finiteOr(cc.slopeLimit, 45.0f), 0.0f, 90.0f) * mathf::deg2Rad) - 1e-4f;
  const float stepOffset =
      std::clamp(finiteOr(cc.stepOffset, 0.0f), 0.0f, 2.0f * (g.radius + g.halfHeight));
  const Vector3 start = g.position;
  const Vector3 horizontal(motion.x, 0.0f, motion.z);
  const float vertical = motion.y;

  auto attempt = [&](float lift) {
    Mover m(*this, cc, shape, start, skin, minUp);
    const float before = m.pos.y;
    m.rise(lift + std::max(vertical, 0.0f), vertical > 0.0f);
    const float lifted = vertical > 0.0f ? 0.0f : m.pos.y - before;
    m.slide(horizontal);
    m.settle(lifted + std::max(-vertical, 0.0f), vertical <= 0.0f ? 2.0f * skin : 0.0f);
    return m.outcome();
  };
  // Only firm footing lifts by the step offset: from a steep face a lift would climb it.
  const bool stepping =
      cc.standing_ && stepOffset > 0.0f && vertical <= 0.0f && horizontal.sqrMagnitude() > 1e-12f;
  Outcome result = attempt(stepping ? stepOffset : 0.0f);
  // Lifting onto a surface too steep to stand on would climb it a step at a time, and the
  // rounded bottom can catch the corner of a step higher than the offset.
  const float feet = start.y - g.halfHeight - g.radius;
  if (stepping && ((!result.standing && result.pos.y > start.y + 1e-4f) ||
                   (result.standing && result.groundY > feet + stepOffset + 1e-3f)))
    result = attempt(0.0f);

  const Vector3 moved = result.pos - start;
  Transform& t = cc.transform();
  t.setPosition(t.position() + moved);
  const float dt = world.time().deltaTime();
  cc.velocity_ = dt > 0.0f ? moved / dt : Vector3::zero();
  cc.flags_ = result.flags;
  cc.grounded_ = hasFlag(result.flags, CollisionFlags::below);
  cc.standing_ = result.standing;
  if (ColliderEntry* e = entryOf(cc); e && e->own) {
    Geometry now;
    geometryOf(cc, now);
    placeColliderPose(*e, now);
    e->version = t.version();
  }

  // Hits are gathered first: a listener may switch colliders off.
  std::vector<ControllerHit> reports;
  for (const MoveHit& h : result.hits) {
    Collider* other = h.hit.entry->collider;
    ControllerHit hit;
    hit.controller = &cc;
    hit.collider = other;
    hit.rigidbody = h.hit.entry->body ? h.hit.entry->body->rb : nullptr;
    hit.gameObject = &other->gameObject();
    hit.tag = other->gameObject().tag;
    hit.point = h.hit.point;
    hit.normal = h.hit.normal;
    hit.moveDirection = h.direction;
    hit.moveLength = h.length;
    reports.push_back(std::move(hit));
  }
  const auto listeners = listenersOf(&cc, nullptr, steps::controllerHit);
  for (const ControllerHit& hit : reports)
    for (const Ref<Behaviour>& ref : listeners) {
      Behaviour* b = ref.get();
      if (!b || !b->isActiveAndEnabled()) continue;
      world.guarded(*b, "onControllerColliderHit", [&] { b->onControllerColliderHit(hit); });
    }
  return result.flags;
}

}  // namespace engine::physics_detail
