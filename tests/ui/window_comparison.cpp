// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/window_comparison.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <sstream>

#include "platform/text/win1252.h"
#include "tests/support/memo_shown.h"
#include "tests/support/status_panel.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/random_action.h"

namespace ui::testing {
namespace {

// Both texts from a little before their first difference.
std::string ShowDifference(std::string_view expected, std::string_view seen) {
  std::size_t first = 0;
  while (first < expected.size() && first < seen.size() && expected[first] == seen[first]) ++first;
  // Keeps 20 characters of context: a difference at 35 is shown from 15, one at 12 from 0. The
  // size is tested first because the unsigned subtraction would wrap around below zero.
  const std::size_t from = first > 20 ? first - 20 : 0;
  return "expected " + Show(expected, from) + ", seen " + Show(seen, from);
}

// Puts the model's window into the type ReadVisibleState returns, so that CompareWindow can set
// the two side by side field by field.
VisibleState Expected(const ModelWindow& w) {
  VisibleState state;
  state.Memo1 = w.memo1;
  state.Memo2 = w.memo2;
  state.Edit1 = w.edit1;
  state.Edit2 = w.edit2;
  state.Panel1 = w.panel1;
  state.Panel3 = w.panel3;
  std::copy(w.counts.begin(), w.counts.end(), state.Counts.begin());
  state.Enabled = w.enabled;
  state.LayoutCaption = w.layout_caption;
  return state;
}

// A memo's text as its Qt widget holds it (without the breaks between the
// paragraphs it holds a long text in), in the program's encoding. It is
// read with the window layer's own reading of a text document
// (FromDocumentText) rather than with a second one written here: what is
// compared is the model's text, worked out independently from what was typed
// (MemoTextOf), and a fault in that reading shows against it as any other
// difference would, while the reading itself is checked on its own, case by
// case, in the window layer's tests.
std::string WidgetText(const platform::TMemo& memo) {
  return platform::FromDocumentText(test_support::MemoShowsRaw(memo));
}

}  // namespace

// Printable ASCII stands as it is and other bytes as hex escapes, so line breaks and umlauts can
// be told apart whatever encoding the log has: the bytes E4 0D come out as \xE4\x0D.
std::string Show(std::string_view win1252, std::size_t from) {
  std::ostringstream out;
  if (from > 0) out << "..." << from << " characters...";
  out << '"';
  for (std::size_t i = from; i < win1252.size(); ++i) {
    // Checked before the character is written, so at most 100 are shown; the count in brackets is
    // that of the whole text, including what was skipped before from.
    if (i == from + 100) {
      out << "...\" (" << win1252.size() << " characters)";
      return out.str();
    }
    // Where char is signed, the byte E4 would reach %02X as a negative int and print as FFFFFFE4.
    const auto c = static_cast<unsigned char>(win1252[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out << static_cast<char>(c);
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\x%02X", c);
      out << buffer;
    }
  }
  out << '"';
  return out.str();
}

// CompareFocus uses this both ways: forwards for the expected widget and, by trying one value
// after another, backwards to name the widget it found.
QWidget* WidgetOf(TForm1& form, ModelFocus focus) {
  switch (focus) {
    case ModelFocus::kMemo1: return form.Memo1;
    case ModelFocus::kMemo2: return form.Memo2;
    case ModelFocus::kBitBtn1: return form.BitBtn1;
    case ModelFocus::kBitBtn2: return form.BitBtn2;
    case ModelFocus::kBitBtn3: return form.BitBtn3;
    case ModelFocus::kBitBtn4: return form.BitBtn4;
    case ModelFocus::kBitBtn5: return form.BitBtn5;
    case ModelFocus::kBitBtn6: return form.BitBtn6;
    case ModelFocus::kStringGrid1: return form.StringGrid1;
    case ModelFocus::kForm: return &form;
  }
  return nullptr;
}

// Appends a line for each difference and goes on, so one call shows them all; when everything
// agrees, nothing is written to out.
void CompareWindow(TForm1& form, const CodingState& state, const WorkflowModel& model,
                   std::ostream& out) {
  const VisibleState seen = ReadVisibleState(form);
  const VisibleState expected = Expected(model.window());
  auto field = [&out](const char* name, const std::string& want, const std::string& got) {
    if (want != got) out << "  " << name << ": " << ShowDifference(want, got) << '\n';
  };
  field("Memo1", expected.Memo1, seen.Memo1);
  field("Memo2", expected.Memo2, seen.Memo2);
  field("Edit1", expected.Edit1, seen.Edit1);
  field("Edit2", expected.Edit2, seen.Edit2);
  field("panel 1", expected.Panel1, seen.Panel1);
  field("panel 3", expected.Panel3, seen.Panel3);
  field("BitBtn5 caption", expected.LayoutCaption, seen.LayoutCaption);
  for (std::size_t row = 0; row < seen.Counts.size(); ++row) {
    field(("Anzahl row " + std::to_string(row + 1)).c_str(), expected.Counts[row],
          seen.Counts[row]);
  }
  // The first flag belongs to BitBtn2, hence b + 2. The seen value is not printed, being the
  // opposite of the expected one.
  for (std::size_t b = 0; b < seen.Enabled.size(); ++b) {
    if (seen.Enabled[b] != expected.Enabled[b]) {
      out << "  BitBtn" << b + 2 << " enabled: expected " << expected.Enabled[b] << '\n';
    }
  }
  // The coding state is compared as well as the window, so a wrong value is found even when no
  // control shows it.
  const ModelState& want = model.state();
  field("CleanedText", want.cleaned_text, state.CleanedText);
  field("CodeString", want.code_string, state.CodeString);
  field("CurrentLength", std::to_string(want.current_length), std::to_string(state.CurrentLength));
  field("BitCount", std::to_string(want.bit_count), std::to_string(state.BitCount));
  for (std::size_t slot = 0; slot < want.symbol_counts.size(); ++slot) {
    field(("SymbolCounts slot " + std::to_string(slot)).c_str(),
          std::to_string(want.symbol_counts[slot]), std::to_string(state.SymbolCounts[slot]));
  }
}

// QWidget::focusWidget gives the window's own focus even while the window is inactive, so the
// comparison does not depend on activation.
void CompareFocus(TForm1& form, const ModelWindow& want, std::ostream& out) {
  QWidget* expected = WidgetOf(form, want.focus);
  QWidget* seen = form.focusWidget();
  if (seen == expected) return;
  out << "  focus: expected " << NameOf(want.focus) << ", seen ";
  bool named = false;
  // Takes the values to run from 0 to kForm without gaps; one added after kForm would not be
  // looked up.
  for (int f = 0; f <= static_cast<int>(ModelFocus::kForm); ++f) {
    if (WidgetOf(form, static_cast<ModelFocus>(f)) == seen) {
      out << NameOf(static_cast<ModelFocus>(f));
      named = true;
    }
  }
  // A widget the model has no name for is shown by its Qt class.
  if (!named) out << (seen == nullptr ? "none" : seen->metaObject()->className());
  out << '\n';
}

// Reads the texts from the Qt widgets and converts them to the program's encoding for the
// comparison. The counts and the enabled flags are left to CompareWindow.
void CompareWidgets(TForm1& form, const ModelWindow& want, std::ostream& out) {
  auto field = [&out](const char* name, const std::string& expected, const std::string& seen) {
    if (expected != seen)
      out << "  widget " << name << ": " << ShowDifference(expected, seen) << '\n';
  };
  field("Memo1", want.memo1, WidgetText(*form.Memo1));
  field("Memo2", want.memo2, WidgetText(*form.Memo2));
  // The qualified call takes QLineEdit's own text, even if the derived class has a member of the
  // same name.
  field("Edit1", want.edit1, platform::ToWin1252(form.Edit1->QLineEdit::text()));
  field("Edit2", want.edit2, platform::ToWin1252(form.Edit2->QLineEdit::text()));
  field("panel 1", want.panel1,
        platform::ToWin1252(test_support::StatusPanel(*form.StatusBar1, 1)->text()));
  field("panel 3", want.panel3,
        platform::ToWin1252(test_support::StatusPanel(*form.StatusBar1, 3)->text()));
  field("BitBtn5", want.layout_caption, platform::ToWin1252(form.BitBtn5->QPushButton::text()));
}

}  // namespace ui::testing
