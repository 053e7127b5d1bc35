#pragma once

#include <cstdint>

namespace engine {

class NavGeometry;
class World;

// Adds the shapes of every static collider (no body on its object or a parent, not a trigger,
// enabled, on an active object, on a layer in `layerMask`) of the loaded scenes. Objects count
// as active by their own flags, so this also works before a freshly loaded scene is set up.
// Returns how many colliders were added.
int gatherStaticColliders(const World& world, std::uint32_t layerMask, NavGeometry& out);

}  // namespace engine
