#include "platform/memo_wrap.h"

#include <QTextDocument>

#include "platform/win1252.h"

namespace platform {

QTextOption::WrapMode WrapModeFor(std::string_view text) {
  return text.find_first_of(" \r\n") == std::string_view::npos
             ? QTextOption::WrapAnywhere
             : QTextOption::WrapAtWordBoundaryOrAnywhere;
}

bool AddsBreakOpportunity(const QTextDocument& document, int position, int added) {
  for (int i = position; i < position + added; ++i) {
    const char16_t c = document.characterAt(i).unicode();
    if (c == u' ' || IsLineSeparator(c)) return true;
  }
  return false;
}

}  // namespace platform
