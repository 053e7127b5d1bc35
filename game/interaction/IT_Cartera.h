#pragma once

#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "game/interaction/IT_Interactivo.h"

// The level's carried-items holder: the item in the player's hand and the object in use (a
// hiding place, the drone, the claw machine). The two slots are independent.
class IT_Cartera : public engine::Behaviour {
  CASA_TYPE(IT_Cartera, engine::Behaviour)

 public:
  static inline engine::Ref<IT_Cartera> cartera;

  IT_Interactivo* ElementoEnCartera() const { return elementoEnCartera.get(); }
  IT_Interactivo* ElementoEnUso() const { return elementoEnUso.get(); }

  void Asignar_ElementoEnCartera(IT_Interactivo* i) { elementoEnCartera = i; }
  void Asignar_ElementoEnUso(IT_Interactivo* i) { elementoEnUso = i; }
  void Quitar_ElementoEnCartera() { elementoEnCartera = nullptr; }
  void Quitar_ElementoEnUso() { elementoEnUso = nullptr; }
  // Both slots: for leaving a device, which takes the whole holder with it.
  void Vaciar();
  // Empties only the slots that hold `elemento`: a dropped, swapped or used-up item must not
  // take the object in use with it, or a following "leave" would reach nothing.
  void Quitar(const IT_Interactivo& elemento);

  bool ContieneAlgo() const { return elementoEnCartera || elementoEnUso; }
  // True when a slot holds an object of exactly `i`'s class (the hand first, then the object
  // in use); a door passes its key.
  bool Contiene(const IT_Interactivo* i) const;
  template <class T>
  bool Contiene() const {
    return DeClase(elementoEnCartera, typeid(T)) || DeClase(elementoEnUso, typeid(T));
  }

  template <class T>
  T* Obtener_ElementoEnCartera() const {
    return Como<T>(elementoEnCartera, "Obtener_ElementoEnCartera");
  }
  template <class T>
  T* Obtener_ElementoEnUso() const {
    return Como<T>(elementoEnUso, "Obtener_ElementoEnUso");
  }

  void awake() override;

 private:
  static bool DeClase(const engine::Ref<IT_Interactivo>& slot, const std::type_info& clase) {
    const IT_Interactivo* objeto = slot.get();
    return objeto && typeid(*objeto) == clase;
  }
  template <class T>
  static T* Como(const engine::Ref<IT_Interactivo>& slot, const char* operacion) {
    IT_Interactivo* objeto = slot.get();
    if (!objeto) return nullptr;
    T* tipado = dynamic_cast<T*>(objeto);
    if (!tipado)
      engine::Log::error(std::string("IT_Cartera::") + operacion + ": '" +
                         objeto->gameObject().name + "' is not a " + T::staticType().name);
    return tipado;
  }

  engine::Ref<IT_Interactivo> elementoEnCartera;
  engine::Ref<IT_Interactivo> elementoEnUso;
};
