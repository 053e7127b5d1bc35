/*
 * Builds a Detour navigation mesh through a tile cache, cuts obstacles into it and answers
 * position, path and ray queries. build() replaces the state in Impl, and the query object is made
 * last, so its presence marks a usable mesh. Obstacle requests only queue work and raise flags;
 * updateObstacles() rebuilds at once, while deferObstacleUpdate() leaves it to settle(), which the
 * queries call first. A path runs through locate() for both ends, findCorridor() for the polygons
 * and Detour's straight path for the corners.
 */
#include "engine/navigation/nav_mesh_runtime.h"

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <DetourTileCache.h>
#include <DetourTileCacheBuilder.h>

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_tile_builder.h"

namespace engine {

// Polygon references and whole arrays of them pass between the two types unconverted, and
// buildMesh() splits the bits of a 32-bit reference.
static_assert(std::is_same_v<dtPolyRef, NavPolyRef>, "Detour built with 64-bit polygon refs");

namespace {

constexpr unsigned short kWalkFlag = 1;
constexpr int kMaxQueryNodes = 4096;
// Size of the polygon buffers handed to findPath; a corridor cut off at this length does not end
// in the end polygon and so counts as partial.
constexpr int kMaxCorridor = 2048;
// Caps the search box, so a finite distance of 5000 searches as 1000.
constexpr float kMaxReach = 1000.0f;

// Every walkable polygon gets a flag: Detour's filters skip polygons with none.
struct FlagPolygons : dtTileCacheMeshProcess {
  void process(dtNavMeshCreateParams* params, unsigned char* polyAreas,
               unsigned short* polyFlags) override {
    for (int i = 0; i < params->polyCount; ++i) {
      // The area has to be read before it is overwritten. Afterwards all polygons share area 0,
      // and the flag alone tells whether one can be walked on.
      const bool walkable = polyAreas[i] == DT_TILECACHE_WALKABLE_AREA;
      polyAreas[i] = 0;
      polyFlags[i] = walkable ? kWalkFlag : 0;
    }
  }
};

// Detour objects come from Detour's own allocator and have to go back through its matching free
// functions, not through delete.
struct DetourFree {
  void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
  void operator()(dtTileCache* p) const { dtFreeTileCache(p); }
  void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};
template <class T>
using DetourPtr = std::unique_ptr<T, DetourFree>;

Vector3 toVector(const float* p) { return {p[0], p[1], p[2]}; }

// Smallest power of two not below v: 5 gives 8, and 0 gives 1.
unsigned int nextPow2(unsigned int v) {
  unsigned int p = 1;
  while (p < v) p <<= 1;
  return p;
}

// Rounds up, so 5 and 8 both give 3 bits and 1 gives none.
int log2(unsigned int v) {
  int bits = 0;
  while ((1u << bits) < v) ++bits;
  return bits;
}

// Nearest polygon by true distance; `abovePenalty` is added for surfaces above `lift`.
class NearestPolygon : public dtPolyQuery {
 public:
  // Copies the point but keeps a reference to the query, which must outlive this object.
  NearestPolygon(const dtNavMeshQuery& query, const float* point, float lift, float abovePenalty)
      : query_(query), lift_(lift), abovePenalty_(abovePenalty) {
    dtVcopy(point_, point);
  }
  // Detour may hand over the polygons in several batches, so the best score lives in a member and
  // carries over between calls.
  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      float closest[3];
      if (dtStatusFailed(query_.closestPointOnPoly(refs[i], point_, closest, nullptr))) continue;
      const float d = dtVdist(point_, closest);
      // The score ranks the candidates, while the unpenalised distance is kept beside it for the
      // caller's reach check.
      const float score = d + (closest[1] > point_[1] + lift_ ? abovePenalty_ : 0.0f);
      if (score < bestScore_) {
        bestScore_ = score;
        distance = d;
        ref = refs[i];
        dtVcopy(position, closest);
      }
    }
  }
  dtPolyRef ref = 0;
  float position[3] = {};
  float distance = std::numeric_limits<float>::infinity();

 private:
  const dtNavMeshQuery& query_;
  float point_[3];
  float lift_;
  float abovePenalty_;
  float bestScore_ = std::numeric_limits<float>::infinity();
};

}  // namespace

