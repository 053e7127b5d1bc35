// The save codec on a record the size of the skin progress save: six unlock tables, the
// selections, 300 card flags, plus a name and a list of counters.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/io/nrbf.h"

namespace {

// The benchmark's own record. Selections and text start with fixed values, while the tables and
// the counters start empty or false and are filled by sample().
struct Progreso {
  CASA_RECORD(Progreso)

 public:
  int skinsPorObjeto = 10;
  std::array<bool, 10> gorro{}, arma{}, puerta{}, muneco{}, pantalla{}, dron{};
  int gorroSel = 3, armaSel = 1, puertaSel = 0, munecoSel = 7, pantallaSel = 2, dronSel = 9;
  std::array<bool, 300> cartas{};
  std::string jugador = "Jugador de pruebas";
  std::vector<int> cuentas;
};

}  // namespace

// Pairs each stored name with a member. The names are spelled out because they differ from the C++
// ones: `gorro` is registered as "skinsGorro_Desbloqueado". A member without a line here is not
// known to the reflection table.
CASA_REFLECT(Progreso, "Progreso") {
  t.field("skinsPorObjeto", &Progreso::skinsPorObjeto);
  t.field("skinsGorro_Desbloqueado", &Progreso::gorro);
  t.field("skinsArma_Desbloqueado", &Progreso::arma);
  t.field("skinsPuerta_Desbloqueado", &Progreso::puerta);
  t.field("skinsMuñeco_Desbloqueado", &Progreso::muneco);
  t.field("skinsPantallaCine_Desbloqueado", &Progreso::pantalla);
  t.field("skinsDron_Desbloqueado", &Progreso::dron);
  t.field("skinsGorro_Seleccionado", &Progreso::gorroSel);
  t.field("skinsArma_Seleccionado", &Progreso::armaSel);
  t.field("skinsPuerta_Seleccionado", &Progreso::puertaSel);
  t.field("skinsMuñeco_Seleccionado", &Progreso::munecoSel);
  t.field("skinsPantallaCine_Seleccionado", &Progreso::pantallaSel);
  t.field("skinsDron_Seleccionado", &Progreso::dronSel);
  t.field("cartas_Desbloqueado", &Progreso::cartas);
  t.field("jugador", &Progreso::jugador);
  t.field("cuentas", &Progreso::cuentas);
}

namespace {

// Shared by both benchmarks, so the reader is given the same wrapper the bytes were written with.
const engine::nrbf::Wrapper wrapper{"Archivo", "dato"};

// Builds the same record every time: 100 of the 300 cards set (0, 3, ... 297), 5 of 10 flags in
// each table, and 64 counters from 0 to 2331.
Progreso sample() {
  Progreso p;
  for (std::size_t i = 0; i < p.cartas.size(); i += 3) p.cartas[i] = true;
  for (auto* table : {&p.gorro, &p.arma, &p.puerta, &p.muneco, &p.pantalla, &p.dron})
    for (std::size_t i = 0; i < table->size(); i += 2) (*table)[i] = true;
  for (int i = 0; i < 64; ++i) p.cuentas.push_back(i * 37);
  return p;
}

void BM_SaveWrite(benchmark::State& state) {
  // Built outside the timed loop, so only the encoding and its error string are measured.
  const Progreso record = sample();
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string error;
    const auto out = engine::nrbf::write(wrapper, &record, error);
    // An empty result is how a failed write shows itself here; the reason is in `error`.
    if (out.empty()) state.SkipWithError(error.c_str());
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  // Uses the size from the last iteration for all of them, since each one encodes the same record.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["message_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SaveWrite);

void BM_SaveRead(benchmark::State& state) {
  const Progreso record = sample();
  std::string error;
  // Encoded once before timing starts, so the loop measures reading alone.
  const auto bytes = engine::nrbf::write(wrapper, &record, error);
  for (auto _ : state) {
    // A fresh record for each pass makes the counter list grow from empty every time instead of
    // reusing storage; constructing the record is therefore part of the figure.
    Progreso read;
    if (engine::nrbf::read(bytes, wrapper, read, error) != engine::nrbf::ReadResult::record)
      state.SkipWithError(error.c_str());
    benchmark::DoNotOptimize(read);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SaveRead);

}  // namespace
