#include "game/save/ES_Anuncios_Controlador.h"

void ES_Anuncios_Controlador::Inicializar() {}
