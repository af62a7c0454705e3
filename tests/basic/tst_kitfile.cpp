// The kit's parameter-file choices: a structure's file gate decided at each export and import,
// and a page's own file objects beside the structures under the two passes of an import.
#include "fieldpages.h"
#include "kvtest.h"
#include "logtail.h"
#include "userinput.h"
#include "zulogenglish.h"

#include <QDoubleSpinBox>
#include <QJsonArray>
#include <QScopeGuard>

#include <QJsonValue>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

bool g_carryMonitor = false;

// The multirotor self-check and alarm structures on the registry road in one group; the
// alarm structure goes into the file only while g_carryMonitor holds.
ZuParaPageDesc gatedDesc()
{
    ZuGate carried;
    carried.when = [](PROTOCOL_TYPE, const tVer&) { return g_carryMonitor; };
    ZuParaPageDesc d = descWith({
        ZuParaStruct::of("MRMotorTestPara", 0)
            .title("MsgTest")
            .with({ ZuParaField::member("Volt_Std").shown("spinBox_Volt", "label_Volt") }),
        ZuParaStruct::of("MRMotorMonitorPara", 0)
            .title("MsgMonitor")
            .with({ ZuParaField::member("ThrError_Th").shown("spinBox_Thr", "label_Thr") })
            .inFileWhen(carried),
    });
    return d;
}

QByteArray withFloat(int size, int offset, float v)
{
    QByteArray b(size, '\0');
    b.replace(offset, 4, reinterpret_cast<const char*>(&v), 4);
    return b;
}

// A page like the multirotor output channels: PWM9 kept in the page and carried by an object of
// its own, the PWM family kept in the page, and a registry structure.
ZuParaPageDesc channelDesc()
{
    auto record = [](const char* name, int id) {
        ZuParaStruct st { name, id, 9, "MsgPwm", 0, {}, {}, {} };
        st.ownCopy().notExported().notImported();
        return st;
    };
    ZuParaStruct family = record("ActuatorPWMInfo.PWM%1", zucat::channelWireId(zucat::family(zucat::ActuatorPwm), 1));
    family.ofFamily(ZuRecordFamily::ofCatalogue("ActuatorPWMInfo.PWM%1", "ActuatorPWMInfo", "PWM"));
    ZuParaPageDesc d
        = descWith({ record("ActuatorPWMInfo.PWM9", zucat::channelWireId(zucat::family(zucat::ActuatorPwm), 9)), family,
            ZuParaStruct::of("MRMotorTestPara", 0).title("MsgTest") });
    ZuFileObject own;
    own.object = "Actuator_PWM9_MR";
    own.holds = 0;
    d.fileObjects = { own };
    return d;
}

// Volt_Std (at byte 2) of the self-check structure.
QByteArray voltBytes(float v)
{
    return withFloat(25, 2, v);
}

// One structure with one box (Volt_Std), kept in the registry or in the page: file holds 12.5
// as the page saved it, then the controller's 11.5 was read. Null when the save failed.
std::unique_ptr<Harness> voltHarness(bool ownCopy, QJsonObject& file)
{
    ZuTransferOptions options;
    if (ownCopy) options.storage = ZuTransferOptions::OwnCopies;
    auto h
        = descHarness(descWith({ ZuParaStruct::of("MRMotorTestPara", 0)
                                       .title("MsgTest")
                                       .with({ ZuParaField::member("Volt_Std").shown("spinBox_Volt", "label_Volt") }) },
            options));
    h->download(0, { voltBytes(12.5f) });
    if (!h->kit->saveToJson(file)) return nullptr;
    h->download(0, { voltBytes(11.5f) });
    return h;
}

// A page object "Local" {"n": number}: the checking pass only looks, the applying pass stores.
struct LocalObject {
    ZuFileObject object(bool required)
    {
        ZuFileObject o;
        o.save = [this](QJsonObject& json) {
            QJsonObject local;
            local.insert(QStringLiteral("n"), value);
            json.insert(QStringLiteral("Local"), local);
        };
        o.load = [this](const QJsonObject& json, bool realLoad) {
            calls << realLoad;
            const QJsonObject local = json.value(QStringLiteral("Local")).toObject();
            if (!local.contains(QStringLiteral("n"))) return false;
            if (realLoad) value = local.value(QStringLiteral("n")).toInt();
            return true;
        };
        o.titleKey = "MsgLocal";
        o.required = required;
        return o;
    }
    int value = 0;
    QList<bool> calls;
};

} // namespace

class tst_KitFile : public QObject {
    Q_OBJECT

private slots:
    void init() { g_carryMonitor = false; }

