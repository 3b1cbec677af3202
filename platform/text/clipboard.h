// The system clipboard's text, in the program's Windows-1252. The program
// writes no files; copying is how its tables reach a spreadsheet.
#pragma once

#include <string>
#include <string_view>

namespace platform {

void SetClipboardText(std::string_view text);
std::string ClipboardText();

}  // namespace platform
