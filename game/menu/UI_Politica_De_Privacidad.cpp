#include "game/menu/UI_Politica_De_Privacidad.h"

#include "engine/net/web_page.h"

CASA_REFLECT(UI_Politica_De_Privacidad, "UI_Politica_De_Privacidad") {
  t.field("urlPoliticaDePrivacidad", &UI_Politica_De_Privacidad::urlPoliticaDePrivacidad);
  t.op("Abrir_Politica_De_Privacidad", &UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad);
}

// Whether a browser opened is not the game's concern; the page opener logs its own failures.
void UI_Politica_De_Privacidad::Abrir_Politica_De_Privacidad() {
  engine::WebPage::open(urlPoliticaDePrivacidad);
}
