/*
 * Collects the object's materials in `awake` and paints the selected skin's texture on them in
 * `start`. `Cargar_Skin` reads the selection afresh on each call, so it can be called again after
 * the player picks another skin.
 */
#include "game/menu/ES_ExtrasSkin.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/save/ES_Datos_Contenido.h"

CASA_REFLECT(ES_ExtrasSkin, "ES_ExtrasSkin") {
  t.field("tipoSkin", &ES_ExtrasSkin::tipoSkin);
  t.op("Cargar_Skin", &ES_ExtrasSkin::Cargar_Skin);
}

void ES_ExtrasSkin::awake() {
  // A plain mesh renderer wins over a skinned one. With neither, `materiales` stays empty and
  // `Cargar_Skin` changes nothing.
  meshRenderer = getComponent<engine::MeshRenderer>();
  if (meshRenderer) {
    materiales = meshRenderer->materials();
    return;
  }
  skinnedMeshRenderer = getComponent<engine::SkinnedMeshRenderer>();
  if (skinnedMeshRenderer)
    materiales = skinnedMeshRenderer->materials();
  else
    logError("no mesh renderer or skinned mesh renderer on the object; there is nothing to skin");
}

void ES_ExtrasSkin::start() { Cargar_Skin(); }

void ES_ExtrasSkin::Cargar_Skin() {
  // A level played without the menu has no kept state or catalogue: its objects keep their
  // scene look.
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  const auto* contenido = estado ? estado->DatosContenido().get() : nullptr;
  if (!contenido) return;
  // The index counts within one kind of skin, so the lookup below needs `tipoSkin` as well.
  const int i = estado->DatosControlador().Consultar_Skin_Seleccionada(tipoSkin);
  const ES_Skin_Contenedor* skin = contenido->ObtenerSkin_Contenedor(i, tipoSkin);
  if (!skin) return;  // the catalogue has logged the missing record
  for (const auto& material : materiales)
    if (material) material->setMainTexture(skin->textura);
}
