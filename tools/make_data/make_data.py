#!/usr/bin/env python3
"""Makes the installed data files of data/ARC that are not hand-written text.

    python3 tools/make_data/make_data.py [--preview DIR]

Writes, from scratch and byte for byte the same on every run:
  - LgAll.ini                 the language list (name=code, UTF-8 with byte-order mark, CR LF)
  - Lg<code>.png, LgALL.png   64 x 45 flags, drawn here (RGBA PNG, rounded corners)
  - Rp<code>.ed.ini           factory replacement list in editing order (from listas/<code>.tsv)
  - Rp<code>.ini              the same list in applying order, longest text to find first
  - WV.wav                    the volume test sound: a short two-tone chime, 22,050 Hz, 16-bit mono

The language files Lg<code>.ini are hand-written and kept as they are.
With --preview DIR, enlarged copies of the flags are written to DIR for viewing.
Only the Python standard library is used.
"""

import argparse
import math
import os
import struct
import wave
import zlib

AQUI = os.path.dirname(os.path.abspath(__file__))
ARC = os.path.normpath(os.path.join(AQUI, "..", "..", "data", "ARC"))

# The languages offered, in the order the language chooser lists them.
IDIOMAS = [("English", "EN"), ("Español", "ES"), ("Català", "CA")]

ANCHO, ALTO = 64, 45      # flag size the image list expects
SUBMUESTRAS = 4           # samples per pixel side, for smooth edges
RADIO_ESQUINA = 4.0       # rounded corners of every flag
BORDE = 1.0               # soft dark rim so light flags stand out on light pages


# ---------------------------------------------------------------- PNG writing

def _trozo_png(tipo, datos):
    return (struct.pack(">I", len(datos)) + tipo + datos +
            struct.pack(">I", zlib.crc32(tipo + datos) & 0xFFFFFFFF))


def escribir_png(ruta, ancho, alto, pixeles):
    """pixeles: list of rows, each a list of (r, g, b, a) tuples of 0..255."""
    crudo = bytearray()
    for fila in pixeles:
        crudo.append(0)  # no filter
        for r, g, b, a in fila:
            crudo += bytes((r, g, b, a))
    png = (b"\x89PNG\r\n\x1a\n" +
           _trozo_png(b"IHDR", struct.pack(">IIBBBBB", ancho, alto, 8, 6, 0, 0, 0)) +
           _trozo_png(b"IDAT", zlib.compress(bytes(crudo), 9)) +
           _trozo_png(b"IEND", b""))
    with open(ruta, "wb") as f:
        f.write(png)


def ampliar(pixeles, factor):
    return [[p for p in fila for _ in range(factor)] for fila in pixeles for _ in range(factor)]


# ---------------------------------------------------------------- flag drawing

def hex_color(texto):
    return tuple(int(texto[i:i + 2], 16) / 255.0 for i in (0, 2, 4))


