/*
 * Holds the state of a code-entry screen as separate members instead of a table: a set of codes, a
 * set of events to fire and a set of captions to show. No container pairs them, so the link
 * between a code and its event or caption rests on the member names. The codes are instance
 * strings with defaults written in capitals, which is why typed text has to be raised to capitals
 * before an exact comparison can match.
 */
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/scene_event.h"
#include "engine/render/renderer.h"
#include "engine/ui/input_field.h"

// The secret-code screen: typed letters become capitals, and confirming compares the text with
// the 24 codes; each matching code fires its events and shows its caption. Code 10 also shows a
// remote picture.
class YouTubersSecrets : public engine::Behaviour {
  CASA_TYPE(YouTubersSecrets, engine::Behaviour)

 public:
  engine::Ref<engine::InputField> MyInput;
  engine::Ref<engine::InputField> UserInput;
  std::string USERINPUT;
  // Letters in a code must be capitals: input is raised before the comparison, so a code holding a
  // small letter could not be matched. Digits pass through unchanged.
  std::string password = "CASA01";
  std::string password2 = "CASA02";
  std::string password3 = "CASA03";
  std::string password4 = "CASA04";
  std::string password5 = "CASA05";
  std::string password6 = "CASA06";
  std::string password7 = "CASA07";
  std::string password8 = "CASA08";
  std::string password9 = "CASA09";
  std::string password10 = "CASA10";
  std::string password11 = "CASA11";
  std::string password12 = "CASA12";
  std::string password13 = "CASA13";
  std::string password14 = "CASA14";
  std::string password15 = "CASA15";
  std::string password16 = "CASA16";
  std::string password17 = "CASA17";
  std::string password18 = "CASA18";
  std::string password19 = "CASA19";
  std::string password20 = "CASA20";
  std::string password21 = "CASA21";
  std::string password22 = "CASA22";
  std::string password23 = "CASA23";
  std::string password24 = "CASA24";
  engine::SceneEvent eventoCodigo1;
  engine::SceneEvent eventoCodigo2;
  engine::SceneEvent eventoCodigo3;
  engine::SceneEvent eventoCodigo4;
  engine::SceneEvent eventoCodigo5;
  engine::SceneEvent eventoCodigo6;
  engine::SceneEvent eventoCodigo7;
  engine::SceneEvent eventoCodigo8;
  engine::SceneEvent eventoCodigo9;
  engine::SceneEvent eventoCodigo10;
  engine::SceneEvent eventoCodigo11;
  engine::SceneEvent eventoCodigo12;
  engine::SceneEvent eventoCodigo13;
  engine::SceneEvent eventoCodigo14;
  engine::SceneEvent eventoCodigo15;
  engine::SceneEvent eventoCodigo16;
  // The numbering steps from 16 to 18 here and again in the captions, and ends at 23, so codes 17
  // and 24 have no event or caption of the same number.
  engine::SceneEvent eventoCodigo18;
  engine::SceneEvent eventoCodigo19;
  engine::SceneEvent eventoCodigo20;
  engine::SceneEvent eventoCodigo21;
  engine::SceneEvent eventoCodigo22;
  engine::SceneEvent eventoCodigo23;
  engine::SceneEvent StrEvent;
  engine::SceneEvent StrimerSecondEvent;
  std::string infoCodigo1;
  std::string infoCodigo2;
  std::string infoCodigo3;
  std::string infoCodigo4;
  std::string infoCodigo5;
  std::string infoCodigo6;
  std::string infoCodigo7;
  std::string infoCodigo8;
  std::string infoCodigo9;
  std::string infoCodigo10;
  std::string infoCodigo11;
  std::string infoCodigo12;
  std::string infoCodigo13;
  std::string infoCodigo14;
  std::string infoCodigo15;
  std::string infoCodigo16;
  std::string infoCodigo18;
  std::string infoCodigo19;
  std::string infoCodigo20;
  std::string infoCodigo21;
  std::string infoCodigo22;
  std::string infoCodigo23;
  std::string StrInfo;
  // Has to point at an image, since the picture shown for code 10 is fetched from it.
  std::string URLCodigo10 = "https://casa-juego.example/extras/codigo10.png";
  engine::Ref<engine::Renderer> RendererMy;
  std::string ErrorInfo;
  engine::SceneEvent ErrorBad;

  void awake() override;
  void CheckPassword();
  // The capital of an ASCII letter, whatever the machine's locale; other characters as typed.
  static char SetToUpper(char c);

 private:
  // A routine and not a plain call, because a remote picture takes time to arrive.
  engine::Routine LoadImgCodigo10();
};
