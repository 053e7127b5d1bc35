/*
 * Keeps the skin progress in memory and in step with its file. Initialising either reads the saved
 * record or writes the default one; after that, queries read the record in memory, while a
 * registered change edits it and saves it whole. A kind is turned into its fields through one
 * table of member pointers, so a kind outside the enumeration becomes a null pointer that callers
 * test. If an unreadable file cannot be moved aside, a flag stops all saving by this controller.
 */
#include "game/save/ES_Datos_Controlador.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <utility>

#include "engine/core/log.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/save/ES_Guardado.h"

namespace {

struct CamposSkin {
  ES_Datos::Desbloqueados ES_Datos::*desbloqueados;
  int ES_Datos::*seleccionado;
};

// Where each skin kind keeps its progress, in the order of TipoSkin; null for a value outside it.
const CamposSkin* Campos(ES_Datos_Controlador::TipoSkin skin) {
  static constexpr std::array<CamposSkin, 6> campos = {{
      {&ES_Datos::skinsGorro_Desbloqueado, &ES_Datos::skinsGorro_Seleccionado},
      {&ES_Datos::skinsArma_Desbloqueado, &ES_Datos::skinsArma_Seleccionado},
      {&ES_Datos::skinsPuerta_Desbloqueado, &ES_Datos::skinsPuerta_Seleccionado},
      {&ES_Datos::skinsMuñeco_Desbloqueado, &ES_Datos::skinsMuñeco_Seleccionado},
      {&ES_Datos::skinsPantallaCine_Desbloqueado, &ES_Datos::skinsPantallaCine_Seleccionado},
      {&ES_Datos::skinsDron_Desbloqueado, &ES_Datos::skinsDron_Seleccionado},
  }};
  // The unsigned cast turns a negative kind into a huge number, so one comparison rejects both
  // ends: -1 and 6 both give null.
  const auto i = static_cast<std::size_t>(skin);
  return i < campos.size() ? &campos[i] : nullptr;
}

}  // namespace

void ES_Datos_Controlador::Inicializar() {
  if (datosInicializados) return;
  // Raised before the outcome is known, so a load that fails is not tried again.
  datosInicializados = true;
  if (ES_Guardado::Existe(llaveDatos, ".dat"))
    CargarPaquete();
  else
    GuardarPaquete();
}

// Does not load by itself: before Inicializar it answers from the default record. An unknown kind
// gives false silently, a bad index gives false with an error logged.
bool ES_Datos_Controlador::Consultar_Skin_Desbloqueada(int index, TipoSkin skin) const {
  const auto* desbloqueados = Desbloqueados(skin);
  if (!desbloqueados || !IndiceValido(index, "Consultar_Skin_Desbloqueada")) return false;
  return (*desbloqueados)[static_cast<std::size_t>(index)];
}

// An unknown kind gives 0, which is also a valid index, so the caller cannot tell the two apart.
int ES_Datos_Controlador::Consultar_Skin_Seleccionada(TipoSkin skin) const {
  const int* seleccionado = Seleccionado(skin);
  return seleccionado ? *seleccionado : 0;
}

// A kind outside the enumeration has no list and counts as complete; for a real kind one locked
// skin is enough for false.
bool ES_Datos_Controlador::Consultar_Seccion_Desbloqueada(int tipoSkin) const {
  const auto* desbloqueados = Desbloqueados(static_cast<TipoSkin>(tipoSkin));
  if (!desbloqueados) return true;
  return std::all_of(desbloqueados->begin(), desbloqueados->end(), [](bool b) { return b; });
}

bool ES_Datos_Controlador::Consultar_Todas_Las_Skins_Desbloqueadas() {
  ES_Datos_Controlador* controlador = this;
  // When a game state exists, its controller answers instead, so the result may describe another
  // record than this object's `datos`.
  if (auto* estado = ES_EstadoJuego::estadoJuego.get()) controlador = &estado->DatosControlador();
  // Relies on the kinds being consecutive, 0 to 5. A kind added after Dron needs a new bound here
  // and a new row in Campos.
  for (int tipo = static_cast<int>(TipoSkin::Gorro); tipo <= static_cast<int>(TipoSkin::Dron);
       ++tipo)
    if (!controlador->Consultar_Seccion_Desbloqueada(tipo)) return false;
  return true;
}

