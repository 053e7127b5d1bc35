/*
 * Implements the audio backend on OpenAL, with each voice number mapped to one OpenAL source and
 * each clip to one buffer shared by the voices that play it. Every voice operation looks up its
 * number, makes this backend's context current and then calls OpenAL; unknown numbers are ignored
 * or answered with defaults. A sound device plays by itself in real time, while a loopback device
 * produces sound only when `advance` renders it and adds up its energy. Buffers of clips that no
 * longer exist are dropped on each advance.
 */
#include "engine/audio/openal_backend.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// Mixer groups may boost above unity; OpenAL would clamp to 1 otherwise.
constexpr float maxSourceGain = 16.0f;

struct AlVoice {
  ALuint source = 0;
  // Keeps the clip alive while the voice refers to it, which also keeps its buffer from being
  // purged while attached to the source.
  std::shared_ptr<const AudioClip> clip;
  VoiceParams params;
};

struct AlBuffer {
  // Weak, so that a cached buffer does not keep its clip in memory; expiry marks the buffer as
  // removable.
  std::weak_ptr<const AudioClip> clip;
  ALuint buffer = 0;
};

}  // namespace

struct OpenAlBackend::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::string deviceName;
  bool loopback = false;
  int frequency = 0;
  double pendingFrames = 0;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  Energy energy;
  std::vector<float> scratch;
  std::map<Voice, AlVoice> voices;
  std::map<const AudioClip*, AlBuffer> buffers;
  // Numbers start at 1, so 0 never names a voice and can stand for "none".
  Voice next = 1;

  ~Impl() {
    // Also runs for a half-built backend when opening fails, so the context or the device may be
    // null. Sources go before buffers because OpenAL refuses to delete a buffer still attached to
    // a source, and the context goes before its device.
    if (context) {
      makeCurrent();
      for (auto& [id, v] : voices) alDeleteSources(1, &v.source);
      for (auto& [clip, b] : buffers) alDeleteBuffers(1, &b.buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  // Several backends may live at once (tests); calls go to this one's context.
  void makeCurrent() const {
    if (alcGetCurrentContext() != context) alcMakeContextCurrent(context);
  }

  bool createContext(const ALCint* attributes, std::string& error) {
    context = alcCreateContext(device, attributes);
    if (!context) {
      error = "cannot create an OpenAL context";
      return false;
    }
    makeCurrent();
    // Distance gain and panning direction come from the audio system.
    alDistanceModel(AL_NONE);
    return true;
  }

  // The pointer stays valid while other voices come and go, since map entries do not move; it ends
  // with the erasure of its own voice.
  AlVoice* find(Voice voice) {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
  }
  const AlVoice* find(Voice voice) const {
    auto it = voices.find(voice);
    return it == voices.end() ? nullptr : &it->second;
  }

  ALuint bufferFor(const std::shared_ptr<const AudioClip>& clip) {
    auto it = buffers.find(clip.get());
    if (it != buffers.end()) {
      if (!it->second.clip.expired()) return it->second.buffer;
      alDeleteBuffers(1, &it->second.buffer);  // a new clip at a freed clip's address
      buffers.erase(it);
    }
    // Clears any earlier error, so the check below reports only on this upload.
    alGetError();
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    const auto& pcm = clip->pcm();
    alBufferData(buffer, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                 static_cast<ALsizei>(pcm.size() * sizeof(std::int16_t)), clip->frequency());
    if (alGetError() != AL_NO_ERROR) {
      Log::error("audio: OpenAL refused the samples of clip '" + clip->name + "'");
      alDeleteBuffers(1, &buffer);
      return 0;
    }
    buffers[clip.get()] = {clip, buffer};
    return buffer;
  }

  void purgeBuffers() {
    for (auto it = buffers.begin(); it != buffers.end();) {
      // No voice can still use such a buffer, as voices own their clips.
      if (it->second.clip.expired()) {
        alDeleteBuffers(1, &it->second.buffer);
        it = buffers.erase(it);
      } else {
        ++it;
      }
    }
  }

  void renderFor(double seconds) {
    // Carries the fraction of a frame over to the next call so that rounding does not drift:
    // 0.0101 s at 44100 Hz is 445.41 frames, of which 445 are rendered now and 0.41 waits.
    pendingFrames += seconds * frequency;
    auto frames = static_cast<std::int64_t>(std::floor(pendingFrames));
    pendingFrames -= static_cast<double>(frames);
    constexpr std::int64_t chunk = 1024;
    scratch.resize(chunk * 2);
    while (frames > 0) {
      // Works in pieces that fit the scratch buffer, which holds 1024 stereo frames as left and
      // right pairs: 2500 frames are rendered as 1024, 1024 and 452.
      const auto n = static_cast<ALCsizei>(std::min(frames, chunk));
      render(device, scratch.data(), n);
      for (ALCsizei i = 0; i < n; ++i) {
        energy.left += static_cast<double>(scratch[2 * i]) * scratch[2 * i];
        energy.right += static_cast<double>(scratch[2 * i + 1]) * scratch[2 * i + 1];
      }
      energy.frames += static_cast<std::uint64_t>(n);
      frames -= n;
    }
  }
};

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
OpenAlBackend::~OpenAlBackend() = default;

std::unique_ptr<OpenAlBackend> OpenAlBackend::openDevice(std::string_view deviceName,
                                                         std::string& error) {
  auto impl = std::make_unique<Impl>();
  // OpenAL needs a terminated string, which a string view does not promise.
  const std::string requested(deviceName);
  impl->device = alcOpenDevice(requested.empty() ? nullptr : requested.c_str());
  if (!impl->device) {
    error =
        requested.empty() ? "no default device opens" : "device '" + requested + "' does not open";
    return nullptr;
  }
  // On failure the destructor of `impl` closes the device already opened.
  if (!impl->createContext(nullptr, error)) return nullptr;
  const ALCchar* actual = alcGetString(impl->device, ALC_DEVICE_SPECIFIER);
  impl->deviceName = actual ? actual : requested;
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

std::unique_ptr<OpenAlBackend> OpenAlBackend::openLoopback(int frequency, std::string& error) {
  // The loopback functions belong to an extension, so they are looked up at run time and each one
  // is checked before use.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    error = "OpenAL has no loopback device";
    return nullptr;
  }
  auto openLoopbackDevice = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto formatSupported = reinterpret_cast<LPALCISRENDERFORMATSUPPORTEDSOFT>(
      alcGetProcAddress(nullptr, "alcIsRenderFormatSupportedSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->render =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!openLoopbackDevice || !formatSupported || !impl->render) {
    error = "OpenAL loopback functions are missing";
    return nullptr;
  }
  impl->device = openLoopbackDevice(nullptr);
  if (!impl->device || !formatSupported(impl->device, frequency, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
    error = "OpenAL loopback device cannot render stereo floats at " + std::to_string(frequency) +
            " Hz";
    return nullptr;
  }
  // Plain stereo panning, no head model, so left and right energy are predictable.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (!impl->createContext(attributes, error)) return nullptr;
  impl->loopback = true;
  impl->frequency = frequency;
  impl->deviceName = "loopback";
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::Energy OpenAlBackend::renderedEnergy() const { return impl_->energy; }
void OpenAlBackend::resetEnergy() { impl_->energy = {}; }
const std::string& OpenAlBackend::deviceName() const { return impl_->deviceName; }

std::string_view OpenAlBackend::name() const {
  return impl_->loopback ? "openal-loopback" : "openal";
}

AudioBackend::Voice OpenAlBackend::createVoice() {
  impl_->makeCurrent();
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  // Sources are a limited resource. The caller gets 0, and every later call with that number does
  // nothing.
  if (alGetError() != AL_NO_ERROR) {
    Log::error("audio: OpenAL has no free source; a sound is dropped");
    return 0;
  }
  // Positions arrive already relative to the listener.
  alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source, AL_MAX_GAIN, maxSourceGain);
  const Voice id = impl_->next++;
  impl_->voices[id] = AlVoice{source, nullptr, {}};
  // Sends the defaults through the normal path, so the OpenAL source and the stored parameters
  // agree from the start.
  setParams(id, VoiceParams{});
  return id;
}

void OpenAlBackend::destroyVoice(Voice voice) {
  AlVoice* v = impl_->find(voice);
  if (!v) return;
  impl_->makeCurrent();
  alSourceStop(v->source);
  alDeleteSources(1, &v->source);
  // Erased last, because this may release the clip and `v` points into the entry.
  impl_->voices.erase(voice);
}

void OpenAlBackend::play(Voice voice, std::shared_ptr<const AudioClip> clip, float offset) {
  AlVoice* v = impl_->find(voice);
  if (!v) return;
  impl_->makeCurrent();
  // OpenAL does not allow the buffer of a playing or paused source to be changed, so the source is
  // stopped first.
  alSourceStop(v->source);
  v->clip = std::move(clip);
  const ALuint buffer = v->clip ? impl_->bufferFor(v->clip) : 0;
  alSourcei(v->source, AL_BUFFER, static_cast<ALint>(buffer));
  // With no clip, or with samples OpenAL refused, the voice stays stopped with no buffer attached.
  if (!buffer) return;
  alSourcePlay(v->source);
  if (offset > 0) alSourcef(v->source, AL_SEC_OFFSET, offset);
}

void OpenAlBackend::pause(Voice voice) {
  if (AlVoice* v = impl_->find(voice); v && state(voice) == VoiceState::playing) {
    impl_->makeCurrent();
    alSourcePause(v->source);
  }
}

void OpenAlBackend::resume(Voice voice) {
  // Limited to paused voices, since alSourcePlay would restart a playing source and start a
  // stopped one from the beginning.
  if (AlVoice* v = impl_->find(voice); v && state(voice) == VoiceState::paused) {
    impl_->makeCurrent();
    alSourcePlay(v->source);
  }
}

void OpenAlBackend::stop(Voice voice) {
  if (AlVoice* v = impl_->find(voice)) {
    impl_->makeCurrent();
    // The clip and its buffer stay attached to the voice after a stop.
    alSourceStop(v->source);
  }
}

void OpenAlBackend::setParams(Voice voice, const VoiceParams& params) {
  AlVoice* v = impl_->find(voice);
  if (!v) return;
  impl_->makeCurrent();
  // Stored as given, before the clamp: a gain of 20 is sent to OpenAL as 16, yet `params` still
  // returns 20.
  v->params = params;
  alSourcef(v->source, AL_GAIN, std::clamp(params.gain, 0.0f, maxSourceGain));
  alSourcef(v->source, AL_PITCH, params.pitch);
  alSourcei(v->source, AL_LOOPING, params.loop ? AL_TRUE : AL_FALSE);
  // OpenAL looks down -z; the engine looks down +z.
  const Vector3& d = params.direction;
  // Straight ahead in the engine, (0, 0, 1), becomes (0, 0, -1) here.
  alSource3f(v->source, AL_POSITION, d.x, d.y, -d.z);
}

void OpenAlBackend::seek(Voice voice, float seconds) {
  if (AlVoice* v = impl_->find(voice); v && v->clip) {
    impl_->makeCurrent();
    alSourcef(v->source, AL_SEC_OFFSET, std::clamp(seconds, 0.0f, v->clip->length()));
  }
}

VoiceState OpenAlBackend::state(Voice voice) const {
  const AlVoice* v = impl_->find(voice);
  if (!v) return VoiceState::stopped;
  impl_->makeCurrent();
  ALint s = AL_STOPPED;
  alGetSourcei(v->source, AL_SOURCE_STATE, &s);
  if (s == AL_PLAYING) return VoiceState::playing;
  // A source that has never been played is in OpenAL's initial state and counts as stopped too.
  return s == AL_PAUSED ? VoiceState::paused : VoiceState::stopped;
}

float OpenAlBackend::time(Voice voice) const {
  const AlVoice* v = impl_->find(voice);
  if (!v) return 0;
  impl_->makeCurrent();
  ALfloat seconds = 0;
  alGetSourcef(v->source, AL_SEC_OFFSET, &seconds);
  return seconds;
}

VoiceParams OpenAlBackend::params(Voice voice) const {
  const AlVoice* v = impl_->find(voice);
  return v ? v->params : VoiceParams{};
}

void OpenAlBackend::advance(double seconds) {
  impl_->makeCurrent();
  // Only the loopback device has a render function and a known frequency, so `renderFor` must not
  // run for a sound device.
  if (impl_->loopback && seconds > 0) impl_->renderFor(seconds);
  impl_->purgeBuffers();
}

}  // namespace engine
