/*
 * Registers the operations that tracks call by name and holds the one journal all recorders append
 * to.
 */
#include "tests/engine/animation/recorder.h"

namespace casa::test {

CASA_REFLECT(Recorder, "test.Recorder") {
  t.op("Ping", &Recorder::ping);
  t.op("Count", &Recorder::count);
  t.op("Note", &Recorder::note);
}

std::vector<std::string>& Recorder::journal() {
  static std::vector<std::string> lines;
  return lines;
}

}  // namespace casa::test
