/*
 * Keeps one table that pairs each voice array with its field name. Reflection registers the fields
 * from it, and EN_Voces walks it to check them.
 */
#include "game/enemy/EN_Voces_Contenido.h"

CASA_REFLECT(EN_Voces_Contenido, "EN_Voces_Contenido") {
  for (const auto& campo : EN_Voces_Contenido::Campos()) t.field(campo.nombre, campo.grupos);
}

const std::array<EN_Voces_Contenido::Campo, 9>& EN_Voces_Contenido::Campos() {
  // A new array needs a row here and a larger size in the return type.
  static const std::array<Campo, 9> campos = {{
      {"patrullar", &EN_Voces_Contenido::patrullar},
      {"perseguir", &EN_Voces_Contenido::perseguir},
      {"observar", &EN_Voces_Contenido::observar},
      {"atacar", &EN_Voces_Contenido::atacar},
      {"verDron", &EN_Voces_Contenido::verDron},
      {"escucharMuñeco", &EN_Voces_Contenido::escucharMuñeco},
      {"escucharTelefono", &EN_Voces_Contenido::escucharTelefono},
      {"romperTelefono", &EN_Voces_Contenido::romperTelefono},
      {"escucharCrujido", &EN_Voces_Contenido::escucharCrujido},
  }};
  return campos;
}
