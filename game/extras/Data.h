#pragma once

#include <string>

#include "engine/core/reflection.h"

// The remote document of picture addresses, read by member name.
class Data {
  CASA_RECORD(Data)

 public:
  std::string ImageURL;
  std::string ImageURLS;
  std::string ImageURLThird;
  std::string ImageURLFourth;
  std::string ImageURLTest;
};
