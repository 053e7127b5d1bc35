/*
 * Forwards to the shared field reader, fixing only its policy for unknown members.
 */
#include "engine/net/json_record.h"

#include "engine/data/json_fields.h"

namespace engine {

bool readJsonRecord(std::string_view json, const TypeInfo& type, void* record, std::string& error) {
  return readJsonFields(json, type, record, error, UnknownMembers::ignore);
}

}  // namespace engine
