// Start-up rules: translation discovery and choice, syslan.xml, the firmware-type table.
#include "kvstartup.h"
#include "mainwindowtest.h"
#include "zudetectdevicefirmtype.h"

#include "kvtest.h"

#include <QLocale>
#include <QProcess>
#include <QTranslator>

// Each _data slot fills the table for the slot of the same name, which Qt Test runs once per row;
// runScriptHelp and programWithoutDisplay have no table and run once. A QFETCH must repeat the
// name and type given to addColumn, or the row fails at run time. Tests that write files do so in
// a new QTemporaryDir, so rows do not see each other's files.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void findTranslationFiles_data();
    void findTranslationFiles();
    void chooseTranslationFile_data();
    void chooseTranslationFile();
    void installTranslation_data();
    void installTranslation();
    void readSystemLanguage_data();
    void readSystemLanguage();
    void writeSystemLanguage_data();
    void writeSystemLanguage();
    void firmwareCodes_data();
    void firmwareCodes();
    void runScriptHelp();
    void missingDisplay_data();
    void missingDisplay();
    void programWithoutDisplay();
};

void TestStartup::findTranslationFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("winner"); // file name behind the first key, when one is expected

    // The expected keys are the up to five characters after the ten-letter prefix and one
    // separator: "keldrovane_en_US.qm" gives "en_US" from position 11, and '-' serves as well as
    // '_'.
    QTest::newRow("any one separator") << QStringList { "keldrovane_en_US.qm", "keldrovane-zh_CN.qm" }
                                       << QStringList { "en_US", "zh_CN" } << "keldrovane_en_US.qm";
    // None of the three names qualifies, so the map must stay empty and the call must return
    // false.
    QTest::newRow("case-sensitive prefix and suffix")
        << QStringList { "Keldrovane_en_US.qm", "keldrovane_en_US.QM", "other_zh_CN.qm" } << QStringList {} << "";
    // Both names give the key zh_CN. '.' sorts before '_', so the _old file comes second and its
    // path replaces the first one.
    QTest::newRow("last in name order wins") << QStringList { "keldrovane_zh_CN.qm", "keldrovane_zh_CN_old.qm" }
                                             << QStringList { "zh_CN" } << "keldrovane_zh_CN_old.qm";
    // Five characters from position 11 reach past the end here, so the suffix becomes part of the
    // key: "x.qm".
    QTest::newRow("short name, short key")
        << QStringList { "keldrovane_x.qm" } << QStringList { "x.qm" } << "keldrovane_x.qm";
    QTest::newRow("dot separator") << QStringList { "keldrovane.en_US.qm" } << QStringList { "en_US" }
                                   << "keldrovane.en_US.qm";
}

void TestStartup::findTranslationFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, keys);
    QFETCH(QString, winner);
    QTemporaryDir dir;
    for (const QString& f : files)
        QVERIFY(mwtest::writeFile(dir.filePath(f), "x"));
    // Directories and symbolic links are never taken.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("keldrovane_de_DE.qm")));
    // Were links followed, this one would add the key fr_FR. In the short-name row its target
    // exists, so that row tests a link to a real file; in the others it points nowhere.
    QVERIFY(QFile::link(
        dir.filePath(QStringLiteral("keldrovane_x.qm")), dir.filePath(QStringLiteral("keldrovane_fr_FR.qm"))));

    QMap<QString, QString> map;
    const bool found
        = kvstartup::findTranslationFiles(map, QStringLiteral("keldrovane"), QStringLiteral("qm"), dir.path());
    QCOMPARE(found, !keys.isEmpty());
    // QMap::keys() is in ascending order, so a row must list its keys sorted, en_US before zh_CN.
    QCOMPARE(map.keys(), keys);
    if (!keys.isEmpty()) QCOMPARE(map.value(keys.first()), QFileInfo(dir.filePath(winner)).absoluteFilePath());
}