void ES_Datos_Controlador::Registrar_Skin(int index, TipoSkin skin, AccionSkin accion) {
  // A change before the first load would otherwise overwrite the saved progress with defaults.
  Inicializar();
  if (IndiceValido(index, "Registrar_Skin")) {
    switch (accion) {
      case AccionSkin::Seleccionar:
        if (int* seleccionado = Seleccionado(skin)) *seleccionado = index;
        break;
      case AccionSkin::Desbloquear:
        if (auto* desbloqueados = Desbloqueados(skin))
          (*desbloqueados)[static_cast<std::size_t>(index)] = true;
        break;
    }
  }
  GuardarPaquete();
}

// Each type has a single slot, so a new identifier replaces the previous one of that type and
// leaves the other type alone.
void ES_Datos_Controlador::Activar_Extra_Unicamente(int identificador, TipoExtra tipo) {
  switch (tipo) {
    case TipoExtra::Poder:
      extrasActivos.poder_Activado = identificador;
      break;
    case TipoExtra::HuevoDeOro:
      extrasActivos.huevoDeOro_Activado = identificador;
      break;
  }
}

void ES_Datos_Controlador::GuardarPaquete() {
  if (guardadoBloqueado) {
    engine::Log::error("ES_Datos_Controlador: progress not saved, so that the unreadable file " +
                       ES_Guardado::Fichero(llaveDatos).string() + " is not overwritten");
    return;
  }
  ES_Guardado::Guardar(llaveDatos, datos);
}

void ES_Datos_Controlador::CargarPaquete() {
  std::string error;
  auto leido = ES_Guardado::Cargar<ES_Datos>(llaveDatos, error);
  // A record that decodes but fails its own check is dropped too; what `error` then holds decides
  // which path below is taken.
  if (leido && !leido->Valido(error)) leido.reset();
  if (leido) {
    datos = *leido;
    return;
  }
  // An empty record in the file: the default record stays.
  if (error.empty()) return;

  const auto fichero = ES_Guardado::Fichero(llaveDatos).string();
  std::string errorApartar;
  // The move must come before any save, because saving writes to this same path and would replace
  // the player's file.
  const auto aparte = ES_Guardado::Apartar(llaveDatos, errorApartar);
  if (aparte.empty()) {
    guardadoBloqueado = true;
    engine::Log::error("ES_Datos_Controlador: the progress file " + fichero + " is unreadable (" +
                       error + ") and could not be kept aside (" + errorApartar +
                       "); the game runs with the default progress and saves none");
    return;
  }
  engine::Log::error("ES_Datos_Controlador: the progress file " + fichero + " is unreadable (" +
                     error + "); it was kept as " + aparte.string() +
                     " and the game starts with the default progress");
  // The unreadable file has left this path by now, so writing the defaults under the same key
  // destroys nothing.
  GuardarPaquete();
}

ES_Datos::Desbloqueados* ES_Datos_Controlador::Desbloqueados(TipoSkin skin) {
  // as_const selects the const overload; without it this method would call itself endlessly.
  // Casting const away is valid because the object here is not const.
  return const_cast<ES_Datos::Desbloqueados*>(std::as_const(*this).Desbloqueados(skin));
}

int* ES_Datos_Controlador::Seleccionado(TipoSkin skin) {
  return const_cast<int*>(std::as_const(*this).Seleccionado(skin));
}

const ES_Datos::Desbloqueados* ES_Datos_Controlador::Desbloqueados(TipoSkin skin) const {
  const CamposSkin* c = Campos(skin);
  // The pointer leads into `datos` itself, so a write through it is what the next save stores.
  return c ? &(datos.*(c->desbloqueados)) : nullptr;
}

const int* ES_Datos_Controlador::Seleccionado(TipoSkin skin) const {
  const CamposSkin* c = Campos(skin);
  return c ? &(datos.*(c->seleccionado)) : nullptr;
}

bool ES_Datos_Controlador::IndiceValido(int index, const char* operacion) {
  if (index >= 0 && index < ES_Datos::skinsPorTipo) return true;
  engine::Log::error(std::string("ES_Datos_Controlador::") + operacion + ": skin index " +
                     std::to_string(index) + " is not one of 0 to " +
                     std::to_string(ES_Datos::skinsPorTipo - 1));
  return false;
}
