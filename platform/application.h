// TApplication: the program's application object over QApplication. It loads
// Qt's German texts whatever the machine's locale, substitutes the fonts the
// window names, creates the main form, runs the message loop, shows message
// boxes and shows a failure that escapes a handler in a German error box.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTranslator>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class TForm;

// Flags of MessageBox; 0 is one OK button and no icon.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_ICONERROR = 0x10;
// What MessageBox returns when the user closes the box with OK.
inline constexpr int IDOK = 1;

// A failure whose text is meant for the user: German, in Windows-1252. The
// error box shows it as it is.
class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& win1252_text) : std::runtime_error(win1252_text) {}
};

namespace detail {
// QApplication that catches a failure escaping an event handler and shows it
// instead of letting it end the program.
class GuardedApplication : public QApplication {
 public:
  GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
}  // namespace detail

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize();
  // Creates the form, makes the first one created the main form and runs its
  // OnCreate.
  template <class Form, class... Args>
  void CreateForm(Form*& form, Args&&... args) {
    auto created = std::make_unique<Form>(std::forward<Args>(args)...);
    form = created.get();
    AdoptForm(std::move(created));
  }
  // Shows the main form and processes messages until it closes; returns 0.
  int Run();

  // Modal box owned by the main window; returns when the user closes it.
  int MessageBox(std::string_view text, std::string_view caption, unsigned flags);
  void NormalizeTopMosts();
  void RestoreTopMosts();

  // The program file's name without its extension, the caption of error boxes.
  std::string Title() const;
  // Shows the failure in an error box with a German text and goes on.
  void ShowException(std::exception_ptr failure);
  // The German text shown for a failure.
  static std::string ExceptionMessage(std::exception_ptr failure);

  TForm* MainForm() const { return main_form_; }
  QApplication& Qt() { return qt_; }

 private:
  void AdoptForm(std::unique_ptr<TForm> form);

  detail::GuardedApplication qt_;
  QTranslator translator_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
  int topmost_level_ = 0;
  // Windows that NormalizeTopMosts took out of the topmost band.
  std::vector<QPointer<QWidget>> lowered_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

// Runs `handler`, showing any escaping failure through Application.
void RunHandler(const std::function<void()>& handler);

}  // namespace platform
