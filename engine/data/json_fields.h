#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace engine {

class World;

// Where a document comes from decides what a member the record lacks means: our own files
// reject it (a typo must not pass unseen), a peer's documents may grow members we ignore.
enum class UnknownMembers { reject, ignore };

// Reads a JSON object into a reflected record by field name, with the scene reader's rules
// and wording: members left out (or null) keep their values; a bad value is an error naming
// its place ("'links[0].kind': has no value named ..."), and the record is then untouched.
bool readJsonFields(std::string_view json, const TypeInfo& type, void* record, std::string& error,
                    UnknownMembers unknown = UnknownMembers::reject);

template <class T>
bool readJsonFields(std::string_view json, T& record, std::string& error,
                    UnknownMembers unknown = UnknownMembers::reject) {
  return readJsonFields(json, T::staticType(), &record, error, unknown);
}

// Reads a scene settings section over its defaults and hands it to the module that owns it.
// False with `error` set for malformed text, a bad member or a value the owner refuses.
bool applySettingsSection(World& world, std::string_view name, std::string_view json,
                          std::string& error);

}  // namespace engine
