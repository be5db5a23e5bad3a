#!/usr/bin/env python3
"""Writes the pictures of the skinned controls (SVG) into src/platform/ui/recursos/.

Every picture is drawn here with simple shapes in the Candy colours, so the set stays coherent.
Run it after changing a picture and commit the SVG files with it:
    python3 tools/iconos_ui.py
"""
import os

RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src", "platform", "ui", "recursos")

# Candy colours.
ROSA, ROSA_OSC, ROSA_CLARO = "#f48fb8", "#d9578f", "#ffd3e6"
MENTA, MENTA_OSC = "#7fd8b6", "#3aa57f"
LIMON, LIMON_OSC = "#ffd96a", "#d9a520"
LILA, LILA_OSC = "#bca6ec", "#7d62c4"
CIELO, CIELO_OSC = "#8ecdf5", "#3d8fc9"
FRESA, FRESA_OSC = "#ff7a9c", "#d83c66"
CIRUELA = "#6a3f5f"
CREMA = "#fff8ee"


def svg(w, h, cuerpo, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            + (f"<defs>{defs}</defs>" if defs else "") + cuerpo + "</svg>\n")


def grad(ident, c1, c2):
    return (f'<linearGradient id="{ident}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>')


def escribir(carpeta, nombre, texto):
    ruta = os.path.join(RAIZ, carpeta)
    os.makedirs(ruta, exist_ok=True)
    with open(os.path.join(ruta, nombre + ".svg"), "w", encoding="utf-8") as f:
        f.write(texto)


# ---------------------------------------------------------------- 16 x 16 (olIconos16x16)
def trazo(ancho=1.1):
    return f'stroke="{CIRUELA}" stroke-width="{ancho}" stroke-linejoin="round" stroke-linecap="round"'


T = trazo()
G = lambda c1, c2: grad("g", c1, c2)