    // The gate is asked at each export and import: a structure left out is neither written,
    // expected nor marked missing; let in again, it is all three.
    void fileGateChosenAtRunTime()
    {
        auto h = descHarness(gatedDesc());
        const QByteArray test = withFloat(25, 2, 12.5f);
        const QByteArray monitor = withFloat(15, 0, 7.5f);
        h->download(0, { test, monitor });
        QJsonObject out;
        QVERIFY(h->kit->saveToJson(out));
        QVERIFY(out.contains(QStringLiteral("MRMotorTestPara")));
        QVERIFY(!out.contains(QStringLiteral("MRMotorMonitorPara")));
        QVERIFY(!h->kit->inFile(1, true));
        QVERIFY(!h->kit->inFile(1, false));
        QVERIFY(h->kit->loadFromJson(out, false));
        QVERIFY(h->kit->loadFromJson(out, true));
        QVERIFY(h->kit->importMessage().isEmpty());

        g_carryMonitor = true;
        QJsonObject both;
        QVERIFY(h->kit->saveToJson(both));
        QVERIFY(both.contains(QStringLiteral("MRMotorMonitorPara")));
        QVERIFY(!h->kit->loadFromJson(out, false));
        QCOMPARE(h->kit->importMessage(), QStringLiteral("  MsgMonitor;"));
        QVERIFY(h->kit->loadFromJson(both, true));
    }

    // Each missing structure ends its entry with its own separator.
    void importSeparators()
    {
        g_carryMonitor = true;
        ZuParaPageDesc d = gatedDesc();
        d.structs[0].separatedBy("\n");
        auto h = descHarness(d);
        QVERIFY(!h->kit->loadFromJson(QJsonObject(), false));
        QCOMPARE(h->kit->importMessage(), QStringLiteral("  MsgTest\n  MsgMonitor;"));
    }

    // A structure read only when the file holds its object: without it no failure, with it read
    // and checked as any other.
    void importedWhenPresent()
    {
        g_carryMonitor = true;
        ZuParaPageDesc d = gatedDesc();
        d.structs[1].importedWhenPresent();
        auto h = descHarness(d);
        h->download(0, { withFloat(25, 2, 12.5f), withFloat(15, 0, 7.5f) });
        QJsonObject out;
        QVERIFY(h->kit->saveToJson(out));
        QJsonObject without = out;
        without.remove(QStringLiteral("MRMotorMonitorPara"));
        QVERIFY(h->kit->loadFromJson(without, false));
        QVERIFY(h->kit->importMessage().isEmpty());
        out.remove(QStringLiteral("MRMotorTestPara"));
        QVERIFY(!h->kit->loadFromJson(out, false));
        QCOMPARE(h->kit->importMessage(), QStringLiteral("  MsgTest;"));
    }

    // A vehicle-type file gate: the structure of another vehicle kind is no part of the file.
    void fileGateByVehicleType()
    {
        ZuParaPageDesc d = gatedDesc();
        ZuGate fwOnly;
        fwOnly.vehicles = { PROTOCOL_FCS_FW, PROTOCOL_FCS_QP };
        d.structs[1].inFileWhen(fwOnly);
        auto h = descHarness(d);
        QJsonObject out;
        QVERIFY(h->kit->saveToJson(out));
        QVERIFY(!out.contains(QStringLiteral("MRMotorMonitorPara")));
        QVERIFY(h->kit->loadFromJson(out, true));
    }

