// Wavefront OBJ text to a Mesh, and the "Mesh" asset loader.
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/core/assets.h"
#include "engine/render/mesh.h"

namespace engine {
namespace {

// Cuts the next word off the front of `line`, so repeated calls walk along it; an empty result
// means the line is used up. "\r" counts as a blank, which lets files with CRLF line ends parse
// although lines are split at "\n" alone.
std::string_view nextToken(std::string_view& line) {
  const auto start = line.find_first_not_of(" \t\r");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const auto end = line.find_first_of(" \t\r");
  const std::string_view token = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return token;
}

// The whole token has to be a finite number: "1.5x", "nan" and an empty token all fail, so a line
// with too few numbers is caught here.
bool parseFloat(std::string_view s, float& out) {
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && ptr == s.data() + s.size() && std::isfinite(out);
}

// OBJ indices start at 1; negative ones count back from the newest element. 0 = absent.
bool parseIndex(std::string_view s, std::size_t count, int& out) {
  if (s.empty()) {
    out = -1;
    return true;
  }
  long value = 0;
  const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || ptr != s.data() + s.size() || value == 0) return false;
  // With 8 elements, 1 gives 0 and -1 gives 7, while 9 and -9 fall outside and are refused.
  // `count` is what has been read so far, so a face cannot refer to elements further down the
  // file.
  const long resolved = value > 0 ? value - 1 : static_cast<long>(count) + value;
  if (resolved < 0 || resolved >= static_cast<long>(count)) return false;
  out = static_cast<int>(resolved);
  return true;
}

// Builds one mesh line by line. Positions, uvs and normals are gathered as the file lists them,
// and faces turn the combinations they use into mesh vertices. The gathered state is not reset
// between reads, so each text needs a reader of its own.
class ObjReader {
 public:
  std::shared_ptr<Mesh> read(std::string_view text, std::string& error) {
    mesh_ = std::make_shared<Mesh>();
    mesh_->subMeshes.emplace_back();
    std::size_t lineNumber = 0;
    while (!text.empty()) {
      const auto end = text.find('\n');
      std::string_view line = text.substr(0, end);
      // A last line without a newline is still read; either way `text` shrinks, which ends the
      // loop.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      ++lineNumber;
      if (!readLine(line, error)) {
        error = "OBJ line " + std::to_string(lineNumber) + ": " + error;
        return nullptr;
      }
    }
    return finish(error);
  }

 private:
  bool readLine(std::string_view line, std::string& error) {
    if (const auto hash = line.find('#'); hash != std::string_view::npos)
      line = line.substr(0, hash);
    const std::string_view keyword = nextToken(line);
    if (keyword == "v") return readFloats(line, 3, positions_, error);
    if (keyword == "vt") return readFloats(line, 2, uvs_, error);
    if (keyword == "vn") return readFloats(line, 3, normals_, error);
    if (keyword == "f") return readFace(line, error);
    // A new sub-mesh starts only once the current one has triangles, so a "usemtl" before the
    // first face, or two in a row, leaves no empty one. The name is not looked at: going back to
    // an earlier material starts another sub-mesh.
    if (keyword == "usemtl" && !mesh_->subMeshes.back().empty()) mesh_->subMeshes.emplace_back();
    return true;  // groups, smoothing, material libraries: nothing to keep
  }

  bool readFloats(std::string_view line, int wanted, std::vector<Vector3>& out,
                  std::string& error) {
    Vector3 v;
    for (int i = 0; i < wanted; ++i)
      if (!parseFloat(nextToken(line), v[i])) {
        error = "expected " + std::to_string(wanted) + " numbers";
        return false;
      }
    // Numbers beyond the wanted ones are ignored, such as a fourth one on a "v" line.
    out.push_back(v);
    return true;
  }

  bool readFace(std::string_view line, std::string& error) {
    std::vector<int> corners;
    for (std::string_view token = nextToken(line); !token.empty(); token = nextToken(line)) {
      int index = 0;
      if (!readCorner(token, index, error)) return false;
      corners.push_back(index);
    }
    if (corners.size() < 3) {
      error = "a face needs at least 3 corners";
      return false;
    }
    // Splits the polygon into a fan around its first corner. A quad 0 1 2 3 becomes (0, 2, 1) and
    // (0, 3, 2), and n corners give n - 2 triangles. The fan suits convex faces.
    auto& list = mesh_->subMeshes.back();
    // Reversed with the mirror below, so the file's front faces stay front.
    for (std::size_t i = 1; i + 1 < corners.size(); ++i)
      list.insert(list.end(), {corners[0], corners[i + 1], corners[i]});
    return true;
  }

