#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks the layout a desktop expects:
# the program in bin/, its data in share/parlomir/ARC/, a valid desktop entry, icon and
# AppStream metadata; then starts the installed program and sees that it keeps running.
#   install_layout.sh BUILD_DIR
set -euo pipefail
build=$1
raiz=$(mktemp -d)
pid=
terminar() {
    local codigo=$?
    if [ -n "$pid" ] && kill "$pid" 2>/dev/null; then wait "$pid" 2>/dev/null || true; fi
    rm -rf "$raiz"
    exit "$codigo"
}
trap terminar EXIT
fallo() { echo "FAIL: $*" >&2; exit 1; }

prefijo=$raiz/usr
cmake --install "$build" --prefix "$prefijo" >/dev/null

for f in bin/parlomir \
         share/parlomir/ARC/LgEN.ini share/parlomir/ARC/LgAll.ini share/parlomir/ARC/WV.wav \
         share/applications/eu.bremtal.Parlomir.desktop \
         share/icons/hicolor/scalable/apps/eu.bremtal.Parlomir.svg \
         share/metainfo/eu.bremtal.Parlomir.metainfo.xml; do
    [ -f "$prefijo/$f" ] || fallo "$f is not installed"
done
[ ! -e "$prefijo/ARC" ] || fallo "ARC/ lies at the top of the prefix"
[ -z "$(find "$prefijo" -name .gitkeep)" ] || fallo "a .gitkeep was installed"
grep -aq '\.\./share/parlomir/ARC' "$prefijo/bin/parlomir" || fallo "the program does not look in share/parlomir/ARC"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefijo/share/applications/eu.bremtal.Parlomir.desktop" || fallo "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net "$prefijo/share/metainfo/eu.bremtal.Parlomir.metainfo.xml" >/dev/null ||
        fallo "AppStream metadata"
fi

# The installed program starts on its own data: no update check, private folders.
mkdir -p "$raiz/config/Parlomir Voice" "$raiz/datos" "$raiz/run"
chmod 700 "$raiz/run"
printf '\xff\xfe' >"$raiz/config/Parlomir Voice/Config.ini"
printf '[Default]\r\nCheckUpdate=0\r\n' | iconv -f UTF-8 -t UTF-16LE >>"$raiz/config/Parlomir Voice/Config.ini"
env -u PARLOMIR_ARC QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$raiz/run" \
    PARLOMIR_APPDATA="$raiz/config" PARLOMIR_COMMON_APPDATA="$raiz/datos" PARLOMIR_SERVER=http://127.0.0.1:9 \
    "$prefijo/bin/parlomir" >"$raiz/salida.txt" 2>&1 &
pid=$!
sleep 3
kill -0 "$pid" 2>/dev/null || { wait "$pid"; echo "exit $?" >&2; cat "$raiz/salida.txt" >&2; fallo "the installed program did not keep running"; }
