/*
 * Drives the enemy's voice lines and the chase music with generated clips and checks which clip
 * ends up on each audio source. A test sets an action or a special event, asks for a line with a
 * forced flag and a probability, and reads the clip's name, which encodes language and array.
 * Queued random numbers make the probability draw predictable, and stepping the world advances
 * playback, the timed repeat and the music's volume. The fixture takes no step itself, so a test
 * can still alter the language or the arrays before the components start.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "game/audio/MS_MusicaPersecucion.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/enemy/EN_Enemigo.h"
#include "game/enemy/EN_Voces.h"
#include "tests/support/headless_world.h"

namespace {

using Accion = EN_Enemigo::Accion;
using Evento = EN_Enemigo::EventoEspecial;

// The sample count follows from the 8000 Hz rate: 0.5 s gives 4000 samples, 4 s gives 32000. If
// the clip cannot be made, the error text is reported and the null pointer is still returned,
// since EXPECT_TRUE does not stop the test.
std::shared_ptr<engine::AudioClip> Clip(const std::string& nombre, float segundos) {
  std::string error;
  const std::vector<float> muestras(static_cast<std::size_t>(8000 * segundos), 0.1f);
  auto c = engine::AudioClip::fromFloats(nombre, 1, 8000, muestras, error);
  EXPECT_TRUE(c) << error;
  return c;
}

// The voices on their own, at 60 frames a second: one half-second take per group, named
// "<language>/<array>", and a chase theme of two versions.
struct EnemigoVoces : ::testing::Test {
  casa::test::HeadlessWorld w;
  ES_EstadoJuego* estado = nullptr;
  EN_Enemigo* enemigo = nullptr;
  engine::AudioSource* fuente = nullptr;
  EN_Voces* voces = nullptr;
  MS_MusicaPersecucion* musica = nullptr;

  void SetUp() override {
    estado = &w.add<ES_EstadoJuego>("Estado Juego");
    enemigo = &w.add<EN_Enemigo>("Enemigo");
    fuente = &enemigo->gameObject().addComponent<engine::AudioSource>();
    voces = &enemigo->gameObject().addComponent<EN_Voces>();
    voces->enemigo = enemigo;
    voces->audioEnemigo = fuente;
    // Equal bounds leave no spread in the wait, so the repeat falls 2 s after a line and can be
    // tested by time.
    voces->tiempoMinimo = voces->tiempoMaximo = 2;
    Llenar(voces->vocesEspañol, "es");
    Llenar(voces->vocesIngles, "en");

    engine::GameObject& m = w.create("Musica");
    auto& tema = m.addComponent<engine::AudioSource>();
    tema.loop = true;
    musica = &m.addComponent<MS_MusicaPersecucion>();
    musica->audioSource = &tema;
    musica->versiones = {Clip("tema0", 4), Clip("tema1", 4)};
    voces->musicaPersecucion = musica;
  }
  static void Llenar(EN_Voces_Contenido& c, const std::string& idioma) {
    // Goes through the table of member pointers, so every array listed in Campos gets one group
    // with one clip named after it, and the expected names need no second list.
    for (const auto& campo : EN_Voces_Contenido::Campos())
      (c.*campo.grupos).push_back({{Clip(idioma + "/" + campo.nombre, 0.5f)}});
  }
  // Names the clip set on the source whether or not it is still playing; tests that care about
  // silence also ask isPlaying.
  std::string Sonando() const { return fuente->clip ? fuente->clip->name : "(silence)"; }
  void Sacar(int r) { w.world().random().queueInt(r); }
};

TEST_F(EnemigoVoces, ElEventoVaAntesQueLaAccionYSeConsume) {
  struct Caso {
    Evento evento;
    Accion accion;
    const char* linea;
  };
  // The first four rows have no event, so the action picks the line. The others pair an event with
  // an action that has a line of its own, and the event's line must win.
  const Caso casos[] = {
      {Evento::Nulo, Accion::Patrullar, "es/patrullar"},
      {Evento::Nulo, Accion::Observar, "es/observar"},
      {Evento::Nulo, Accion::Perseguir, "es/perseguir"},
      {Evento::Nulo, Accion::Atacar, "es/atacar"},
      {Evento::VerDron, Accion::Patrullar, "es/verDron"},
      {Evento::EscucharMuñeco, Accion::Observar, "es/escucharMuñeco"},
      {Evento::EscucharTelefono, Accion::Patrullar, "es/escucharTelefono"},
      {Evento::RomperTelefono, Accion::Atacar, "es/romperTelefono"},
      {Evento::EscucharCrujido, Accion::Perseguir, "es/escucharCrujido"},
  };
  w.step();
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linea);
    voces->Actualizar_Accion(c.accion);
    voces->Actualizar_EventoEspecial(c.evento);
    voces->ReproducirVoz(true, 100);
    EXPECT_EQ(Sonando(), c.linea);
    EXPECT_TRUE(fuente->isPlaying());
    EXPECT_EQ(voces->eventoEspecial(), Evento::Nulo);
  }
  EXPECT_EQ(w.log().warningsAndErrors(), 0) << w.log().dump();
}

TEST_F(EnemigoVoces, ElIdiomaDelEstadoDeJuegoEligeElContenido) {
  estado->AsignarIdioma(ES_EstadoJuego::Idioma::Ingles);
  w.step();
  voces->Actualizar_Accion(Accion::Atacar);
  voces->ReproducirVoz(true, 100);
  EXPECT_EQ(Sonando(), "en/atacar");
}

// Forced lines cut the one playing, unforced ones wait for silence; the draw from 1 to 100
// plays the line when it is at most the probability; a knocked-down enemy says nothing.
TEST_F(EnemigoVoces, ForzadaProbabilidadYNeutralizado) {
  w.step();
  voces->Actualizar_Accion(Accion::Patrullar);
  voces->ReproducirVoz(true, 100);
  ASSERT_EQ(Sonando(), "es/patrullar");

  voces->Actualizar_Accion(Accion::Observar);
  Sacar(1);
  voces->ReproducirVoz(false, 30);
  EXPECT_EQ(Sonando(), "es/patrullar") << "dropped while a line plays";
  // If the dropped request never reached its draw, the 1 is still queued and would be taken in
  // place of the 31 queued next.
  w.world().random().clearQueued();

  struct Caso {
    int sorteo;
    bool suena;
  };
  for (const Caso c : {Caso{31, false}, Caso{30, true}}) {
    SCOPED_TRACE(c.sorteo);
    // The failing draw uses an action not heard so far, so a line played by mistake would show as
    // "es/atacar" instead of leaving "es/patrullar" in place.
    voces->Actualizar_Accion(c.suena ? Accion::Perseguir : Accion::Atacar);
    Sacar(c.sorteo);
    voces->ReproducirVoz(true, 30);
    EXPECT_EQ(Sonando(), c.suena ? "es/perseguir" : "es/patrullar");
  }

  fuente->stop();
  voces->Actualizar_EventoEspecial(Evento::VerDron);
  enemigo->_neutralizado = true;
  voces->ReproducirVoz(true, 100);
  EXPECT_FALSE(fuente->isPlaying());
  EXPECT_EQ(voces->eventoEspecial(), Evento::VerDron) << "the event waits for the next line";
  enemigo->_neutralizado = false;
  // An unforced request is enough because the source was stopped above. The event kept during the
  // knock-down is spoken now, and a probability of 150 still plays the line.
  voces->ReproducirVoz(false, 150);
  EXPECT_EQ(Sonando(), "es/verDron");
  EXPECT_EQ(w.log().warningsAndErrors(), 1) << "the probability above 100 is logged";
}

// After a line the repeat is due between the two bounds; it says another line of the action
// once the source is quiet.
TEST_F(EnemigoVoces, LaRepeticionDiceOtraLineaDeLaAccion) {
  w.step();
  voces->Actualizar_Accion(Accion::Observar);
  voces->ReproducirVoz(true, 100);
  EXPECT_TRUE(voces->isInvoking(EN_Voces::operacionRepetir));
  w.stepSeconds(1);
  EXPECT_FALSE(fuente->isPlaying());
  // This makes 2.1 s since the first line: the repeat started at about 2 s and its half-second
  // take is still playing. At the earlier check, after 1 s, the first take had ended and the
  // repeat was not yet due.
  w.stepSeconds(1.1);
  EXPECT_TRUE(fuente->isPlaying());
  EXPECT_EQ(Sonando(), "es/observar");
}

// Turning the chase on moves to the next version only while the theme is quiet, wrapping at the
// end; the volume eases by 5 % of the gap a frame towards 0.2 and one sixth of that towards 0.
TEST_F(EnemigoVoces, MusicaDePersecucionVersionesYVolumen) {
  w.step();
  voces->MusicaPersecucion(true);
  EXPECT_EQ(musica->VersionActual(), 1) << "the first switch plays the second entry";
  EXPECT_EQ(musica->audioSource->clip->name, "tema1");
  w.step();
  EXPECT_NEAR(musica->volumen, 0.2f * 0.05f, 1e-5f);
  // About 120 frames, each keeping 95 % of the gap, leave well under 1 % of it, so the volume is
  // almost 0.2.
  w.stepSeconds(2);
  EXPECT_GT(musica->volumen, 0.19f);
  EXPECT_FLOAT_EQ(musica->audioSource->volume, musica->volumen);

  voces->MusicaPersecucion(false);
  const float antes = musica->volumen;
  w.step();
  EXPECT_NEAR(musica->volumen, antes - antes * 0.05f / 6, 1e-5f);
  voces->MusicaPersecucion(true);
  EXPECT_EQ(musica->VersionActual(), 1) << "still audible: the same version";

  voces->MusicaPersecucion(false);
  // The fade out is much slower: each frame removes about 0.83 % of the volume, so 360 frames
  // leave some 5 % of it, near 0.01 from 0.2.
  w.stepSeconds(6);
  ASSERT_LT(musica->audioSource->volume, 0.1f);
  voces->MusicaPersecucion(true);
  EXPECT_EQ(musica->VersionActual(), 0) << "wrapped";
  EXPECT_EQ(musica->audioSource->clip->name, "tema0");
}

// Empty arrays in the data: one error each when the level starts, then silence, never a read
// out of range.
TEST_F(EnemigoVoces, ArreglosVaciosSeInformanYNoSeLeenFueraDeRango) {
  // Three kinds of gap: an array without groups, a group without clips and a theme without
  // versions. They are made before the first step because that is when the data is checked.
  voces->vocesEspañol.atacar.clear();
  voces->vocesEspañol.observar[0].audios.clear();
  musica->versiones.clear();
  w.step();
  EXPECT_TRUE(w.log().contains("field 'vocesEspañol.atacar' is empty")) << w.log().dump();
  EXPECT_TRUE(w.log().contains("field 'vocesEspañol.observar[0].audios' is empty"));
  EXPECT_TRUE(w.log().contains("field 'versiones' is empty"));
  EXPECT_EQ(w.log().warningsAndErrors(), 3) << w.log().dump();
  for (Accion a : {Accion::Atacar, Accion::Observar}) {
    voces->Actualizar_Accion(a);
    voces->ReproducirVoz(true, 100);
    EXPECT_EQ(fuente->clip, nullptr);
  }
  // With no versions there is nothing to advance to, so the index must stay at 0 instead of moving
  // to 1 as it does with two.
  voces->MusicaPersecucion(true);
  EXPECT_EQ(musica->VersionActual(), 0);
}

}  // namespace
