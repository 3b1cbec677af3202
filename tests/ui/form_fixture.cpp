#include "tests/ui/form_fixture.h"

#include <QAbstractButton>
#include <QTest>
#include <sstream>

#include "platform/win1252.h"

namespace ui::testing {

VisibleState ReadVisibleState(TForm1& form) {
  VisibleState state;
  state.Memo1 = form.Memo1->Text();
  state.Memo2 = form.Memo2->Text();
  state.Edit1 = form.Edit1->Text();
  state.Edit2 = form.Edit2->Text();
  state.Panel1 = form.StatusBar1->PanelText(1);
  state.Panel3 = form.StatusBar1->PanelText(3);
  for (int row = 1; row <= static_cast<int>(coding::kSymbolCount); ++row) {
    state.Counts[static_cast<std::size_t>(row - 1)] = form.StringGrid1->Cell(2, row);
  }
  state.Enabled = {form.BitBtn2->Enabled(), form.BitBtn3->Enabled(), form.BitBtn4->Enabled(),
                   form.BitBtn5->Enabled(), form.BitBtn6->Enabled()};
  state.LayoutCaption = form.BitBtn5->Caption();
  return state;
}

std::string DescribeState(const VisibleState& state) {
  std::ostringstream out;
  auto shorten = [](const std::string& text) {
    return text.size() <= 80 ? text : text.substr(0, 77) + "...";
  };
  out << "Memo1=[" << shorten(state.Memo1) << "] Memo2=[" << shorten(state.Memo2) << "] Edit1="
      << state.Edit1 << " Edit2=" << state.Edit2 << " Panel1=" << state.Panel1
      << " Panel3=" << state.Panel3 << " Enabled=";
  for (bool on : state.Enabled) out << (on ? '1' : '0');
  out << " Caption=" << state.LayoutCaption << " Counts=";
  for (const std::string& count : state.Counts) out << count << ',';
  return out.str();
}

void AnswerNextBox(std::optional<BoxSeen>& seen) {
  QTimer::singleShot(0, [&seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    BoxSeen result;
    result.Title = platform::ToWin1252(box->windowTitle());
    result.Text = platform::ToWin1252(box->text());
    result.Icon = box->icon();
    const auto buttons = box->buttons();
    result.ButtonCount = static_cast<int>(buttons.size());
    if (!buttons.isEmpty()) result.FirstButton = platform::ToWin1252(buttons.front()->text());
    seen = result;
    if (!buttons.isEmpty()) {
      buttons.front()->click();
    } else {
      box->reject();
    }
  });
}

void FormTest::SetUp() {
  form_ = std::make_unique<TForm1>(state_);
  form_->FormCreate();
  form_->show();
  form_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

void FormTest::TearDown() {
  form_.reset();
  QCoreApplication::sendPostedEvents();
}

void FormTest::SetInput(std::string_view text) { form_->Memo1->SetText(text); }

void FormTest::Press(platform::TBitBtn* button) { button->Click(); }

std::optional<BoxSeen> FormTest::Clean() {
  std::optional<BoxSeen> seen;
  AnswerNextBox(seen);
  Press(form_->BitBtn4);
  // A timer that found no box stays harmless; let it run out now.
  QCoreApplication::processEvents();
  return seen;
}

void FormTest::Flush() { platform::PendingUpdates::Instance().FlushAll(); }

}  // namespace ui::testing
