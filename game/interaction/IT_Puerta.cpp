/*
 * Swings a door's leaf in code, restarting the swing clock at each toggle for fixedUpdate to ease
 * from.
 */
#include "game/interaction/IT_Puerta.h"

#include "engine/core/time.h"
#include "game/enemy/EN_Enemigo.h"

CASA_REFLECT(IT_Puerta, "IT_Puerta") {
  t.field("tipoDeSonido", &IT_Puerta::tipoDeSonido);
  t.field("_velocidad", &IT_Puerta::_velocidad);
  t.field("IEn", &IT_Puerta::IEn);
}

void IT_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  // Comes before the base's checks, so releases and tries on a blocked door raise it too.
  IEn.invoke();
  IT_PuertaConEje::Interaccionar(accion, seSolto);
}

void IT_Puerta::Abrir_PuertaSinCerrojo(bool reproducirSonido) {
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  TrasAlternar(reproducirSonido);
}

void IT_Puerta::Abrir_PuertaConCerrojo() {
  // Interaccionar stops earlier on a blocked door, so this matters to direct calls.
  bloqueada = false;
  _abierta = !_abierta;
  tiempoInicio = time().timeAsDouble();
  Desbloquear();
}

void IT_Puerta::fixedUpdate() {
  GirarHoja(tiempoInicio, _velocidad);
  IT_PuertaConEje::fixedUpdate();
}

void IT_Puerta::Avisar(EN_Enemigo& enemigo) { enemigo.Informar_AbrirPuerta(*this); }
