/*
 * Turns the saved unlock lists and the catalogue's weights into one category for each kind of
 * skin, then draws from them. A draw rebuilds the categories, shuffles them and works on the front
 * one; a category that can give nothing is dropped and the next takes its place. The draw uses up
 * `categorias` as it goes, so afterwards the list is not a full picture until `Actualizar_Datos`
 * runs again.
 */
#include "game/menu/SC_SistemaCofre.h"

#include <cmath>
#include <cstddef>

#include "engine/core/world.h"
#include "game/core/ES_EstadoJuego.h"
#include "game/core/ES_Probabilidad.h"
#include "game/core/ES_Utilidades.h"
#include "game/menu/UI_VisualizadorSkins.h"
#include "game/save/ES_Datos_Contenido.h"

CASA_REFLECT(SC_SistemaCofre, "SC_SistemaCofre") {
  t.op("Actualizar_Datos", &SC_SistemaCofre::Actualizar_Datos);
}

namespace {

using TipoSkin = ES_Datos_Controlador::TipoSkin;

// A weight that cannot take part in a draw counts as none.
float Peso(const ES_Skin_Contenedor* skin) {
  // A NaN or infinite weight would spoil the sum and with it the whole draw, and a negative one
  // would take away from the other skins' share.
  if (!skin || !std::isfinite(skin->probabilidad) || skin->probabilidad < 0) return 0;
  return skin->probabilidad;
}

const ES_Datos::Desbloqueados& Desbloqueados(const ES_Datos& datos, TipoSkin tipo) {
  switch (tipo) {
    case TipoSkin::Gorro:
      return datos.skinsGorro_Desbloqueado;
    case TipoSkin::Arma:
      return datos.skinsArma_Desbloqueado;
    case TipoSkin::Puerta:
      return datos.skinsPuerta_Desbloqueado;
    case TipoSkin::Muñeco:
      return datos.skinsMuñeco_Desbloqueado;
    case TipoSkin::PantallaCine:
      return datos.skinsPantallaCine_Desbloqueado;
    case TipoSkin::Dron:
      break;
  }
  // Reached through the `Dron` case; having the return here gives the function a result for every
  // value of `tipo`.
  return datos.skinsDron_Desbloqueado;
}

}  // namespace

SC_SistemaCofre::CategoriaCofre::CategoriaCofre(int index,
                                                const ES_Datos::Desbloqueados& desbloqueados)
    : index(index) {
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  const ES_Datos_Contenido* contenido = estado ? estado->DatosContenido().get() : nullptr;
  for (std::size_t i = 0; i < desbloqueados.size(); ++i) {
    const int skin = static_cast<int>(i);
    // A skin's position in the unlock list is also its catalogue index. Without a catalogue or a
    // record the entry is still added, with weight 0, so the positions keep matching.
    const auto* registro =
        contenido ? contenido->ObtenerSkin_Contenedor(skin, static_cast<TipoSkin>(index)) : nullptr;
    skinsEstados.push_back({skin, desbloqueados[i], Peso(registro)});
  }
}

std::vector<float> SC_SistemaCofre::CategoriaCofre::ObtenerProbabilidades() const {
  std::vector<float> pesos;
  pesos.reserve(skinsEstados.size());
  for (const auto& e : skinsEstados) pesos.push_back(e.probabilidad);
  return pesos;
}

void SC_SistemaCofre::awake() { visualizador = world().findObjectOfType<UI_VisualizadorSkins>(); }

void SC_SistemaCofre::start() { Actualizar_Datos(); }

void SC_SistemaCofre::Actualizar_Datos() {
  categorias.clear();
  auto* estado = ES_EstadoJuego::estadoJuego.get();
  if (!estado) {
    logErrorOnce("estado", "there is no game state; the chest has nothing to draw from");
    return;
  }
  if (!estado->DatosContenido())
    logErrorOnce("catalogo", "there is no skin catalogue; every skin weighs 0 in the draw");
  const ES_Datos& datos = estado->DatosControlador().datos;
  // The loop steps through the enum's numbers, so the kinds must stay consecutive, with `Gorro`
  // first and `Dron` last.
  for (int tipo = static_cast<int>(TipoSkin::Gorro); tipo <= static_cast<int>(TipoSkin::Dron);
       ++tipo)
    categorias.emplace_back(tipo, Desbloqueados(datos, static_cast<TipoSkin>(tipo)));
}

bool SC_SistemaCofre::Esta_Todo_Desbloqueado(const std::vector<EstadoSkinCofre>& lista) {
  // An empty list also answers true, so a kind without skins is passed over.
  for (const auto& e : lista)
    if (!e.valor) return false;
  return true;
}

const ES_Skin_Contenedor* SC_SistemaCofre::GenerarSkin(ES_Skin_Ganada* skin_Informaicion) {
  // Rebuilding picks up skins unlocked since the last draw. Without a game state the list stays
  // empty and the loop is not entered, which is why the code below uses `estadoJuego` without a
  // check.
  Actualizar_Datos();
  ES_Utilidades::Mezclar(categorias, time());
  while (!categorias.empty()) {
    CategoriaCofre& c = categorias.front();
    auto& estados = c.skinsEstados;
    // Unlocked skins take part in the draw but are removed when drawn, and the draw is repeated.
    // The locked ones keep their proportions: with weights 5 (unlocked), 3 and 1, the last two end
    // up with chances of 3/4 and 1/4. Each pass removes an entry, leaves the loop or returns, so
    // it ends.
    while (!Esta_Todo_Desbloqueado(estados)) {
      const auto pesos = c.ObtenerProbabilidades();
      // Weight 0 means never drawn: a kind whose remaining skins all weigh 0 gives nothing.
      if (!(ES_Utilidades::Suma(pesos) > 0)) break;
      const int k = ES_Probabilidad::GenerarIndex(pesos, random());
      if (k < 0 || static_cast<std::size_t>(k) >= estados.size()) break;
      const EstadoSkinCofre e = estados[static_cast<std::size_t>(k)];
      if (e.valor) {
        estados.erase(estados.begin() + k);
        continue;
      }
      const auto tipo = static_cast<TipoSkin>(c.index);
      auto& controlador = ES_EstadoJuego::estadoJuego->DatosControlador();
      // Takes `e.index`, not `k`: once position 0 has been removed, skin 2 sits at position 1. The
      // unlock is registered before the preview is told to apply changes.
      controlador.Registrar_Skin(e.index, tipo, ES_Datos_Controlador::AccionSkin::Desbloquear);
      if (visualizador) visualizador->visualizador_Skins_Aplicar_Cambios();
      if (skin_Informaicion) {
        skin_Informaicion->index = e.index;
        skin_Informaicion->tipoSkin = tipo;
      }
      const auto& contenido = ES_EstadoJuego::estadoJuego->DatosContenido();
      return contenido ? contenido->ObtenerSkin_Contenedor(e.index, tipo) : nullptr;
    }
    // Reached when the kind is fully unlocked, has no weight left or gave an index out of range.
    categorias.erase(categorias.begin());
  }
  return nullptr;
}
