// The parameter file: suffix, stamps and tip pages; export and import back through the file
// dialog seam against the simulated controller; imports that must apply nothing; failed exports.
#include "downuprig.h"

#include "kvtest.h"
#include "mrangvelocityform.h"
#include "zujsonconvert.h"
#include "zuprogressdialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QTranslator>

#include <algorithm>

using downup::BoxRecorder;
using downup::Rig;

namespace {

// Answers the program's file dialogs in a test's place. While a Seam lives, a request for a file
// name gets `answer` and its direction, caption and filter are logged; an empty answer stands for
// a cancelled dialog. The hook holds `this`, so the object must stay where it is, and there is one
// hook at a time: a second Seam replaces the first, and whichever goes first clears it. Cases that
// need two put each in a block of its own.
struct Seam {
    explicit Seam(const QString& answer)
    {
        // The third argument, unnamed, is not recorded, so no case can check it through this
        // struct. `answer` is copied into the hook; the lists are reached through `this`.
        ZuFileNameSeam::setHook(
            [answer, this](bool save, const QString& caption, const QString&, const QString& filter) {
                saves << save;
                captions << caption;
                filters << filter;
                return answer;
            });
    }
    // An empty hook brings the real dialog back, which fileDialogAsksTheUser relies on. It also
    // ends the use of `this` before the lists below go.
    ~Seam() { ZuFileNameSeam::setHook({}); }
    QList<bool> saves;
    QStringList captions;
    QStringList filters;
};

// Everything an import could change: registry bytes and flags, page copies, shown version.
struct State {
    // Taken once before and once after the step under test. The version structure is copied byte
    // by byte into gncVer, so a later write to the instance's structure does not reach a State
    // taken earlier.
    explicit State(Rig& rig)
    {
        snapshot = rig.exchange->takeSnapshot();
        version = rig.version->currentVersionText();
        const tVer* v = ZuKeldroInstance::instance()->getGNCVer();
        gncVer = QByteArray(reinterpret_cast<const char*>(v), sizeof(tVer));
    }
    // The list of out-of-range values is no part of the comparison; cases that care about it check
    // lastOverRange() themselves.
    bool operator==(const State& o) const
    {
        return snapshot.registry == o.snapshot.registry && snapshot.copies == o.snapshot.copies && version == o.version
            && gncVer == o.gncVer;
    }
    ZuParaFileExchange::Snapshot snapshot;
    QString version;
    QByteArray gncVer;
};

// Lists a value met out of range by a read of a record no file holds, as a download lists it;
// the list shown after.
QStringList listElsewhere(Rig& rig)
{
    // Emptied first, so the list returned holds the one "Elsewhere" entry whatever earlier cases
    // left. Callers build on that: they take first() of it and expect a size of 1, or 2 once an
    // import adds a value.
    rig.exchange->forgetOverRange();
    rig.exchange->showOverRangeTip(
        { { ZuText::plain(QStringLiteral("Elsewhere:Kept")), QStringLiteral("elsewhere") } }, {});
    // The tip is closed again so that a case which later finds it visible knows that the import
    // showed it.
    if (rig.exchange->overRangeTip()) rig.exchange->overRangeTip()->close();
    return rig.exchange->lastOverRange();
}

// A file that cannot be opened, broken JSON and a top-level array all give an empty object, with
// no way to tell them apart. Callers therefore check for a key or for isEmpty() before they trust
// a result.
QJsonObject readJson(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Truncate matters because rows reuse file names: a shorter content must not keep the tail of a
// longer one. Empty bytes count as written, since 0 == 0, and leave an empty file, which the
// "empty" import case needs.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Goes through QJsonObject, which holds a key once; files with a key written twice have to be made
// with writeBytes.
bool writeJson(const QString& path, const QJsonObject& root)
{
    return writeBytes(path, QJsonDocument(root).toJson());
}

// Every number of a file object (but its "VerNo") one higher.
void bump(QJsonObject& obj)
{
    // Values are replaced through the iterator while the keys stay, so the loop is not disturbed.
    // For example {"VerNo": 1, "K": "1500", "A": [1, 2]} becomes {"VerNo": 1, "K": "1501", "A":
    // [2, 3]}.
    for (auto it = obj.begin(); it != obj.end(); ++it) {
        if (it.key() == QLatin1String("VerNo")) continue;
        QJsonValue v = it.value();
        bool ok = false;
        if (v.isObject()) {
            // toObject() gives a copy, so the changed inner object has to be put back into its
            // place. "VerNo" is skipped at this depth too, because the same function runs on it.
            QJsonObject inner = v.toObject();
            bump(inner);
            it.value() = inner;
        } else if (v.isDouble()) {
            // A number stays a number and, below, a string of digits stays a string, so the
            // structure's reader meets the kind of value it wrote.
            it.value() = v.toDouble() + 1;
        } else if (v.isString() && (v.toString().toDouble(&ok), ok)) {
            // The condition above uses the comma operator to convert first and then ask `ok`; a
            // text that is no number falls through and is left as it is.
            it.value() = QString::number(v.toString().toDouble() + 1);
        } else if (v.isArray()) {
            // Plain numbers in an array are raised; strings and objects inside an array are left
            // alone.
            QJsonArray a = v.toArray();
            for (int i = 0; i < a.size(); ++i)
                if (a.at(i).isDouble()) a[i] = a.at(i).toDouble() + 1;
            it.value() = a;
        }
    }
}

} // namespace

// Qt Test runs the private slots as cases: initTestCase once at the start, init before every row,
// and a slot ending in _data to fill the rows of its namesake. The rig, the registry, the dialog
// hook and the box answer are shared between the cases, so a case that changes one of them has to
// put it back, or leave it to init, before the next one runs.
class TestParaFile : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<Rig> m_rig; // one MR controller for the import cases
    QTemporaryDir m_dir;
    // Path of the file written in initTestCase. Import cases read it, alter a copy and write that
    // under another name, so the file itself has to stay as exported.
    QString m_exported;
    ZuParaFileExchange::Snapshot m_mrState; // its registry after the download

private slots:
    void initTestCase()
    {
        // Order counts here: the download fills the registry and the pages, the export then has
        // values to write, and the snapshot is taken from that same state. A failed check in this
        // slot makes Qt Test skip the cases, which could not run without the rig.
        QVERIFY(m_dir.isValid());
        BoxRecorder boxes;
        m_rig = std::make_unique<Rig>(PROTOCOL_FCS_MR);
        QVERIFY(m_rig->started);
        QVERIFY(m_rig->connectAndDownload());
        m_exported = m_dir.filePath(QStringLiteral("mr.json"));
        Seam seam(m_exported);
        QCOMPARE(int(m_rig->exchange->exportWithDialog()), int(ZuParaFileExchange::ResultDone));
        QVERIFY(boxes.saw("MsgExportParameterDone"));
        QCOMPARE(seam.saves, QList<bool> { true });
        QCOMPARE(seam.filters, QStringList { QStringLiteral("JSON Files(*.json)") });
        m_mrState = m_rig->exchange->takeSnapshot();
    }
    // The rig goes here, ahead of the test object's own members, while the directory still exists.
    void cleanupTestCase() { m_rig.reset(); }
    // A rig of another vehicle type shapes the one registry for its type: the MR rig's
    // registry (MR-only structures included) is put back before the next case.
    void init()
    {
        // The type tells whether another rig was at work; if it is still MR nothing is restored.
        // The type is set before the snapshot goes back, so that the registry is filled as an MR
        // one.
        if (ZuKeldroInstance::instance()->getProtocolType() == PROTOCOL_FCS_MR) return;
        ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
        m_rig->exchange->restoreSnapshot(m_mrState);
    }

