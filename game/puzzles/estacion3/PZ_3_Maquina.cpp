/*
 * Runs the claw machine from coin to prize drop. Interaccionar turns a Recoger with the coin into
 * Usar, which takes the coin and swaps the player for the machine's camera; arrows then set
 * entradaH and entradaV, and update turns them into carriage movement. BajarGancho starts
 * UsarGancho, which works the claw through a whole cycle while ganchoEnCurso keeps the arrows out.
 * Leaving through DejarDeUsar does not stop a cycle under way. Sonido runs beside all this and
 * follows usandoMaquina and ganchoEnCurso.
 */
#include "game/puzzles/estacion3/PZ_3_Maquina.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/mathf.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_Utilidades.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_PuertaBase.h"
#include "game/interaction/IT_Recogible.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/estacion3/PZ_3_Gancho.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"

CASA_REFLECT(PZ_3_Maquina, "PZ_3_Maquina") {
  t.field("jugador", &PZ_3_Maquina::jugador);
  t.field("controlador_H", &PZ_3_Maquina::controlador_H);
  t.field("controlador_V", &PZ_3_Maquina::controlador_V);
  t.field("gancho", &PZ_3_Maquina::gancho);
  t.field("camara", &PZ_3_Maquina::camara);
  t.field("audioSource", &PZ_3_Maquina::audioSource);
  t.field("velocidad_H", &PZ_3_Maquina::velocidad_H);
  t.field("velocidad_V", &PZ_3_Maquina::velocidad_V);
  t.field("minimo_C", &PZ_3_Maquina::minimo_C);
  t.field("maximo_C", &PZ_3_Maquina::maximo_C);
  t.field("minimo_G", &PZ_3_Maquina::minimo_G);
  t.field("maximo_G", &PZ_3_Maquina::maximo_G);
  t.field("eje1", &PZ_3_Maquina::eje1);
  t.field("eje2", &PZ_3_Maquina::eje2);
  t.field("textoBloqueada", &PZ_3_Maquina::textoBloqueada);
  t.op("Usar", &PZ_3_Maquina::Usar);
  t.op("DejarDeUsar", &PZ_3_Maquina::DejarDeUsar);
}

namespace {

void PonerX(engine::Transform& t, float x) {
  engine::Vector3 p = t.localPosition();
  p.x = x;
  t.setLocalPosition(p);
}

void PonerY(engine::Transform& t, float y) {
  engine::Vector3 p = t.localPosition();
  p.y = y;
  t.setLocalPosition(p);
}

}  // namespace

void PZ_3_Maquina::onEnable() { VisibleParaMano = true; }

void PZ_3_Maquina::start() {
  // Worked out once: Usar relies on it, so a reference filled in after start does not open the
  // machine.
  completa = Completa();
  Vista(false);
  startRoutine(Sonido());
}

void PZ_3_Maquina::Vista(bool activa) {
  engine::Camera* c = camara.get();
  if (!c) return;
  c->setEnabled(activa);
  // The player's ears go off with the player: a listener by the machine's camera takes over.
  if (auto* oido = c->getComponent<engine::AudioListener>()) oido->setEnabled(activa);
}

// Gathers the missing fields before logging, so one message can read "gancho, camara not set".
// Equal limits pass; reversed ones do not.
bool PZ_3_Maquina::Completa() const {
  std::string faltan;
  const auto falta = [&faltan](bool presente, const char* campo) {
    if (!presente) faltan += faltan.empty() ? campo : std::string(", ") + campo;
  };
  falta(static_cast<bool>(jugador), "jugador");
  falta(static_cast<bool>(controlador_H), "controlador_H");
  falta(static_cast<bool>(controlador_V), "controlador_V");
  falta(static_cast<bool>(gancho), "gancho");
  falta(static_cast<bool>(camara), "camara");
  if (!faltan.empty()) {
    logError(faltan + " not set; the machine takes no coin");
    return false;
  }
  if (minimo_C > maximo_C || minimo_G > maximo_G) {
    logError(
        "minimo_C/maximo_C or minimo_G/maximo_G are the wrong way round; the machine takes "
        "no coin");
    return false;
  }
  return true;
}

// The sign of the way to go: from 0.2 to 0.5 gives 1, from 0.5 to 0.2 gives -1, equal values give
// 0. UsarGancho compares it from frame to frame to notice an overshoot.
int PZ_3_Maquina::CalcularDireccion(float actual, float objetivo) {
  if (actual < objetivo) return 1;
  if (actual > objetivo) return -1;
  return 0;
}

