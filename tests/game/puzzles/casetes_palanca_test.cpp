#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/audio/Sonidos.h"
#include "game/core/ES_EstadoEscena.h"
#include "game/hud/UI_Casete.h"
#include "game/interaction/IT_Puerta.h"
#include "game/player/JG_Jugador.h"
#include "game/puzzles/estacion1/PZ_1_Celular.h"
#include "game/puzzles/estacion2/PZ_2_Cruz.h"
#include "game/puzzles/estacion2/PZ_2_Espejo.h"
#include "game/puzzles/extras/PZ_Bateria.h"
#include "game/puzzles/extras/PZ_Casete.h"
#include "game/puzzles/extras/PZ_Palanca.h"
#include "game/puzzles/salida/PZ_Puerta_Final.h"
#include "tests/game/puzzles/jugar_nivel.h"

namespace {

using casa::test::JugarNivel;
using Dificultad = ES_EstadoJuego::Dificultad;

// The house on Fantasma, where the enemy ignores the player: only the tapes and the lever play.
struct Casetes : JugarNivel {
  Casetes() : JugarNivel(Dificultad::Fantasma) {}
  engine::AudioSource* fuente = nullptr;

  void Preparar() {
    ASSERT_TRUE(Cargar("casa")) << w().log().dump();
    const JG_Jugador* jugador = world().findObjectOfType<JG_Jugador>();
    ASSERT_TRUE(jugador && jugador->audioJugador);
    fuente = jugador->audioJugador.get();
  }
  PZ_Casete& Casete(const std::string& nombre) {
    PZ_Casete* c = Buscar<PZ_Casete>(nombre);
    EXPECT_NE(c, nullptr) << nombre;
    return *c;
  }
  void Tomar(IT_Interactivo& item, engine::Vector3 lado = engine::Vector3::zero()) {
    ASSERT_TRUE(IrA(item, 1.2f, 20, lado)) << item.gameObject().name;
    Interactuar();
    ASSERT_EQ(EnMano(), &item) << item.gameObject().name;
  }
  // The exposed parameter that the tapes hold down, in dB.
  float Mezcla() const {
    float db = 99;
    ES_EstadoEscena::estadoEscena->audioGlobal->audioMixer().getFloat(
        PZ_Puerta_Final::parametroVolumen, db);
    return db;
  }
  static const std::shared_ptr<engine::AudioClip>& Grabacion(int n) {
    return Sonidos::sonidos->audios_casete.at(static_cast<std::size_t>(n));
  }
  bool Suena(int n) const { return fuente->isPlaying() && fuente->clip == Grabacion(n); }
};

TEST(CasaCasetes, TheTapePlaysThroughThePlayersSourceWithTheMixDownUntilItsEnd) {
  Casetes c;
  ASSERT_NO_FATAL_FAILURE(c.Preparar());
  PZ_Casete& casete = c.Casete("Casete Sala");
  EXPECT_EQ(c.Boton(TipoAccion::Casete), "");
  ASSERT_NO_FATAL_FAILURE(c.Tomar(casete));
  EXPECT_EQ(c.Boton(TipoAccion::Casete), "Casete");
  EXPECT_FALSE(casete.gameObject().activeSelf()) << "the arm shows its own tape model";
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), 0);

  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  ASSERT_TRUE(c.Suena(0));
  EXPECT_FLOAT_EQ(c.fuente->volume, 0.4f);
  EXPECT_FALSE(c.fuente->loop);
  EXPECT_EQ(c.Mezcla(), -20);
  const float largo = c.Grabacion(0)->length();
  EXPECT_LT(c.fuente->time(), 0.2f) << "the release of the tap does not start it again";

  // A second press starts the tape over and moves its end along.
  c.w().stepSeconds(largo / 2);
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  EXPECT_LT(c.fuente->time(), 0.2f);
  c.w().stepSeconds(largo / 2 + 0.5);
  EXPECT_TRUE(c.Suena(0)) << "the first press's end was cancelled";
  EXPECT_EQ(c.Mezcla(), -20);
  c.w().stepSeconds(largo / 2);
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), 0) << "back at the tape's end";
  EXPECT_EQ(c.EnMano(), &casete);

  // Dropped in the middle of the tape: silence and the mix back at once.
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  c.w().stepSeconds(1);
  c.Soltar();
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), 0);
  EXPECT_EQ(c.Boton(TipoAccion::Casete), "") << "no cassette, no button";
  EXPECT_EQ(c.w().log().warningsAndErrors(), 0) << c.w().log().dump();

  // A number outside the library's tapes is the scene data's error: reported, nothing plays
  // and the mix stays.
  casete.numeroCasete = static_cast<int>(Sonidos::sonidos->audios_casete.size());
  ASSERT_NO_FATAL_FAILURE(c.Tomar(casete));
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), 0);
  EXPECT_EQ(c.w().log().warningsAndErrors(), 1) << c.w().log().dump();
  EXPECT_NE(c.w().log().dump().find("outside Sonidos::audios_casete"), std::string::npos);
}