    // The program answers its file dialogs from no environment variable: without a hook the
    // user is asked.
    void fileDialogAsksTheUser()
    {
        // The variable names a file that exists. Were it obeyed, the call below would return that
        // path and no dialog would appear, and both checks at the end would fail.
        qputenv("KV_FILEDIALOG_ANSWER", m_exported.toLocal8Bit());
        bool asked = false;
        // getOpenFileName() does not return while its dialog is open, so the answer must come from
        // inside the dialog's event loop. The timer fires there every 50 ms, looks for a visible
        // QFileDialog and rejects it, which ends the call with an empty name.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&asked] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QFileDialog*>(w);
                if (dialog && dialog->isVisible()) {
                    asked = true;
                    dialog->reject();
                }
            }
        });
        poll.start(50);
        const QString name = ZuFileNameSeam::getOpenFileName(
            nullptr, QStringLiteral("Import File"), m_dir.path(), QStringLiteral("JSON Files(*.json)"));
        // Removed before the checks: a failing QVERIFY returns from the function at once and would
        // leave the variable set for later cases.
        qunsetenv("KV_FILEDIALOG_ANSWER");
        QVERIFY(asked);
        QCOMPARE(name, QString());
    }

    void suffix_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("json");
        QTest::newRow("json") << "/tmp/a.json" << true;
        // The comparison is case-sensitive, and in the rows below only the last suffix counts:
        // "a.json.bak" ends in "bak", and "/tmp/json" has no dot and so no suffix.
        QTest::newRow("upper case") << "/tmp/a.JSON" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("json then another") << "/tmp/a.json.bak" << false;
        QTest::newRow("no suffix") << "/tmp/json" << false;
    }
    void suffix()
    {
        ZuTaskFlags flags;
        ZuParaFileExchange x(&flags, PROTOCOL_FCS_MR);
        // The check also sets the file format as a side effect, which is why fileFormat() is read
        // after it: 2 for a .json name, 0 for the others.
        QCOMPARE(x.checkFileSuffix(downup::fetch<QString>("name")), downup::fetch<bool>("json"));
        QCOMPARE(x.fileFormat(), downup::fetch<bool>("json") ? 2 : 0);
    }

    void documentLayout()
    {
        // An unreadable file gives an empty object, and the first comparison then fails on an
        // empty string, so no separate check is needed.
        const QJsonObject root = readJson(m_exported);
        QCOMPARE(root.value("KeldroVer").toObject().value("App").toString(), QStringLiteral("Keldrovane-1.0.64.2"));
        QCOMPARE(root.value("KeldroVer").toObject().value("ParamFile").toString(), QStringLiteral("20240327-021917"));
        const QJsonObject ver = root.value("Information").toObject().value("GNCVerInfo").toObject();
        QCOMPARE(ver.value("Version").toString(), m_rig->version->currentVersionText());
        QVERIFY(ver.value("Version").toString().startsWith(QLatin1String("[QK2 MR GNC]")));
        QVERIFY(root.contains("FcsTeleCycle"));
        QVERIFY(root.contains("IMUFilter"));
        // A type without a fixed stamp gets one of 14 characters, where the fixed stamps compared
        // in this case have 15, the dash included. Only its length is checked.
        QCOMPARE(ZuParaFileExchange::paramFileStamp(PROTOCOL_NONE).size(), 14);
        QCOMPARE(ZuParaFileExchange::paramFileStamp(PROTOCOL_FCS_QP), QStringLiteral("20230327-021944"));
    }

    void tipPages()
    {
        // The list is read in pairs, a heading and then its reasons, which are parted at ";". Here
        // the first two entries make one paragraph with the lines "  MRVIBAnalyze" and "  a<b",
        // the latter escaped as "a&lt;b"; "odd" is a heading with no partner and is dropped.
        const QString failures = ZuParaFileExchange::importErrorHtml(
            "T", { "MsgLoadMRConfiguationFailed", "  MRVIBAnalyze;  a<b", "odd" });
        // The title as it is, with no mark after its own colon, in the program's face.
        QVERIFY2(failures.contains("<p><b>T</b><br /></ p>"), qPrintable(failures));
        QVERIFY(!failures.contains("SimSun"));
        QVERIFY2(failures.contains("<p><b>MsgLoadMRConfiguationFailed</b>:<br/>  MRVIBAnalyze<br/>  a&lt;b<br/></ p>"),
            qPrintable(failures));
        QVERIFY(!failures.contains("odd"));
        QVERIFY(failures.endsWith("</body></html>"));
        // An entry is parted at its first colon: "a:b:c" gives the heading "a" and the line "b:c".
        // "alone" has no colon, so its paragraph has no heading.
        const QString over = ZuParaFileExchange::overRangeHtml("O", { "Page-Group:Field", "alone", "a:b:c" });
        QVERIFY(over.contains("<p><b>Page-Group</b>:<br/>Field<br/></ p>"));
        QVERIFY(over.contains("<p><br/>alone<br/></ p>"));
        QVERIFY(over.contains("<p><b>a</b>:<br/>b:c<br/></ p>"));
        // The import panel in both languages, for a look.
        for (const char* lang : { "en_US", "zh_CN" }) {
            // Declared inside the loop, so each language has its own translator, and it is removed
            // at the loop's end: the second language does not fall back to texts of the first.
            QTranslator translator;
            QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(QLatin1String(lang))));
            QCoreApplication::installTranslator(&translator);
            ZuMsgTipForm tip;
            // A long reason as a page gives it: the channel, the member, its value cut short, why.
            zuconv::Refusal refusal(QStringLiteral("PWM1.PosMid"), QJsonValue(QString(5000000, QLatin1Char('7'))),
                zuconv::Refusal::OutOfRange, 0, 65535);
            // Takes the form importErrorHtml parts into lines: two leading spaces and a closing
            // ";". The three texts go in with one arg() call, so a percent sign inside one of them
            // is not taken for a place marker.
            const QString reason
                = QStringLiteral("  %1:%2 (%3);")
                      .arg(QCoreApplication::translate("ZuCtrlLayoutAcutorForm", "MsgActuatorPWM"),
                          QCoreApplication::translate("ZuCtrlLayoutAcutorForm", "MsgChannel") + QLatin1Char('1'),
                          zuconv::refusalsText({ refusal,
                              zuconv::Refusal(QStringLiteral("PWM2.PosMax"), QJsonValue(QJsonArray { 1500 }),
                                  zuconv::Refusal::NotDigits) }));
            // Two pairs of heading and reason. The second reason is the long one, which shows in
            // the picture how a panel 320 wide copes with it.
            tip.setMsgTip(ZuParaFileExchange::importErrorHtml(
                QCoreApplication::translate("ZUKVMainWindow", "MsgImportLocalParaErr"),
                { QCoreApplication::translate("ZUKVMainWindow", "MsgLoadMRConfiguationFailed"), "MRVIBAnalyze",
                    QCoreApplication::translate("ZUKVMainWindow", "MsgLoadBasicFailed"), reason }));
            tip.resize(320, 420);
            QVERIFY(
                tip.grab().save(mwtest::screenshotPath(QStringLiteral("importpanel-%1.png").arg(QLatin1String(lang)))));
            QCoreApplication::removeTranslator(&translator);
        }
    }

    // The over-range panel breaks its lines at spaces (so at a place's separators), never inside
    // a word, Chinese or English, whatever its width; the text is the entries' own.
    void overRangePanelBreaksAtSpaces_data()
    {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("width");
        const QStringList chinese {
            QString::fromUtf8(
                "基本参数 \u25B8 保护功能 \u25B8 返航点默认参数 \u25B8 返航点默认参数:返航点默认高度（通道 3）"),
            QString::fromUtf8("基本参数 \u25B8 控制分配 \u25B8 舵机微调 \u25B8 相机触发 \u25B8 相机触发参数:曝光延时"),
            QString::fromUtf8("多旋翼参数 \u25B8 姿态控制 \u25B8 姿态控制参数:最大倾斜角（非数值）"),
        };
        const QStringList english { QStringLiteral(
                                        "Basic \u25B8 Protection \u25B8 Return home defaults:Height (channel 3)"),
            QStringLiteral("Basic \u25B8 Control assignment \u25B8 Camera trigger:Exposure delay") };
        // Five widths in two languages make ten rows. The narrow ones force wrapping at many
        // places in the text, the wide ones at few.
        for (int width : { 230, 280, 340, 420, 560 }) {
            QTest::newRow(qPrintable(QStringLiteral("Chinese, %1 wide").arg(width))) << chinese << width;
            QTest::newRow(qPrintable(QStringLiteral("English, %1 wide").arg(width))) << english << width;
        }
    }
    void overRangePanelBreaksAtSpaces()
    {
        QFETCH(QStringList, entries);
        QFETCH(int, width);
        ZuMsgTipForm tip;
        tip.setMsgTip(ZuParaFileExchange::overRangeHtml(QStringLiteral("T"), entries));
        tip.resize(width, 420);
        tip.show();
        // Line breaks exist once the text has been laid out at the window's real width, so the
        // panel must be on screen before its lines are read.
        QVERIFY(QTest::qWaitForWindowExposed(&tip));
        QTextDocument* doc = tip.textView()->document();
        QStringList plain;
        int lines = 0;
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next()) {
            const QString text = block.text();
            QTextLayout* layout = block.layout();
            lines += layout->lineCount();
            // Starts at 1 because the first line of a block has no character before it. For the
            // others the character just before the line's start must be a space. A forced break is
            // a line separator, which isSpace() accepts as well.
            for (int l = 1; l < layout->lineCount(); ++l) {
                const int start = layout->lineAt(l).textStart();
                QVERIFY2(start > 0 && text.at(start - 1).isSpace(),
                    qPrintable(QStringLiteral("%1 | %2").arg(text.left(start), text.mid(start))));
            }
            // Takes out the word joiners, U+2060, invisible characters that forbid a break, and
            // turns line separators into "\n". What remains can be compared with the entries' own
            // text.
            plain << QString(text).remove(QChar(0x2060)).replace(QChar::LineSeparator, QLatin1Char('\n'));
        }
        // The bound is one line for the title and two for each entry: 7 for the three Chinese
        // entries, 5 for the two English ones. Without wrapping the break check above would have
        // nothing to test.
        QVERIFY(lines > 2 * entries.size() + 1); // some of them wrapped
        // The entry is parted at its first colon, as the panel does it: the place with its colon,
        // a line break, then the field's name and a closing break.
        for (const QString& entry : entries)
            QVERIFY2(plain.contains(entry.section(QLatin1Char(':'), 0, 0) + QStringLiteral(":\n")
                         + entry.section(QLatin1Char(':'), 1) + QLatin1Char('\n')),
                qPrintable(plain.join(QLatin1Char('|'))));
        // U+57FA is the first character of the Chinese entries, so the picture is saved for one of
        // the ten rows.
        if (width == 340 && entries.first().contains(QChar(0x57FA)))
            QVERIFY(tip.grab().save(QStringLiteral(KV_SCREENSHOT_DIR "/overrangepanel-zh_CN.png")));
    }

    // Export, spoil the program's copies, import back: registry and page copies as exported. A
    // controller whose firmware code has no model name (44) takes its own file back too.
    void exportImportRoundTrip_data()
    {
        QTest::addColumn<int>("vehicleType");
        QTest::addColumn<int>("firmwareCode"); // -1: the vehicle's own
        QTest::newRow("MR") << 1 << -1;
        QTest::newRow("QP") << 3 << -1;
        QTest::newRow("MR, code without a model name") << 1 << 44;
        QTest::newRow("QP, code without a model name") << 3 << 44;
    }
    void exportImportRoundTrip()
    {
        BoxRecorder boxes;
        // Uses a rig of its own, since vehicle type and firmware code differ by row. When the type
        // is QP this reshapes the shared registry, which init() repairs before the next case.
        Rig rig(kvtest::vehicleColumn("vehicleType"), {}, downup::fetch<int>("firmwareCode"));
        QVERIFY(rig.started);
        QVERIFY(rig.connectAndDownload());
        const QString file = m_dir.filePath(QStringLiteral("trip.json"));
        // The reference for the comparison at the end, taken while registry and page copies are as
        // the download left them.
        const ZuParaFileExchange::Snapshot exported = rig.exchange->takeSnapshot();
        {
            // The block ends the export's Seam before the import's is made. With both alive in one
            // scope, the second would replace the first one's hook.
            Seam seam(file);
            QCOMPARE(int(rig.exchange->exportWithDialog()), int(ZuParaFileExchange::ResultDone));
        }
        const QString version
            = readJson(file).value("Information").toObject().value("GNCVerInfo").toObject().value("Version").toString();
        // Compares two truth values, so it checks both ways: code 44 must give the unknown mark,
        // and the vehicle's own code must not.
        QVERIFY2(version.startsWith(QLatin1String("[UNKNOWN GNC]")) == (downup::fetch<int>("firmwareCode") == 44),
            qPrintable(version));
        // Spoil the registry entries that the file carries (the sync table's) and the page copies.
        QStringList keys;
        // Keeps the keys that the exported snapshot has a block for, as the others have nothing to
        // compare. The size check after it guards against an almost empty list that would pass
        // unnoticed.
        for (int id : rig.sync.syncIds()) {
            if (exported.registry.contains(rig.sync.keyOf(id))) keys << rig.sync.keyOf(id);
        }
        QVERIFY(keys.size() > 10);
        int spoiled = 0;
        // Takes one key in three, so spoiled and untouched structures lie side by side and the
        // import has to get both right. Of 12 keys, numbers 0, 3, 6 and 9 are changed.
        for (int i = 0; i < keys.size(); i += 3) {
            // Through the structure's own file object, so that only bytes the file carries change.
            QJsonObject j;
            QVERIFY(downup::registry().paraToJson(keys.at(i), j));
            bump(j);
            QVERIFY(downup::registry().paraFromJson(keys.at(i), j));
            // Counts a structure when its bytes really differ from the exported ones, since a
            // raised number need not change the block. At least four must differ, or the import
            // would have too little to put right.
            if (downup::registryBlock(keys.at(i)) != exported.registry.value(keys.at(i)).first) ++spoiled;
        }
        QVERIFY(spoiled > 3);
        // Two bytes put into structure 0 of every vibration page, so the pages' own copies are
        // spoiled as well as the registry.
        const QByteArray edited = QByteArray::fromHex("0733");
        for (VIBAnalyzeForm* vib : rig.vibPages())
            QVERIFY(vib->kit()->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        // Cleared so that finding it set after the import proves that the import set it, not the
        // download before.
        rig.task.flags().downloadAllDone = false;
        {
            Seam seam(file);
            QCOMPARE(int(rig.exchange->importWithDialog(true)), int(ZuParaFileExchange::ResultDone));
            QCOMPARE(seam.saves, QList<bool> { false });
        }
        QVERIFY(boxes.saw("MsgImportParameterDone"));
        QVERIFY(rig.task.flags().downloadAllDone);
        QVERIFY(!rig.task.flags().fileOpBusy);
        const ZuParaFileExchange::Snapshot back = rig.exchange->takeSnapshot();
        QCOMPARE(back.copies, exported.copies);
        QStringList differing;
        for (const QString& key : keys) {
            const auto was = exported.registry.value(key);
            const auto now = back.registry.value(key);
            // The value is a pair of the bytes and a flag. The bytes must match exactly; the flag
            // may be gained through the import but must not be lost.
            if (now.first != was.first || (was.second && !now.second)) differing << key;
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(' ')));
        QVERIFY(rig.vibMatchesSimulator());
        // The rig is new in this row, so the simulated controller's count for this request starts
        // at 0 and must still be 0: an import changes the program's values and sends none.
        QCOMPARE(rig.sim->counters().requests[0xFC], quint64(0));
    }

    // Imports that must apply nothing, and the two answers to the over-range question; the box
    // that tells each is of its kind, by icon and by title (a question, an error, a notice).
    void importCases_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("result");
        // Whether State must differ after the import. The row of a part that cannot be read is
        // left out of that comparison.
        QTest::addColumn<bool>("changes");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("boxKind");
        const int yes = QDialogButtonBox::Yes;
        const int no = QDialogButtonBox::No;
        const QString question = QStringLiteral("question");
        const QString error = QStringLiteral("error");
        const QString info = QStringLiteral("information");
        QTest::newRow("out of range, answered No") << "overrange" << no << int(ZuParaFileExchange::ResultDeclined)
                                                   << false << "MsgParaOverRangeExistCont" << question;
        QTest::newRow("file of a fixed wing")
            << "fw" << yes << int(ZuParaFileExchange::ResultMismatch) << false << "MsgImportFailedErrorType" << error;
        QTest::newRow("model name only contains MR") << "lookalike" << yes << int(ZuParaFileExchange::ResultMismatch)
                                                     << false << "MsgImportFailedErrorType" << error;
        QTest::newRow("unknown model, controller of a known model")
            << "unknownmodel" << yes << int(ZuParaFileExchange::ResultMismatch) << false << "MsgImportFailedErrorType"
            << error;
        QTest::newRow("truncated file") << "truncated" << yes << int(ZuParaFileExchange::ResultUnreadable) << false
                                        << "MsgParaFileNotValid" << error;
        QTest::newRow("empty file") << "empty" << yes << int(ZuParaFileExchange::ResultUnreadable) << false
                                    << "MsgParaFileNotValid" << error;
        QTest::newRow("no Information") << "noinfo" << yes << int(ZuParaFileExchange::ResultUnreadable) << false
                                        << "MsgParaFileNoVersion" << error;
        QTest::newRow("missing file") << "missing" << yes << int(ZuParaFileExchange::ResultUnreadable) << false
                                      << "MsgParaFileCannotOpen" << error;
        // Has no box to look for; the failures appear in the tip window, which is checked by
        // result further down.
        QTest::newRow("a page cannot read its part")
            << "nopart" << yes << int(ZuParaFileExchange::ResultPartial) << false << ""
            << "";
        QTest::newRow("out of range, answered Yes")
            << "overrange" << yes << int(ZuParaFileExchange::ResultDone) << true << "MsgImportParameterDone" << info;
        QTest::newRow("a number finer than the controller holds")
            << "finer" << yes << int(ZuParaFileExchange::ResultDone) << true << "MsgImportValuesAdjusted" << info;
    }
    void importCases()
    {
        QFETCH(QString, kind);
        Rig& rig = *m_rig;
        // Gives the row's button as the answer to the boxes, which is how the over-range question
        // gets its Yes or No.
        BoxRecorder boxes(QDialogButtonBox::StandardButton(downup::fetch<int>("answer")));
        QJsonObject root = readJson(m_exported);
        QVERIFY(!root.isEmpty());
        const QString file = m_dir.filePath(kind + QStringLiteral(".json"));
        QJsonObject info = root.value("Information").toObject();
        QJsonObject ver = info.value("GNCVerInfo").toObject();
        // 200 lies above the 100 that the page's spin box goes up to. It is written as a string,
        // the form in which this case gives the file its numbers.
        if (kind == QLatin1String("overrange")) {
            QJsonObject imu = root.value("IMUFilter").toObject();
            imu["IMUAcceleration"] = QStringLiteral("200");
            root["IMUFilter"] = imu;
        } else if (kind == QLatin1String("fw") || kind == QLatin1String("lookalike")
            || kind == QLatin1String("unknownmodel")) {
            // Changes the model in the version text and nothing else. "[XMR]" holds the letters MR
            // but is no known model, so the row fails if the type is found by a mere search for
            // "MR".
            ver["Version"] = kind == QLatin1String("fw") ? QStringLiteral("[QK2 FW GNC]2.19.0")
                : kind == QLatin1String("lookalike")     ? QStringLiteral("[XMR]2.19.0")
                                                         : QStringLiteral("[UNKNOWN GNC]2.19.0");
            info["GNCVerInfo"] = ver;
            root["Information"] = info;
        } else if (kind == QLatin1String("finer")) {
            // Finer than the controller's float holds it.
            QJsonObject curve = root.value("MRThrustCurvePara").toObject();
            QVERIFY(curve.contains("K"));
            curve["K"] = QStringLiteral("0.1234567891");
            root["MRThrustCurvePara"] = curve;
        } else if (kind == QLatin1String("noinfo")) {
            root.remove("Information");
        } else if (kind == QLatin1String("nopart")) {
            // Without this object the vibration page on the MR page has nothing to read, so the
            // failure list must begin with the MR page's line.
            root.remove("IMUFilter");
        }
        // Made after the changes above, so the truncated file is the first half of the whole text:
        // a valid start that breaks off. For "missing" nothing is written, and no other row makes
        // a file of that name.
        const QByteArray text = QJsonDocument(root).toJson();
        if (kind == QLatin1String("truncated"))
            QVERIFY(writeBytes(file, text.left(text.size() / 2)));
        else if (kind == QLatin1String("empty"))
            QVERIFY(writeBytes(file, QByteArray()));
        else if (kind != QLatin1String("missing"))
            QVERIFY(writeJson(file, root));

        // Make the copies differ from the file so that an import would show.
        const QByteArray edited = QByteArray::fromHex("0411");
        QVERIFY(rig.vib()->kit()->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        // After the import the flag must be set if the result is ResultDone and stay false
        // otherwise.
        rig.task.flags().downloadAllDone = false;
        const State before(rig);
        // The shared rig may have sent such requests before, so the count is compared with its
        // value now and not with 0.
        const quint64 uploads = rig.sim->counters().requests[0xFC];
        // A value an earlier read met out of range, of a record no file holds.
        const QStringList listed = listElsewhere(rig);

        Seam seam(file);
        const int result = rig.exchange->importWithDialog(true);
        QCOMPARE(result, downup::fetch<int>("result"));
        const bool changes = downup::fetch<bool>("changes");
        const State after(rig);
        // Only an applied import changes the list, and it keeps what the file does not hold.
        const QStringList listedAfter = rig.exchange->lastOverRange();
        // An applied import leaves the "Elsewhere" entry in first place. The over-range row adds
        // one of its own, which makes 2; the other applied rows keep 1.
        if (result == ZuParaFileExchange::ResultDone)
            QVERIFY2(listedAfter.startsWith(listed.first())
                    && listedAfter.size() == (kind == QLatin1String("overrange") ? 2 : 1),
                qPrintable(listedAfter.join('\n')));
        else
            QCOMPARE(listedAfter, listed);
        if (kind != QLatin1String("nopart")) QCOMPARE(after == before, !changes);
        QCOMPARE(rig.task.flags().downloadAllDone, result == ZuParaFileExchange::ResultDone);
        QVERIFY(!rig.task.flags().fileOpBusy);
        QCOMPARE(rig.sim->counters().requests[0xFC], uploads);
        QFETCH(QString, box);
        if (!box.isEmpty()) {
            QVERIFY(boxes.saw(box.toLatin1().constData()));
            // texts, kinds and titles run in step, so the position of the wanted text picks its
            // kind and title. The position has to be searched: with Yes to the over-range
            // question, that question comes before the closing notice. saw() above makes sure that
            // there is a match.
            const int at = int(std::find_if(boxes.texts.cbegin(), boxes.texts.cend(), [&box](const QString& t) {
                return t.contains(box);
            }) - boxes.texts.cbegin());
            QFETCH(QString, boxKind);
            const char* title = boxKind == QLatin1String("question") ? "MsgQuestion"
                : boxKind == QLatin1String("error")                  ? "MsgError"
                                                                     : "MsgInfo";
            QCOMPARE(boxes.kinds.at(at), boxKind);
            QCOMPARE(boxes.titles.at(at), QCoreApplication::translate("ZUKVMainWindow", title));
        }
        // Every box is on top: no progress window stays open under it.
        QVERIFY2(boxes.overProgress.isEmpty(), qPrintable(boxes.overProgress.join(QLatin1Char('\n'))));
        if (kind == QLatin1String("fw")) {
            // A second box would mean that the import went on after the checking pass had found
            // the wrong vehicle.
            QCOMPARE(boxes.texts.size(), 1); // the checking pass only
            QCOMPARE(rig.exchange->fileVehicleType(), PROTOCOL_FCS_FW);
            // The vehicles by name, not by type number.
            QVERIFY2(boxes.texts.first().contains(QLatin1String("LabFW"))
                    && boxes.texts.first().contains(QLatin1String("LabMR"))
                    && !boxes.texts.first().contains(QRegularExpression(QStringLiteral("\\d"))),
                qPrintable(boxes.texts.first()));
            // What went wrong, the file's type, the controller's type and that nothing changed: a
            // line each.
            const QStringList lines = boxes.texts.first().split(QLatin1Char('\n'));
            QCOMPARE(lines.size(), 4);
            QVERIFY2(lines.at(1).contains(QLatin1String("LabFW")) && lines.at(2).contains(QLatin1String("LabMR"))
                    && lines.at(3).contains(QLatin1String("MsgParaFileNothingChanged")),
                qPrintable(boxes.texts.first()));
        }
        if (result == ZuParaFileExchange::ResultUnreadable) {
            // Said in one box, with the file's name, never as an empty failure list.
            QCOMPARE(boxes.texts.size(), 1);
            // The path breaks only after a folder separator when the box wraps it.
            QVERIFY2(boxes.texts.first().contains(zuBreakablePath(file)), qPrintable(boxes.texts.first()));
            QVERIFY(boxes.texts.first().contains(QLatin1String("MsgParaFileNothingChanged")));
        }
        if (result == ZuParaFileExchange::ResultPartial)
            QVERIFY(rig.exchange->importErrorTip() && rig.exchange->importErrorTip()->isVisible());
        // Another vehicle's file: its one box, saying nothing was changed, no failure list beside it.
        if (result == ZuParaFileExchange::ResultMismatch) {
            QCOMPARE(boxes.texts.size(), 1);
            QVERIFY(boxes.texts.first().endsWith(QLatin1String("MsgParaFileNothingChanged")));
            QVERIFY(!rig.exchange->importErrorTip() || !rig.exchange->importErrorTip()->isVisible());
        }
        // value(0) gives an empty text for an empty list, so the check fails cleanly where first()
        // would stop the program.
        if (kind == QLatin1String("nopart"))
            QVERIFY(rig.exchange->failureList().value(0) == QLatin1String("MsgLoadMRConfiguationFailed"));
        // The value taken otherwise is counted and named, and the box says nothing was sent.
        if (kind == QLatin1String("finer")) {
            // The file's 0.1234567891 does not fit a float; the nearest one is written back as
            // 0.12345679, and the list shows both. The box is taken from the end of the texts,
            // because the closing notice is the last to appear.
            QCOMPARE(rig.exchange->importChanges(), QStringList { "MRThrustCurvePara.K: 0.1234567891 -> 0.12345679" });
            const QString done = boxes.texts.value(boxes.texts.size() - 1);
            QVERIFY2(done.contains(QLatin1String("MRThrustCurvePara.K: 0.1234567891 -> 0.12345679"))
                    && done.contains(QLatin1String("MsgImportNothingSentYet")),
                qPrintable(done));
        } else {
            QVERIFY(rig.exchange->importChanges().isEmpty());
        }
        // Shown held to the page's range, kept as the file holds it.
        if (kind == QLatin1String("overrange") && changes) {
            // Byte 1 of the page's copy keeps the file's 200 while the spin box stops at 100. The
            // cast is needed because QByteArray holds char: where char is signed the byte reads as
            // -56 and would not equal the number 200.
            QCOMPARE(rig.vib()->kit()->pageCopy(0).at(1), char(200));
            QCOMPARE(rig.vib()->findChild<QSpinBox*>(QStringLiteral("spinBox_VibSuppValue"))->value(), 100);
        }
        // Declined: the tip shows the list as it was, and a later read lists none of the file's values.
        if (kind == QLatin1String("overrange") && !changes) {
            QVERIFY(rig.exchange->overRangeTip() && rig.exchange->overRangeTip()->isVisible());
            QVERIFY(!ZuKeldroInstance::instance()->hasOverRangedParaInfo());
        }
        // The rig serves the next row too, so the list is emptied for it.
        rig.exchange->forgetOverRange();
    }

    // An applied import replaces the entries of the records it holds: a value back in range
    // leaves the list, an entry of a record the file does not hold stays.
    void importReplacesEntriesOfItsRecords()
    {
        Rig& rig = *m_rig;
        BoxRecorder boxes(QDialogButtonBox::Yes);
        QJsonObject root = readJson(m_exported);
        QJsonObject imu = root.value("IMUFilter").toObject();
        imu["IMUAcceleration"] = QStringLiteral("200");
        root["IMUFilter"] = imu;
        const QString over = m_dir.filePath(QStringLiteral("overrange-then-back.json"));
        QVERIFY(writeJson(over, root));
        const QStringList kept = listElsewhere(rig);
        // The order is the test: the first file lists its 200 beside the kept entry, 2 in all, and
        // the second brings the value back into range, so the list must shrink to the kept one.
        for (const QString& file : { over, m_exported }) {
            Seam seam(file);
            QCOMPARE(int(rig.exchange->importWithDialog(true)), int(ZuParaFileExchange::ResultDone));
            // Checked for the first file so that the final comparison means something: the entry
            // was there before it went away.
            if (file == over) QCOMPARE(rig.exchange->lastOverRange().size(), kept.size() + 1);
        }
        QCOMPARE(rig.exchange->lastOverRange(), kept);
        rig.exchange->forgetOverRange();
    }

    // What a pass changed is put back and named, page copies by their structures' file objects
    // (the checking pass's log line lists these names).
    void restoreNamesWhatChanged()
    {
        Rig& rig = *m_rig;
        const ZuParaFileExchange::Snapshot before = rig.exchange->takeSnapshot();
        const QByteArray edited = QByteArray::fromHex("0522");
        QVERIFY(rig.vib()->kit()->apply(0, reinterpret_cast<const uchar*>(edited.constData()), 2, true));
        QStringList names;
        // The return value counts what was put back, here the one edited page copy. Its name in
        // the list is that of the file object, "IMUFilter", not the registry key.
        QCOMPARE(rig.exchange->restoreSnapshot(before, &names), 1);
        QCOMPARE(names, QStringList { QStringLiteral("IMUFilter") });
        QVERIFY(rig.exchange->takeSnapshot().copies == before.copies);
    }

    // Files that are no parameter files: where the JSON text broke, or that nothing in them is known.
    void notParameterFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("detail"); // a text the box holds besides the file name
        // The position counts bytes from 1: the second of the two commas, where a member should
        // start, is byte 55.
        QTest::newRow("broken after a valid start")
            << QByteArray("{\n  \"KeldroVer\": {\"App\": \"x\"},\n  \"IMUFilter\": {\"a\": 1,, \"b\": 2}\n}\n")
            << "MsgParaFileNotValid"
            << "MsgJsonParseStoppedAt 55";
        // The mark takes the first 3 bytes, the brace is byte 4, the quoted name fills 5 to 15 and
        // the space is 16. The text breaks at the 1 in byte 17, where a colon should stand.
        QTest::newRow("byte-order mark counted") << QByteArray("\xEF\xBB\xBF{\"KeldroVer\" 1}") << "MsgParaFileNotValid"
                                                 << "MsgJsonParseStoppedAt 17";
        QTest::newRow("an array") << QByteArray("[1, 2, 3]") << "MsgParaFileNotValid"
                                  << "MsgJsonNotObject";
        // Which of the two a key written twice means is not known: none is taken.
        QTest::newRow("a channel member written twice")
            << QByteArray("{\"KeldroVer\": {\"App\": \"x\"}, \"ActuatorPWMInfo\": {\"PWM2\": "
                          "{\"PosMid\": \"1500\", \"PosMid\": \"53167\"}}}")
            << "MsgParaFileKeyTwice"
            << "\nActuatorPWMInfo.PWM2.PosMid\n";
        QTest::newRow("a structure written twice")
            << QByteArray("{\"IMUFilter\": {\"VerNo\": 1}, \"KeldroVer\": {}, \"IMUFilter\": {\"VerNo\": 1}}")
            << "MsgParaFileKeyTwice"
            << "\nIMUFilter\n";
        QTest::newRow("an object of nothing known")
            << QByteArray("{\"name\": \"shopping\", \"items\": [\"milk\"]}") << "MsgParaFileNoKnownPart"
            << "";
    }
    void notParameterFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, key);
        QFETCH(QString, detail);
        Rig& rig = *m_rig;
        const QString file = m_dir.filePath(QStringLiteral("notparam.json"));
        QVERIFY(writeBytes(file, content));
        const State before(rig);
        BoxRecorder boxes;
        Seam seam(file);
        QCOMPARE(int(rig.exchange->importWithDialog(true)), int(ZuParaFileExchange::ResultUnreadable));
        QVERIFY(State(rig) == before);
        // One box and no more: a file refused as a whole must not also bring a question or a
        // closing notice.
        QCOMPARE(boxes.texts.size(), 1);
        const QString shown = boxes.texts.first();
        // The box opens with the reason, a space and the file's path, in the form that can break
        // after a folder separator.
        QVERIFY2(shown.startsWith(key + QLatin1Char(' ') + zuBreakablePath(file)), qPrintable(shown));
        if (!detail.isEmpty()) QVERIFY2(shown.contains(detail), qPrintable(shown));
        QVERIFY(shown.endsWith(QLatin1String("MsgParaFileNothingChanged")));
    }

    // A refusal for keys written twice names the first five and counts the rest, in the
    // language's singular or plural.
    void repeatedKeysBox_data()
    {
        QTest::addColumn<int>("keys");
        QTest::addColumn<QStringList>("details"); // the box's lines between the file and the close
        const QStringList five { "K0", "K1", "K2", "K3", "K4" };
        QTest::newRow("one") << 1 << QStringList { "K0" };
        QTest::newRow("five, all named") << 5 << five;
        // Singular and plural come from the translation file, so this row and the next need the
        // English translator: 6 keys leave 1 over, 50000 leave 49995.
        QTest::newRow("six, one counted") << 6 << five + QStringList { "… and 1 more key" };
        QTest::newRow("50 000, the rest counted") << 50000 << five + QStringList { "… and 49995 more keys" };
    }
    void repeatedKeysBox()
    {
        QFETCH(int, keys);
        QFETCH(QStringList, details);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&translator);
        // Written as text because QJsonObject could not hold a key twice. For one key the file
        // reads {"KeldroVer": {}, "K0": 1, "K0": 2}; "KeldroVer" makes it pass as a parameter file
        // otherwise.
        QByteArray content("{\"KeldroVer\": {}");
        for (int i = 0; i < keys; ++i)
            content += ", \"K" + QByteArray::number(i) + "\": 1, \"K" + QByteArray::number(i) + "\": 2";
        content += '}';
        const QString file = m_dir.filePath(QStringLiteral("twice.json"));
        QVERIFY(writeBytes(file, content));
        BoxRecorder boxes;
        Seam seam(file);
        const QStringList listed = listElsewhere(*m_rig);
        // Made after listElsewhere(), whose own changes to the list must not be counted as the
        // import's.
        QSignalSpy listChanged(m_rig->exchange.get(), &ZuParaFileExchange::overRangeListChanged);
        const int result = m_rig->exchange->importWithDialog(true);
        // Removed before the checks, as a failing one leaves the function at once. The box's text
        // was recorded while the translator was in place.
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(result, int(ZuParaFileExchange::ResultUnreadable));
        // Nothing was changed: the bar's link and list stay.
        QCOMPARE(m_rig->exchange->lastOverRange(), listed);
        QCOMPARE(listChanged.count(), 0);
        m_rig->exchange->forgetOverRange();
        QCOMPARE(boxes.texts.size(), 1);
        const QStringList lines = boxes.texts.first().split(QLatin1Char('\n'));
        // Drops the first line, which names the file, and the last, which says that nothing was
        // changed. With six keys the box has 8 lines and 6 remain: five names and the count.
        QCOMPARE(lines.mid(1, lines.size() - 2), details);
    }

    // An export holds no value nobody read: a structure never read, imported or accepted is not
    // in the file (no object of it, so none with "VerNo" 0). The box names those the pages show
    // as the window does, in its language (the first five, the rest counted), and counts the
    // background sync's; once everything is read (the brake gains too, which download-all leaves
    // to their page) it warns of nothing. The file imports back whole.
    void exportLeavesOutWhatNobodyRead_data()
    {
        QTest::addColumn<QString>("held"); // what was read or imported before the export
        QTest::addColumn<QString>("language");
        QTest::newRow("nothing read") << "nothing"
                                      << "en_US";
        QTest::newRow("nothing read, Chinese window") << "nothing"
                                                      << "zh_CN";
        QTest::newRow("only the vibration page read") << "vibration page"
                                                      << "en_US";
        QTest::newRow("vibration structures imported, not read") << "imported"
                                                                 << "en_US";
        QTest::newRow("everything read") << "everything"
                                         << "en_US";
    }
    void exportLeavesOutWhatNobodyRead()
    {
        QFETCH(QString, held);
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        QCoreApplication::installTranslator(&translator);
        // A guard rather than a call at the end, because a failing check returns early and the
        // next row would then start in this row's language.
        const auto removeLanguage = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
        const bool everything = held == QLatin1String("everything");
        std::unique_ptr<Rig> fresh;
        if (!everything) {
            // The registry is one for the whole program, so the shared rig's values must go before
            // the new rig starts. The new rig is started but downloads nothing, which leaves its
            // values unread.
            downup::registry().clearAllParas();
            fresh = std::make_unique<Rig>(PROTOCOL_FCS_MR);
            QVERIFY(fresh->started);
        }
        // Runs when the function ends, passed or failed, and before `fresh` is destroyed, as it
        // was made later. In the "everything" row it also takes back the brake gains read below,
        // so later cases find the state after the first download.
        const auto putBack = qScopeGuard([this] {
            ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
            m_rig->exchange->restoreSnapshot(m_mrState);
        });
        Rig& rig = everything ? *m_rig : *fresh;
        ZuParaPageKit* vib = rig.vib()->kit();
        // Leads from a vibration page's structure number over its registry key to the name of its
        // object in the file. A key that the catalogue lacks gives an empty name.
        const auto vibObject = [](int s) {
            const zucat::Para* para = zucat::find(downup::vibKey(s).toStdString());
            return para && para->object ? QString::fromLatin1(para->object) : QString();
        };
        if (held == QLatin1String("vibration page")) {
            // The spy must be there before the download starts so that its end is not missed. The
            // third argument of the signal tells whether the transfer succeeded.
            QSignalSpy ended(vib, &ZuParaPageKit::transferEnded);
            vib->startDownload(0);
            QVERIFY(ended.wait());
            QVERIFY(ended.first().at(2).toBool());
        } else if (held == QLatin1String("imported")) {
            QJsonObject part;
            const QJsonObject all = readJson(m_exported);
            // The version objects go along with the two vibration structures, as a file without
            // "Information" is refused.
            for (const QString& name :
                { QStringLiteral("Information"), QStringLiteral("KeldroVer"), vibObject(0), vibObject(1) }) {
                QVERIFY2(all.contains(name), qPrintable(name));
                part.insert(name, all.value(name));
            }
            const QString partFile = m_dir.filePath(QStringLiteral("vibonly.json"));
            QVERIFY(writeJson(partFile, part));
            BoxRecorder boxes;
            QCOMPARE(int(rig.exchange->importFromFile(partFile, true)), int(ZuParaFileExchange::ResultDone));
        } else if (everything) {
            // After download-all only the brake gains are left out, named by their place.
            ZuParaPageKit* brake = rig.mr->angleVelocityPage()->kit();
            BoxRecorder boxes;
            QCOMPARE(int(rig.exchange->exportToFile(m_dir.filePath(QStringLiteral("no-brake.json")))),
                int(ZuParaFileExchange::ResultDone));
            QVERIFY(!readJson(m_dir.filePath(QStringLiteral("no-brake.json"))).contains("MRRateGainSch"));
            QCOMPARE(boxes.kinds, QStringList { QStringLiteral("warning") });
            const QString name = brake->placeName(MRAngleVelocityForm::GainSch).shown();
            QVERIFY2(boxes.texts.first().endsWith(QLatin1Char('\n') + name), qPrintable(boxes.texts.first()));
            QSignalSpy ended(brake, &ZuParaPageKit::transferEnded);
            brake->startDownload(MRAngleVelocityForm::Brake);
            QVERIFY(ended.wait());
            QVERIFY(ended.first().at(2).toBool());
        }
        const bool vibHeld = held != QLatin1String("nothing");
        // Makes sure that the setup did what the row says before anything is concluded from the
        // file. An import counts as holding the value just as a read does.
        QCOMPARE(vib->holdsRead(0), vibHeld);

        BoxRecorder boxes;
        const QString file = m_dir.filePath(QStringLiteral("left-out.json"));
        QCOMPARE(int(rig.exchange->exportToFile(file)), int(ZuParaFileExchange::ResultDone));
        const QJsonObject root = readJson(file);
        QVERIFY(root.contains("Information") && root.contains("KeldroVer"));
        for (auto it = root.constBegin(); it != root.constEnd(); ++it) {
            const QJsonValue verNo = it.value().toObject().value("VerNo");
            // An object without "VerNo" passes. The way over QVariant reads the number whether the
            // file holds it as a number or as a string.
            QVERIFY2(verNo.isUndefined() || verNo.toVariant().toInt() != 0, qPrintable(it.key()));
        }
        for (int s = 0; s < 2; ++s)
            QVERIFY2(root.contains(vibObject(s)) == vibHeld, qPrintable(vibObject(s)));
        const QStringList lost = rig.sync.missingStructures();
        for (const QString& name : lost) {
            const zucat::Para* para = zucat::find(name.toStdString());
            QVERIFY(para && para->object);
            // What the background sync still lacks must not turn up in the file under its object
            // name, or the box's count would be wrong.
            QVERIFY2(!root.contains(QLatin1String(para->object)), para->object);
        }

        QList<ZuText> unshown;
        const QList<ZuText> leftOut = rig.exchange->leftOutOfFile(&unshown);
        QStringList vibNames;
        for (int s = 0; s < 2; ++s)
            vibNames << vib->placeName(s).shown();
        QStringList named;
        for (const ZuText& name : leftOut)
            named << name.shown();
        for (const QString& name : vibNames) {
            // The comparison again works both ways: a vibration structure is named among those
            // left out exactly when nothing holds it.
            QVERIFY2(named.contains(name) != vibHeld, qPrintable(named.join(QLatin1Char('|'))));
            QVERIFY2(name.contains(QStringLiteral(" \u25B8 ")), qPrintable(name));
        }
        QCOMPARE(boxes.texts.size(), 1);
        const QStringList lines = boxes.texts.first().split(QLatin1Char('\n'));
        if (everything) {
            QVERIFY2(named.isEmpty() && lost.isEmpty(), qPrintable(named.join(QLatin1Char('|')) + lost.join(' ')));
            QCOMPARE(boxes.kinds.first(), QStringLiteral("information"));
            QCOMPARE(lines.size(), 1);
        } else {
            QCOMPARE(boxes.kinds.first(), QStringLiteral("warning"));
            // Built in the box's order: the sentence, at most five place names, the count of
            // further ones if there are any, and the count of the background structures. With 8
            // names the fourth part of the list would say 3 more. translate() picks singular or
            // plural by its last argument.
            QStringList expected { QCoreApplication::translate("ZUKVMainWindow", "MsgExportLeftOut") };
            expected << named.mid(0, 5);
            if (named.size() > 5)
                expected << QCoreApplication::translate(
                    "ZUKVMainWindow", "MsgExportMoreStructures", nullptr, int(named.size()) - 5);
            if (!lost.isEmpty())
                expected << QCoreApplication::translate(
                    "ZUKVMainWindow", "MsgExportFurtherLeftOut", nullptr, int(lost.size()));
            QCOMPARE(lines.mid(1), expected);
            QVERIFY(!lost.isEmpty());
            // No structure by its internal name, whatever the language.
            for (const QString& name : lost)
                QVERIFY2(!boxes.texts.first().contains(name), qPrintable(name));
            // Both sides of the comparison above come from translate(), so they would agree even
            // on untranslated keys. A Chinese character in the sentence shows that the translation
            // was really used.
            if (language == QLatin1String("zh_CN"))
                QVERIFY2(expected.at(0).contains(QChar(0x6587)), qPrintable(expected.at(0)));
        }

        // The file imports back, nothing said missing; without the controller's version (never
        // read) it is refused as such, as any file without it.
        boxes.texts.clear();
        // Reading the vibration page alone does not bring the controller's version, so that row's
        // file is refused like the one of "nothing". The imported part and the full download both
        // bring it.
        const bool versionKnown = held == QLatin1String("imported") || everything;
        QCOMPARE(int(rig.exchange->importFromFile(file, true)),
            int(versionKnown ? ZuParaFileExchange::ResultDone : ZuParaFileExchange::ResultUnreadable));
        QVERIFY(rig.exchange->failureList().isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY2(boxes.texts.first().startsWith(QCoreApplication::translate(
                     "ZUKVMainWindow", versionKnown ? "MsgImportParameterDone" : "MsgParaFileNoVersion")),
            qPrintable(boxes.texts.first()));
        // Importing the file must not make a structure count as held that the file does not carry.
        QCOMPARE(vib->holdsRead(0), vibHeld);
    }

    // The progress window of an import is titled as one.
    void importProgressTitle()
    {
        QStringList titles;
        // Looks at the progress window at the moment a box opens, since it may be gone once the
        // import returns. Hidden windows are in the list as well, so the title is found even if
        // the window was hidden for the box. Then OK is pressed, without which the import would
        // wait.
        ZuCustomMessageBox::setAutoAnswer([&titles](ZuCustomMessageBox& box) {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<ZuProgressDialog*>(w)) titles << w->windowTitle();
            }
            if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) ok->click();
        });
        Seam seam(m_exported);
        const int result = m_rig->exchange->importWithDialog(true);
        // The answer function holds a reference to the local list, so the usual one goes back
        // before any check can leave the function.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::closeAnswer());
        QCOMPARE(result, int(ZuParaFileExchange::ResultDone));
        // A list of exactly one title also says that one box opened and that one progress window
        // existed then.
        QCOMPARE(titles, QStringList { QStringLiteral("WndImportParameter") });
    }

    void failedExport_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("box");
        QTest::newRow("directory missing")
            << "nodir/x.json" << int(ZuParaFileExchange::ResultWriteFailed) << "MsgExportParameterFailed";
        // A name with the right suffix passes the suffix check, so this row gets as far as opening
        // the file and fails there.
        QTest::newRow("a directory of that name")
            << "adir.json" << int(ZuParaFileExchange::ResultWriteFailed) << "MsgExportParameterFailed";
        QTest::newRow("cancelled") << "" << int(ZuParaFileExchange::ResultCancelled) << "";
        QTest::newRow("wrong suffix") << "x.txt" << int(ZuParaFileExchange::ResultBadSuffix) << "MsgFileFormatFailed";
    }
    void failedExport()
    {
        QFETCH(QString, name);
        // A directory, despite its name. It is made for every row, which does no harm as mkpath()
        // also succeeds when it exists; "nodir" is made nowhere, so its row has no place to write
        // to.
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("adir.json")));
        BoxRecorder boxes;
        // An empty name must be passed on as empty: filePath() would turn it into the directory's
        // path, which is no cancel.
        Seam seam(name.isEmpty() ? QString() : m_dir.filePath(name));
        QCOMPARE(int(m_rig->exchange->exportWithDialog()), downup::fetch<int>("result"));
        QFETCH(QString, box);
        if (box.isEmpty())
            QVERIFY(boxes.texts.isEmpty());
        else
            QVERIFY(boxes.saw(box.toLatin1().constData()));
        QVERIFY2(boxes.overProgress.isEmpty(), qPrintable(boxes.overProgress.join(QLatin1Char('\n'))));
        QVERIFY(!m_rig->task.flags().fileOpBusy);
    }

    // Both buttons start alike, each with its own dialog and caption: a cancel or another
    // suffix ends there, nothing read or written and the busy flag cleared.
    void dialogStart_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("box");
        for (const bool save : { true, false }) {
            const char* button = save ? "export" : "import";
            QTest::addRow("%s cancelled", button) << save << "" << int(ZuParaFileExchange::ResultCancelled) << "";
            QTest::addRow("%s wrong suffix", button)
                << save << "mr.txt" << int(ZuParaFileExchange::ResultBadSuffix) << "MsgFileFormatFailed";
        }
    }
    void dialogStart()
    {
        QFETCH(bool, save);
        QFETCH(QString, name);
        QFETCH(QString, box);
        // The file exists so that the import has something it could read and the export something
        // it could overwrite. Its two bytes are compared at the end.
        QVERIFY(writeBytes(m_dir.filePath(QStringLiteral("mr.txt")), "{}"));
        const State before(*m_rig);
        BoxRecorder boxes;
        Seam seam(name.isEmpty() ? QString() : m_dir.filePath(name));
        // Both calls go through one variable because they share the result codes, so one column of
        // the table serves both buttons.
        const int result = save ? m_rig->exchange->exportWithDialog() : m_rig->exchange->importWithDialog(true);
        QCOMPARE(result, downup::fetch<int>("result"));
        QCOMPARE(seam.saves, QList<bool> { save });
        // One entry in each of the lists also shows that the dialog was asked once and not opened
        // again after the refused suffix.
        QCOMPARE(seam.captions, QStringList { save ? QStringLiteral("Export File") : QStringLiteral("Import File") });
        QCOMPARE(seam.filters, QStringList { QStringLiteral("JSON Files(*.json)") });
        QCOMPARE(boxes.texts.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) QVERIFY(boxes.saw(box.toLatin1().constData()));
        QVERIFY(State(*m_rig) == before);
        QFile other(m_dir.filePath(QStringLiteral("mr.txt")));
        QVERIFY(other.open(QIODevice::ReadOnly));
        QCOMPARE(other.readAll(), QByteArray("{}"));
        QVERIFY(!m_rig->task.flags().fileOpBusy);
    }
};

// The class with Q_OBJECT stands in this .cpp, so the code that moc makes for it is included
// below, after the whole class is known; without it the slots and the test's meta-object would be
// missing at link time.
KV_TEST(TestParaFile)
#include "tst_parafile.moc"
