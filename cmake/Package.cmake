# The Debian package: cpack -G DEB in the build folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME norvane)
set(CPACK_PACKAGE_VENDOR "Orlimet")
set(CPACK_PACKAGE_CONTACT "Orlimet <support@norvane.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Password manager with an encrypted database")
# Lines of the extended description stay within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION [[
Norvane keeps logins, cards, identities, licences, TAN lists, connections,
documents and files in an encrypted database, fills them into browsers and
other windows, and encrypts, decrypts and erases outside files.]])
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${NV_DEBIAN_RELEASE})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.norvane.com/")
# The libraries the programs link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins and data that Qt loads at run time and no link names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, dbus-user-session")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "python3-nautilus, zenity")
# CPack calls ldconfig from postinst and postrm for any library under
# /usr/lib/*, also for the program's own libnvwebengine.so, which no other
# program links: the package is built again without those calls.
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebWithoutLdconfig.cmake)
set(CPACK_GENERATOR DEB)
include(CPack)
