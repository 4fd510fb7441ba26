#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the benchmarks need.
# Quick when everything is already there.
set -euo pipefail
packages=(
    build-essential cmake ninja-build pkg-config git ccache
    clang libclang-rt-14-dev lld
    libgtest-dev libgmock-dev libbenchmark-dev
    libssl-dev zlib1g-dev libdeflate-dev libzip-dev nlohmann-json3-dev libxml2-dev libpcre2-dev libcurl4-openssl-dev
    qt6-base-dev qt6-svg-dev qt6-websockets-dev qt6-multimedia-dev qt6-pdf-dev qt6-webengine-dev qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools qt6-translations-l10n
    libgl-dev xvfb xauth dbus fonts-dejavu-core
    libpodofo-dev poppler-utils
    libx11-dev libx11-xcb-dev libxtst-dev libxdamage-dev libxkbcommon-dev libxkbcommon-x11-dev libxss-dev
    x11-xkb-utils xkb-data dbus-bin
    openbox xclip imagemagick x11-utils
    libkrb5-dev krb5-kdc krb5-admin-server krb5-user
    chromium chromium-driver python3
    keepassxc
    musl-tools file
    john wamerican wngerman wfrench wspanish wdutch
    vsftpd openssh-server openssh-client apache2 openssl libsecret-1-dev
    desktop-file-utils appstream librsvg2-bin shared-mime-info xdg-utils libfile-mimeinfo-perl libxml2-utils dpkg-dev x11-utils file
    libnss3-tools
    stress-ng
    lintian man-db
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO="sudo"
    echo "Installing: ${missing[*]}"
    $SUDO apt-get update -qq
    # The FTP, SSH and web servers are for the tests, which start their own
    # on 127.0.0.1: the system services are not started by the installation.
    policy=/usr/sbin/policy-rc.d
    made_policy=""
    if [ ! -e "$policy" ]; then
        printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
        $SUDO chmod +x "$policy"
        made_policy=1
    fi
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
    if [ -n "$made_policy" ]; then $SUDO rm -f "$policy"; fi
fi
