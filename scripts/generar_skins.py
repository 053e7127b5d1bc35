#!/usr/bin/env python3
"""Writes the skin catalogue's placeholder data: one small texture per skin (a colour per kind,
a stripe pattern per index), the tile frame, and the catalogue template."""
import colorsys
import json
import struct
import zlib
from pathlib import Path

RAIZ = Path(__file__).resolve().parent.parent / "content"
TIPOS = [
    ("Gorro", "gorro", 0.00, "Gorro"),
    ("Arma", "arma", 0.16, "Escopeta"),
    ("Puerta", "puerta", 0.33, "Puerta"),
    ("Muñeco", "muneco", 0.50, "Muñeco"),
    ("PantallaCine", "pantalla", 0.66, "Pantalla"),
    ("Dron", "dron", 0.83, "Dron"),
]
ADJETIVOS = ["Clásico", "Oxidado", "Sangriento", "Nocturno", "Dorado", "Fantasma", "Eléctrico",
             "Helado", "Maldito", "Legendario"]
RAREZAS = [1, 1, 2, 2, 3, 3, 4, 4, 5, 5]
PESOS = {1: 40.0, 2: 25.0, 3: 15.0, 4: 8.0, 5: 3.0}


def png(path, ancho, alto, pixel):
    filas = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(ancho))
                     for y in range(alto))

    def trozo(tipo, datos):
        return (struct.pack(">I", len(datos)) + tipo + datos +
                struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF))

    cabecera = struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0)
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + trozo(b"IHDR", cabecera) +
                     trozo(b"IDAT", zlib.compress(filas)) + trozo(b"IEND", b""))


