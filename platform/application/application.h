// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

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

#include "platform/application/message_boxes.h"
#include "platform/controls/form.h"

namespace platform {

class TApplication : public TMessageBoxes {
 public:
  TApplication(int& argc, char** argv);
  ~TApplication() override;
  TApplication(const TApplication&) = delete;
  TApplication& operator=(const TApplication&) = delete;

  void Initialize();
  // Creates the form from `args`, makes the first one created the main form
  // and runs its OnCreate.
  template <class Form, class... Args>
  void CreateForm(Form*& form, Args&&... args) {
    auto created = std::make_unique<Form>(std::forward<Args>(args)...);
    form = created.get();
    AdoptForm(std::move(created));
  }
  // Shows the main form and processes messages until it closes; returns 0.
  int Run();

  // The message boxes, over the main form (see TMessageBoxes).
  void MessageBox(std::string_view text, std::string_view caption, unsigned flags) override;
  void NormalizeTopMosts() override;
  void RestoreTopMosts() override;

  // The program file's name without its extension, the caption of error boxes.
  std::string Title() const;

  TForm* MainForm() const { return main_form_; }

 private:
  // What the application object sets up and keeps, apart from its forms.
  struct Setup;

  void AdoptForm(std::unique_ptr<TForm> form);
  // Shows the failure in an error box with a German text and goes on.
  void ShowException(std::exception_ptr failure);

  std::unique_ptr<Setup> setup_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* main_form_ = nullptr;
};

// The one application object, set while a TApplication exists.
extern TApplication* Application;

}  // namespace platform
