/*
 * Walks a transform tree depth first and collects the transforms whose object carries the tag, the
 * start included.
 */
#include "game/core/ES_Jerarquia.h"

#include "engine/core/game_object.h"

std::vector<engine::Transform*> ES_Jerarquia::ObtenerHijosPorTag(engine::Transform& transform,
                                                                 const std::string& tag) {
  std::vector<engine::Transform*> contenedor;
  AlgoritmoRecursivo(contenedor, transform, tag);
  return contenedor;
}

void ES_Jerarquia::AlgoritmoRecursivo(std::vector<engine::Transform*>& contenedor,
                                      engine::Transform& transform, const std::string& tag) {
  const auto children = transform.children();
  for (auto* child : children) AlgoritmoRecursivo(contenedor, *child, tag);
  // Added after the children: if A holds B and B holds C, all tagged, the result is C, B, A.
  if (transform.gameObject().compareTag(tag)) contenedor.push_back(&transform);
}
