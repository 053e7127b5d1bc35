#pragma once

// The extras switched on in this run; never saved.
struct ES_Extras_Activos {
  int poder_Activado = 0;
  int huevoDeOro_Activado = 0;
};
