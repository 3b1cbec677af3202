// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/help_form.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string>

#include "platform/text/win1252.h"
#include "platform/text/win1252_literal.h"
#include "ui/help_pages.h"
#include "ui/second_window_look.h"

namespace ui {
namespace {

using platform::operator""_win1252;

// Beside the main window's code table on a 1366 x 768 screen, leaving the
// main window's caption in view.
constexpr int kLeft = 160;
constexpr int kTop = 40;
constexpr int kClientWidth = 960;
constexpr int kClientHeight = 680;
constexpr int kMinimumWidth = 600;
constexpr int kMinimumHeight = 400;
constexpr int kListWidth = 300;

// The pages' own look: headings, tables and the keys named in the text.
constexpr char16_t kPageStyle[] =
    u"h1 { font-size: 22px; } h2 { font-size: 18px; margin-top: 14px; }"
    u" table { border-collapse: collapse; } td, th { padding: 3px 8px; }"
    u" th { background-color: #e0e0e0; text-align: left; }"
    u" kbd { font-family: 'Courier New'; font-weight: bold; }"
    u" code { font-family: 'Courier New'; }";

}  // namespace

THelpForm::THelpForm() {
  SetCaption(kHelpCaption);
  SetPlacement(kLeft, kTop, kClientWidth, kClientHeight);
  SetFont(look::Sans(15));
  setMinimumSize(kMinimumWidth, kMinimumHeight);

  auto* layout = new QVBoxLayout(this);
  // Makes the controls that the row below places, so it must come first. It also makes
  // SearchStatus, which goes into the bottom row between the buttons.
  CreateSearchRow();
  auto* search_row = new QHBoxLayout;
  search_row->addWidget(SearchLabel);
  search_row->addWidget(SearchEdit, 1);
  search_row->addWidget(FindButton);
  layout->addLayout(search_row);

  PageList = new platform::TListBox(this);
  PageList->SetAccessibleName("Seiten der Hilfe");
  PageList->setFixedWidth(kListWidth);
  PageList->setWordWrap(true);
  // Added in the order of kHelpPages, so that an entry's index in the list is the page's index in
  // the table. PageListChange and ViewPageChange rely on this.
  for (const HelpPage& page : kHelpPages) PageList->AddItem(page.title);
  PageList->OnChange = [this] { PageListChange(); };
  PageList->OnOpen = [this] { PageListOpen(); };

  View = new platform::THtmlView(this);
  View->document()->setDefaultStyleSheet(QString::fromUtf16(kPageStyle));
  // Puts the current list of pages in place of the mark; a page without the mark passes through
  // unchanged.
  View->PageFilter = [](const QUrl&, QString html) {
    return html.replace(QString::fromUtf16(kHelpContentsMark), HelpContentsHtml());
  };
  View->OnPageChange = [this] { ViewPageChange(); };
  View->OnOtherLink = [](const QUrl& link) { QDesktopServices::openUrl(link); };
  auto* pages_row = new QHBoxLayout;
  pages_row->addWidget(PageList);
  pages_row->addWidget(View, 1);
  layout->addLayout(pages_row, 1);

  CreateButtons();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(AboutButton);
  buttons->addWidget(SearchStatus, 1);
  buttons->addWidget(CloseButton);
  layout->addLayout(buttons);

  // Names controls from both Create methods, so it can only follow them. The list of pages comes
  // first, although the search row stands above it.
  SetTabOrder({PageList, View, SearchEdit, FindButton, AboutButton, CloseButton});
  AddShortCut(QKeySequence(Qt::Key_Escape), [this] { close(); });
  AddShortCut(QKeySequence::Find, [this] {
    SearchEdit->setFocus(Qt::ShortcutFocusReason);
    SearchEdit->selectAll();
  });
  AddShortCut(QKeySequence::FindNext, [this] { FindNext(); });
  // Last, when the view's handlers are in place: ViewPageChange then selects the entry in the list
  // and names the view for the first page too.
  ShowPage(0);
}

void THelpForm::CreateSearchRow() {
  SearchLabel = new platform::TStaticText(this);
  SearchLabel->SetCaption("Suchen (Strg+F):");
  SearchEdit = new platform::TEdit(this);
  SearchEdit->SetAccessibleName("Suchen");
  SearchLabel->setBuddy(SearchEdit);
  connect(SearchEdit, &QLineEdit::returnPressed, this, [this] { FindNext(); });
  FindButton = new platform::TBitBtn(this);
  FindButton->SetKind(platform::TBitBtnKind::bkCustom);
  FindButton->SetCaption("&Weitersuchen");
  FindButton->OnClick = [this] { FindNext(); };
  SearchStatus = new platform::TStaticText(this);
  SearchStatus->SetWordWrap(true);
  SearchStatus->SetAccessibleName("Suchergebnis");
}

void THelpForm::CreateButtons() {
  AboutButton = new platform::TBitBtn(this);
  AboutButton->SetKind(platform::TBitBtnKind::bkCustom);
  AboutButton->SetCaption("Ü&ber Tavik-Codierung ..."_win1252);
  AboutButton->OnClick = [this] {
    // OnAbout is empty until the owner sets it, and calling an empty std::function throws.
    if (OnAbout) OnAbout();
  };
  CloseButton = new platform::TBitBtn(this);
  CloseButton->SetKind(platform::TBitBtnKind::bkClose);
}

// An index outside the table throws std::out_of_range instead of reading past its end.
void THelpForm::ShowPage(std::size_t index) {
  View->ShowPage(HelpPageAddress(kHelpPages.at(index)));
}

// An address that is not in the table counts as page 0, so callers can use the result as an index
// into kHelpPages without a check.
std::size_t THelpForm::ShownPage() const { return HelpPageIndex(View->Page()).value_or(0); }

// A negative index means that no entry is chosen; the page shown then stays.
void THelpForm::PageListChange() {
  if (PageList->ItemIndex() >= 0) ShowPage(static_cast<std::size_t>(PageList->ItemIndex()));
}

// Shows the page first and then hands the keyboard to it, whereas a mere change of the selection
// leaves the focus in the list.
void THelpForm::PageListOpen() {
  PageListChange();
  View->setFocus(Qt::OtherFocusReason);
}

// Takes the index from the view, not from the list, so that the list also follows when a link in
// the page led to another one.
void THelpForm::ViewPageChange() {
  const std::size_t index = ShownPage();
  PageList->SetItemIndex(static_cast<int>(index));
  // A screen reader names the page as the list does.
  View->SetAccessibleName(kHelpPages[index].title);
}

void THelpForm::FindNext() {
  const QString text = SearchEdit->text().trimmed();
  // Blanks alone are no search; the status line keeps its last message.
  if (text.isEmpty()) return;
  const std::string quoted = "„"_win1252 + platform::ToWin1252(text) + "“"_win1252;
  const std::size_t start = ShownPage();
  bool found = View->Find(text, false);
  // The last step comes back to the page the search began on, for a match before the selection:
  // with 8 pages and start 6 the order is 7, 0, 1 and so on up to 5, then 6.
  for (std::size_t step = 1; !found && step <= kHelpPages.size(); ++step) {
    const std::size_t index = (start + step) % kHelpPages.size();
    // Asks about the page without showing it, so the reader does not leave the current page unless
    // another one holds the text.
    if (!View->PageHolds(HelpPageAddress(kHelpPages[index]), text)) continue;
    ShowPage(index);
    found = View->Find(text, true);
  }
  if (found) {
    // ShownPage is asked again here, because the loop may have moved on from the page in start.
    SearchStatus->SetCaption(quoted + " gefunden auf der Seite „"_win1252 +
                             std::string(kHelpPages[ShownPage()].title) + "“."_win1252);
  } else {
    SearchStatus->SetCaption(quoted + " steht auf keiner Seite der Hilfe.");
  }
}

}  // namespace ui
