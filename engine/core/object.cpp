/*
 * Numbers objects from 1 and clears their shared alive flag on destruction.
 */
#include "engine/core/object.h"

namespace engine {
namespace {
std::uint64_t nextInstanceId = 1;
}

Object::Object() : lifetime_(std::make_shared<Lifetime>()), instanceId_(nextInstanceId++) {}

Object::~Object() { lifetime_->alive = false; }

}  // namespace engine