void PZ_3_Maquina::Interaccionar(TipoAccion accion, bool seSolto) {
  IT_Interactivo::Interaccionar(accion, seSolto);
  if (accion == TipoAccion::Salir) {
    // Handled ahead of the ganchoEnCurso check, so the player can leave while the claw is moving.
    if (usandoMaquina) DejarDeUsar();
  } else if (accion == TipoAccion::Recoger && !usandoMaquina) {
    const IT_Cartera* cartera = IT_Cartera::cartera.get();
    if (cartera && cartera->Contiene<PZ_3_Moneda>())
      Usar();
    else
      IT_PuertaBase::Observar(textoBloqueada);
  }
  // Arrows and drops count only during a stay, so nothing set here outlives it.
  if (ganchoEnCurso || !usandoMaquina) return;
  // A press writes 1 or -1 and a release 0, so the last event on an axis wins: up and then down
  // gives -1. Up and down drive controlador_H, left and right controlador_V.
  const int p = seSolto ? 0 : 1;
  switch (accion) {
    // The desktop's up and down keys send accelerate and brake to the object in use.
    case TipoAccion::MoverArriba:
    case TipoAccion::Acelerar:
      entradaH = p;
      break;
    case TipoAccion::MoverAbajo:
    case TipoAccion::Frenar:
      entradaH = -p;
      break;
    case TipoAccion::MoverIzquierda:
      entradaV = p;
      break;
    case TipoAccion::MoverDerecha:
      entradaV = -p;
      break;
    case TipoAccion::BajarGancho:
      rutinaGancho = startRoutine(UsarGancho());
      break;
    default:
      break;
  }
}

void PZ_3_Maquina::Usar() {
  // jugador is used below without a null test; completa is what keeps an unset one out.
  if (!completa) return;
  AsignarAcciones(accionesMaquina);
  IT_Cartera* cartera = IT_Cartera::cartera.get();
  if (IT_Recogible* moneda =
          cartera ? cartera->Obtener_ElementoEnCartera<IT_Recogible>() : nullptr) {
    moneda->Soltar(IT_Recogible::Caida::EjercerFuerza);
    world().destroy(moneda->gameObject());
  }
  jugador->gameObject().setActive(false);
  Vista(true);
  if (cartera) cartera->Asignar_ElementoEnUso(this);
  IT_PuertaBase::Reproducir(*this, &Sonidos::maquina_ingresar_moneda, 0.2f);
  usandoMaquina = true;
}

void PZ_3_Maquina::DejarDeUsar() {
  AsignarAcciones(AccionesPredeterminadas);
  if (JG_Jugador* j = jugador.get()) j->gameObject().setActive(true);
  Vista(false);
  if (IT_Cartera* cartera = IT_Cartera::cartera.get()) cartera->Vaciar();
  usandoMaquina = false;
  // An arrow held while leaving never sends its release here: the next stay starts still.
  entradaH = 0;
  entradaV = 0;
}

void PZ_3_Maquina::MoverCarro(engine::Transform& carro, float desplazamiento) const {
  // With limits -1 and 1, a step of 0.1 from 0.95 gives 1.05, which is cut to 1.
  PonerX(carro, engine::mathf::clamp(carro.localPosition().x + desplazamiento, minimo_C, maximo_C));
}

void PZ_3_Maquina::update() {
  if (ganchoEnCurso) {
    // Interaccionar ignores releases during the cycle, so an arrow held at the drop would still
    // move the carriage afterwards if these were not cleared.
    entradaH = 0;
    entradaV = 0;
    return;
  }
  const float dt = time().deltaTime();
  if (engine::Transform* h = controlador_H.get(); h && entradaH != 0)
    MoverCarro(*h, velocidad_H * static_cast<float>(entradaH) * dt);
  if (engine::Transform* v = controlador_V.get(); v && entradaV != 0)
    MoverCarro(*v, velocidad_V * static_cast<float>(entradaV) * dt);
}

