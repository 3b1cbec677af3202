# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# The program in the browser (emscripten, Qt for WebAssembly): what the page
# cannot take from a system, it carries along.

# What the page's tests ask the program.
target_sources(tavik-codierung PRIVATE browser_hooks.cpp)

# The Liberation fonts (the window's faces, as in the Windows ZIP) and Qt's
# German texts, as resources: the browser has neither.
set(TAVIK_FONT_DIR /usr/share/fonts/truetype/liberation2 CACHE PATH "The Liberation fonts")
set(TAVIK_QT_TRANSLATIONS_DIR /usr/share/qt6/translations CACHE PATH "Qt's translations (qtbase_de.qm)")
set(font_files "")
foreach(family Sans Serif Mono)
  foreach(style Regular Bold Italic BoldItalic)
    list(APPEND font_files "${TAVIK_FONT_DIR}/Liberation${family}-${style}.ttf")
  endforeach()
endforeach()
qt_add_resources(tavik-codierung "browser_fonts"
  PREFIX "/fonts"
  BASE "${TAVIK_FONT_DIR}"
  FILES ${font_files}
)
qt_add_resources(tavik-codierung "browser_translations"
  PREFIX "/translations"
  BASE "${TAVIK_QT_TRANSLATIONS_DIR}"
  FILES "${TAVIK_QT_TRANSLATIONS_DIR}/qtbase_de.qm"
)

# The message boxes run a loop of their own until answered: in the browser
# that needs emscripten's Asyncify, which lets the program wait for the
# page's events. -O2 at the link optimises the whole program for size and
# speed once more, Asyncify's additions included.
target_link_options(tavik-codierung PRIVATE -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 -O2
                    # No eval in the page (its Content-Security-Policy forbids it).
                    -sDYNAMIC_EXECUTION=0)
# The page sets Qt's scale factor in the program's environment before it
# starts (packaging/web/start.js).
set_target_properties(tavik-codierung PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
