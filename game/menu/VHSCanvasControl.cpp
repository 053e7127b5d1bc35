/*
 * Copies each slider value into a field of the linked effect, which reads it when it prepares its
 * next picture; with no effect linked the calls do nothing.
 */
#include "game/menu/VHSCanvasControl.h"

#include "game/menu/VHS_Effect.h"

CASA_REFLECT(VHSCanvasControl, "VHSCanvasControl") {
  t.field("_vhs", &VHSCanvasControl::_vhs);
  t.op("VerticalOffset", &VHSCanvasControl::VerticalOffset);
  t.op("OffsetDistortion", &VHSCanvasControl::OffsetDistortion);
  t.op("NoiseTexture", &VHSCanvasControl::NoiseTexture);
  t.op("OffsetColor", &VHSCanvasControl::OffsetColor);
}

// The sign counts: a value below 0 makes the jitter run between it and 0.
void VHSCanvasControl::VerticalOffset(float valor) {
  if (_vhs) _vhs->_verticalOffset = valor;
}
void VHSCanvasControl::OffsetDistortion(float valor) {
  if (_vhs) _vhs->OffsetDistortion = valor;
}
void VHSCanvasControl::NoiseTexture(float valor) {
  if (_vhs) _vhs->_textureIntensity = valor;
}
void VHSCanvasControl::OffsetColor(float valor) {
  if (_vhs) _vhs->offsetColor = valor;
}
