#!/usr/bin/env bash
# Smoke test of the Windows package under Wine (Debian's wine64) and Xvfb,
# against the Linux build of the same sources:
#   1. tervenix-cli.exe calc on every file of docs/examples prints exactly
#      what the Linux tervenix-cli prints;
#   2. tervenix.exe starts on a fresh home (%APPDATA%\Tervenix of a fresh Wine
#      prefix), creates the database with its sample data and shows its main
#      window: a picture of the virtual screen is saved, and the program's own
#      pictures of its windows;
#   3. tervenix-cli.exe report of the sample order writes the same RTF bytes as
#      the Linux tervenix-cli on the same database, and print the protocol of a
#      noise line as a PDF with the same text;
#   4. archive and restore round-trip: an archive, a change to the database,
#      a restore of the archive, and the report is the one before the change;
#      the change log holds the restore's line and the sample data's, and
#      tervenix-cli.exe history lists them as the Linux build does; a
#      password's Argon2id hash made on either system verifies on the other;
#   5. the installer installs and uninstalls silently.
# Usage: tools/smoke-windows.sh [PACKAGE.zip] [OUT_FOLDER]
# Needs the package of tools/package-windows.sh; builds the Linux tervenix-cli.
# Not part of .ci/run: the package needs the long Qt build.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/tools/windows/common.sh"
zip="${1:-$(ls -t "$root"/build-windows/tervenix-*-windows-x64.zip 2>/dev/null | head -1)}"
[ -f "$zip" ] || { echo "Brak paczki: najpierw tools/package-windows.sh" >&2; exit 2; }
out="${2:-$root/build-windows/smoke}"

"$root/tools/deps.sh"
needed=(wine64 xvfb xauth imagemagick unzip python3 poppler-utils)
missing=()
for p in "${needed[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root apt-get update -qq
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
"$root/tools/build.sh" --target tervenix-cli
linux_cli="${TERVENIX_BUILD_DIR:-$root/build}/src/cli/tervenix-cli"

rm -rf "$out" && mkdir -p "$out"
work="$(mktemp -d)"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  WINEPREFIX="$work/wine" /usr/lib/wine/wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
unzip -q "$zip" -d "$work"
pkg="$work/Tervenix"

export WINEPREFIX="$work/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
unset TERVENIX_HOME TERVENIX_RESOURCES
wine=/usr/lib/wine/wine64
winpath() { printf 'Z:%s' "${1//\//\\}"; }
passed=0 failed=0
check() { # check NAME COMMAND...: counts and reports one check
  local name=$1; shift
  if "$@"; then echo "ok: $name"; passed=$((passed + 1)); else echo "NIEZGODNOŚĆ: $name"; failed=$((failed + 1)); fi
}
timed() { local s=$(date +%s%N); "$@"; echo "  ($(( ($(date +%s%N) - s) / 1000000 )) ms)" >&2; }

echo "== Wine: $("$wine" --version), prefiks $WINEPREFIX"
timed "$wine" wineboot --init >/dev/null 2>&1 || true