// A stop scheduled for one tape that has since been dropped or replaced must not cut the next
// tape short nor bring the mix back while that one runs, nor undo an ending's silence.
TEST(CasaCasetes, AnEarlierTapesEndNeverCutsALaterTapeShort) {
  Casetes c;
  ASSERT_NO_FATAL_FAILURE(c.Preparar());
  PZ_Casete& sala = c.Casete("Casete Sala");
  PZ_Casete& cine = c.Casete("Casete Cine");
  ASSERT_NO_FATAL_FAILURE(c.Tomar(sala));
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  const double finSala = c.w().gameTime() + c.Grabacion(0)->length();

  // Dropped, then the other tape started before the first one's end.
  c.w().stepSeconds(0.5);
  c.Soltar();
  ASSERT_NO_FATAL_FAILURE(c.Tomar(cine));
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  const double finCine = c.w().gameTime() + c.Grabacion(1)->length();
  ASSERT_LT(c.w().gameTime(), finSala) << "the walk took longer than the first tape";
  c.w().stepSeconds(finSala - c.w().gameTime() + 0.3);
  EXPECT_TRUE(c.Suena(1));
  EXPECT_EQ(c.Mezcla(), -20);

  // Replaced: picking the first tape up again lets the playing one fall, which stops it.
  ASSERT_NO_FATAL_FAILURE(c.Tomar(sala));
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), 0);
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  const double finSegunda = c.w().gameTime() + c.Grabacion(0)->length();
  ASSERT_LT(c.w().gameTime(), finCine);
  c.w().stepSeconds(finCine - c.w().gameTime() + 0.3);
  EXPECT_TRUE(c.Suena(0)) << "the replaced tape's end passed by";
  EXPECT_EQ(c.Mezcla(), -20);

  // The ending silences the house while the tape runs: the tape's end leaves it silent.
  ES_EstadoEscena::estadoEscena->audioGlobal->audioMixer().setFloat(
      PZ_Puerta_Final::parametroVolumen, engine::AudioMixer::minDecibels);
  c.w().stepSeconds(finSegunda - c.w().gameTime() + 0.3);
  EXPECT_FALSE(c.fuente->isPlaying());
  EXPECT_EQ(c.Mezcla(), engine::AudioMixer::minDecibels);
  EXPECT_EQ(c.w().log().warningsAndErrors(), 0) << c.w().log().dump();
}

