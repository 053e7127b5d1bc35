#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/vector3.h"
#include "game/core/ES_EstadoJuego.h"
#include "tests/support/level_player.h"

class IT_Interactivo;
class PZ_3_Peluche;
class EC_Collider;
class EN_Enemigo;
class DR_Dron;
class DR_Llave;

namespace casa::test {

// The real game played from its menu scene on the virtual clock with a fixed seed, through
// injected input only: taps on the menu's real buttons, the desktop keys and axes in the house
// (walks along the navigation mesh), taps on the HUD's buttons. Each step fails with a gtest
// failure; `Informe` tells where a stuck play stands.
class Partida : public LevelPlayer {
 public:
  using Dificultad = ES_EstadoJuego::Dificultad;

  explicit Partida(std::uint32_t semilla = 7);

  // The stations the exit door asks for on `dificultad`, in the order they are played.
  static std::vector<int> Estaciones(Dificultad dificultad);
  static const char* Nombre(Dificultad dificultad);

  void AbrirMenu();
  // From the menu's start panel to the house on `dificultad`, the level's opening faded.
  void Empezar(Dificultad dificultad);
  // Plays station `numero` to its door's report with the player's actions.
  void Resolver(int numero);
  // Walks to the unlocked exit door and uses it; the ending scene loads.
  void Salir();
  // Watches the ending and takes its menu button back to the menu.
  void VerFinal();

  // A tap on the middle of the active UI object named `nombre`.
  void Tocar(const std::string& nombre);
  // Steps until an object of type T is in the world, at most `segundos`.
  template <class T>
  T* Esperar(double segundos) {
    T* t = nullptr;
    until([&] { return (t = world().findObjectOfType<T>()) != nullptr; }, segundos);
    return t;
  }
  // Steps until an active object named `nombre` is in the world, at most `segundos`.
  bool EsperarObjeto(const std::string& nombre, double segundos);

  // Walks up to `item` and presses the interact key; it is then in hand.
  void Tomar(IT_Interactivo& item);
  // Walks up to `objeto` and presses the interact key.
  void Usar(IT_Interactivo& objeto, float distancia = 1.2f);

  // Scene, position, station, the last actions, and a screenshot where a renderer exists.
  std::string Informe();
  int estacion = 0;  // the station being played, 0 outside one
  // Where the enemy sees the player or comes near, the walks break off to hide (`Esconderse`).
  bool esconderse = false;
  int escondidas = 0;  // times the player hid
  // Writes the last frame to a PNG file; empty where nothing renders. Returns an error, or "".
  std::function<std::string(const std::string& archivo)> capturar;

 private:
  // As a player would: away to the nearest hiding place, in once the enemy lost sight (it
  // refuses a seen player), out once it patrols far off. True when it left the walk's way.
  bool Esconderse();
  // The nearest hiding place but `salvo`, preferring ways that keep off the enemy (with
  // `soloSeguro`, only those); or null.
  EC_Collider* EsconditeCercano(const EN_Enemigo& enemigo, const EC_Collider* salvo,
                                bool soloSeguro);
  bool escondiendo_ = false;
  void Estacion1();
  void Estacion2();
  void Estacion3();
  void Estacion4();
  void Estacion5();
  // The three symbols the planchette rests on during one tour, as the player reads them.
  std::string LeerTablero();
  // Station 3's pieces: the plush whose colour the scanner's light lingers on, as the player
  // sees it; the claw driven over a plush by the HUD's arrows; a pick-up from the floor.
  PZ_3_Peluche* PelucheDeLaLuz();
  void SacarPeluche(PZ_3_Peluche& peluche);
  void Recoger(IT_Interactivo& item);
  // Station 5's key, fetched from its cage by flying the drone (the arrow keys) and taken off
  // the drone's magnet; the drone flown toward a point until its magnet (or, with `centro`,
  // the drone) is within `radio`.
  void TraerLlaveConDron(DR_Dron& dron, DR_Llave& llave);
  bool Volar(DR_Dron& dron, engine::Vector3 destino, float radio, double segundos, bool centro);
};

// A test that plays the game: a stuck play tells where it stands.
class PartidaTest : public ::testing::Test {
 protected:
  void TearDown() override;
  // Every object of the world, switched off or not, kept ones included.
  int Objetos();

  Partida p;
};

}  // namespace casa::test
