#pragma once
// Program start-up: the language file syslan.xml, the translation files of the working directory,
// sysconfig.xml, firmware-type detection and the main window.
#include <QMap>
#include <QString>

class QTranslator;
class ZuDetectDeviceFIRMType;

namespace kvstartup {

// Exit codes: sysconfig.xml cannot be loaded; no display for the windows.
enum { ExitNoSystemConfig = 3, ExitNoDisplay = 4 };

// Why the windows cannot open, said before Qt would abort over it: the Qt platform (platform: a
// "-platform" argument, else QT_QPA_PLATFORM, else Qt's default xcb; a list "a;b" takes the first
// that works) is xcb and display (DISPLAY) names no X server. Empty when the platform needs no X
// display (offscreen, minimal, wayland ...) or one is named. waylandDisplay (WAYLAND_DISPLAY)
// only adds its hint.
QString missingDisplay(const QString& platform, const QByteArray& display, const QByteArray& waylandDisplay);
// The same for the program's arguments and environment.
QString missingDisplay(int argc, char** argv);

// Language code to absolute path of the files in dir whose names start with prefix and end with
// suffix (both case-sensitive). The code is the five characters after prefix and one separator;
// of two files with one code the last in name order wins. True when the map is not empty.
bool findTranslationFiles(
    QMap<QString, QString>& files, const QString& prefix, const QString& suffix, const QString& dir = QString());

// The file for language, else the "en_US" file, else the first file of the map; empty when the
// map is empty. code is set to the key of the chosen file.
QString chooseTranslationFile(const QMap<QString, QString>& files, const QString& language, QString* code = nullptr);

// Finds the translation files of the working directory, loads the chosen one into translator and
// installs it. language (empty: the system locale) becomes the code of the file installed; with no
// file installed it becomes "zh_CN" or "en_US" (the latter for any other code), so that the stored
// language always names texts that exist. The "en_US" file also gives the operation log its
// English. Returns whether any translation file was found.
bool installTranslation(QTranslator* translator, QMap<QString, QString>& files, QString& language);

// Qt's own texts (dialog buttons, file dialogs) in language: Qt's "qtbase" file for it from dir
// (empty: Qt's translation folder) is installed, in English none is. One translator serves the
// whole program, so a switch replaces the texts of the language before. A missing file leaves
// Qt's English texts and returns false.
bool useQtTranslation(const QString& language, const QString& dir = QString());

// The language stored in syslan.xml of dir ("" for the working directory): "" when the file is
// missing, unreadable, malformed or has no "ctrl" element; the system locale's name when "isset"
// is not "1".
QString readSystemLanguage(const QString& dir = QString());

// Writes language with "isset" 1 into syslan.xml at path: an existing file keeps all other content
// (a file without "ctrl" is written back unchanged, a malformed one is not touched); a missing
// file is created. False when nothing was written.
bool writeSystemLanguage(const QString& path, const QString& language);

// Loads sysconfig.xml of the working directory: the advanced-feature switch, the protocol type and
// the guard code go to the application state and the protocol library. False when it cannot load.
bool loadSystemConfig();

// Says which settings file is missing or unreadable and where it was looked for.
QString systemConfigProblem();

// The local UDP port of the settings when another program holds it, else 0.
int heldLocalPort(const ZuDetectDeviceFIRMType& detector);

// Why detection found no controller: a link that could not be opened, or no answer; empty for a
// held local port, which the window's link tells once with its retries.
QString detectionFailure(const ZuDetectDeviceFIRMType& detector);

// The whole program: application, translations, settings, detection, main window, event loop.
// afterApplication runs once the application object exists (test builds install hooks there).
int runProgram(int& argc, char** argv, void (*afterApplication)() = nullptr);

} // namespace kvstartup
