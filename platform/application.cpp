#include "platform/application.h"

#include <QFileInfo>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QWidget>
#include <new>

#include "platform/form.h"
#include "platform/pending_updates.h"
#include "platform/win1252.h"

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
    if (event->type() == QEvent::Hide && !event->spontaneous()) app_.exit(0);
    return QObject::eventFilter(watched, event);
  }

 private:
  QApplication& app_;
};

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & 0xF0u) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

// A modal box over the main form, shown after the window behind it has
// caught up with everything the program wrote.
int ShowBox(QWidget* owner, QMessageBox::Icon icon, std::string_view caption,
            std::string_view text) {
  PendingUpdates::Instance().FlushAll();
  QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  return IDOK;
}

}  // namespace

bool detail::GuardedApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (...) {
    if (Application != nullptr) Application->ShowException(std::current_exception());
    return false;
  }
}

TApplication::TApplication(int& argc, char** argv) : qt_(argc, argv) {
  // Qt's own texts (context menus, box buttons) in German whatever the
  // machine's locale; on build machines that is often C/POSIX.
  const QLocale german(QLocale::German, QLocale::Germany);
  QLocale::setDefault(german);
  if (translator_.load(german, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(&translator_);
  }
  // fontconfig maps the other two names to the Liberation fonts by itself,
  // but "MS Sans Serif" to a wider font; naming all three keeps it uniform.
  QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
  QFont::insertSubstitution("Courier New", "Liberation Mono");
  QFont::insertSubstitution("Times New Roman", "Liberation Serif");
  Application = this;
}

TApplication::~TApplication() {
  forms_.clear();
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
  MainFormWatcher watcher(qt_);
  main_form_->installEventFilter(&watcher);
  QApplication::exec();
  main_form_->removeEventFilter(&watcher);
  return 0;
}

int TApplication::MessageBox(std::string_view text, std::string_view caption, unsigned flags) {
  return ShowBox(main_form_, IconOf(flags), caption, text);
}

void TApplication::NormalizeTopMosts() {
  if (topmost_level_++ > 0) return;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // Popups and tooltips belong above everything and close by themselves.
    const Qt::WindowType type = window->windowType();
    if (window == main_form_ || type == Qt::Popup || type == Qt::ToolTip ||
        !(window->windowFlags() & Qt::WindowStaysOnTopHint)) {
      continue;
    }
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, false);  // hides the window
    if (visible) window->show();
    lowered_.emplace_back(window);
  }
}

void TApplication::RestoreTopMosts() {
  if (topmost_level_ == 0 || --topmost_level_ > 0) return;
  for (const QPointer<QWidget>& window : lowered_) {
    if (window.isNull()) continue;
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) window->show();
  }
  lowered_.clear();
}

std::string TApplication::Title() const {
  // completeBaseName drops only the last extension: "a.b.exe" gives "a.b".
  return ToWin1252(QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
}

void TApplication::ShowException(std::exception_ptr failure) {
  NormalizeTopMosts();
  try {
    ShowBox(main_form_, QMessageBox::Critical, Title(), ExceptionMessage(failure));
  } catch (...) {
    // Showing the failure failed too (no memory left for the box): there is
    // nothing left to report it with, and the program goes on.
  }
  RestoreTopMosts();
}

std::string TApplication::ExceptionMessage(std::exception_ptr failure) {
  try {
    if (failure) std::rethrow_exception(failure);
  } catch (const Failure& e) {
    return e.what();
  } catch (const std::bad_alloc&) {
    return "Nicht gen\xFCgend Arbeitsspeicher f\xFCr diesen Vorgang.";
  } catch (const std::exception& e) {
    return std::string("Ein unerwarteter Fehler ist aufgetreten: ") + e.what();
  } catch (...) {
  }
  return "Ein unbekannter Fehler ist aufgetreten.";
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    if (Application != nullptr) Application->ShowException(std::current_exception());
  }
}

}  // namespace platform
