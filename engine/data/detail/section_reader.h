#pragma once

#include <memory>

#include "engine/core/scene_settings.h"
#include "engine/data/detail/json.h"

namespace engine::data_detail {

// A settings section's record read from its JSON over the defaults. Throws ValueError.
std::shared_ptr<void> readSection(const SceneSettings::Section& section, const Json& value);

// "'path': message" for a value error inside a record; the bare message at its top.
std::string describe(const struct ValueError& error);

}  // namespace engine::data_detail