iconos16 = [
    # 0 program icon: a pink speech bubble with sound waves
    svg(16, 16, f'<path d="M2.5 2.5h11a2 2 0 0 1 2 2v5a2 2 0 0 1-2 2H7l-3.5 3v-3h-1a2 2 0 0 1-2-2v-5a2 2 0 0 1 2-2z" fill="url(#g)" {T}/>'
        f'<path d="M5 7h1M7.5 5.5v3M10 4.5v5M12.5 6v2" stroke="#fff" stroke-width="1.4" stroke-linecap="round"/>', G(ROSA_CLARO, ROSA)),
    # 1 options: gear
    svg(16, 16, f'<path d="M8 1.5l1.3.2.4 1.7 1.2.6 1.6-.8 1.2 1.2-.8 1.6.6 1.2 1.7.4.2 1.3-.2 1.3-1.7.4-.6 1.2.8 1.6-1.2 1.2-1.6-.8-1.2.6-.4 1.7-1.3.2-1.3-.2-.4-1.7-1.2-.6-1.6.8-1.2-1.2.8-1.6-.6-1.2-1.7-.4L1.5 8l.2-1.3 1.7-.4.6-1.2-.8-1.6 1.2-1.2 1.6.8 1.2-.6.4-1.7z" fill="url(#g)" {T}/>'
        f'<circle cx="8" cy="8" r="2.2" fill="{CREMA}" {T}/>', G("#e3d8ff", LILA)),
    # 2 rating: star
    svg(16, 16, f'<path d="M8 1.3l2 4.2 4.6.6-3.4 3.1.9 4.6L8 11.5l-4.1 2.3.9-4.6L1.4 6.1 6 5.5z" fill="url(#g)" {T}/>', G("#fff2b8", LIMON)),
    # 3 about: information
    svg(16, 16, f'<circle cx="8" cy="8" r="6.6" fill="url(#g)" {T}/><circle cx="8" cy="4.9" r="1" fill="#fff"/>'
        f'<path d="M8 7.2v4.4" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>', G("#cdeaff", CIELO)),
    # 4 minimise
    svg(16, 16, f'<rect x="3" y="10" width="10" height="2.6" rx="1.3" fill="{CIRUELA}"/>'),
    # 5 maximise
    svg(16, 16, f'<rect x="2.8" y="2.8" width="10.4" height="10.4" rx="2.2" fill="{CREMA}" {trazo(1.6)}/>'
        f'<rect x="2.8" y="2.8" width="10.4" height="3" rx="1.5" fill="{CIRUELA}"/>'),
    # 6 restore
    svg(16, 16, f'<rect x="5.5" y="1.8" width="8.7" height="8.7" rx="2" fill="{CREMA}" {trazo(1.4)}/>'
        f'<rect x="1.8" y="5.5" width="8.7" height="8.7" rx="2" fill="{CREMA}" {trazo(1.4)}/>'
        f'<rect x="1.8" y="5.5" width="8.7" height="2.6" rx="1.3" fill="{CIRUELA}"/>'),
    # 7 close
    svg(16, 16, f'<path d="M4 4l8 8M12 4l-8 8" stroke="{CIRUELA}" stroke-width="2.4" stroke-linecap="round"/>'),
    # 8 undo
    svg(16, 16, f'<path d="M5.5 4.5H10a4 4 0 0 1 0 8H6" fill="none" stroke="{CIELO_OSC}" stroke-width="2" stroke-linecap="round"/>'
        f'<path d="M6.5 1.2L2.2 4.5l4.3 3.3z" fill="{CIELO_OSC}"/>'),
    # 9 cut: scissors
    svg(16, 16, f'<path d="M5.5 10.2L12.5 1.8M10.5 10.2L3.5 1.8" stroke="{CIRUELA}" stroke-width="1.4" stroke-linecap="round"/>'
        f'<circle cx="4.3" cy="12" r="2.4" fill="{ROSA_CLARO}" stroke="{ROSA_OSC}" stroke-width="1.4"/>'
        f'<circle cx="11.7" cy="12" r="2.4" fill="{ROSA_CLARO}" stroke="{ROSA_OSC}" stroke-width="1.4"/>'),
    # 10 copy
    svg(16, 16, f'<rect x="2" y="1.8" width="8.5" height="10" rx="1.5" fill="#fff" {T}/>'
        f'<rect x="5.5" y="4.5" width="8.5" height="10" rx="1.5" fill="url(#g)" {T}/>', G("#ffffff", MENTA)),
    # 11 paste: clipboard
    svg(16, 16, f'<rect x="2.5" y="2.5" width="11" height="12.5" rx="2" fill="url(#g)" {T}/>'
        f'<rect x="5.3" y="1.2" width="5.4" height="3" rx="1.2" fill="{LILA}" {T}/>'
        f'<rect x="4.8" y="6" width="6.4" height="6.8" rx="1" fill="#fff"/>', G("#ffe6b8", "#f2b46a")),
    # 12 delete: trash can
    svg(16, 16, f'<rect x="3.5" y="4.5" width="9" height="10" rx="1.8" fill="url(#g)" {T}/>'
        f'<path d="M2.2 4h11.6M6 2h4" {trazo(1.4)}/><path d="M6.3 7v5M9.7 7v5" stroke="#fff" stroke-width="1.2" stroke-linecap="round"/>',
        G("#ffc2d2", FRESA)),
    # 13 select all
    svg(16, 16, f'<rect x="1.8" y="1.8" width="12.4" height="12.4" rx="2" fill="{ROSA_CLARO}" stroke="{ROSA_OSC}" stroke-width="1.2" stroke-dasharray="2 1.4"/>'
        f'<path d="M4.5 5.5h7M4.5 8h7M4.5 10.5h5" stroke="{CIRUELA}" stroke-width="1.3" stroke-linecap="round"/>'),
    # 14 select from the start
    svg(16, 16, f'<path d="M2.5 2.5v11" stroke="{CIRUELA}" stroke-width="1.8" stroke-linecap="round"/>'
        f'<path d="M13.5 8H6M9 4.5L5.5 8 9 11.5" fill="none" stroke="{ROSA_OSC}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>'),
    # 15 select to the end
    svg(16, 16, f'<path d="M13.5 2.5v11" stroke="{CIRUELA}" stroke-width="1.8" stroke-linecap="round"/>'
        f'<path d="M2.5 8H10M7 4.5L10.5 8 7 11.5" fill="none" stroke="{ROSA_OSC}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>'),
    # 16 accept
    svg(16, 16, f'<circle cx="8" cy="8" r="6.8" fill="url(#g)" stroke="{MENTA_OSC}" stroke-width="1"/>'
        f'<path d="M4.6 8.3l2.3 2.3 4.6-4.9" fill="none" stroke="#fff" stroke-width="2" stroke-linecap="round" stroke-linejoin="round"/>',
        G("#c9f5e3", MENTA)),
    # 17 hide: back to the main page
    svg(16, 16, f'<circle cx="8" cy="8" r="6.8" fill="url(#g)" stroke="{ROSA_OSC}" stroke-width="1"/>'
        f'<path d="M8.8 4.6L5.4 8l3.4 3.4M5.8 8h5" fill="none" stroke="#fff" stroke-width="1.9" stroke-linecap="round" stroke-linejoin="round"/>',
        G(ROSA_CLARO, ROSA)),
    # 18 markup help
    svg(16, 16, f'<circle cx="8" cy="8" r="6.8" fill="url(#g)" stroke="{LILA_OSC}" stroke-width="1"/>'
        f'<path d="M5.9 6.1a2.1 2.1 0 1 1 3 1.9c-.7.3-.9.8-.9 1.5" fill="none" stroke="#fff" stroke-width="1.7" stroke-linecap="round"/>'
        f'<circle cx="8" cy="11.9" r="1" fill="#fff"/>', G("#e6dcff", LILA)),
    # 19 voice: a head with sound waves
    svg(16, 16, f'<circle cx="5.5" cy="5.5" r="3.2" fill="url(#g)" {T}/>'
        f'<path d="M1.2 14.6a4.3 4.3 0 0 1 8.6 0z" fill="url(#g)" {T}/>'
        f'<path d="M11 4.2a3 3 0 0 1 0 3.6M13 2.6a5.4 5.4 0 0 1 0 6.8" fill="none" stroke="{ROSA_OSC}" stroke-width="1.3" stroke-linecap="round"/>',
        G(ROSA_CLARO, ROSA)),
    # 20 previous sentence
    svg(16, 16, f'<path d="M8 3.5L2.5 8 8 12.5zM14 3.5L8.5 8l5.5 4.5z" fill="url(#g)" {T}/>', G("#cdeaff", CIELO)),
    # 21 next sentence
    svg(16, 16, f'<path d="M8 3.5L13.5 8 8 12.5zM2 3.5L7.5 8 2 12.5z" fill="url(#g)" {T}/>', G("#cdeaff", CIELO)),
    # 22 new list entry
    svg(16, 16, f'<circle cx="8" cy="8" r="6.8" fill="url(#g)" stroke="{MENTA_OSC}" stroke-width="1"/>'
        f'<path d="M8 4.5v7M4.5 8h7" stroke="#fff" stroke-width="2" stroke-linecap="round"/>', G("#c9f5e3", MENTA)),
    # 23 options tab: switches
    svg(16, 16, f'<rect x="1.5" y="2.5" width="13" height="5" rx="2.5" fill="{MENTA}" {T}/><circle cx="11.9" cy="5" r="1.8" fill="#fff"/>'
        f'<rect x="1.5" y="9" width="13" height="5" rx="2.5" fill="{ROSA_CLARO}" {T}/><circle cx="4.1" cy="11.5" r="1.8" fill="#fff" {T}/>'),
    # 24 replacement-lists tab: A turns into B
    svg(16, 16, f'<rect x="0.8" y="1.5" width="8" height="8" rx="2" fill="{LIMON}" {T}/>'
        f'<text x="4.8" y="8" font-family="DejaVu Sans" font-weight="bold" font-size="6.5" text-anchor="middle" fill="{CIRUELA}">A</text>'
        f'<rect x="7.2" y="6.5" width="8" height="8" rx="2" fill="{ROSA_CLARO}" {T}/>'
        f'<text x="11.2" y="13" font-family="DejaVu Sans" font-weight="bold" font-size="6.5" text-anchor="middle" fill="{CIRUELA}">B</text>'),
]

