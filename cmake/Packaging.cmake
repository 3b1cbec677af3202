# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Install rules and the Debian package of the program.
#
# Included by the top-level CMakeLists.txt after the program target exists.
# Nothing of Qt is bundled: the package depends on Debian's Qt libraries
# (found by dpkg-shlibdeps), on Qt's German translations, which the program
# loads from QLibraryInfo::path(QLibraryInfo::TranslationsPath), and on the
# Liberation fonts that stand in for Courier New, Times New Roman and Arial.
# Besides the program it installs what Debian and the desktop expect: the
# menu entry, the icon in the icon theme's sizes, the AppStream metadata, a
# German manual page, the copyright file, the changelog and lintian's
# overrides (all from packaging/).
#
#   cmake --build <build-dir>                    # the program and the compressed pages
#   cmake --install <build-dir> --prefix <dir>   # install tree only
#   cpack --config <build-dir>/CPackConfig.cmake # tavik-codierung_<ver>_<arch>.deb

if(NOT TARGET tavik-codierung)
  message(WARNING "Packaging.cmake: no target tavik-codierung, no install rules or package")
  return()
endif()

include(GNUInstallDirs)

# The project has no mail address of its own yet; tavik-codierung.invalid is
# a name reserved never to resolve (RFC 6761), so the field names the project
# and cannot pass for a person's or a real address. Set this when the project
# has one (and the same address in packaging/changelog and copyright).
if(TAVIK_PACKAGE_CONTACT STREQUAL "Tavik-Codierung <tavik-codierung@example.org>")
  unset(TAVIK_PACKAGE_CONTACT CACHE)  # the placeholder of earlier build folders
endif()
set(TAVIK_PACKAGE_CONTACT "Tavik-Codierung <projekt@tavik-codierung.invalid>"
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
  # Stripping keeps the compiler's version notes in .comment; Debian's own
  # packages drop them too.
  if(CMAKE_OBJCOPY)
    install(CODE "execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tavik-codierung\"
                  COMMAND_ERROR_IS_FATAL ANY)"
            COMPONENT ${_tavik_component})
  endif()

  install(FILES "${_tavik_packaging_dir}/tavik-codierung.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications"
          COMPONENT ${_tavik_component})
  install(FILES "${_tavik_packaging_dir}/tavik-codierung.metainfo.xml"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo"
          COMPONENT ${_tavik_component})

  # The icon theme: the window's own 16-colour picture at 32 x 32, the other
  # sizes and the SVG drawn from the same design by packaging/make_icon.py.
  set(_tavik_icons "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
  install(FILES "${_tavik_packaging_dir}/tavik-codierung.png"
          DESTINATION "${_tavik_icons}/32x32/apps" COMPONENT ${_tavik_component})
  foreach(size IN ITEMS 16 22 24 48 64 128 256)
    install(FILES "${_tavik_packaging_dir}/icons/${size}x${size}/tavik-codierung.png"
            DESTINATION "${_tavik_icons}/${size}x${size}/apps" COMPONENT ${_tavik_component})
  endforeach()
  install(FILES "${_tavik_packaging_dir}/icons/scalable/tavik-codierung.svg"
          DESTINATION "${_tavik_icons}/scalable/apps" COMPONENT ${_tavik_component})

  # The manual page carries the version and the month of the newest
  # changelog entry, so that a build does not depend on the day it runs.
  file(STRINGS "${_tavik_packaging_dir}/changelog" _tavik_signature
       REGEX "^ -- .*  [A-Z][a-z][a-z], [ 0-9][0-9] [A-Z][a-z][a-z] [0-9]+ " LIMIT_COUNT 1)
  if(NOT _tavik_signature MATCHES ", [ 0-9]?[0-9] ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "packaging/changelog: no dated entry")
  endif()
  set(_tavik_month_names Jan Januar Feb Februar Mar M\\\(:arz Apr April May Mai Jun Juni
                         Jul Juli Aug August Sep September Oct Oktober Nov November Dec Dezember)
  list(FIND _tavik_month_names "${CMAKE_MATCH_1}" _tavik_month)
  math(EXPR _tavik_month "${_tavik_month} + 1")
  list(GET _tavik_month_names ${_tavik_month} _tavik_month_name)
  set(TAVIK_MAN_DATE "${_tavik_month_name} ${CMAKE_MATCH_2}")

  # Debian wants the manual page and the changelog compressed with gzip -9n
  # (no time stamp in the header, so the package is reproducible).
  set(_tavik_doc_build_dir "${CMAKE_CURRENT_BINARY_DIR}/packaging")
  configure_file("${_tavik_packaging_dir}/tavik-codierung.1.in"
                 "${_tavik_doc_build_dir}/in/tavik-codierung.1" @ONLY)
  configure_file("${_tavik_packaging_dir}/changelog" "${_tavik_doc_build_dir}/in/changelog" COPYONLY)
  find_program(TAVIK_GZIP gzip REQUIRED)
  set(_tavik_compressed)
  foreach(page IN ITEMS tavik-codierung.1 changelog)
    add_custom_command(
      OUTPUT "${_tavik_doc_build_dir}/${page}.gz"
      COMMAND "${CMAKE_COMMAND}" -E copy "${_tavik_doc_build_dir}/in/${page}"
              "${_tavik_doc_build_dir}/${page}"
      COMMAND "${TAVIK_GZIP}" -9nf "${_tavik_doc_build_dir}/${page}"
      DEPENDS "${_tavik_doc_build_dir}/in/${page}"
      COMMENT "Compressing ${page}"
      VERBATIM)
    list(APPEND _tavik_compressed "${_tavik_doc_build_dir}/${page}.gz")
  endforeach()
  add_custom_target(tavik-codierung-pages ALL DEPENDS ${_tavik_compressed})

  install(FILES "${_tavik_doc_build_dir}/tavik-codierung.1.gz"
          DESTINATION "${CMAKE_INSTALL_MANDIR}/man1" COMPONENT ${_tavik_component})
  set(_tavik_doc "${CMAKE_INSTALL_DATADIR}/doc/tavik-codierung")
  install(FILES "${_tavik_doc_build_dir}/changelog.gz" "${_tavik_packaging_dir}/copyright"
          DESTINATION "${_tavik_doc}" COMPONENT ${_tavik_component})
  install(FILES "${_tavik_packaging_dir}/lintian-overrides"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/lintian/overrides" RENAME tavik-codierung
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
