/*
 * Answers whether the player carries a door's key by comparing exact classes, not identities;
 * awake publishes the holder through the static `cartera` that the doors read.
 */
#include "game/interaction/IT_Cartera.h"

#include "engine/core/game_object.h"

CASA_REFLECT(IT_Cartera, "IT_Cartera") {
  t.op("Vaciar", &IT_Cartera::Vaciar);
  t.op("Quitar_ElementoEnCartera", &IT_Cartera::Quitar_ElementoEnCartera);
  t.op("Quitar_ElementoEnUso", &IT_Cartera::Quitar_ElementoEnUso);
  t.executionOrder(-400);
}

void IT_Cartera::awake() { cartera = this; }

void IT_Cartera::Vaciar() {
  elementoEnCartera = nullptr;
  elementoEnUso = nullptr;
}

void IT_Cartera::Quitar(const IT_Interactivo& elemento) {
  if (elementoEnCartera == &elemento) elementoEnCartera = nullptr;
  if (elementoEnUso == &elemento) elementoEnUso = nullptr;
}

bool IT_Cartera::Contiene(const IT_Interactivo* i) const {
  // Must come before the typeid below, which throws on a dereferenced null pointer.
  if (!i) {
    engine::Log::error("IT_Cartera::Contiene: no object given (a locked door without its key?)");
    return false;
  }
  // Another object of the key's class passes; one of a subclass does not.
  return DeClase(elementoEnCartera, typeid(*i)) || DeClase(elementoEnUso, typeid(*i));
}
