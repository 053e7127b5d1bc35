/*
 * Checks small scene helpers: naming of children and listed objects, copying of transforms, events
 * raised by a trigger or at start, and facing a target. Each test builds its own headless world,
 * wires the helper's public fields and then either calls it directly or steps frames so that it
 * acts by itself. Targets are given rotations or positions that a helper should leave out, so that
 * copying too much shows as well as copying too little.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/ED_Renombrar.h"
#include "game/core/EX_CopiarTransform_Eje_Y.h"
#include "game/core/GR_CopiarTransform.h"
#include "game/core/InteractableEvent.h"
#include "game/core/LookAt.h"
#include "game/core/Nombrar2.h"
#include "game/core/TrigEventDoor.h"
#include "tests/support/headless_world.h"

namespace {

using engine::Vector3;

TEST(AyudantesEscena, RenombrarNumeraLosHijosDesdeUno) {
  casa::test::HeadlessWorld w;
  auto& renombrar = w.add<ED_Renombrar>("Grupo");
  renombrar.nombre = "Punto";
  // Created as children in order, and that order decides the numbers: index 0 becomes Punto_1.
  for (int i = 0; i < 3; ++i) w.create("x", &renombrar.gameObject());
  renombrar.Renombrar();
  const auto& hijos = renombrar.transform().children();
  ASSERT_EQ(hijos.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(hijos[i]->gameObject().name, "Punto_" + std::to_string(i + 1));
}

// Follows position and yaw only; with copying off it stays where the last assignment put it.
TEST(AyudantesEscena, CopiarEjeYSoloElGiroYSeQuedaSinCopiar) {
  casa::test::HeadlessWorld w;
  auto& copia = w.add<EX_CopiarTransform_Eje_Y>("Copia");
  engine::Transform& objetivo = w.create("Objetivo").transform();
  copia.objetivoPosicion = &objetivo;
  copia.objetivoRotacion = &objetivo;
  objetivo.setPosition({1, 2, 3});
  // Pitch and roll are non-zero so that a copy of the whole rotation would fail the checks on x
  // and z below.
  objetivo.setEulerAngles({30, 45, 10});
  w.step();
  EXPECT_EQ(copia.transform().position(), (Vector3{1, 2, 3}));
  const Vector3 e = copia.transform().eulerAngles();
  EXPECT_NEAR(e.y, objetivo.eulerAngles().y, 0.01f);
  EXPECT_NEAR(e.x, 0, 0.01f);
  EXPECT_NEAR(e.z, 0, 0.01f);

  engine::Transform& punto = w.create("Punto").transform();
  punto.setPosition({-4, 0, 2});
  punto.setEulerAngles({20, 90, 0});
  // Copying goes off before the assignment, so the next frames can't overwrite the assigned place
  // with that of objetivo.
  copia.copiando = false;
  copia.AsignarTransform(punto);
  // If the copy still followed, it would end at (9, 9, 9).
  objetivo.setPosition({9, 9, 9});
  w.step(3);
  EXPECT_EQ(copia.transform().position(), (Vector3{-4, 0, 2}));
  EXPECT_NEAR(copia.transform().eulerAngles().x, 0, 0.01f);
}

// Each entry of a player-tagged body raises the event; other tags never do.
TEST(AyudantesEscena, TrigEventDoorSoloConElJugadorYEnCadaEntrada) {
  casa::test::HeadlessWorld w;
  auto& puerta = w.add<TrigEventDoor>("Puerta");
  puerta.gameObject().addComponent<engine::BoxCollider>().isTrigger = true;
  int veces = 0;
  puerta.eventForInteraction.addListener([&] { ++veces; });
  // Makes a body that starts 5 m outside the trigger. Kinematic and without gravity, it moves only
  // when the test sets its position. The name doubles as the tag, which is what the door tells
  // bodies apart by.
  const auto cuerpo = [&](const std::string& tag) -> engine::Transform& {
    engine::GameObject& o = w.create(tag);
    o.tag = tag;
    o.transform().setPosition({0, 0, 5});
    o.addComponent<engine::BoxCollider>();
    auto& rb = o.addComponent<engine::Rigidbody>();
    rb.isKinematic = true;
    rb.useGravity = false;
    return o.transform();
  };
  engine::Transform& jugador = cuerpo("Jugador");
  engine::Transform& otro = cuerpo("Otro");
  // Lets physics see both bodies outside first, so that the later moves count as entries.
  w.step(2);
  // In each round the other body enters, then leaves as the player enters, then the player leaves.
  // Two rounds must give 2: counting both bodies would give 4, and firing only once would give 1.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    otro.setPosition({0, 0, 0});
    w.step(3);
    otro.setPosition({0, 0, 5});
    jugador.setPosition({0, 0, 0});
    w.step(3);
    jugador.setPosition({0, 0, 5});
    w.step(3);
  }
  EXPECT_EQ(veces, 2);
}

// The start event fires once; the follower after animation takes the position only; the
// look-at faces its target; the list naming has no separator.
TEST(AyudantesEscena, EventoDeInicioSeguidorMiradaYNombres) {
  casa::test::HeadlessWorld w;
  auto& evento = w.add<InteractableEvent>("Evento");
  int veces = 0;
  evento.eventForInteraction.addListener([&] { ++veces; });
  engine::Transform& objetivo = w.create("Objetivo").transform();
  objetivo.setPosition({2, 1, 5});
  objetivo.setEulerAngles({0, 90, 0});
  auto& seguidor = w.add<GR_CopiarTransform>("Seguidor");
  seguidor.objetivo = &objetivo;
  // The target has a yaw of 90, so a follower that also copied rotation would lose its 30.
  seguidor.transform().setEulerAngles({0, 30, 0});
  auto& mirada = w.add<LookAt>("Mirada");
  mirada.target = &objetivo;
  w.step(3);
  EXPECT_EQ(veces, 1);
  EXPECT_EQ(seguidor.transform().position(), (Vector3{2, 1, 5}));
  EXPECT_NEAR(seguidor.transform().eulerAngles().y, 30.0f, 1e-3f) << "rotation untouched";
  const Vector3 hacia = (objetivo.position() - mirada.transform().position()).normalized();
  // For unit vectors, a dot product above 0.9999 means less than about 0.8 degrees apart.
  EXPECT_GT(Vector3::dot(mirada.transform().forward(), hacia), 0.9999f);

  auto& nombrar = w.add<Nombrar2>("Nombrar");
  nombrar.nombre = "Caja";
  // The null entry must be passed over yet still use up its number: the third object becomes
  // Caja3, not Caja2.
  nombrar.objetos = {&w.create("a"), nullptr, &w.create("c")};
  nombrar.Nomrar_();
  EXPECT_EQ(nombrar.objetos[0]->name, "Caja1");
  EXPECT_EQ(nombrar.objetos[2]->name, "Caja3") << "by its place in the list";
}

}  // namespace
