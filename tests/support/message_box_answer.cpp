#include "tests/support/message_box_answer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace test_support {

std::shared_ptr<SeenBox> AnswerNextMessageBox(std::function<void()> while_open) {
  auto seen = std::make_shared<SeenBox>();
  // Fires inside the box's own event loop, once the box is up.
  QTimer::singleShot(0, [seen, while_open = std::move(while_open)] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    seen->shown = true;
    seen->title = box->windowTitle().toStdString();
    seen->text = box->text().toStdString();
    seen->icon = box->icon();
    for (QAbstractButton* button : box->buttons())
      seen->buttons.push_back(button->text().toStdString());
    seen->application_modal = box->windowModality() == Qt::ApplicationModal;
    seen->owner = box->parentWidget();
    if (while_open) while_open();
    box->buttons().front()->click();
  });
  return seen;
}

}  // namespace test_support
