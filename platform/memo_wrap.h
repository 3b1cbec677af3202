// How a memo wraps its lines. Qt's default wrap mode looks for word
// boundaries first, which makes a long run without any break opportunity
// very slow to lay out (seconds for a few hundred thousand characters). Such
// a text wraps at the widget's edge in either mode, so breaking anywhere
// gives the same picture far faster; a memo uses it while its text has no
// space and no line break, such as the code string in block form.
#pragma once

#include <QTextOption>
#include <string_view>

class QTextDocument;

namespace platform {

// The wrap mode for showing `text` (Windows-1252, CR LF line breaks).
QTextOption::WrapMode WrapModeFor(std::string_view text);

// True when the `added` characters at `position` of `document` hold a space
// or a line break: an edit that may end the need to wrap anywhere.
bool AddsBreakOpportunity(const QTextDocument& document, int position, int added);

}  // namespace platform
