#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"

namespace casa::test {

// Receives operations from animation events and cut-scene tracks and writes them to a
// journal shared by every recorder: "label:Operation(argument)".
class Recorder : public engine::Behaviour {
  CASA_TYPE(Recorder, engine::Behaviour)

 public:
  std::string label = "r";
  static std::vector<std::string>& journal();

  void ping() { journal().push_back(label + ":Ping"); }
  void count(int n) { journal().push_back(label + ":Count(" + std::to_string(n) + ")"); }
  void note(std::string text) { journal().push_back(label + ":Note(" + text + ")"); }
};

}  // namespace casa::test
