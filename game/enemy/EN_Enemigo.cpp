#include "game/enemy/EN_Enemigo.h"

#include "game/enemy/EN_Vision.h"
#include "game/interaction/IT_DoorAnim.h"
#include "game/interaction/IT_Puerta.h"

CASA_REFLECT(EN_Enemigo, "EN_Enemigo") { t.field("vision", &EN_Enemigo::vision); }

void EN_Enemigo::Ruido(const engine::Vector3& posicion, EventoEspecial evento) {
  ruidosOidos.push_back({posicion, evento});
}

void EN_Enemigo::Informar_AbrirPuerta(IT_Puerta& puerta) {
  puertasInformadas.emplace_back(&puerta);
}

void EN_Enemigo::Informar_AbrirPuerta(IT_DoorAnim& puerta) {
  puertasInformadas.emplace_back(&puerta);
}