    // An export gate leaves the structure out of the export only; a required gate decides
    // whether a file without it fails the import. Present, it is read either way, and an object
    // that is there but cannot be read fails and is named even where it is not required.
    void exportAndRequiredGates_data()
    {
        QTest::addColumn<bool>("written");
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("object"); // "none": removed, "bare": "VerNo" only
        QTest::addColumn<bool>("result");
        QTest::newRow("written, required, present") << true << true << "whole" << true;
        QTest::newRow("written, required, missing") << true << true << "none" << false;
        QTest::newRow("not written, required, missing") << false << true << "none" << false;
        QTest::newRow("not written, optional, present") << false << false << "whole" << true;
        QTest::newRow("not written, optional, missing") << false << false << "none" << true;
        QTest::newRow("not written, optional, unreadable") << false << false << "bare" << false;
    }
    void exportAndRequiredGates()
    {
        QFETCH(bool, written);
        QFETCH(bool, required);
        QFETCH(QString, object);
        QFETCH(bool, result);
        g_carryMonitor = true;
        ZuParaPageDesc d = gatedDesc();
        bool writing = true;
        d.structs[1].exportedWhen(ZuGate().where([&writing](PROTOCOL_TYPE, const tVer&) { return writing; }));
        d.structs[1].requiredWhen(ZuGate().where([required](PROTOCOL_TYPE, const tVer&) { return required; }));
        auto h = descHarness(d);
        h->download(0, { withFloat(25, 2, 12.5f), withFloat(15, 0, 7.5f) });
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QJsonObject monitor = file.value(QStringLiteral("MRMotorMonitorPara")).toObject();
        writing = written;
        file = QJsonObject();
        QVERIFY(h->kit->saveToJson(file));
        QCOMPARE(file.contains(QStringLiteral("MRMotorMonitorPara")), written);
        QVERIFY(file.contains(QStringLiteral("MRMotorTestPara")));
        QVERIFY(h->kit->inFile(1, false));
        QCOMPARE(h->kit->requiredInFile(1), required);

        if (object == QLatin1String("whole")) monitor.insert(QStringLiteral("ThrError_Th"), QStringLiteral("9.5"));
        if (object == QLatin1String("bare")) monitor = QJsonObject { { "VerNo", 1 } };
        if (object == QLatin1String("none"))
            file.remove(QStringLiteral("MRMotorMonitorPara"));
        else
            file.insert(QStringLiteral("MRMotorMonitorPara"), monitor);
        // A missing object is named by its title; a bare one also by the first member it lacks.
        const QString message = result        ? QString()
            : object == QLatin1String("bare") ? QStringLiteral("  MsgMonitor (ThrError_Th: MsgFileRefusalMissing);")
                                              : QStringLiteral("  MsgMonitor;");
        QCOMPARE(h->kit->loadFromJson(file, false), result);
        QCOMPARE(h->kit->importMessage(), message);
        QCOMPARE(h->kit->loadFromJson(file, true), result);
        QCOMPARE(h->kit->importMessage(), message);
        float thr = 0;
        std::memcpy(&thr, h->kit->pageCopy(1).constData(), 4);
        QCOMPARE(thr, object == QLatin1String("whole") ? 9.5f : 7.5f);
    }

    // A page object: both passes ask it, only the applying one changes it; a required object
    // that fails fails the import and is named, an optional one only stays unmarked.
    void ownFileObjects_data()
    {
        QTest::addColumn<bool>("required");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("required, present") << true << true << true << QString();
        QTest::newRow("required, missing") << true << false << false << QStringLiteral("  MsgLocal;");
        QTest::newRow("optional, present") << false << true << true << QString();
        QTest::newRow("optional, missing") << false << false << true << QString();
    }
    void ownFileObjects()
    {
        QFETCH(bool, required);
        QFETCH(bool, present);
        QFETCH(bool, result);
        QFETCH(QString, message);
        LocalObject local;
        local.value = 5;
        ZuParaPageDesc d = gatedDesc();
        d.fileObjects = { local.object(required) };
        auto h = descHarness(d);
        h->download(0, { withFloat(25, 2, 12.5f), withFloat(15, 0, 7.5f) });
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QCOMPARE(file.value(QStringLiteral("Local")).toObject().value(QStringLiteral("n")).toInt(), 5);
        QJsonObject changed;
        changed.insert(QStringLiteral("n"), 9);
        if (present)
            file.insert(QStringLiteral("Local"), changed);
        else
            file.remove(QStringLiteral("Local"));

        QCOMPARE(h->kit->loadFromJson(file, false), result);
        QCOMPARE(local.value, 5);
        QCOMPARE(h->kit->fileObjectLoaded(0), present);
        QCOMPARE(h->kit->importMessage(), message);
        QCOMPARE(h->kit->loadFromJson(file, true), result);
        QCOMPARE(local.value, present ? 9 : 5);
        QCOMPARE(local.calls, (QList<bool> { false, true }));
        h->kit->clearImportState();
        QVERIFY(!h->kit->fileObjectLoaded(0));
    }

    // A failed required object with a note: the note stands in the message in place of the
    // title, asked after the failed pass; a loaded one adds nothing.
    void fileObjectNote()
    {
        LocalObject local;
        ZuFileObject o = local.object(true);
        int asked = 0;
        o.note = [&asked, &local]() {
            ++asked;
            return QStringLiteral("  Lacks:%1;").arg(local.calls.size());
        };
        ZuParaPageDesc d = gatedDesc();
        d.fileObjects = { o };
        auto h = descHarness(d);
        h->download(0, { withFloat(25, 2, 1.f), withFloat(15, 0, 1.f) });
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QVERIFY(h->kit->loadFromJson(file, false));
        QCOMPARE(asked, 0);
        file.remove(QStringLiteral("Local"));
        QVERIFY(!h->kit->loadFromJson(file, false));
        QCOMPARE(h->kit->importMessage(), QStringLiteral("  Lacks:2;"));
        QCOMPARE(asked, 1);
    }