engine::Routine PZ_3_Maquina::UsarGancho() {
  ganchoEnCurso = true;
  // Down to the bottom.
  for (bool llego = false; !llego;) {
    // Fetched again each frame, as the claw may be gone after a wait; the loop then ends and the
    // cycle goes on without it.
    engine::Transform* g = gancho ? &gancho->transform() : nullptr;
    if (!g) break;
    float y = g->localPosition().y - velocidad_V * time().deltaTime();
    if (y < minimo_G) {
      y = minimo_G;
      llego = true;
    }
    PonerY(*g, y);
    co_await engine::wait::nextFrame();
  }
  co_await engine::wait::seconds(esperaAbajo);
  if (PZ_3_Gancho* g = gancho.get()) g->CerrarGancho();
  // Gives the closing animation its time before the prize is hung on the claw; the other order
  // would attach it to a claw still open.
  co_await engine::wait::seconds(esperaCierre);
  if (PZ_3_Gancho* g = gancho.get()) g->IntentarRecoger();
  // Up to the top, starting in this frame.
  for (bool llego = false; !llego;) {
    engine::Transform* g = gancho ? &gancho->transform() : nullptr;
    if (!g) break;
    float y = g->localPosition().y + velocidad_V * time().deltaTime();
    if (y > maximo_G) {
      y = maximo_G;
      llego = true;
    }
    PonerY(*g, y);
    co_await engine::wait::nextFrame();
  }
  co_await engine::wait::seconds(esperaArriba);
  // Back over the chute; a carriage that reaches or passes its mark is put on it.
  struct Vuelta {
    engine::Ref<engine::Transform> carro;
    float objetivo;
    int direccion = 0;
    bool listo = false;
  };
  Vuelta vueltas[2] = {{controlador_H, eje1}, {controlador_V, eje2}};
  // The starting direction is kept, since a change of sign is how the loop sees that the mark was
  // passed. A carriage already on its mark gets 0 and is done on the first pass.
  for (Vuelta& v : vueltas)
    if (v.carro) v.direccion = CalcularDireccion(v.carro->localPosition().x, v.objetivo);
  while (!vueltas[0].listo || !vueltas[1].listo) {
    for (Vuelta& v : vueltas) {
      engine::Transform* carro = v.carro.get();
      if (v.listo) continue;
      if (!carro) {
        // A missing carriage counts as done, or the outer loop would never end.
        v.listo = true;
        continue;
      }
      const int ahora = CalcularDireccion(carro->localPosition().x, v.objetivo);
      // Going from 0 to 0.25 in steps of 0.1, the carriage reaches 0.3, where the direction is -1
      // instead of 1, so the other branch puts it on 0.25.
      if (ahora != 0 && ahora == v.direccion) {
        PonerX(*carro, carro->localPosition().x +
                           velocidad_H * static_cast<float>(v.direccion) * time().deltaTime());
      } else {
        PonerX(*carro, v.objetivo);
        v.listo = true;
      }
    }
    co_await engine::wait::nextFrame();
  }
  co_await engine::wait::seconds(esperaVuelta);
  // Comes after both carriages are back, since Soltar lets the prize fall from where the claw
  // hangs. With nothing held it just opens the claw.
  if (PZ_3_Gancho* g = gancho.get()) g->Soltar();
  rutinaGancho = {};
  // Cleared last, so arrows and a new drop stay locked out until the claw has let go.
  ganchoEnCurso = false;
}

// Steers one source by volume, a step per frame: down towards 0 at rest, up towards 0.2 while the
// claw works. The first cycle seen during a stay plays the start clip, and the loop clip follows
// once that ends; with sonidoIniciado set, later cycles skip the start clip.
engine::Routine PZ_3_Maquina::Sonido() {
  while (true) {
    engine::AudioSource* fuente = audioSource.get();
    const Sonidos* s = Sonidos::sonidos.get();
    if (!fuente || !s) {
      if (!fuente) logError("audioSource is not set; the machine's motor is silent");
      co_return;
    }
    const float dt = time().deltaTime();
    const auto acercar = [&](float objetivo, float ritmo) {
      // Covers a share of the gap per frame, so the change eases out: from 0.2 to 0 at rate 7, a
      // 0.02 s frame takes off 0.14 of it and leaves 0.172.
      fuente->volume = engine::mathf::lerp(fuente->volume, objetivo, ritmo * dt);
    };
    if (!usandoMaquina) {
      if (!fuente->isPlaying())
        ES_Utilidades::Reproducir(*fuente, s->maquina_loop_mover, fuente->volume, true);
      // Left during a cycle: the motor runs on until the cycle ends.
      if (!ganchoEnCurso) acercar(0, 3);
    } else if (!sonidoIniciado) {
      if (ganchoEnCurso) {
        ES_Utilidades::Reproducir(*fuente, s->maquina_comenzar, 0, false);
        sonidoIniciado = true;
      } else {
        acercar(0, 7);
      }
    } else if (ganchoEnCurso) {
      if (!fuente->isPlaying())
        ES_Utilidades::Reproducir(*fuente, s->maquina_loop_mover, fuente->volume, true);
      acercar(0.2f, 7);
    } else {
      acercar(0, 7);
    }
    co_await engine::wait::nextFrame();
  }
}
