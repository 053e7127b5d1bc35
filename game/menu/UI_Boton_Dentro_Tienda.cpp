/*
 * A click, a scene operation or the default flag at start all lead to one method, which plays the
 * sound, swaps the two sections and recolours both sets of graphics.
 */
#include "game/menu/UI_Boton_Dentro_Tienda.h"

CASA_REFLECT(UI_Boton_Dentro_Tienda, "UI_Boton_Dentro_Tienda") {
  t.field("estaSeccion", &UI_Boton_Dentro_Tienda::estaSeccion);
  t.field("otraSeccion", &UI_Boton_Dentro_Tienda::otraSeccion);
  t.field("seleccionadoPorDefecto", &UI_Boton_Dentro_Tienda::seleccionadoPorDefecto);
  t.field("coloresBotonEstaSeccion", &UI_Boton_Dentro_Tienda::coloresBotonEstaSeccion);
  t.field("coloresBotonOtraSeccion", &UI_Boton_Dentro_Tienda::coloresBotonOtraSeccion);
  t.field("colorDeseleccionado", &UI_Boton_Dentro_Tienda::colorDeseleccionado);
  t.field("seleccionar_1", &UI_Boton_Dentro_Tienda::seleccionar_1);
  t.op("Seleccionar", &UI_Boton_Dentro_Tienda::Seleccionar);
}

void UI_Boton_Dentro_Tienda::start() {
  // The default tab takes the same path as a click, so its sound plays at start too.
  if (seleccionadoPorDefecto) Seleccionar();
}

void UI_Boton_Dentro_Tienda::onPointerClick(const engine::PointerEventData&) { Seleccionar(); }

void UI_Boton_Dentro_Tienda::Seleccionar() {
  if (seleccionar_1) seleccionar_1->play();
  // Each reference is optional: an unset one skips its own step and the others still run.
  if (estaSeccion) estaSeccion->setActive(true);
  if (otraSeccion) otraSeccion->setActive(false);
  for (const auto& g : coloresBotonEstaSeccion)
    if (g) g->color = engine::Color(1, 1, 1, 1);
  for (const auto& g : coloresBotonOtraSeccion)
    if (g) g->color = colorDeseleccionado;
}