# ---------------------------------------------------------------- 32 x 32 (ilIconos32x32)
T2 = trazo(1.5)
BRILLO = '<ellipse cx="16" cy="9" rx="9" ry="4" fill="#fff" opacity=".35"/>'
iconos32 = [
    # 0 voice: a head in profile with waves
    svg(32, 32, f'<path d="M6 28c0-5 2-7 2-10-2-1-3-3-3-6a8.5 8.5 0 0 1 17 .5l2.5 4.5-2.5 1v4c0 1.5-1 2.5-3 2.5h-2V28z" fill="url(#g)" {T2}/>'
        f'<circle cx="15.5" cy="11" r="1.4" fill="{CIRUELA}"/>'
        f'<path d="M25.5 9.5a6 6 0 0 1 0 7M28.5 7a10 10 0 0 1 0 12" fill="none" stroke="{ROSA_OSC}" stroke-width="1.8" stroke-linecap="round"/>',
        G(ROSA_CLARO, ROSA)),
    # 1 speak: play in a mint bubble with waves
    svg(32, 32, f'<circle cx="16" cy="16" r="13.5" fill="url(#g)" stroke="{MENTA_OSC}" stroke-width="1.5"/>{BRILLO}'
        f'<path d="M12.5 9.5l10 6.5-10 6.5z" fill="#fff" stroke="{MENTA_OSC}" stroke-width="1.2" stroke-linejoin="round"/>',
        G("#d4f7e8", MENTA)),
    # 2 stop
    svg(32, 32, f'<circle cx="16" cy="16" r="13.5" fill="url(#g)" stroke="{FRESA_OSC}" stroke-width="1.5"/>{BRILLO}'
        f'<rect x="10.5" y="10.5" width="11" height="11" rx="2.5" fill="#fff" stroke="{FRESA_OSC}" stroke-width="1.2"/>',
        G("#ffd0dc", FRESA)),
    # 3 pause
    svg(32, 32, f'<circle cx="16" cy="16" r="13.5" fill="url(#g)" stroke="{LIMON_OSC}" stroke-width="1.5"/>{BRILLO}'
        f'<rect x="10.5" y="9.5" width="4.2" height="13" rx="1.8" fill="#fff" stroke="{LIMON_OSC}" stroke-width="1.2"/>'
        f'<rect x="17.3" y="9.5" width="4.2" height="13" rx="1.8" fill="#fff" stroke="{LIMON_OSC}" stroke-width="1.2"/>',
        G("#fff1c2", LIMON)),
    # 4 export: a sound file with a down arrow
    svg(32, 32, f'<path d="M6.5 3.5h13l6 6v19h-19z" fill="url(#g)" {T2}/><path d="M19.5 3.5v6h6" fill="{CREMA}" {T2}/>'
        f'<path d="M9.5 17v2M12 15v6M14.5 13v10M17 15.5v5M19.5 17v2M22 16v4" stroke="{LILA_OSC}" stroke-width="1.6" stroke-linecap="round"/>'
        f'<circle cx="24" cy="25" r="5.5" fill="{MENTA}" stroke="{MENTA_OSC}" stroke-width="1.2"/>'
        f'<path d="M24 21.8v5.5M21.6 25l2.4 2.6 2.4-2.6" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>',
        G("#ffffff", "#ece2ff")),
    # 5 new: an empty sheet with a sparkle
    svg(32, 32, f'<path d="M7 3.5h13l6 6v19H7z" fill="url(#g)" {T2}/><path d="M20 3.5v6h6" fill="{CREMA}" {T2}/>'
        f'<path d="M16 14l1.6 3.8 3.9 1.2-3.9 1.2L16 24l-1.6-3.8-3.9-1.2 3.9-1.2z" fill="{LIMON}" stroke="{LIMON_OSC}" stroke-width="1" stroke-linejoin="round"/>',
        G("#ffffff", "#fff0f6")),
    # 6 import: a document with an arrow coming in
    svg(32, 32, f'<path d="M10 3.5h13l6 6v19H10z" fill="url(#g)" {T2}/><path d="M23 3.5v6h6" fill="{CREMA}" {T2}/>'
        f'<path d="M14 14h10M14 18h10M14 22h7" stroke="{CIELO_OSC}" stroke-width="1.5" stroke-linecap="round"/>'
        f'<circle cx="8" cy="22" r="5.5" fill="{ROSA}" stroke="{ROSA_OSC}" stroke-width="1.2"/>'
        f'<path d="M5 22h5.5M8.3 19.4l2.6 2.6-2.6 2.6" fill="none" stroke="#fff" stroke-width="1.6" stroke-linecap="round" stroke-linejoin="round"/>',
        G("#ffffff", "#e4f4ff")),
]