    // Values an import stored or the user edited stay until an upload sends them: a read the
    // user did not ask for sends nothing over them (and says so in the log), one already on its
    // way when the import came is dropped, and after an accepted upload the unasked read runs
    // and takes the controller's bytes again.
    void unaskedReadKeepsUnsentValues_data()
    {
        QTest::addColumn<bool>("ownCopy");
        QTest::addColumn<QString>("event");
        for (bool own : { false, true })
            for (const char* e : { "import", "import during read", "edit" })
                QTest::addRow("%s, %s", own ? "own copy" : "registry", e) << own << QString::fromLatin1(e);
    }
    void unaskedReadKeepsUnsentValues()
    {
        QFETCH(bool, ownCopy);
        QFETCH(QString, event);
        QJsonObject file;
        auto h = voltHarness(ownCopy, file);
        auto* box = h ? qobject_cast<QDoubleSpinBox*>(h->kit->fieldBox(0, 0)) : nullptr;
        QVERIFY(box);
        const QByteArray controller = voltBytes(11.5f);
        QCOMPARE(h->kit->pageCopy(0), controller);
        // A checking pass stores nothing: the unasked read still runs.
        QVERIFY(h->kit->loadFromJson(file, false));
        QVERIFY(!h->kit->holdsUnsent(0));

        const paratest::LogTail log;
        int sent = h->sent.size();
        if (event == QLatin1String("import during read")) {
            QVERIFY(h->kit->startDownloadUnasked(0));
            QCOMPARE(h->sent.size(), ++sent);
            QVERIFY(h->kit->loadFromJson(file, true));
            h->reply(h->replyFor(0, controller));
            QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
        } else if (event == QLatin1String("import")) {
            QVERIFY(h->kit->loadFromJson(file, true));
        } else {
            kvtest::typeInto(box, 13.5);
        }
        QVERIFY(h->kit->holdsUnsent(0));
        QVERIFY(!h->kit->startDownloadUnasked(0));
        QCOMPARE(h->sent.size(), sent);
        QVERIFY2(log.text().contains("holds values not uploaded yet"), qPrintable(log.text()));
        const double kept = event == QLatin1String("edit") ? 13.5 : 12.5;
        QCOMPARE(box->value(), kept);

        const QList<QByteArray> up = h->upload(0);
        QCOMPARE(up.size(), 1);
        QCOMPARE(up[0].mid(2, 4), withFloat(4, 0, float(kept)));
        QVERIFY(!h->kit->holdsUnsent(0));
        QVERIFY(h->kit->startDownloadUnasked(0));
        QCOMPARE(h->sent.size(), sent + 2);
        h->reply(h->replyFor(0, controller));
        QCOMPARE(h->kit->pageCopy(0), controller);
        QCOMPARE(box->value(), 11.5);
    }