struct NavMeshRuntime::Impl {
  NavMeshSettings settings;
  NavMeshBuildStats stats;
  // The cache holds plain pointers to the compressor, alloc and process. They are declared before
  // it, so they are destroyed after it.
  std::unique_ptr<dtTileCacheCompressor> compressor = makeNavTileCompressor();
  dtTileCacheAlloc alloc;
  FlagPolygons process;
  DetourPtr<dtNavMesh> mesh;
  DetourPtr<dtTileCache> cache;
  DetourPtr<dtNavMeshQuery> query;
  dtQueryFilter filter;
  // Set when the cache accepts a request, cleared once the tiles are rebuilt.
  bool carvingPending = false;
  bool settleOnRead = false;  // pending requests are rebuilt when the mesh is next read
  bool unannounced = false;   // requests since the last update or deferred update

  // Each cache update rebuilds one tile; loop so the carving is done at once.
  bool rebuildCarved() {
    // Cleared before the early return as well, so a read with nothing to rebuild does not come
    // back here each time.
    settleOnRead = false;
    if (!cache || !carvingPending) return false;
    bool upToDate = false;
    // The bound keeps a cache that never reports being up to date from hanging the caller; a
    // failed update ends the loop too.
    for (int i = 0; i < 100000 && !upToDate; ++i)
      if (dtStatusFailed(cache->update(0.0f, mesh.get(), &upToDate))) break;
    carvingPending = false;
    // Carving splits and removes polygons, so the count taken at build time no longer holds.
    stats.polygons = countPolygons();
    return true;
  }

  // Counts without settling, which lets rebuildCarved() call it in the middle of a rebuild. Tile
  // slots without a header are empty.
  int countPolygons() const {
    if (!mesh) return 0;
    const dtNavMesh& m = *mesh;
    int count = 0;
    for (int i = 0; i < m.getMaxTiles(); ++i)
      if (const dtMeshTile* tile = m.getTile(i); tile && tile->header)
        count += tile->header->polyCount;
    return count;
  }

  void reset() {
    // The query points into the mesh, so it goes first. The settings and the filter stay as they
    // are.
    query.reset();
    cache.reset();
    mesh.reset();
    stats = {};
    carvingPending = false;
    settleOnRead = false;
    unannounced = false;
  }

  // Finds the best polygon around a point for samplePosition() and locate(). Returns false without
  // a mesh, for a point that is not finite, and for a negative or infinite reach; the outputs are
  // then untouched. onMesh needs room for three floats, and distance may be null.
  bool nearest(Vector3 point, float reach, float abovePenalty, dtPolyRef& ref, float* onMesh,
               float* distance) const {
    if (!query || !std::isfinite(reach) || reach < 0.0f) return false;
    reach = std::min(reach, kMaxReach);
    const float p[3] = {point.x, point.y, point.z};
    if (!std::isfinite(p[0]) || !std::isfinite(p[1]) || !std::isfinite(p[2])) return false;
    const float extents[3] = {reach, reach, reach};
    NearestPolygon found(*query, p, settings.agentMaxClimb, abovePenalty);
    query->queryPolygons(p, extents, &filter, &found);
    // The search box reaches further than the sphere: at reach 2 its corners lie about 3.46 away,
    // so the true distance is checked again.
    if (!found.ref || found.distance > reach) return false;
    ref = found.ref;
    dtVcopy(onMesh, found.position);
    if (distance) *distance = found.distance;
    return true;
  }

  Vector3 polygonNormal(dtPolyRef ref) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    // A stale reference, or a polygon with too few corners to span a plane, counts as level
    // ground.
    if (dtStatusFailed(mesh->getTileAndPolyByRef(ref, &tile, &poly)) || poly->vertCount < 3)
      return Vector3::up();
    // Newell's method over the outline; Detour's outlines wind so that this points up.
    Vector3 n;
    for (int i = 0; i < poly->vertCount; ++i) {
      const Vector3 a = toVector(&tile->verts[poly->verts[i] * 3]);
      const Vector3 b = toVector(&tile->verts[poly->verts[(i + 1) % poly->vertCount] * 3]);
      n += Vector3{(a.y - b.y) * (a.z + b.z), (a.z - b.z) * (a.x + b.x), (a.x - b.x) * (a.y + b.y)};
    }
    n = n.normalized();
    if (n.y < 0.0f) n = -n;
    // An outline without area gives no direction, so up stands in for it.
    return n == Vector3::zero() ? Vector3::up() : n;
  }

  bool buildMesh(const NavTileGrid& grid, std::vector<NavTileLayer>& layers, std::string& error);
};

