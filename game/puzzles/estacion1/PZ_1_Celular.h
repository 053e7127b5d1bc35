#pragma once

#include <string>

#include "engine/core/ref.h"
#include "game/interaction/IT_Recogible.h"

class PZ_1_Telefono;

// The cell phone: carried, it shows the call button; a call rings the landline, and dropping it
// ends the ring.
class PZ_1_Celular : public IT_Recogible {
  CASA_TYPE(PZ_1_Celular, IT_Recogible)

 public:
  engine::Ref<PZ_1_Telefono> telefono;
  bool Llamo = false;  // the landline has been smashed

  void Recoger(const std::string& ObjetoBrazo) override;
  void Soltar(Caida caida) override;
  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Llamar();
  void CancelarLlamada();

 protected:
  void start() override;

 private:
  PZ_1_Telefono* Telefono();
};
