/*
 * Starts a background load, feeds its progress to the bar once a frame and frees the loader when
 * the load ends. `cargando` spans that whole time and turns further requests away. The bar and the
 * panel are optional, and the load runs without them.
 */
#include "game/core/ES_EscenaCargando.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/scene/scene_manager.h"

CASA_REFLECT(ES_EscenaCargando, "ES_EscenaCargando") {
  t.field("barraCargando", &ES_EscenaCargando::barraCargando);
  t.field("contenedor", &ES_EscenaCargando::contenedor);
  t.field("cargarAlIniciar", &ES_EscenaCargando::cargarAlIniciar);
  t.field("escenaCargar", &ES_EscenaCargando::escenaCargar);
  t.op("CargarEscenaAsyncronica", &ES_EscenaCargando::CargarEscenaAsyncronica);
}

// Progress 0.45 gives 0.5 and 0.9 gives 1; the clamp holds anything higher at 1.
float ES_EscenaCargando::ValorBarra(float progreso) {
  return std::clamp(progreso / 0.9f, 0.0f, 1.0f);
}

void ES_EscenaCargando::start() {
  if (cargarAlIniciar) CargarEscenaAsyncronica(escenaCargar);
}

void ES_EscenaCargando::CargarEscenaAsyncronica(std::string escena) {
  if (cargando) return;
  // Remembers whether this call opened the panel, so a failed load does not hide one that was
  // already showing.
  bool panelMostrado = false;
  if (contenedor && !contenedor->activeSelf()) {
    contenedor->setActive(true);
    panelMostrado = true;
  }
  startRoutine(Cargar(std::move(escena), panelMostrado));
}

// Takes the name by value because the routine outlives the call that started it.
engine::Routine ES_EscenaCargando::Cargar(std::string escena, bool panelMostrado) {
  cargando = true;
  const auto operacion = engine::SceneManager::of(world()).loadSceneAsync(escena);
  while (!operacion->isDone()) {
    if (barraCargando) barraCargando->setValue(ValorBarra(operacion->progress()));
    co_await engine::wait::nextFrame();
  }
  cargando = false;
  if (!operacion->failed()) co_return;
  // The engine has logged why; the player gets the scene back instead of an endless panel.
  if (panelMostrado && contenedor) contenedor->setActive(false);
  logWarning("scene '" + escena + "' was not loaded; the loader is free again");
}