NavMeshRuntime::NavMeshRuntime() : impl_(std::make_unique<Impl>()) {
  // Only polygons that FlagPolygons marked as walkable pass this filter.
  impl_->filter.setIncludeFlags(kWalkFlag);
  impl_->filter.setExcludeFlags(0);
}

NavMeshRuntime::~NavMeshRuntime() = default;

bool NavMeshRuntime::Impl::buildMesh(const NavTileGrid& grid, std::vector<NavTileLayer>& layers,
                                     std::string& error) {
  const auto layerCount = static_cast<unsigned int>(layers.size());
  // 300 layers round up to 512 tiles, which is 9 bits and leaves 13 bits, or 8192 polygons, for
  // each tile. Above 14 tile bits fewer than 8 would be left for polygons.
  const int tileBits = log2(nextPow2(layerCount));
  // 32-bit references leave 22 bits for tile and polygon indices together.
  if (tileBits > 14) {
    error = "too many tile layers (" + std::to_string(layerCount) + ")";
    return false;
  }
  dtNavMeshParams params{};
  params.orig[0] = grid.origin.x;
  params.orig[1] = grid.origin.y;
  params.orig[2] = grid.origin.z;
  params.tileWidth = grid.tileWorldSize;
  params.tileHeight = grid.tileWorldSize;
  params.maxTiles = static_cast<int>(nextPow2(layerCount));
  // With few tiles the spare bits are not all used: 4 layers take 2 bits, and the remaining 20 are
  // capped at 16.
  params.maxPolys = 1 << std::min(22 - tileBits, 16);
  mesh.reset(dtAllocNavMesh());
  if (!mesh || dtStatusFailed(mesh->init(&params))) {
    error = "Detour refused the mesh parameters";
    return false;
  }

  dtTileCacheParams cacheParams{};
  dtVcopy(cacheParams.orig, params.orig);
  cacheParams.cs = settings.cellSize;
  cacheParams.ch = settings.cellHeight;
  cacheParams.width = settings.tileSize;
  cacheParams.height = settings.tileSize;
  cacheParams.walkableHeight = settings.agentHeight;
  cacheParams.walkableRadius = settings.agentRadius;
  cacheParams.walkableClimb = settings.agentMaxClimb;
  cacheParams.maxSimplificationError = 1.3f;
  cacheParams.maxTiles = static_cast<int>(layerCount);
  cacheParams.maxObstacles = settings.maxObstacles;
  cache.reset(dtAllocTileCache());
  // The cache keeps the addresses of alloc, the compressor and process, and uses them again at
  // each later carve.
  if (!cache || dtStatusFailed(cache->init(&cacheParams, &alloc, compressor.get(), &process))) {
    error = "Detour refused the tile cache parameters";
    return false;
  }
  // With the free-data flag an accepted tile belongs to the cache, which frees it. The layer
  // therefore lets go only after success; on a refusal it still owns its buffer.
  for (auto& layer : layers) {
    if (dtStatusFailed(
            cache->addTile(layer.data(), layer.size(), DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
      error = "the tile cache refused a tile layer";
      return false;
    }
    layer.release();
  }
  // Runs after all layers are in the cache, since each call builds the layers stacked at one grid
  // position.
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx)
      if (dtStatusFailed(cache->buildNavMeshTilesAt(tx, tz, mesh.get()))) {
        error = "building the mesh of a tile failed";
        return false;
      }
  // Comes last because empty() looks only at the query.
  query.reset(dtAllocNavMeshQuery());
  if (!query || dtStatusFailed(query->init(mesh.get(), kMaxQueryNodes))) {
    error = "Detour could not make a query object";
    return false;
  }
  stats.tiles = static_cast<int>(layerCount);
  return true;
}

bool NavMeshRuntime::build(const NavGeometry& geometry, const NavMeshSettings& settings,
                           std::string& error) {
  const auto started = std::chrono::steady_clock::now();
  // The old mesh goes before the settings are even checked, so rejected settings leave the mesh
  // empty as well.
  impl_->reset();
  if (auto problem = settings.validate(); !problem.empty()) {
    error = problem;
    return false;
  }
  // buildMesh() reads the settings from Impl, so they have to be stored before it runs.
  impl_->settings = settings;
  NavTileGrid grid;
  std::vector<NavTileLayer> layers;
  if (!buildNavTileLayers(geometry, settings, *impl_->compressor, grid, layers, error) ||
      !impl_->buildMesh(grid, layers, error)) {
    impl_->reset();
    return false;
  }
  // Filled in only after success, since the reset on failure clears the statistics.
  impl_->stats.triangles = geometry.triangleCount();
  impl_->stats.polygons = polygonCount();
  impl_->stats.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
  return true;
}

bool NavMeshRuntime::empty() const { return !impl_->query; }
const NavMeshSettings& NavMeshRuntime::settings() const { return impl_->settings; }
const NavMeshBuildStats& NavMeshRuntime::stats() const {
  // Pending carving would change the polygon count reported here.
  settle();
  return impl_->stats;
}
// Null while there is no mesh. The object belongs to the runtime and is freed by the next build(),
// so callers must not hold on to it across one.
dtNavMeshQuery* NavMeshRuntime::detourQuery() const {
  settle();
  return impl_->query.get();
}
// Needs no settling: carving does not touch the filter, and its address stays the same across
// builds.
const dtQueryFilter* NavMeshRuntime::detourFilter() const { return &impl_->filter; }

int NavMeshRuntime::polygonCount() const {
  settle();
  return impl_->countPolygons();
}

bool NavMeshRuntime::samplePosition(Vector3 point, float maxDistance, NavMeshHit& hit) const {
  settle();
  hit = {};
  hit.position = point;
  // A miss keeps the asked point and an infinite distance, so it loses any comparison with a real
  // hit.
  hit.distance = std::numeric_limits<float>::infinity();
  dtPolyRef ref = 0;
  float onMesh[3];
  float distance = 0.0f;
  if (!impl_->nearest(point, maxDistance, 0.0f, ref, onMesh, &distance)) return false;
  hit.hit = true;
  hit.position = toVector(onMesh);
  hit.distance = distance;
  hit.normal = impl_->polygonNormal(ref);
  return true;
}

bool NavMeshRuntime::locate(Vector3 point, float maxDistance, Vector3& onMesh,
                            NavPolyRef& ref) const {
  settle();
  float p[3];
  // The penalty equals the reach, so surfaces above the climb height lose to a lower one within
  // reach. With reach 2, a floor 1.8 below scores 1.8 and a storey 1.0 above, past the climb
  // height, scores 3.0. That storey is still taken if nothing else is near.
  if (!impl_->nearest(point, maxDistance, maxDistance, ref, p, nullptr)) return false;
  onMesh = toVector(p);
  return true;
}

// Needs a built mesh and references that locate() returned. On invalid, polys is empty and reached
// is not written.
NavMeshPathStatus NavMeshRuntime::findCorridor(NavPolyRef startRef, Vector3 start,
                                               NavPolyRef endRef, Vector3 end,
                                               std::vector<NavPolyRef>& polys,
                                               Vector3& reached) const {
  settle();
  polys.assign(kMaxCorridor, 0);
  const float s[3] = {start.x, start.y, start.z};
  const float e[3] = {end.x, end.y, end.z};
  int count = 0;
  const dtStatus status = impl_->query->findPath(startRef, endRef, s, e, &impl_->filter,
                                                 polys.data(), &count, kMaxCorridor);
  polys.resize(static_cast<std::size_t>(std::max(count, 0)));
  if (dtStatusFailed(status) || polys.empty()) {
    polys.clear();
    return NavMeshPathStatus::invalid;
  }
  // Detour also succeeds when the end cannot be reached, so only the last polygon tells a complete
  // path from a partial one.
  if (polys.back() == endRef) {
    reached = end;
    return NavMeshPathStatus::complete;
  }
  dtNavMeshQuery& query = *impl_->query;
  float partialEnd[3];
  // Falls back to the start, a point known to lie on the mesh.
  if (dtStatusFailed(query.closestPointOnPoly(polys.back(), e, partialEnd, nullptr)))
    dtVcopy(partialEnd, s);
  reached = toVector(partialEnd);
  // Detour stops at the polygon whose portal came nearest the end, which need not hold the
  // nearest reachable point: slide from there towards the end and re-plan to where it got.
  constexpr int kMaxSlide = 64;
  dtPolyRef slide[kMaxSlide];
  int slid = 0;
  float moved[3];
  // The slide has to gain more than 0.01 to be worth a second search. If the first point is 3.0
  // from the end, getting to 2.995 keeps the first corridor, while 2.5 goes on.
  if (dtStatusFailed(query.moveAlongSurface(polys.back(), partialEnd, e, &impl_->filter, moved,
                                            slide, &slid, kMaxSlide)) ||
      slid == 0 || dtVdist(moved, e) >= dtVdist(partialEnd, e) - 0.01f)
    return NavMeshPathStatus::partial;
  const dtPolyRef last = slide[slid - 1];
  float height = 0.0f;
  // moveAlongSurface does not project its result onto the surface, so the height is read from the
  // polygon it stopped on.
  if (dtStatusSucceed(query.getPolyHeight(last, moved, &height))) moved[1] = height;
  std::vector<NavPolyRef> better(kMaxCorridor, 0);
  int betterCount = 0;
  // Planned again from the start, because the slide's polygons alone do not form a corridor from
  // there. Unless the new one ends in the slide's last polygon, polys and reached keep the first
  // result.
  if (dtStatusFailed(query.findPath(startRef, last, s, moved, &impl_->filter, better.data(),
                                    &betterCount, kMaxCorridor)) ||
      betterCount <= 0 || better[static_cast<std::size_t>(betterCount) - 1] != last)
    return NavMeshPathStatus::partial;
  better.resize(static_cast<std::size_t>(betterCount));
  polys = std::move(better);
  reached = toVector(moved);
  return NavMeshPathStatus::partial;
}

bool NavMeshRuntime::calculatePath(Vector3 from, Vector3 to, NavMeshPath& path) const {
  settle();
  // Cleared first and given its status last, so each failure on the way leaves an invalid path
  // without corners.
  path.clear();
  Vector3 start, end;
  NavPolyRef startRef = 0, endRef = 0;
  if (!locate(from, endpointReach, start, startRef) || !locate(to, endpointReach, end, endRef))
    return false;
  std::vector<NavPolyRef> polys;
  Vector3 reached;
  const NavMeshPathStatus status = findCorridor(startRef, start, endRef, end, polys, reached);
  if (status == NavMeshPathStatus::invalid) return false;

  // Room for one corner per polygon besides the start and the end: 3 polygons get 5.
  const int maxCorners = static_cast<int>(polys.size()) + 2;
  std::vector<float> corners(static_cast<std::size_t>(maxCorners) * 3);
  const float s[3] = {start.x, start.y, start.z};
  const float r[3] = {reached.x, reached.y, reached.z};
  int count = 0;
  // The corners run between the points found on the mesh, not from the raw arguments.
  if (dtStatusFailed(impl_->query->findStraightPath(s, r, polys.data(),
                                                    static_cast<int>(polys.size()), corners.data(),
                                                    nullptr, nullptr, &count, maxCorners)))
    return false;
  for (int i = 0; i < count; ++i) path.corners.push_back(toVector(&corners[i * 3]));
  path.status = status;
  return true;
}

bool NavMeshRuntime::raycast(Vector3 from, Vector3 to, NavMeshHit& hit) const {
  settle();
  hit = {};
  // Starts out as blocked at the start with distance 0, which is what the early returns below
  // report.
  hit.hit = true;
  hit.position = from;
  Vector3 start;
  NavPolyRef startRef = 0;
  if (!locate(from, endpointReach, start, startRef)) return true;
  const float s[3] = {start.x, start.y, start.z};
  const float e[3] = {to.x, to.y, to.z};
  float t = 0.0f;
  float normal[3] = {};
  int visited = 0;
  dtPolyRef path[256];
  if (dtStatusFailed(
          impl_->query->raycast(startRef, s, e, &impl_->filter, &t, normal, path, &visited, 256)))
    return true;
  // Detour sets t to FLT_MAX when the ray reaches the end without meeting an edge.
  if (t == FLT_MAX) {
    hit.hit = false;
    hit.position = to;
    // Measured from the start as found on the mesh, which can differ from the point passed in.
    hit.distance = Vector3::distance(start, to);
    return false;
  }
  // t is the fraction of the way covered: from x 0 to 10, a t of 0.25 stops at 2.5.
  hit.position = Vector3::lerpUnclamped(start, to, t);
  // The walk is on the mesh plane; take the height of the polygon where it stopped.
  if (visited > 0) {
    float height = 0.0f;
    const float p[3] = {hit.position.x, hit.position.y, hit.position.z};
    if (dtStatusSucceed(impl_->query->getPolyHeight(path[visited - 1], p, &height)))
      hit.position.y = height;
  }
  // Mesh edges act as upright walls here, so the normal is kept horizontal.
  hit.normal = Vector3{normal[0], 0.0f, normal[2]}.normalized();
  hit.distance = Vector3::distance(start, hit.position);
  return true;
}

std::uint32_t NavMeshRuntime::addObstacle(const NavObstacleVolume& v) {
  if (!impl_->cache) return 0;
  dtObstacleRef ref = 0;
  // A lambda, because the same request may have to be made twice.
  auto request = [&] {
    if (v.box) {
      const float c[3] = {v.center.x, v.center.y, v.center.z};
      const float h[3] = {v.halfExtents.x, v.halfExtents.y, v.halfExtents.z};
      return impl_->cache->addBoxObstacle(c, h, v.yawRadians, &ref);
    }
    const float p[3] = {v.center.x, v.center.y, v.center.z};
    return impl_->cache->addObstacle(p, v.radius, v.height, &ref);
  };
  dtStatus status = request();
  // Without pending work a rebuild would free nothing, so the failure then stands and the result
  // is 0.
  if (dtStatusFailed(status) && impl_->carvingPending) {
    // The request queue is full, or the obstacles still waiting to be removed fill the cache:
    // carve what is queued, then ask again.
    updateObstacles();
    status = request();
  }
  if (dtStatusFailed(status)) return 0;
  // Set after the possible retry, because updateObstacles() clears both flags.
  impl_->carvingPending = impl_->unannounced = true;
  return ref;
}

void NavMeshRuntime::removeObstacle(std::uint32_t handle) {
  // 0 is what addObstacle() returns on failure, so such a handle can be passed back and is
  // ignored.
  if (!impl_->cache || handle == 0) return;
  dtStatus status = impl_->cache->removeObstacle(handle);
  // Only a full request queue is worth a retry, since carving empties it. Other failures raise no
  // flags.
  if (dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
    updateObstacles();
    status = impl_->cache->removeObstacle(handle);
  }
  if (dtStatusSucceed(status)) impl_->carvingPending = impl_->unannounced = true;
}

bool NavMeshRuntime::deferObstacleUpdate() {
  // Reports each batch of requests once. After an add, the first call returns true and the next
  // returns false, even if nobody has read the mesh and the carving still waits.
  const bool changed = impl_->cache && impl_->unannounced;
  impl_->unannounced = false;
  if (impl_->carvingPending) impl_->settleOnRead = true;
  return changed;
}

// Const reads can rebuild tiles through impl_ here, so they must not run on several threads at
// once without a lock.
void NavMeshRuntime::settle() const {
  if (impl_->settleOnRead) impl_->rebuildCarved();
}

bool NavMeshRuntime::updateObstacles() {
  // The caller learns of the change from this result, so a later deferObstacleUpdate() does not
  // report it again.
  impl_->unannounced = false;
  return impl_->rebuildCarved();
}

bool NavMeshRuntime::writeObj(const std::filesystem::path& file, std::string& error) const {
  settle();
  if (!impl_->mesh) {
    error = "there is no navigation mesh";
    return false;
  }
  // Written beside the target and renamed at the end, so a failed write leaves an existing file as
  // it was.
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!out) {
      error = "cannot write " + temp.string();
      return false;
    }
    out << "# navigation mesh: " << polygonCount() << " polygons\n";
    const dtNavMesh& mesh = *impl_->mesh;
    // OBJ numbers vertices from 1 through the whole file, while polygons count from 0 within their
    // tile. After a first tile with 10 vertices base is 11, so the next tile's vertex 0 is written
    // as 11.
    int base = 1;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
      const dtMeshTile* tile = mesh.getTile(i);
      if (!tile || !tile->header) continue;
      for (int v = 0; v < tile->header->vertCount; ++v) {
        const float* p = &tile->verts[v * 3];
        out << "v " << p[0] << ' ' << p[1] << ' ' << p[2] << '\n';
      }
      for (int p = 0; p < tile->header->polyCount; ++p) {
        const dtPoly& poly = tile->polys[p];
        // Off-mesh connections are links between two points and have no face to write.
        if (poly.getType() != DT_POLYTYPE_GROUND) continue;
        out << 'f';
        for (int k = 0; k < poly.vertCount; ++k) out << ' ' << base + poly.verts[k];
        out << '\n';
      }
      base += tile->header->vertCount;
    }
    // Brings out buffered write errors while the temporary file can still be dropped.
    out.flush();
    if (!out) {
      error = "writing " + temp.string() + " failed";
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return false;
    }
  }
  std::error_code ec;
  // The inner block has closed the stream by now; some platforms refuse to rename an open file.
  std::filesystem::rename(temp, file, ec);
  if (ec) {
    error = "cannot replace " + file.string() + ": " + ec.message();
    // ec can be reused because its message is already in error.
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