void TestStartup::chooseTranslationFile_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("code");

    QTest::newRow("own file") << QStringList { "en_US", "zh_CN" } << "zh_CN"
                              << "zh_CN";
    QTest::newRow("English when missing") << QStringList { "en_US", "zh_CN" } << "de_DE"
                                          << "en_US";
    // The map sorts its keys, so the first file is fr_FR although zh_CN is inserted first.
    QTest::newRow("first file without English") << QStringList { "zh_CN", "fr_FR" } << "de_DE"
                                                << "fr_FR";
    QTest::newRow("empty language") << QStringList { "zh_CN" } << ""
                                    << "zh_CN";
    QTest::newRow("no files") << QStringList {} << "en_US"
                              << "";
}

void TestStartup::chooseTranslationFile()
{
    QFETCH(QStringList, keys);
    QFETCH(QString, language);
    QFETCH(QString, code);
    QMap<QString, QString> map;
    // The test creates no file at these paths: the choice has to come from the map's keys alone.
    for (const QString& k : keys)
        map.insert(k, QStringLiteral("/x/keldrovane_%1.qm").arg(k));
    // Starting from a value that no row expects shows that the code is written in every case, also
    // when there are no files and it must become empty.
    QString chosen = QStringLiteral("unset");
    const QString path = kvstartup::chooseTranslationFile(map, language, &chosen);
    QCOMPARE(chosen, code);
    QCOMPARE(path, code.isEmpty() ? QString() : map.value(code));
}

void TestStartup::installTranslation_data()
{
    QTest::addColumn<QStringList>("codes"); // real translation files in the working directory
    QTest::addColumn<bool>("broken"); // their content is not a translation file
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("installed");

    QTest::newRow("chosen file") << QStringList { "en_US", "zh_CN" } << false << "zh_CN"
                                 << "zh_CN" << true;
    QTest::newRow("English in place of German") << QStringList { "en_US", "zh_CN" } << false << "de_DE"
                                                << "en_US" << true;
    // The language names the file actually installed, not a language without texts.
    QTest::newRow("only Chinese for German") << QStringList { "zh_CN" } << false << "de_DE"
                                             << "zh_CN" << true;
    // When nothing gets installed, zh_CN stays as asked, while de_DE here and fr_FR in the last
    // row become en_US.
    QTest::newRow("no files, German") << QStringList {} << false << "de_DE"
                                      << "en_US" << false;
    QTest::newRow("no files, Chinese") << QStringList {} << false << "zh_CN"
                                       << "zh_CN" << false;
    // A file is found but does not load: the call returns true, as it reports found files, while
    // the translator stays empty and the language falls back to en_US.
    QTest::newRow("broken file") << QStringList { "zh_CN" } << true << "fr_FR"
                                 << "en_US" << false;
}

void TestStartup::installTranslation()
{
    QFETCH(QStringList, codes);
    QFETCH(bool, broken);
    QFETCH(QString, language);
    QFETCH(QString, result);
    QFETCH(bool, installed);
    QTemporaryDir dir;
    for (const QString& code : codes) {
        const QString name = QStringLiteral("keldrovane_%1.qm").arg(code);
        if (broken)
            QVERIFY(mwtest::writeFile(dir.filePath(name), "not a translation"));
        else
            QVERIFY(QFile::copy(QStringLiteral(KV_QM_DIR "/") + name, dir.filePath(name)));
    }
    // installTranslation takes no directory and is given its files through the working directory.
    // That is restored before the first check, because a failed QCOMPARE returns at once and would
    // leave later tests in a deleted directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    QTranslator translator;
    QMap<QString, QString> files;
    QString lang = language;
    const bool found = kvstartup::installTranslation(&translator, files, lang);
    QDir::setCurrent(previous);
    // Removal does not unload the translator, so isEmpty() below still tells whether a file was
    // loaded.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(found, !codes.isEmpty());
    QCOMPARE(lang, result);
    QCOMPARE(!translator.isEmpty(), installed);
}

