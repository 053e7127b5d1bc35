#pragma once

#include <vector>

#include "app/options.h"

namespace engine {
class World;
}

namespace casa {

// Runs each call on the world's loaded objects (switched-off ones too); a call whose object,
// component or operation is missing is logged. False when any call could not run.
bool runEditorCalls(engine::World& world, const std::vector<EditorCall>& calls);

}  // namespace casa
