// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up and end of the program: answer --help and --version, initialise
// the application object, create the one window, run until it closes.
#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <optional>
#include <utility>

#include "app/command_line.h"
#include "app/startup_messages.h"
#include "platform/application/application.h"
#include "ui/main_form.h"

namespace {

// The icon for the window and the task bar, read by Qt's own PNG reader.
// Read by name, Qt would first load every image format plugin installed to
// ask whether it reads the file (the JPEG plugin brings the JPEG library
// along): a few milliseconds of the start for a picture of 32 x 32 pixels.
QIcon WindowIcon() {
  QImageReader reader(QStringLiteral(":/icons/tavik-codierung.png"), "png");
  reader.setAutoDetectImageFormat(false);
  return QIcon(QPixmap::fromImage(reader.read()));
}

}  // namespace

int main(int argc, char** argv) {
  if (const auto status = app::AnswerCommandLine(argc, argv)) return *status;
  // The name screen readers announce for the program (Qt's AT-SPI bridge
  // reads the application name), and the class in X11's WM_CLASS. Not the
  // display name, which Qt would append to every window title on X11.
  QCoreApplication::setApplicationName(QStringLiteral("Tavik-Codierung"));
  std::optional<app::StartupMessages> startup_messages(std::in_place);
  platform::TApplication application(argc, argv);
  startup_messages.reset();
  application.Initialize();
  QApplication::setWindowIcon(WindowIcon());
  ui::TForm1* Form1 = nullptr;
  // The window's message boxes are the application object's.
  application.CreateForm(Form1, application);
  return application.Run();
}
