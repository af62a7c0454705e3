// The operation log: threshold per level, line layout, the cut at the line limit, files and
// directories, format failures and concurrent writers.
#include "kvtest.h"
#include "zulogger.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <clocale>
#include <cwchar>
#include <thread>

namespace {

// A logger of its own per test (the process-wide one is shared by the other tests).
class TestLoggerObject : public ZULogger {
public:
    TestLoggerObject() = default;
};

// Returns an empty array when the file cannot be opened, so a log that was never created reads
// like an empty one. The threshold row that writes nothing accepts both.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Maps 1 to 5 onto debug, info, warn, error and fatal; any other number also ends in fatal. The
// text goes through "%s", so a percent sign in it is not taken as a format.
void writeAtLevel(ZULogger& log, int level, const char* text)
{
    switch (level) {
    case 1:
        log.debug(0, "%s", text);
        break;
    case 2:
        log.info(0, "%s", text);
        break;
    case 3:
        log.warn(0, "%s", text);
        break;
    case 4:
        log.error(0, "%s", text);
        break;
    default:
        log.fatal(0, "%s", text);
        break;
    }
}

} // namespace

// Tests that check written text read the file back while the logger still exists, so a line has to
// be in the file by the time the logging call returns. Each logger is local to its test, which
// keeps thresholds and paths from leaking into the next one. pruneLogFiles is called without a
// logger object and works on a directory of prepared files.
class TestLogger : public QObject {
    Q_OBJECT
private slots:
    void threshold_data();
    void threshold();
    void lineLayout_data();
    void lineLayout();
    void longLineIsCut();
    void longListGoesOnWholeLines_data();
    void longListGoesOnWholeLines();
    void noPathWritesNothing();
    void missingDirectoryIsCreated();
    void failedFormatCostsOneLine();
    void concurrentWritersKeepLinesWhole();
    void pruneLogFiles_data();
    void pruneLogFiles();
};

void TestLogger::threshold_data()
{
    QTest::addColumn<int>("threshold");
    QTest::addColumn<QString>("written"); // letters of the levels D I W E F that are written
    // A line is written when its level is at least the threshold. Levels start at 1, so 0 and 1
    // act alike, and 6 lies above fatal and silences the log.
    QTest::newRow("0 writes all") << 0 << "DIWEF";
    QTest::newRow("1 writes all") << 1 << "DIWEF";
    QTest::newRow("2 skips debug") << 2 << "IWEF";
    QTest::newRow("3") << 3 << "WEF";
    QTest::newRow("4") << 4 << "EF";
    QTest::newRow("5 only fatal") << 5 << "F";
    QTest::newRow("6 writes nothing") << 6 << "";
}

void TestLogger::threshold()
{
    QFETCH(int, threshold);
    QFETCH(QString, written);
    QTemporaryDir dir;
    TestLoggerObject log;
    log.setLogFile(dir.path() + QStringLiteral("/a.log"));
    log.setLevel(threshold);
    for (int level = 1; level <= 5; ++level)
        writeAtLevel(log, level, "x");
    const QString text = QString::fromUtf8(readAll(dir.path() + QStringLiteral("/a.log")));
    QString letters;
    // The letters are collected in file order, so the comparison covers the order of the lines as
    // well as which of them were written.
    const QRegularExpression head(QStringLiteral("<R:([DIWEF])> x\n"));
    for (auto it = head.globalMatch(text); it.hasNext();)
        letters += it.next().captured(1);
    QCOMPARE(letters, written);
}

void TestLogger::lineLayout_data()
{
    QTest::addColumn<int>("dir");
    QTest::addColumn<bool>("utc");
    QTest::addColumn<QString>("marker");
    QTest::newRow("reply, local time") << 0 << false << "R";
    QTest::newRow("request, local time") << 1 << false << "S";
    QTest::newRow("any non-zero dir is a request, UTC") << 7 << true << "S";
}

void TestLogger::lineLayout()
{
    QFETCH(int, dir);
    QFETCH(bool, utc);
    QFETCH(QString, marker);
    QTemporaryDir tmp;
    TestLoggerObject log;
    const QString path = tmp.path() + QStringLiteral("/b.log");
    log.setLogFile(path);
    log.setUtcTime(utc);
    const QDateTime before = utc ? QDateTime::currentDateTimeUtc() : QDateTime::currentDateTime();
    log.info(tdu1(dir), "Success to download 0X%04X parameter!", 0x2A1);
    const QString line = QString::fromUtf8(readAll(path));
    // Anchored at both ends, the pattern must cover the whole file: one line, nothing before or
    // after it. %04X pads 0x2A1 to 02A1, and the 0X in front is plain text of the format.
    const QRegularExpression re(QStringLiteral("^(\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}):<%1:I> "
                                               "Success to download 0X02A1 parameter!\n$")
                                    .arg(marker));
    const auto m = re.match(line);
    QVERIFY2(m.hasMatch(), qPrintable(line));
    const QDateTime stamp = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    QVERIFY(qAbs(stamp.msecsTo(before)) < 60000);
}

