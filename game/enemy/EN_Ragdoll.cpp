/*
 * Drops the enemy into simulated bones and later brings it back at another place.
 * `Activar_Ragdoll` switches off agent and animator, frees the bones and schedules
 * `Desactivar_Ragdoll` by its reflected name. That operation starts the `Desactivar` routine,
 * which fades the body on transparent materials, moves it, undoes the changes and resumes the
 * patrol. `ragdollActivo` spans all of this, so the steps of two knock-downs cannot mix.
 */
#include "game/enemy/EN_Ragdoll.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Recorrido.h"
#include "game/enemy/EN_Vision.h"
#include "game/player/JG_Jugador.h"

CASA_REFLECT(EN_Ragdoll, "EN_Ragdoll") {
  t.field("mano_I", &EN_Ragdoll::mano_I);
  t.field("mano_D", &EN_Ragdoll::mano_D);
  t.field("codo_I", &EN_Ragdoll::codo_I);
  t.field("codo_D", &EN_Ragdoll::codo_D);
  t.field("jugador", &EN_Ragdoll::jugador);
  t.field("enemigo", &EN_Ragdoll::enemigo);
  t.field("animator", &EN_Ragdoll::animator);
  t.field("huesos", &EN_Ragdoll::huesos);
  t.field("cara", &EN_Ragdoll::cara);
  t.field("cuerpo_y_ropa", &EN_Ragdoll::cuerpo_y_ropa);
  t.field("gorro", &EN_Ragdoll::gorro);
  t.field("_vestimenta", &EN_Ragdoll::_vestimenta);
  t.field("_cuerpo", &EN_Ragdoll::_cuerpo);
  t.field("_gorro", &EN_Ragdoll::_gorro);
  t.field("vestimenta_T", &EN_Ragdoll::vestimenta_T);
  t.field("cuerpo_T", &EN_Ragdoll::cuerpo_T);
  t.field("gorro_T", &EN_Ragdoll::gorro_T);
  t.op("Activar_Ragdoll", &EN_Ragdoll::Activar_Ragdoll);
  t.op("Desactivar_Ragdoll", &EN_Ragdoll::Desactivar_Ragdoll);
}

void EN_Ragdoll::start() {
  if (huesos.empty()) logError("'huesos' is empty; the knock-down moves no bone");
  if (!enemigo) logError("'enemigo' is not set; the knock-down does nothing");
  // Reports at most one error per renderer, however many materials are missing; an unset renderer
  // is passed over in silence.
  const auto revisar = [this](const char* campo, const engine::Renderer* r,
                              std::initializer_list<const MaterialPtr*> materiales) {
    for (const MaterialPtr* m : materiales)
      if (r && !*m) {
        logError(std::string("'") + campo + "' lacks a material; it keeps its own in the fade");
        return;
      }
  };
  revisar("cara", cara.get(), {&_cuerpo, &cuerpo_T});
  revisar("cuerpo_y_ropa", cuerpo_y_ropa.get(), {&_vestimenta, &_cuerpo, &vestimenta_T, &cuerpo_T});
  revisar("gorro", gorro.get(), {&_gorro, &gorro_T});
}

// Without an animation to take them back, the bones return to the pose they had when they fell.
void EN_Ragdoll::Huesos(bool simulados) {
  if (simulados) poses.clear();
  for (std::size_t i = 0; i < huesos.size(); ++i) {
    engine::Rigidbody* hueso = huesos[i].get();
    if (!hueso) continue;
    engine::Transform& t = hueso->transform();
    if (simulados)
      poses.push_back({t.localPosition(), t.localRotation()});
    else if (i < poses.size()) {
      t.setLocalPosition(poses[i].posicion);
      t.setLocalRotation(poses[i].rotacion);
    }
    // Continuous detection stops fast falling bones from passing through thin colliders. Kinematic
    // bones are not moved by forces, so the cheaper discrete mode is enough for them.
    hueso->collisionDetection =
        simulados ? engine::CollisionDetection::continuous : engine::CollisionDetection::discrete;
    hueso->isKinematic = !simulados;
    hueso->useGravity = simulados;
  }
}

