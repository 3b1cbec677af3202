// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup_messages.h"

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace app {

namespace {

struct HeldMessage {
  QtMsgType type;
  // Copies: the context's pointers need not outlive the call.
  std::string file;
  int line;
  std::string function;
  std::string category;
  QString text;
};

QtMessageHandler previous_handler = nullptr;
std::mutex held_mutex;
std::vector<HeldMessage> held;

// The fatal message QGuiApplication gives when no platform plugin starts;
// its wording has been the same since Qt 5.
bool IsNoPlatformMessage(QtMsgType type, const QString& text) {
  return type == QtFatalMsg &&
         text.contains(QStringLiteral("no Qt platform plugin could be initialized"));
}

// Which display the program looked for, for the German line.
std::string WhatIsMissing() {
  const QByteArray display = qgetenv("DISPLAY");
  if (!display.isEmpty()) return "DISPLAY=" + display.toStdString() + " antwortet nicht";
  const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
  if (!wayland.isEmpty()) return "WAYLAND_DISPLAY=" + wayland.toStdString() + " antwortet nicht";
  return "DISPLAY ist nicht gesetzt";
}

[[noreturn]] void EndWithoutDisplay() {
  std::fprintf(
      stderr,
      "tavik-codierung: Keine grafische Anzeige erreichbar (%s); das Programm braucht eine X11- oder Wayland-Sitzung.\n",
      WhatIsMissing().c_str());
  std::fflush(nullptr);
  // Not exit(): this runs inside QApplication's constructor, and Qt's global
  // objects must not be torn down from there.
  std::_Exit(1);
}

// Sends a message on through whatever handler is installed now.
void Emit(const HeldMessage& message) {
  QMessageLogger logger(message.file.empty() ? nullptr : message.file.c_str(), message.line,
                        message.function.empty() ? nullptr : message.function.c_str(),
                        message.category.c_str());
  const QByteArray text = message.text.toUtf8();
  switch (message.type) {
    case QtDebugMsg: logger.debug("%s", text.constData()); break;
    case QtInfoMsg: logger.info("%s", text.constData()); break;
    case QtWarningMsg: logger.warning("%s", text.constData()); break;
    case QtCriticalMsg: logger.critical("%s", text.constData()); break;
    case QtFatalMsg: logger.fatal("%s", text.constData());
  }
}

void Hold(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (IsNoPlatformMessage(type, text)) EndWithoutDisplay();
  HeldMessage message{type,
                      context.file != nullptr ? context.file : "",
                      context.line,
                      context.function != nullptr ? context.function : "",
                      context.category != nullptr ? context.category : "default",
                      text};
  if (type == QtFatalMsg) {
    // Any other fatal message ends the program as Qt means it to, after
    // what was held before it.
    std::vector<HeldMessage> earlier;
    {
      const std::lock_guard lock(held_mutex);
      earlier.swap(held);
    }
    qInstallMessageHandler(previous_handler);
    for (const HeldMessage& before : earlier) Emit(before);
    Emit(message);
    return;
  }
  const std::lock_guard lock(held_mutex);
  held.push_back(std::move(message));
}

}  // namespace

StartupMessages::StartupMessages() { previous_handler = qInstallMessageHandler(Hold); }

StartupMessages::~StartupMessages() {
  qInstallMessageHandler(previous_handler);
  std::vector<HeldMessage> messages;
  {
    const std::lock_guard lock(held_mutex);
    messages.swap(held);
  }
  for (const HeldMessage& message : messages) Emit(message);
}

}  // namespace app
