// Feeds arbitrary bytes to the save reader. Whatever it accepts must survive a write and a
// second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"

namespace {

struct Guardado {
  CASA_RECORD(Guardado)
 public:
  int numero = 0;
  bool activo = false;
  std::string texto;
  std::vector<bool> marcas;
  std::vector<int> cuentas;
  bool operator==(const Guardado&) const = default;
};
CASA_REFLECT(Guardado, "Guardado") {
  t.field("numero", &Guardado::numero);
  t.field("activo", &Guardado::activo);
  // The Ñ takes two bytes in UTF-8, so the round trip also covers a field name that is not plain
  // ASCII.
  t.field("textoÑ", &Guardado::texto);
  t.field("marcas", &Guardado::marcas);
  t.field("cuentas", &Guardado::cuentas);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace nrbf = engine::nrbf;
  // The same wrapper serves both reads and the write, so the second read looks for what was
  // written.
  const nrbf::Wrapper wrapper{"Archivo", "datos"};
  Guardado first;
  std::string error;
  // Any result other than a record ends the run, since there is nothing to write back.
  if (nrbf::read(std::span(data, size), wrapper, first, error) != nrbf::ReadResult::record)
    return 0;
  const auto bytes = nrbf::write(wrapper, &first, error);
  Guardado second;
  // Empty output counts as a failed write and is tested first, so the second read only runs on
  // real bytes.
  if (bytes.empty() || nrbf::read(bytes, wrapper, second, error) != nrbf::ReadResult::record ||
      !(second == first))
    std::abort();
  return 0;
}
