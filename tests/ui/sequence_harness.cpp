// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/ui/sequence_harness.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QTest>
#include <sstream>
#include <vector>

#include "platform/application/application.h"
#include "platform/text/win1252.h"
#include "tests/support/message_box_answer.h"
#include "tests/ui/memo_text_model.h"
#include "tests/ui/random_text.h"
#include "tests/ui/window_comparison.h"

namespace ui::testing {
namespace {

// What each box said, as "caption: text" in the program's encoding.
std::vector<std::string> BoxTexts(const test_support::BoxAnswerer& answerer) {
  std::vector<std::string> texts;
  for (const test_support::SeenBox& box : answerer.seen()) {
    texts.push_back(platform::ToWin1252(QString::fromStdString(box.title)) + ": " +
                    platform::ToWin1252(QString::fromStdString(box.text)));
  }
  return texts;
}

}  // namespace

void SequenceHarness::NewWindow() {
  form_.reset();
  state_ = CodingState{};
  form_ = std::make_unique<TForm1>(*platform::Application, state_);
  form_->FormCreate();
  // As Application::Run opens the window: the focus in the first control.
  form_->FocusFirstControl();
  form_->show();
  Activate();
  actions_.Restart();
}

QPlainTextEdit* SequenceHarness::MemoOf(const Action& a) {
  return a.kind == ActionKind::kEditOutput ? static_cast<QPlainTextEdit*>(form_->Memo2)
                                           : static_cast<QPlainTextEdit*>(form_->Memo1);
}

void SequenceHarness::Activate() {
  // Active and holding the keyboard: on Windows the focus arrives in a
  // message of its own after the activation.
  const auto ready = [this] {
    return form_->isActiveWindow() && QGuiApplication::focusWindow() == form_->windowHandle() &&
           QApplication::focusWidget() != nullptr;
  };
  if (ready() || !form_->isVisible()) return;
  form_->activateWindow();
  // qWaitFor sleeps before it looks again; the offscreen platform activates
  // within a few passes of the event loop.
  for (int pass = 0; pass < 10 && !ready(); ++pass) QCoreApplication::processEvents();
  if (!ready()) {
    ASSERT_TRUE(QTest::qWaitFor(ready)) << "the window did not become active";
  }
}

void SequenceHarness::KeyAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  Activate();
  QWidget* focus = QApplication::focusWidget();
  ASSERT_NE(focus, nullptr) << "no focus in the active window";
  QTest::keyClick(focus, key, modifiers);
}

void SequenceHarness::ClickInto(QWidget* widget) {
  Activate();
  auto* area = qobject_cast<QAbstractScrollArea*>(widget);
  QWidget* target = area != nullptr ? area->viewport() : widget;
  QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void SequenceHarness::Type(QPlainTextEdit* memo, std::u16string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const char16_t c = text[i];
    if (c == kTypedBreak) {
      QTest::keyClick(memo, Qt::Key_Return);
      ++i;
    } else if (c >= 0x20 && c < 0x7F) {
      std::size_t end = i;
      while (end < text.size() && text[end] >= 0x20 && text[end] < 0x7F) ++end;
      QTest::keyClicks(memo, QString::fromUtf16(text.data() + i, static_cast<qsizetype>(end - i)));
      i = end;
    } else {
      // QTest::keyClicks knows the keys of ASCII characters only; other
      // characters arrive as the text of a key press, as an input method
      // or a compose sequence delivers them.
      const std::size_t units = (c >= 0xD800 && c <= 0xDBFF) ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, memo, Qt::Key_unknown,
                          QString::fromUtf16(text.data() + i, static_cast<qsizetype>(units)),
                          Qt::NoModifier);
      i += units;
    }
  }
}

std::optional<std::string> SequenceHarness::Edit(const Action& a, WorkflowModel& model) {
  QPlainTextEdit* memo = MemoOf(a);
  const ModelFocus memo_focus =
      a.kind == ActionKind::kEditOutput ? ModelFocus::kMemo2 : ModelFocus::kMemo1;
  std::string& memo_text =
      a.kind == ActionKind::kEditOutput ? model.window().memo2 : model.window().memo1;
  // Typing and pasting start with a click into the memo, which takes the
  // focus there.
  auto click_into_memo = [&] {
    ClickInto(memo);
    model.MousePress(memo_focus);
  };
  const QString text = QString::fromUtf16(a.text.data(), static_cast<qsizetype>(a.text.size()));
  const std::string as_read = MemoTextOf(a.text);
  switch (a.entry) {
    case Entry::kTypeAtEnd:
    case Entry::kTypeAtStart:
    case Entry::kTypeOverAll:
      click_into_memo();
      if (a.entry == Entry::kTypeOverAll) {
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        if (a.text.empty()) QTest::keyClick(memo, Qt::Key_Delete);
      } else {
        QTest::keyClick(memo, a.entry == Entry::kTypeAtEnd ? Qt::Key_End : Qt::Key_Home,
                        Qt::ControlModifier);
      }
      Type(memo, a.text);
      if (a.entry == Entry::kTypeAtEnd) memo_text += as_read;
      if (a.entry == Entry::kTypeAtStart) memo_text = as_read + memo_text;
      if (a.entry == Entry::kTypeOverAll) memo_text = as_read;
      break;
    case Entry::kPasteAtEnd:
    case Entry::kPasteOverAll:
      // Pasting nothing would leave a selection standing; not a case of interest.
      if (a.text.empty()) break;
      QGuiApplication::clipboard()->setText(text);
      click_into_memo();
      QTest::keyClick(memo, a.entry == Entry::kPasteAtEnd ? Qt::Key_End : Qt::Key_A,
                      Qt::ControlModifier);
      QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
      {
        const std::string after = a.entry == Entry::kPasteAtEnd ? memo_text + as_read : as_read;
        const bool output = memo == form_->Memo2;
        if (after.size() > (output ? kModelOutputPasteBound : kModelInputPasteBound) &&
            after.size() > memo_text.size()) {
          // Declined; the box opens once the event loop runs.
          QCoreApplication::processEvents();
          return std::string(output ? kModelOutputTooLongMessage : kModelTooLongMessage);
        }
        memo_text = after;
      }
      break;
    case Entry::kSetPlainText:
    case Entry::kInsertAtEnd:
      // The user acts only after the event loop has shown what the last
      // command wrote.
      QCoreApplication::processEvents();
      if (a.entry == Entry::kSetPlainText) {
        memo->setPlainText(text);
        memo_text = as_read;
      } else {
        memo->moveCursor(QTextCursor::End);
        memo->insertPlainText(text);
        memo_text += as_read;
      }
      break;
    case Entry::kProgramSetText:
      form_->Memo1->SetText(as_read);
      memo_text = as_read;
      break;
  }
  return std::nullopt;
}

