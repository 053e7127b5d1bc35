#pragma once

#include "engine/core/enum.h"

// The player's actions. The numbers are fixed: the router tests them as bits of a 32-bit mask
// and the action-set cache compares them as integers.
CASA_ENUM(TipoAccion, Recoger = 0, Soltar = 1, Manejar = 2, Acelerar = 3, Frenar = 4,
          DejarDeUsar = 5, Entrar = 6, Salir = 7, Usar_ObjetoRecodigo = 8, Observar = 9,
          MoverArriba = 10, MoverAbajo = 11, MoverIzquierda = 12, MoverDerecha = 13,
          BajarGancho = 14, SinFlechas = 15, Moverse = 16, MirarAlrededor = 17, Llamar = 18,
          Agacharse = 19, Disparar = 20, DejarEnSuelo = 21, Conducto = 22, Casete = 23)
