#pragma once

#include <string>

#include "game/save/ES_Anuncios.h"
#include "game/save/ES_Anuncios_Personalizados.h"

// Owner of the two advert-settings records: loads each one, or writes its default when its file
// is missing, once per controller; saves the consent record after each answer.
class ES_Anuncios_Controlador {
 public:
  ES_Anuncios anuncios;
  ES_Anuncios_Personalizados anunciosPersonalizados;

  void Inicializar();
  void Establecer_GDPR(bool activado);

  void Guardar_AnunciosActivados();
  void Cargar_AnunciosActivados();
  void Guardar_AnunciosPersonalizados();
  void Cargar_AnunciosPersonalizados();

 private:
  // A record whose file cannot be read keeps its default; the file is kept aside and the
  // default written in its place. `bloqueado` is set when the file could not be moved, so that
  // it is never overwritten.
  template <class T>
  void Cargar(const std::string& llave, T& registro, bool& bloqueado);
  template <class T>
  void Guardar(const std::string& llave, const T& registro, bool bloqueado);

  static inline const std::string llaveAnuncios = "anuncios";
  static inline const std::string llaveAnunciosPersonalizados = "anuncios_personalizados";
  bool inicializado = false;
  bool anunciosBloqueados = false;
  bool personalizadosBloqueados = false;
};
