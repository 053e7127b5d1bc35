#pragma once

// Private to the animation module: how animation events and cut-scene tracks reach other
// components without knowing their classes.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/value.h"

namespace engine {
class GameObject;
}

namespace engine::animation_detail {

// Calls the registered operation on every live component of the object that has it, like
// a message; falls back to the object's own operations (SetActive). False when nothing had
// it. Exceptions are logged per component.
bool callOperation(GameObject& object, std::string_view operation, const Value& argument);

// The audio track drives the audio module through reflection only, so that animation never
// includes its headers: on the bound object it finds the first component whose type (or a
// base) is named "AudioSource", sets its reflected asset field "clip" to the clip loaded
// with Assets::load("AudioClip", path), and invokes its "Play" operation; "Stop" at the
// clip's end. False with `error` set when any of that is missing.
bool playAudioClip(GameObject& object, const std::string& clipPath, std::string& error);
void stopAudio(GameObject& object);

}  // namespace engine::animation_detail
