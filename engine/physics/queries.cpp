// Ray, sweep and overlap queries. Rays are exact against our own shapes; Bullet's broadphase
// finds the candidates. Sweeps and overlaps use Bullet's narrowphase.
#include <algorithm>
#include <cmath>

#include "engine/physics/internal/sim.h"

namespace engine::physics_detail {
namespace {

// The cast is unchecked: an object's user pointer must be null or point to a SimObject. Objects
// without one are skipped by the queries.
const SimObject* simOf(const btCollisionObject* object) {
  return object ? static_cast<const SimObject*>(object->getUserPointer()) : nullptr;
}
const SimObject* simOf(const btBroadphaseProxy* proxy) {
  return simOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
}

bool accepts(const QueryFilter& f, const ColliderEntry& e) {
  if (e.trigger() && !f.hitTriggers) return false;
  // The range test comes first because shifting a 32-bit mask by a negative amount or by 32 or
  // more is undefined. With the mask ~(1 << 2), layer 2 finds a cleared bit and is refused, while
  // layer 3 passes.
  return e.layer() >= 0 && e.layer() < 32 && ((f.mask >> e.layer()) & 1u) != 0;
}

// A cheap early test for a whole object. A negative uniformLayer gives no single layer to test, so
// the object passes and accepts() decides for each child.
bool acceptsObject(const QueryFilter& f, const SimObject& s) {
  if (s.kind == SimKind::trigger && !f.hitTriggers) return false;
  return s.uniformLayer < 0 || ((f.mask >> s.uniformLayer) & 1u) != 0;
}

RaycastHit makeHit(const ColliderEntry& e, const Vector3& point, const Vector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.point = point;
  hit.normal = normal;
  hit.distance = distance;
  hit.collider = e.collider;
  hit.rigidbody = e.body ? e.body->rb : nullptr;
  return hit;
}

// Just gathers what the broadphase reports, whose boxes are coarse. Filtering and exact
// intersection follow in Sim::raycast.
struct RayCandidates : btBroadphaseRayCallback {
  std::vector<const SimObject*> found;
  bool process(const btBroadphaseProxy* proxy) override {
    if (const SimObject* s = simOf(proxy)) found.push_back(s);
    return true;
  }
};

// Keeps the nearest accepted hit of a swept shape. Returning m_closestHitFraction unchanged
// rejects a hit without shortening the sweep, so colliders further on can still be found.
struct SweepCollector : btCollisionWorld::ConvexResultCallback {
  SweepCollector(const QueryFilter& f, const Vector3& origin, const Vector3& dir, float length)
      : filter(f), origin(origin), dir(dir), length(length) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const SimObject* s = simOf(proxy);
    return s && acceptsObject(filter, *s);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
    const SimObject* s = simOf(r.m_hitCollisionObject);
    // For a compound shape Bullet puts the child's index in m_triangleIndex; a plain shape has no
    // shape info and uses child 0.
    ColliderEntry* e =
        s ? s->child(r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : 0) : nullptr;
    // A fraction of almost zero means the shape was already touching at the start, which does not
    // count as a hit.
    if (!e || !accepts(filter, *e) || r.m_hitFraction <= 1e-6f) return m_closestHitFraction;
    const btVector3 n =
        normalInWorld ? r.m_hitNormalLocal
                      : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    Geometry g;
    // A collider that contains the starting centre is passed over as well.
    if (geometryOf(*e->collider, e->kind, g) && contains(g, origin)) return m_closestHitFraction;
    m_closestHitFraction = r.m_hitFraction;
    // The fraction runs from 0 to 1 along the sweep, so 0.25 of a length of 8 is a distance of 2.
    best = makeHit(*e, fromBt(r.m_hitPointLocal), fromBt(n).normalized(), r.m_hitFraction * length);
    return r.m_hitFraction;
  }
  const QueryFilter& filter;
  Vector3 origin, dir;
  float length;
  std::optional<RaycastHit> best;
};

struct OverlapCollector : btCollisionWorld::ContactResultCallback {
  OverlapCollector(const QueryFilter& f, const btCollisionObject& probe)
      : filter(f), probe(probe) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const SimObject* s = simOf(proxy);
    return s && acceptsObject(filter, *s);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int,
                           const btCollisionObjectWrapper* w1, int, int) override {
    // Bullet also reports points that are near but still apart, with a positive distance; those
    // are not overlaps.
    if (cp.getDistance() > 0.0f) return 0;
    // The probe may come as either of the two objects, so the other one is picked by address.
    const btCollisionObjectWrapper* w = w0->getCollisionObject() == &probe ? w1 : w0;
    // Shapes carry their ColliderEntry in the user pointer, whereas collision objects carry a
    // SimObject. Several contact points can belong to one collider, hence the search for
    // duplicates.
    auto* e = static_cast<ColliderEntry*>(w->getCollisionShape()->getUserPointer());
    if (e && accepts(filter, *e) && std::find(found.begin(), found.end(), e) == found.end())
      found.push_back(e);
    return 0;
  }
  const QueryFilter& filter;
  const btCollisionObject& probe;
  std::vector<ColliderEntry*> found;
};

}  // namespace

