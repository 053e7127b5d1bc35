/*
 * Exposes a binding's track name and target object to reflection.
 */
#include "engine/animation/timeline_binding.h"

namespace engine {

CASA_REFLECT(TimelineBinding, "TimelineBinding") {
  t.field("track", &TimelineBinding::track);
  t.field("target", &TimelineBinding::target);
}

}  // namespace engine
