// The "Material" asset loader: JSON files as described in material.h.
#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Reads an array of minCount to maxCount finite numbers into out, which must have room for
// maxCount. Entries beyond the array's length are left as they were, so the caller's initial
// values serve as defaults. After a failure out may be partly overwritten.
bool readNumbers(const Json& j, std::size_t minCount, std::size_t maxCount, float* out) {
  if (!j.is_array() || j.size() < minCount || j.size() > maxCount) return false;
  for (std::size_t i = 0; i < j.size(); ++i) {
    if (!j[i].is_number()) return false;
    out[i] = j[i].get<float>();
    // A JSON number can be finite as a double and still overflow a float, as 1e39 does.
    if (!std::isfinite(out[i])) return false;
  }
  return true;
}

// Fills a material from parsed JSON and stops at the first problem. The helpers write the message
// before returning false, so read() just returns null and drops the half-filled material. The
// error string is held by reference and must outlive the reader.
class MaterialReader {
 public:
  MaterialReader(const std::filesystem::path& file, std::string& error)
      : file_(file.string()), error_(error) {}

  std::shared_ptr<Material> read(const Json& j) {
    if (!j.is_object()) return fail("", "the file is not a JSON object");
    // Keys missing from the file keep the values of a new material, so an empty object is valid.
    // The order of keys does not matter, because setting the shader leaves the properties alone.
    auto material = std::make_shared<Material>();
    for (const auto& [key, value] : j.items()) {
      if (!readKey(*material, key, value)) return nullptr;
    }
    return material;
  }

 private:
  std::shared_ptr<Material> fail(const std::string& where, const std::string& what) {
    // `where` is a dotted path into the file, so a bad colour reads like: material 'wall.json' at
    // colors._Color: expected [r, g, b] or [r, g, b, a].
    error_ = "material '" + file_ + "'" + (where.empty() ? "" : " at " + where) + ": " + what;
    return nullptr;
  }
  bool failed(const std::string& where, const std::string& what) {
    fail(where, what);
    return false;
  }

  bool readKey(Material& m, const std::string& key, const Json& value) {
    if (key == "shader") {
      if (!value.is_string()) return failed(key, "expected a shader name");
      m.setShader(value.get<std::string>());
      return true;
    }
    if (key == "renderQueue") {
      // A number written with a fraction, such as 2000.0, is refused too, since it parses as a
      // float.
      if (!value.is_number_integer()) return failed(key, "expected an integer");
      // Clamped while still 64 bits wide, so a huge value cannot wrap when narrowed to int: 9000
      // becomes 5000, and -50 becomes -1, the shader's own queue.
      m.setRenderQueue(
          static_cast<int>(std::clamp<std::int64_t>(value.get<std::int64_t>(), -1, 5000)));
      return true;
    }
    if (key == "keywords") {
      if (!value.is_array()) return failed(key, "expected a list of names");
      for (const auto& k : value) {
        if (!k.is_string()) return failed(key, "expected a list of names");
        m.enableKeyword(k.get<std::string>());
      }
      return true;
    }
    if (key == "colors" || key == "floats" || key == "vectors" || key == "textures") {
      if (!value.is_object()) return failed(key, "expected an object of properties");
      for (const auto& [name, v] : value.items())
        if (!readProperty(m, key, name, v)) return false;
      return true;
    }
    // A misspelt key fails the load instead of being silently ignored.
    return failed(key, "unknown key");
  }

  // readKey() lets only four group names through, so the last branch can take "textures" for
  // granted.
  bool readProperty(Material& m, const std::string& group, const std::string& name, const Json& v) {
    const std::string where = group + "." + name;
    if (group == "floats") {
      // The type is tested first because get<float>() throws on a string.
      if (!v.is_number() || !std::isfinite(v.get<float>()))
        return failed(where, "expected a number");
      m.setFloat(name, v.get<float>());
    } else if (group == "colors") {
      // Alpha starts at 1, so a colour given as three numbers is opaque.
      float c[4] = {0, 0, 0, 1};
      if (!readNumbers(v, 3, 4, c)) return failed(where, "expected [r, g, b] or [r, g, b, a]");
      m.setColor(name, Color(c[0], c[1], c[2], c[3]));
    } else if (group == "vectors") {
      // Components left out stay 0: [3, 4] becomes (3, 4, 0, 0).
      float c[4] = {0, 0, 0, 0};
      if (!readNumbers(v, 2, 4, c)) return failed(where, "expected 2 to 4 numbers");
      m.setVector(name, Vector4(c[0], c[1], c[2], c[3]));
    } else {
      return readTexture(m, where, name, v);
    }
    return true;
  }

  // Each key sets its own part of the slot, so any of them may be left out. An empty object
  // creates no slot at all.
  bool readTexture(Material& m, const std::string& where, const std::string& name, const Json& v) {
    if (!v.is_object()) return failed(where, "expected {\"texture\": path, \"offset\", \"scale\"}");
    for (const auto& [key, field] : v.items()) {
      float xy[2] = {0, 0};
      if (key == "texture") {
        if (!field.is_string() && !field.is_null()) return failed(where, "texture must be a path");
        // An explicit null is accepted and sets nothing, the same as leaving the key out.
        if (field.is_null()) continue;
        std::string loadError;
        auto texture = Assets::load<Texture>(field.get<std::string>(), loadError);
        // A missing picture should not cost the whole material: draw it untextured.
        if (!texture) Log::error("material '" + file_ + "' at " + where + ": " + loadError);
        // The texture may be null here; the slot is still created, so hasProperty() finds the
        // name.
        m.setTexture(name, texture);
      } else if (key == "offset" || key == "scale") {
        if (!readNumbers(field, 2, 2, xy)) return failed(where + "." + key, "expected [x, y]");
        if (key == "offset")
          m.setTextureOffset(name, {xy[0], xy[1]});
        else
          m.setTextureScale(name, {xy[0], xy[1]});
      } else {
        return failed(where + "." + key, "unknown key");
      }
    }
    return true;
  }

  std::string file_;
  std::string& error_;
};

std::shared_ptr<Asset> loadMaterial(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "material '" + file.string() + "' cannot be opened";
    return nullptr;
  }
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The third argument turns exceptions off, so bad text gives a discarded value to test for; the
  // fourth lets the file contain comments.
  const Json j = Json::parse(text, nullptr, false, true);
  if (j.is_discarded()) {
    error = "material '" + file.string() + "': invalid JSON";
    return nullptr;
  }
  return MaterialReader(file, error).read(j);
}

// Nothing reads this constant. Its initialiser runs during static initialisation for its side
// effect, which makes the loader known to Assets.
[[maybe_unused]] const bool registered = [] {
  Assets::registerLoader(Material::assetKind(), loadMaterial);
  return true;
}();

}  // namespace
}  // namespace engine
