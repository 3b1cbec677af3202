// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// THelpForm: the window "Hilfe", the program's guide for a pupil and a
// teacher, read on screen: a list of its pages (help_pages.h) beside the page
// chosen, whose links lead to the other pages. Ctrl+F (or F3) looks for a
// word, on the page shown and then on the following ones. It reads nothing
// but the program's resources and changes nothing in the other windows; not
// modal, and Escape closes it.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/controls/bit_btn.h"
#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/controls/html_view.h"
#include "platform/controls/list_box.h"
#include "platform/controls/static_text.h"

namespace ui {

inline constexpr std::string_view kHelpCaption = "Hilfe";

class THelpForm : public platform::TForm {
 public:
  THelpForm();

  // Shows the page at `index` of kHelpPages.
  void ShowPage(std::size_t index);
  // The place in kHelpPages of the page shown.
  std::size_t ShownPage() const;
  // Looks for the search field's text after the selection, on the page shown
  // and then on the following pages, the first again after the last; says in
  // the status line where it was found, or that it is nowhere.
  void FindNext();

  // Runs for "Über Tavik-Codierung ...".
  std::function<void()> OnAbout;

  // Handlers.
  void PageListChange();
  void PageListOpen();
  void ViewPageChange();

  // Controls, owned by their Qt parents.
  platform::TStaticText* SearchLabel;
  platform::TEdit* SearchEdit;
  platform::TBitBtn* FindButton;
  platform::TStaticText* SearchStatus;
  platform::TListBox* PageList;
  platform::THtmlView* View;
  platform::TBitBtn* AboutButton;
  platform::TBitBtn* CloseButton;

 private:
  void CreateSearchRow();
  void CreateButtons();
};

}  // namespace ui
