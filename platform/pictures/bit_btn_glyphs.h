// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the button kinds, drawn at run time so that the program
// carries no image files: kGlyphSize pixels square each, with a greyed,
// embossed second image for the disabled button. They are drawn for the
// screen's device pixel ratio (36 device pixels at a scale factor of 2), not
// scaled up from the 18-pixel image.
#pragma once

#include <QIcon>

#include "platform/pictures/bit_btn_kind.h"

namespace platform {

// The width and height of a button's picture, in pixels.
inline constexpr int kGlyphSize = 18;

// The kind's picture; a null icon for a button without a kind.
QIcon KindGlyph(TBitBtnKind kind);

}  // namespace platform
