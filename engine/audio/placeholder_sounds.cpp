#include "engine/audio/placeholder_sounds.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <numbers>
#include <sstream>
#include <vector>

namespace engine {
namespace {

using Json = nlohmann::json;

struct Manifest {
  std::filesystem::file_time_type stamp;
  bool ok = false;
  std::string error;
  Json entries;
};

// Read once per content root, again when the file changes.
const Manifest& manifestFor(const std::filesystem::path& root) {
  static std::map<std::string, Manifest> cache;
  const std::filesystem::path file = root / PlaceholderSounds::manifestPath;
  std::error_code ec;
  const auto stamp = std::filesystem::last_write_time(file, ec);
  Manifest& m = cache[file.string()];
  // Only a good manifest is reused. A failed one is read again on the next call, so a file that is
  // repaired or appears later is picked up.
  if (m.ok && !ec && m.stamp == stamp) return m;
  m = Manifest{};
  m.stamp = stamp;
  std::ifstream in(file);
  if (!in) {
    m.error = file.string() + ": cannot read the placeholder manifest";
    return m;
  }
  std::stringstream text;
  text << in.rdbuf();
  // The flags turn exceptions off, so bad JSON comes back as a discarded value, and allow comments
  // in the manifest.
  m.entries = Json::parse(text.str(), nullptr, false, true);
  if (m.entries.is_discarded() || !m.entries.is_object()) {
    m.error = file.string() + ": not a JSON object of clip paths to recipes";
    return m;
  }
  m.ok = true;
  return m;
}

bool kindOf(const std::string& name, SoundRecipe::Kind& kind) {
  static const std::map<std::string, SoundRecipe::Kind> kinds = {
      {"tone", SoundRecipe::Kind::tone},
      {"noise", SoundRecipe::Kind::noise},
      {"click", SoundRecipe::Kind::click},
      {"sweep", SoundRecipe::Kind::sweep}};
  auto it = kinds.find(name);
  if (it == kinds.end()) return false;
  kind = it->second;
  return true;
}

// Starting values for each kind; whatever the manifest entry gives replaces them afterwards.
SoundRecipe defaultsFor(SoundRecipe::Kind kind) {
  SoundRecipe r;
  r.kind = kind;
  switch (kind) {
    case SoundRecipe::Kind::tone:
      break;
    case SoundRecipe::Kind::noise:
      r.length = 0.3f;
      r.decay = 0.08f;
      break;
    case SoundRecipe::Kind::click:
      r.length = 0.03f;
      r.frequency = 2000;
      r.decay = 0.005f;
      break;
    case SoundRecipe::Kind::sweep:
      r.length = 0.6f;
      r.to = r.frequency / 2;
      break;
  }
  return r;
}

bool readNumber(const Json& entry, const char* key, float& out, std::string& error) {
  auto it = entry.find(key);
  // A missing key is not an error: `out` keeps the default it came with.
  if (it == entry.end()) return true;
  if (!it->is_number()) {
    error = std::string("'") + key + "' must be a number";
    return false;
  }
  out = it->get<float>();
  return true;
}

bool parseRecipe(const Json& entry, SoundRecipe& recipe, std::string& error) {
  // The presence check must come before the lookup, because indexing a const JSON object with a
  // missing key is undefined.
  if (!entry.is_object() || !entry.contains("recipe") || !entry["recipe"].is_string()) {
    error = "needs an object with a \"recipe\" name";
    return false;
  }
  SoundRecipe::Kind kind{};
  const std::string kindName = entry["recipe"].get<std::string>();
  if (!kindOf(kindName, kind)) {
    error = "unknown recipe '" + kindName + "' (tone, noise, click, sweep)";
    return false;
  }
  recipe = defaultsFor(kind);
  // `readNumber` writes floats only, so these two integer fields pass through float copies and are
  // converted back at the end.
  float rate = static_cast<float>(recipe.rate);
  float channels = static_cast<float>(recipe.channels);
  // Unknown keys are refused, so a misspelt "lenght" is reported instead of silently leaving the
  // default length.
  for (const auto& [key, value] : entry.items()) {
    static const char* const known[] = {"recipe", "length", "frequency", "to",
                                        "volume", "decay",  "rate",      "channels"};
    if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
      error = "unknown key '" + key + "'";
      return false;
    }
  }
  if (!readNumber(entry, "length", recipe.length, error) ||
      !readNumber(entry, "frequency", recipe.frequency, error) ||
      !readNumber(entry, "to", recipe.to, error) ||
      !readNumber(entry, "volume", recipe.volume, error) ||
      !readNumber(entry, "decay", recipe.decay, error) || !readNumber(entry, "rate", rate, error) ||
      !readNumber(entry, "channels", channels, error))
    return false;
  // The default end was worked out from the default frequency, so it is redone from the entry's
  // own: a sweep from 800 Hz without "to" ends at 400 Hz.
  if (kind == SoundRecipe::Kind::sweep && !entry.contains("to")) recipe.to = recipe.frequency / 2;
  recipe.rate = static_cast<int>(rate);
  recipe.channels = static_cast<int>(channels);
  return true;
}

// Success means `error` is still empty at the end, so it must be empty on entry. The negated range
// tests also refuse NaN, for which every comparison is false.
bool validate(const SoundRecipe& r, std::string& error) {
  // Half the sample rate is the highest pitch the samples can carry: at a rate of 8000,
  // frequencies must stay below 4000 Hz.
  const float nyquist = static_cast<float>(r.rate) / 2;
  if (r.rate < 8000 || r.rate > 48000)
    error = "rate must be 8000..48000";
  else if (r.channels != 1 && r.channels != 2)
    error = "channels must be 1 or 2";
  else if (!(r.length > 0 && r.length <= 120))
    error = "length must be in (0, 120] s";
  else if (!(r.volume >= 0 && r.volume <= 1))
    error = "volume must be 0..1";
  else if (!(r.frequency > 0 && r.frequency < nyquist))
    error = "frequency must be in (0, rate/2)";
  else if (r.kind == SoundRecipe::Kind::sweep && !(r.to > 0 && r.to < nyquist))
    error = "'to' must be in (0, rate/2)";
  else if (!(r.decay > 0))
    error = "decay must be positive";
  return error.empty();
}

// Deterministic per clip name, so a placeholder sounds the same on every run.
class Noise {
 public:
  explicit Noise(std::string_view seed) {
    for (char c : seed) state_ = (state_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    // The top 24 bits divided by 2^23 give 0 up to just under 2, and subtracting 1 moves that to
    // the range from -1 to just under 1.
    return static_cast<float>(state_ >> 40) / static_cast<float>(1 << 23) - 1.0f;
  }

 private:
  std::uint64_t state_ = 1469598103934665603ull;
};

// Short fades at both ends keep tones and loops free of clicks.
float edgeFade(float t, float length) {
  constexpr float fade = 0.005f;
  // Rises from 0 to 1 over the first 5 ms and falls likewise at the end: t = 0.0025 gives 0.5. A
  // sound shorter than 10 ms never reaches full level.
  return std::min({1.0f, t / fade, (length - t) / fade});
}

int frameCount(const SoundRecipe& r) {
  // At least one frame, even when a tiny length rounds to zero. `make` announces this count and
  // `synthesise` produces it, so both must use this function.
  return std::max(1, static_cast<int>(std::lround(r.length * r.rate)));
}

std::vector<float> synthesise(const SoundRecipe& r, std::string_view seed) {
  const int frames = frameCount(r);
  std::vector<float> out(static_cast<std::size_t>(frames) * r.channels);
  Noise noise(seed);
  constexpr float tau = 2 * std::numbers::pi_v<float>;
  double phase = 0;
  for (int i = 0; i < frames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(r.rate);
    float v = 0;
    switch (r.kind) {
      case SoundRecipe::Kind::tone:
        v = std::sin(tau * r.frequency * t) * edgeFade(t, r.length);
        break;
      case SoundRecipe::Kind::sweep: {
        const float f = r.frequency + (r.to - r.frequency) * (t / r.length);
        // Adds up cycles frame by frame because the frequency changes; multiplying the current
        // frequency by t would give the wrong pitch. Only the fraction of a cycle goes to the
        // sine, which keeps float precision in long sweeps.
        phase += static_cast<double>(f) / r.rate;
        v = std::sin(tau * static_cast<float>(phase - std::floor(phase))) * edgeFade(t, r.length);
        break;
      }
      case SoundRecipe::Kind::noise:
        // The level falls to about 37% after each `decay` seconds, and a 2 ms ramp softens the
        // start.
        v = noise.next() * std::exp(-t / r.decay) * std::min(1.0f, t / 0.002f);
        break;
      case SoundRecipe::Kind::click:
        // Has no ramp, so the sound starts abruptly. With the default length of 0.03 s and decay
        // of 0.005 s it fades through six decay times, to about 0.25%.
        v = (0.6f * std::sin(tau * r.frequency * t) + 0.4f * noise.next()) * std::exp(-t / r.decay);
        break;
    }
    // Every channel gets the same value, so stereo placeholders sound centred.
    for (int c = 0; c < r.channels; ++c)
      out[static_cast<std::size_t>(i) * r.channels + c] = std::clamp(v * r.volume, -1.0f, 1.0f);
  }
  return out;
}

}  // namespace

std::shared_ptr<AudioClip> PlaceholderSounds::make(const SoundRecipe& recipe, std::string name,
                                                   std::string& error) {
  // Checked now, because the later synthesis has no way to report a bad recipe.
  if (!validate(recipe, error)) return nullptr;
  // Synthesised when first played: a load only lists the clip.
  auto make = [recipe, seed = name] { return AudioClip::toPcm(synthesise(recipe, seed)); };
  return AudioClip::deferred(std::move(name), recipe.channels, recipe.rate, frameCount(recipe),
                             std::move(make), error);
}

std::shared_ptr<AudioClip> PlaceholderSounds::generate(const std::filesystem::path& contentRoot,
                                                       std::string_view contentPath,
                                                       std::string& error) {
  const Manifest& m = manifestFor(contentRoot);
  if (!m.ok) {
    error = m.error;
    return nullptr;
  }
  const std::string key(contentPath);
  const std::string where = (contentRoot / manifestPath).string() + ": '" + key + "': ";
  auto it = m.entries.find(key);
  if (it == m.entries.end()) {
    error = where + "no recipe listed";
    return nullptr;
  }
  SoundRecipe recipe;
  std::string problem;
  if (!parseRecipe(*it, recipe, problem)) {
    error = where + problem;
    return nullptr;
  }
  // The stem drops folder and extension, so "a/door.wav" and "b/door.ogg" share the seed "door"
  // and, with equal recipes, the same noise.
  auto clip = make(recipe, std::filesystem::path(key).stem().string(), problem);
  if (!clip) error = where + problem;
  return clip;
}

}  // namespace engine
