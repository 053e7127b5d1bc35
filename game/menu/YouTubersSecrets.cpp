/*
 * Compares a typed code with a table of codes set on the component and runs what belongs to each
 * match. CheckPassword reads the input field and walks the table; a matching row fires its scene
 * events, then shows its caption, and one row also starts a picture download. The table holds
 * pointers to members, so the codes, events and captions come from the component being checked.
 * The download runs as a routine of its own and reports its failure through a caption and an
 * event.
 */
#include "game/menu/YouTubersSecrets.h"

#include <array>
#include <vector>

#include "engine/net/web_request.h"
#include "game/extras/ES_ImagenRemota.h"
#include "game/extras/ES_Leyenda.h"

CASA_REFLECT(YouTubersSecrets, "YouTubersSecrets") {
  t.field("MyInput", &YouTubersSecrets::MyInput);
  t.field("UserInput", &YouTubersSecrets::UserInput);
  t.field("USERINPUT", &YouTubersSecrets::USERINPUT);
  t.field("password", &YouTubersSecrets::password);
  t.field("password2", &YouTubersSecrets::password2);
  t.field("password3", &YouTubersSecrets::password3);
  t.field("password4", &YouTubersSecrets::password4);
  t.field("password5", &YouTubersSecrets::password5);
  t.field("password6", &YouTubersSecrets::password6);
  t.field("password7", &YouTubersSecrets::password7);
  t.field("password8", &YouTubersSecrets::password8);
  t.field("password9", &YouTubersSecrets::password9);
  t.field("password10", &YouTubersSecrets::password10);
  t.field("password11", &YouTubersSecrets::password11);
  t.field("password12", &YouTubersSecrets::password12);
  t.field("password13", &YouTubersSecrets::password13);
  t.field("password14", &YouTubersSecrets::password14);
  t.field("password15", &YouTubersSecrets::password15);
  t.field("password16", &YouTubersSecrets::password16);
  t.field("password17", &YouTubersSecrets::password17);
  t.field("password18", &YouTubersSecrets::password18);
  t.field("password19", &YouTubersSecrets::password19);
  t.field("password20", &YouTubersSecrets::password20);
  t.field("password21", &YouTubersSecrets::password21);
  t.field("password22", &YouTubersSecrets::password22);
  t.field("password23", &YouTubersSecrets::password23);
  // This code has no event or caption of its own; it is a second way into the row of password22.
  t.field("password24", &YouTubersSecrets::password24);
  t.field("eventoCodigo1", &YouTubersSecrets::eventoCodigo1);
  t.field("eventoCodigo2", &YouTubersSecrets::eventoCodigo2);
  t.field("eventoCodigo3", &YouTubersSecrets::eventoCodigo3);
  t.field("eventoCodigo4", &YouTubersSecrets::eventoCodigo4);
  t.field("eventoCodigo5", &YouTubersSecrets::eventoCodigo5);
  t.field("eventoCodigo6", &YouTubersSecrets::eventoCodigo6);
  t.field("eventoCodigo7", &YouTubersSecrets::eventoCodigo7);
  t.field("eventoCodigo8", &YouTubersSecrets::eventoCodigo8);
  t.field("eventoCodigo9", &YouTubersSecrets::eventoCodigo9);
  t.field("eventoCodigo10", &YouTubersSecrets::eventoCodigo10);
  t.field("eventoCodigo11", &YouTubersSecrets::eventoCodigo11);
  t.field("eventoCodigo12", &YouTubersSecrets::eventoCodigo12);
  t.field("eventoCodigo13", &YouTubersSecrets::eventoCodigo13);
  t.field("eventoCodigo14", &YouTubersSecrets::eventoCodigo14);
  t.field("eventoCodigo15", &YouTubersSecrets::eventoCodigo15);
  t.field("eventoCodigo16", &YouTubersSecrets::eventoCodigo16);
  t.field("eventoCodigo18", &YouTubersSecrets::eventoCodigo18);
  t.field("eventoCodigo19", &YouTubersSecrets::eventoCodigo19);
  t.field("eventoCodigo20", &YouTubersSecrets::eventoCodigo20);
  t.field("eventoCodigo21", &YouTubersSecrets::eventoCodigo21);
  t.field("eventoCodigo22", &YouTubersSecrets::eventoCodigo22);
  t.field("eventoCodigo23", &YouTubersSecrets::eventoCodigo23);
  // The row of password17 fires these two in place of a numbered event. StrEvent also follows the
  // numbered events of codes 8, 19, 20 and 21, so a change to its bindings reaches five rows.
  t.field("StrEvent", &YouTubersSecrets::StrEvent);
  t.field("StrimerSecondEvent", &YouTubersSecrets::StrimerSecondEvent);
  t.field("infoCodigo1", &YouTubersSecrets::infoCodigo1);
  t.field("infoCodigo2", &YouTubersSecrets::infoCodigo2);
  t.field("infoCodigo3", &YouTubersSecrets::infoCodigo3);
  t.field("infoCodigo4", &YouTubersSecrets::infoCodigo4);
  t.field("infoCodigo5", &YouTubersSecrets::infoCodigo5);
  t.field("infoCodigo6", &YouTubersSecrets::infoCodigo6);
  t.field("infoCodigo7", &YouTubersSecrets::infoCodigo7);
  t.field("infoCodigo8", &YouTubersSecrets::infoCodigo8);
  t.field("infoCodigo9", &YouTubersSecrets::infoCodigo9);
  t.field("infoCodigo10", &YouTubersSecrets::infoCodigo10);
  t.field("infoCodigo11", &YouTubersSecrets::infoCodigo11);
  t.field("infoCodigo12", &YouTubersSecrets::infoCodigo12);
  t.field("infoCodigo13", &YouTubersSecrets::infoCodigo13);
  t.field("infoCodigo14", &YouTubersSecrets::infoCodigo14);
  t.field("infoCodigo15", &YouTubersSecrets::infoCodigo15);
  t.field("infoCodigo16", &YouTubersSecrets::infoCodigo16);
  t.field("infoCodigo18", &YouTubersSecrets::infoCodigo18);
  t.field("infoCodigo19", &YouTubersSecrets::infoCodigo19);
  t.field("infoCodigo20", &YouTubersSecrets::infoCodigo20);
  t.field("infoCodigo21", &YouTubersSecrets::infoCodigo21);
  t.field("infoCodigo22", &YouTubersSecrets::infoCodigo22);
  t.field("infoCodigo23", &YouTubersSecrets::infoCodigo23);
  // Caption for password17, which has no numbered one.
  t.field("StrInfo", &YouTubersSecrets::StrInfo);
  t.field("URLCodigo10", &YouTubersSecrets::URLCodigo10);
  t.field("RendererMy", &YouTubersSecrets::RendererMy);
  // This caption and ErrorBad below belong to a failed picture download; a code that matches
  // nothing triggers neither.
  t.field("ErrorInfo", &YouTubersSecrets::ErrorInfo);
  t.field("ErrorBad", &YouTubersSecrets::ErrorBad);
  t.op("CheckPassword", &YouTubersSecrets::CheckPassword);
}