    // The user's own read over values an import stored or the user typed first asks, naming the
    // structure: a No sends nothing and keeps them for the upload (logged as declined), a Yes
    // reads and takes the controller's bytes; a read over nothing unsent asks nothing, and a
    // batch's read never asks.
    void askedReadAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("ownCopy");
        QTest::addColumn<QString>("event");
        QTest::addColumn<bool>("yes");
        for (bool own : { false, true })
            for (const char* e : { "import", "edit" })
                for (bool yes : { false, true })
                    QTest::addRow("%s, %s, %s", own ? "own copy" : "registry", e, yes ? "yes" : "no")
                        << own << QString::fromLatin1(e) << yes;
    }
    void askedReadAsksBeforeReplacing()
    {
        QFETCH(bool, ownCopy);
        QFETCH(QString, event);
        QFETCH(bool, yes);
        const BoxCatcher boxes(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        const QStringList& asked = boxes.texts;
        QJsonObject file;
        auto h = voltHarness(ownCopy, file);
        auto* box = h ? qobject_cast<QDoubleSpinBox*>(h->kit->fieldBox(0, 0)) : nullptr;
        QVERIFY(box);
        const QByteArray controller = voltBytes(11.5f);
        QCOMPARE(asked, QStringList());

        if (event == QLatin1String("import"))
            QVERIFY(h->kit->loadFromJson(file, true));
        else
            kvtest::typeInto(box, 13.5);
        const double kept = event == QLatin1String("edit") ? 13.5 : 12.5;
        // A batch's read is not the user's question to answer.
        descPage(*h)->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        h->kit->startDownload(0);
        QCOMPARE(h->kit->state(0), PARA_TRANS_DOWNLOAD);
        h->kit->abandonTransfer(0);
        descPage(*h)->setTaskMode(DOWNUP_TASK_MANUAL);
        QCOMPARE(asked, QStringList());
        QVERIFY(h->kit->holdsUnsent(0));

        const paratest::LogTail log;
        const int sent = h->sent.size();
        h->kit->startDownload(0);
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(h->kit->text("MsgTest")), qPrintable(asked[0]));
        if (!yes) {
            QCOMPARE(h->sent.size(), sent);
            QCOMPARE(h->kit->state(0), PARA_TRANS_IDLE);
            QVERIFY2(log.text().contains("declined"), qPrintable(log.text()));
            QVERIFY2(!log.text().contains("ailed"), qPrintable(log.text()));
            QCOMPARE(box->value(), kept);
            QVERIFY(h->kit->holdsUnsent(0));
            const QList<QByteArray> up = h->upload(0);
            QCOMPARE(up.size(), 1);
            QCOMPARE(up[0].mid(2, 4), withFloat(4, 0, float(kept)));
            return;
        }
        QCOMPARE(h->sent.size(), sent + 1);
        h->reply(h->replyFor(0, controller));
        QCOMPARE(h->kit->pageCopy(0), controller);
        QCOMPARE(box->value(), 11.5);
        QVERIFY(!h->kit->holdsUnsent(0));
        // Nothing unsent any more: the next read asks nothing.
        h->download(0, { controller });
        QCOMPARE(asked.size(), 1);
    }

    // A download-all over values imported or typed and not uploaded yet: its check names each
    // such structure as the page's own question does; a step whose run took no Yes (a No, or an
    // automatic run that asked nothing) sends nothing, keeps them (logged as kept) and reports
    // success; a Yes reads the controller's bytes over them; with nothing unsent the check is
    // empty.
    void downloadAllOverUnsentValues_data()
    {
        QTest::addColumn<bool>("ownCopy");
        QTest::addColumn<QString>("event");
        QTest::addColumn<int>("answer"); // 0 not asked, 1 yes, 2 no
        for (bool own : { false, true })
            for (const QString& e : { QStringLiteral("import"), QStringLiteral("edit") })
                for (int answer : { 0, 1, 2 })
                    QTest::addRow("%s, %s, %s", own ? "own copy" : "registry", qPrintable(e),
                        answer == 0       ? "not asked"
                            : answer == 1 ? "yes"
                                          : "no")
                        << own << e << answer;
    }
    void downloadAllOverUnsentValues()
    {
        QFETCH(bool, ownCopy);
        QFETCH(QString, event);
        QFETCH(int, answer);
        struct Reports : DownUpTask {
            void onTaskStepSucceeded(bool isDownload) override { steps << QStringLiteral("%1:1").arg(isDownload); }
            void onTaskStepFailed(bool isDownload) override { steps << QStringLiteral("%1:0").arg(isDownload); }
            QStringList steps;
        } reports;
        const BoxCatcher boxes;
        QJsonObject file;
        auto h = voltHarness(ownCopy, file);
        auto* box = h ? qobject_cast<QDoubleSpinBox*>(h->kit->fieldBox(0, 0)) : nullptr;
        QVERIFY(box);
        const QByteArray controller = voltBytes(11.5f);
        DescPage* page = descPage(*h);
        page->setTaskHandler(&reports);
        DownUpTaskCheck check;
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        page->checkTask(true, check);
        QVERIFY(check.questions.empty());
        page->setTaskMode(DOWNUP_TASK_MANUAL);

        if (event == QLatin1String("import"))
            QVERIFY(h->kit->loadFromJson(file, true));
        else
            kvtest::typeInto(box, 13.5);
        const double kept = event == QLatin1String("edit") ? 13.5 : 12.5;
        page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        page->checkTask(true, check);
        QVERIFY(!check.refused());
        QCOMPARE(int(check.questions.size()), 1);
        QCOMPARE(check.questions[0].text, h->kit->text("MsgDownloadReplacesUnsent"));
        QCOMPARE(check.questions[0].subjects, QStringList { h->kit->text("MsgTest") });
        check.questions[0].answer = answer;
        page->takeTaskAnswers(check);

        const paratest::LogTail log;
        const int sent = h->sent.size();
        QVERIFY(page->startTaskStep(true, 0));
        if (answer == 1) {
            QCOMPARE(h->sent.size(), sent + 1);
            h->reply(h->replyFor(0, controller));
            QCOMPARE(reports.steps, QStringList { QStringLiteral("1:1") });
            QCOMPARE(box->value(), 11.5);
            QVERIFY(!h->kit->holdsUnsent(0));
        } else {
            QCOMPARE(h->sent.size(), sent);
            QCOMPARE(reports.steps, QStringList { QStringLiteral("1:1") });
            QVERIFY2(log.text().contains("holds values not uploaded yet: kept"), qPrintable(log.text()));
            QVERIFY2(!log.text().contains("ailed"), qPrintable(log.text()));
            QCOMPARE(box->value(), kept);
            QVERIFY(h->kit->holdsUnsent(0));
        }
        page->setTaskMode(DOWNUP_TASK_MANUAL);
        QCOMPARE(boxes.texts, QStringList());
        if (answer == 1) {
            // A Yes is its run's own: the next run that asks nothing keeps a new edit.
            kvtest::typeInto(box, 13.5);
            page->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
            const int before = h->sent.size();
            QVERIFY(page->startTaskStep(true, 0));
            QCOMPARE(h->sent.size(), before);
            QCOMPARE(box->value(), 13.5);
            page->setTaskMode(DOWNUP_TASK_MANUAL);
            return;
        }
        // Upload sends the kept value.
        const QList<QByteArray> up = h->upload(0);
        QCOMPARE(up.size(), 1);
        QCOMPARE(up[0].mid(2, 4), withFloat(4, 0, float(kept)));
        QVERIFY(!h->kit->holdsUnsent(0));
    }

    // An own copy whose "VerNo" is the page's: written as the page gives it, learnt from the
    // object that the applying pass takes (0 from one without it), and not learnt from an
    // object the converter refuses.
    void pageVerNoOfOwnCopy_data()
    {
        QTest::addColumn<QJsonValue>("verNo"); // undefined: the member is removed
        QTest::addColumn<QString>("posMax");
        QTest::addColumn<bool>("taken");
        QTest::addColumn<int>("learnt");
        QTest::newRow("VerNo 3") << QJsonValue(3) << "1900" << true << 3;
        QTest::newRow("VerNo 0") << QJsonValue(0) << "1900" << true << 0;
        QTest::newRow("no VerNo") << QJsonValue(QJsonValue::Undefined) << "1900" << true << 0;
        QTest::newRow("refused value") << QJsonValue(3) << "abc" << false << -1;
    }
    void pageVerNoOfOwnCopy()
    {
        QFETCH(QJsonValue, verNo);
        QFETCH(QString, posMax);
        QFETCH(bool, taken);
        QFETCH(int, learnt);
        int pageVerNo = 7;
        int read = -1;
        ZuParaStruct s { "CameraActuatorPara", 217, 9, "MsgActuator", 0,
            { ZuParaField::member("PosMax").shown("spinBox_PosMax", "label_PosMax") }, {}, {} };
        s.ownCopy().strict().fileVerNo([&pageVerNo] { return pageVerNo; }, [&read](int v) { read = v; });
        auto h = descHarness(descWith({ s }));
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QJsonObject o = file.value(QStringLiteral("Actuator")).toObject();
        QCOMPARE(o.value(QStringLiteral("VerNo")).toInt(), 7);
        QCOMPARE(o.value(QStringLiteral("PosMax")).toString(), QStringLiteral("0"));
        if (verNo.isUndefined())
            o.remove(QStringLiteral("VerNo"));
        else
            o.insert(QStringLiteral("VerNo"), verNo);
        o.insert(QStringLiteral("PosMax"), posMax);
        file.insert(QStringLiteral("Actuator"), o);
        QCOMPARE(h->kit->loadFromJson(file, false), taken);
        QCOMPARE(read, -1);
        QCOMPARE(h->kit->loadFromJson(file, true), taken);
        QCOMPARE(read, learnt);
        QCOMPARE(h->kit->isUploadable(0), taken);
    }

    // A value the converter refuses is listed as over-range, or only logged where the
    // structure says so; the object is not taken either way, and the import message names the
    // structure, the field, its value and why.
    void refusalsListedOrLogged_data()
    {
        QTest::addColumn<bool>("logged");
        QTest::newRow("listed") << false;
        QTest::newRow("logged") << true;
    }
    void refusalsListedOrLogged()
    {
        QFETCH(bool, logged);
        ZuParaStruct s { "CameraActuatorPara", 217, 9, "MsgActuator", 0,
            { ZuParaField::member("PosMax").shown("spinBox_PosMax", "label_PosMax") }, {}, {} };
        s.ownCopy().strict();
        if (logged) s.refusalsLogged();
        auto h = descHarness(descWith({ s }));
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QJsonObject o = file.value(QStringLiteral("Actuator")).toObject();
        o.insert(QStringLiteral("PosMid"), QStringLiteral("70000"));
        file.insert(QStringLiteral("Actuator"), o);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        QVERIFY(!h->kit->loadFromJson(file, true));
        const QStringList listed = *ZuKeldroInstance::instance()->getOverRangedParaInfo();
        QCOMPARE(listed, logged ? QStringList() : QStringList { QStringLiteral("Actuator-PosMid:70000") });
        QVERIFY(!h->kit->isUploadable(0));
        QCOMPARE(
            h->kit->importMessage(), QStringLiteral("  MsgActuator (PosMid \"70000\": MsgFileRefusalOutOfRange);"));
    }

    // A structure the file cannot give names the member and why in the import message, and in
    // the log in words: a member left out, an object or group of another JSON type, a value
    // an own copy refuses (integers and floats alike).
    void importNamesFieldAndWhy_data()
    {
        QTest::addColumn<QString>(
            "structure"); // "test": the self-check on the registry road, else the camera's own copy
        QTest::addColumn<QString>("member"); // empty: the object itself
        QTest::addColumn<QJsonValue>("value"); // undefined: left out
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("logged");
        const QJsonValue out(QJsonValue::Undefined);
        QTest::newRow("member left out") << "test"
                                         << "Type" << out << "  MsgTest (Type: MsgFileRefusalMissing);"
                                         << "MRMotorTestPara not taken: Type: not in the file";
        QTest::newRow("no VerNo") << "test"
                                  << "VerNo" << out << "  MsgTest (VerNo: MsgFileRefusalMissing);"
                                  << "MRMotorTestPara not taken: VerNo: not in the file";
        QTest::newRow("object a text") << "test"
                                       << "" << QJsonValue("x")
                                       << "  MsgTest (MRMotorTestPara \"x\": MsgFileRefusalNotObject);"
                                       << "MRMotorTestPara not taken: MRMotorTestPara \"x\": not an object of members";
        QTest::newRow("object null") << "test"
                                     << "" << QJsonValue(QJsonValue::Null)
                                     << "  MsgTest (MRMotorTestPara null: MsgFileRefusalNotObject);"
                                     << "MRMotorTestPara not taken: MRMotorTestPara null: not an object of members";
        QTest::newRow("integer in a list")
            << "camera"
            << "PosMax" << QJsonValue(QJsonArray { 1500 }) << "  MsgActuator (PosMax [1500]: MsgFileRefusalNotNumber);"
            << "Actuator not taken: PosMax [1500]: not a number";
        QTest::newRow("integer as NaN") << "camera"
                                        << "PosMax" << QJsonValue("NaN")
                                        << "  MsgActuator (PosMax \"NaN\": MsgFileRefusalNotWhole);"
                                        << "Actuator not taken: PosMax \"NaN\": not a whole number";
        QTest::newRow("integer of 40 digits, shown whole")
            << "camera"
            << "PosMax" << QJsonValue(QString(40, QLatin1Char('8')))
            << "  MsgActuator (PosMax \"" + QString(40, QLatin1Char('8')) + "\": MsgFileRefusalOutOfRange);"
            << "Actuator not taken: PosMax \"" + QString(40, QLatin1Char('8')) + "\": outside 0 to 65535";
        QTest::newRow("integer of 41 digits, cut") << "camera"
                                                   << "PosMax" << QJsonValue(QString(41, QLatin1Char('8')))
                                                   << "  MsgActuator (PosMax \"" + QString(39, QLatin1Char('8'))
                + QChar(0x2026) + "\": MsgFileRefusalOutOfRange);"
                                                   << "Actuator not taken: PosMax \"" + QString(39, QLatin1Char('8'))
                + QChar(0x2026) + "\": outside 0 to 65535";
        QTest::newRow("integer member left out") << "camera"
                                                 << "Unload" << out << "  MsgActuator (Unload: MsgFileRefusalMissing);"
                                                 << "Actuator not taken: Unload: not in the file";
    }
    void importNamesFieldAndWhy()
    {
        QFETCH(QString, structure);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, shown);
        QFETCH(QString, logged);
        // The log's English, as the program loads it at its start.
        QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
        const bool test = structure == QLatin1String("test");
        ZuParaStruct camera { "CameraActuatorPara", 217, 9, "MsgActuator", 0,
            { ZuParaField::member("PosMax").shown("spinBox_PosMax", "label_PosMax") }, {}, {} };
        camera.ownCopy().strict().refusalsLogged();
        auto h = descHarness(test ? gatedDesc() : descWith({ camera }));
        if (test) h->download(0, { withFloat(25, 2, 12.5f), withFloat(15, 0, 7.5f) });
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        const QString object = test ? QStringLiteral("MRMotorTestPara") : QStringLiteral("Actuator");
        if (member.isEmpty()) {
            file.insert(object, value);
        } else {
            QJsonObject o = file.value(object).toObject();
            if (value.isUndefined())
                o.remove(member);
            else
                o.insert(member, value);
            file.insert(object, o);
        }
        const LogTail log;
        QVERIFY(!h->kit->loadFromJson(file, false));
        QCOMPARE(h->kit->importMessage(), shown);
        QVERIFY(!log.text().contains(QLatin1String("not taken")));
        QVERIFY(!h->kit->loadFromJson(file, true));
        QCOMPARE(h->kit->importMessage(), shown);
        QVERIFY2(log.text().contains("Import: the file's " + logged), qPrintable(log.text()));
    }

    // A gated page object is neither written nor read.
    void gatedFileObjectLeftOut()
    {
        LocalObject local;
        ZuFileObject o = local.object(true);
        o.gate.vehicles = { PROTOCOL_FCS_FW };
        ZuParaPageDesc d = gatedDesc();
        d.fileObjects = { o };
        auto h = descHarness(d);
        h->download(0, { withFloat(25, 2, 1.f), withFloat(15, 0, 1.f) });
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QVERIFY(!file.contains(QStringLiteral("Local")));
        QVERIFY(h->kit->loadFromJson(file, false));
        QVERIFY(local.calls.isEmpty());
    }

    // The file's entries of one value of the controller name one place: a page's own object of
    // a record (declared on its file object) and the record's channel in the family's object.
    void valuePlaces_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("place");
        const QString pwm9 = QString::number(zucat::channelWireId(zucat::family(zucat::ActuatorPwm), 9));
        const QString pwm5 = QString::number(zucat::channelWireId(zucat::family(zucat::ActuatorPwm), 5));
        const QString reverse = QString::number(zuMemberPlace("ActuatorPWMInfo.PWM1", "Reverse").offset);
        const QString volt = QString::number(zuMemberPlace("MRMotorTestPara", "Volt_Std").offset);
        QTest::newRow("own object") << "Actuator_PWM9_MR.Direction" << pwm9 + ":" + reverse;
        QTest::newRow("its channel in the family") << "ActuatorPWMInfo.PWM9.Reverse" << pwm9 + ":" + reverse;
        QTest::newRow("another channel") << "ActuatorPWMInfo.PWM5.Reverse" << pwm5 + ":" + reverse;
        QTest::newRow("registry structure")
            << "MRMotorTestPara.Volt_Std" << QString::number(zucat::find("MRMotorTestPara")->wireId) + ":" + volt;
        QTest::newRow("channel outside the family") << "ActuatorPWMInfo.PWM99.Reverse"
                                                    << "";
        QTest::newRow("no such member") << "Actuator_PWM9_MR.Reverse"
                                        << "";
        QTest::newRow("another page's object") << "IMUFilter.IMUAcceleration"
                                               << "";
    }
    void valuePlaces()
    {
        QFETCH(QString, path);
        QFETCH(QString, place);
        auto h = descHarness(channelDesc());
        QCOMPARE(h->kit->valuePlace(path), place);
    }

    // The checking pass of an import changes no value of the page (the import states it clears
    // at its start are no values); a change is named by its structure, a family's by its channel.
    void checkingPassChangesNoValue()
    {
        auto h = descHarness(channelDesc());
        const QByteArray record(9, '\x05');
        QVERIFY(h->kit->apply(0, reinterpret_cast<const uchar*>(record.constData()), 9, true));
        QVERIFY(h->kit->storeChannel(1, 5, record));
        const QByteArray test = withFloat(25, 2, 12.5f);
        QVERIFY(h->kit->apply(2, reinterpret_cast<const uchar*>(test.constData()), 25, true));
        const QByteArray state = h->kit->saveState();
        QJsonObject file;
        QVERIFY(h->kit->saveToJson(file));
        QVERIFY(h->kit->loadFromJson(file, false));
        QCOMPARE(h->kit->stateChanges(state), QStringList());
        QVERIFY(h->kit->storeChannel(1, 6, record));
        QVERIFY(h->kit->apply(0, reinterpret_cast<const uchar*>(test.constData()), 9, true));
        QCOMPARE(h->kit->stateChanges(state),
            (QStringList { QStringLiteral("ActuatorPWMInfo.PWM9"), QStringLiteral("ActuatorPWMInfo.PWM6") }));
        QVERIFY(h->kit->restoreState(state));
        QCOMPARE(h->kit->stateChanges(state), QStringList());
    }
};

KV_TEST(tst_KitFile)
#include "tst_kitfile.moc"
