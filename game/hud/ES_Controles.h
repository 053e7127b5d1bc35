#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/input/key_code.h"
#include "game/interaction/TipoAccion.h"

class IT_Cartera;
class IT_Interactivo;

// The level's action router: sends each action to the object in use, the item in hand or the
// object in view, and reads the desktop keys that send the same actions.
class ES_Controles : public engine::Behaviour {
  CASA_TYPE(ES_Controles, engine::Behaviour)

 public:
  using Interaccionar_Click = std::function<void(TipoAccion accion, bool seSolto)>;

  static inline engine::Ref<ES_Controles> controles;

  // Forwards to the object in view; the player's controller installs it.
  Interaccionar_Click interaccionar_Click;
  bool fastInvisible = false;

  // Desktop keys, by name ("f", "upArrow", "f1"...); Q and E stay free for the quick turns.
  std::string teclaInteractuar = "f";
  std::string teclaSoltarYSalir = "z";
  std::string teclaManejar = "r";
  std::string teclaAcelerar = "upArrow";
  std::string teclaFrenar = "downArrow";
  std::string teclaIzquierda = "leftArrow";
  std::string teclaDerecha = "rightArrow";
  std::string teclaDejarDeUsar = "x";
  std::string teclaInvisible = "f1";
  std::string teclaUsarObjeto = "t";
  std::string teclaEntrar = "v";
  std::string teclaSalir = "g";
  std::string teclaDispararYGancho = "space";

  void Click(TipoAccion accion, bool seSolto);

  void awake() override;
  void update() override;

 private:
  static constexpr int cantidadTeclas = 13;
  struct Tecla {
    std::string nombre;  // the name last resolved
    engine::KeyCode codigo = engine::KeyCode::none;
    bool resuelta = false;
  };

  engine::KeyCode Codigo(int indice, const std::string& nombre);
  IT_Cartera* Cartera() const;
  IT_Interactivo* EnUso() const;
  IT_Interactivo* EnMano() const;
  static void EnviarA(IT_Interactivo* receptor, TipoAccion accion, bool seSolto);
  void EnviarEnVista(TipoAccion accion, bool seSolto) const;
  void EnviarEnUso(TipoAccion accion, bool seSolto) const;
  void EnviarEnMano(TipoAccion accion, bool seSolto) const;
  void InvertirInvisible();

  std::array<Tecla, cantidadTeclas> teclas;
};