# ---------------------------------------------------------------- 20 x 34 (ilIconosMejoraTexto)
def caso(fondo, borde, texto, coincide):
    marca = (f'<path d="M6.5 27.5l2.4 2.4 4.8-5" fill="none" stroke="{borde}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>'
             if coincide else f'<path d="M6.5 27.5h7" stroke="{borde}" stroke-width="1.8" stroke-linecap="round"/>')
    return svg(20, 34, f'<rect x="1" y="2" width="18" height="30" rx="5" fill="{fondo}" stroke="{borde}" stroke-width="1.2"/>'
               f'<text x="10" y="18" font-family="DejaVu Sans" font-weight="bold" font-size="9.5" text-anchor="middle" fill="{CIRUELA}">{texto}</text>{marca}')

mejora = [caso("#f3eef6", "#a995b8", "aA", False), caso(ROSA_CLARO, ROSA_OSC, "Aa", True)]

# ---------------------------------------------------------------- image collection (scgpicImagenes)
ESTRELLA = "M24 3.5l6.2 12.9 14.1 1.9-10.3 9.8 2.6 14-12.6-6.8-12.6 6.8 2.6-14L3.7 18.3l14.1-1.9z"
coleccion = [
    # 0 logo 48 x 48
    svg(48, 48, f'<rect x="2" y="2" width="44" height="44" rx="13" fill="url(#g)" stroke="{ROSA_OSC}" stroke-width="1.5"/>'
        f'<ellipse cx="24" cy="12" rx="17" ry="7" fill="#fff" opacity=".35"/>'
        f'<path d="M11 13h26a3 3 0 0 1 3 3v11a3 3 0 0 1-3 3H22l-7 6v-6h-4a3 3 0 0 1-3-3V16a3 3 0 0 1 3-3z" fill="#fff"/>'
        f'<path d="M15 21.5v2M19 19.5v6M23 17.5v10M27 19v7M31 20.5v4M35 21.5v2" stroke="{ROSA_OSC}" stroke-width="2.2" stroke-linecap="round"/>',
        G("#ffc8df", "#ee78ac")),
    # 1 group-box background 64 x 64: cream with soft dots
    svg(64, 64, '<rect width="64" height="64" fill="url(#g)"/>'
        + "".join(f'<circle cx="{x}" cy="{y}" r="2.2" fill="{c}" opacity=".35"/>'
                  for x, y, c in [(8, 10, ROSA), (40, 6, MENTA), (24, 30, LIMON), (56, 28, LILA), (12, 50, MENTA), (46, 52, ROSA)]),
        G("#fffaf2", "#fff0f6")),
    # 2 check box set (match case) 18 x 18
    svg(18, 18, f'<rect x="1" y="1" width="16" height="16" rx="5" fill="url(#g)" stroke="{ROSA_OSC}" stroke-width="1.2"/>'
        f'<path d="M4.8 9.2l2.7 2.7 5.6-6" fill="none" stroke="#fff" stroke-width="2.1" stroke-linecap="round" stroke-linejoin="round"/>',
        G("#ffb8d6", "#ec6fa6")),
    # 3 check box clear
    svg(18, 18, f'<rect x="1" y="1" width="16" height="16" rx="5" fill="url(#g)" stroke="#d8a8c4" stroke-width="1.2"/>',
        G("#ffffff", "#fbeaf2")),
    # 4 filled star 48 x 48
    svg(48, 48, f'<path d="{ESTRELLA}" fill="url(#g)" stroke="{LIMON_OSC}" stroke-width="1.6" stroke-linejoin="round"/>'
        f'<path d="M24 9l3.5 7.5" stroke="#fff" stroke-width="2.4" stroke-linecap="round" opacity=".7"/>', G("#fff3b0", "#ffc43d")),
    # 5 empty star
    svg(48, 48, f'<path d="{ESTRELLA}" fill="#fffaf4" stroke="#e3c7d6" stroke-width="1.6" stroke-linejoin="round"/>'),
    # 6 web-link icon 33 x 16: a globe with an arrow
    svg(33, 16, f'<circle cx="9" cy="8" r="6.6" fill="url(#g)" stroke="{CIELO_OSC}" stroke-width="1.1"/>'
        f'<path d="M2.6 8h12.8M9 1.5c-3.5 3.8-3.5 9.2 0 13M9 1.5c3.5 3.8 3.5 9.2 0 13" fill="none" stroke="#fff" stroke-width="1"/>'
        f'<path d="M19 8h10M25.5 4.5L29 8l-3.5 3.5" fill="none" stroke="{CIELO_OSC}" stroke-width="1.8" stroke-linecap="round" stroke-linejoin="round"/>',
        G("#d3efff", CIELO)),
    # 7 donation-link icon 33 x 16: a heart and a coin
    svg(33, 16, f'<path d="M9 14.2S2 10 2 5.6A3.4 3.4 0 0 1 9 4a3.4 3.4 0 0 1 7 1.6C16 10 9 14.2 9 14.2z" fill="url(#g)" stroke="{FRESA_OSC}" stroke-width="1.1" stroke-linejoin="round"/>'
        f'<circle cx="25" cy="8" r="5.8" fill="{LIMON}" stroke="{LIMON_OSC}" stroke-width="1.1"/>'
        f'<path d="M25 5v6" stroke="#fff" stroke-width="1.8" stroke-linecap="round"/>', G("#ffc2d2", FRESA)),
]

