#include "platform/application/message_box.h"

#include <QMessageBox>

#include "platform/controls/pending_updates.h"
#include "platform/text/win1252.h"

namespace platform {
namespace {

QMessageBox::Icon IconOf(unsigned flags) {
  switch (flags & 0xF0u) {
    case 0x10: return QMessageBox::Critical;
    case 0x20: return QMessageBox::Question;
    case 0x30: return QMessageBox::Warning;
    case 0x40: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}

}  // namespace

void ShowMessageBox(QWidget* owner, std::string_view text, std::string_view caption,
                    unsigned flags) {
  PendingUpdates::Instance().FlushAll();
  QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), QMessageBox::Ok, owner);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

}  // namespace platform