# 1. calc (and compliance, for the exposure group example): the same output
# and messages, byte for byte, and the same exit status, for every example.
for f in "$root"/docs/examples/*.json; do
  domain=$(basename "$f" .json)
  command=(calc "$domain")
  [ "$domain" = compliance ] && command=(compliance)
  set +e
  "$linux_cli" "${command[@]}" "$f" >"$out/calc-$domain.linux.json" 2>"$out/calc-$domain.linux.err"; rl=$?
  "$wine" "$pkg/tervenix-cli.exe" "${command[@]}" "$(winpath "$f")" >"$out/calc-$domain.wine.json" \
    2>"$out/calc-$domain.wine.err"; rw=$?
  set -e
  check "${command[*]} (kod wyjścia $rl)" cmp -s "$out/calc-$domain.linux.json" "$out/calc-$domain.wine.json"
  check "${command[*]}: te same komunikaty" cmp -s "$out/calc-$domain.linux.err" "$out/calc-$domain.wine.err"
  [ "$rl" = "$rw" ] || { echo "  kod wyjścia: Linux $rl, Windows $rw"; failed=$((failed + 1)); }
done

# 2. The program on a fresh home: the default home of a Windows user.
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming"
home="$appdata/Tervenix"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1366x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=$display
sleep 2
# First start: the program's start-up probe answers the start messages,
# pictures its windows into the folder given, then ends.
start=$(date +%s)
set +e
TERVENIX_NO_START_PAUSE=1 TERVENIX_SCREENSHOTS="$(winpath "$out/okna")" timeout 600 "$wine" "$pkg/tervenix.exe" \
  >"$out/tervenix-start.log" 2>&1
rc=$?
set -e
echo "  pierwsze uruchomienie: $(( $(date +%s) - start )) s, kod $rc"
check "tervenix.exe utworzył bazę w %APPDATA%\\Tervenix" test -s "$home/Dane/Tervenix.sqlite"
check "tervenix.exe pokazał okno główne (okna/okno-glowne.png)" test -s "$out/okna/okno-glowne.png"
# Second start as a user sees it: the picture of the whole virtual screen.
TERVENIX_NO_START_PAUSE=1 "$wine" "$pkg/tervenix.exe" >"$out/tervenix-drugi.log" 2>&1 &
gui_pid=$!
sleep "${TERVENIX_SMOKE_WAIT:-25}"
/usr/bin/import -display "$display" -window root "$out/ekran.png" || true
check "zrzut ekranu (ekran.png)" test -s "$out/ekran.png"
kill "$gui_pid" 2>/dev/null || true
"/usr/lib/wine/wineserver" -k 2>/dev/null || true
wait "$gui_pid" 2>/dev/null || true

# 3. The report of the sample order: the same RTF bytes from both builds.
order=$(python3 - "$home/Dane/Tervenix.sqlite" <<'PY' || true
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT NumerEwidencyjnyZlecania FROM ZLECENIE WHERE coalesce(NumerSprawozdania,'') <> '' "
                 "ORDER BY rowid DESC LIMIT 1").fetchone()
print(row[0] if row else "")
PY
)
echo "  zlecenie przykładowe: $order"
report() { # report WHICH OUT
  if [ "$1" = linux ]; then
    "$linux_cli" report --home "$home" --order "$order" --out "$2"
  else
    "$wine" "$pkg/tervenix-cli.exe" report --home "$(winpath "$home")" --order "$order" --out "$(winpath "$2")"
  fi
}
report wine "$out/sprawozdanie.wine.rtf" 2>"$out/report-wine.err" || true
report linux "$out/sprawozdanie.linux.rtf" 2>"$out/report-linux.err" || true
check "report: plik RTF powstał" test -s "$out/sprawozdanie.wine.rtf"
check "report: te same bajty RTF co w systemie Linux" cmp -s "$out/sprawozdanie.linux.rtf" "$out/sprawozdanie.wine.rtf"

# 3b. print: the protocol of a noise line as PDF (tervenix-cli hands it to
# tervenix-cli-print.exe); its text is the same as the Linux build's.
scope=$(python3 - "$home/Dane/Tervenix.sqlite" <<'PY' || true
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
row = db.execute("SELECT z.NumerRec FROM ZAKRESZLECENIA z JOIN METODYBADLAB m ON m.NumerRec = z.NrMetody "
                 "WHERE m.Dziedzina = 'HS' ORDER BY z.NumerRec LIMIT 1").fetchone()
print(row[0] if row else "")
PY
)
"$wine" "$pkg/tervenix-cli.exe" print --home "$(winpath "$home")" protocol --scope "$scope" \
  --pdf "$(winpath "$out/protokol.wine.pdf")" >"$out/print-wine.log" 2>&1 || true
"$linux_cli" print --home "$home" protocol --scope "$scope" --pdf "$out/protokol.linux.pdf" \
  >"$out/print-linux.log" 2>&1 || true
check "print: protokół PDF powstał (pozycja $scope)" test -s "$out/protokol.wine.pdf"
pdftotext -layout "$out/protokol.wine.pdf" "$out/protokol.wine.txt" 2>/dev/null || true
pdftotext -layout "$out/protokol.linux.pdf" "$out/protokol.linux.txt" 2>/dev/null || true
check "print: ten sam tekst protokołu co w systemie Linux" \
  bash -c "[ -s '$out/protokol.linux.txt' ] && cmp -s '$out/protokol.linux.txt' '$out/protokol.wine.txt'"

# 4. Archive, change, restore: the report comes back as it was.
archive="$work/kopia"
"$wine" "$pkg/tervenix-cli.exe" archive --home "$(winpath "$home")" --to "$(winpath "$archive")" >"$out/archive.log" 2>&1 || true
check "archive: kopia powstała" test -s "$archive/Tervenix.sqlite"
# Archiving again replaces the older copy (a rename over an existing file).
rc=0
"$wine" "$pkg/tervenix-cli.exe" archive --home "$(winpath "$home")" --to "$(winpath "$archive")" >>"$out/archive.log" 2>&1 \
  || rc=$?
check "archive: druga kopia zastąpiła pierwszą (kod $rc, bez plików częściowych)" \
  bash -c "[ $rc = 0 ] && [ -z \"\$(ls -A '$archive' | grep -v '^Tervenix.sqlite\$')\" ]"
check "archive: kopia cała i z tymi samymi wierszami" python3 - "$home/Dane/Tervenix.sqlite" "$archive/Tervenix.sqlite" <<'PY'
import sqlite3, sys
a, b = (sqlite3.connect(p) for p in sys.argv[1:3])
assert b.execute("PRAGMA integrity_check").fetchone()[0] == "ok"
# USTAWIENIA records when and where the last archive was written: it changes after the copy.
tables = [r[0] for r in a.execute("SELECT name FROM sqlite_master WHERE type='table' AND name <> 'USTAWIENIA'")]
for t in tables:
    qa = a.execute(f'SELECT * FROM "{t}" ORDER BY rowid').fetchall()
    qb = b.execute(f'SELECT * FROM "{t}" ORDER BY rowid').fetchall()
    assert qa == qb, t
print(len(tables), "tabel zgodnych")
PY
python3 - "$home/Dane/Tervenix.sqlite" <<'PY' || true
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
# The change log's triggers ask the connection who is changing what: the
# program registers this function on each of its connections.
who = {"zapis": 1, "osoba": "Test dymny", "komputer": "smoke", "operacja": "zmiana po kopii"}
db.create_function("tvx_zmiany", 1, lambda what: who.get(what))
db.execute("UPDATE KLIENT SET NazwaPelna = 'ZMIENIONO PO KOPII', Adres = 'ZMIENIONO'")
db.commit()
PY
report wine "$out/sprawozdanie-zmienione.rtf" 2>/dev/null || true
check "po zmianie sprawozdanie jest inne" bash -c "! cmp -s '$out/sprawozdanie.wine.rtf' '$out/sprawozdanie-zmienione.rtf'"
"$wine" "$pkg/tervenix-cli.exe" restore --home "$(winpath "$home")" --from "$(winpath "$archive")" --yes \
  >"$out/restore.log" 2>&1 || true
report wine "$out/sprawozdanie-przywrocone.rtf" 2>/dev/null || true
check "restore: sprawozdanie takie jak przed zmianą" cmp -s "$out/sprawozdanie.wine.rtf" "$out/sprawozdanie-przywrocone.rtf"

# 4b. The change log: the restore wrote its own line (who, on which computer,
# from which copy) through the Windows build; tervenix-cli.exe history lists
# today's changes exactly as the Linux tervenix-cli does.
today=$(date +%d.%m.%Y)
"$wine" "$pkg/tervenix-cli.exe" history --home "$(winpath "$home")" --from "$today" --to "$today" \
  >"$out/historia.wine.json" 2>"$out/historia-wine.err" || true
"$linux_cli" history --home "$home" --from "$today" --to "$today" >"$out/historia.linux.json" 2>"$out/historia-linux.err" || true
check "history: te same wiersze historii zmian co w systemie Linux" \
  bash -c "[ -s '$out/historia.linux.json' ] && cmp -s '$out/historia.linux.json' '$out/historia.wine.json'"
check "history: przywrócenie zapisane przez program dla Windows" python3 - "$out/historia.wine.json" <<'PY'
import json, sys
lines = json.load(open(sys.argv[1], encoding="utf-8"))
restored = [l for l in lines if l.get("Rodzaj") == "przywrócenie"]
assert restored, "brak wiersza przywrócenia"
l = restored[0]
assert l.get("Osoba") and l.get("Komputer"), l
assert "Z:\\" in l.get("Nowa", "") and "\\kopia\\Tervenix.sqlite" in l["Nowa"], l
# The sample data the first start of tervenix.exe put in went through the log too.
added = [a for a in lines if a.get("Rodzaj") == "dodanie" and a.get("Komputer") == l["Komputer"]]
assert added, "brak wierszy dodania danych przykładowych"
print(" ", l["Osoba"], "/", l["Komputer"], ":", l["Nowa"], "/", len(added), "wierszy dodania")
PY

# 4c. libsodium: a password hashed on one system verifies on the other, and a
# wrong one on neither (the arguments are ASCII: Wine passes them in the ANSI
# code page, the program its UTF-8).
src="$root/tools/windows/argon2-check.c"
gcc -O2 "$src" -o "$work/argon2-check" -lsodium
"$WIN_TRIPLE-gcc-posix" -O2 -I"$WIN_SYSROOT/include" "$src" -o "$pkg/argon2-check.exe" -L"$WIN_SYSROOT/lib" -lsodium
hash_linux=$("$work/argon2-check" hash 'Haslo-123 lab')
hash_wine=$("$wine" "$pkg/argon2-check.exe" hash 'Haslo-123 lab' | tr -d '\r')
check "libsodium: hasło z systemu Linux przyjęte w Windows" "$wine" "$pkg/argon2-check.exe" verify "$hash_linux" 'Haslo-123 lab'
check "libsodium: hasło z Windows przyjęte w systemie Linux" "$work/argon2-check" verify "$hash_wine" 'Haslo-123 lab'
check "libsodium: złe hasło odrzucone w obu" bash -c "! '$wine' '$pkg/argon2-check.exe' verify '$hash_linux' 'Haslo-124 lab' &&
  ! '$work/argon2-check' verify '$hash_wine' 'Haslo-124 lab'"
rm -f "$pkg/argon2-check.exe"

# 5. The installer, when there is one: a silent install puts the program
# folder in place, a silent uninstall takes it away.
installer="${zip%.zip}-instalator.exe"
if [ -f "$installer" ]; then
  target="$WINEPREFIX/drive_c/Tervenix-instalacja"
  "$wine" "$installer" /S "/D=C:\\Tervenix-instalacja" >/dev/null 2>&1 || true
  check "instalator: program zainstalowany" test -f "$target/tervenix.exe" -a -f "$target/share/tervenix/SZABLONY/$(ls "$pkg/share/tervenix/SZABLONY" | head -1)"
  "$wine" "$target/odinstaluj.exe" /S >/dev/null 2>&1 || true
  for _ in $(seq 30); do [ -e "$target/tervenix.exe" ] || break; sleep 1; done
  check "instalator: program odinstalowany" test ! -e "$target/tervenix.exe"
fi

echo "$passed passed, $failed failed"
echo "Wyniki i zrzuty: $out"
[ "$failed" -eq 0 ]
