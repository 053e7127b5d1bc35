#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/reflection.h"
#include "game/save/ES_Datos.h"
#include "game/save/ES_Extras_Activos.h"

// Owns the skin progress of the run: loads or creates it on first use, answers queries and
// saves after every change.
class ES_Datos_Controlador {
 public:
  CASA_NESTED_ENUM(TipoSkin, Gorro = 0, Arma = 1, Puerta = 2, Muñeco = 3, PantallaCine = 4,
                   Dron = 5)
  CASA_NESTED_ENUM(AccionSkin, Desbloquear = 0, Seleccionar = 1)
  CASA_NESTED_ENUM(TipoExtra, Poder = 0, HuevoDeOro = 1)

  ES_Datos datos;

  // Only the first call does anything.
  void Inicializar();

  bool Consultar_Skin_Desbloqueada(int index, TipoSkin skin) const;
  int Consultar_Skin_Seleccionada(TipoSkin skin) const;
  bool Consultar_Seccion_Desbloqueada(int tipoSkin) const;
  bool Consultar_Todas_Las_Skins_Desbloqueadas();
  void Registrar_Skin(int index, TipoSkin skin, AccionSkin accion);
  void Activar_Extra_Unicamente(int identificador, TipoExtra tipo);

  const ES_Extras_Activos& ExtrasActivos() const { return extrasActivos; }

 private:
  void GuardarPaquete();
  void CargarPaquete();
  const ES_Datos::Desbloqueados* Desbloqueados(TipoSkin skin) const;
  ES_Datos::Desbloqueados* Desbloqueados(TipoSkin skin);
  const int* Seleccionado(TipoSkin skin) const;
  int* Seleccionado(TipoSkin skin);
  static bool IndiceValido(int index, const char* operacion);

  ES_Extras_Activos extrasActivos;
  static inline const std::string llaveDatos = "datos";
  bool datosInicializados = false;
  // Set when an unreadable progress file could not be moved aside: it is never overwritten.
  bool guardadoBloqueado = false;
};
