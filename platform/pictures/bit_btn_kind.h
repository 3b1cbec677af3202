// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The kinds of a TBitBtn. A kind gives the button its picture, its caption
// when it has none of its own, and its role in the form.
#pragma once

namespace platform {

enum class TBitBtnKind { bkCustom, bkOK, bkCancel, bkClose, bkIgnore, bkRetry };

}  // namespace platform
