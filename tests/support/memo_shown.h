// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// The characters a memo's widget shows, read from its document: the
// document's text, without the breaks between the paragraphs it holds a
// long text in (platform/controls/memo.h), which the text has not.
#pragma once

#include <QString>
#include <QTextDocument>

#include "platform/controls/memo.h"

namespace test_support {

// As QTextDocument::toPlainText gives it.
inline QString MemoShows(const platform::TMemo& memo) {
  QString shown = memo.document()->toPlainText();
  if (memo.HoldsLines()) shown.remove(u'\n');
  return shown;
}

// As QTextDocument::toRawText gives it.
inline QString MemoShowsRaw(const platform::TMemo& memo) {
  QString shown = memo.document()->toRawText();
  if (memo.HoldsLines()) shown.remove(QChar::ParagraphSeparator);
  return shown;
}

}  // namespace test_support
