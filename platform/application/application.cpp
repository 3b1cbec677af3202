// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application/application.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <exception>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/accessibility/accessibility.h"
#include "platform/application/blocked_window_alarm.h"
#include "platform/application/german_translation.h"
#include "platform/application/guarded_application.h"
#include "platform/application/message_box.h"
#include "platform/application/top_most_windows.h"
#include "platform/controls/failure.h"
#include "platform/controls/font.h"
#include "platform/controls/handler_guard.h"
#include "platform/text/win1252.h"

namespace platform {

TApplication* Application = nullptr;

namespace {

// Ends the message loop when the main form closes, even if other windows
// are still open.
class MainFormWatcher : public QObject {
 public:
  explicit MainFormWatcher(QApplication& app) : app_(app) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // A spontaneous hide is the window being minimised, not closed.
    if (event->type() == QEvent::Hide && !event->spontaneous()) {
#ifdef __EMSCRIPTEN__
      // In the browser the program does not end with main(), and Qt's main
      // loop is the page's: the page shows that the program has ended and
      // offers to start it again (by loading the page anew).
      EM_ASM({
        if (Module.tavikEnded) Module.tavikEnded();
      });
      static_cast<void>(app_);
#else
      app_.exit(0);
#endif
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QApplication& app_;
};

}  // namespace

struct TApplication::Setup {
  Setup(int& argc, char** argv)
      : qt(argc, argv), blocked_window_alarm(BlockedWindowAlarmForApplication()) {
    if (blocked_window_alarm) qt.installNativeEventFilter(blocked_window_alarm.get());
  }

  GuardedApplication qt;
  GermanTranslation german;  // needs qt, so it comes after it
  // Null where the window system needs none; removes itself before qt goes.
  std::unique_ptr<QAbstractNativeEventFilter> blocked_window_alarm;
  TopMostWindows top_mosts;
  // Lives as long as the application: in the browser exec() hands over to
  // the page at once, and the frame of Run() is gone while the program runs.
  MainFormWatcher main_form_watcher{qt};
};

TApplication::TApplication(int& argc, char** argv) : setup_(std::make_unique<Setup>(argc, argv)) {
  InstallAccessibleInterfaces();
  SubstituteWindowFonts();
  SetFailureReporter([this](std::exception_ptr failure) { ShowException(std::move(failure)); });
  Application = this;
#ifdef __EMSCRIPTEN__
  // In the browser exec() returns at once and its event loop is gone: a
  // quit would reach that loop after the fact. The program ends with the
  // page's end page instead (MainFormWatcher).
  QApplication::setQuitOnLastWindowClosed(false);
#endif
}

TApplication::~TApplication() {
  forms_.clear();
  SetFailureReporter({});
  Application = nullptr;
}

// Everything the application object needs is set up by the constructor,
// which has to create QApplication before translators and fonts; this stays
// as the first step of the start-up sequence.
void TApplication::Initialize() {}

void TApplication::AdoptForm(std::unique_ptr<TForm> form) {
  TForm* created = form.get();
  forms_.push_back(std::move(form));
  if (main_form_ == nullptr) main_form_ = created;
  if (created->OnCreate) RunHandler(created->OnCreate);
}

int TApplication::Run() {
  if (main_form_ == nullptr) return 0;
  main_form_->FocusFirstControl();
  main_form_->show();
  main_form_->raise();
  main_form_->activateWindow();
  main_form_->installEventFilter(&setup_->main_form_watcher);
  QApplication::exec();
  main_form_->removeEventFilter(&setup_->main_form_watcher);
  return 0;
}

void TApplication::MessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  ShowMessageBox(main_form_, text, caption, flags);
}

void TApplication::NormalizeTopMosts() { setup_->top_mosts.Normalize(main_form_); }

void TApplication::RestoreTopMosts() { setup_->top_mosts.Restore(); }

std::string TApplication::Title() const {
  // completeBaseName drops only the last extension: "a.b.exe" gives "a.b".
  return ToWin1252(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

void TApplication::ShowException(std::exception_ptr failure) {
  NormalizeTopMosts();
  try {
    ShowMessageBox(main_form_, ExceptionMessage(failure), Title(), MB_ICONERROR);
  } catch (...) {
    // Showing the failure failed too (no memory left for the box): there is
    // nothing left to report it with, and the program goes on.
  }
  RestoreTopMosts();
}

}  // namespace platform
