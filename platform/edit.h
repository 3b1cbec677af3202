// TEdit: a one-line text box over QLineEdit. The window uses it disabled, as
// a display of a number that changes with every step of a command, so its
// text is stored at once and reaches the widget before the next paint.
#pragma once

#include <QLineEdit>
#include <functional>
#include <string>
#include <string_view>

#include "platform/control.h"
#include "platform/pending_updates.h"

namespace platform {

class TEdit : public TControl<QLineEdit>, public Deferred {
 public:
  explicit TEdit(QWidget* parent);
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  void Sync() override;

  // Runs after the program changed the text (not after a write of the same
  // text), at once, before the widget shows it.
  std::function<void()> OnChange;

 private:
  std::string text_;
};

}  // namespace platform