void TestLogger::longLineIsCut()
{
    QTemporaryDir tmp;
    TestLoggerObject log;
    const QString path = tmp.path() + QStringLiteral("/c.log");
    log.setLogFile(path);
    const QByteArray big(5000, 'm');
    log.info(0, "%s", big.constData());
    log.info(0, "after");
    const QByteArray all = readAll(path);
    const int first = all.indexOf('\n');
    // The index of the first newline equals the number of bytes before it, so the time and marker
    // count towards the 4094. The rest of the 5000 letters is dropped, not continued, and the
    // newline survives, so the next entry starts on a line of its own.
    QCOMPARE(first, 4094); // 4094 bytes and the newline
    QVERIFY(all.mid(first + 1).endsWith("after\n"));
}

void TestLogger::longListGoesOnWholeLines_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("item"); // "%1" takes the item's number
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("firstLong"); // the first item longer than a line
    QTest::newRow("short list, one line") << 3 << QStringLiteral("Basic \u25B8 Group:Field %1") << 1 << false;
    // An item has 41 bytes before its number. 109 of them make 4469 bytes, the digits add 217 and
    // the separators 216: 4902 in all, too much for one line of 4094 bytes and little enough for
    // two.
    QTest::newRow("109 entries") << 109 << QStringLiteral("Basic \u25B8 Flight profile \u25B8 Group:Field %1") << 2
                                 << false;
    // The limit counts bytes, not characters. These items with numbers and separators are 2068
    // characters, which would fit on one line, but 4466 bytes in UTF-8, which need two.
    QTest::newRow("Chinese, three bytes a character")
        << 109 << QStringLiteral("\u57fa\u672c\u53c2\u6570 \u25B8 \u98de\u884c\u8bbe\u7f6e:\u5b57\u6bb5 %1") << 2
        << false;
    // 900 items of 41 bytes plus their digits and separators come to 41288 bytes. Ten lines of
    // 4094 hold 40940, so an eleventh is needed.
    QTest::newRow("many lines") << 900 << QStringLiteral("Advanced \u25B8 Protection \u25B8 Energy:Value %1") << 11
                                << false;
    QTest::newRow("an item longer than a line") << 3 << QStringLiteral("Field %1") << 2 << true;
}

void TestLogger::longListGoesOnWholeLines()
{
    QFETCH(int, count);
    QFETCH(QString, item);
    QFETCH(int, lines);
    QFETCH(bool, firstLong);
    QTemporaryDir tmp;
    TestLoggerObject log;
    const QString path = tmp.path() + QStringLiteral("/l.log");
    log.setLogFile(path);
    QStringList items;
    for (int i = 0; i < count; ++i)
        items << item.arg(i);
    // Replaced after the list is built, so the other items keep their numbers 1 and 2.
    if (firstLong) items[0] = QString(5000, QLatin1Char('m'));
    log.list(ZULogger::LevelWarn, 0, QStringLiteral("%1 values").arg(count), items);
    log.info(0, "after");
    QList<QByteArray> written = readAll(path).split('\n');
    // The file ends with a newline, so the split leaves an empty last part. Once that and the
    // "after" line are taken off, what remains are the lines of the list.
    QCOMPARE(written.takeLast(), QByteArray());
    QVERIFY(written.takeLast().endsWith("<R:I> after"));
    QCOMPARE(written.size(), lines);
    QStringList read;
    for (int i = 0; i < written.size(); ++i) {
        const QString line = QString::fromUtf8(written.at(i));
        // A list on one line has the plain title; a longer one numbers its lines, such as "109
        // values (1/2): ".
        const QString head = lines == 1 ? QStringLiteral("<R:W> %1 values: ").arg(count)
                                        : QStringLiteral("<R:W> %1 values (%2/%3): ").arg(count).arg(i + 1).arg(lines);
        const int at = line.indexOf(head);
        QVERIFY2(at > 0, qPrintable(line.left(200)));
        // The items of all lines are strung together again. An item broken across two lines, a
        // lost one or a separator left at the end of a line would make the result differ from the
        // input.
        read += line.mid(at + head.size()).split(QStringLiteral("; "));
    }
    if (firstLong) {
        // Alone on its line, cut there; the next items are whole on a line of their own.
        QVERIFY(read.at(0).size() < items.at(0).size() && items.at(0).startsWith(read.at(0)));
        QCOMPARE(read.mid(1), items.mid(1));
        return;
    }
    // Staying under the limit shows that no line was shortened by the cut. The case with the
    // overlong item has already returned, as its first line is cut.
    for (const QByteArray& line : qAsConst(written))
        QVERIFY(line.size() < ZULogger::LineMax - 2);
    QCOMPARE(read, items);
}

