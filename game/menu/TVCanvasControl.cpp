/*
 * Hands the slider's value to the effect, which reads it at its next draw.
 */
#include "game/menu/TVCanvasControl.h"

#include "game/menu/TV_Effect.h"

CASA_REFLECT(TVCanvasControl, "TVCanvasControl") {
  t.field("_tv", &TVCanvasControl::_tv);
  t.op("Resolution", &TVCanvasControl::Resolution);
}

void TVCanvasControl::Resolution(float valor) {
  if (_tv) _tv->_resolution = valor;
}
