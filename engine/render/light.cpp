#include "engine/render/light.h"

#include "engine/render/render_system.h"

namespace engine {

std::vector<std::pair<std::string, int>> EnumNames<LightType>::get() {
  return {{"directional", static_cast<int>(LightType::directional)},
          {"point", static_cast<int>(LightType::point)},
          {"spot", static_cast<int>(LightType::spot)}};
}

std::vector<std::pair<std::string, int>> EnumNames<LightShadows>::get() {
  return {{"none", static_cast<int>(LightShadows::none)},
          {"hard", static_cast<int>(LightShadows::hard)},
          {"soft", static_cast<int>(LightShadows::soft)}};
}

CASA_REFLECT(Light, "Light") {
  t.field("lightType", &Light::lightType);
  t.field("color", &Light::color);
  t.field("intensity", &Light::intensity);
  t.field("range", &Light::range);
  t.field("spotAngle", &Light::spotAngle);
  t.field("shadows", &Light::shadows);
  t.field("shadowStrength", &Light::shadowStrength);
  t.field("cullingMask", &Light::cullingMask);
}

void Light::awake() { RenderSystem::of(world()).addLight(*this); }

void Light::onDestroy() {
  if (auto* system = world().findService<RenderSystem>()) system->removeLight(*this);
}

}  // namespace engine
