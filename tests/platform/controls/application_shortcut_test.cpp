// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// A key set up once for the whole program: it works in a window that did not
// exist when it was set up, with the focus in a text field, and not while a
// modal box blocks the windows; it ends with its owner.
#include "platform/controls/application_shortcut.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <memory>

namespace platform {
namespace {

class ApplicationShortcutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_ = std::make_unique<QWidget>();
    owner_->show();
    AddApplicationShortCut(*owner_, QKeySequence(Qt::Key_F1), [this] { ++presses_; });
  }
  // F1 in a text field of a window of its own, made after the key.
  void PressInOtherWindow(QWidget& window) {
    auto* field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_F1);
  }

  std::unique_ptr<QWidget> owner_;
  int presses_ = 0;
};

TEST_F(ApplicationShortcutTest, WorksInAWindowMadeLaterWithTheFocusInAField) {
  QWidget other;
  PressInOtherWindow(other);
  EXPECT_EQ(presses_, 1);
  EXPECT_TRUE(other.isActiveWindow());
}

TEST_F(ApplicationShortcutTest, AModalBoxBlocksIt) {
  QWidget other;
  PressInOtherWindow(other);
  ASSERT_EQ(presses_, 1);
  QMessageBox box(QMessageBox::Information, "Achtung", "Text", QMessageBox::Ok, &other);
  QTimer::singleShot(0, &box, [&box] {
    QTest::keyClick(&box, Qt::Key_F1);
    box.accept();
  });
  box.exec();
  EXPECT_EQ(presses_, 1);
}

TEST_F(ApplicationShortcutTest, EndsWithItsOwner) {
  owner_.reset();
  QWidget other;
  PressInOtherWindow(other);
  EXPECT_EQ(presses_, 0);
}

}  // namespace
}  // namespace platform
