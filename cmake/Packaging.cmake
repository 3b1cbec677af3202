# Install rules and the Debian package of the program.
#
# Included by the top-level CMakeLists.txt after the program target exists.
# Nothing of Qt is bundled: the package depends on Debian's Qt libraries
# (found by dpkg-shlibdeps), on Qt's German translations, which the program
# loads from QLibraryInfo::path(QLibraryInfo::TranslationsPath), and on the
# Liberation fonts that stand in for Courier New, Times New Roman and Arial.
#
#   cmake --install <build-dir> --prefix <dir>   # install tree only
#   cpack --config <build-dir>/CPackConfig.cmake # tavik-codierung_<ver>_<arch>.deb

if(NOT TARGET tavik-codierung)
  message(WARNING "Packaging.cmake: no target tavik-codierung, no install rules or package")
  return()
endif()

include(GNUInstallDirs)

set(TAVIK_PACKAGE_CONTACT "Tavik-Codierung <tavik-codierung@example.org>"
    CACHE STRING "Maintainer of the Debian package (name <e-mail>)")

# Every file of the package goes into this component, so install rules that
# third-party code may add (test frameworks, static libraries) stay out of it.
set(_tavik_component tavik-codierung)
set(_tavik_packaging_dir "${PROJECT_SOURCE_DIR}/packaging")

# The layers are static libraries and Qt comes from the system, so the
# installed program needs no RPATH (Debian's policy forbids a needless one).
set_target_properties(tavik-codierung PROPERTIES INSTALL_RPATH "")

install(TARGETS tavik-codierung
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}" COMPONENT ${_tavik_component})

if(UNIX AND NOT APPLE)
  install(FILES "${_tavik_packaging_dir}/tavik-codierung.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
          COMPONENT ${_tavik_component})
  install(FILES "${_tavik_packaging_dir}/tavik-codierung.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps"
          COMPONENT ${_tavik_component})
endif()

# --- CPack --------------------------------------------------------------

set(CPACK_PACKAGE_NAME "tavik-codierung")
set(CPACK_PACKAGE_VENDOR "Tavik-Codierung")
set(CPACK_PACKAGE_CONTACT "${TAVIK_PACKAGE_CONTACT}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "compact bit coding of German text with a reduced character set")
# CPack puts the summary in front as the synopsis line.
set(CPACK_PACKAGE_DESCRIPTION
"Tavik-Codierung shows how compactly a German text can be written with a small,
frequency-ranked bit code. It cleans a typed or pasted text down to 32 symbols
(space, A to Z and . , : - #), writing digits and umlauts out, counts how
often each symbol occurs beside the fixed code table, and translates the text
into codes of 3 to 6 bits, shown as code groups or as one block of bits.
The user interface is German.

Tavik-Codierung zeigt, wie kompakt sich ein deutscher Text mit einem kleinen,
nach Häufigkeit geordneten Bitcode schreiben lässt: Das Programm bereinigt den
Text auf 32 Zeichen, zählt die Zeichen neben der festen Codetabelle und
übersetzt den Text in Codes von 3 bis 6 Bit.")
set(CPACK_STRIP_FILES ON)
# Only the program's own component, whatever else has install rules.
set(CPACK_INSTALL_CMAKE_PROJECTS
    "${CMAKE_BINARY_DIR};${PROJECT_NAME};${_tavik_component};/")

if(WIN32)
  set(CPACK_GENERATOR "ZIP")
else()
  set(CPACK_GENERATOR "DEB")
endif()

set(CPACK_DEBIAN_PACKAGE_NAME "tavik-codierung")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_PACKAGE_DESCRIPTION}")
# dpkg-shlibdeps adds the Qt and C++ libraries the program links; these two are
# only loaded or looked up at run time, so they must be named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-translations-l10n, fonts-liberation2")

include(CPack)