void TestStartup::readSystemLanguage_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<QString>("language"); // "system": the system locale's name

    QTest::newRow("no file") << QByteArray() << "";
    // The ctrl element is complete and chosen; the missing end tag of the root alone makes the
    // result empty.
    QTest::newRow("malformed") << QByteArray("<config><ctrl language=\"en_US\" isset=\"1\">") << "";
    QTest::newRow("no ctrl") << QByteArray("<config><other language=\"en_US\" isset=\"1\"/></config>") << "";
    QTest::newRow("chosen") << QByteArray("<config><ctrl language=\"zh_CN\" isset=\"1\"/></config>") << "zh_CN";
    QTest::newRow("any root") << QByteArray("<lang><ctrl language=\"en_US\" isset=\"1\"/></lang>") << "en_US";
    QTest::newRow("not chosen") << QByteArray("<config><ctrl language=\"en_US\" isset=\"0\"/></config>") << "system";
    QTest::newRow("no isset") << QByteArray("<config><ctrl language=\"en_US\"/></config>") << "system";
    QTest::newRow("chosen, no language") << QByteArray("<config><ctrl isset=\"1\"/></config>") << "";
}

void TestStartup::readSystemLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, language);
    QTemporaryDir dir;
    if (!content.isEmpty()) QVERIFY(mwtest::writeFile(dir.filePath(QStringLiteral("syslan.xml")), content));
    const QString expected = language == QLatin1String("system") ? QLocale::system().name() : language;
    QCOMPARE(kvstartup::readSystemLanguage(dir.path()), expected);
}

void TestStartup::writeSystemLanguage_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("readBack"); // the language readSystemLanguage finds afterwards
    QTest::addColumn<QByteArray>("kept"); // a text the file still holds

    QTest::newRow("new file") << QByteArray() << true << "zh_CN" << QByteArray("<config>");
    // The read-back also tests isset: were it left at 0, readSystemLanguage would give the system
    // locale's name and not the written language.
    QTest::newRow("other content kept") << QByteArray(
        "<?xml version=\"1.0\"?>\n<config><ctrl language=\"en_US\" isset=\"0\" extra=\"7\"/>"
        "<Other a=\"1\"/></config>") << true
                                        << "zh_CN" << QByteArray("<Other a=\"1\"/>");
    // Success is reported although there is no ctrl to change, so the read afterwards finds no
    // language.
    QTest::newRow("no ctrl: unchanged") << QByteArray("<config><Other a=\"1\"/></config>") << true << ""
                                        << QByteArray("<Other a=\"1\"/>");
    QTest::newRow("malformed: untouched") << QByteArray("<config><ctrl") << false << "" << QByteArray("<config><ctrl");
}

void TestStartup::writeSystemLanguage()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, written);
    QFETCH(QString, readBack);
    QFETCH(QByteArray, kept);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("syslan.xml"));
    if (!content.isEmpty()) QVERIFY(mwtest::writeFile(path, content));
    QCOMPARE(kvstartup::writeSystemLanguage(path, QStringLiteral("zh_CN")), written);
    QCOMPARE(kvstartup::readSystemLanguage(dir.path()), readBack);
    const QByteArray after = mwtest::readFile(path);
    QVERIFY2(after.contains(kept), after.constData());
    // A refused write must leave the file byte for byte as it was, not just keep the text in
    // question.
    if (!written) QCOMPARE(after, content);
    if (content.isEmpty()) QVERIFY(after.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
}

void TestStartup::firmwareCodes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("type");
    const QSet<int> mr { 6, 9, 23, 33, 41, 47, 80 };
    const QSet<int> fw { 7, 10, 12, 15, 24, 34, 42, 48, 81 };
    const QSet<int> qp { 8, 11, 25, 35, 43, 49, 82 };
    // A firmware code is one byte, so the loop covers its full range. The sets share no code, and
    // what is in none of them is type 0. For example 23, 24, 25 and 26 give 1, 2, 3 and 0.
    for (int code = 0; code < 256; ++code) {
        const int type = mr.contains(code) ? 1 : fw.contains(code) ? 2 : qp.contains(code) ? 3 : 0;
        QTest::addRow("code %d", code) << code << type;
    }
}

