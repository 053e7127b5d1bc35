/*
 * Turns geometry into packed Detour tile-cache layers, using Recast for the voxel work.
 * buildNavTileLayers converts the metric settings to cell counts, fills in the grid, marks the
 * triangles flat enough to walk on, and runs rasterizeTile for each grid position. That function
 * takes one tile plus a border through heightfield, filters, erosion and layer split, and appends
 * the packed results to a shared list. A NavTileLayer owns each packed buffer until release hands
 * it over. Whatever unpacks the layers later must use a compressor that matches the one given
 * here.
 */
#include "engine/navigation/nav_tile_builder.h"

#include <DetourAlloc.h>
#include <DetourStatus.h>
#include <DetourTileCacheBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_settings.h"

namespace engine {

// Emptying the source leaves one owner, so the buffer is freed once. The source's size is left as
// it was and means nothing after the move.
NavTileLayer::NavTileLayer(NavTileLayer&& other) noexcept : data_(other.data_), size_(other.size_) {
  other.data_ = nullptr;
}

NavTileLayer& NavTileLayer::operator=(NavTileLayer&& other) noexcept {
  if (this != &other) {
    // Overwriting the pointer without this would leak the old buffer.
    dtFree(data_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = other.size_;
  }
  return *this;
}

NavTileLayer::~NavTileLayer() { dtFree(data_); }

// The destructor then frees nothing; the caller must pass the buffer on or free it with dtFree.
unsigned char* NavTileLayer::release() { return std::exchange(data_, nullptr); }

namespace {

class PlainCompressor : public dtTileCacheCompressor {
 public:
  // Detour sizes its output buffer from this bound, so it must not be lower than what compress
  // writes: 48 x 48 cells at three bytes each need 6912.
  int maxCompressedSize(const int bufferSize) override { return bufferSize; }
  dtStatus compress(const unsigned char* buffer, const int bufferSize, unsigned char* compressed,
                    const int maxCompressedSize, int* compressedSize) override {
    if (bufferSize > maxCompressedSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(compressed, buffer, static_cast<std::size_t>(bufferSize));
    *compressedSize = bufferSize;
    return DT_SUCCESS;
  }
  dtStatus decompress(const unsigned char* compressed, const int compressedSize,
                      unsigned char* buffer, const int maxBufferSize, int* bufferSize) override {
    if (compressedSize > maxBufferSize) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
    std::memcpy(buffer, compressed, static_cast<std::size_t>(compressedSize));
    *bufferSize = compressedSize;
    return DT_SUCCESS;
  }
};

// One overload per Recast type, so an early return in rasterizeTile frees whatever was allocated
// so far.
struct RecastFree {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcHeightfieldLayerSet* p) const { rcFreeHeightfieldLayerSet(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, RecastFree>;

// Enough for a large house at a fine cell size; beyond it the settings are surely wrong.
constexpr long kMaxTiles = 16384;

// Holds references to locals and arguments of buildNavTileLayers, so it must not outlive that
// call.
struct TileJob {
  const NavGeometry& geometry;
  const std::vector<unsigned char>& areas;
  const rcConfig& config;
  dtTileCacheCompressor& compressor;
  std::vector<NavTileLayer>& layers;
};

// Compares bounding boxes on x and z, so it may keep a triangle that misses the tile but does not
// drop one that touches it. Height is left out because a tile spans the full world height.
bool overlaps(const float* v0, const float* v1, const float* v2, const float* bmin,
              const float* bmax) {
  for (int axis : {0, 2}) {
    const float lo = std::min({v0[axis], v1[axis], v2[axis]});
    const float hi = std::max({v0[axis], v1[axis], v2[axis]});
    if (hi < bmin[axis] || lo > bmax[axis]) return false;
  }
  return true;
}

bool rasterizeTile(const TileJob& job, rcContext& ctx, int tx, int tz, const float* worldMin,
                   const float* worldMax, std::string& error) {
  const rcConfig& cfg = job.config;
  const float tileWorld = static_cast<float>(cfg.tileSize) * cfg.cs;
  const float border = static_cast<float>(cfg.borderSize) * cfg.cs;
  // The border lets neighbouring tiles see the same geometry around their shared edge. With 48
  // cells of 0.1 m and a border of 7, the first tile covers -0.7 to 5.5 m from the world minimum,
  // not 0 to 4.8.
  float bmin[3] = {worldMin[0] + tx * tileWorld - border, worldMin[1],
                   worldMin[2] + tz * tileWorld - border};
  float bmax[3] = {worldMin[0] + (tx + 1) * tileWorld + border, worldMax[1],
                   worldMin[2] + (tz + 1) * tileWorld + border};

  RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid ||
      !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, bmin, bmax, cfg.cs, cfg.ch)) {
    error = "out of memory for a heightfield";
    return false;
  }
  const float* verts = job.geometry.vertices().data();
  const auto& tris = job.geometry.indices();
  bool any = false;
  for (std::size_t t = 0; t < job.areas.size(); ++t) {
    const float* v0 = verts + tris[t * 3] * 3;
    const float* v1 = verts + tris[t * 3 + 1] * 3;
    const float* v2 = verts + tris[t * 3 + 2] * 3;
    if (!overlaps(v0, v1, v2, bmin, bmax)) continue;
    any = true;
    // Steep triangles go in too, with area 0, because they still block space. The climb is the
    // merge threshold: when merged spans have tops that close, the walkable area wins.
    if (!rcRasterizeTriangle(&ctx, v0, v1, v2, job.areas[t], *solid, cfg.walkableClimb)) {
      error = "rasterising failed";
      return false;
    }
  }
  // A tile with no triangles near it is a normal gap, not an error; it adds no layer.
  if (!any) return true;

  // The order matters: the first filter makes low steps walkable again, and the ledge filter must
  // run after it to reject those beside a drop.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
  if (!compact ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *compact) ||
      !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *compact)) {
    error = "compacting the heightfield failed";
    return false;
  }
  RecastPtr<rcHeightfieldLayerSet> set(rcAllocHeightfieldLayerSet());
  // The border is cut off here, once erosion has used it. Floors lying above each other end up in
  // separate layers.
  if (!set || !rcBuildHeightfieldLayers(&ctx, *compact, cfg.borderSize, cfg.walkableHeight, *set)) {
    error = "splitting a tile into layers failed";
    return false;
  }
  for (int i = 0; i < set->nlayers; ++i) {
    const rcHeightfieldLayer& layer = set->layers[i];
    dtTileCacheLayerHeader header{};
    header.magic = DT_TILECACHE_MAGIC;
    header.version = DT_TILECACHE_VERSION;
    header.tx = tx;
    // Detour's tile y is the world's z; miny and maxy below follow the same rule.
    header.ty = tz;
    header.tlayer = i;
    std::copy(layer.bmin, layer.bmin + 3, header.bmin);
    std::copy(layer.bmax, layer.bmax + 3, header.bmax);
    // These fields hold one byte and a layer is as wide as its tile, so tileSize must not exceed
    // 255.
    header.width = static_cast<unsigned char>(layer.width);
    header.height = static_cast<unsigned char>(layer.height);
    header.minx = static_cast<unsigned char>(layer.minx);
    header.maxx = static_cast<unsigned char>(layer.maxx);
    header.miny = static_cast<unsigned char>(layer.miny);
    header.maxy = static_cast<unsigned char>(layer.maxy);
    header.hmin = static_cast<unsigned short>(layer.hmin);
    header.hmax = static_cast<unsigned short>(layer.hmax);
    unsigned char* data = nullptr;
    int size = 0;
    const dtStatus status = dtBuildTileCacheLayer(&job.compressor, &header, layer.heights,
                                                  layer.areas, layer.cons, &data, &size);
    if (dtStatusFailed(status)) {
      error = "packing a tile layer failed";
      return false;
    }
    job.layers.emplace_back(data, size);
  }
  return true;
}

}  // namespace

std::unique_ptr<dtTileCacheCompressor> makeNavTileCompressor() {
  return std::make_unique<PlainCompressor>();
}

bool buildNavTileLayers(const NavGeometry& geometry, const NavMeshSettings& settings,
                        dtTileCacheCompressor& compressor, NavTileGrid& grid,
                        std::vector<NavTileLayer>& layers, std::string& error) {
  // If a later tile fails, the layers of the earlier ones stay in the list, so use it only after a
  // true result.
  layers.clear();
  if (geometry.empty()) {
    error = "no geometry to build from";
    return false;
  }
  const Vector3 lo = geometry.boundsMin();
  const Vector3 hi = geometry.boundsMax();
  // A flat floor has no height; give the heightfield room for the agent to stand on it.
  const float worldMin[3] = {lo.x, lo.y - settings.cellHeight, lo.z};
  const float worldMax[3] = {hi.x, std::max(hi.y, lo.y) + settings.agentHeight, hi.z};

  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight;
  cfg.walkableSlopeAngle = settings.agentMaxSlope;
  // Rounding favours clearance: height and radius go up, climb goes down. With 0.05 m cell height,
  // 1.8 m gives 36 and a climb of 0.33 m gives 6, not 7.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.agentMaxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.tileSize = settings.tileSize;
  // Erosion works inwards from the field's edge by walkableRadius cells, so a narrower border
  // would eat into the tile itself. A radius of 4 gives a border of 7 and a width of 48 + 14 = 62.
  cfg.borderSize = cfg.walkableRadius + 3;
  cfg.width = cfg.tileSize + cfg.borderSize * 2;
  cfg.height = cfg.width;
  if ((worldMax[1] - worldMin[1]) / cfg.ch >= RC_SPAN_MAX_HEIGHT) {
    error = "the geometry is too tall for cellHeight";
    return false;
  }

  int cellsX = 0, cellsZ = 0;
  rcCalcGridSize(worldMin, worldMax, cfg.cs, &cellsX, &cellsZ);
  grid.origin = {worldMin[0], worldMin[1], worldMin[2]};
  grid.boundsMax = {worldMax[0], worldMax[1], worldMax[2]};
  // Rounds up to keep a partial last tile: 100 cells at 48 per tile give (100 + 47) / 48 = 3. The
  // minimum of 1 covers geometry so thin that its cell count rounds to 0.
  grid.tilesX = std::max(1, (cellsX + cfg.tileSize - 1) / cfg.tileSize);
  grid.tilesZ = std::max(1, (cellsZ + cfg.tileSize - 1) / cfg.tileSize);
  grid.tileWorldSize = static_cast<float>(cfg.tileSize) * cfg.cs;
  if (static_cast<long>(grid.tilesX) * grid.tilesZ > kMaxTiles) {
    error = "the geometry needs more than " + std::to_string(kMaxTiles) +
            " tiles; raise cellSize or tileSize";
    return false;
  }

  rcContext ctx(false);
  // All triangles start as unwalkable; the call below changes just those within the slope limit.
  std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), 0);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices().data(),
                          geometry.vertexCount(), geometry.indices().data(),
                          geometry.triangleCount(), areas.data());
  const TileJob job{geometry, areas, cfg, compressor, layers};
  for (int tz = 0; tz < grid.tilesZ; ++tz)
    for (int tx = 0; tx < grid.tilesX; ++tx)
      if (!rasterizeTile(job, ctx, tx, tz, worldMin, worldMax, error)) return false;
  if (layers.empty()) {
    error = "nothing in the geometry is walkable";
    return false;
  }
  return true;
}

}  // namespace engine