std::optional<std::string> SequenceHarness::Perform(const Action& a, WorkflowModel& model) {
  std::vector<std::string> expected_boxes;
  auto press = [&](ModelButton button) {
    if (const auto message = model.Press(button)) {
      expected_boxes.push_back("Achtung: " + *message);
      ++boxes_[*message == kModelEmptyMessage ? 0 : 1];
    }
  };
  test_support::BoxAnswerer answerer;
  switch (a.kind) {
    case ActionKind::kEditInput:
    case ActionKind::kLongInput:
    case ActionKind::kEditOutput:
      if (const auto message = Edit(a, model)) {
        expected_boxes.push_back("Achtung: " + *message);
        ++boxes_[1];
      }
      break;
    case ActionKind::kPress: {
      QWidget* button = WidgetOf(*form_, a.button);
      // A press moves the focus to an enabled button, then its click
      // runs the command (and "Schließen" closes the window).
      auto click = [&] {
        model.MousePress(a.button);
        if (a.button == ModelFocus::kBitBtn1) {
          model.Close();
        } else if (model.CanTakeFocus(a.button)) {
          press(ButtonAt(a.button));
        }
      };
      switch (a.press) {
        case PressBy::kMouse:
          QTest::mouseClick(button, Qt::LeftButton);
          click();
          break;
        case PressBy::kDoubleClick:
          // What Qt delivers for a double click: press, release, press,
          // double click, release. QTest::mouseDClick alone sends only the
          // double-click event, which leaves a button pressed down. The
          // second click reaches a button that the first may have
          // disabled, or a window it closed.
          QTest::mouseClick(button, Qt::LeftButton);
          click();
          if (model.window().closed) break;
          QTest::mousePress(button, Qt::LeftButton);
          QTest::mouseDClick(button, Qt::LeftButton);
          QTest::mouseRelease(button, Qt::LeftButton);
          click();
          break;
      }
      break;
    }
    case ActionKind::kKey: {
      // A key that types into a memo goes to the memo's end; the cursor
      // is wherever the user or the program left it.
      if (IsMemo(model.window().focus) && Types(a.key))
        KeyAtFocus(Qt::Key_End, Qt::ControlModifier);
      switch (a.key) {
        case ModelKey::kTab: KeyAtFocus(Qt::Key_Tab); break;
        case ModelKey::kBacktab: KeyAtFocus(Qt::Key_Backtab, Qt::ShiftModifier); break;
        case ModelKey::kEnter: KeyAtFocus(Qt::Key_Return); break;
        case ModelKey::kEscape: KeyAtFocus(Qt::Key_Escape); break;
        case ModelKey::kSpace: KeyAtFocus(Qt::Key_Space); break;
        case ModelKey::kW: KeyAtFocus(Qt::Key_W); break;
        case ModelKey::kC: KeyAtFocus(Qt::Key_C); break;
        case ModelKey::kX: KeyAtFocus(Qt::Key_X); break;
        case ModelKey::kAltW: KeyAtFocus(Qt::Key_W, Qt::AltModifier); break;
        case ModelKey::kAltC: KeyAtFocus(Qt::Key_C, Qt::AltModifier); break;
      }
      if (const auto message = model.Key(a.key)) {
        expected_boxes.push_back("Achtung: " + *message);
        ++boxes_[*message == kModelEmptyMessage ? 0 : 1];
      }
      break;
    }
    case ActionKind::kClickInto:
      ClickInto(WidgetOf(*form_, a.into));
      model.MousePress(a.into);
      break;
    case ActionKind::kIdle: QCoreApplication::processEvents(); break;
  }
  if (::testing::Test::HasFatalFailure()) return "the harness could not carry out the action";

  std::ostringstream differences;
  const std::vector<std::string> boxes = BoxTexts(answerer);
  if (boxes != expected_boxes) {
    differences << "  message boxes: expected " << expected_boxes.size() << ", seen "
                << boxes.size();
    for (const std::string& text : boxes) differences << " [" << Show(text) << ']';
    differences << '\n';
  }
  if (model.window().closed || !form_->isVisible()) {
    // Nothing else of a closed window matters.
    if (!model.window().closed) differences << "  the window closed\n";
    if (form_->isVisible()) differences << "  the window is still open\n";
    return differences.str().empty() ? std::nullopt : std::optional(differences.str());
  }
  CompareWindow(*form_, state_, model, differences);
  CompareFocus(*form_, model.window(), differences);
  if (a.kind == ActionKind::kIdle) CompareWidgets(*form_, model.window(), differences);
  if (differences.str().empty()) return std::nullopt;
  return differences.str();
}

}  // namespace ui::testing
