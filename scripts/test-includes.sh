#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks that every #include in the program's sources points one way:
#   engine/  standard C++ only: no Qt, nothing of the other layers;
#   platform/ rooms build on the rooms before them (text, pictures, controls,
#            accessibility, application) and never on the engine, ui or app;
#   ui/      the engine, itself, and only the platform headers meant for it
#            (UI_HEADERS below, the one list of them); the files of its
#            window-free library ui_texts (ui/CMakeLists.txt names them) only
#            each other and the platform's text and picture types;
#   app/     anything of the program, never the tests;
#   tests/reference/  the tests' reference model of the coding rules:
#            standard C++ only, and never the engine it is compared with.
# Prints every include that breaks a rule and fails if there is one.
#   scripts/test-includes.sh [build-dir]    (the build folder is not used)
set -euo pipefail
cd "$(dirname "$0")/.."

readonly ROOMS=(text pictures controls accessibility application)
# The platform headers the UI and the program may include: the controls and
# the application object with what their interfaces name. The rest of the
# platform layer is machinery behind them.
readonly UI_HEADERS=(
  application/application.h application/message_box.h application/message_boxes.h
  controls/bar_chart.h controls/bit_btn.h controls/code_forest.h controls/code_tree.h controls/control.h
  controls/edit.h controls/failure.h controls/font.h controls/form.h controls/group_box.h
  controls/memo.h controls/page_control.h controls/panel.h controls/popup_menu.h
  controls/scroll_box.h controls/splitter.h controls/static_text.h controls/status_bar.h
  controls/string_grid.h
  controls/combo_box.h controls/text_view.h controls/timer.h controls/track_bar.h
  controls/application_shortcut.h controls/html_view.h controls/list_box.h
  pictures/bar_chart_picture.h pictures/bit_btn_kind.h pictures/code_tree_picture.h
  pictures/forest_picture.h
  pictures/picture_image.h
  text/clipboard.h text/memo_text.h text/win1252.h text/win1252_literal.h
)

# The sources of ui_texts, the UI's library without a window, as
# ui/CMakeLists.txt lists them (names without .cpp, or without .h for a
# header without a source).
mapfile -t UI_TEXTS < <(sed -n '/^add_library(ui_texts/,/^)/s/^[[:space:]]*\([a-z0-9_]*\)\.\(cpp\|h\)$/\1/p' \
                          ui/CMakeLists.txt)

in_ui_texts() {  # ui/name.h or ui/name.cpp -> whether it belongs to ui_texts
  local name=${1#ui/}
  name=${name%.*}
  [[ " ${UI_TEXTS[*]} " == *" $name "* ]]
}

room_rank() {  # room -> its place in ROOMS, or nothing
  local i
  for i in "${!ROOMS[@]}"; do
    [ "${ROOMS[$i]}" = "$1" ] && echo "$i" && return
  done
}

problems=0
complain() {
  echo "$1: includes $2: $3"
  problems=$((problems + 1))
}

while IFS= read -r file; do
  layer=${file%%/*}
  [[ $file == tests/reference/* ]] && layer=reference
  while IFS= read -r included; do
    case $included in
      '<'*)
        if [ "$layer" = engine ] && [[ $included == '<Q'* ]]; then
          complain "$file" "$included" "the engine uses no Qt"
        fi
        if [ "$layer" = reference ] && [[ $included == '<Q'* || $included == '<gtest/'* || $included == '<gmock/'* ]]; then
          complain "$file" "$included" "the reference model is standard C++ only"
        fi
        ;;
      '"'*)
        target=${included//\"/}
        target_layer=${target%%/*}
        case $layer in
          engine)
            [ "$target_layer" = engine ] || complain "$file" "$included" "the engine depends on nothing"
            ;;
          platform)
            if [ "$target_layer" != platform ]; then
              complain "$file" "$included" "the platform layer builds on Qt alone"
              continue
            fi
            own=$(room_rank "$(echo "$file" | cut -d/ -f2)")
            other=$(room_rank "$(echo "$target" | cut -d/ -f2)")
            if [ -z "$own" ] || [ -z "$other" ]; then
              complain "$file" "$included" "every platform file sits in a room"
            elif [ "$other" -gt "$own" ]; then
              complain "$file" "$included" "a room builds only on the rooms before it"
            fi
            ;;
          reference)
            [[ $target == tests/reference/* ]] ||
              complain "$file" "$included" "the reference model stands on its own"
            ;;
          ui | app)
            if [ "$layer" = ui ] && in_ui_texts "$file"; then
              case $target in
                engine/* | platform/text/* | platform/pictures/*) ;;
                ui/*)
                  in_ui_texts "$target" ||
                    complain "$file" "$included" "ui_texts needs no window, nor the forms' library"
                  ;;
                platform/*) complain "$file" "$included" "ui_texts needs no window" ;;
              esac
            fi
            case $target_layer in
              engine | ui) ;;
              app)
                [ "$layer" = app ] || complain "$file" "$included" "the UI does not depend on the program"
                ;;
              platform)
                header=${target#platform/}
                [[ " ${UI_HEADERS[*]} " == *" $header "* ]] ||
                  complain "$file" "$included" "machinery of the platform layer, not for the UI"
                ;;
              *) complain "$file" "$included" "the program does not include the tests" ;;
            esac
            ;;
        esac
        ;;
    esac
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*\([<"][^>"]*[>"]\).*/\1/p' "$file")
done < <(git ls-files 'engine/*.h' 'engine/*.cpp' 'platform/*.h' 'platform/*.cpp' \
                      'ui/*.h' 'ui/*.cpp' 'app/*.h' 'app/*.cpp' \
                      'tests/reference/*.h' 'tests/reference/*.cpp')

if [ "$problems" -gt 0 ]; then
  echo "$problems include(s) against the layering"
  exit 1
fi
echo "Includes: every layer and room depends only on those before it"
