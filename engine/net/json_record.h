#pragma once

#include <string>
#include <string_view>

#include "engine/core/reflection.h"

namespace engine {

// Reads a JSON object into a reflected record by member name: members the document lacks (or
// sets to null) keep their values, members the record lacks are ignored. Invalid JSON, a value
// of the wrong type or an unsupported member kind is an error naming the member; the record is
// then untouched. Members may be bools, ints, floats, doubles, strings, enums (by name), lists
// and nested records of those.
bool readJsonRecord(std::string_view json, const TypeInfo& type, void* record, std::string& error);

template <class T>
bool readJsonRecord(std::string_view json, T& record, std::string& error) {
  return readJsonRecord(json, T::staticType(), &record, error);
}

}  // namespace engine
