// The motor self-check and motor-monitor page: groups, motor lines and batch steps by vehicle
// type and firmware, its own range labels and combo items, a reply of the wrong size, the file
// part with the local motor information, the upload permission and the help tips.
#include "kvtest.h"
#include "paraconformance.h"
#include "zumotormonitorparaform.h"

#include "downuptask.h"
#include "zulabels.h"
#include "zulogger.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

using namespace paratest;

namespace {

// The position in this table is the structure number used throughout the tests: 0 and 1 belong to
// the multirotor, 2 and 3 to the fixed wing. Even numbers are the 25-byte self-check, odd ones the
// 15-byte monitor, which is why replies are sized with "% 2 ? 15 : 25". Reordering the table
// breaks both rules.
const int kIds[] = { 3848, 3852, 3849, 3851 };
// Same order as kIds, so g < 2 picks the multirotor groups and the rest are fixed wing.
const char* const kGroups[]
    = { "groupBox_GpbMRMTPPara", "groupBox_GpbMRMMPPara", "groupBox_GpbFWMTPPara", "groupBox_GpbFWMMPPara" };

// Every box of the page with its own range: MIN is the box's number, MAX 1000 + the number.
QString fixture(const QString& dir)
{
    QString xml = QStringLiteral("<kvconfig><ZuMotorMonitorParaForm>");
    // The number runs on across all four groups and does not restart: 1 to 6 and 7 to 12 for the
    // self-checks, 13 to 16 and 17 to 20 for the monitors. "Volt_Std" of FWMotorSelfCheck
    // therefore gets 7 to 1007, and no two boxes share a range.
    int n = 1;
    for (const char* group : { "MRMotorSelfCheck", "FWMotorSelfCheck" }) {
        xml += QStringLiteral("<%1>").arg(QLatin1String(group));
        for (const char* box : { "Volt_Std", "Thr_Ref", "Thr_Th", "RPM_Ref", "RPM_Th", "Volt_Th" }) {
            xml += QStringLiteral("<%1 MAX=\"%2\" MIN=\"%3\" Precision=\"1\" SingleStep=\"1\"/>")
                       .arg(QLatin1String(box))
                       .arg(1000 + n)
                       .arg(n);
            ++n;
        }
        xml += QStringLiteral("</%1>").arg(QLatin1String(group));
    }
    for (const char* group : { "MRMotorMonitor", "FWMotorMonitor" }) {
        xml += QStringLiteral("<%1>").arg(QLatin1String(group));
        for (const char* box : { "ThrError_Th", "RPM_ThrTh", "RPM_Th", "Volt_Th" }) {
            xml += QStringLiteral("<%1 MAX=\"%2\" MIN=\"%3\" Precision=\"1\" SingleStep=\"1\"/>")
                       .arg(QLatin1String(box))
                       .arg(1000 + n)
                       .arg(n);
            ++n;
        }
        xml += QStringLiteral("</%1>").arg(QLatin1String(group));
    }
    xml += QStringLiteral("</ZuMotorMonitorParaForm></kvconfig>");
    const QString path = dir + QStringLiteral("/kvconfig.xml");
    QFile f(path);
    // An empty path tells the caller that the file could not be written; rangeLabels() checks for
    // it before building a page.
    if (!f.open(QIODevice::WriteOnly)) return QString();
    // The file is flushed and closed when f goes out of scope, so it is complete before the caller
    // hands the path to a page.
    f.write(xml.toUtf8());
    return path;
}

// The version is held by the process-wide instance, not by a page, so it outlives the test that
// sets it; init() puts the default back. The tests that need another version set it before they
// build their harness.
void setVersion(quint8 code, quint8 major, quint8 minor, quint8 patch)
{
    const tVer v { code, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
}

// Builds a fresh page for one vehicle type: 1 is the multirotor, 2 the fixed wing, 3 the type that
// has both. An empty kv leaves the page without a configured range file.
std::unique_ptr<Harness> motorHarness(int type, const QString& kv = QString())
{
    return makeHarness(
        [](const QString& kvconfig, PROTOCOL_TYPE vehicleType) {
            // The registry is reached through the process-wide instance, so it is prepared and
            // reset before the page exists. Otherwise an entry that an earlier test made valid
            // could still be there, and uploadForbiddenWithoutOwnFill() and
            // checkingPassChangesNothing() depend on a clean start.
            prepareRegistry(vehicleType);
            ZuKeldroInstance::instance()->paraManage.resetParas(vehicleType);
            auto* page = new ZuMotorMonitorParaForm(nullptr, nullptr, kvconfig);
            page->setProtocol(protocolOf(vehicleType));
            // The cast fixes the return type of the lambda, which would otherwise be deduced as
            // the page's own class.
            return static_cast<QWidget*>(page);
        },
        kitOf<ZuMotorMonitorParaForm>, protocolTypeOf(type).value(), kv);
}

// The unchecked downcast holds because motorHarness() puts just this page class into the harness.
// The harness keeps ownership, so the pointer must not be used after it is gone.
ZuMotorMonitorParaForm* pageOf(const Harness& h)
{
    return static_cast<ZuMotorMonitorParaForm*>(h.page.get());
}

// Builds a self-check structure of 25 bytes: enable at 0, type at 1, the voltage as a float at 2
// to 5, the speed as a 32-bit integer at 14 to 17 and the channel at 20. What is not passed in
// stays zero. Numbers are copied in the byte order of the host.
QByteArray testBytes(quint8 enable, quint8 type, float voltStd, qint32 rpmRef, quint8 channel)
{
    QByteArray b(25, '\0');
    b[0] = char(enable);
    b[1] = char(type);
    // Four bytes replace four bytes, so the array keeps its length. The explicit source length
    // matters because the raw bytes of a number may contain zeros, which would end a plain C
    // string.
    b.replace(2, 4, reinterpret_cast<const char*>(&voltStd), 4);
    b.replace(14, 4, reinterpret_cast<const char*>(&rpmRef), 4);
    b[20] = char(channel);
    return b;
}

// Builds a monitor structure of 15 bytes: a float at 0 to 3, a 16-bit speed at 8 to 9 and the
// channel at 10, the rest zero. The speed is two bytes wide here, against four in testBytes().
QByteArray monitorBytes(float thrError, qint16 rpm, quint8 channel)
{
    QByteArray b(15, '\0');
    b.replace(0, 4, reinterpret_cast<const char*>(&thrError), 4);
    b.replace(8, 2, reinterpret_cast<const char*>(&rpm), 2);
    b[10] = char(channel);
    return b;
}

// A Qt message handler is a plain function without captures, so the list it fills and the handler
// it forwards to have to be reachable as globals.
QStringList* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt names connectSlotsByName in the warning it prints when an on_object_signal slot has no
    // matching object, so this text picks out those warnings from the other output.
    if (g_warnings && message.contains(QLatin1String("connectSlotsByName"))) g_warnings->append(message);
    // Each message is passed on, recorded or not, so the normal test output stays as it was. This
    // needs g_previous to be set.
    g_previous(type, context, message);
}

// Stands in for the owner of a batch run and keeps only the success flag of each reported step.
// The length of the list thus also shows how many reports came.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override { results << succeeded; }
    QList<bool> results;
};

