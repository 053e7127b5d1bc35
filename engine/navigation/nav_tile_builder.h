#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector3.h"

struct dtTileCacheCompressor;

namespace engine {

class NavGeometry;
struct NavMeshSettings;

// One tile-cache layer in Detour's own memory, freed unless released to the tile cache.
class NavTileLayer {
 public:
  NavTileLayer(unsigned char* data, int size) : data_(data), size_(size) {}
  NavTileLayer(NavTileLayer&& other) noexcept;
  NavTileLayer& operator=(NavTileLayer&& other) noexcept;
  NavTileLayer(const NavTileLayer&) = delete;
  NavTileLayer& operator=(const NavTileLayer&) = delete;
  ~NavTileLayer();

  unsigned char* data() const { return data_; }
  int size() const { return size_; }
  unsigned char* release();

 private:
  unsigned char* data_;
  int size_;
};

// Where the tiles lie: a grid of square tiles from `origin` on the xz plane.
struct NavTileGrid {
  Vector3 origin;
  Vector3 boundsMax;
  int tilesX = 0;
  int tilesZ = 0;
  float tileWorldSize = 0.0f;
};

// Tile layers are stored as they are: the mesh lives in memory, so packing buys nothing.
std::unique_ptr<dtTileCacheCompressor> makeNavTileCompressor();

// Voxelises the geometry one tile at a time into walkable layers (eroded by the agent radius),
// ready for the tile cache. False with `error` when there is nothing to build or it is too big.
bool buildNavTileLayers(const NavGeometry& geometry, const NavMeshSettings& settings,
                        dtTileCacheCompressor& compressor, NavTileGrid& grid,
                        std::vector<NavTileLayer>& layers, std::string& error);

}  // namespace engine
