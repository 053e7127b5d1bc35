/*
 * Creates one audio service per world on first request and drives it from a frame-end hook. Each
 * update takes the listener's pose, lets the sources pass their parameters to the backend,
 * advances playback and then clears what has finished. Sources and listeners are held as plain
 * pointers that the system does not own. The backend can be swapped while sources are playing,
 * because each one is suspended and resumed around the exchange.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/openal_backend.h"
#include "engine/audio/silent_backend.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Every world resets the mixers on a replacing load, whether or not its audio system exists
// yet: a scene without sound must not carry the previous scene's mixer values into the next.
const bool mixersResetOnLoad = (World::addInitializer([](World& world) {
                                  world.sceneLoaded.add([&world](Scene& scene) {
                                    // Only a load that replaced the loaded scenes leaves the new
                                    // one alone; additive loads keep the mixers as the game set
                                    // them.
                                    const auto& loaded = world.scenes();
                                    if (loaded.size() == 1 && loaded.front().get() == &scene)
                                      AudioMixer::resetAll();
                                  });
                                }),
                                true);

}  // namespace

AudioSystem::AudioSystem(World& world)
    : world_(world), backend_(std::make_unique<SilentBackend>()) {}

AudioSystem::~AudioSystem() {
  // A source or listener that lives longer than the system would otherwise keep a dangling pointer
  // to it.
  for (AudioSource* source : sources_) source->system_ = nullptr;
  for (AudioListener* listener : listeners_) listener->system_ = nullptr;
}

AudioSystem& AudioSystem::of(World& world) {
  if (auto* s = world.findService<AudioSystem>()) return *s;
  auto& s = world.addService(std::make_unique<AudioSystem>(world));
  // Hooked up only when the service is created, so repeated calls of `of` still give one update
  // per frame.
  world.addHook(FrameSlot::frameEnd, 0, [&s, &world] { s.update(world.time().unscaledDelta); });
  return s;
}

void AudioSystem::useBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) return;
  // Voices belong to the backend that made them, so every source is suspended while the old
  // backend still exists and resumed only once the new one is in place.
  std::vector<std::pair<AudioSource*, AudioSource::Snapshot>> carried;
  for (AudioSource* source : sources_) carried.emplace_back(source, source->suspend());
  backend_ = std::move(backend);
  for (auto& [source, snapshot] : carried) source->resume(snapshot);
}

bool AudioSystem::useDevice(std::string_view deviceName) {
  std::string error;
  auto device = OpenAlBackend::openDevice(deviceName, error);
  if (!device) {
    // Later failures are not logged again, even for another device name. The current backend stays
    // in use.
    if (!noDeviceNoticed_) Log::info("audio: no sound device (" + error + "); playing silently");
    noDeviceNoticed_ = true;
    return false;
  }
  Log::info("audio: playing on " + device->deviceName());
  useBackend(std::move(device));
  return true;
}

AudioListener* AudioSystem::activeListener() const {
  return listeners_.empty() ? nullptr : listeners_.back();
}

void AudioSystem::update(double seconds) {
  // Without an enabled listener the last known pose stays in force.
  if (const AudioListener* listener = activeListener()) {
    listenerPosition_ = listener->transform().position();
    listenerRotation_ = listener->transform().rotation();
  }
  // A copy, so that sources joining or leaving the list during these calls do not upset the loops.
  const std::vector<AudioSource*> sources = sources_;
  for (AudioSource* source : sources) source->sync(listenerPosition_, listenerRotation_);
  // Parameters go in before the advance so that they apply to this step; finished voices are
  // looked for after it.
  backend_->advance(seconds);
  for (AudioSource* source : sources) source->collectFinished();
}

void AudioSystem::addSource(AudioSource& source) {
  if (std::find(sources_.begin(), sources_.end(), &source) == sources_.end())
    sources_.push_back(&source);
}

void AudioSystem::removeSource(AudioSource& source) { std::erase(sources_, &source); }

void AudioSystem::listenerEnabled(AudioListener& listener) {
  // Erasing first avoids duplicates and moves a listener enabled again to the end: with A, B
  // enabled, enabling A gives B, A and A is active.
  std::erase(listeners_, &listener);
  listeners_.push_back(&listener);
}

void AudioSystem::listenerDisabled(AudioListener& listener) { std::erase(listeners_, &listener); }

}  // namespace engine
