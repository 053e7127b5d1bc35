/*
 * Runs a scanner door through three paths: update moves the lid by the player's distance and the
 * plush in hand, Interaccionar starts a scan, and Parpadear drives the light from start onwards.
 * Escanear takes the plush, turns it in the holder and passes it to Terminar, which solves the
 * station or throws the plush back out. While escaneando is true the lid stays open and a second
 * scan is refused. Once resuelta is true, use ends and the light changes its behaviour.
 */
#include "game/puzzles/estacion3/PZ_3_Puerta.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/vector3.h"
#include "engine/physics/rigidbody.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Tags.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/interaction/IT_Cartera.h"
#include "game/puzzles/estacion3/PZ_3_Peluche.h"
#include "game/puzzles/estacion3/PZ_3_Peluches.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"

CASA_REFLECT(PZ_3_Puerta, "PZ_3_Puerta") {
  t.field("jugador", &PZ_3_Puerta::jugador);
  t.field("enemigo", &PZ_3_Puerta::enemigo);
  t.field("luz", &PZ_3_Puerta::luz);
  t.field("animator", &PZ_3_Puerta::animator);
  t.field("peluches", &PZ_3_Puerta::peluches);
  t.field("posicionPeluche", &PZ_3_Puerta::posicionPeluche);
  t.field("parametroAnimador", &PZ_3_Puerta::parametroAnimador);
  t.field("expulsion", &PZ_3_Puerta::expulsion);
  t.field("textoBloqueada", &PZ_3_Puerta::textoBloqueada);
  t.op("AbrirTapa", &PZ_3_Puerta::AbrirTapa);
  t.op("CerrarTapa", &PZ_3_Puerta::CerrarTapa);
}

void PZ_3_Puerta::start() {
  if (!jugador) logError("jugador is not set; the lid never opens");
  if (!posicionPeluche) logError("posicionPeluche is not set; no plush can be scanned");
  startRoutine(Parpadear());
}

void PZ_3_Puerta::Estado(EstadoPuerta estado) {
  if (engine::Animator* a = animator.get())
    a->setInteger(parametroAnimador, static_cast<int>(estado));
  else
    logErrorOnce("animator", "animator is not set; the lid and the door do not move");
}

void PZ_3_Puerta::AbrirTapa() {
  Estado(EstadoPuerta::TapaAbierta);
  tapaAbierta = true;
}

void PZ_3_Puerta::CerrarTapa() {
  Estado(EstadoPuerta::Cerrada);
  IT_PuertaBase::Reproducir(*this, &Sonidos::abrirCajaFuerte, 0.6f);
  tapaAbierta = false;
}

bool PZ_3_Puerta::PelucheEnMano() {
  const IT_Cartera* cartera = IT_Cartera::cartera.get();
  return cartera && cartera->Contiene<PZ_3_Peluche>();
}

void PZ_3_Puerta::update() {
  // The flag is forced to false on each frame after the solve, so the hand cannot pick the door
  // out again.
  if (resuelta) {
    VisibleParaMano = false;
    return;
  }
  VisibleParaMano = true;
  const engine::Transform* j = jugador.get();
  const bool cerca =
      j && engine::Vector3::distance(j->position(), transform().position()) < distanciaTapa;
  if (cerca) {
    // tapaAbierta makes this run once per opening and not on each frame. The lid then stays open
    // while the player is within 2 units, even if the plush leaves the hand.
    if (PelucheEnMano() && !tapaAbierta) AbrirTapa();
  } else {
    // Walking away in the middle of a scan must not shut the lid on the plush, so closing waits
    // for escaneando to clear.
    if (tapaAbierta && !escaneando) CerrarTapa();
    VisibleParaMano = false;
  }
}

void PZ_3_Puerta::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion != TipoAccion::Recoger || resuelta || escaneando) return;
  // A plush in hand with no posicionPeluche does nothing here; start has already logged the
  // missing field.
  if (PelucheEnMano() && posicionPeluche) {
    if (rutinaEscaneo.valid()) stopRoutine(rutinaEscaneo);
    rutinaEscaneo = startRoutine(Escanear());
  } else if (!PelucheEnMano()) {
    IT_PuertaBase::Observar(textoBloqueada);
  }
}

