#!/usr/bin/env bash
# Builds the Debian package from a configured build folder, checks what it
# holds, installs it (as root) or unpacks it (otherwise), and starts the
# installed program offscreen. The start counts as good only when the program
# is still running after 5 seconds, so that `timeout` has to end it.
#
# Usage: scripts/package-check.sh <build-dir>
#
# Environment:
#   TAVIK_PACKAGE_CHECK_MODE=install|extract  force a mode (default: install
#                                             when run as root, else extract)
#   TAVIK_KEEP_INSTALLED=1                    leave the package installed
#                                             (default: remove it again when
#                                             this script installed it)
set -euo pipefail

readonly kPackage=tavik-codierung
readonly kRunSeconds=5

Fail() {
  echo "package-check: FAIL: $*" >&2
  exit 1
}
trap 'echo "package-check: FAIL: command failed at line $LINENO: $BASH_COMMAND" >&2' ERR

Step() { echo "== $*"; }

[[ $# -eq 1 ]] || { echo "usage: $0 <build-dir>" >&2; exit 2; }
build_dir=$(cd "$1" 2>/dev/null && pwd) || Fail "no build folder '$1'"
[[ -f "$build_dir/CPackConfig.cmake" ]] ||
  Fail "no CPackConfig.cmake in $build_dir (configure with TAVIK_BUILD_GUI=ON)"
for tool in cmake cpack dpkg-deb desktop-file-validate timeout; do
  command -v "$tool" >/dev/null || Fail "'$tool' is missing (Debian: cmake, dpkg-dev, desktop-file-utils)"
done

mode=${TAVIK_PACKAGE_CHECK_MODE:-}
if [[ -z "$mode" ]]; then
  if [[ $(id -u) -eq 0 ]]; then mode=install; else mode=extract; fi
fi
[[ "$mode" == install || "$mode" == extract ]] || Fail "unknown TAVIK_PACKAGE_CHECK_MODE '$mode'"
[[ "$mode" == extract || $(id -u) -eq 0 ]] || Fail "mode 'install' needs root"

scratch=$(mktemp -d)
installed_here=no
Cleanup() {
  if [[ "$installed_here" == yes && "${TAVIK_KEEP_INSTALLED:-0}" != 1 ]]; then
    dpkg -r "$kPackage" >/dev/null 2>&1 || echo "package-check: could not remove $kPackage" >&2
  fi
  rm -rf "$scratch"
}
trap Cleanup EXIT

# --- Build the package ------------------------------------------------------
Step "building the program and the package in $build_dir"
cmake --build "$build_dir" --target "$kPackage"
rm -f "$build_dir/${kPackage}"_*.deb
(cd "$build_dir" && cpack -G DEB) || Fail "cpack could not build the package"
debs=("$build_dir/${kPackage}"_*.deb)
[[ ${#debs[@]} -eq 1 && -f "${debs[0]}" ]] || Fail "expected one ${kPackage}_*.deb in $build_dir"
deb=${debs[0]}

# --- Metadata and contents --------------------------------------------------
Step "dpkg-deb --info $(basename "$deb")"
info=$(dpkg-deb --info "$deb")
echo "$info"
field() { dpkg-deb --field "$deb" "$1"; }
[[ $(field Package) == "$kPackage" ]] || Fail "package name is '$(field Package)'"
[[ $(field Section) == education ]] || Fail "section is '$(field Section)', not education"
depends=$(field Depends)
for dep in qt6-translations-l10n fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6; do
  [[ ",$depends," == *[\ ,]"$dep"[\ ,\(]* ]] || Fail "Depends lacks $dep: $depends"
done

Step "dpkg-deb --contents $(basename "$deb")"
contents=$(dpkg-deb --contents "$deb")
echo "$contents"
for path in ./usr/bin/$kPackage \
            ./usr/share/applications/$kPackage.desktop \
            ./usr/share/icons/hicolor/32x32/apps/$kPackage.png; do
  grep -q " $path\$" <<<"$contents" || Fail "package lacks $path"
done

unpacked="$scratch/root"
dpkg-deb -x "$deb" "$unpacked"

Step "desktop-file-validate"
desktop-file-validate "$unpacked/usr/share/applications/$kPackage.desktop" ||
  Fail "desktop-file-validate rejects the desktop entry"

# The icon must be a 32 x 32 PNG with a palette (IHDR width, height, depth, type).
icon="$unpacked/usr/share/icons/hicolor/32x32/apps/$kPackage.png"
ihdr=$(od -An -tx1 -j12 -N17 "$icon" | tr -d ' \n')
[[ "$ihdr" == 49484452000000200000002004* ||
   "$ihdr" == 49484452000000200000002008* ]] || Fail "icon is not a 32 x 32 PNG ($ihdr)"
[[ "${ihdr:26:2}" == 03 ]] || Fail "icon is not an indexed PNG (colour type ${ihdr:26:2})"

# --- Install or unpack --------------------------------------------------------
if [[ "$mode" == install ]]; then
  Step "dpkg -i $(basename "$deb")"
  if dpkg-query -W -f='${Status}' "$kPackage" 2>/dev/null | grep -q 'install ok installed'; then
    installed_before=yes
  else
    installed_before=no
  fi
  if ! dpkg -i "$deb"; then
    Step "apt-get -f install (missing dependencies)"
    DEBIAN_FRONTEND=noninteractive apt-get -f install -y ||
      Fail "apt-get -f install could not satisfy the dependencies"
  fi
  [[ "$installed_before" == yes ]] || installed_here=yes
  dpkg-query -W -f='${Status}' "$kPackage" | grep -q 'install ok installed' ||
    Fail "$kPackage is not installed after dpkg -i"
  program=/usr/bin/$kPackage
  [[ -f /usr/share/qt6/translations/qtbase_de.qm ]] ||
    Fail "Qt's German translations (qtbase_de.qm) are not installed"
else
  Step "unpacked into $unpacked (nothing installed)"
  program="$unpacked/usr/bin/$kPackage"
fi
[[ -x "$program" ]] || Fail "$program is not an executable"

missing=$(ldd "$program" | grep 'not found' || true)
[[ -z "$missing" ]] || Fail "libraries missing for $program: $missing"

# --- Start it -----------------------------------------------------------------
Step "starting $program offscreen for $kRunSeconds s"
runtime_dir="$scratch/runtime"
mkdir -m 700 "$runtime_dir"
log="$scratch/run.log"
status=0
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime_dir" \
  timeout "$kRunSeconds" "$program" >"$log" 2>&1 || status=$?
if [[ $status -ne 124 ]]; then
  sed 's/^/  | /' "$log" >&2
  if [[ $status -eq 0 ]]; then
    Fail "the program ended by itself within $kRunSeconds s (exit code 0)"
  fi
  Fail "the program ended within $kRunSeconds s with exit code $status"
fi
if [[ -s "$log" ]]; then sed "s/^/  | /" "$log"; fi

echo "package-check: PASS: $(basename "$deb") ($mode), program still running after ${kRunSeconds} s offscreen"