# ---------------------------------------------------------------- check box pictures of the skin (20 x 20)
casillas = {
    "marcada": svg(20, 20, f'<rect x="1.5" y="1.5" width="17" height="17" rx="5.5" fill="url(#g)" stroke="{ROSA_OSC}" stroke-width="1.2"/>'
                   f'<ellipse cx="10" cy="5.5" rx="6" ry="2.4" fill="#fff" opacity=".35"/>'
                   f'<path d="M5.5 10.3l3 3 6-6.4" fill="none" stroke="#fff" stroke-width="2.2" stroke-linecap="round" stroke-linejoin="round"/>',
                   G("#ffb8d6", "#ec6fa6")),
    "vacia": svg(20, 20, f'<rect x="1.5" y="1.5" width="17" height="17" rx="5.5" fill="url(#g)" stroke="#d8a8c4" stroke-width="1.2"/>',
                 G("#ffffff", "#fbeaf2")),
}

# ---------------------------------------------------------------- cursors (32 x 32)
PALMA = "M9 16V11.5a2 2 0 0 1 4 0V15"
def mano(dedoArriba, prohibido=False, abierta=False):
    if dedoArriba:  # pointing hand, the fingertip at (11, 2)
        forma = ("M9 14V4a2 2 0 0 1 4 0v8l.5-1.2a2 2 0 0 1 3.8.6v1l.2-.4a2 2 0 0 1 3.8.8v1l.3-.2a2 2 0 0 1 3.4 1.4V21"
                 "c0 4.5-3 8-7.5 8h-2c-3 0-4.8-1.4-6.3-3.6L5 20.5a2 2 0 0 1 3.2-2.4z")
    elif abierta:  # open hand, fingers spread
        forma = ("M8 17V9a1.8 1.8 0 0 1 3.6 0v6V6a1.8 1.8 0 0 1 3.6 0v9V7a1.8 1.8 0 0 1 3.6 0v8.5V10a1.8 1.8 0 0 1 3.6 0v11"
                 "c0 4.5-3 8-7.5 8h-2c-3 0-4.8-1.4-6.3-3.6L3.6 20a2 2 0 0 1 3.2-2.4z")
    else:  # closed hand, grabbing
        forma = ("M8 18v-5a1.8 1.8 0 0 1 3.6 0v1-2a1.8 1.8 0 0 1 3.6 0v2-2a1.8 1.8 0 0 1 3.6 0v2-1a1.8 1.8 0 0 1 3.6 0v8"
                 "c0 4.5-3 8-7.5 8h-2c-3 0-4.8-1.4-6.3-3.6L3.8 20.5a2 2 0 0 1 3.2-2.4z")
    cuerpo = f'<path d="{forma}" fill="#fff" stroke="#3b2236" stroke-width="1.4" stroke-linejoin="round"/>'
    if prohibido:
        cuerpo += (f'<circle cx="24" cy="24" r="6" fill="#fff" stroke="{FRESA_OSC}" stroke-width="2"/>'
                   f'<path d="M19.8 28.2l8.4-8.4" stroke="{FRESA_OSC}" stroke-width="2"/>')
    return svg(32, 32, cuerpo)

