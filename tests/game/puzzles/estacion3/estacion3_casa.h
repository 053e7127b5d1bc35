#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/hud/UI_Canvas.h"
#include "game/puzzles/estacion3/PZ_3_Gancho.h"
#include "game/puzzles/estacion3/PZ_3_Maquina.h"
#include "game/puzzles/estacion3/PZ_3_Maquina_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Moneda.h"
#include "game/puzzles/estacion3/PZ_3_Peluche.h"
#include "game/puzzles/estacion3/PZ_3_Peluches.h"
#include "game/puzzles/estacion3/PZ_3_Puerta.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace casa::test {

// Station 3 in the house, played by the player's keys and the HUD's buttons. On Fantasma the
// enemy, which stands in the basement, hears but never catches the player.
struct Estacion3 {
  explicit Estacion3(ES_EstadoJuego::Dificultad d = ES_EstadoJuego::Dificultad::Fantasma) : j(d) {}

  JugarNivel j;
  PZ_3_Maquina_Moneda* dispensador = nullptr;
  PZ_3_Maquina* maquina = nullptr;
  PZ_3_Gancho* gancho = nullptr;
  PZ_3_Peluches* sorteo = nullptr;
  PZ_3_Puerta* puerta = nullptr;
  std::vector<PZ_3_Peluche*> peluches;

  // `conEnemigo` false stops the house's enemy, which is no part of most of these cases.
  void Cargar(bool conEnemigo = false) {
    ASSERT_TRUE(j.Cargar("casa")) << j.w().log().dump();
    dispensador = j.world().findObjectOfType<PZ_3_Maquina_Moneda>();
    maquina = j.world().findObjectOfType<PZ_3_Maquina>();
    gancho = j.world().findObjectOfType<PZ_3_Gancho>();
    sorteo = j.world().findObjectOfType<PZ_3_Peluches>();
    puerta = j.world().findObjectOfType<PZ_3_Puerta>();
    ASSERT_TRUE(dispensador && maquina && gancho && sorteo && puerta);
    for (const auto& p : sorteo->peluches) peluches.push_back(p.get());
    ASSERT_EQ(peluches.size(), 4u);
    if (!conEnemigo)
      for (auto* agente : j.world().findObjectsOfType<engine::NavMeshAgent>())
        agente->setEnabled(false);
    // Down the stairs: the station lies below the hall, where the player starts.
    ASSERT_TRUE(j.CaminarA({0.5f, -3.5f, -6.0f}, 60));
  }

  // Steps frames until `listo` holds; false after `limite` seconds.
  template <class Condicion>
  bool Esperar(Condicion listo, double limite) {
    const double fin = j.w().gameTime() + limite;
    while (!listo()) {
      if (j.w().gameTime() > fin) return false;
      j.w().step();
    }
    return true;
  }

  engine::Transform& CarroH() { return *maquina->controlador_H.get(); }
  engine::Transform& CarroV() { return *maquina->controlador_V.get(); }
  float YGancho() { return gancho->transform().localPosition().y; }

  // The newest coin out of the dispenser.
  PZ_3_Moneda* UltimaMoneda() {
    PZ_3_Moneda* ultima = nullptr;
    for (PZ_3_Moneda* m : j.world().findObjectsOfType<PZ_3_Moneda>())
      if (&m->gameObject() != dispensador->monedaPlantilla.get()) ultima = m;
    return ultima;
  }

  void TomarMoneda() {
    ASSERT_TRUE(j.IrA(*dispensador, 1.2f, 60, {0, 0, 1}))
        << j.Posicion().x << " " << j.Posicion().y << " " << j.Posicion().z;
    j.Interactuar();
    j.w().stepSeconds(2.5);
    PZ_3_Moneda* moneda = UltimaMoneda();
    ASSERT_NE(moneda, nullptr);
    ASSERT_NO_FATAL_FAILURE(Recoger(*moneda));
  }

