#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/reflection.h"

// Save files in the MS-NRBF binary object format, limited to the shape the game's saves have:
// a wrapper class whose one member of type Object refers by id to a record class (or is null),
// the record's members being 32-bit ints, booleans, strings and arrays of booleans or ints.
namespace engine::nrbf {

// What such saves carry; any name is accepted when reading.
inline constexpr const char* defaultLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The root class: its name in the file and the name of its Object member.
struct Wrapper {
  std::string className;
  std::string memberName;
};

struct WriteOptions {
  std::string libraryName = defaultLibraryName;
};

struct ReadOptions {
  std::size_t maxBytes = 16u << 20;
  std::size_t maxStringBytes = 1u << 20;
  std::size_t maxArrayLength = 1u << 20;
  std::size_t maxMembers = 1024;
  std::size_t maxObjects = 1u << 16;
};

// Writes a complete message in the record order and with the object ids the format's reference
// writer uses. `record` may be null (the wrapper's member is then null). Returns no bytes and
// sets `error` when the record type has a member the format shape cannot hold.
std::vector<std::uint8_t> write(const Wrapper& wrapper, const TypeInfo& recordType,
                                const void* record, std::string& error,
                                const WriteOptions& options = {});

enum class ReadResult {
  record,   // the record was filled
  nothing,  // the wrapper's member was null: the record is untouched
  error     // `error` says what and where; the record is untouched
};

// Members are matched by name; members the file lacks keep their values, members the record
// lacks are skipped. No object of a class named by the file is ever made.
ReadResult read(std::span<const std::uint8_t> bytes, const Wrapper& wrapper,
                const TypeInfo& recordType, void* record, std::string& error,
                const ReadOptions& options = {});

// Checks that every member of the record type has a kind the format shape holds.
bool supports(const TypeInfo& recordType, std::string& error);

template <class T>
std::vector<std::uint8_t> write(const Wrapper& wrapper, const T* record, std::string& error,
                                const WriteOptions& options = {}) {
  return write(wrapper, T::staticType(), record, error, options);
}

template <class T>
ReadResult read(std::span<const std::uint8_t> bytes, const Wrapper& wrapper, T& record,
                std::string& error, const ReadOptions& options = {}) {
  return read(bytes, wrapper, T::staticType(), &record, error, options);
}

}  // namespace engine::nrbf
