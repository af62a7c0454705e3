// The FW/QP assignment container: its tabs and the extended tab by firmware model, the batch
// routing over its three pages, the controller mode handed to the actuator forms, the output
// lock, the joined import message and the order the pages read a file in.
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "telemetrydata.h"
#include "zuacactchphotoform.h"
#include "zuacextparaform.h"
#include "zuactuningform.h"
#include "zuassigncontrolfwqpform.h"
#include "zuctrllayoutacutorform.h"
#include "zuctrllayoutmatrixform.h"
#include "zuflightlayoutcatalogue.h"
#include "zukeldroinstance.h"
#include "zuliveupload.h"
#include "zumatrixdefaults.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QPixmap>
#include <QStackedWidget>
#include <QtTest>

#include <cstring>
#include <memory>

using namespace paratest;

namespace {

// The task proxy needs an owner to report to; the reports are dropped because the tests judge a
// step by its return value and the requests sent.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool) override { }
};

// Returns a reference to the one registry all pages share, so a change made here is what the pages
// read.
ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// The container on a controller of the version type code; each page's requests recorded under
// its own name.
struct Rig {
    // The order matters: vehicle type, registry and version are set before the form exists, then
    // the form is given its protocol and told to read the version. The recorders come last and
    // replace the senders on the three page kits.
    Rig(PROTOCOL_TYPE vehicleType, quint8 code)
    {
        if (ZuKeldroInstance::instance()->getProtocolType() != vehicleType)
            ZuKeldroInstance::instance()->setProtocolType(vehicleType);
        registry().resetParas(vehicleType);
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
        // Model, minor version and patch are the same in every rig apart from the code, so
        // differences between rows come from the vehicle and the code.
        const tVer ver { code, 2, 19, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&ver);
        looper.initLooper(nullptr, vehicleType, COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
        form = std::make_unique<ZuAssignControlFwQpForm>(nullptr, &looper);
        form->setProtocol(looper.fcsProtocol());
        form->updateFCModel();
        ZUFcsProtocolBase* protocol = protocolOf(vehicleType);
        record(form->matrixPage()->kit(), QStringLiteral("M"), protocol);
        record(form->actuatorPage()->kit(), QStringLiteral("A"), protocol);
        record(form->extParaPage()->kit(), QStringLiteral("E"), protocol);
    }
    ~Rig()
    {
        // Done by hand because the members would go in the wrong order: sent and proxy are
        // declared after form and would be destroyed before it, while the form's kits and handler
        // still refer to them. The protocol is also deleted only once the form is gone.
        form.reset();
        delete looper.protocol();
        // The next tests find a registry with nothing read.
        registry().resetParas(ZuKeldroInstance::instance()->getProtocolType());
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    void record(ZuParaPageKit* kit, const QString& name, ZUFcsProtocolBase* protocol)
    {
        // Lets the kit build its real request but stores it as a short text instead of sending it.
        // Request 208 from the actuator page becomes "A208". No reply ever follows.
        kit->setSender([this, name, protocol](const MsgLooper::RequestBuilder& build) {
            uchar len = 0;
            const uchar* r = build(protocol, len);
            // A builder that yields no request counts as not sent and leaves no entry.
            if (!r) return false;
            sent << QStringLiteral("%1%2").arg(name).arg(
                parseRequest(QByteArray(reinterpret_cast<const char*>(r), len)).id);
            return true;
        });
    }
    QList<ZuActuningForm*> tuningForms() const
    {
        QList<ZuActuningForm*> out;
        // Not every output has a form on every vehicle, so null entries are left out and callers
        // can use the result unchecked.
        for (int i = 0; i < zulayout::kItemCount; ++i)
            if (ZuActuningForm* f = form->actuatorPage()->tuningForm(zulayout::Item(i))) out << f;
        return out;
    }

    // Declared before form, so it outlives the form that keeps a pointer to it.
    MsgLooper looper;
    std::unique_ptr<ZuAssignControlFwQpForm> form;
    QStringList sent;
    Owner owner;
    // Refers to owner, which therefore has to be declared first.
    DownUpTaskProxy proxy { &owner };
};

} // namespace

class TestAssignFwQp : public QObject {
    Q_OBJECT

private slots:
    // The matrix tab leads; the extended tab's button shows on model 4 and 5 controllers only,
    // and hiding it leaves its page shown when it was current.
    void tabs_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("extTab");
        QTest::newRow("FW 44") << 2 << 44 << false;
        QTest::newRow("FW 42") << 2 << 42 << true;
        QTest::newRow("QP 44") << 3 << 44 << false;
        QTest::newRow("QP 47") << 3 << 47 << true;
    }
    void tabs()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(bool, extTab);
        Rig rig(vehicle, quint8(code));
        QCOMPARE(rig.form->currentTab(), int(ZuAssignControlFwQpForm::TabMatrix));
        // isHidden() reports the button's own flag, so it is valid although the window was never
        // shown.
        QCOMPARE(!rig.form->tabButton(ZuAssignControlFwQpForm::TabExtPara)->isHidden(), extTab);
        QTest::mouseClick(
            static_cast<QAbstractButton*>(rig.form->tabButton(ZuAssignControlFwQpForm::TabActuator)), Qt::LeftButton);
        QCOMPARE(rig.form->currentTab(), int(ZuAssignControlFwQpForm::TabActuator));
        // The slot is called directly because in the rows with code 44 the button is hidden, yet
        // the page still has to become the current one.
        rig.form->on_BtnTabACExtPara_clicked();
        // Switches to the opposite kind of controller: 44 if the tab was showing, 42 if not. Each
        // row thereby tests one hiding or one showing after the start.
        const tVer other { quint8(extTab ? 44 : 42), 2, 19, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&other);
        rig.form->updateFCModel();
        QCOMPARE(rig.form->tabButton(ZuAssignControlFwQpForm::TabExtPara)->isHidden(), extTab);
        // Unlike AssignControlForm, this container does not return to its first tab when the
        // button of the current one is hidden.
        QCOMPARE(rig.form->currentTab(), int(ZuAssignControlFwQpForm::TabExtPara));
        // Neither switching tabs nor a version change may send a request.
        QVERIFY(rig.sent.isEmpty());
    }

    // The steps are the matrix page's, then the actuator page's, then the extended page's (on
    // model 4 and 5 controllers); each page gets its own step numbers and sends its own records.
    void batchRouting_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("extSteps");
        QTest::newRow("FW 44") << 2 << 44 << 0;
        QTest::newRow("FW 42") << 2 << 42 << 1;
        QTest::newRow("QP 44") << 3 << 44 << 0;
        QTest::newRow("QP 42") << 3 << 42 << 1;
    }
    void batchRouting()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, code);
        QFETCH(int, extSteps);
        Rig rig(vehicle, quint8(code));
        ZuAssignControlFwQpForm& f = *rig.form;
        for (bool down : { true, false }) {
            const int m = f.matrixPage()->taskStepCount(down);
            const int a = f.actuatorPage()->taskStepCount(down);
            QCOMPARE(f.extParaPage()->taskStepCount(down), extSteps);
            QVERIFY(m > 0);
            // The channels, then the camera form's one step.
            QCOMPARE(f.actuatorPage()->photoForm()->taskStepCount(down), 1);
            // With code 42 the page has 31 channel steps and 1 camera step, 32 in all; with code
            // 44 it has 26 and 1, so 27.
            QCOMPARE(a, (code == 42 ? 31 : 26) + 1);
            QCOMPARE(f.taskStepCount(down), m + a + extSteps);
            // Read after taskStepCount(), which fills these counts for the direction asked.
            QCOMPARE(int(f.childStepCounts()[0]), m);
            QCOMPARE(int(f.childStepCounts()[1]), a);
            QCOMPARE(int(f.childStepCounts()[2]), extSteps);
        }
        const int m = f.matrixPage()->taskStepCount(true);
        const int a = f.actuatorPage()->taskStepCount(true);
        f.setTaskHandler(&rig.proxy);
        f.setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(f.taskStep(), 0);
        // The mode is set on the container alone; finding it on the pages shows that it was passed
        // on.
        QCOMPARE(f.actuatorPage()->taskMode(), DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(f.extParaPage()->taskMode(), DOWNUP_TASK_DOWNLOAD_ALL);

        QVERIFY(f.startTaskStep(true, 0));
        // Checked first, because the loop below would also pass on an empty list.
        QVERIFY(!rig.sent.isEmpty());
        for (const QString& s : rig.sent)
            QVERIFY2(s.startsWith('M'), qPrintable(s));
        rig.sent.clear();
        // The actuator page's first and third steps: PWM1 (208), PWM3 (210).
        QVERIFY(f.startTaskStep(true, m));
        // Container step m is the actuator page's step 0. A single entry also proves that the
        // matrix page sent nothing.
        QCOMPARE(rig.sent, QStringList { QStringLiteral("A208") });
        rig.sent.clear();
        // No reply to the first request ever comes, so the mode is set anew on the actuator page
        // before another step starts there.
        f.actuatorPage()->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QVERIFY(f.startTaskStep(true, m + 2));
        // Step m + 2 becomes the page's step 2, hence request 208 + 2 = 210.
        QCOMPARE(rig.sent, QStringList { QStringLiteral("A210") });
        rig.sent.clear();
        // With code 42 this is the extended page's step 0; with code 44 it is already one past the
        // end and must be refused without a request.
        QCOMPARE(f.startTaskStep(true, m + a), extSteps == 1);
        for (const QString& s : rig.sent)
            QVERIFY2(s.startsWith('E'), qPrintable(s));
        QCOMPARE(rig.sent.isEmpty(), extSteps == 0);
        // The total is the first number past the last page in either case, and -1 must not reach
        // the first page.
        QVERIFY(!f.startTaskStep(true, m + a + extSteps));
        QVERIFY(!f.startTaskStep(true, -1));
        f.setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // The high-rate block of the vehicle's own family carries the mode byte to every form that
    // moves an output live; other kinds change nothing.
    void modeHandOver_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("reaches");
        using D = DispatchedTelemetryData;
        // A kind combines the vehicle family with the part of the telemetry, so the same part of
        // another family is a different kind.
        QTest::newRow("FW high rate") << 2 << D::kind(PROTOCOL_FCS_FW, D::HfPart) << true;
        QTest::newRow("FW given QP's block") << 2 << D::kind(PROTOCOL_FCS_QP, D::HfPart) << false;
        QTest::newRow("FW low rate") << 2 << D::kind(PROTOCOL_FCS_FW, D::LfPart) << false;
        QTest::newRow("QP high rate") << 3 << D::kind(PROTOCOL_FCS_QP, D::HfPart) << true;
        QTest::newRow("QP given FW's block") << 3 << D::kind(PROTOCOL_FCS_FW, D::HfPart) << false;
        QTest::newRow("QP given MR's block") << 3 << D::kind(PROTOCOL_FCS_MR, D::HfPart) << false;
    }
    void modeHandOver()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, kind);
        QFETCH(bool, reaches);
        Rig rig(vehicle, 44);
        auto data = std::make_unique<DispatchedTelemetryData>();
        // Clears everything, so a mode of 0 in the forms means that nothing was taken over.
        std::memset(static_cast<void*>(data.get()), 0, sizeof(DispatchedTelemetryData));
        data->updateKind = kind;
        // The mode byte is written into all three families' records. A form that read the wrong
        // record would still show 0x15, so the rows where nothing may arrive really test the check
        // on updateKind.
        data->fw.hfRecord[offsetof(tFwHfTelemetry, fcMode)] = 0x15;
        data->qp.hfRecord[offsetof(tQpHfTelemetry, fcMode)] = 0x15;
        data->mr.hfRecord[offsetof(tMrHfTelemetry, fcMode)] = 0x15;
        rig.form->onDispatchTelemetry(*data);
        const tdu1 expected = reaches ? 0x15 : 0;
        QCOMPARE(rig.form->actuatorPage()->fcState(), expected);
        const QList<ZuActuningForm*> forms = rig.tuningForms();
        // Makes sure the loop has forms to look at; over an empty list it would pass without
        // checking anything.
        QVERIFY(forms.size() >= 11);
        for (ZuActuningForm* f : forms)
            QCOMPARE(f->fcState(), expected);
    }

    // Link loss: every live-tuning form is locked.
    void lockOutputs()
    {
        Rig rig(PROTOCOL_FCS_QP, 42);
        const QList<ZuActuningForm*> forms = rig.tuningForms();
        // Unlocks all forms first, since a form that was locked from the start would prove nothing
        // about lockOutputs().
        for (ZuActuningForm* f : forms)
            f->live()->setUnlocked(true);
        rig.form->lockOutputs();
        for (ZuActuningForm* f : forms)
            QVERIFY2(!f->live()->isUnlocked(), qPrintable(f->objectName()));
    }

    // Offscreen pictures of the container on each of its tabs, FW and QP.
    void screenshots_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::newRow("fw") << 2;
        QTest::newRow("qp") << 3;
    }
    void screenshots()
    {
        KV_FETCH_VEHICLE(vehicle);
        // Code 42 shows the extended tab, so all three buttons can be clicked.
        Rig rig(vehicle, 42);
        QWidget* w = shown(rig.form.get());
        // Indexed by the tab number, so the order has to follow the Tab enum.
        const char* names[] = { "matrix", "actuator", "extpara" };
        for (int tab = 0; tab < ZuAssignControlFwQpForm::TabCount; ++tab) {
            QTest::mouseClick(
                static_cast<QAbstractButton*>(rig.form->tabButton(ZuAssignControlFwQpForm::Tab(tab))), Qt::LeftButton);
            QCoreApplication::processEvents();
            QCOMPARE(rig.form->currentTab(), tab);
            QVERIFY(saveScreenshot(w,
                QStringLiteral("assignfwqp_%1_%2.png")
                    .arg(vehicle == PROTOCOL_FCS_FW ? "fw" : "qp", QLatin1String(names[tab]))));
        }
        QVERIFY(rig.sent.isEmpty());
    }

    // Every layout's picture loads from the resources, the custom layout's suffix-less path
    // in both languages included.
    void layoutPicturesLoad()
    {
        // Has to run before the pictures are loaded from their ":/" paths below.
        zumatrix::initResources();
        int count = 0;
        const zulayout::LayoutRow* rows = zulayout::layouts(count);
        // Guards the loop below, which would pass silently if the catalogue were empty.
        QVERIFY(count > 0);
        for (int i = 0; i < count; ++i)
            for (const char* language : { "en_US", "zh_CN" }) {
                const QString path = zulayout::picturePath(rows[i], QLatin1String(language));
                QVERIFY2(path.startsWith(QLatin1String(":/images/fwcontrol/ly_")), qPrintable(path));
                // A pixmap is null both when the path does not exist and when the picture cannot
                // be decoded.
                QVERIFY2(!QPixmap(path).isNull(), qPrintable(path));
            }
        const zulayout::LayoutRow* custom = zulayout::layoutOf(263);
        QVERIFY(custom);
        // The path ends without a file suffix, so Qt has to detect the format from the contents;
        // the language part is in lower case here.
        QCOMPARE(zulayout::picturePath(*custom, QStringLiteral("en_US")),
            QStringLiteral(":/images/fwcontrol/ly_fw_customize_en_us"));
        QVERIFY(QPixmap(QStringLiteral(":/images/fwcontrol/ly_fw_customize_zh_cn")).width() > 0);
    }

    // A failed import names each failing tab with its page's own message, in the order
    // actuator, matrix, extended; a file that lacks only the matrix page's objects names the
    // matrix page alone, and the other two pages still load.
    void importMessage_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("44") << 44;
        QTest::newRow("42") << 42;
    }
    void importMessage()
    {
        QFETCH(int, code);
        Rig rig(PROTOCOL_FCS_FW, quint8(code));
        ZuAssignControlFwQpForm& f = *rig.form;
        // Translated in the form's own context, so the comparison holds with or without an
        // installed translator.
        const QString acutor = QCoreApplication::translate("ZuAssignControlFwQpForm", "MsgCtrlAcutorLoop");
        const QString matrix = QCoreApplication::translate("ZuAssignControlFwQpForm", "MsgCtrlMatrixLoop");
        const QString ext = QCoreApplication::translate("ZuAssignControlFwQpForm", "MsgCtrlExtParaLoop");

        QVERIFY(!f.loadParaFromFile(QJsonObject(), false));
        // The actuator entry comes first although the matrix tab leads. It keeps its message on
        // the same line, while the matrix entry starts a new line before its message.
        QString expected = "  " + acutor + ";  " + f.actuatorPage()->importMessage() + ";" + "  " + matrix + "\n  "
            + f.matrixPage()->importMsg() + ";";
        // With code 42 the extended page needs its object and must fail on an empty file. With
        // code 44 its entry is expected only if the page itself left a message.
        const bool extFailed = !f.extParaPage()->importMessage().isEmpty() || code == 42;
        if (extFailed) expected += "  " + ext + "\n  " + f.extParaPage()->importMessage() + ";";
        QCOMPARE(f.importMsg(), expected);

        // Everything read: the export holds all three pages' objects.
        for (const QString& key : registry().paraKeys())
            registry().setParaValid(key, true);
        QJsonObject all;
        QVERIFY(f.saveParaToFile(all));
        // Exported separately to learn which keys belong to the matrix page; the values are not
        // used.
        QJsonObject ownMatrix;
        f.matrixPage()->saveParaToFile(ownMatrix);
        // Both other pages write into the same object, so it ends up with the union of their keys.
        QJsonObject others;
        f.actuatorPage()->saveParaToFile(others);
        f.extParaPage()->saveParaToFile(others);
        QVERIFY(!ownMatrix.isEmpty());
        for (auto it = others.begin(); it != others.end(); ++it)
            QVERIFY2(all.contains(it.key()), qPrintable(it.key()));
        QVERIFY(f.loadParaFromFile(all, false));
        QVERIFY(f.importMsg().isEmpty());

        QJsonObject noMatrix = all;
        // Keys that another page also writes are kept. Removing them would make that page fail
        // too, and the message would no longer name the matrix page alone.
        for (auto it = ownMatrix.begin(); it != ownMatrix.end(); ++it)
            if (!others.contains(it.key())) noMatrix.remove(it.key());
        QVERIFY(!f.loadParaFromFile(noMatrix, false));
        QVERIFY(!f.matrixPage()->importMsg().isEmpty());
        // The exact comparison also shows that no text from the first failed import is left over.
        QCOMPARE(f.importMsg(), "  " + matrix + "\n  " + f.matrixPage()->importMsg() + ";");
    }

    // An applying import reads the actuator channels first, then the matrix, then the extended
    // page: each page's stored structures are seen in that order, and the matrix's first one
    // already finds the file's channel record in the registry.
    void importOrder()
    {
        Rig rig(PROTOCOL_FCS_FW, 42);
        ZuAssignControlFwQpForm& f = *rig.form;
        for (const QString& key : registry().paraKeys())
            registry().setParaValid(key, true);
        const QString channel = QStringLiteral("Taluno.keldro.adjctrl.ActuatorPWMInfo.PWM1");
        // Two different records of nine bytes: one goes into the file, the other into the registry
        // before the import. Which one the registry holds then tells whether the file's record has
        // been applied.
        const QByteArray inFile = QByteArray::fromHex("6c07d205780401f203");
        const QByteArray before = QByteArray::fromHex("d007dc05e80300e803");
        QVERIFY(registry().setParaData(channel, reinterpret_cast<const uchar*>(inFile.constData()), 9));
        QJsonObject all;
        QVERIFY(f.saveParaToFile(all));
        // Written after the export, so the file keeps the first record while the registry starts
        // from the second. Without this the registry would match the file before anything was
        // imported.
        QVERIFY(registry().setParaData(channel, reinterpret_cast<const uchar*>(before.constData()), 9));

        QStringList order;
        // Merges repeated notices from one page: A, A, M, M, E gives A, M, E. A page that stores
        // again after another one adds a new entry, so A, M, A stays visible and fails the
        // comparison.
        const auto note = [&order](const QString& page) {
            if (order.isEmpty() || order.last() != page) order << page;
        };
        // Recognises the actuator page's work by its result, the file's record in the registry, in
        // case the page stores without a signal. It adds "A" at most once.
        const auto actuatorDone = [&] {
            QByteArray now(9, '\0');
            registry().copyParaData(channel, reinterpret_cast<uchar*>(now.data()), 9);
            if (now == inFile && !order.contains(QStringLiteral("A"))) note(QStringLiteral("A"));
        };
        connect(f.actuatorPage()->kit(), &ZuParaPageKit::structureStored, this, [&] { note(QStringLiteral("A")); });
        // Looks at the registry before noting the matrix page. If the matrix stored first, the old
        // record would still be there, "M" would lead the list and the test would fail.
        connect(f.matrixPage()->kit(), &ZuParaPageKit::structureStored, this, [&] {
            actuatorDone();
            note(QStringLiteral("M"));
        });
        connect(f.extParaPage()->kit(), &ZuParaPageKit::structureStored, this, [&] {
            actuatorDone();
            note(QStringLiteral("E"));
        });
        // The second argument makes this the applying pass, the one that writes to the registry;
        // the earlier message test uses the checking pass.
        QVERIFY(f.loadParaFromFile(all, true));
        actuatorDone();
        // The connections belong to the test object, and the lambdas refer to local variables that
        // are destroyed before the rig and its kits. They are cut here so that no later signal
        // reaches them.
        disconnect(f.actuatorPage()->kit(), nullptr, this, nullptr);
        disconnect(f.matrixPage()->kit(), nullptr, this, nullptr);
        disconnect(f.extParaPage()->kit(), nullptr, this, nullptr);
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        QCOMPARE(order, (QStringList { QStringLiteral("A"), QStringLiteral("M"), QStringLiteral("E") }));
    }
};

KV_TEST(TestAssignFwQp)
#include "tst_assignfwqp.moc"
