/*
 * Turns action values and desktop key presses into calls on the object in use, the object in hand
 * or the handler for the object in view. On-screen buttons enter through Click, which picks the
 * receiver by bit mask, while update polls the keys and either calls Click or sends straight to
 * one receiver. The used and held objects are asked from IT_Cartera anew at each send, so nothing
 * here goes stale when they change. An action whose receiver is absent is dropped. awake publishes
 * the instance that the buttons look up.
 */
#include "game/hud/ES_Controles.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_Cartera.h"
#include "game/interaction/IT_Interactivo.h"

namespace {

// One bit per action, so a set of actions fits in one word and membership is a single AND. This
// holds only for enumerators numbered 0 to 31.
constexpr std::uint32_t Bit(TipoAccion a) { return 1u << static_cast<int>(a); }

// An action in none of the three sets, such as DejarDeUsar, gets no receiver from Click.
constexpr std::uint32_t kAlObjetoEnUso =
    Bit(TipoAccion::Acelerar) | Bit(TipoAccion::Frenar) | Bit(TipoAccion::Salir) |
    Bit(TipoAccion::MoverArriba) | Bit(TipoAccion::MoverAbajo) | Bit(TipoAccion::MoverIzquierda) |
    Bit(TipoAccion::MoverDerecha) | Bit(TipoAccion::BajarGancho);
constexpr std::uint32_t kAlObjetoEnMano = Bit(TipoAccion::Soltar) | Bit(TipoAccion::Llamar) |
                                          Bit(TipoAccion::Disparar) |
                                          Bit(TipoAccion::DejarEnSuelo) | Bit(TipoAccion::Casete);
constexpr std::uint32_t kAlObjetoEnVista = Bit(TipoAccion::Recoger) | Bit(TipoAccion::Manejar) |
                                           Bit(TipoAccion::Entrar) | Bit(TipoAccion::Conducto);

// Key slots, in the order the frame reads them.
enum Indice {
  // The values 0 to 12 index `teclas`, so adding a slot also means raising cantidadTeclas, now 13.
  kInteractuar,
  kSoltarYSalir,
  kManejar,
  kAcelerar,
  kFrenar,
  kIzquierda,
  kDerecha,
  kDejarDeUsar,
  kInvisible,
  kUsarObjeto,
  kEntrar,
  kSalir,
  kDispararYGancho,
};

}  // namespace

CASA_REFLECT(ES_Controles, "ES_Controles") {
  t.field("fastInvisible", &ES_Controles::fastInvisible);
  t.field("teclaInteractuar", &ES_Controles::teclaInteractuar);
  t.field("teclaSoltarYSalir", &ES_Controles::teclaSoltarYSalir);
  t.field("teclaManejar", &ES_Controles::teclaManejar);
  t.field("teclaAcelerar", &ES_Controles::teclaAcelerar);
  t.field("teclaFrenar", &ES_Controles::teclaFrenar);
  t.field("teclaIzquierda", &ES_Controles::teclaIzquierda);
  t.field("teclaDerecha", &ES_Controles::teclaDerecha);
  t.field("teclaDejarDeUsar", &ES_Controles::teclaDejarDeUsar);
  t.field("teclaInvisible", &ES_Controles::teclaInvisible);
  t.field("teclaUsarObjeto", &ES_Controles::teclaUsarObjeto);
  t.field("teclaEntrar", &ES_Controles::teclaEntrar);
  t.field("teclaSalir", &ES_Controles::teclaSalir);
  t.field("teclaDispararYGancho", &ES_Controles::teclaDispararYGancho);
  t.executionOrder(-400);
}

void ES_Controles::awake() { controles = this; }

void ES_Controles::Click(TipoAccion accion, bool seSolto) {
  const int numero = static_cast<int>(accion);
  // Must come before the shift: shifting by a negative count, or by 32 or more, is undefined.
  if (numero < 0 || numero > static_cast<int>(TipoAccion::Casete)) return;
  const std::uint32_t bit = 1u << numero;
  if (bit & kAlObjetoEnUso)
    EnviarEnUso(accion, seSolto);
  else if (bit & kAlObjetoEnMano)
    EnviarEnMano(accion, seSolto);
  else if (bit & kAlObjetoEnVista)
    EnviarEnVista(accion, seSolto);
}

IT_Cartera* ES_Controles::Cartera() const {
  IT_Cartera* cartera = IT_Cartera::cartera.get();
  // update asks for the holder each frame through EnUso, hence the once-only log. Callers get null
  // and send nothing.
  if (!cartera)
    logErrorOnce("cartera",
                 "the level has no IT_Cartera; actions for held or used objects are dropped");
  return cartera;
}

IT_Interactivo* ES_Controles::EnUso() const {
  IT_Cartera* cartera = Cartera();
  return cartera ? cartera->ElementoEnUso() : nullptr;
}

IT_Interactivo* ES_Controles::EnMano() const {
  IT_Cartera* cartera = Cartera();
  return cartera ? cartera->ElementoEnCartera() : nullptr;
}

