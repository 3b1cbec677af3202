// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// TAboutForm: the window "Über Tavik-Codierung". Its first page names the
// program, its version and what it is for, its licence, the Qt version it
// runs on with Qt's licence and where Qt's source is to be had, and on
// Windows the licence of the fonts it brings along; the second page holds
// the licence's full text. Built into the program, it reads no files. Not
// modal; Escape closes it.
#pragma once

#include <QString>
#include <string_view>

#include "platform/controls/bit_btn.h"
#include "platform/controls/form.h"
#include "platform/controls/html_view.h"
#include "platform/controls/page_control.h"
#include "platform/text/win1252_literal.h"

namespace ui {

using platform::operator""_win1252;

inline constexpr std::string_view kAboutCaption = "Über Tavik-Codierung"_win1252;
// The program's version, as the build states it ("1.1.0").
std::string_view ProgramVersion();

class TAboutForm : public platform::TForm {
 public:
  enum class Page { kProgram = 0, kLicence = 1 };

  TAboutForm();

  void ShowPage(Page page) { Pages->SetActivePageIndex(static_cast<int>(page)); }

  // Controls, owned by their Qt parents.
  platform::TPageControl* Pages;
  platform::THtmlView* ProgramView;
  platform::THtmlView* LicenceView;
  platform::TBitBtn* CloseButton;
};

// The first page's text for this build: the program's version, the Qt
// version in use and, on Windows, the fonts' licence filled in.
QString AboutText();
// The full text of the GNU General Public License, version 3.
QString LicenceText();

}  // namespace ui
