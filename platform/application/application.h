// TApplication: the program's application object, the top of the window
// layer. It sets up Qt for the program (German texts, the window's fonts, a
// guard against failures escaping event handlers), creates the forms, runs
// the message loop until the main form closes, and shows message boxes and
// failures over the main form.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/application/blocked_window_alarm.h"
#include "platform/controls/form.h"
#include "platform/application/german_translation.h"
#include "platform/application/guarded_application.h"
#include "platform/application/message_box.h"
#include "platform/application/top_most_windows.h"

namespace platform {

class TApplication {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication();
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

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

  // Modal box owned by the main form; returns when the user closes it.
  void MessageBox(std::string_view text, std::string_view caption, unsigned flags);
  // Take the application's other stay-on-top windows out of the top-most
  // band around a message box, and put them back (see TopMostWindows).
  void NormalizeTopMosts();
  void RestoreTopMosts();

  // The program file's name without its extension, the caption of error boxes.
  std::string Title() const;
  // Shows the failure in an error box with a German text and goes on.
  void ShowException(std::exception_ptr failure);

  TForm* MainForm() const { return main_form_; }

 private:
  void AdoptForm(std::unique_ptr<TForm> form);

  GuardedApplication qt_;
  GermanTranslation german_;  // needs qt_, so it comes after it
  // Null where the window system needs none; removes itself before qt_ goes.
  std::unique_ptr<QAbstractNativeEventFilter> blocked_window_alarm_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
  TopMostWindows top_mosts_;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

}  // namespace platform