void ES_Controles::EnviarA(IT_Interactivo* receptor, TipoAccion accion, bool seSolto) {
  if (receptor) receptor->Interaccionar(accion, seSolto);
}

void ES_Controles::EnviarEnUso(TipoAccion accion, bool seSolto) const {
  EnviarA(EnUso(), accion, seSolto);
}

void ES_Controles::EnviarEnMano(TipoAccion accion, bool seSolto) const {
  EnviarA(EnMano(), accion, seSolto);
}

void ES_Controles::EnviarEnVista(TipoAccion accion, bool seSolto) const {
  // Calling an empty std::function throws, so view actions are dropped until a handler is
  // installed.
  if (interaccionar_Click) interaccionar_Click(accion, seSolto);
}

engine::KeyCode ES_Controles::Codigo(int indice, const std::string& nombre) {
  Tecla& tecla = teclas[static_cast<std::size_t>(indice)];
  // The cache is keyed by name. If teclaManejar changes from "r" to "t" while running, the next
  // read resolves it again; an unchanged name costs one string compare.
  if (tecla.resuelta && tecla.nombre == nombre) return tecla.codigo;
  tecla.nombre = nombre;
  // Set before the lookup, so an unknown name also counts as resolved and is logged once, not each
  // frame.
  tecla.resuelta = true;
  tecla.codigo = engine::KeyCode::none;
  if (nombre.empty()) return tecla.codigo;  // an unassigned key
  if (auto codigo = engine::keyCodeFromName(nombre))
    tecla.codigo = *codigo;
  else
    logError("unknown key name '" + nombre + "'; that key does nothing");
  return tecla.codigo;
}

void ES_Controles::update() {
  auto& input = engine::Input::of(world());
  const auto bajo = [&](int indice, const std::string& nombre) {
    const engine::KeyCode codigo = Codigo(indice, nombre);
    // An unassigned or unknown key resolves to none and stops here, before Input is asked.
    return codigo != engine::KeyCode::none && input.getKeyDown(codigo);
  };
  const auto subio = [&](int indice, const std::string& nombre) {
    const engine::KeyCode codigo = Codigo(indice, nombre);
    return codigo != engine::KeyCode::none && input.getKeyUp(codigo);
  };
  // A device key sends its action down on the press and up on the release.
  const auto dispositivo = [&](int indice, const std::string& nombre, TipoAccion accion) {
    // Each edge looks up the object in use anew, so a release goes to whatever is in use at that
    // moment, even if another object got the press.
    if (bajo(indice, nombre)) EnviarEnUso(accion, false);
    if (subio(indice, nombre)) EnviarEnUso(accion, true);
  };

  if (bajo(kInteractuar, teclaInteractuar)) {
    // One press offers both actions to the view handler, Recoger first.
    Click(TipoAccion::Recoger, false);
    Click(TipoAccion::Entrar, false);
  }
  if (bajo(kSoltarYSalir, teclaSoltarYSalir)) {
    // One press can reach two objects: Soltar goes to the held one, then Salir to the used one.
    if (EnMano()) Click(TipoAccion::Soltar, false);
    Click(TipoAccion::Salir, false);
  }
  if (bajo(kManejar, teclaManejar)) EnviarEnVista(TipoAccion::Manejar, false);
  dispositivo(kAcelerar, teclaAcelerar, TipoAccion::Acelerar);
  dispositivo(kFrenar, teclaFrenar, TipoAccion::Frenar);
  dispositivo(kIzquierda, teclaIzquierda, TipoAccion::MoverIzquierda);
  dispositivo(kDerecha, teclaDerecha, TipoAccion::MoverDerecha);
  // Sent directly, because Click has DejarDeUsar in no set and would drop it. The same goes for
  // Usar_ObjetoRecodigo below.
  if (bajo(kDejarDeUsar, teclaDejarDeUsar)) EnviarEnUso(TipoAccion::DejarDeUsar, false);
  if (bajo(kInvisible, teclaInvisible) && fastInvisible) InvertirInvisible();
  if (bajo(kUsarObjeto, teclaUsarObjeto)) EnviarEnMano(TipoAccion::Usar_ObjetoRecodigo, false);
  if (bajo(kEntrar, teclaEntrar)) EnviarEnVista(TipoAccion::Entrar, false);
  if (bajo(kSalir, teclaSalir)) EnviarEnUso(TipoAccion::Salir, false);
  if (bajo(kDispararYGancho, teclaDispararYGancho)) {
    // One key serves two receivers, the used object before the held one; either may be missing.
    EnviarEnUso(TipoAccion::BajarGancho, false);
    EnviarEnMano(TipoAccion::Disparar, false);
  }

  // No arrow held: the router has no receiver for this one, but a device may get one later.
  if (EnUso() && input.touchCount() == 0) Click(TipoAccion::SinFlechas, false);
}

void ES_Controles::InvertirInvisible() {
  // Flips the flag on the one EN_Vision found, so a second press restores it. With none in the
  // level the key does nothing.
  if (EN_Vision* vision = world().findObjectOfType<EN_Vision>())
    vision->_ignorarJugador = !vision->_ignorarJugador;
}
