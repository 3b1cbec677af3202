// TMemo: a multi-line text box over QPlainTextEdit. Its text is Windows-1252
// with CR LF between lines, as the program reads and writes it (memo_text.h
// keeps it). Values the program writes are stored at once and reach the Qt
// widget before the next paint (see pending_updates.h). Alt with a letter or
// digit is a mnemonic and never types into the memo.
#pragma once

#include <QPlainTextEdit>
#include <string>
#include <string_view>
#include <vector>

#include "platform/control.h"
#include "platform/memo_text.h"
#include "platform/pending_updates.h"

namespace platform {

class TMemo : public TControl<QPlainTextEdit>, public Deferred {
 public:
  explicit TMemo(QWidget* parent);

  // The whole text, lines joined by CR LF; a no-break space stays one.
  const std::string& Text() const { return text_.Text(); }
  // Replaces the whole text; does nothing when it is equal already.
  void SetText(std::string_view text);
  // Sets the text to `text`, which differs from the current text only by
  // `change`; costs time in proportion to the change, not to the text.
  void SetText(std::string_view text, const TextChange& change);
  void Clear();
  // The memo's lines at start (joined by CR LF).
  void SetLines(const std::vector<std::string>& lines);

  void Sync() override;

 protected:
  // Input that may edit the text first brings the widget up to date, so it
  // applies to the text the program wrote last.
  bool event(QEvent* e) override;
  bool viewportEvent(QEvent* e) override;

 private:
  void OnUserEdit(int position, int chars_added);

  MemoText text_;
  bool syncing_ = false;
};

}  // namespace platform
