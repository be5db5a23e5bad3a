#!/usr/bin/env bash
# Builds the libFuzzer targets of the document readers and of the speech-markup reader with clang (address and undefined-
# behaviour sanitizers) and runs each for a bounded time. Not part of the normal build or
# of ctest.
#   bash tests/fuzz/run.sh [seconds per target, default 120] [target...]
# (clang and its fuzzer run-time: bash tools/deps.sh --fuzz)
# Targets: rtf ooxml texto marcado. The growing corpus and any crash files go to build-fuzz/
# (or $FUZZ_BUILD); the committed seeds in tests/fuzz/corpus/ are only read.
set -euo pipefail
cd "$(dirname "$0")/../.."
segundos=${1:-120}
shift || true
objetivos=("$@")
[ ${#objetivos[@]} -gt 0 ] || objetivos=(rtf ooxml texto marcado)
salida=${FUZZ_BUILD:-build-fuzz}
mkdir -p "$salida/obj"

cxx=${CXX_FUZZ:-clang++}
paquetes="Qt6Core libzip pugixml"
banderas=(-std=c++20 -g -O1 -fPIC -fno-omit-frame-pointer -fsanitize=address,undefined
          -fno-sanitize-recover=undefined -Isrc $(pkg-config --cflags $paquetes))
bibliotecas=($(pkg-config --libs $paquetes))

# The readers under test, compiled once with the sanitizers.
fuentes=(src/platform/documents/*.cpp src/platform/text/TextoArchivo.cpp
         src/platform/speech/{MarcadoSapi,TextoHablado,EntradaEspeak,LecturaHablada}.cpp src/speech/HablaTexto.cpp)
objetos=()
for f in "${fuentes[@]}"; do
  o="$salida/obj/$(basename "${f%.cpp}").o"
  if [ ! -f "$o" ] || [ "$f" -nt "$o" ] || [ "$0" -nt "$o" ]; then
    "$cxx" "${banderas[@]}" -fsanitize=fuzzer-no-link -c "$f" -o "$o"
  fi
  objetos+=("$o")
done

declare -A diccionario=([rtf]=tests/fuzz/rtf.dict [ooxml]=tests/fuzz/xml.dict [texto]= [marcado]=tests/fuzz/marcado.dict)
fallos=0
for t in "${objetivos[@]}"; do
  programa="$salida/fuzz_$t"
  "$cxx" "${banderas[@]}" -fsanitize=fuzzer "tests/fuzz/fuzz_$t.cpp" "${objetos[@]}" "${bibliotecas[@]}" -o "$programa"
  mkdir -p "$salida/corpus/$t" "$salida/artefactos/$t"
  opciones=(-max_total_time="$segundos" -timeout=10 -rss_limit_mb=3072 -max_len=262144
            -print_final_stats=1 -artifact_prefix="$salida/artefactos/$t/")
  [ -n "${diccionario[$t]}" ] && opciones+=(-dict="${diccionario[$t]}")
  echo "== fuzz_$t for ${segundos}s"
  if ! "$programa" "${opciones[@]}" "$salida/corpus/$t" "tests/fuzz/corpus/$t" 2>"$salida/fuzz_$t.log"; then
    echo "!! fuzz_$t found a problem; see $salida/fuzz_$t.log and $salida/artefactos/$t/"
    tail -40 "$salida/fuzz_$t.log"
    fallos=1
  else
    grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "$salida/fuzz_$t.log" || true
  fi
done
exit $fallos
