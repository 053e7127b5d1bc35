#pragma once

// Internal to the data readers: reads one field value from JSON by its reflected type.

#include <string>

#include "engine/core/reflection.h"
#include "engine/data/detail/json.h"

namespace engine::data_detail {

// A bad value; `path` locates it inside the field ("[2].speed") for the message.
struct ValueError : LoadError {
  explicit ValueError(const std::string& message) : LoadError(message) {}
  std::string path;
};

// What an id names: an object, or its first component of a type. While checking a file
// nothing exists yet, so `object` stays empty and only `type` is known.
struct Target {
  Object* object = nullptr;
  const TypeInfo* type = nullptr;
};

class Resolver {
 public:
  virtual ~Resolver() = default;
  // Scene files and settings reject a member their record lacks (a typo must not pass
  // unseen); documents from a peer may carry members this build does not know.
  bool ignoreUnknownFields = false;
  // `componentType` null: the object itself. Throws ValueError for an unknown id or a missing
  // component.
  virtual Target find(const std::string& scope, const std::string& id,
                      const TypeInfo* componentType) const = 0;
};

// Plain values, for the parts of a file that are not fields (transforms, layers, settings).
int readInt(const Json& value);
Vector2 readVector2(const Json& value);
Vector3 readVector3(const Json& value);
Vector4 readVector4(const Json& value);
Quaternion readQuaternion(const Json& value);

// Data that names no objects: any reference in it is an error.
class NoReferences : public Resolver {
 public:
  Target find(const std::string& scope, const std::string& id,
              const TypeInfo* componentType) const override;
};

// Reads `value` as `type` into `address`; with a null address it only checks. Null leaves a
// plain value as it was (and clears a reference, an asset or an event). Throws ValueError.
void readValue(const FieldType& type, const Json& value, void* address, const Resolver& resolver,
               const std::string& scope);

}  // namespace engine::data_detail
