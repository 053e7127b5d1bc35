/*
 * Counts solved puzzles and makes the door usable once the total is reached: start resets the
 * count, Nuevo_Puzle_Desbloqueado raises it, and update compares the two on every pass. A use
 * raises Open once, with `abierta` stopping later uses from raising it again.
 */
#include "game/puzzles/receptores/PZ_PueVorl.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/core/ES_Tags.h"

CASA_REFLECT(PZ_PueVorl, "PZ_PueVorl") {
  t.field("colliderPuerta", &PZ_PueVorl::colliderPuerta);
  t.field("Open", &PZ_PueVorl::Open);
  t.field("PosleVipolneniya", &PZ_PueVorl::PosleVipolneniya);
  t.field("puzles_Desbloqueados", &PZ_PueVorl::puzles_Desbloqueados);
  t.field("puzle1", &PZ_PueVorl::puzle1);
  t.field("puzle2", &PZ_PueVorl::puzle2);
  t.field("puzle3", &PZ_PueVorl::puzle3);
  t.field("puzle4", &PZ_PueVorl::puzle4);
  t.field("puzle5", &PZ_PueVorl::puzle5);
  t.op("Nuevo_Puzle_Desbloqueado", &PZ_PueVorl::Nuevo_Puzle_Desbloqueado);
  t.op("Abrir_Puerta", &PZ_PueVorl::Abrir_Puerta);
}

void PZ_PueVorl::start() {
  puzlesTotales = 2;
  // Discards any count set earlier through the registered field, so reports count only from here
  // on.
  puzles_Desbloqueados = 0;
  if (engine::GameObject* g = puzle1.get()) g->setActive(true);
  if (engine::GameObject* g = puzle2.get()) g->setActive(true);
}

void PZ_PueVorl::update() {
  const bool desbloqueada = Puerta_Desbloqueada();
  VisibleParaMano = desbloqueada;
  // With a total of 2, a count of 1 stops here and a count of 2 goes on to the steps below.
  if (!desbloqueada) return;
  PosleVipolneniya.invoke();
  const int capa = world().layers().index(ES_Tags::Interactivo);
  // A negative index means the layer table lacks that name; the door then keeps its layer.
  if (capa >= 0) gameObject().setLayer(capa);
  if (engine::BoxCollider* c = colliderPuerta.get())
    if (!c->enabled()) c->setEnabled(true);
}

void PZ_PueVorl::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (abierta) return;
  Open.invoke();
  abierta = true;
}
