#!/usr/bin/env bash
# The installation as a desktop sees it: install into a scratch root, check
# every desktop file and the AppStream data, the paths they name (for two
# prefixes), the file types as xdg-mime reads them, the programs' --help and
# --version, then build the Debian package, check it with lintian, unpack it,
# find every program's libraries and start the main program from there on a
# private X server.
#   check_install.sh <build folder>
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

root="$work/root"
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$work/install.log"
share="$root/usr/share"
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no project version in the build's cache"

# Every absolute path in the files that start programs exists, under the
# prefix the installation went to: <root> is the DESTDIR ("" for none).
check_named_paths() {
    python3 - "$1" "$2" <<'PY' || fail "named paths under $2"
import glob, os, re, sys
root, prefix = sys.argv[1], sys.argv[2]
share = root + prefix + "/share"
patterns = ["applications/*.desktop", "dbus-1/services/*.service", "kio/servicemenus/*.desktop",
            "nemo/actions/*.nemo_action", "nautilus-python/extensions/*.py", "norvane/thunar-uca.xml"]
for pattern in patterns:
    files = glob.glob(os.path.join(share, pattern))
    assert files, "nothing installed as " + pattern
    for name in files:
        text = open(name, encoding="utf-8").read()
        paths = re.findall(r"(?:^|[\s=\"'>])(/[^\s\"'<>%]+)", text, re.M)
        assert paths, name + " names no program"
        for path in paths:
            assert path.startswith(prefix + "/"), "%s names %s, outside %s" % (name, path, prefix)
            assert os.path.exists(root + path), "%s names %s, which is not installed" % (name, path)
PY
}
check_named_paths "$root" /usr
other="$work/opt/norvane"
cmake --install "$build" --prefix "$other" >"$work/install-other.log"
check_named_paths "" "$other"

# --help and --version answer on standard output and end with 0, without a
# display, a session bus or a runtime folder.
mkdir -p "$work/bare-home"
for program in Norvane nvFileTools nvUpdater nvVirtKbd; do
    for option in --version --help; do
        code=0
        env -i PATH=/usr/bin:/bin HOME="$work/bare-home" LC_ALL=C.UTF-8 \
            timeout 60 "$root/usr/bin/$program" "$option" >"$work/out" 2>"$work/err" || code=$?
        [ "$code" = 0 ] || { cat "$work/err"; fail "$program $option ended with $code"; }
        [ ! -s "$work/err" ] || { cat "$work/err"; fail "$program $option wrote to standard error"; }
        if [ "$option" = --version ]; then
            [ "$(cat "$work/out")" = "$program $version" ] || fail "$program --version: $(cat "$work/out")"
        else
            grep -q "^Usage: $program" "$work/out" || fail "$program --help: $(head -n3 "$work/out")"
        fi
    done
    man -l --warnings -E UTF-8 "$root/usr/share/man/man1/$program.1.gz" >/dev/null 2>"$work/man.err" || fail "man page of $program"
    [ ! -s "$work/man.err" ] || { cat "$work/man.err"; fail "man page of $program has warnings"; }
done

