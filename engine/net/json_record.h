#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace engine {

// Reads a peer's JSON document into a reflected record with the data reader's rules (see
// readJsonFields), except that members the record lacks are ignored: a server may add members
// before this build knows them.
bool readJsonRecord(std::string_view json, const TypeInfo& type, void* record, std::string& error);

template <class T>
bool readJsonRecord(std::string_view json, T& record, std::string& error) {
  return readJsonRecord(json, T::staticType(), &record, error);
}

}  // namespace engine