MotorPropInfo info(const char* esc, const char* motor, const char* prop, int diameter, int pitch)
{
    MotorPropInfo i;
    i.eleTone = QLatin1String(esc);
    i.motor = QLatin1String(motor);
    i.propeller = QLatin1String(prop);
    i.diameter = diameter;
    i.pitch = pitch;
    return i;
}

// Compares all five fields, so a test notices a value that changed by accident as well as one that
// failed to change.
bool sameInfo(const MotorPropInfo& a, const MotorPropInfo& b)
{
    return a.eleTone == b.eleTone && a.motor == b.motor && a.propeller == b.propeller && a.diameter == b.diameter
        && a.pitch == b.pitch;
}

} // namespace

class tst_MotorMonitor : public QObject {
    Q_OBJECT

private:
    // Shared by all tests of the class, for the range file and the log file; the directory is
    // removed together with the object.
    QTemporaryDir m_dir;

private slots:
    // Message boxes are answered with Ok by themselves, so a box opened by a page does not leave
    // the run waiting for a click.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // Qt Test calls this before each test function and also before each data row, so a version or
    // motor information left in the shared instance by one row does not reach the next.
    void init()
    {
        // 2.15.1 is the lowest version in the data rows that still has batch steps; with 2.15.0
        // there are none. Tests that set no version of their own rely on this.
        setVersion(6, 2, 15, 1);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        ZuKeldroInstance::instance()->setMotorPropInfo(MotorPropInfo(), true);
        ZuKeldroInstance::instance()->setMotorPropInfo(MotorPropInfo(), false);
    }
    // Replaces the version of the last row in the shared instance, which lives on after this class
    // is done.
    void cleanupTestCase() { setVersion(0xFF, 0, 0, 0); }

    // Every slot named after a form object finds it.
    void slotsMatchTheFormsObjects()
    {
        QStringList warnings;
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(recordWarnings);
        {
            // The page lives in its own scope, so its construction and its destruction both happen
            // while the recording handler is installed.
            ZuMotorMonitorParaForm page(nullptr, nullptr);
            QVERIFY(page.kit()->missingWidgets().isEmpty());
        }
        // The earlier handler goes back in before the result is checked, so a failure report is
        // not routed through the recorder.
        qInstallMessageHandler(g_previous);
        // The list is a local variable; the global pointer to it must not survive this function.
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // Groups, motor lines and kind labels by vehicle type; batch steps and their order by
    // vehicle type, firmware and version type code.
    void byVehicleAndFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QList<int>>("steps"); // the ids the steps request, in order
        const QList<int> mr { 3848, 3852 };
        const QList<int> fw { 3849, 3851 };
        // The type with both motor sets runs the multirotor ids first, then the fixed-wing ones,
        // each self-check before its monitor.
        const QList<int> qp { 3848, 3852, 3849, 3851 };
        QTest::newRow("MR 2.15.1") << 1 << 6 << 15 << 1 << mr;
        QTest::newRow("FW 2.15.1") << 2 << 7 << 15 << 1 << fw;
        QTest::newRow("QP 2.15.1") << 3 << 8 << 15 << 1 << qp;
        QTest::newRow("QP 2.19.0") << 3 << 8 << 19 << 0 << qp;
        // One patch level below the first row: the boundary lies between 2.15.0 and 2.15.1, so
        // comparing the minor number alone would not be enough.
        QTest::newRow("MR 2.15.0") << 1 << 6 << 15 << 0 << QList<int>();
        // This row and the next have a new enough version but still expect no steps, so the type
        // code decides here. Code 26 in the last row gets its steps again.
        QTest::newRow("QP code 24") << 3 << 24 << 19 << 0 << QList<int>();
        QTest::newRow("FW code 23") << 2 << 23 << 19 << 0 << QList<int>();
        QTest::newRow("MR code 26") << 1 << 26 << 19 << 0 << mr;
    }
    void byVehicleAndFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(QList<int>, steps);
        setVersion(quint8(code), 2, quint8(minor), quint8(patch));
        auto h = motorHarness(type);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        const bool mr = type != 2;
        const bool fw = type != 1;
        // isHidden() tells whether a widget was hidden explicitly. isVisible() would also be false
        // for the children of a page that is not on the screen and could not tell the vehicle
        // types apart.
        for (int g = 0; g < 4; ++g)
            QCOMPARE(!page->findChild<QGroupBox*>(QLatin1String(kGroups[g]))->isHidden(), g < 2 ? mr : fw);
        QCOMPARE(!page->findChild<QWidget*>(QStringLiteral("widget_MRMotorLine"))->isHidden(), mr);
        QCOMPARE(!page->findChild<QWidget*>(QStringLiteral("widget_FWMotorLine"))->isHidden(), fw);
        // These two labels tell the motor sets apart and are expected only where both are shown,
        // unlike the motor lines above.
        QCOMPARE(!page->findChild<QLabel*>(QStringLiteral("labelMRETInfo"))->isHidden(), type == 3);
        QCOMPARE(!page->findChild<QLabel*>(QStringLiteral("labelFWETInfo"))->isHidden(), type == 3);

