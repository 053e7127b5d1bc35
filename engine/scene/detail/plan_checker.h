#pragma once

// Internal to the scene module: checks every field value and reference of a set of plans
// before anything is built.

#include <vector>

#include "engine/scene/detail/plan.h"

namespace engine::scene_detail {

// Throws LoadError naming the file, object and field of the first bad value, or a duplicate id.
void checkPlans(const std::vector<ObjectPlan>& roots);

}  // namespace engine::scene_detail