void TestStartup::firmwareCodes()
{
    QFETCH(int, code);
    KV_FETCH_VEHICLE(type);
    QCOMPARE(vehicleTypeOfFirmwareCode(quint8(code)), type);
}

// The run command's --help prints its usage, the comment at its top, and nothing of its code.
void TestStartup::runScriptHelp()
{
    const QString script = QStringLiteral(KV_SOURCE_DIR "/scripts/run");
    QProcess run;
    run.start(QStringLiteral("bash"), { script, QStringLiteral("--help") });
    QVERIFY(run.waitForFinished(10000));
    QCOMPARE(run.exitCode(), 0);
    // Blank lines are dropped: the check below would look for them as "# " with a trailing space.
    const QStringList lines = QString::fromUtf8(run.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.size() >= 3);
    QVERIFY(lines.join('\n').contains(QLatin1String("scripts/run --no-sim")));
    const QStringList source = QString::fromUtf8(mwtest::readFile(script)).split('\n');
    // contains() on a string list compares whole elements, so a printed line must be a full
    // comment line of the script. A line of code that slipped into the output has no "# " twin and
    // fails.
    for (const QString& line : lines)
        QVERIFY2(source.contains(QStringLiteral("# ") + line), qPrintable(line));
}

void TestStartup::missingDisplay_data()
{
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QByteArray>("display");
    QTest::addColumn<QByteArray>("wayland");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("waylandHint");
    QTest::newRow("xcb, no display") << "xcb" << QByteArray() << QByteArray() << true << false;
    // Options follow the platform name after a colon, so they must not keep the name from being
    // recognised.
    QTest::newRow("xcb with options, no display") << "xcb:nograb" << QByteArray() << QByteArray() << true << false;
    QTest::newRow("xcb, a display") << "xcb" << QByteArray(":0") << QByteArray() << false << false;
    // The refusal stays, since xcb cannot use a Wayland display, but the text then names the other
    // platform as a way out.
    QTest::newRow("xcb, only Wayland") << "xcb" << QByteArray() << QByteArray("wayland-0") << true << true;
    QTest::newRow("offscreen") << "offscreen" << QByteArray() << QByteArray() << false << false;
    QTest::newRow("minimal") << "minimal" << QByteArray() << QByteArray() << false << false;
    QTest::newRow("wayland") << "wayland" << QByteArray() << QByteArray() << false << false;
    // Qt tries the platforms of such a list in turn; offscreen needs no display, so the start is
    // left to Qt.
    QTest::newRow("xcb, then offscreen") << "xcb;offscreen" << QByteArray() << QByteArray() << false << false;
}

// Qt's xcb platform without an X display is told, with the way to get one; any other platform
// starts as it would.
void TestStartup::missingDisplay()
{
    QFETCH(QString, platform);
    QFETCH(QByteArray, display);
    QFETCH(QByteArray, wayland);
    QFETCH(bool, refused);
    QFETCH(bool, waylandHint);
    const QString text = kvstartup::missingDisplay(platform, display, wayland);
    QCOMPARE(!text.isEmpty(), refused);
    if (!refused) return;
    QVERIFY2(
        text.contains(QLatin1String("needs a display")) && text.contains(QLatin1String("xvfb-run")), qPrintable(text));
    QCOMPARE(text.contains(QLatin1String("QT_QPA_PLATFORM=wayland")), waylandHint);
}

// Started without any display named, the program says so and ends before Qt would abort.
void TestStartup::programWithoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // An inherited QT_QPA_PLATFORM, such as offscreen, would let the program start without a
    // display, and either of the others would name one.
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        env.remove(QLatin1String(name));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(KV_HOOKED_PROGRAM), QStringList());
    QVERIFY(program.waitForFinished(60000));
    // An abort by Qt would end as CrashExit. The exit code below has a meaning only after a normal
    // exit, so this check comes first.
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), int(kvstartup::ExitNoDisplay));
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QVERIFY2(
        said.contains(QLatin1String("needs a display")) && said.contains(QLatin1String("xvfb-run")), qPrintable(said));
}

KV_TEST(TestStartup)
#include "tst_startup.moc"
