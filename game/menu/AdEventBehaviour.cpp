/*
 * Registers the advert handlers by name so that scene events can bind to them; their bodies are
 * empty, so a call changes nothing.
 */
#include "game/menu/AdEventBehaviour.h"

CASA_REFLECT(AdEventBehaviour, "AdEventBehaviour") {
  t.op("OnAdOpened", &AdEventBehaviour::OnAdOpened);
  t.op("OnAdClosing", &AdEventBehaviour::OnAdClosing);
  t.op("OnAdFailedToLoad", &AdEventBehaviour::OnAdFailedToLoad);
  t.op("OnAdClosed", &AdEventBehaviour::OnAdClosed);
  t.op("OnAdLoaded", &AdEventBehaviour::OnAdLoaded);
  t.op("OnAdLeftApplication", &AdEventBehaviour::OnAdLeftApplication);
}
