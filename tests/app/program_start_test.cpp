// SPDX-FileCopyrightText: 2026 The Tavik-Codierung project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the built program in a process of its own, without a display, and
// checks what it prints and its exit status: --help and --version answer
// without a display, and a start that needs the window but finds no display
// ends with one German line and status 1 instead of Qt's abort. After a
// start that succeeds, Qt's own start-up messages still reach standard error.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

namespace app::testing {
namespace {

enum class Display { kNone, kUnreachable };

struct StartCase {
  const char* name;
  QStringList arguments;
  Display display;
  int status;
  // Whole-output patterns.
  const char* out;
  const char* err;
};

// A display number that no X server on this machine serves.
QString UnreachableDisplay() {
  for (int number = 4711;; ++number) {
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    const QString lock = QStringLiteral("/tmp/.X%1-lock").arg(number);
    if (!QFileInfo::exists(socket) && !QFileInfo::exists(lock)) {
      return QStringLiteral(":%1").arg(number);
    }
  }
}

// The version, then the licence in one line as GNU programs give it.
constexpr char kVersionLine[] =
    "tavik-codierung " TAVIK_VERSION
    "\\n"
    "Lizenz GPLv3\\+: GNU GPL Version 3 oder neuer <https://gnu\\.org/licenses/gpl\\.html>\\.\\n"
    "(.+\\n)+";
constexpr char kNoDisplayLine[] =
    "tavik-codierung: Keine grafische Anzeige erreichbar \\(DISPLAY ist nicht gesetzt\\); das Programm braucht eine X11- oder Wayland-Sitzung\\.\\n";
constexpr char kUnreachableLine[] =
    "tavik-codierung: Keine grafische Anzeige erreichbar \\(DISPLAY=:\\d+ antwortet nicht\\); das Programm braucht eine X11- oder Wayland-Sitzung\\.\\n";

const std::vector<StartCase>& StartCases() {
  static const std::vector<StartCase> cases = {
      {"Version", {"--version"}, Display::kNone, 0, kVersionLine, ""},
      {"Help",
       {"--help"},
       Display::kNone,
       0,
       "Aufruf: tavik-codierung \\[--help \\| --version\\]\\n\\n(.+\\n)+\\n"
       "  --help .+\\n  --version .+\\n",
       ""},
      // The options count wherever they stand; the first one wins.
      {"VersionAmongOtherArguments",
       {"-style", "fusion", "--version", "--help"},
       Display::kNone,
       0,
       kVersionLine,
       ""},
      {"NoDisplay", {}, Display::kNone, 1, "", kNoDisplayLine},
      {"DisplayThatDoesNotAnswer", {}, Display::kUnreachable, 1, "", kUnreachableLine},
      // Any other argument starts the window, so it meets the missing display.
      {"OtherArgumentStartsTheWindow", {"--unbekannt"}, Display::kNone, 1, "", kNoDisplayLine},
  };
  return cases;
}

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

class ProgramStartTest : public ::testing::TestWithParam<StartCase> {};

// The program under test: the one this build made, or on Windows the one
// beside the test program, where the Windows tests run from the folder
// laid out as a user receives it.
QString Program() {
#ifdef Q_OS_WIN
  return QCoreApplication::applicationDirPath() + QStringLiteral("/tavik-codierung.exe");
#else
  return QStringLiteral(TAVIK_PROGRAM);
#endif
}

TEST_P(ProgramStartTest, PrintsAndEndsAsExpected) {
  const StartCase& c = GetParam();
#ifdef Q_OS_WIN
  if (c.display != Display::kNone || c.status != 0) {
    GTEST_SKIP()
        << "Windows always has a display: a start without one happens only on X11 or Wayland";
  }
#endif
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
    environment.remove(QString::fromLatin1(name));
  }
  if (c.display == Display::kUnreachable) environment.insert("DISPLAY", UnreachableDisplay());

  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(Program(), c.arguments);
  ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();
  ASSERT_TRUE(program.waitForFinished(60'000)) << "the program did not end";

  QString out = QString::fromUtf8(program.readAllStandardOutput());
  QString err = QString::fromUtf8(program.readAllStandardError());
#ifdef Q_OS_WIN
  // Text written on Windows ends its lines in CR LF.
  out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  err.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
#endif
  EXPECT_EQ(program.exitStatus(), QProcess::NormalExit)
      << "the program crashed: " << err.toStdString();
  EXPECT_EQ(program.exitCode(), c.status) << err.toStdString();
  const auto whole = [](const char* pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QString::fromUtf8(pattern)));
  };
  EXPECT_TRUE(whole(c.out).match(out).hasMatch()) << "standard output:\n" << out.toStdString();
  EXPECT_TRUE(whole(c.err).match(err).hasMatch()) << "standard error:\n" << err.toStdString();
}

// Qt's messages while the application object starts are held back until it
// has started (to tell a missing display in German instead); once it has,
// they must reach standard error as Qt wrote them. A style that does not
// exist is one such message, and the program starts all the same.
TEST(ProgramStartMessagesTest, QtsOwnStartupMessagesReachStandardError) {
#ifdef Q_OS_WIN
  GTEST_SKIP() << "A Windows program without a console gives Qt's messages to the debugger";
#endif
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_STYLE_OVERRIDE", "nosuchstyle");
  QProcess program;
  program.setProcessEnvironment(environment);
  program.start(Program(), {});
  ASSERT_TRUE(program.waitForStarted()) << program.errorString().toStdString();

  const QString warning = QStringLiteral("'nosuchstyle'");
  QString err;
  const QDeadlineTimer deadline(30'000);
  while (!err.contains(warning) && program.state() == QProcess::Running && !deadline.hasExpired()) {
    program.waitForReadyRead(100);
    err += QString::fromUtf8(program.readAllStandardError());
  }
  const bool running = program.state() == QProcess::Running;
  program.kill();
  program.waitForFinished();
  err += QString::fromUtf8(program.readAllStandardError());
  EXPECT_TRUE(running) << "the program ended: " << err.toStdString();
  EXPECT_TRUE(err.contains(warning)) << "standard error:\n" << err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Starts, ProgramStartTest, ::testing::ValuesIn(StartCases()),
                         [](const ::testing::TestParamInfo<StartCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace app::testing
