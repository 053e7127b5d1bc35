/*
 * Wraps each listed object in a new parent that carries the trigger box, a kinematic body and the
 * observation component, and leaves the object below it as the model. CrearObjetosObservables
 * takes the first number from the settings store, hands each object and its number to Convertir,
 * and writes the next free number back. LimpiarCuenta removes that counter, so the next run
 * numbers from 1 again.
 */
#include "game/extras/Creador.h"

#include "engine/core/world.h"
#include "engine/io/settings_store.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

CASA_REFLECT(Creador, "Creador") {
  t.field("objetos", &Creador::objetos);
  t.field("prefijoPadre", &Creador::prefijoPadre);
  t.field("nombreModelo", &Creador::nombreModelo);
  t.field("capaModelo", &Creador::capaModelo);
  t.field("capaPadre", &Creador::capaPadre);
  t.field("llaveContador", &Creador::llaveContador);
  t.op("CrearObjetosObservables", &Creador::CrearObjetosObservables);
  t.op("LimpiarCuenta", &Creador::LimpiarCuenta);
}

void Creador::CrearObjetosObservables() {
  auto& ajustes = engine::SettingsStore::of(world());
  int primero = ajustes.get(llaveContador, 0);
  // An absent counter reads as 0, while numbering starts at 1.
  if (primero == 0) primero = 1;
  // Same length as objetos, so padres[i] belongs to objetos[i] and stays empty where the object is
  // missing.
  padres.assign(objetos.size(), {});
  int numero = primero;
  // The number moves on for a missing object too: with three entries, the second missing, and a
  // first number of 1, the parents end in 1 and 3 and the counter becomes 4.
  for (std::size_t i = 0; i < objetos.size(); ++i, ++numero) {
    engine::GameObject* objeto = objetos[i].get();
    if (!objeto) {
      logError("object " + std::to_string(i) + " of objetos is missing; it is skipped");
      continue;
    }
    padres[i] = &Convertir(*objeto, numero);
  }
  ajustes.set(llaveContador, primero + static_cast<int>(objetos.size()));
}

void Creador::LimpiarCuenta() { engine::SettingsStore::of(world()).remove(llaveContador); }

engine::GameObject& Creador::Convertir(engine::GameObject& objeto, int numero) {
  const std::string nombre = prefijoPadre + std::to_string(numero);
  engine::GameObject& padre =
      objeto.scene() ? world().createObject(nombre, *objeto.scene()) : world().createObject(nombre);
  engine::Transform& t = padre.transform();
  // Copied before the parenting below, while the object's local scale and rotation are still
  // relative to its former parent.
  t.setPosition(objeto.transform().position());
  t.setLocalScale(objeto.transform().localScale());
  t.setLocalRotation(objeto.transform().localRotation());

  objeto.transform().setParent(&t, true);
  objeto.name = nombreModelo;
  objeto.setLayer(Capa(capaModelo));
  padre.setLayer(Capa(capaPadre));

  // The model's box gives the trigger its size and center; a model without one gets a box just for
  // this. It is destroyed last, once both values have been read.
  auto* caja = objeto.getComponent<engine::BoxCollider>();
  if (!caja) caja = &objeto.addComponent<engine::BoxCollider>();
  auto& cuerpo = padre.addComponent<engine::Rigidbody>();
  cuerpo.isKinematic = true;
  cuerpo.useGravity = false;
  auto& disparador = padre.addComponent<engine::BoxCollider>();
  disparador.isTrigger = true;
  disparador.size = caja->size;
  disparador.center = caja->center;
  world().destroy(*caja);

  AnadirObservacion(padre);
  return padre;
}

int Creador::Capa(const std::string& nombre) const {
  const int capa = world().layers().index(nombre);
  if (capa >= 0) return capa;
  // The key holds the layer name, so each unknown name gets its own report.
  logErrorOnce("capa_" + nombre, "no layer is named '" + nombre + "'; layer 0 is used");
  return 0;
}

// The observation component is looked up by name, so this tool works in any build that has it.
void Creador::AnadirObservacion(engine::GameObject& padre) {
  const engine::TypeInfo* tipo = engine::TypeRegistry::find("EJ_Observar");
  if (!tipo || !tipo->create) {
    logErrorOnce("sin_observar", "there is no EJ_Observar component to add");
    return;
  }
  engine::Component& observar = padre.addComponent(*tipo);
  // The field's kind is checked as well as its name, because the cast below writes through the
  // address as a float.
  for (const auto& campo : tipo->boundFields(observar))
    if (campo.field->name == "distancia" && campo.field->type->kind == engine::FieldKind::real)
      *static_cast<float*>(campo.address) = distanciaObservacion;
}