namespace {

using S = YouTubersSecrets;
using Codigo = std::string S::*;
using Evento = engine::SceneEvent S::*;

// One row of the code table: up to two codes, the events fired in order and the caption.
struct Fila {
  // A match with any one of these is enough to run the row.
  std::vector<Codigo> codigos;
  // Fired from first to last, so with two entries the numbered event, where there is one, comes
  // before the shared one.
  std::vector<Evento> eventos;
  Codigo info;
  // True only in the row of password10; the other rows leave it out and get the default.
  bool imagen = false;
};

const std::vector<Fila>& Tabla() {
  // Built on the first call and then shared by all instances, which works because the rows hold no
  // values of any one component. A new code needs its member, its reflected field and a row here.
  static const std::vector<Fila> tabla = {
      {{&S::password}, {&S::eventoCodigo1}, &S::infoCodigo1},
      {{&S::password2}, {&S::eventoCodigo2}, &S::infoCodigo2},
      {{&S::password3}, {&S::eventoCodigo3}, &S::infoCodigo3},
      {{&S::password4}, {&S::eventoCodigo4}, &S::infoCodigo4},
      {{&S::password5}, {&S::eventoCodigo5}, &S::infoCodigo5},
      {{&S::password6}, {&S::eventoCodigo6}, &S::infoCodigo6},
      {{&S::password7}, {&S::eventoCodigo7}, &S::infoCodigo7},
      {{&S::password8}, {&S::eventoCodigo8, &S::StrEvent}, &S::infoCodigo8},
      {{&S::password9}, {&S::eventoCodigo9}, &S::infoCodigo9},
      {{&S::password10}, {&S::eventoCodigo10}, &S::infoCodigo10, true},
      {{&S::password11}, {&S::eventoCodigo11}, &S::infoCodigo11},
      {{&S::password12}, {&S::eventoCodigo12}, &S::infoCodigo12},
      {{&S::password13}, {&S::eventoCodigo13}, &S::infoCodigo13},
      {{&S::password14}, {&S::eventoCodigo14}, &S::infoCodigo14},
      {{&S::password15}, {&S::eventoCodigo15}, &S::infoCodigo15},
      {{&S::password16}, {&S::eventoCodigo16}, &S::infoCodigo16},
      {{&S::password17}, {&S::StrEvent, &S::StrimerSecondEvent}, &S::StrInfo},
      {{&S::password18}, {&S::eventoCodigo18}, &S::infoCodigo18},
      {{&S::password19}, {&S::eventoCodigo19, &S::StrEvent}, &S::infoCodigo19},
      {{&S::password20}, {&S::eventoCodigo20, &S::StrEvent}, &S::infoCodigo20},
      {{&S::password21}, {&S::eventoCodigo21, &S::StrEvent}, &S::infoCodigo21},
      {{&S::password22, &S::password24}, {&S::eventoCodigo22}, &S::infoCodigo22},
      {{&S::password23}, {&S::eventoCodigo23}, &S::infoCodigo23},
  };
  return tabla;
}

}  // namespace