  // Picks up an item lying on the floor, stepping back first: the view cannot look straight
  // down at the feet.
  void Recoger(IT_Interactivo& item) {
    const engine::Vector3 p = item.transform().position();
    ASSERT_TRUE(j.CaminarA({p.x, -3.5f, p.z + 1.5f})) << item.gameObject().name;
    ASSERT_TRUE(j.IrA(item, 1.2f)) << item.gameObject().name;
    j.Interactuar();
    ASSERT_EQ(j.EnMano(), &item) << item.gameObject().name;
  }

  void EntrarEnMaquina() {
    ASSERT_TRUE(j.IrA(*maquina, 1.1f, 30, {0, 0, 1}));
    j.Interactuar();
    ASSERT_TRUE(maquina->UsandoMaquina());
  }

  // Where the HUD shows the button of `accion`; false when it is hidden.
  bool PosicionBoton(TipoAccion accion, engine::Vector2& donde) const {
    const UI_Canvas* canvas = UI_Canvas::canvas.get();
    if (!canvas) return false;
    for (const ::Boton& b : canvas->botones) {
      const engine::Image* imagen = b.boton.get();
      if (b.accion != accion || !imagen || !imagen->gameObject().activeInHierarchy() ||
          !imagen->enabled())
        continue;
      const engine::Vector3 p = imagen->transform().position();
      donde = {p.x, p.y};
      return true;
    }
    return false;
  }

  // Holds the button of `accion` down with finger `dedo` (pressed in the next frame).
  bool Presionar(TipoAccion accion, int dedo = 0) {
    engine::Vector2 donde;
    if (!PosicionBoton(accion, donde)) return false;
    j.input().press(dedo, donde);
    j.w().step();
    return true;
  }
  void Levantar(int dedo = 0) {
    j.input().release(dedo);
    j.w().step();
  }

  // Holds an arrow until `carro`'s local x has passed `objetivo` (or a limit of 4 s).
  void MoverHasta(TipoAccion flecha, engine::Transform& carro, float objetivo) {
    const float inicio = carro.localPosition().x;
    const float signo = objetivo > inicio ? 1.0f : -1.0f;
    ASSERT_TRUE(Presionar(flecha));
    for (int i = 0; i < 240 && (objetivo - carro.localPosition().x) * signo > 0; ++i) j.w().step();
    Levantar();
  }

  // Moves the claw over plush `p` with the arrows and taps the drop button.
  void SoltarGanchoSobre(const PZ_3_Peluche& p) {
    // The plush sits at (x, z) in the machine's frame: x = -v and z = h of the carriages.
    const engine::Vector3 local =
        maquina->transform().inverseTransformPoint(p.transform().position());
    const float h = local.z;
    const float v = -local.x;
    MoverHasta(h > CarroH().localPosition().x ? TipoAccion::MoverArriba : TipoAccion::MoverAbajo,
               CarroH(), h);
    MoverHasta(
        v > CarroV().localPosition().x ? TipoAccion::MoverIzquierda : TipoAccion::MoverDerecha,
        CarroV(), v);
    ASSERT_TRUE(j.TocarBoton(TipoAccion::BajarGancho));
    ASSERT_TRUE(maquina->GanchoEnCurso());
  }

  // Plays the claw for plush `p` until it lies outside the machine as a pick-up; stays at the
  // machine.
  void SacarPeluche(PZ_3_Peluche& p) {
    ASSERT_NO_FATAL_FAILURE(SoltarGanchoSobre(p));
    ASSERT_TRUE(Esperar([&] { return gancho->Sujetando(); }, 4)) << "grabbed";
    ASSERT_TRUE(Esperar([&] { return !maquina->GanchoEnCurso() && !gancho->Sujetando(); }, 8));
    ASSERT_EQ(p.transform().parent(), nullptr) << "released";
    ASSERT_EQ(p.gameObject().layer(), j.world().layers().index("Interactivo"));
  }
};

}  // namespace casa::test
