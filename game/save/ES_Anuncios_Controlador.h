#pragma once

// Owner of the advert-settings records. The game-wide state creates it and initialises it at
// its set-up step; loading and saving the records comes with the advert settings screens.
class ES_Anuncios_Controlador {
 public:
  void Inicializar();
};