QueryFilter Sim::filterFor(std::uint32_t mask, QueryTriggerInteraction q) const {
  QueryFilter f;
  f.mask = mask;
  f.hitTriggers = q == QueryTriggerInteraction::collide ||
                  (q == QueryTriggerInteraction::useGlobal && queriesHitTriggers);
  return f;
}

std::vector<RaycastHit> Sim::raycast(const Vector3& origin, const Vector3& direction,
                                     float maxDistance, const QueryFilter& f, bool all) {
  const Vector3 dir = direction.normalized();
  // The negated comparison refuses a NaN distance along with negative ones.
  if (dir == Vector3::zero() || !(maxDistance >= 0.0f)) return {};
  const float length = std::min(maxDistance, PhysicsWorld::maxQueryDistance);
  // Must come before the broadphase test, which would otherwise search with outdated poses.
  sync(false);
  RayCandidates candidates;
  const btVector3 d = toBt(dir);
  for (int i = 0; i < 3; ++i) {
    // The box test multiplies by the inverse direction, so a zero component gets a huge value
    // instead of a division by zero. Direction (0,-1,0) gives a Y inverse of -1 and signs 0, 1, 0.
    candidates.m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
    candidates.m_signs[i] = candidates.m_rayDirectionInverse[i] < 0.0f;
  }
  // The direction has unit length, so the limit is a plain distance.
  candidates.m_lambda_max = length;
  broadphase.rayTest(toBt(origin), toBt(origin + dir * length), candidates);

  std::vector<RaycastHit> hits;
  for (const SimObject* s : candidates.found) {
    if (!acceptsObject(f, *s)) continue;
    for (const ColliderEntry* e : s->children) {
      Geometry g;
      if (!e || !accepts(f, *e) || !geometryOf(*e->collider, e->kind, g)) continue;
      const auto r = intersectRay(g, origin, dir, length);
      if (!r) continue;
      // The nearest alone keeps the first found among equals, as the sorted list would.
      if (!all && !hits.empty()) {
        // The strict comparison keeps the earlier hit on a tie, in step with the stable sort used
        // for `all`.
        if (r->distance < hits.front().distance)
          hits.front() = makeHit(*e, origin + dir * r->distance, r->normal, r->distance);
        continue;
      }
      hits.push_back(makeHit(*e, origin + dir * r->distance, r->normal, r->distance));
    }
  }
  if (all)
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
      return a.distance < b.distance;
    });
  return hits;
}

std::optional<RaycastHit> Sim::sphereCast(const Vector3& origin, float radius,
                                          const Vector3& direction, float maxDistance,
                                          const QueryFilter& f) {
  const Vector3 dir = direction.normalized();
  if (dir == Vector3::zero() || !(maxDistance >= 0.0f) || !(radius > 0.0f)) return std::nullopt;
  const float length = std::min(maxDistance, PhysicsWorld::maxQueryDistance);
  sync(false);
  // The sphere stays unrotated and just its centre moves, from the origin to `length` along the
  // direction.
  btSphereShape sphere(radius);
  SweepCollector collector(f, origin, dir, length);
  const btTransform from(btQuaternion::getIdentity(), toBt(origin));
  const btTransform to(btQuaternion::getIdentity(), toBt(origin + dir * length));
  dynamics.convexSweepTest(&sphere, from, to, collector);
  return collector.best;
}

std::vector<Collider*> Sim::overlap(btConvexShape& shape, const btTransform& pose,
                                    const QueryFilter& f, bool firstOnly) {
  sync(false);
  // The probe is never added to the world; it borrows the caller's shape for this one test.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(pose);
  OverlapCollector collector(f, probe);
  dynamics.contactTest(&probe, collector);
  // Contacts arrive in whatever order Bullet finds them; sorting by instance id makes the result
  // independent of that.
  std::sort(collector.found.begin(), collector.found.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) {
              return a->collider->instanceId() < b->collider->instanceId();
            });
  std::vector<Collider*> out;
  for (ColliderEntry* e : collector.found) {
    out.push_back(e->collider);
    // All contacts have been gathered by now, so this returns the collider with the lowest id
    // rather than ending the search early.
    if (firstOnly) break;
  }
  return out;
}

}  // namespace engine::physics_detail
