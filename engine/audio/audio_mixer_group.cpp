/*
 * Resolves a path of mixer and group name to the mixer's shared group handle. The mixer is loaded
 * first and asked for the group, and gain() later passes the stored index back to it.
 */
#include "engine/audio/audio_mixer_group.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/assets.h"

namespace engine {
namespace {

// "audio/mixers/main.mixer.json#Music": the mixer by its own path, then the group by name.
std::shared_ptr<Asset> loadGroupAsset(const std::filesystem::path& file, std::string& error) {
  const std::string full = file.lexically_relative(Assets::contentRoot()).generic_string();
  // Splits at the last '#', so a mixer path may contain one but a group name may not. "a.json#"
  // has its '#' at 6 and length 7, so the name is empty and it is refused.
  const auto hash = full.rfind('#');
  if (hash == std::string::npos || hash == 0 || hash + 1 == full.size()) {
    error = "mixer group '" + full + "' must be written as <mixer path>#<group name>";
    return nullptr;
  }
  auto mixer = Assets::load<AudioMixer>(full.substr(0, hash), error);
  if (!mixer) return nullptr;
  const std::string groupName = full.substr(hash + 1);
  auto group = mixer->findGroup(groupName);
  if (!group) error = "mixer '" + mixer->path + "' has no group '" + groupName + "'";
  return group;
}

[[maybe_unused]] const bool groupLoaderRegistered =
    (Assets::registerLoader(AudioMixerGroup::assetKind(), &loadGroupAsset), true);

}  // namespace

AudioMixerGroup::AudioMixerGroup(std::shared_ptr<AudioMixer> mixer, int index)
    : mixer_(std::move(mixer)), index_(index) {}

float AudioMixerGroup::gain() const { return mixer_->chainGain(index_); }

}  // namespace engine