TEST(CasaPalanca, TheLeverRefusesWithoutTheBatteryAndWithItOpensTheCloset) {
  Casetes c;
  ASSERT_NO_FATAL_FAILURE(c.Preparar());
  auto* palanca = c.world().findObjectOfType<PZ_Palanca>();
  auto* bateria = c.world().findObjectOfType<PZ_Bateria>();
  ASSERT_TRUE(palanca && bateria && palanca->puerta && palanca->bateria);
  IT_Puerta& puerta = *palanca->puerta;
  const engine::Vector3 frente{1, 0, 0};  // the basement side of the west wall

  ASSERT_TRUE(puerta.bloqueada);
  EXPECT_FALSE(puerta._abierta);
  ASSERT_TRUE(c.IrA(*palanca, 1.2f, 30, frente));
  c.Interactuar();
  c.w().stepSeconds(0.4);
  EXPECT_EQ(c.Leyenda(), PZ_Palanca::observacionSinBateria);
  EXPECT_FALSE(palanca->BateriaColocada());
  EXPECT_TRUE(palanca->VisibleParaMano);

  ASSERT_NO_FATAL_FAILURE(c.Tomar(*bateria));
  ASSERT_TRUE(c.IrA(*palanca, 1.2f, 20, frente));
  // One tap of the hand button: its press fits the battery, its release pulls the lever.
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Recoger));
  EXPECT_TRUE(palanca->BateriaColocada());
  EXPECT_TRUE(palanca->bateria->activeSelf());
  EXPECT_TRUE(bateria->Suprimido());
  EXPECT_EQ(c.EnMano(), nullptr);
  EXPECT_TRUE(palanca->Activada());
  EXPECT_TRUE(puerta._abierta);
  EXPECT_FALSE(puerta.bloqueada);
  c.w().step();
  EXPECT_FALSE(palanca->VisibleParaMano);
  engine::AudioSource* sonido = palanca->audioSourcePuerta.get();
  ASSERT_NE(sonido, nullptr);
  c.w().stepSeconds(1.5);
  EXPECT_FALSE(sonido->isPlaying());
  c.w().stepSeconds(0.4);
  EXPECT_TRUE(sonido->isPlaying()) << "the door sound 1.75 s after the pull";

  // Pulled once: a further use changes nothing; what the closet held can be taken.
  c.Interactuar();
  EXPECT_TRUE(puerta._abierta);
  c.w().stepSeconds(2);
  ASSERT_NO_FATAL_FAILURE(c.Tomar(c.Casete("Casete Armario"), frente));
  EXPECT_EQ(c.w().log().warningsAndErrors(), 0) << c.w().log().dump();
}

// The image of the HUD button object `nombre` shows.
bool Muestra(const std::string& nombre) {
  for (const ::Boton& b : UI_Canvas::canvas->botones)
    if (b.nombreBoton == nombre && b.boton)
      return b.boton->gameObject().activeInHierarchy() && b.boton->enabled();
  ADD_FAILURE() << "no button " << nombre;
  return false;
}

TEST(CasaBotones, TheCrossCassetteAndCallButtonsShowOnlyForTheirObjects) {
  Casetes c;
  ASSERT_NO_FATAL_FAILURE(c.Preparar());
  PZ_Casete& casete = c.Casete("Casete Sala");
  auto* celular = c.world().findObjectOfType<PZ_1_Celular>();
  auto* cruz = c.Buscar<PZ_2_Cruz>("Cruz A");
  auto* espejo = c.Buscar<PZ_2_Espejo>("Espejo A");
  auto* otro = c.Buscar<PZ_2_Espejo>("Espejo B");
  ASSERT_TRUE(celular && cruz && espejo && otro);
  for (const char* boton : {"Casete", "Llamar", "UI_Cruz"}) EXPECT_FALSE(Muestra(boton));
  auto* botonCasete = c.world().findObjectOfType<UI_Casete>(true);
  ASSERT_NE(botonCasete, nullptr);

  ASSERT_NO_FATAL_FAILURE(c.Tomar(casete));
  EXPECT_TRUE(Muestra("Casete"));
  ASSERT_TRUE(c.TocarBoton(TipoAccion::Casete));
  EXPECT_EQ(botonCasete->Presionando(), -1) << "pressed and released once shown";
  EXPECT_FALSE(Muestra("Llamar"));

  // The phone in hand lets the cassette fall: the call button, and no cassette button.
  ASSERT_NO_FATAL_FAILURE(c.Tomar(*celular));
  EXPECT_FALSE(Muestra("Casete"));
  EXPECT_TRUE(Muestra("Llamar"));
  // A press where the hidden cassette button is does not reach it.
  const engine::Vector3 donde = botonCasete->transform().position();
  c.input().press(0, {donde.x, donde.y});
  c.w().step();
  EXPECT_NE(botonCasete->Presionando(), 1);
  c.input().release(0);
  c.w().step(2);

  // The cross: only at its own mirror.
  ASSERT_NO_FATAL_FAILURE(c.Tomar(*cruz));
  EXPECT_FALSE(Muestra("Llamar")) << "the phone was let fall";
  ASSERT_TRUE(c.IrA(*otro));
  EXPECT_FALSE(Muestra("UI_Cruz")) << "another mirror";
  ASSERT_TRUE(c.IrA(*espejo));
  EXPECT_TRUE(Muestra("UI_Cruz"));
  for (const char* boton : {"Casete", "Llamar"}) EXPECT_FALSE(Muestra(boton));
  EXPECT_EQ(c.w().log().warningsAndErrors(), 0) << c.w().log().dump();
}

}  // namespace
