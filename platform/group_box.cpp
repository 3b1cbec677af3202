/*
 * Hands the caption to QGroupBox as its title, converted to a QString.
 */
#include "platform/group_box.h"

#include "platform/win1252.h"

namespace platform {

TGroupBox::TGroupBox(QWidget* parent) : TControl(parent) {}

void TGroupBox::SetCaption(std::string_view caption) { setTitle(ToQString(caption)); }

}  // namespace platform