engine::Routine PZ_3_Puerta::Escanear() {
  escaneando = true;
  IT_PuertaBase::Reproducir(*this, &Sonidos::colocarObjeto, 0.3f);
  IT_Cartera* cartera = IT_Cartera::cartera.get();
  PZ_3_Peluche* peluche = cartera ? cartera->Obtener_ElementoEnCartera<PZ_3_Peluche>() : nullptr;
  if (!peluche) {
    // The plush is the object in use, not the item in hand: nothing to put in the scanner.
    escaneando = false;
    co_return;
  }
  // Kept as a Ref because the scan spans many frames; the plush is looked up again before Terminar
  // uses it.
  pelucheEscaneado = peluche;
  peluche->Soltar(IT_Recogible::Caida::EjercerFuerza);
  peluche->gameObject().setLayer(0);
  // These settings come after Soltar so that they are the ones in force during the scan: a
  // kinematic body without gravity stays where the holder puts it.
  if (auto* cuerpo = peluche->getComponent<engine::Rigidbody>()) {
    cuerpo->collisionDetection = engine::CollisionDetection::discrete;
    cuerpo->useGravity = false;
    cuerpo->isKinematic = true;
  }
  engine::Transform& t = peluche->transform();
  t.setParent(posicionPeluche.get(), true);
  t.setLocalPosition(peluche->posicionEnCaja);
  t.setLocalEulerAngles({90, 0, 0});
  // At 30 degrees per second for 3 s the holder makes about a quarter turn. It is not turned back,
  // so the next scan starts from the angle reached here.
  for (double tiempo = 0; tiempo < duracionEscaneo;) {
    if (engine::Transform* soporte = posicionPeluche.get())
      soporte->rotate(engine::Vector3::up(), giroEscaneo * time().deltaTime(),
                      engine::Space::world);
    tiempo += time().deltaTime();
    co_await engine::wait::nextFrame();
  }
  if (PZ_3_Peluche* p = pelucheEscaneado.get()) Terminar(*p);
  escaneando = false;
}

void PZ_3_Puerta::Terminar(PZ_3_Peluche& peluche) {
  if (peluche.Seleccionado()) {
    // resuelta is assigned nowhere in this class, just handed over here. A false result leaves the
    // lid and the animator as they are.
    if (!PZ_Puerta_Final::Reportar_Estacion(resuelta, *this)) return;
    // Both calls write the same animator integer, so the order matters: CerrarTapa sets 0 and
    // plays its sound, then Abierta leaves it at 2. Swapped, the door would end up as closed.
    CerrarTapa();
    Estado(EstadoPuerta::Abierta);
    VisibleParaMano = false;
    return;
  }
  IT_PuertaBase::Reproducir(*this, &Sonidos::expulsar_muñeco, 0.4f);
  // Undoes the scan's set-up: the plush leaves the holder, returns to the interactive layer and
  // gets a moving body again. If the layer name is unknown the index is negative and the plush
  // stays on layer 0.
  peluche.transform().setParent(nullptr, true);
  const int capa = world().layers().index(ES_Tags::Interactivo);
  if (capa >= 0) peluche.gameObject().setLayer(capa);
  if (auto* cuerpo = peluche.getComponent<engine::Rigidbody>()) {
    cuerpo->collisionDetection = engine::CollisionDetection::continuous;
    cuerpo->useGravity = true;
    cuerpo->isKinematic = false;
    // The body is no longer kinematic at this point, so the throw can move it.
    cuerpo->setVelocity(transform().transformDirection(expulsion));
  }
  CerrarTapa();
  if (EN_Enemigo* e = enemigo.get())
    e->Ruido(transform().position(), EN_Enemigo::EventoEspecial::Nulo);
}

const engine::Material* PZ_3_Puerta::MaterialLuz() const {
  const engine::MeshRenderer* r = luz.get();
  return r ? r->sharedMaterial().get() : nullptr;
}

engine::Routine PZ_3_Puerta::Parpadear() {
  // resuelta is tested between colour passes, not within one. With four colours a pass lasts 3 x
  // 0.35 + 0.5 = 1.55 s, so the solved light can come on that much later.
  while (true) {
    engine::MeshRenderer* r = luz.get();
    if (!r) {
      logError("luz is not set; the door shows no colours");
      co_return;
    }
    if (resuelta) {
      const PZ_3_Peluches* set = peluches.get();
      // Reads the set order in PZ_3_Peluches, not the shuffled list, so the solved colour does not
      // depend on the draw.
      if (set && set->materiales.size() >= PZ_3_Peluches::minimoMateriales)
        r->setSharedMaterial(set->materiales[2]);
      else
        logErrorOnce("peluches", "peluches has no third colour for the solved light");
      r->transform().rotate(engine::Vector3::up(), giroResuelta * time().deltaTime(),
                            engine::Space::self);
      co_await engine::wait::nextFrame();
      continue;
    }
    for (std::size_t i = 0; materialesDesordenados && i < materialesDesordenados->size(); ++i) {
      r->setSharedMaterial((*materialesDesordenados)[i]);
      co_await engine::wait::seconds(static_cast<int>(i) == pelucheSeleccionado ? pausaSeleccionado
                                                                                : pausaOtro);
      // The light can go away during the pause, and r was fetched before it, so the Ref is tested
      // before r is used again.
      if (!luz) co_return;
    }
    // Without this wait a missing or empty colour list would make the outer loop spin without ever
    // yielding the frame.
    co_await engine::wait::nextFrame();
  }
}
