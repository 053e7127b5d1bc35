/*
 * Applies one setting at a time to a whole scene. Each operation hands a small function to
 * `ParaCadaObjeto`, which walks the world's objects and passes on those in the same scene as this
 * component.
 */
#include "game/core/Editor_Controlador.h"

#include "engine/core/game_object.h"
#include "engine/core/layers.h"
#include "engine/core/world.h"
#include "engine/render/light.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(Editor_Controlador, "Editor_Controlador") {
  t.field("porcentajeIntensidad", &Editor_Controlador::porcentajeIntensidad);
  t.field("porcentajeIndirecto", &Editor_Controlador::porcentajeIndirecto);
  t.field("estatico", &Editor_Controlador::estatico);
  t.op("_LayersPorDefecto", &Editor_Controlador::LayersPorDefecto);
  t.op("_Estatico", &Editor_Controlador::Estatico);
  t.op("_Iluminacion", &Editor_Controlador::Iluminacion);
}

// Switched-off objects belong to the scene too: an authoring pass reaches them.
template <class F>
void Editor_Controlador::ParaCadaObjeto(F&& f) {
  const engine::Scene* escena = gameObject().scene();
  world().forEachObject(
      [&](engine::GameObject& go) {
        // The walk covers the whole world, so objects of other loaded scenes are filtered out
        // here.
        if (go.scene() == escena) f(go);
        return true;
      },
      true);
}

void Editor_Controlador::LayersPorDefecto() {
  const int capa = world().layers().index(ES_Tags::Default);
  // Checked before the walk, so a missing layer leaves the scene untouched.
  if (capa < 0) {
    logError("the layer table has no '" + ES_Tags::Default + "' layer; no layer changed");
    return;
  }
  ParaCadaObjeto([capa](engine::GameObject& go) { go.setLayer(capa); });
}

void Editor_Controlador::Estatico() {
  ParaCadaObjeto([this](engine::GameObject& go) { go.isStatic = estatico; });
}

void Editor_Controlador::Iluminacion() {
  ParaCadaObjeto([this](engine::GameObject& go) {
    for (engine::Light* luz : go.getComponents<engine::Light>()) {
      // Multiplies the current value: with a factor of 0.5, an intensity of 2 becomes 1, then 0.5
      // on a second call. After a factor of 0, no later factor brings the light back.
      luz->intensity *= porcentajeIntensidad;
      luz->bounceIntensity *= porcentajeIndirecto;
    }
  });
}