cursores = {"HAND": mano(True), "HAND_C": mano(False), "HAND_O": mano(False, abierta=True),
            "HAND_CN": mano(False, prohibido=True)}


def main():
    for i, t in enumerate(iconos16):
        escribir("iconos16", f"{i:02d}", t)
    for i, t in enumerate(iconos32):
        escribir("iconos32", f"{i:02d}", t)
    for i, t in enumerate(mejora):
        escribir("mejora", f"{i:02d}", t)
    for i, t in enumerate(coleccion):
        escribir("coleccion", f"{i:02d}", t)
    for n, t in casillas.items():
        escribir("casilla", n, t)
    for n, t in cursores.items():
        escribir("cursores", n, t)
    # The resource file that lists them.
    lineas = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/ui">']
    for carpeta in ["iconos16", "iconos32", "mejora", "coleccion", "casilla", "cursores"]:
        for nombre in sorted(os.listdir(os.path.join(RAIZ, carpeta))):
            lineas.append(f'  <file>{carpeta}/{nombre}</file>')
    lineas += ["</qresource>", "</RCC>", ""]
    with open(os.path.join(RAIZ, "imagenes.qrc"), "w", encoding="utf-8") as f:
        f.write("\n".join(lineas))


if __name__ == "__main__":
    main()
