#pragma once

// The scene reader reads its values with the data module's JSON reader.

#include "engine/data/detail/json.h"
#include "engine/data/detail/section_reader.h"
#include "engine/data/detail/value_reader.h"

namespace engine::scene_detail {
using namespace engine::data_detail;
}  // namespace engine::scene_detail