void EN_Ragdoll::Activar_Ragdoll() {
  EN_Enemigo* e = enemigo.get();
  if (ragdollActivo || !e) return;
  // Only the left hand's parent is kept and both hands go back to it, so they must share one
  // parent. It has to be read before the hand is moved under the elbow.
  if (mano_I) padreManos = mano_I->parent();
  if (mano_I && codo_I) mano_I->setParent(codo_I.get());
  if (mano_D && codo_D) mano_D->setParent(codo_D.get());
  e->DesactivarAgente();
  if (animator) animator->setEnabled(false);
  Huesos(true);
  ragdollActivo = true;
  // The lying time is read once, here; a later change to the enemy's value does not move the
  // scheduled recovery.
  invoke(operacionDesactivar, e->tiempo_Neutralizacion());
}

void EN_Ragdoll::Desactivar_Ragdoll() {
  // A call during a running recovery is ignored. `isDone` is needed as well as `valid`, because a
  // routine that leaves early does not clear the handle.
  if (corrutinaDesactivar.valid() && !corrutinaDesactivar.isDone()) return;
  corrutinaDesactivar = startRoutine(Desactivar());
}

void EN_Ragdoll::Materiales(bool transparentes) {
  // A missing material would leave the part drawn with none: it keeps what it has.
  const auto poner = [](engine::Renderer* r, std::vector<MaterialPtr> m) {
    if (r && std::ranges::none_of(m, [](const MaterialPtr& x) { return !x; }))
      r->setSharedMaterials(std::move(m));
  };
  if (transparentes) {
    poner(cara.get(), {cuerpo_T});
    // The list order is the renderer's slot order, clothes first and body second; the opaque
    // branch must keep the same order.
    poner(cuerpo_y_ropa.get(), {vestimenta_T, cuerpo_T});
    poner(gorro.get(), {gorro_T});
  } else {
    poner(cara.get(), {_cuerpo});
    poner(cuerpo_y_ropa.get(), {_vestimenta, _cuerpo});
    poner(gorro.get(), {_gorro});
  }
}

// The colour is written to the shared material itself, so it shows on everything drawn with it and
// stays after the fade. Each fade therefore begins by writing white.
void EN_Ragdoll::ColorTransparente(engine::Color color) {
  for (const MaterialPtr& m : {vestimenta_T, cuerpo_T, gorro_T})
    if (m) m->setColor(color);
}

engine::Routine EN_Ragdoll::Desactivar() {
  const engine::Color blanco{1, 1, 1, 1};
  Materiales(true);
  ColorTransparente(blanco);
  // Over 2.5 s, frames of 0.05 s raise `t` by 0.02, giving about 50 steps. Alpha is 1 - `t`, so
  // the last one drawn is close to zero, not zero.
  for (float t = 0; t < 1.0f; t += time().deltaTime() / segundosDesvanecer) {
    ColorTransparente(engine::Color::lerp(blanco, {1, 1, 1, 0}, t));
    co_await engine::wait::nextFrame();
  }
  // The enemy is looked up only after the waits, since it may have gone during the fade.
  EN_Enemigo* e = enemigo.get();
  if (!e) co_return;
  // An enabled agent steers the transform itself, so it is off during the jump and starts again
  // from the new position.
  if (e->agente) e->agente->setEnabled(false);
  if (e->recorrido && jugador)
    transform().setPosition(e->recorrido->ObtenerPuntoMasLejano(jugador->transform().position()));
  if (e->agente) e->agente->setEnabled(true);
  Materiales(false);
  // The hands go back to their parent before the animator is enabled, so that it animates the
  // usual hierarchy.
  if (mano_I) mano_I->setParent(padreManos.get());
  if (mano_D) mano_D->setParent(padreManos.get());
  e->ActivarAgente();
  if (animator) animator->setEnabled(true);
  Huesos(false);
  co_await engine::wait::seconds(segundosAntesDePatrullar);
  // Drops any lost-player position still recorded, so the new patrol does not begin with an old
  // target.
  if (e->vision) e->vision->ObjetivoAlcanzado();
  e->ContinuarPatrullando_SinVoz();
  corrutinaDesactivar = {};
  // Cleared last: until here, through the fade and the final wait, `Activar_Ragdoll` refuses a new
  // fall.
  ragdollActivo = false;
}
