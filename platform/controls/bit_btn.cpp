// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/controls/bit_btn.h"

#include <QEvent>
#include <QShortcutEvent>

#include "platform/controls/handler_guard.h"
#include "platform/controls/modal_block.h"
#include "platform/pictures/bit_btn_glyphs.h"
#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"

namespace platform {
namespace {

// The kind's caption; the '&' marks the mnemonic letter, so "S&chließen"
// reads "Schließen" with the C underlined (Alt+C).
std::string_view KindCaption(TBitBtnKind kind) {
  switch (kind) {
    case TBitBtnKind::bkOK: return "OK";
    case TBitBtnKind::bkCancel: return "Abbrechen";
    case TBitBtnKind::bkClose: return "S&chließen"_win1252;
    case TBitBtnKind::bkIgnore: return "&Ignorieren";
    case TBitBtnKind::bkRetry: return "&Wiederholen";
    case TBitBtnKind::bkCustom: break;
  }
  return {};
}

}  // namespace

TBitBtn::TBitBtn(QWidget* parent) : TControl(parent) {
  // A focused button takes Enter itself; outside a QDialog Qt otherwise
  // leaves autoDefault off.
  setAutoDefault(true);
  setIconSize(QSize(kGlyphSize, kGlyphSize));
  connect(this, &QAbstractButton::clicked, this, [this] { Click(); });
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  kind_ = kind;
  setIcon(KindGlyph(kind));
  UpdateCaption();
}

std::string TBitBtn::Caption() const {
  return own_caption_.empty() ? std::string(KindCaption(kind_)) : own_caption_;
}

void TBitBtn::SetCaption(std::string_view caption) {
  if (caption == own_caption_) return;
  own_caption_.assign(caption);
  UpdateCaption();
}

QKeySequence TBitBtn::Mnemonic() const { return QKeySequence::mnemonic(text()); }

void TBitBtn::Click() {
  // Every way of pressing ends here, so this one check keeps a press from a
  // screen reader or voice control away while a message box blocks the
  // window, as the mouse and the keyboard are kept away by Qt.
  if (!isEnabled() || BlockedByModalWindow(*this)) return;
  if (kind_ == TBitBtnKind::bkClose) {
    window()->close();
    return;
  }
  if (OnClick) RunHandler(OnClick);
}

bool TBitBtn::event(QEvent* e) {
  if (e->type() == QEvent::Shortcut && !static_cast<QShortcutEvent*>(e)->isAmbiguous()) {
    Click();
    return true;
  }
  return TControl::event(e);
}

void TBitBtn::UpdateCaption() { setText(ToQString(Caption())); }

}  // namespace platform
