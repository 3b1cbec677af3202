// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page's tests ask the program in the browser, where no window
// system lists its windows: the visible windows with their titles, and a
// command's time, measured inside the program (scripts/web/browser-tests.py).
// The list of windows is kept up to date in the page's Module object
// (tavikWindowList), since the page cannot call into the program while a
// message box waits for its answer.
#include <emscripten.h>
#include <emscripten/bind.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QObject>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <string>

namespace {

// One line per visible window: "*" before the active one, its title, a tab
// and the place of its client area on the page ("left top width height").
std::string VisibleWindows() {
  QString lines;
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (window->isActiveWindow()) lines += QLatin1Char('*');
    const QRect place = window->geometry();
    lines += window->windowTitle() + QStringLiteral("\t%1 %2 %3 %4\n")
                                         .arg(place.left())
                                         .arg(place.top())
                                         .arg(place.width())
                                         .arg(place.height());
  }
  return lines.toStdString();
}

// clang-format off
EM_JS(void, tavik_report_windows, (const char* lines), {
  Module.tavikWindowList = UTF8ToString(lines);
});
// clang-format on

void ReportWindows() { tavik_report_windows(VisibleWindows().c_str()); }

// Reports the list again after every change of a window's visibility,
// activation, title or place.
class WindowReporter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Hide:
      case QEvent::WindowActivate:
      case QEvent::WindowDeactivate:
      case QEvent::WindowTitleChange:
      case QEvent::Move:
      case QEvent::Resize:
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() && !pending_) {
          pending_ = true;
          QTimer::singleShot(0, this, [this] {
            pending_ = false;
            ReportWindows();
          });
        }
        break;
      default: break;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool pending_ = false;
};

void InstallWindowReporter() {
  QCoreApplication::instance()->installEventFilter(
      new WindowReporter(QCoreApplication::instance()));
}

// The active window, or else the first visible one.
QWidget* ActiveWindow() {
  if (QWidget* active = QApplication::activeWindow()) return active;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) return window;
  }
  return nullptr;
}

// Clicks the enabled button with this caption (mnemonic marks left out) in
// the active window (or the first visible one); the milliseconds the command took, or -1 without
// one.
double TimedClick(const std::string& caption) {
  QWidget* window = ActiveWindow();
  if (window == nullptr) return -1;
  const QString wanted = QString::fromStdString(caption);
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
    if (!button->isEnabled() || QString(button->text()).remove(QLatin1Char('&')) != wanted)
      continue;
    QElapsedTimer timer;
    timer.start();
    button->click();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
  }
  return -1;
}

// Puts the text into the active window's first multi-line text field, as a
// paste would.
bool SetInput(const std::string& text) {
  QWidget* window = ActiveWindow();
  if (window == nullptr) return false;
  auto* field = window->findChild<QPlainTextEdit*>();
  if (field == nullptr) return false;
  field->setPlainText(QString::fromStdString(text));
  return true;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallWindowReporter)

EMSCRIPTEN_BINDINGS(tavik_codierung_tests) {
  emscripten::function("tavikWindows", &VisibleWindows);
  emscripten::function("tavikTimedClick", &TimedClick);
  emscripten::function("tavikSetInput", &SetInput);
}
