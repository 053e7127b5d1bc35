/*
 * Keeps the two advert records in step with their files. Inicializar loads each file that exists
 * and writes the current values where there is none; the four named methods pair a key, a record
 * and a blocked flag for the Guardar and Cargar templates. When an unreadable file cannot be moved
 * aside, Cargar sets that flag, and Guardar then refuses to write over the file.
 */
#include "game/save/ES_Anuncios_Controlador.h"

#include "engine/core/log.h"
#include "game/save/ES_Guardado.h"

namespace {

const char* const prefijo = "ES_Anuncios_Controlador: ";

}  // namespace

void ES_Anuncios_Controlador::Inicializar() {
  if (inicializado) return;
  // Set before the work, so a second call neither reloads nor rewrites anything, even if a file
  // failed to load.
  inicializado = true;
  if (ES_Guardado::Existe(llaveAnuncios, ".dat"))
    Cargar_AnunciosActivados();
  else
    Guardar_AnunciosActivados();
  if (ES_Guardado::Existe(llaveAnunciosPersonalizados, ".dat"))
    Cargar_AnunciosPersonalizados();
  else
    Guardar_AnunciosPersonalizados();
}

void ES_Anuncios_Controlador::Establecer_GDPR(bool activado) {
  anunciosPersonalizados.activado = activado;
  // If this record is blocked, the answer holds in memory only.
  Guardar_AnunciosPersonalizados();
}

void ES_Anuncios_Controlador::Guardar_AnunciosActivados() {
  Guardar(llaveAnuncios, anuncios, anunciosBloqueados);
}

void ES_Anuncios_Controlador::Cargar_AnunciosActivados() {
  Cargar(llaveAnuncios, anuncios, anunciosBloqueados);
}

void ES_Anuncios_Controlador::Guardar_AnunciosPersonalizados() {
  Guardar(llaveAnunciosPersonalizados, anunciosPersonalizados, personalizadosBloqueados);
}

void ES_Anuncios_Controlador::Cargar_AnunciosPersonalizados() {
  Cargar(llaveAnunciosPersonalizados, anunciosPersonalizados, personalizadosBloqueados);
}

template <class T>
void ES_Anuncios_Controlador::Guardar(const std::string& llave, const T& registro, bool bloqueado) {
  // Nothing in this class clears the flag, so the refusal lasts as long as the controller.
  if (bloqueado) {
    std::string mensaje(prefijo);
    mensaje += "'" + llave + "' not saved, so that its unreadable file ";
    mensaje += ES_Guardado::Fichero(llave).string() + " is not overwritten";
    engine::Log::error(mensaje);
    return;
  }
  ES_Guardado::Guardar(llave, registro);
}

template <class T>
void ES_Anuncios_Controlador::Cargar(const std::string& llave, T& registro, bool& bloqueado) {
  std::string error;
  if (auto leido = ES_Guardado::Cargar<T>(llave, error)) {
    registro = *leido;
    return;
  }
  // Cargar can come back empty without an error text; this gives the messages below a reason to
  // print.
  if (error.empty()) error = "it holds no record";
  // The record may hold values from before this load, so it is put back to its defaults.
  registro = T{};
  const auto fichero = ES_Guardado::Fichero(llave).string();
  std::string errorApartar;
  const auto aparte = ES_Guardado::Apartar(llave, errorApartar);
  // An empty path means that the file was not moved. The flag is raised for this record alone; the
  // other one can still be saved.
  if (aparte.empty()) {
    bloqueado = true;
    std::string mensaje(prefijo);
    mensaje += "the advert-settings file " + fichero + " is unreadable (" + error;
    mensaje += ") and could not be kept aside (" + errorApartar;
    mensaje += "); its default is used and not saved";
    engine::Log::error(mensaje);
    return;
  }
  // Appended piece by piece: GCC 12 reports a false overflow in the long temporary chain.
  std::string mensaje(prefijo);
  mensaje += "the advert-settings file " + fichero + " is unreadable (" + error;
  mensaje += "); it was kept as " + aparte.string() + " and its default written in its place";
  engine::Log::error(mensaje);
  // Reached only after the old file was moved aside, so this write does not replace it.
  ES_Guardado::Guardar(llave, registro);
}
