/*
 * Exposes a light's fields to reflection and keeps the light registered with its world's render
 * system from awake() until onDestroy().
 */
#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace engine {

CASA_REFLECT(Light, "Light") {
  t.field("lightType", &Light::lightType);
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("bounceIntensity", &Light::bounceIntensity);
  t.field("range", &Light::range);
  t.field("spotAngle", &Light::spotAngle);
  t.field("shadows", &Light::shadows);
  t.field("shadowStrength", &Light::shadowStrength);
  t.field("cullingMask", &Light::cullingMask);
}

void Light::awake() { RenderSystem::of(world()).addLight(*this); }

void Light::onDestroy() {
  // The lookup can give null, so a light destroyed when the world has no render system skips the
  // removal.
  if (auto* system = world().findService<RenderSystem>()) system->removeLight(*this);
}

}  // namespace engine
