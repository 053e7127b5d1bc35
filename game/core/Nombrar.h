#pragma once

#include "engine/core/behaviour.h"

// A marker some scenes carry; it does nothing.
class Nombrar : public engine::Behaviour {
  CASA_TYPE(Nombrar, engine::Behaviour)
};