void YouTubersSecrets::awake() {
  // The filter goes on MyInput, while CheckPassword reads UserInput, so the upper-casing reaches
  // the comparison only when both refer to the same field.
  if (engine::InputField* campo = MyInput.get()) campo->onValidateInput = &SetToUpper;
}

char YouTubersSecrets::SetToUpper(char c) {
  // Shifts a to z by their distance from 'a': 'q' is 16 past 'a', and 16 past 'A' is 'Q'. Digits,
  // signs and characters outside that range pass through unchanged.
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

void YouTubersSecrets::CheckPassword() {
  engine::InputField* campo = UserInput.get();
  if (!campo) {
    logErrorOnce("sin_campo", "has no UserInput field to read the code from");
    return;
  }
  USERINPUT = campo->text();
  // An empty text never matches, not even an empty code.
  if (USERINPUT.empty()) return;
  // The loop does not stop at a match: if two rows hold the same code, both run, in table order.
  // With no match it ends without any visible reaction.
  for (const Fila& fila : Tabla()) {
    bool coincide = false;
    // The comparison is exact, including case. The flag gathers the row's codes before anything
    // fires, so a row runs once even when both of its codes equal the text.
    for (const Codigo codigo : fila.codigos) coincide = coincide || this->*codigo == USERINPUT;
    if (!coincide) continue;
    // The events run before the caption is shown, so their handlers act first.
    for (const Evento evento : fila.eventos) (this->*evento).invoke();
    ES_Leyenda::Observar(*this, this->*fila.info);
    // The routine waits for the network across later frames, so this method returns without
    // waiting for the picture.
    if (fila.imagen) startRoutine(LoadImgCodigo10());
  }
}

// Fetches the picture for code 10 and puts it on RendererMy. It has three outcomes: the picture is
// shown, the picture arrived but could not be placed, or no texture came back.
engine::Routine YouTubersSecrets::LoadImgCodigo10() {
  // The request handle lives in the coroutine's frame across the wait, because both the texture
  // and the failure report are read from it afterwards.
  const auto peticion = engine::WebRequest::getPicture(world(), URLCodigo10, this);
  co_await peticion;
  if (auto textura = ES_ImagenRemota::Textura(*peticion)) {
    // The texture is moved into this call, so it must not be used after it.
    if (!ES_ImagenRemota::Poner(RendererMy, std::move(textura)))
      logError("has no RendererMy to show the picture of code 10 on");
    // A picture that arrived but found no renderer is only logged; leaving here keeps the
    // download's error caption and event out of that case.
    co_return;
  }
  // Reached only when the finished request gave no texture: the failure is reported first, then
  // the player sees the caption, and the scene's error event comes last.
  ES_ImagenRemota::Informar(*this, "the picture of code 10", *peticion);
  ES_Leyenda::Observar(*this, ErrorInfo);
  ErrorBad.invoke();
}
