#pragma once

#include <string>

#include "engine/core/behaviour.h"

// Handlers of advert events. The game serves no adverts, so nothing raises them and they do
// nothing; they stay bindable.
class AdEventBehaviour : public engine::Behaviour {
  CASA_TYPE(AdEventBehaviour, engine::Behaviour)

 public:
  void OnAdOpened() {}
  void OnAdClosing() {}
  void OnAdFailedToLoad(const std::string& errorMessage) { (void)errorMessage; }
  void OnAdClosed() {}
  void OnAdLoaded() {}
  void OnAdLeftApplication() {}
};
