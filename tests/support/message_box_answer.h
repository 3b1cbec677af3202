// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Answering a modal message box in a test or a benchmark: the box runs its
// own event loop, so the answer is queued before the code under test opens
// it. One answer for the next box, or an answerer for every box that opens
// while it lives.
#pragma once

#include <QMessageBox>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace test_support {

// What the answered box showed; texts in UTF-8.
struct SeenBox {
  bool shown = false;
  std::string title;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::vector<std::string> buttons;
  bool application_modal = false;
  QWidget* owner = nullptr;
};

// Queues an answer for the next modal message box: records what it shows,
// runs `while_open` (to look at other windows while the box is up) and
// presses its first button. `shown` stays false if no box is open when the
// answer runs. Zero timers fire in the order queued: when the box comes from
// a queued event, queue the answer after it.
std::shared_ptr<SeenBox> AnswerNextMessageBox(std::function<void()> while_open = {});

// Whether a box that opens now is one a test asked to answer: an answer
// queued by AnswerNextMessageBox has not run yet, or a BoxAnswerer lives.
// A box that opens otherwise is a fault of the program under test.
bool AnswerAwaited();

// Answers every message box that opens while it lives, and records each.
class BoxAnswerer {
 public:
  // Presses each box's first button as soon as the box is up.
  BoxAnswerer();
  ~BoxAnswerer();
  BoxAnswerer(const BoxAnswerer&) = delete;
  BoxAnswerer& operator=(const BoxAnswerer&) = delete;
  // As a user at the keyboard: once the box is the active window, `key`
  // goes to the box's focused button (Enter presses the default button).
  explicit BoxAnswerer(Qt::Key key);

  const std::vector<SeenBox>& seen() const { return seen_; }

 private:
  void AnswerOpenBox();

  std::optional<Qt::Key> key_;
  QTimer timer_;
  std::vector<SeenBox> seen_;
};

}  // namespace test_support