        for (bool down : { true, false }) {
            // Both directions must have the same number of steps. For rows with an empty list the
            // loop below does not run, and only the refusal of step 0 is tested.
            QCOMPARE(page->taskStepCount(down), steps.size());
            page->setTaskMode(down ? DOWNUP_TASK_DOWNLOAD_ALL : DOWNUP_TASK_UPLOAD_ALL);
            QList<int> ids;
            for (int i = 0; i < steps.size(); ++i) {
                // Make every structure uploadable so that the upload steps send.
                if (!down && i == 0)
                    for (int s = 0; s < 4; ++s)
                        if (page->kit()->groupActive(s)) {
                            // An upload is refused until the page has filled the structure from a
                            // download, so each active one gets a manual download with a
                            // zero-filled reply first. Structures of the other vehicle type are
                            // skipped by groupActive().
                            page->kit()->startDownload(s);
                            h->reply(downloadReply(
                                protocolTypeOf(type).value(), kIds[s], QByteArray(s % 2 ? 15 : 25, '\0')));
                        }
                // Counted after the preparing downloads, since those send requests as well. The
                // difference of one then belongs to the step alone.
                const int before = h->sent.size();
                QVERIFY(page->startTaskStep(down, i));
                QCOMPARE(h->sent.size(), before + 1);
                ids << h->last().id;
                // Downloads go out with record 0xFD, uploads with 0xFC, so a step that runs in the
                // wrong direction is noticed even if its id is right.
                QCOMPARE(int(h->last().record), down ? 0xFD : 0xFC);
                // Each request is answered before the next step starts: a download with a payload
                // of the size its structure needs, an upload with result 0, which means accepted.
                h->reply(down ? downloadReply(protocolTypeOf(type).value(), ids.last(),
                             QByteArray(h->structOf(ids.last()) % 2 ? 15 : 25, '\0'))
                              : uploadAck(protocolTypeOf(type).value(), ids.last(), 0));
            }
            // The index just past the last step must be refused. With three or more steps missing
            // from the vehicle type this is a smaller number, for example 2 for the multirotor and
            // 4 for the combined type.
            QVERIFY(!page->startTaskStep(down, steps.size()));
            QCOMPARE(ids, steps);
            page->setTaskMode(DOWNUP_TASK_MANUAL);
        }
    }

    // A self-check reply one byte short: nothing changes, the dot flashes red, the batch
    // step fails.
    void wrongSizeReply()
    {
        auto h = motorHarness(1);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        // These values differ from those of the short reply further down in enable, type, voltage,
        // speed and channel, so a partial takeover of any of them would show. 12.5 has an exact
        // float form and can be compared directly.
        const QByteArray good = testBytes(1, 1, 12.5f, 80, 2);
        // The list has one entry per structure number; only entry 0 carries data, as only
        // structure 0 is requested.
        h->download(0, { good, QByteArray(), QByteArray(), QByteArray() });
        QCOMPARE(h->kit->pageCopy(0), good);
        // Without the wait the green of the good reply could still be lit when the color is
        // checked for red.
        QTest::qWait(2 * ZuTwinkleLabel::kFlashMs); // the green flash of the good reply is over
        ZULogger* log = ZULogger::instance();
        log->setLogFile(m_dir.filePath(QStringLiteral("motormonitor.log")));
        // The logger is shared by the process, so its level is kept and put back as soon as the
        // reply has been handled.
        const int level = log->level();
        log->setLevel(ZULogger::LevelDebug);
        Owner owner;
        // The proxy reports to the owner through a pointer, so the owner is declared first and is
        // destroyed last.
        DownUpTaskProxy proxy(&owner);
        page->setTaskHandler(&proxy);
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        proxy.beginStep();
        QVERIFY(page->startTaskStep(true, 0));
        // 24 of the 25 bytes: the id is the one awaited and the content is otherwise well formed,
        // so the length is the only ground for refusal.
        h->reply(downloadReply(PROTOCOL_FCS_MR, 3848, testBytes(0, 0, 24.f, 9000, 3).left(24)));
        log->setLevel(level);
        QFile logFile(log->logFile());
        QVERIFY(logFile.open(QIODevice::ReadOnly));
        QVERIFY(logFile.readAll().contains("Failed to download MR Motor SelfCheck Info[Batch]"));
        QCOMPARE(h->kit->pageCopy(0), good);
        QCOMPARE(page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_MRMTPVoltStdValue"))->value(), 12.5);
        QCOMPARE(page->findChild<QComboBox*>(QStringLiteral("cmb_MRMTPVoltRefChValue"))->currentIndex(), 2);
        // The color is read right after the reply, while the flash is still on; a wait before this
        // line would miss it.
        QCOMPARE(
            page->findChild<ZuTwinkleLabel*>(QStringLiteral("label_MRMTPDataIcon"))->currentColor(), QColor(Qt::red));
        // Exactly one report, and it is a failure: the step neither hangs without a result nor
        // reports twice.
        QCOMPARE(owner.results, QList<bool> { false });
        page->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // A reply is taken only for the id in flight: not another structure's while one is awaited,
    // and none after the manual download ended.
    void replyOnlyForTheRequestInFlight()
    {
        // The combined type has both multirotor structures active, so 3852 is a valid id for this
        // vehicle. It is turned down only because 3848 is the one awaited.
        auto h = motorHarness(3);
        const QByteArray first = testBytes(1, 0, 11.f, 10, 1);
        h->kit->startDownload(0);
        h->reply(downloadReply(PROTOCOL_FCS_QP, 3852, monitorBytes(9.f, 20, 2)));
        QCOMPARE(h->kit->pageCopy(1), QByteArray(15, '\0'));
        // The foreign reply must not use up the pending request: the right one is still accepted
        // after it.
        h->reply(downloadReply(PROTOCOL_FCS_QP, 3848, first));
        QCOMPARE(h->kit->pageCopy(0), first);
        // The same id once more, with other values. The request was completed by the reply before,
        // so nothing is awaited and the first values stay.
        h->reply(downloadReply(PROTOCOL_FCS_QP, 3848, testBytes(0, 1, 33.f, 70, 3)));
        QCOMPARE(h->kit->pageCopy(0), first);
        QCOMPARE(h->page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_MRMTPVoltStdValue"))->value(), 11.0);
    }

    // Each range label shows its own box's configured range; with no kvconfig.xml the kit's
    // defaults.
    void rangeLabels()
    {
        const QString kv = fixture(m_dir.path());
        QVERIFY(!kv.isEmpty());
        auto h = motorHarness(3, kv);
        const ZuParaPageDesc& desc = h->kit->desc();
        QSet<QString> seen;
        for (size_t s = 0; s < desc.structs.size(); ++s)
            for (const ZuParaField& f : desc.structs[s].fields) {
                // Combo boxes have no numeric range and no range label to compare.
                if (f.kind != ZuFieldKind::Spin) continue;
                auto* range = h->page->findChild<QLabel*>(QLatin1String(f.rangeLabel));
                QVERIFY2(range, f.rangeLabel);
                QAbstractSpinBox* box = h->page->findChild<QAbstractSpinBox*>(QLatin1String(f.box));
                double min = 0, max = 0;
                // The page mixes integer and decimal boxes. Their common base class has no
                // minimum() or maximum(), so the concrete type has to be found first.
                if (auto* i = qobject_cast<QSpinBox*>(box)) {
                    min = i->minimum();
                    max = i->maximum();
                } else {
                    min = qobject_cast<QDoubleSpinBox*>(box)->minimum();
                    max = qobject_cast<QDoubleSpinBox*>(box)->maximum();
                }
                // The fixture puts 1000 between the two limits of each box, so a box left on its
                // default range or given only one of its limits is caught here.
                QVERIFY2(max == min + 1000, f.box);
                // Whole numbers held as double are formatted without a decimal part, so limits of
                // 7 and 1007 give "7~1007".
                QCOMPARE(range->text(), QStringLiteral("%1~%2").arg(min).arg(max));
                seen.insert(range->text());
            }
        // Twice six self-check boxes and twice four monitor boxes. Two boxes reading the same
        // configuration entry would each pass the checks above, but their equal texts would count
        // once in the set and leave it short of 20.
        QCOMPARE(seen.size(), 20);

        auto plain = motorHarness(1);
        QCOMPARE(plain->page->findChild<QLabel*>(QStringLiteral("label_MRMTPVoltStdRange"))->text(),
            QStringLiteral("0~99.99"));
        QCOMPARE(
            plain->page->findChild<QLabel*>(QStringLiteral("label_MRMMPRPMThRange"))->text(), QStringLiteral("0~100"));
    }

    // Each combo box holds its own items, and keeps them and its index across a language change.
    void comboItems_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("items");
        // These lists hold text keys, not the shown texts; comboItems() looks them up through the
        // kit, so the rows do not depend on the language.
        const QStringList enable { "LitClose", "LitOpen" };
        const QStringList type { "LitNoRPMCloseLoop", "LitRPMCloseLoop" };
        const QStringList channel { "LitClose", "LitCH1", "LitCH2", "LitCH3" };
        for (const char* p : { "MRMTP", "FWMTP" }) {
            QTest::newRow(qPrintable(QStringLiteral("%1 enable").arg(QLatin1String(p))))
                << QStringLiteral("cmb_%1EnableValue").arg(QLatin1String(p)) << enable;
            QTest::newRow(qPrintable(QStringLiteral("%1 type").arg(QLatin1String(p))))
                << QStringLiteral("cmb_%1TypeValue").arg(QLatin1String(p)) << type;
        }
        // Enable and type exist in the self-check groups only, while the channel box is in all
        // four groups: eight rows in all.
        for (const char* p : { "MRMTP", "FWMTP", "MRMMP", "FWMMP" })
            QTest::newRow(qPrintable(QStringLiteral("%1 channel").arg(QLatin1String(p))))
                << QStringLiteral("cmb_%1VoltRefChValue").arg(QLatin1String(p)) << channel;
    }
    void comboItems()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, items);
        auto h = motorHarness(3);
        auto* combo = h->page->findChild<QComboBox*>(box);
        QVERIFY(combo);
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        QStringList expected;
        for (const QString& key : items)
            expected << h->kit->text(qPrintable(key));
        QCOMPARE(texts, expected);
        QCOMPARE(combo->currentIndex(), -1); // nothing read: no item
        // The last item is chosen because it differs from both -1 and 0, the indexes a refilled
        // combo box could fall back to. For the channel box this is index 3 of 4 items.
        combo->setCurrentIndex(items.size() - 1);
        pageOf(*h)->retranslate();
        QCOMPARE(combo->count(), items.size());
        QCOMPARE(combo->currentIndex(), items.size() - 1);
    }

    // Combo edits write their byte: Enable 0/1, Type and the channel as the index.
    void comboEditsWriteTheirByte()
    {
        auto h = motorHarness(1);
        // The download fills the page, which an upload needs, and sets the three bytes to 0, so
        // each pick below is a real change.
        h->download(0, { testBytes(0, 0, 10.f, 100, 0), QByteArray(), QByteArray(), QByteArray() });
        auto pick = [&](const char* name, int index) {
            auto* combo = h->page->findChild<QComboBox*>(QLatin1String(name));
            combo->setCurrentIndex(index);
            // Qt emits activated() when the user picks an item, not on setCurrentIndex(). The
            // signal is therefore sent by hand, after the index is set so that a slot reading the
            // box sees the new one.
            emit combo->activated(index);
        };
        pick("cmb_MRMTPEnableValue", 1);
        pick("cmb_MRMTPTypeValue", 1);
        pick("cmb_MRMTPVoltRefChValue", 3);
        const QByteArray copy = h->kit->pageCopy(0);
        // Offsets 0, 1 and 20 are the ones testBytes() uses for enable, type and channel.
        QCOMPARE(int(copy[0]), 1);
        QCOMPARE(int(copy[1]), 1);
        QCOMPARE(int(copy[20]), 3);
        const QList<QByteArray> sent = h->upload(0);
        // The bytes sent must be the whole page copy, so the edits reach the wire and the
        // untouched fields go with them.
        QCOMPARE(sent[0], copy);
    }

    // Before 2.15.1 (or on codes 23 to 25) the file part is the motor information alone, both
    // ways; from 2.15.1 on it carries the vehicle type's structures too.
    void filePartByFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("structures");
        QTest::newRow("MR 2.15.0") << 1 << 6 << 15 << QStringList();
        QTest::newRow("QP code 24") << 3 << 24 << 19 << QStringList();
        // QJsonObject::keys() returns the keys sorted, so the expected names are in alphabetical
        // order: monitor before test, and fixed wing before multirotor.
        QTest::newRow("MR 2.19.0") << 1 << 6 << 19 << QStringList { "MRMotorMonitorPara", "MRMotorTestPara" };
        QTest::newRow("FW 2.19.0") << 2 << 7 << 19 << QStringList { "FWMotorMonitorPara", "FWMotorTestPara" };
        QTest::newRow("QP 2.19.0") << 3 << 8 << 19
                                   << QStringList { "FWMotorMonitorPara", "FWMotorTestPara", "MRMotorMonitorPara",
                                          "MRMotorTestPara" };
    }
    void filePartByFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, code);
        QFETCH(int, minor);
        QFETCH(QStringList, structures);
        // The patch number is 0 for all rows, so minor 15 falls just below the 2.15.1 limit and 19
        // lies well above it.
        setVersion(quint8(code), 2, quint8(minor), 0);
        auto h = motorHarness(type);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        page->setLocalMotorInfo(info("E40A", "M3508", "CF", 15, 5), true);
        QJsonObject json;
        QVERIFY(page->saveParaToFile(json));
        QStringList keys = json.keys();
        // removeOne() returns false when the key is absent, so these two lines also prove that the
        // motor information of both sides is written for each vehicle type.
        QVERIFY(keys.removeOne(QStringLiteral("MRLocalParaMotorInfo")));
        QVERIFY(keys.removeOne(QStringLiteral("FWLocalParaMotorInfo")));
        QCOMPARE(keys, structures);
        const QJsonObject mr = json.value(QStringLiteral("MRLocalParaMotorInfo")).toObject();
        QCOMPARE(mr.value(QStringLiteral("VerNo")).toInt(), 1);
        // The numbers are stored as text while "VerNo" is a JSON number, hence toString() here and
        // toInt() above.
        QCOMPARE(mr.value(QStringLiteral("diameter")).toString(), QStringLiteral("15"));
        QCOMPARE(mr.value(QStringLiteral("pitch")).toString(), QStringLiteral("5"));

        // Back with the motor information only: complete exactly when no structure is due.
        QJsonObject infoOnly;
        infoOnly.insert(QStringLiteral("MRLocalParaMotorInfo"), mr);
        infoOnly.insert(QStringLiteral("FWLocalParaMotorInfo"), json.value(QStringLiteral("FWLocalParaMotorInfo")));
        // Emptied first, so that the values found at the end can only come from the file.
        page->setLocalMotorInfo(MotorPropInfo(), true);
        page->clearImportState();
        // The second argument true applies the file. For the multirotor on 2.19.0 two structures
        // are missing and the result is false, yet the motor information must still be taken over,
        // as the last check shows.
        QCOMPARE(page->loadParaFromFile(infoOnly, true), structures.isEmpty());
        MotorPropInfo stored;
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, true);
        QVERIFY(sameInfo(stored, info("E40A", "M3508", "CF", 15, 5)));
    }

    // A multirotor file with both structures applies both and marks both groups; without the
    // self-check structure the import fails and names it.
    void importsOfTheMultirotor()
    {
        auto h = motorHarness(1);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        // Each call answers for one structure, so the other entries stay empty. Both structures
        // hold real values before the file is saved.
        h->download(0, { testBytes(1, 0, 22.2f, 50, 1), QByteArray(), QByteArray(), QByteArray() });
        h->download(1, { QByteArray(), monitorBytes(15.f, 80, 2), QByteArray(), QByteArray() });
        QJsonObject json;
        QVERIFY(page->saveParaToFile(json));
        QJsonObject test = json.value(QStringLiteral("MRMotorTestPara")).toObject();
        // toObject() returned a copy, so the changed object has to be inserted again to reach the
        // file. The value is text, as the file part writes it.
        test.insert(QStringLiteral("Volt_Std"), QStringLiteral("24"));
        json.insert(QStringLiteral("MRMotorTestPara"), test);

        page->clearImportState();
        // With false the file is only checked, so the box still shows the downloaded 22.2; the
        // second call with true brings the 24.
        QVERIFY(page->loadParaFromFile(json, false));
        // The float nearest to 22.2 is not the same number as the double 22.2. The comparison
        // holds because the box rounds its value to its decimals.
        QCOMPARE(page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_MRMTPVoltStdValue"))->value(), 22.2);
        QVERIFY(page->loadParaFromFile(json, true));
        QCOMPARE(page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_MRMTPVoltStdValue"))->value(), 24.0);
        QVERIFY(page->importMessage().isEmpty());

        json.remove(QStringLiteral("MRMotorTestPara"));
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(json, false));
        // The message lists the missing structure alone: two blanks, its text, a semicolon. The
        // monitor structure is still in the file and must not be named.
        QCOMPARE(page->importMessage(), QStringLiteral("  ") + h->kit->text("MsgMRMotorTestPara") + QLatin1Char(';'));
        page->clearImportState();
        QVERIFY(!page->loadParaFromFile(json, true));
        // Uses what the preceding import recorded, so it has to come after it and before the state
        // is cleared again.
        page->markImportMissing();
        auto* missing = page->findChild<QGroupBox*>(QLatin1String(kGroups[0]));
        // The color is asked for by the role the box paints its background with. The structure
        // missing from the file is marked in a translucent orange, the one that was found in
        // white.
        QCOMPARE(missing->palette().color(missing->backgroundRole()), QColor(255, 140, 80, 200));
        auto* present = page->findChild<QGroupBox*>(QLatin1String(kGroups[1]));
        QCOMPARE(present->palette().color(present->backgroundRole()), QColor(Qt::white));
    }

    // Motor-line edits: blanks trimmed, a diameter that is no integer stores 0, and the
    // application state follows.
    void motorLineEdits()
    {
        auto h = motorHarness(3);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        auto* esc = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_FWEleTone"));
        auto* diameter = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_FWDiameter"));
        auto* pitch = page->findChild<QLineEdit*>(QStringLiteral("lineEdit_FWPitch"));
        esc->setText(QStringLiteral("  Hobby 60A  "));
        // setText() does not emit editingFinished(), so the end of the edit is signalled by hand;
        // that is the moment the page trims and stores the text.
        emit esc->editingFinished();
        // The text does not convert to an integer, so it becomes 0 rather than being cut to 12,
        // and the edit shows the stored 0 as well.
        diameter->setText(QStringLiteral("12.5"));
        emit diameter->editingFinished();
        pitch->setText(QStringLiteral(" 7 "));
        emit pitch->editingFinished();
        QCOMPARE(esc->text(), QStringLiteral("Hobby 60A"));
        QCOMPARE(diameter->text(), QStringLiteral("0"));
        QCOMPARE(pitch->text(), QStringLiteral("7"));
        MotorPropInfo stored;
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, false);
        QVERIFY(sameInfo(stored, info("Hobby 60A", "", "", 0, 7)));
        // The multirotor side was emptied in init() and must still be empty: an edit of one line
        // may not spill into the other.
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, true);
        QVERIFY(sameInfo(stored, MotorPropInfo()));
    }

    // An object without "pitch": the edits and the application state keep their values; what
    // was read before it waits in the page's record.
    void motorObjectWithoutPitch()
    {
        auto h = motorHarness(1);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        page->setLocalMotorInfo(info("A", "B", "C", 10, 4), true);
        QJsonObject mr;
        mr.insert(QStringLiteral("VerNo"), 1);
        mr.insert(QStringLiteral("eleTone"), QStringLiteral("X"));
        mr.insert(QStringLiteral("motor"), QStringLiteral("Y"));
        mr.insert(QStringLiteral("propeller"), QStringLiteral("Z"));
        // Present in the object but not read: the reader asks for "pitch" before "diameter" and
        // stops there. The record at the end therefore has the new X, Y and Z but the old 10 and
        // 4.
        mr.insert(QStringLiteral("diameter"), QStringLiteral("20"));
        QJsonObject json;
        json.insert(QStringLiteral("MRLocalParaMotorInfo"), mr);
        QVERIFY(!page->loadLocalMotorInfo(json));
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_MREleTone"))->text(), QStringLiteral("A"));
        MotorPropInfo stored;
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, true);
        QVERIFY(sameInfo(stored, info("A", "B", "C", 10, 4)));
        // The page record is filled key by key, while the edits and the shared instance are
        // updated only after a complete reading. That is why the two differ here.
        QVERIFY(sameInfo(page->localMotorInfo(true), info("X", "Y", "Z", 10, 4)));
    }

    // Odd motor objects: the reading stops at the first missing key and keeps what it read
    // before; values of the wrong type, numbers and extra keys.
    void motorObjectReading_data()
    {
        QTest::addColumn<QJsonObject>("object");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<QString>("read"); // eleTone/motor/propeller/diameter/pitch
        // The order of the pairs does not matter, since QJsonObject keeps its keys sorted. Which
        // values are read before a gap is decided by the reader alone.
        auto obj = [](std::initializer_list<QPair<const char*, QJsonValue>> values) {
            QJsonObject o;
            for (const auto& v : values)
                o.insert(QLatin1String(v.first), v.second);
            return o;
        };
        const QJsonValue x(QStringLiteral("X")), y(QStringLiteral("Y")), z(QStringLiteral("Z"));
        QTest::newRow("complete") << obj({ { "VerNo", 1 }, { "eleTone", x }, { "motor", y }, { "propeller", z },
            { "pitch", QStringLiteral("7") }, { "diameter", QStringLiteral("20") } })
                                  << true << "X/Y/Z/20/7";
        // "VerNo" is not required, and plain JSON numbers are taken as well as text, negative ones
        // included.
        QTest::newRow("no VerNo, numbers")
            << obj({ { "eleTone", x }, { "motor", y }, { "propeller", z }, { "pitch", 7 }, { "diameter", -3 } }) << true
            << "X/Y/Z/-3/7";
        // The value of "VerNo" is not checked, blanks around a number are dropped, and "Motor" is
        // a different key from "motor" because names are case-sensitive.
        QTest::newRow("extra keys") << obj(
            { { "VerNo", 9 }, { "eleTone", x }, { "motor", y }, { "propeller", z }, { "pitch", QStringLiteral(" 8 ") },
                { "diameter", QStringLiteral("21") }, { "weight", 5 }, { "Motor", QStringLiteral("W") } })
                                    << true << "X/Y/Z/21/8";
        // A present key with the wrong type does not stop the reading: texts become empty and
        // numbers 0, and the object still counts as complete.
        QTest::newRow("wrong types") << obj({ { "eleTone", 5 }, { "motor", true }, { "propeller", QJsonArray { 1 } },
            { "pitch", true }, { "diameter", QStringLiteral("12.5") } })
                                     << true << "///0/0";
        // 7.5 is not a whole number and "0x10" is not a decimal one; both give 0, not 7 or 16.
        QTest::newRow("fraction number") << obj({ { "eleTone", x }, { "motor", y }, { "propeller", z },
            { "pitch", 7.5 }, { "diameter", QStringLiteral("0x10") } })
                                         << true << "X/Y/Z/0/0";
        // A null value keeps its key in the object, so it counts as present and reads as an empty
        // text or 0.
        QTest::newRow("null values") << obj({ { "eleTone", QJsonValue() }, { "motor", y }, { "propeller", z },
            { "pitch", QJsonValue() }, { "diameter", 4 } })
                                     << true << "/Y/Z/4/0";
        QTest::newRow("first missing") << obj(
            { { "VerNo", 1 }, { "motor", y }, { "propeller", z }, { "pitch", 7 }, { "diameter", 20 } })
                                       << false << "A/B/C/10/4";
        QTest::newRow("middle missing") << obj({ { "eleTone", x }, { "motor", y }, { "pitch", 7 }, { "diameter", 20 } })
                                        << false << "X/Y/C/10/4";
        // Shows the reading order: without "diameter" the new pitch 7 is already in, while in
        // motorObjectWithoutPitch() the new diameter is not.
        QTest::newRow("last missing") << obj({ { "eleTone", x }, { "motor", y }, { "propeller", z }, { "pitch", 7 } })
                                      << false << "X/Y/Z/10/7";
        QTest::newRow("only VerNo") << obj({ { "VerNo", 1 } }) << false << "A/B/C/10/4";
    }
    void motorObjectReading()
    {
        QFETCH(QJsonObject, object);
        QFETCH(bool, complete);
        QFETCH(QString, read);
        auto h = motorHarness(1);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        // The two sides start with different values, so a result taken from the wrong side or an
        // untouched old value can be told apart.
        page->setLocalMotorInfo(info("A", "B", "C", 10, 4), true);
        page->setLocalMotorInfo(info("D", "E", "F", 11, 5), false);
        QJsonObject json;
        QVERIFY(page->saveLocalMotorInfo(json));
        json.insert(QStringLiteral("MRLocalParaMotorInfo"), object);
        // This object is complete in each row, so only the multirotor object can make the reading
        // fail.
        const QJsonObject fw { { "eleTone", "G" }, { "motor", "H" }, { "propeller", "I" }, { "pitch", "6" },
            { "diameter", "12" } };
        json.insert(QStringLiteral("FWLocalParaMotorInfo"), fw);
        QCOMPARE(page->loadLocalMotorInfo(json), complete);
        const MotorPropInfo mr = page->localMotorInfo(true);
        QCOMPARE(
            QStringList({ mr.eleTone, mr.motor, mr.propeller, QString::number(mr.diameter), QString::number(mr.pitch) })
                .join(QLatin1Char('/')),
            read);
        // The multirotor object stops the reading before the fixed-wing one.
        QVERIFY(
            sameInfo(page->localMotorInfo(false), complete ? info("G", "H", "I", 12, 6) : info("D", "E", "F", 11, 5)));
    }

    // The written object: "VerNo" 1, texts, and the whole numbers as decimal text.
    void motorObjectWriting()
    {
        auto h = motorHarness(1);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        // Edge cases for writing: an empty text must still produce its key, and a negative number
        // and 0 must appear as "-15" and "0".
        page->setLocalMotorInfo(info("E 40", "", "CF", -15, 0), true);
        // The largest 32-bit integer has to be written in full digits, without an exponent or
        // loss.
        page->setLocalMotorInfo(info("A", "B", "C", 2147483647, 3), false);
        QJsonObject json;
        QVERIFY(page->saveLocalMotorInfo(json));
        const QJsonObject mr { { "VerNo", 1 }, { "eleTone", "E 40" }, { "motor", "" }, { "propeller", "CF" },
            { "pitch", "0" }, { "diameter", "-15" } };
        const QJsonObject fw { { "VerNo", 1 }, { "eleTone", "A" }, { "motor", "B" }, { "propeller", "C" },
            { "pitch", "3" }, { "diameter", "2147483647" } };
        // Comparing whole objects also rules out extra keys, and shows that both sides are written
        // although the page is set up for a multirotor.
        QCOMPARE(json, QJsonObject({ { "MRLocalParaMotorInfo", mr }, { "FWLocalParaMotorInfo", fw } }));
    }

    // The checking pass of an import changes nothing: no widget, copy, registry entry, motor
    // edit, page record or application state.
    void checkingPassChangesNothing()
    {
        auto h = motorHarness(3);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        page->setLocalMotorInfo(info("A", "B", "C", 10, 4), true);
        page->setLocalMotorInfo(info("D", "E", "F", 11, 5), false);
        QJsonObject json;
        QVERIFY(page->saveParaToFile(json));
        // Each object is a copy, so it is changed and then put back under its name.
        for (const char* name : { "MRLocalParaMotorInfo", "FWLocalParaMotorInfo" }) {
            QJsonObject o = json.value(QLatin1String(name)).toObject();
            o.insert(QStringLiteral("eleTone"), QStringLiteral("new"));
            o.insert(QStringLiteral("pitch"), QStringLiteral("9"));
            json.insert(QLatin1String(name), o);
        }
        QJsonObject test = json.value(QStringLiteral("FWMotorTestPara")).toObject();
        test.insert(QStringLiteral("Volt_Std"), QStringLiteral("48"));
        json.insert(QStringLiteral("FWMotorTestPara"), test);
        // Taken before the checking pass, so the copies of all four structures can be compared
        // byte by byte afterwards.
        QList<QByteArray> copies;
        for (int s = 0; s < 4; ++s)
            copies << h->kit->pageCopy(s);
        QVERIFY(page->loadParaFromFile(json, false));
        for (int s = 0; s < 4; ++s)
            QCOMPARE(h->kit->pageCopy(s), copies[s]);
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_FWEleTone"))->text(), QStringLiteral("D"));
        QVERIFY(sameInfo(page->localMotorInfo(true), info("A", "B", "C", 10, 4)));
        QVERIFY(sameInfo(page->localMotorInfo(false), info("D", "E", "F", 11, 5)));
        MotorPropInfo stored;
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, false);
        QVERIFY(sameInfo(stored, info("D", "E", "F", 11, 5)));
        // Nothing was downloaded in this test, so the registry entry was not valid before and the
        // checking pass must not make it so.
        QVERIFY(!ZuKeldroInstance::instance()->paraManage.isParaValid(
            QStringLiteral("Taluno.keldro.adjctrl.FWMotorTestPara")));

        // The same file is now applied. This proves that it does carry changes, so the unchanged
        // state above is due to the checking pass and not to an ineffective file.
        QVERIFY(page->loadParaFromFile(json, true));
        QCOMPARE(page->findChild<QLineEdit*>(QStringLiteral("lineEdit_FWEleTone"))->text(), QStringLiteral("new"));
        // Only the two edited keys differ: the text and pitch 9 are new, while B, C and 10 come
        // back as they were saved.
        QVERIFY(sameInfo(page->localMotorInfo(true), info("new", "B", "C", 10, 9)));
        ZuKeldroInstance::instance()->getMotorPropInfo(stored, false);
        QVERIFY(sameInfo(stored, info("new", "E", "F", 11, 9)));
        QCOMPARE(page->findChild<QDoubleSpinBox*>(QStringLiteral("spinBox_FWMTPVoltStdValue"))->value(), 48.0);
    }

    // Upload before any download, or when only another writer made the registry entry valid:
    // the box, and nothing is sent.
    void uploadForbiddenWithoutOwnFill()
    {
        auto h = motorHarness(1);
        // Collects the texts of the boxes and has to exist before the first click.
        BoxCatcher boxes;
        QPushButton* upload = h->page->findChild<QPushButton*>(QStringLiteral("btn_MRMotorTestParaUpload"));
        upload->click();
        const QByteArray other = testBytes(1, 1, 30.f, 7000, 1);
        // Writes a full-sized self-check structure straight into the registry, past the page. The
        // entry now has data, but the page has not read it from the vehicle itself.
        QVERIFY(ZuKeldroInstance::instance()->paraManage.setParaData(
            QStringLiteral("Taluno.keldro.adjctrl.MRMotorTestPara"), reinterpret_cast<const uchar*>(other.constData()),
            other.size()));
        upload->click();
        QVERIFY(h->sent.isEmpty());
        // One box per click, with the same text: the registry entry made no difference to the
        // second attempt.
        QCOMPARE(
            boxes.texts, (QStringList { h->kit->text("MsgMustSyncDataFirst"), h->kit->text("MsgMustSyncDataFirst") }));
    }

    // A refused upload restores the last accepted values and shows the group's box.
    void refusedUploadRestores()
    {
        auto h = motorHarness(2);
        BoxCatcher boxes;
        const QByteArray accepted = monitorBytes(20.f, 30, 1);
        // This download both permits the upload and provides the values to fall back on.
        h->download(3, { QByteArray(), QByteArray(), QByteArray(), accepted });
        auto* rpm = h->page->findChild<QSpinBox*>(QStringLiteral("spinBox_FWMMPRPMThValue"));
        rpm->setValue(50);
        h->kit->startUpload(3);
        // Result 1 refuses the upload, where 0 in the batch test accepts it. The box must go back
        // from the edited 50 to 30, and the page copy must match the accepted bytes again.
        h->reply(uploadAck(PROTOCOL_FCS_FW, 3851, 1));
        QCOMPARE(rpm->value(), 30);
        QCOMPARE(h->kit->pageCopy(3), accepted);
        QCOMPARE(boxes.texts, QStringList { h->kit->text("MsgUploadingFWMotorMonitorFailed") });
    }

    // A help button shows its tip, a second click hides it; a language change hides them all.
    void helpTips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void helpTips()
    {
        QFETCH(QString, language);
        // The language belongs to the shared instance, so the earlier one is kept and set again at
        // the end.
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        // Set before the page is built, so the page and its tips start in the language of the row.
        ZuKeldroInstance::instance()->setLanguage(language);
        auto h = motorHarness(3);
        ZuMotorMonitorParaForm* page = pageOf(*h);
        const char* const buttons[] = { "btnMRMotorTestParaMsgTip", "btnMRMotorMonitorParaMsgTip",
            "btnFWMotorTestParaMsgTip", "btnFWMotorMonitorParaMsgTip" };
        // The button names are in structure order, so the loop index serves both as array position
        // and as the page's Structure value.
        for (int s = 0; s < 4; ++s) {
            ZuHelpTip& tip = page->helpTip(ZuMotorMonitorParaForm::Structure(s));
            QVERIFY2(QFile::exists(tip.resourceName()), qPrintable(tip.resourceName()));
            page->findChild<QPushButton*>(QLatin1String(buttons[s]))->click();
            // The pointer is tested first, because the tip widget may not exist before its button
            // was clicked.
            QVERIFY(tip.tip() && !tip.tip()->isHidden());
            QCOMPARE(tip.tip()->height(), 350);
        }
        // The first tip is still open after the other three were shown, so this click closes it.
        page->findChild<QPushButton*>(QLatin1String(buttons[0]))->click();
        QVERIFY(page->helpTip(ZuMotorMonitorParaForm::MRTest).tip()->isHidden());
        page->retranslate();
        // The first tip was already hidden by the click; the other three were open and show that
        // the language change hides them.
        for (int s = 0; s < 4; ++s)
            QVERIFY(page->helpTip(ZuMotorMonitorParaForm::Structure(s)).tip()->isHidden());
        ZuKeldroInstance::instance()->setLanguage(before);
    }
};

KV_TEST(tst_MotorMonitor)
#include "tst_motormonitor.moc"