  // Splits "p/t/n" at the slashes; "3//2" yields "3", "" and "2", so the uv counts as absent. Only
  // the position is required.
  bool readCorner(std::string_view token, int& index, std::string& error) {
    std::array<std::string_view, 3> parts{};
    for (std::size_t i = 0; i < 3 && !token.empty(); ++i) {
      const auto slash = token.find('/');
      parts[i] = token.substr(0, slash);
      token.remove_prefix(slash == std::string_view::npos ? token.size() : slash + 1);
    }
    int p = -1, t = -1, n = -1;
    if (parts[0].empty() || !parseIndex(parts[0], positions_.size(), p) ||
        !parseIndex(parts[1], uvs_.size(), t) || !parseIndex(parts[2], normals_.size(), n)) {
      error = "bad or out-of-range face index";
      return false;
    }
    // Corners with the same position, uv and normal share one vertex. A position used with two
    // normals becomes two vertices, which keeps hard edges and uv seams apart.
    const auto key = std::make_tuple(p, t, n);
    if (auto it = corners_.find(key); it != corners_.end()) {
      index = it->second;
      return true;
    }
    if (mesh_->vertices.size() >= Mesh::maxVertices) {
      error = "more than " + std::to_string(Mesh::maxVertices) + " vertices";
      return false;
    }
    // Mirror x: the file's axes are right-handed, ours left-handed.
    const Vector3 pos = positions_[static_cast<std::size_t>(p)];
    mesh_->vertices.emplace_back(-pos.x, pos.y, pos.z);
    const Vector3 uv = t >= 0 ? uvs_[static_cast<std::size_t>(t)] : Vector3::zero();
    // Vertices, uvs and normals grow together here, placeholders included, so one index fits all
    // three arrays.
    uvCorners_.emplace_back(uv.x, uv.y);
    if (n >= 0) {
      const Vector3 nv = normals_[static_cast<std::size_t>(n)];
      normalCorners_.emplace_back(-nv.x, nv.y, nv.z);
    } else {
      normalCorners_.push_back(Vector3::zero());
      missingNormals_ = true;
    }
    anyUv_ = anyUv_ || t >= 0;
    index = static_cast<int>(mesh_->vertices.size()) - 1;
    corners_.emplace(key, index);
    return true;
  }

  std::shared_ptr<Mesh> finish(std::string& error) {
    // A "usemtl" after the last face leaves an empty sub-mesh at the end, which is dropped.
    if (mesh_->subMeshes.back().empty() && mesh_->subMeshes.size() > 1) mesh_->subMeshes.pop_back();
    if (mesh_->triangleCount() == 0) {
      error = "OBJ has no faces";
      return nullptr;
    }
    // Without a single uv in the file, the mesh's array stays empty instead of being filled with
    // zeros.
    if (anyUv_) mesh_->uv = std::move(uvCorners_);
    mesh_->normals = std::move(normalCorners_);
    // One corner without a normal is enough to have the normals recalculated for the mesh, in
    // place of the zero placeholders.
    if (missingNormals_) mesh_->recalculateNormals();
    mesh_->recalculateBounds();
    return mesh_;
  }

  std::shared_ptr<Mesh> mesh_;
  std::vector<Vector3> positions_, uvs_, normals_;
  // From (position, uv, normal) to the mesh vertex made for it; -1 stands for an absent uv or
  // normal.
  std::map<std::tuple<int, int, int>, int> corners_;
  std::vector<Vector2> uvCorners_;
  std::vector<Vector3> normalCorners_;
  bool missingNormals_ = false;
  bool anyUv_ = false;
};

// The initialiser exists for its side effect: it registers the loader during static
// initialisation.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader(
      Mesh::assetKind(),
      [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Asset> {
        // The comparison is case-sensitive, so ".OBJ" is refused too.
        if (file.extension() != ".obj") {
          error = "mesh '" + file.string() + "': only .obj files are read";
          return nullptr;
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
          error = "mesh '" + file.string() + "' cannot be opened";
          return nullptr;
        }
        std::ostringstream text;
        text << in.rdbuf();
        // The temporary string lives until the call returns, long enough for the view the reader
        // works on.
        auto mesh = Mesh::fromObj(text.str(), error);
        if (!mesh) error = "mesh '" + file.string() + "': " + error;
        return mesh;
      });
  return true;
}();

}  // namespace

std::shared_ptr<Mesh> Mesh::fromObj(std::string_view text, std::string& error) {
  return ObjReader().read(text, error);
}

}  // namespace engine
