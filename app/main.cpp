// Start-up and end of the program: initialise the application object,
// create the one window, run until it closes.
#include <QIcon>

#include "platform/application.h"
#include "ui/main_form.h"

int main(int argc, char** argv) {
  platform::TApplication application(argc, argv);
  application.Initialize();
  QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/tavik-codierung.png")));
  ui::TForm1* Form1 = nullptr;
  application.CreateForm(Form1);
  return application.Run();
}