# Desktop entries; the KDE service menu is of a type the validator does not
# know, so its groups and keys are checked here.
for f in "$share"/applications/*.desktop; do
    desktop-file-validate "$f" || fail "desktop-file-validate $f"
done
python3 - "$share"/kio/servicemenus/com.orlimet.Norvane.FileTools.desktop <<'PY' || fail "KDE service menu"
import configparser, sys
menu = configparser.ConfigParser(interpolation=None, strict=True)
menu.optionxform = str
menu.read(sys.argv[1], encoding="utf-8")
entry = menu["Desktop Entry"]
assert entry["Type"] == "Service" and entry["X-KDE-Submenu"] == "Norvane"
actions = [a for a in entry["Actions"].split(";") if a]
assert actions == ["encrypt", "decrypt", "erase"], actions
for action in actions:
    group = menu["Desktop Action " + action]
    assert group["Exec"].endswith("/nvCtxMenu -%s %%F" % action), group["Exec"]
    for language in ("de", "fr", "es", "nl"):
        assert group["Name[%s]" % language]
PY
[ "$(ls "$share"/applications/*.desktop | wc -l)" -ge 2 ] || fail "desktop entries missing"
appstreamcli validate --no-net --explain "$share"/metainfo/com.orlimet.Norvane.metainfo.xml || fail "appstreamcli"
python3 -c "import ast,sys; ast.parse(open(sys.argv[1]).read())" "$share"/nautilus-python/extensions/norvane-filetools.py \
    || fail "nautilus extension does not parse"
xmllint --noout "$share"/norvane/thunar-uca.xml "$share"/mime/packages/norvane.xml || fail "xmllint"
for size in 16 32 48 128 256; do
    file "$share/icons/hicolor/${size}x${size}/apps/norvane.png" | grep -q "${size} x ${size}" || fail "icon $size"
done
[ -f "$share/icons/hicolor/scalable/apps/norvane.svg" ] || fail "scalable icon"
[ -f "$share/dbus-1/services/com.orlimet.Norvane16.service" ] || fail "D-Bus activation file"
# The file tools handle their file types and stay out of the menus.
grep -qx "NoDisplay=true" "$share/applications/com.orlimet.Norvane.FileTools.desktop" || fail "file tools shown in the menus"
! grep -q "^NoDisplay" "$share/applications/com.orlimet.Norvane.desktop" || fail "main program hidden from the menus"
# Every file type has its icon in the theme, and the AppStream data names every type.
python3 - "$share" <<'PY' || fail "file type icons or AppStream media types"
import os, sys, xml.etree.ElementTree as ET
share = sys.argv[1]
ns = {"m": "http://www.freedesktop.org/standards/shared-mime-info"}
types = ET.parse(share + "/mime/packages/norvane.xml").getroot().findall("m:mime-type", ns)
for t in types:
    icon = t.find("m:icon", ns)
    assert icon is not None and t.find("m:generic-icon", ns) is not None, t.get("type") + " has no icon"
    for folder, ext in (("scalable", "svg"), ("16x16", "png"), ("48x48", "png"), ("256x256", "png")):
        path = "%s/icons/hicolor/%s/mimetypes/%s.%s" % (share, folder, icon.get("name"), ext)
        assert os.path.isfile(path), path + " missing"
provided = {m.text for m in ET.parse(share + "/metainfo/com.orlimet.Norvane.metainfo.xml").getroot().iter("mediatype")}
missing = {t.get("type") for t in types} - provided
assert not missing, "AppStream provides no " + ", ".join(sorted(missing))
PY
for program in Norvane nvFileTools Wrenlock nvUpdater nvVirtKbd nvCtxMenu libnvwebengine.so passwords.dic nvResUI.rcc; do
    [ -e "$root/usr/lib/norvane/$program" ] || fail "$program not installed"
done
[ "$(readlink -f "$root/usr/bin/Norvane")" = "$(readlink -f "$root/usr/lib/norvane/Norvane")" ] || fail "bin/Norvane link"

# The file types, by name and by content, as a desktop without its own
# lookup (xdg-mime's generic route) finds them; another program's type that
# claims *.psw at the default weight, and sorts first, does not win.
cat >"$share/mime/packages/aa-other.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="application/x-aa-other-database">
    <comment>Another program's database</comment>
    <glob pattern="*.psw"/>
  </mime-type>
</mime-info>
XML
update-mime-database "$share/mime"
update-desktop-database "$share/applications"
samples="$work/samples"
mkdir -p "$samples"
printf 'PK\003\004' >"$samples/db.pswe"
printf '<?xml version="1.0" encoding="utf-8"?>\n<passwordfile version="1">' >"$samples/db.pswd"
printf '<?xml version="1.0" encoding="utf-8"?>\n<passwordfile version="1">' >"$samples/renamed.bin"
printf '\016PSW' >"$samples/old.psw8"
printf '\016PSW' >"$samples/old.psw"
head -c 32 /dev/urandom >"$samples/notes.txt.pwde"
head -c 32 /dev/urandom >"$samples/bundle.pwdz"
export XDG_DATA_DIRS="$share" XDG_DATA_HOME="$work/data-home" XDG_CONFIG_HOME="$work/config-home"
export XDG_CURRENT_DESKTOP=X-Generic
unset DE KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID || true
expect_type() {
    local got
    got=$(xdg-mime query filetype "$samples/$1")
    [ "$got" = "$2" ] || fail "$1 is '$got', not $2"
}
expect_type db.pswe application/x-norvane-container
expect_type db.pswd application/x-norvane-database
expect_type renamed.bin application/x-norvane-database
expect_type old.psw8 application/x-norvane-legacy
expect_type old.psw application/x-norvane-legacy
expect_type notes.txt.pwde application/x-norvane-encrypted
expect_type bundle.pwdz application/x-norvane-encrypted-zip
[ "$(xdg-mime query default application/x-norvane-container)" = com.orlimet.Norvane.desktop ] || fail "default for databases"
unset XDG_DATA_DIRS XDG_DATA_HOME XDG_CONFIG_HOME XDG_CURRENT_DESKTOP

# The Debian package, unpacked into a scratch root.
pkg="$work/pkg"
mkdir -p "$pkg"
(cd "$build" && cpack -G DEB -B "$pkg" >"$work/cpack.log") || { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$pkg"/norvane_*.deb)
# lintian: no error, and a warning only where the package's overrides give
# the reason (an override's reason is the comment above it).
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || { cat "$work/lintian.log"; fail "lintian"; }
if grep -E "^[EW]: " "$work/lintian.log"; then fail "lintian warnings without an override"; fi
dpkg-deb -f "$deb" Depends | grep -q libqt6widgets6 || fail "package depends on no Qt"
unpacked="$work/unpacked"
dpkg -x "$deb" "$unpacked"
check_named_paths "$unpacked" /usr
overrides="$unpacked/usr/share/lintian/overrides/norvane"
[ -f "$overrides" ] || fail "no lintian overrides"
awk '/^#/ { reason = 1; next } /^$/ { reason = 0; next } !reason { print "no reason for: " $0; bad = 1 } END { exit bad }' \
    "$overrides" || fail "lintian override without a reason"
for program in "$unpacked"/usr/lib/norvane/*; do
    file -b "$program" | grep -q ELF || continue
    if ldd "$program" | grep -q "not found"; then
        ldd "$program" | grep "not found"
        fail "$(basename "$program") misses libraries"
    fi
done

# The unpacked program starts and shows its first window.
# A free display number, told by the server itself.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
exec 3>&-
display=""
for _ in $(seq 100); do
    display=$(head -n1 "$work/display" 2>/dev/null || true)
    [ -n "$display" ] && break
    sleep 0.1
done
[ -n "$display" ] || fail "Xvfb did not start"
home="$work/home"
runtime="$work/runtime"
mkdir -p "$home" "$runtime"
chmod 700 "$runtime"
env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" DISPLAY=":$display" LC_ALL=C.UTF-8 \
    dbus-run-session -- "$unpacked/usr/bin/Norvane" >"$work/program.log" 2>&1 &
shown=""
for _ in $(seq 300); do
    if DISPLAY=":$display" xwininfo -root -tree 2>/dev/null | grep -qi '"norvane"'; then
        shown=yes
        break
    fi
    sleep 0.1
done
[ -n "$shown" ] || { cat "$work/program.log"; fail "the unpacked program showed no window"; }
echo "installation checked: $(basename "$deb")"
