#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "game/interaction/IT_Interactivo.h"

class JG_Jugador;
class PZ_3_Gancho;

// The claw machine. A coin buys a stay: the HUD shows the machine's buttons, the view is the
// machine's camera, the arrows move the two carriages and the drop runs the claw cycle (down,
// close, up, back over the chute, open) as often as wanted until the player leaves.
class PZ_3_Maquina : public IT_Interactivo {
  CASA_TYPE(PZ_3_Maquina, IT_Interactivo)

 public:
  static inline const std::vector<TipoAccion> accionesMaquina = {
      TipoAccion::MoverArriba,  TipoAccion::MoverAbajo,  TipoAccion::MoverIzquierda,
      TipoAccion::MoverDerecha, TipoAccion::BajarGancho, TipoAccion::Salir};
  static constexpr double esperaAbajo = 0.3;
  static constexpr double esperaCierre = 0.5;
  static constexpr double esperaArriba = 0.4;
  static constexpr double esperaVuelta = 0.3;

  engine::Ref<JG_Jugador> jugador;
  engine::Ref<engine::Transform> controlador_H;
  engine::Ref<engine::Transform> controlador_V;
  engine::Ref<PZ_3_Gancho> gancho;
  engine::Ref<engine::Camera> camara;
  engine::Ref<engine::AudioSource> audioSource;
  float velocidad_H = 0.4f;
  float velocidad_V = 0.4f;
  float minimo_C = -0.3f;
  float maximo_C = 0.3f;
  float minimo_G = -0.6f;
  float maximo_G = 0;
  float eje1 = 0;
  float eje2 = 0;
  std::string textoBloqueada = "Necesito una moneda.";

  void Interaccionar(TipoAccion accion, bool seSolto) override;
  void Usar();
  void DejarDeUsar();
  static int CalcularDireccion(float actual, float objetivo);

  bool UsandoMaquina() const { return usandoMaquina; }
  bool GanchoEnCurso() const { return ganchoEnCurso; }
  int EntradaH() const { return entradaH; }
  int EntradaV() const { return entradaV; }

 protected:
  void onEnable() override;
  void start() override;
  void update() override;

 private:
  // The carriages and the claw; without them the machine takes no coin.
  bool Completa() const;
  engine::Routine UsarGancho();
  engine::Routine Sonido();
  void Vista(bool activa);
  void MoverCarro(engine::Transform& carro, float desplazamiento) const;

  bool usandoMaquina = false;
  bool ganchoEnCurso = false;
  engine::RoutineHandle rutinaGancho;
  bool sonidoIniciado = false;
  bool completa = false;
  int entradaH = 0;
  int entradaV = 0;
};
