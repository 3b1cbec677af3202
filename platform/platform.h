// The window layer: an application object and a small set of controls with
// the vocabulary the program's window uses, each over one Qt widget.
#pragma once

#include "platform/application.h"
#include "platform/bar_chart.h"
#include "platform/bit_btn.h"
#include "platform/clipboard.h"
#include "platform/edit.h"
#include "platform/failure.h"
#include "platform/form.h"
#include "platform/group_box.h"
#include "platform/memo.h"
#include "platform/panel.h"
#include "platform/popup_menu.h"
#include "platform/static_text.h"
#include "platform/status_bar.h"
#include "platform/string_grid.h"
#include "platform/win1252.h"
