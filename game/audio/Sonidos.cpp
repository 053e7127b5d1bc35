/*
 * Registers the members of the level's sound bank under their names and publishes the live
 * instance through the static `sonidos`. The bank plays nothing itself: callers reach it through
 * that reference and read the member they need. The header only forward-declares
 * `MS_MusicaPersecucion`, so its full definition is included here.
 */
#include "game/audio/Sonidos.h"

#include "game/audio/MS_MusicaPersecucion.h"

// Each string repeats its member's name exactly. A new sound needs a declaration in the header and
// a line here, and renaming a member means changing both the pointer and the string.
CASA_REFLECT(Sonidos, "Sonidos") {
  t.field("puerta_abriendose", &Sonidos::puerta_abriendose);
  t.field("puerta_cerrandose", &Sonidos::puerta_cerrandose);
  t.field("stdoorOpen", &Sonidos::stdoorOpen);
  t.field("stdoorClose", &Sonidos::stdoorClose);
  t.field("OpenMetFence", &Sonidos::OpenMetFence);
  t.field("CloseMetFence", &Sonidos::CloseMetFence);
  t.field("OpenLocker", &Sonidos::OpenLocker);
  t.field("CloseLocker", &Sonidos::CloseLocker);
  t.field("cajon_abriendose", &Sonidos::cajon_abriendose);
  t.field("metal_1", &Sonidos::metal_1);
  t.field("metal_2", &Sonidos::metal_2);
  t.field("suspenso_1", &Sonidos::suspenso_1);
  t.field("voces_1", &Sonidos::voces_1);
  t.field("agarrarObjeto_1", &Sonidos::agarrarObjeto_1);
  t.field("baulAbriendose", &Sonidos::baulAbriendose);
  t.field("colocarObjeto", &Sonidos::colocarObjeto);
  t.field("abrirCajaFuerte", &Sonidos::abrirCajaFuerte);
  t.field("autoDeJuguete", &Sonidos::autoDeJuguete);
  t.field("maquina_comenzar", &Sonidos::maquina_comenzar);
  t.field("maquina_ganaste", &Sonidos::maquina_ganaste);
  t.field("maquina_ingresar_moneda", &Sonidos::maquina_ingresar_moneda);
  t.field("maquina_loop_mover", &Sonidos::maquina_loop_mover);
  t.field("maquina_musica", &Sonidos::maquina_musica);
  t.field("marcador_girar", &Sonidos::marcador_girar);
  t.field("puerta_cerrada", &Sonidos::puerta_cerrada);
  t.field("puerta_metal_abrir", &Sonidos::puerta_metal_abrir);
  // The ñ appears in the string as well as in the identifier, so saving this file in another
  // encoding could change the registered name.
  t.field("expulsar_muñeco", &Sonidos::expulsar_muñeco);
  t.field("escopeta_disparo", &Sonidos::escopeta_disparo);
  t.field("escopeta_recarga", &Sonidos::escopeta_recarga);
  t.field("abrir_puerta_pequeña_1", &Sonidos::abrir_puerta_pequeña_1);
  t.field("acuchillar", &Sonidos::acuchillar);
  t.field("cuerpo_golpeando_suelo", &Sonidos::cuerpo_golpeando_suelo);
  t.field("bajar_palanca", &Sonidos::bajar_palanca);
  t.field("cerrar_compuerta", &Sonidos::cerrar_compuerta);
  t.field("estas_muerto", &Sonidos::estas_muerto);
  t.field("puerta_abriendose_y_rechinando", &Sonidos::puerta_abriendose_y_rechinando);
  t.field("cardReaderOpen", &Sonidos::cardReaderOpen);
  t.field("SugarShakee", &Sonidos::SugarShakee);
  t.field("PlaceStickMMMM", &Sonidos::PlaceStickMMMM);
  t.field("PlaceLever", &Sonidos::PlaceLever);
  // From here to `audios_casete` the members are lists of clips, not single ones. A list may be
  // empty, so a caller has to check its size before it picks an entry.
  t.field("piso_cruje", &Sonidos::piso_cruje);
  t.field("caida_botella", &Sonidos::caida_botella);
  t.field("caida_metal", &Sonidos::caida_metal);
  t.field("SugarDrop", &Sonidos::SugarDrop);
  t.field("MetLeverDrop", &Sonidos::MetLeverDrop);
  t.field("CardDrop", &Sonidos::CardDrop);
  t.field("StickDrop", &Sonidos::StickDrop);
  t.field("lolliDrop", &Sonidos::lolliDrop);
  t.field("audios_casete", &Sonidos::audios_casete);
  // The last five are references to components in the scene, not clips; `musicaPersecucion` points
  // to the behaviour that drives the chase theme, the others straight to audio sources.
  t.field("musicaAmbiente", &Sonidos::musicaAmbiente);
  t.field("musicaPersecucion", &Sonidos::musicaPersecucion);
  t.field("sonidoAmbiente", &Sonidos::sonidoAmbiente);
  t.field("sonidoFinal", &Sonidos::sonidoFinal);
  t.field("vocesAmbiente", &Sonidos::vocesAmbiente);
}

// The instance that wakes last takes the reference. Code that runs before this point finds it
// empty, or still set by an earlier level's bank.
void Sonidos::awake() { sonidos = this; }