def textura(carpeta, tono, indice):
    base = [int(c * 255) for c in colorsys.hsv_to_rgb(tono, 0.8, 0.9)]
    otro = [int(c * 255) for c in colorsys.hsv_to_rgb((tono + 0.08 * indice) % 1, 0.5, 0.3)]
    franja = indice + 1

    def pixel(x, y):
        return (base if ((x + y) // franja) % 2 == 0 else otro) + [255]

    png(carpeta, 16, 16, pixel)


def main():
    catalogo = {}
    for campo, archivo, tono, nombre in TIPOS:
        registros = []
        for i in range(10):
            ruta = f"textures/skins/{archivo}_{i}.png"
            textura(RAIZ / ruta, tono, i)
            rareza = RAREZAS[i]
            registros.append({
                "nombre": f"{nombre} {ADJETIVOS[i]}",
                "descripcion": f"{nombre} de la colección {ADJETIVOS[i].lower()}.",
                "rareza": rareza,
                "textura": ruta,
                "probabilidad": PESOS[rareza],
            })
        catalogo["skins" + campo] = registros
    png(RAIZ / "textures/skins/marco.png", 16, 16,
        lambda x, y: [255, 210, 40, 255] if min(x, y, 15 - x, 15 - y) < 2 else [0, 0, 0, 0])
    plantilla = {
        "id": "catalogoSkins",
        "name": "Catalogo Skins",
        "components": [{"type": "ES_Datos_Contenido", "fields": catalogo}],
    }
    texto = ("// The skin catalogue: ten skins per kind with name, description, rarity (1 to 5),\n"
             "// texture and chest weight. Written by scripts/generar_skins.py. Instanced on the\n"
             "// kept game state so that the level's skinned objects can still read it.\n")
    destino = RAIZ / "templates/menu/catalogo_skins.json"
    destino.write_text(texto + json.dumps(plantilla, ensure_ascii=False, indent=1) + "\n",
                       encoding="utf-8")


def rect(pos=None, size=None, estirar=False):
    if estirar:
        return {"type": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchoredPosition": pos, "sizeDelta": size}}


def texto(id_, valor, pos, size, tam=26):
    return {"id": id_, "name": "Texto", "components": [
        rect(pos, size) if pos else rect(estirar=True),
        {"type": "Text", "fields": {"text": valor, "fontSize": tam, "alignment": "middleCenter",
                                    "color": "#ffffffff", "raycastTarget": False}}]}


def boton(id_, nombre, etiqueta, pos, size, color, clic, extra=None, activo=True):
    objeto = {"id": id_, "name": nombre, "components": [
        rect(pos, size), {"type": "Image", "fields": {"color": color}}]}
    if clic:
        objeto["components"].append(
            {"type": "Button", "fields": {"targetGraphic": id_, "onClick": [clic]}})
    objeto["components"] += extra or []
    objeto["children"] = [texto(id_ + "_texto", etiqueta, None, None)]
    if not activo:
        objeto["active"] = False
    return objeto


SECCION_COFRE = [{
    "id": "botonCofre", "name": "Boton Cofre",
    "components": [
        {"type": "RectTransform", "fields": {"anchoredPosition": [0, 0], "sizeDelta": [320, 120]}},
        {"type": "Image", "fields": {"color": "#7a5a14ff"}},
        {"type": "Button", "fields": {"targetGraphic": "botonCofre", "onClick": [
            {"target": "cofre", "component": "SC_Cofre", "operation": "VideoRecompensadoCerrado",
             "argument": True}]}},
        {"type": "UI_Boton_Cofre", "fields": {"cofre": "cofre",
                                              "visualizadorSkins": "visualizadorSkins",
                                              "boton": "botonCofre"}}],
    "children": [{"id": "botonCofre_texto", "name": "Texto", "components": [
        {"type": "RectTransform",
         "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
        {"type": "Text", "fields": {"text": "Abrir cofre", "fontSize": 30,
                                    "alignment": "middleCenter", "color": "#ffffffff",
                                    "raycastTarget": False}}]}]}]


def panel_skins():
    filas = []
    for r, (campo, archivo, _, nombre) in enumerate(TIPOS):
        y = 170 - r * 70
        filas.append(texto(f"fila_{archivo}", nombre, [-570, y], [130, 60], 20))
        for i in range(10):
            filas.append({
                "id": f"skin_{archivo}_{i}", "name": f"Skin {campo} {i}",
                "components": [
                    rect([-470 + i * 62, y], [56, 56]),
                    {"type": "Image", "fields": {"sprite": f"textures/skins/{archivo}_{i}.png"}},
                    {"type": "UI_Skin", "fields": {"tipoSkin": campo, "skinIndex": i}}],
                "children": [{"id": f"marco_{archivo}_{i}", "name": "Marco", "components": [
                    rect(estirar=True),
                    {"type": "Image", "fields": {"sprite": "textures/skins/marco.png",
                                                 "raycastTarget": False}}]}]})
    estrellas = [{"id": f"estrella_{i}", "name": f"Estrella {i}", "components": [
        rect([-80 + i * 40, 0], [32, 32]),
        {"type": "Image", "fields": {"color": "#ffd228ff", "raycastTarget": False}}]}
        for i in range(5)]
    # Closing the preview also leaves the chest view, when the chest showed it.
    cerrar = boton("cerrarVistaPrevia", "Cerrar Vista Previa", "X", [210, 310], [70, 60],
                   "#2b2b33ff", {"target": "visualizadorSkins",
                                 "component": "UI_VisualizadorSkins", "operation": "Cerrar",
                                 "argument": True})
    cerrar["components"][2]["fields"]["onClick"].append(
        {"target": "cofre", "component": "SC_Cofre", "operation": "Desactivar"})
    visualizador = {
        "id": "visualizadorSkins", "name": "Visualizador Skins",
        "components": [
            {"type": "RectTransform",
             "fields": {"anchorMin": [0.6, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
            {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "UI_VisualizadorSkins", "fields": {
                "camara": "escenarioSkins/camaraVistaPrevia", "canvasGroup": "visualizadorSkins",
                "ui_nombre": "nombreSkin", "ui_descripcion": "descripcionSkin",
                "ui_rareza": "rarezaSkin",
                "meshRenderer_Gorro": "escenarioSkins/modeloGorro", "meshRenderer_Arma": "escenarioSkins/modeloArma",
                "meshRenderer_Puerta": "escenarioSkins/modeloPuerta",
                "meshRenderer_Muñeco": ["escenarioSkins/modeloMuneco_cuerpo",
                                        "escenarioSkins/modeloMuneco_cabeza",
                                        "escenarioSkins/modeloMuneco_brazos"],
                "meshRenderer_PantallaCine": "escenarioSkins/modeloPantalla", "meshRenderer_Dron": "escenarioSkins/modeloDron",
                "fondoPanel": "fondoVistaPrevia", "skinGorroMenu": "gorroMenu"}}],
        "children": [
            {"id": "fondoVistaPrevia", "name": "Fondo", "components": [
                rect(estirar=True), {"type": "Image", "fields": {"color": "#050507c0"}}]},
            texto("nombreSkin", "", [0, -20], [480, 60], 32),
            texto("descripcionSkin", "", [0, -80], [480, 60], 20),
            {"id": "rarezaSkin", "name": "Rareza", "components": [
                rect([0, -140], [220, 40]),
                {"type": "UI_Rareza_Skin", "fields": {
                    "estrellas": [f"estrella_{i}" for i in range(5)]}}],
             "children": estrellas},
            {"id": "usarSkin", "name": "Usar", "components": [
                rect([0, -230], [260, 70]),
                {"type": "UI_Usar", "fields": {"visualizadorSkins": "visualizadorSkins",
                                               "boton_Usar": "botonUsar",
                                               "boton_Usando": "botonUsando"}}],
             "children": [
                 boton("botonUsar", "Boton Usar", "Usar", [0, 0], [260, 70], "#1f6b2aff",
                       {"target": "usarSkin", "component": "UI_Usar", "operation": "Click",
                        "argument": 0}, activo=False),
                 boton("botonUsando", "Boton Usando", "En uso", [0, 0], [260, 70],
                       "#3a3a40ff", None, activo=False)]},
            cerrar,
        ]}
    def pestana(id_, etiqueta, x, esta, otra, otro_boton, defecto):
        return boton(id_, "Pestana " + etiqueta, etiqueta, [x, 250], [200, 50], "#ffffffff",
                     None, [{"type": "UI_Boton_Dentro_Tienda", "fields": {
                         "estaSeccion": esta, "otraSeccion": otra,
                         "seleccionadoPorDefecto": defecto,
                         "coloresBotonEstaSeccion": [id_],
                         "coloresBotonOtraSeccion": [otro_boton],
                         "colorDeseleccionado": [0.35, 0.35, 0.35, 1],
                         "seleccionar_1": "fuenteClic1"}}])
    tienda = {
        "id": "tienda", "name": "Tienda Skins",
        "components": [
            rect(estirar=True),
            {"type": "CanvasGroup", "fields": {"alpha": 0, "blocksRaycasts": False}},
            {"type": "Image", "fields": {"color": "#0b0b0ef8"}}],
        "children": [
            texto("tituloSkins", "Skins", [0, 320], [400, 60], 40),
            boton("cerrarTienda", "Cerrar Tienda", "<", [-590, 320], [70, 60], "#2b2b33ff",
                  {"target": "botonSkins", "component": "UI_Boton_Tienda",
                   "operation": "CerrarTienda"}),
            pestana("pestanaSkins", "Skins", -110, "seccionSkins", "seccionCofre",
                    "pestanaCofre", True),
            pestana("pestanaCofre", "Cofre", 110, "seccionCofre", "seccionSkins",
                    "pestanaSkins", False),
            {"id": "seccionSkins", "name": "Seccion Skins",
             "components": [rect(estirar=True)], "children": filas},
            {"id": "seccionCofre", "name": "Seccion Cofre", "active": False,
             "components": [rect(estirar=True)], "children": SECCION_COFRE},
        ]}
    # The preview lies beside the screen, so that the chest can hide the screen and still show
    # the won skin.
    return {"id": "skins", "name": "Skins", "components": [rect(estirar=True)],
            "children": [tienda, visualizador]}


def modelo(id_, nombre, primitiva, pos, escala):
    return {"id": id_, "name": nombre, "active": False,
            "transform": {"position": pos, "scale": escala},
            "components": [{"type": "MeshFilter", "fields": {"primitive": primitiva}},
                           {"type": "MeshRenderer",
                            "fields": {"materials": ["materials/menu/skin.json"]}}]}


def parte(id_, nombre, pos, escala):
    return {"id": id_, "name": nombre, "active": False,
            "transform": {"position": pos, "scale": escala},
            "components": [{"type": "SkinnedMeshRenderer",
                            "fields": {"sharedMesh": "meshes/cubo.obj",
                                       "materials": ["materials/menu/skin.json"]}}]}


def escenario_skins():
    return {
        "id": "escenarioSkins", "name": "Escenario Skins",
        "transform": {"position": [50, 0, 0]},
        "children": [
            {"id": "camaraVistaPrevia", "name": "Camara Vista Previa", "active": False,
             "transform": {"position": [0, 1, -2.5]},
             "components": [
                 {"type": "Camera", "fields": {
                     "clearFlags": "solidColor", "backgroundColor": [0.05, 0.05, 0.06, 1],
                     "fieldOfView": 40, "farClipPlane": 10, "depth": 1,
                     "rect": {"x": 0.62, "y": 0.55, "width": 0.36, "height": 0.4}}},
                 {"type": "Animator",
                  "fields": {"controller": "animators/vista_previa_skins.json"}}]},
            {"name": "Luz", "transform": {"position": [0, 3, -2], "rotation": [50, 0, 0]},
             "components": [{"type": "Light", "fields": {"lightType": "directional"}}]},
            modelo("modeloGorro", "Modelo Gorro", "cylinder", [0, 1, 0], [0.8, 0.3, 0.8]),
            modelo("modeloArma", "Modelo Arma", "box", [0, 1, 0], [1.6, 0.15, 0.2]),
            modelo("modeloPuerta", "Modelo Puerta", "box", [0, 1, 0], [0.8, 1.6, 0.08]),
            parte("modeloMuneco_cuerpo", "Muneco Cuerpo", [0, 0.9, 0], [0.45, 0.55, 0.3]),
            parte("modeloMuneco_cabeza", "Muneco Cabeza", [0, 1.4, 0], [0.35, 0.35, 0.35]),
            parte("modeloMuneco_brazos", "Muneco Brazos", [0, 1.0, 0], [0.9, 0.12, 0.12]),
            modelo("modeloPantalla", "Modelo Pantalla", "quad", [0, 1, 0], [1.6, 0.9, 1]),
            modelo("modeloDron", "Modelo Dron", "box", [0, 1, 0], [0.9, 0.15, 0.9]),
        ]}


def escribir(ruta, comentario, objeto):
    (RAIZ / ruta).write_text(comentario + json.dumps(objeto, ensure_ascii=False, indent=1) + "\n",
                             encoding="utf-8")


def pantallas():
    escribir("templates/menu/panel_skins.json",
             "// The skins screen \"tienda\": tabs for the tiles and the chest, one tile per skin\n"
             "// (kind by row); beside it the preview \"visualizadorSkins\" with name,\n"
             "// description, stars and the Use group \"usarSkin\". Written\n"
             "// by scripts/generar_skins.py. Instanced in the menu's holder panel_skins; needs\n"
             "// the menu's \"botonSkins\" (UI_Boton_Tienda), \"fuenteClic1\", \"gorroMenu\", the\n"
             "// preview stage \"escenarioSkins\" and the chest \"cofre\".\n", panel_skins())
    escribir("templates/menu/escenario_skins.json",
             "// The skins preview stage, away from the menu room: one model per kind (the doll\n"
             "// in three skinned parts) and the preview camera, drawn at the top of the preview\n"
             "// while a preview shows. Written by scripts/generar_skins.py.\n", escenario_skins())


if __name__ == "__main__":
    main()
    pantallas()
