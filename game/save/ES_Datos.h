#pragma once

#include <array>
#include <string>

#include "engine/core/reflection.h"

// The saved skin progress: per skin kind, which skins are unlocked and which one is selected.
// The members are saved by name, in this order.
class ES_Datos {
  CASA_RECORD(ES_Datos)

 public:
  static constexpr int skinsPorTipo = 10;
  using Desbloqueados = std::array<bool, skinsPorTipo>;

  int skinsPorObjeto = skinsPorTipo;
  Desbloqueados skinsGorro_Desbloqueado = SoloLaPrimera();
  Desbloqueados skinsArma_Desbloqueado = SoloLaPrimera();
  Desbloqueados skinsPuerta_Desbloqueado = SoloLaPrimera();
  Desbloqueados skinsMuñeco_Desbloqueado = SoloLaPrimera();
  Desbloqueados skinsPantallaCine_Desbloqueado = SoloLaPrimera();
  Desbloqueados skinsDron_Desbloqueado = SoloLaPrimera();
  int skinsGorro_Seleccionado = 0;
  int skinsArma_Seleccionado = 0;
  int skinsPuerta_Seleccionado = 0;
  int skinsMuñeco_Seleccionado = 0;
  int skinsPantallaCine_Seleccionado = 0;
  int skinsDron_Seleccionado = 0;
  std::array<bool, 300> cartas_Desbloqueado{};

  bool operator==(const ES_Datos&) const = default;

  // False, with `error` naming the member, when a selection is not a skin index: a record read
  // from disk is checked before any of its values is used as an index.
  bool Valido(std::string& error) const;

 private:
  static Desbloqueados SoloLaPrimera() {
    Desbloqueados d{};
    d[0] = true;
    return d;
  }
};