void TestLogger::noPathWritesNothing()
{
    QTemporaryDir tmp;
    const QString old = QDir::currentPath();
    // The working directory becomes the empty temporary one, so a log file created under a
    // relative name would show up in the listing below.
    QVERIFY(QDir::setCurrent(tmp.path()));
    {
        TestLoggerObject log;
        log.info(0, "nowhere");
        // A name without a directory part counts as no path at all: nothing is written, not even
        // into the working directory.
        log.setLogFile(QStringLiteral("plain-name-without-directory.log"));
        log.info(0, "nowhere either");
    }
    QVERIFY(QDir(tmp.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    QDir::setCurrent(old);
}

void TestLogger::missingDirectoryIsCreated()
{
    QTemporaryDir tmp;
    TestLoggerObject log;
    // Two levels are missing here, log and log/Opr, so creating just the last directory would not
    // be enough.
    const QString path = tmp.path() + QStringLiteral("/log/Opr/Taluno_Mr_Opr-1.log");
    log.setLogFile(path);
    log.warn(1, "first %d", 1);
    QCOMPARE(readAll(path).right(8), QByteArray("first 1\n"));
}

void TestLogger::failedFormatCostsOneLine()
{
    // A lone surrogate has no multibyte form: vsnprintf fails on it.
    const wchar_t bad[] = { wchar_t(0xD800), 0 };
    char probe[16];
    // Tries the same conversion on the C library first. Where it succeeds there is no failure to
    // provoke, and the test is skipped.
    if (std::snprintf(probe, sizeof probe, "%ls", bad) >= 0) QSKIP("the C library formats this wide character");
    QTemporaryDir tmp;
    TestLoggerObject log;
    const QString path = tmp.path() + QStringLiteral("/d.log");
    log.setLogFile(path);
    log.info(0, "%ls", bad);
    log.info(0, "next");
    const QList<QByteArray> lines = readAll(path).split('\n');
    // The failed entry must leave no text and no empty line: a stray newline would make three
    // parts here.
    QCOMPARE(lines.size(), 2); // "next" and the empty rest after its newline
    QVERIFY(lines.at(0).endsWith("<R:I> next"));
}

void TestLogger::concurrentWritersKeepLinesWhole()
{
    QTemporaryDir tmp;
    TestLoggerObject log;
    const QString path = tmp.path() + QStringLiteral("/e.log");
    log.setLogFile(path);
    // Each line is 200 times the writer's own letter, so a line put together from two writers
    // would hold both letters and fail the check on the bodies.
    auto writer = [&log](char c) {
        const QByteArray text(200, c);
        for (int i = 0; i < 2000; ++i)
            log.info(0, "%s", text.constData());
    };
    std::thread a(writer, 'a');
    std::thread b(writer, 'b');
    // The threshold switches between 1 and 2 while the others write. Info is level 2 and passes
    // both, so the changes must not cost a single line.
    std::thread c([&log] {
        for (int i = 0; i < 500; ++i)
            log.setLevel(i % 2 ? 2 : 1);
    });
    a.join();
    b.join();
    c.join();
    const QList<QByteArray> lines = readAll(path).split('\n');
    // Two writers of 2000 lines give 4000, and the newline at the end adds one empty part.
    QCOMPARE(lines.size(), 4001);
    for (int i = 0; i < 4000; ++i) {
        const QByteArray body = lines.at(i).mid(lines.at(i).indexOf("> ") + 2);
        QVERIFY(body == QByteArray(200, 'a') || body == QByteArray(200, 'b'));
    }
}

void TestLogger::pruneLogFiles_data()
{
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("keep");
    QTest::addColumn<int>("removed");
    QTest::newRow("more than kept") << 15 << 9 << 6;
    QTest::newRow("as many as kept") << 9 << 9 << 0;
    QTest::newRow("fewer") << 3 << 9 << 0;
    QTest::newRow("keep none") << 4 << 0 << 4;
    // A negative number keeps nothing, just as 0 does.
    QTest::newRow("negative keep") << 2 << -1 << 2;
}

void TestLogger::pruneLogFiles()
{
    QFETCH(int, files);
    QFETCH(int, keep);
    QFETCH(int, removed);
    QTemporaryDir dir;
    // Older files first; the names run against the age, so the time decides.
    const QDateTime start = QDateTime::currentDateTime().addDays(-1);
    // File 0 is the oldest and has the highest number in its name. With 15 files and 9 kept, 99 to
    // 94 go and 93 to 85 stay; sorting by name would remove the wrong ones.
    for (int i = 0; i < files; ++i) {
        QFile f(dir.filePath(QStringLiteral("Taluno_Mr_Opr-%1.log").arg(99 - i)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QVERIFY(f.setFileTime(start.addSecs(i), QFileDevice::FileModificationTime));
    }
    // Opening the temporary QFile for writing is enough to create the file. Its other extension
    // must protect it, even in the rows where no log is kept.
    QVERIFY(QFile(dir.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly));
    QCOMPARE(ZULogger::pruneLogFiles(dir.path(), keep), removed);
    const QStringList left = QDir(dir.path()).entryList({ QStringLiteral("*.log") }, QDir::Files, QDir::Name);
    QCOMPARE(left.size(), files - removed);
    // The newest stay.
    for (int i = removed; i < files; ++i)
        QVERIFY(left.contains(QStringLiteral("Taluno_Mr_Opr-%1.log").arg(99 - i)));
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("notes.txt"))));
}

KV_TEST(TestLogger)
#include "tst_logger.moc"