def mezclar(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def distancia_rect_redondeado(x, y):
    """Signed distance to the rounded flag outline (negative inside)."""
    r = RADIO_ESQUINA
    qx = abs(x - ANCHO / 2) - (ANCHO / 2 - r)
    qy = abs(y - ALTO / 2) - (ALTO / 2 - r)
    fuera = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return fuera + min(max(qx, qy), 0.0) - r


def pintar(dibujo):
    """Renders dibujo(x, y) -> (r, g, b) in 0..1 over the rounded flag, with a soft rim and a
    light sheen, averaging SUBMUESTRAS x SUBMUESTRAS samples per pixel."""
    filas = []
    n = SUBMUESTRAS
    for py in range(ALTO):
        fila = []
        for px in range(ANCHO):
            acum = [0.0, 0.0, 0.0, 0.0]  # premultiplied colour and coverage
            for sy in range(n):
                for sx in range(n):
                    x = px + (sx + 0.5) / n
                    y = py + (sy + 0.5) / n
                    d = distancia_rect_redondeado(x, y)
                    if d > 0:
                        continue
                    color = dibujo(x, y)
                    # Sheen: the top half a little lighter, the bottom a little darker.
                    brillo = 0.10 * (1 - y / ALTO) - 0.05 * (y / ALTO)
                    color = mezclar(color, (1, 1, 1), brillo) if brillo > 0 else mezclar(color, (0, 0, 0), -brillo)
                    if d > -BORDE:
                        color = mezclar(color, (0.15, 0.15, 0.2), 0.45)
                    for i in range(3):
                        acum[i] += color[i]
                    acum[3] += 1
            total = n * n
            alfa = acum[3] / total
            if acum[3] == 0:
                fila.append((0, 0, 0, 0))
            else:
                fila.append(tuple(round(acum[i] / acum[3] * 255) for i in range(3)) + (round(alfa * 255),))
        filas.append(fila)
    return filas


def bandera_espana(x, y):
    rojo, amarillo = hex_color("C60B1E"), hex_color("FFC400")
    borde = round(ALTO / 4)  # 1:2:1, on whole pixels so the stripes stay crisp
    return amarillo if borde <= y < ALTO - borde else rojo


def bandera_cataluna(x, y):
    # Nine stripes, yellow first and last: four red bars on yellow.
    rojo, amarillo = hex_color("DA121A"), hex_color("FCDD09")
    franja = int(y / (ALTO / 9))
    return rojo if franja % 2 == 1 else amarillo


def bandera_ingles(x, y):
    # A plain union flag: blue field, white and red saltire, white and red cross.
    azul, blanco, rojo = hex_color("012169"), (1.0, 1.0, 1.0), hex_color("C8102E")
    cx, cy = ANCHO / 2, ALTO / 2
    color = azul
    largo = math.hypot(ANCHO, ALTO)
    d1 = abs((x - cx) * ALTO - (y - cy) * ANCHO) / largo   # distance to one diagonal
    d2 = abs((x - cx) * ALTO + (y - cy) * ANCHO) / largo   # and to the other
    d = min(d1, d2)
    if d < 4.5:
        color = blanco
    if d < 1.6:
        color = rojo
    dc = min(abs(x - cx), abs(y - cy))
    if dc < 7.0:
        color = blanco
    if dc < 4.2:
        color = rojo
    return color


def bandera_todos(x, y):
    # A globe on a soft sky, for languages without a flag of their own.
    cielo_arriba, cielo_abajo = hex_color("EAF4FF"), hex_color("C9E2FB")
    mar_claro, mar_oscuro = hex_color("4FA3F7"), hex_color("1B5FC1")
    tierra = hex_color("5CC46B")
    linea = (1.0, 1.0, 1.0)
    cx, cy, r = ANCHO / 2, ALTO / 2, 18.5
    dx, dy = x - cx, y - cy
    dist = math.hypot(dx, dy)
    if dist > r:
        return mezclar(cielo_arriba, cielo_abajo, y / ALTO)
    if dist > r - 1.2:
        return hex_color("15498F")
    # Shading: lighter towards the top left.
    luz = max(0.0, min(1.0, 0.5 + (-(dx) - dy) / (2.2 * r)))
    color = mezclar(mar_oscuro, mar_claro, luz)
    # Two simple land masses.
    if ((dx + 6) / 7.5) ** 2 + ((dy + 3) / 9.5) ** 2 < 1 or ((dx - 7) / 6.0) ** 2 + ((dy - 5) / 7.0) ** 2 < 1:
        color = mezclar(tierra, (1, 1, 1), 0.15 * luz)
    # Grid: equator, two parallels, the central meridian and two pairs of curved meridians.
    ancho_linea = 0.55
    cerca = abs(dy) < ancho_linea or abs(abs(dy) - r * 0.5) < ancho_linea or abs(dx) < ancho_linea
    for k in (0.45, 0.82):
        semi = r * k
        elipse = math.hypot(dx / semi, dy / r)
        if abs(elipse - 1) * semi < ancho_linea:
            cerca = True
    if cerca:
        color = mezclar(color, linea, 0.6)
    return color


BANDERAS = {"ES": bandera_espana, "CA": bandera_cataluna, "EN": bandera_ingles, "ALL": bandera_todos}


# ---------------------------------------------------------------- test sound

def hacer_sonido(ruta):
    """A soft two-tone chime (E6 then C6, like a door bell), 0.45 s, fading in and out."""
    tasa = 22050
    duracion = 0.45
    n = int(tasa * duracion)
    notas = [(0.000, 1318.51), (0.150, 1046.50)]  # start in seconds, frequency in Hz
    muestras = []
    for i in range(n):
        t = i / tasa
        v = 0.0
        for inicio, f in notas:
            if t < inicio:
                continue
            u = t - inicio
            ataque = min(1.0, u / 0.004)
            caida = math.exp(-u * 9.0)
            v += ataque * caida * (math.sin(2 * math.pi * f * u) + 0.25 * math.sin(4 * math.pi * f * u)
                                   + 0.08 * math.sin(6 * math.pi * f * u))
        # Fade in over 5 ms and out over the last 60 ms so the sound starts and ends in silence.
        v *= min(1.0, t / 0.005) * min(1.0, (duracion - t) / 0.060)
        muestras.append(v)
    pico = max(abs(v) for v in muestras)
    escala = 0.70 * 32767 / pico
    datos = b"".join(struct.pack("<h", int(round(v * escala))) for v in muestras)
    with wave.open(ruta, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(tasa)
        w.writeframes(datos)


# ---------------------------------------------------------------- lists

def escribir_utf16(ruta, lineas):
    """UTF-16LE with the FF FE mark, every line ending in CR LF; an empty list is the mark alone."""
    texto = "".join(linea + "\r\n" for linea in lineas)
    with open(ruta, "wb") as f:
        f.write(b"\xff\xfe" + texto.encode("utf-16-le"))


def leer_lista(ruta):
    entradas = []
    with open(ruta, encoding="utf-8") as f:
        for numero, linea in enumerate(f, 1):
            linea = linea.rstrip("\n")
            if not linea or linea.startswith("#"):
                continue
            partes = linea.split("\t")
            if len(partes) != 3 or partes[2] not in ("0", "1"):
                raise SystemExit(f"{ruta}:{numero}: expected text<TAB>replacement<TAB>0|1")
            original, reemplazo, flag = partes
            if not original or "=" in original or original != original.strip():
                raise SystemExit(f"{ruta}:{numero}: the text to find must be trimmed, non-empty, without '='")
            if not reemplazo or reemplazo == original:
                raise SystemExit(f"{ruta}:{numero}: the replacement must be non-empty and differ from the text")
            entradas.append((original, reemplazo, flag))
    return entradas


def largo_utf16(texto):
    return len(texto.encode("utf-16-le")) // 2


def orden_de_aplicacion(lineas):
    """Each line goes just before the first placed line whose text to find is strictly shorter;
    lines of equal length keep their editing order."""
    colocadas = []
    for linea in lineas:
        largo = largo_utf16(linea.split("=", 1)[0])
        pos = len(colocadas)
        for i, otra in enumerate(colocadas):
            if largo_utf16(otra.split("=", 1)[0]) < largo:
                pos = i
                break
        colocadas.insert(pos, linea)
    return colocadas


def hacer_listas(codigo):
    fuente = os.path.join(AQUI, "listas", codigo + ".tsv")
    entradas = leer_lista(fuente)
    # Only the comma is written as its marker, as the program's own list writer does.
    edicion = [f"{o}={r.replace(',', '-[C]-')},{m}" for o, r, m in entradas]
    escribir_utf16(os.path.join(ARC, f"Rp{codigo}.ed.ini"), edicion)
    escribir_utf16(os.path.join(ARC, f"Rp{codigo}.ini"), orden_de_aplicacion(edicion))


# ---------------------------------------------------------------- language list

def hacer_lista_idiomas():
    texto = "".join(f"{nombre}={codigo}\r\n" for nombre, codigo in IDIOMAS)
    with open(os.path.join(ARC, "LgAll.ini"), "wb") as f:
        f.write(b"\xef\xbb\xbf" + texto.encode("utf-8"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--preview", metavar="DIR", help="also write flags enlarged 8 times into DIR")
    args = parser.parse_args()
    os.makedirs(ARC, exist_ok=True)

    hacer_lista_idiomas()
    for nombre, dibujo in BANDERAS.items():
        pixeles = pintar(dibujo)
        escribir_png(os.path.join(ARC, f"Lg{nombre}.png"), ANCHO, ALTO, pixeles)
        if args.preview:
            os.makedirs(args.preview, exist_ok=True)
            escribir_png(os.path.join(args.preview, f"Lg{nombre}_x8.png"), ANCHO * 8, ALTO * 8, ampliar(pixeles, 8))
    for _, codigo in IDIOMAS:
        hacer_listas(codigo)
    hacer_sonido(os.path.join(ARC, "WV.wav"))


if __name__ == "__main__":
    main()
