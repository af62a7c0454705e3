// The extended-peripherals page: what the controller model and firmware show and run, the COM
// captions, the serial-port chain with its function codes, write results and time-out, the
// export by model, the actuator's channel and file object, the reasons of refused tachometer
// and starter writes, and the import outcome per missing block.
#include "extprefparaform.h"
#include "kvtest.h"
#include "pagesimsupport.h"
#include "paraconformance.h"
#include "testpages.h"

#include "gnctelemetryencoder.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zumsgtipform.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Builds a port record as the controller would report it: byte 0 and whatever is not overwritten
// come from the page's default record, byte 1 is the receive code, byte 2 the send code, bytes 3
// to 6 the baud rate and byte 7 the port type. The baud rate is copied in host byte order, so on a
// little-endian machine 57600 (0xE100) becomes 00 E1 00 00.
QByteArray portRecord(int port, int rx, int tx, quint32 baud, int type = 0)
{
    QByteArray b = ExtPrefParaForm::defaultPortRecord(port);
    b[1] = char(rx);
    b[2] = char(tx);
    b.replace(3, 4, QByteArray(reinterpret_cast<const char*>(&baud), 4));
    b[7] = char(type);
    return b;
}

// Wraps a payload into a record under one of the controller's own ids, such as 0xDF or 0x6A.
// Control parameters do not go through here; the tests answer those with downloadReply.
QByteArray own(quint8 id, const QByteArray& data)
{
    return gncsupport::record(id, data.constData(), data.size());
}

// One harness with a page for a given vehicle type, model code and firmware 2.minor.patch. The
// version lives in the ZuKeldroInstance singleton and not in the page, so two Page objects alive
// at once would share it, and the one made last would decide.
struct Page {
    Page(PROTOCOL_TYPE type, quint8 code, quint8 minor = 19, quint8 patch = 0, const QString& kv = QString())
    {
        // The page has to exist before setVersion, which calls updateGNCVerType on it.
        h = makeHarness(extPrefPage, kitOf<ExtPrefParaForm>, type, kv);
        setVersion(code, 2, minor, patch);
    }
    // Puts the singleton's version back to all zeros, so the model of one row does not leak into
    // the next. The body runs before h is destroyed, so the page is still alive here but is not
    // told of the change.
    ~Page()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    // Stores the version first and then has the page adapt to it: updateGNCVerType takes no
    // argument, so the new version must already be in the singleton when it runs. Major is 2 for
    // every Page built by the constructor.
    void setVersion(quint8 code, quint8 major, quint8 minor, quint8 patch)
    {
        const tVer v { code, major, minor, patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        page()->updateGNCVerType();
    }
    // An unchecked cast: it holds as long as the harness is made with extPrefPage and the kit
    // accessor for ExtPrefParaForm, as the constructor does.
    ExtPrefParaForm* page() const { return static_cast<ExtPrefParaForm*>(h->page.get()); }
    ZuParaPageKit* kit() const { return h->kit; }
    // Looks a child up by object name and type and gives null when either does not match. Asking
    // for QWidget matches any widget class, which is how the visibility and enabled checks reach
    // labels, combo boxes and buttons alike.
    template <class T> T* find(const char* name) const { return page()->findChild<T*>(QLatin1String(name)); }
    // The port of the serial request in flight (0: none).
    int requestedPort() const
    {
        // Reads the port from the last record sent: byte 0 is the id (0xDF read, 0xDE write) and
        // byte 2 the first payload byte, the port. It does not look at the kit's state, so it is
        // meaningful while a chain runs; after a chain over 4 and 5 has ended it would still give
        // 5.
        if (h->sent.isEmpty()) return 0;
        const QByteArray r = h->sent.last();
        if (quint8(r[0]) == 0xDF) return quint8(r[2]);
        if (quint8(r[0]) == 0xDE) return quint8(r[2]);
        return 0;
    }
    // Answers the serial download chain port by port; the ports asked, in order.
    QList<int> downloadPorts(const QHash<int, QByteArray>& records = {})
    {
        // Each reply makes the kit either send the next read or end the chain, so the loop follows
        // the kit's own order instead of assuming one. Ports without an entry in the argument are
        // answered with receive code 2, send code 0x82 and 57600 baud, values that differ from the
        // defaults of a page that was never filled.
        QList<int> asked;
        h->kit->startDownload(ExtPrefParaForm::SerialGroup);
        // The guard bounds the loop: a chain that never ended would give a list of eight ports and
        // fail the comparison instead of hanging the run.
        for (int guard = 0; guard < 8 && kit()->state(ExtPrefParaForm::SerialGroup) == PARA_TRANS_DOWNLOAD; ++guard) {
            const int port = requestedPort();
            asked << port;
            h->reply(own(0xDF, records.value(port, portRecord(port, 2, 0x82, 57600))));
        }
        return asked;
    }
    // Owns the harness, and through it the page. The pointers given out by page(), kit() and
    // find() are valid only as long as this Page.
    std::unique_ptr<Harness> h;
};

} // namespace

// Qt Test runs a slot once for each row its _data partner adds. The tests build a new Page each
// time, so what can carry over between rows is the state of the ZuKeldroInstance singleton:
// version, registry, over-range list and language. A test that changes any of these has to put it
// back.
class tst_ExtPrefPara : public QObject {
    Q_OBJECT

private slots:
    // Message boxes are answered with Ok on their own, since a modal box would otherwise wait for
    // a user and block the run.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    // The over-range list sits in the singleton and outlives the page. Without this, entries left
    // by one row would be counted in a later one; actuatorImport compares the list's exact size.
    void cleanup() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    void everyWidgetFound()
    {
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW }) {
            Page p(type, 9);
            // On failure the message carries the object names that were not found, joined with
            // spaces, which points directly at a renamed or removed widget in the form.
            QVERIFY2(p.kit()->missingWidgets().isEmpty(), qPrintable(p.kit()->missingWidgets().join(QLatin1Char(' '))));
        }
    }

    // Rows, steps, the actuator channel and the generator-speed group by model and firmware.
    void versionLayout_data()
    {
        // The type numbers are the vehicle codes: 1 for MR, 2 for FW, and 3 for QP in later
        // tables. In these rows the batch has four steps exactly where the generator-speed group
        // is shown, and three where it is not. For MR the firmware decides that (2.18.9 shows it,
        // 2.19.0 does not), while FW shows it on 2.19.0 as well.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("patch"); // 2.18.patch, or 2.19.0 when negative
        QTest::addColumn<int>("steps");
        QTest::addColumn<int>("channel");
        QTest::addColumn<bool>("genSpeed");
        QTest::addColumn<bool>("com4");
        QTest::addColumn<bool>("com7");
        QTest::addColumn<bool>("portType");
        QTest::newRow("MR 9 2.19.0") << 1 << 9 << -1 << 3 << 10 << false << false << false << false;
        QTest::newRow("MR 9 2.18.9") << 1 << 9 << 9 << 4 << 10 << true << false << false << false;
        QTest::newRow("MR 23") << 1 << 23 << -1 << 3 << 10 << false << true << false << false;
        QTest::newRow("MR 41") << 1 << 41 << -1 << 3 << 15 << false << true << false << true;
        QTest::newRow("MR 48 2.18.9") << 1 << 48 << 9 << 4 << 15 << true << true << true << false;
        QTest::newRow("MR 6") << 1 << 6 << -1 << 3 << 10 << false << true << false << false;
        QTest::newRow("FW 42 2.19.0") << 2 << 42 << -1 << 4 << 15 << true << true << false << true;
        QTest::newRow("FW 10 2.18.9") << 2 << 10 << 9 << 4 << 10 << true << false << false << false;
    }
    void versionLayout()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, code);
        QFETCH(int, patch);
        // A negative patch selects 2.19.0 and any other value 2.18.patch: -1 gives minor 19 and
        // patch 0, 9 gives minor 18 and patch 9.
        Page p(type, quint8(code), patch < 0 ? 19 : 18, quint8(patch < 0 ? 0 : patch));
        p.page()->resize(1000, 700);
        p.page()->show();
        QTEST(p.kit()->taskStepCount(true), "steps");
        // The box shows the output channel of the actuator, 15 for codes 41, 42 and 48 and 10 for
        // the other codes in the table.
        QTEST(p.find<QSpinBox>("spinBox_NumValue")->value(), "channel");
        // isVisibleTo(page) asks whether the widget would be seen if the page were, so a hidden
        // parent between the two counts as well, and the result does not depend on the window
        // being on screen.
        QTEST(p.page()->group(ExtPrefParaForm::GenSpeedGroup)->isVisibleTo(p.page()), "genSpeed");
        QTEST(p.find<QWidget>("cmb_Com4RxFunValue")->isVisibleTo(p.page()), "com4");
        QTEST(p.find<QWidget>("label_Com7BaudRate")->isVisibleTo(p.page()), "com7");
        QTEST(p.find<QWidget>("cmb_Com5PortTypeValue")->isVisibleTo(p.page()), "portType");
        // The camera frame for multirotors, the engine groups for the others.
        QCOMPARE(p.page()->cameraFrame()->isVisibleTo(p.page()), type == PROTOCOL_FCS_MR);
        QCOMPARE(p.page()->group(ExtPrefParaForm::TachGroup)->isVisibleTo(p.page()), type != PROTOCOL_FCS_MR);
        QCOMPARE(p.page()->group(ExtPrefParaForm::StarterGroup)->isVisibleTo(p.page()), type != PROTOCOL_FCS_MR);
    }

    void comCaptions_data()
    {
        // Code 23 is the one row with its own COM4 caption, and COM5 has three variants: 9, 23 and
        // 42 share one, 48 has another and code 30 stands for the models without a special case.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("com4");
        QTest::addColumn<QString>("com5");
        QTest::newRow("9") << 9 << "LabRPM2API"
                           << "LabCOM5RxFeature";
        QTest::newRow("23") << 23 << "LabCom4RxFeature"
                            << "LabCOM5RxFeature";
        QTest::newRow("42") << 42 << "LabRPM2API"
                            << "LabCOM5RxFeature";
        QTest::newRow("48") << 48 << "LabRPM2API"
                            << "LabFUN1Rcv";
        QTest::newRow("other") << 30 << "LabRPM2API"
                               << "LabFUNCRcv";
    }
    void comCaptions()
    {
        QFETCH(int, code);
        // value(0) gives an empty string for an empty list, so a model without captions fails the
        // comparison instead of reading out of bounds. Only the first caption is compared by text;
        // the sizes checked below hold the number of captions the same for each model.
        QTEST(ExtPrefParaForm::com4Captions(code).value(0), "com4");
        QTEST(ExtPrefParaForm::com5Captions(code).value(0), "com5");
        QCOMPARE(ExtPrefParaForm::com4Captions(code).size(), 3);
        QCOMPARE(ExtPrefParaForm::com5Captions(code).size(), 4);
    }

    // The request each batch step sends: the record id and, for control parameters, the id.
    void batchSteps_data()
    {
        // Values such as 0xDF, 0x6A and 0x60 are record ids of their own, while 249, 240 and 217
        // are control-parameter ids that travel inside a 0xFD record. 249 is the generator-speed
        // read, which is why it appears with MR 2.18.9 and with FW but not with MR 2.19.0.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("patch"); // 2.18.patch, or 2.19.0 when negative
        QTest::addColumn<QList<int>>("requests");
        QTest::newRow("MR 3 steps") << 1 << -1 << QList<int> { 0xDF, 240, 217 };
        QTest::newRow("MR 4 steps") << 1 << 9 << QList<int> { 0xDF, 249, 240, 217 };
        QTest::newRow("FW") << 2 << -1 << QList<int> { 0xDF, 249, 0x6A, 0x60 };
    }
    void batchSteps()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, patch);
        QFETCH(QList<int>, requests);
        // The code is 8 plus the vehicle code, so MR gets model 9 and FW model 10. The choice
        // matters for the expected list: model 9 reads its actuator under 217, whereas model 41
        // would ask for 239.
        Page p(type, quint8(8 + protocolTypeCode(type)), patch < 0 ? 19 : 18, quint8(patch < 0 ? 0 : patch));
        QCOMPARE(p.kit()->taskStepCount(true), requests.size());
        // The steps are run in batch mode, as a download of all pages would do, and the mode is
        // set back to manual at the end.
        p.page()->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        for (int step = 0; step < requests.size(); ++step) {
            // No reply is given between steps, so each one has to send its request even though the
            // one before it is still unanswered.
            QVERIFY(p.page()->startTaskStep(true, step));
            const QByteArray r = p.h->sent.last();
            // A record starting with 0xFD only says that a control parameter is asked for, so the
            // parameter id is taken from the decoded request. For any other record the first byte
            // is the id itself: 0xDF is compared as 0xDF, while a 0xFD record for the generator
            // speed is compared as 249.
            const int got = quint8(r[0]) == 0xFD ? p.h->last().id : quint8(r[0]);
            QCOMPARE(got, requests[step]);
        }
        // A step index equal to the count must be refused, since that is how a caller stepping
        // through the batch learns that the page is done.
        QVERIFY(!p.page()->startTaskStep(true, requests.size()));
        p.page()->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // Ports asked by a download chain, by model.
    void chainOrder_data()
    {
        // COM2 is in no row: it is never asked for, although most models export it. COM7 belongs
        // to the chain of 42 and 48, and for 42 even though the COM7 baud-rate label is hidden on
        // that model.
        QTest::addColumn<int>("code");
        QTest::addColumn<QList<int>>("ports");
        QTest::newRow("9") << 9 << QList<int> { 4, 5 };
        QTest::newRow("42") << 42 << QList<int> { 4, 5, 7 };
        QTest::newRow("48") << 48 << QList<int> { 4, 5, 7 };
        QTest::newRow("24") << 24 << QList<int> { 4, 5 };
    }
    void chainOrder()
    {
        QFETCH(int, code);
        QFETCH(QList<int>, ports);
        Page p(PROTOCOL_FCS_MR, quint8(code));
        // Besides checking the order this fills every port of the chain, which the upload below
        // needs: with a port unread the upload would send nothing.
        QCOMPARE(p.downloadPorts(), ports);
        QCOMPARE(p.kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
        // The upload walks the same ports.
        const int before = p.h->sent.size();
        p.kit()->startUpload(ExtPrefParaForm::SerialGroup);
        QList<int> uploaded;
        // The write chain advances only on an accepted result, so each request is answered with
        // the single byte 0. Any other answer would end the loop after the first port.
        for (int guard = 0; guard < 8 && p.kit()->state(ExtPrefParaForm::SerialGroup) == PARA_TRANS_UPLOAD; ++guard) {
            uploaded << p.requestedPort();
            p.h->reply(own(0xDE, QByteArray(1, '\0')));
        }
        QCOMPARE(uploaded, ports);
        // Exactly one record per port: a repeated write, or an extra read after the write, would
        // show here even if the order of the ports were right.
        QCOMPARE(p.h->sent.size() - before, ports.size());
    }

    // Send codes: a flagged code shows its item and travels unchanged; an edit sets the flag.
    void functionCodes()
    {
        Page p(PROTOCOL_FCS_MR, 42);
        // Send code 0x85 is the flag 0x80 plus code 5 and belongs to item 4; 0x80 alone is code 0
        // and item 0. Receive codes carry no flag: 7 is item 6. Item and code are not the same
        // number, in these tests 0 is item 0, 2 item 1, 3 item 2 and 4 item 3. COM7 is also asked
        // on this model and gets the default answer.
        p.downloadPorts({ { 5, portRecord(5, 7, 0x85, 115200) }, { 4, portRecord(4, 0, 0x80, 115200) } });
        auto* tx5 = p.find<QComboBox>("cmb_Com5TxFunValue");
        QCOMPARE(tx5->currentIndex(), 4); // the reserved item
        auto* rx5 = p.find<QComboBox>("cmb_Com5RxFunValue");
        QCOMPARE(rx5->currentIndex(), 6);
        auto* tx4 = p.find<QComboBox>("cmb_Com4TxFunValue");
        QCOMPARE(tx4->currentIndex(), 0);
        // Item 1 stands for code 2, so the record must go out with 0x80 + 2 = 0x82, as checked
        // below.
        tx4->setCurrentIndex(1); // forwarding
        QHash<int, QByteArray> up;
        p.kit()->startUpload(ExtPrefParaForm::SerialGroup);
        for (int guard = 0; guard < 8 && p.kit()->state(ExtPrefParaForm::SerialGroup) == PARA_TRANS_UPLOAD; ++guard) {
            // The record has to be taken before the reply, because the reply makes the kit send
            // the next port and sent.last() then is another record. mid(2) drops the id and the
            // byte after it, so the offsets are those of portRecord: 0 port, 1 receive code, 2
            // send code.
            up.insert(p.requestedPort(), p.h->sent.last().mid(2));
            p.h->reply(own(0xDE, QByteArray(1, '\0')));
        }
        QCOMPARE(quint8(up.value(4).at(2)), quint8(0x82));
        // COM5 was not edited, so both its codes must go back exactly as they were reported.
        QCOMPARE(quint8(up.value(5).at(2)), quint8(0x85));
        QCOMPARE(quint8(up.value(5).at(1)), quint8(7));
        // The baud rate of a port travels as received when no box edits it.
        quint32 baud = 0;
        // The rate starts at the odd offset 3, so it is copied out instead of being read through a
        // cast pointer. This page is built without a kvconfig and its box cannot hold 115200; the
        // value survives only if the record, and not the box, is the source for a port nobody
        // edited.
        std::memcpy(&baud, p.kit()->confirmed(ExtPrefParaForm::Com5).constData() + 3, 4);
        QCOMPARE(baud, 115200u);
        // The lengths of the two code lists are fixed here because a combo index is translated
        // through them; an added or dropped code would shift the meaning of the items after it.
        QCOMPARE(ExtPrefParaForm::rxFunctionCodes().size(), size_t(18));
        QCOMPARE(ExtPrefParaForm::txFunctionCodes().size(), size_t(14));
    }

    // The baud-rate boxes show no value before a read and then what a port reports.
    void baudRateShown()
    {
        QTemporaryDir dir;
        // This page gets an assembled kvconfig, which supplies the real box ranges. The directory
        // is declared before the page and so is removed after it.
        Page p(PROTOCOL_FCS_MR, 9, 19, 0, assembledKvConfig(dir.path()));
        auto* box = p.find<QSpinBox>("spinBox_Com5BaudRateValue");
        // The maximum shows that the kvconfig was applied; with the range of a page without one,
        // 115200 would be cut off and the checks below would fail for another reason.
        QCOMPARE(box->maximum(), 921600);
        // The text is compared and not the value: a spin box always has some number inside, and
        // what counts is that the user sees none before the first read.
        QCOMPARE(box->text(), QString());
        p.downloadPorts({ { 5, portRecord(5, 0, 0x80, 115200) } });
        QCOMPARE(box->value(), 115200);
        // A second read must replace the value shown, so a box that is filled only the first time
        // would fail here.
        p.downloadPorts({ { 5, portRecord(5, 0, 0x80, 57600) } });
        QCOMPARE(box->value(), 57600);
    }

    // A write result: only an accepted write confirms its own port and goes on; a refusal or a
    // reply that does not parse ends the chain as a failure, the confirmed records kept, except
    // that results 1 and 2 turn the refused port's functions off.
    void writeResults_data()
    {
        // The reply is the whole payload of the write result. The malformed row holds two zero
        // bytes: its first byte would mean accepted, so it is the length alone that must make it
        // fail.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("functionsOff");
        QTest::newRow("0") << QByteArray(1, '\0') << true << false;
        QTest::newRow("1") << QByteArray(1, '\1') << false << true;
        QTest::newRow("2") << QByteArray(1, '\2') << false << true;
        QTest::newRow("3") << QByteArray(1, '\3') << false << false;
        QTest::newRow("malformed") << QByteArray(2, '\0') << false << false;
    }
    void writeResults()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, accepted);
        Page p(PROTOCOL_FCS_MR, 42);
        // Every port now holds receive code 2, send code 0x82 and 57600 baud, the state that a
        // refused write has to leave or partly reset.
        p.downloadPorts();
        const QByteArray before4 = p.kit()->confirmed(ExtPrefParaForm::Com4);
        const QByteArray before5 = p.kit()->confirmed(ExtPrefParaForm::Com5);
        // Gives COM5 a pending edit as well. When the COM4 write is accepted, this edit must not
        // slip into COM5's confirmed record, which would happen if the whole group were confirmed
        // at once.
        p.find<QSpinBox>("spinBox_Com5BaudRateValue")->setValue(90); // no kvconfig: 0..100
        // Item 3 is receive code 4, which is the byte expected in COM4's confirmed record after an
        // accepted write.
        p.find<QComboBox>("cmb_Com4RxFunValue")->setCurrentIndex(3);
        p.kit()->startUpload(ExtPrefParaForm::SerialGroup);
        QCOMPARE(p.requestedPort(), 4);
        // The count is taken with the COM4 request already sent, so one more record means that the
        // chain went on to COM5 and no more means that it stopped.
        const int sent = p.h->sent.size();
        p.h->reply(own(0xDE, reply));
        if (accepted) {
            QCOMPARE(p.requestedPort(), 5);
            QCOMPARE(p.h->sent.size(), sent + 1);
            QCOMPARE(quint8(p.kit()->confirmed(ExtPrefParaForm::Com4)[1]), quint8(4));
            // COM5 is confirmed only by its own accepted write.
            QCOMPARE(p.kit()->confirmed(ExtPrefParaForm::Com5), before5);
        } else {
            QFETCH(bool, functionsOff);
            QCOMPARE(p.h->sent.size(), sent);
            QCOMPARE(p.kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
            // The expected record starts from what was read. Results 1 and 2 change just the two
            // function bytes, to receive code 0 and send code 0x80 (the flag with code 0); port,
            // baud rate and type stay. With result 3 or a malformed reply nothing changes.
            QByteArray want4 = before4;
            if (functionsOff) {
                want4[1] = 0;
                want4[2] = char(0x80);
            }
            QCOMPARE(p.kit()->confirmed(ExtPrefParaForm::Com4), want4);
            // The user's choice of item 3 is dropped in either case: the box shows item 0 when the
            // functions were turned off, otherwise item 1, which is the confirmed receive code 2.
            QCOMPARE(p.find<QComboBox>("cmb_Com4RxFunValue")->currentIndex(), functionsOff ? 0 : 1);
            QCOMPARE(p.kit()->confirmed(ExtPrefParaForm::Com5), before5);
        }
    }

    // A read reply that does not parse ends the chain red; nothing is applied.
    void malformedReadReply()
    {
        Page p(PROTOCOL_FCS_MR, 9);
        p.kit()->startDownload(ExtPrefParaForm::SerialGroup);
        // The first byte is 4, the port that was asked for, so the reply is not rejected for
        // naming another port; five bytes are too short for a port record, which is at least eight
        // bytes long.
        p.h->reply(own(0xDF, QByteArray(5, '\4')));
        QCOMPARE(p.kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
        // The failed read must not mark the port as filled. The upload tried next therefore sends
        // nothing, and the controller keeps its settings.
        QVERIFY(!p.kit()->isUploadable(ExtPrefParaForm::Com4));
        const int sent = p.h->sent.size();
        p.kit()->startUpload(ExtPrefParaForm::SerialGroup);
        QCOMPARE(p.h->sent.size(), sent);
    }

    // A time-out puts the confirmed records back on the widgets (a port not read shows no
    // value); the ports not read stay unuploadable, so no default record reaches the controller.
    void timeOutRestoresAndForbids()
    {
        Page p(PROTOCOL_FCS_MR, 42);
        p.kit()->startDownload(ExtPrefParaForm::SerialGroup);
        // COM4 is answered and the chain moves on to COM5, so the time-out falls in the middle,
        // with one port confirmed and two never read.
        p.h->reply(own(0xDF, portRecord(4, 3, 0x84, 38400)));
        QCOMPARE(p.requestedPort(), 5);
        QVERIFY(p.h->timer->active);
        // The timer is running for the COM5 request with a limit of 1000 ms; the harness keeps the
        // last interval so that no real waiting is needed.
        QCOMPARE(p.h->timer->lastMs, 1000);
        // An edit made while the chain runs. After the time-out the box must be back at item 2,
        // which is the receive code 3 that COM4 reported.
        p.find<QComboBox>("cmb_Com4RxFunValue")->setCurrentIndex(5);
        BoxCatcher boxes;
        p.kit()->onTimeout();
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(p.find<QComboBox>("cmb_Com4RxFunValue")->currentIndex(), 2);
        QCOMPARE(p.find<QComboBox>("cmb_Com5RxFunValue")->currentIndex(), -1);
        QCOMPARE(p.kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
        const int sent = p.h->sent.size();
        // COM4 was read, yet the upload sends nothing at all: one unread port is enough to hold
        // back the whole group.
        p.kit()->startUpload(ExtPrefParaForm::SerialGroup);
        QCOMPARE(p.h->sent.size(), sent);
        // No timer in a batch.
        p.page()->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        // The flag is cleared by hand so that the check after the batch step can tell a timer
        // started by that step from one left over by the manual download.
        p.h->timer->active = false;
        p.page()->startTaskStep(true, 0);
        QVERIFY(!p.h->timer->active);
        p.page()->setTaskMode(DOWNUP_TASK_MANUAL);
    }

    // While the serial chain runs no other group can send (a request mid-chain stalled it).
    void chainLocksOtherButtons()
    {
        // Firmware 2.18.9 is used because on a multirotor the generator-speed group, whose button
        // is among those checked, is shown with it and not with 2.19.0.
        Page p(PROTOCOL_FCS_MR, 42, 18, 9);
        p.kit()->startDownload(ExtPrefParaForm::SerialGroup);
        for (const char* b : { "btn_CameraInfoDownload", "btn_CameraInfoSignalUpload", "btn_GeneratorSpeedDownload" })
            QVERIFY2(!p.find<QWidget>(b)->isEnabled(), b);
        p.h->reply(own(0xDF, portRecord(4, 0, 0x80, 115200)));
        p.h->reply(own(0xDF, portRecord(5, 0, 0x80, 115200)));
        // Two of three ports have answered here. The lock has to last for the whole chain and not
        // just for one request, so the button is still disabled until the reply for COM7 arrives.
        QVERIFY(!p.find<QWidget>("btn_CameraInfoDownload")->isEnabled());
        p.h->reply(own(0xDF, portRecord(7, 0, 0x80, 115200)));
        QCOMPARE(p.kit()->state(ExtPrefParaForm::SerialGroup), PARA_TRANS_IDLE);
        QVERIFY(p.find<QWidget>("btn_CameraInfoDownload")->isEnabled());
    }

    // A registry entry made valid elsewhere does not let this page upload what it never filled.
    void uploadNeedsThisPagesFill()
    {
        Page p(PROTOCOL_FCS_MR, 9);
        const QString key = QStringLiteral("Taluno.keldro.adjctrl.CameraInfoCtrlPara");
        // Sets the valid flag in the shared registry directly, as another page using the same
        // entry could. The page under test has read nothing, so its own copy holds no values from
        // the controller.
        ZuKeldroInstance::instance()->paraManage.setParaValid(key, true);
        BoxCatcher boxes;
        const int sent = p.h->sent.size();
        p.kit()->startUpload(ExtPrefParaForm::CameraGroup);
        QCOMPARE(p.h->sent.size(), sent);
        // The refusal is not silent: one message box appears, and no record is sent.
        QCOMPARE(boxes.texts.size(), 1);
        // The registry outlives the page, so the flag is taken back before the next test.
        ZuKeldroInstance::instance()->paraManage.setParaValid(key, false);
    }

    // The serial-port object by model: COM2 unless 47-49, PortType for 41-43, COM7 for both.
    void exportByModel_data()
    {
        // The rows include the neighbours of both ranges (40 and 44 around 41-43, 46 and 50 around
        // 47-49), where a wrong comparison would show, and the two ends of the one-byte code, 0
        // and 255.
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("com2");
        QTest::addColumn<bool>("portType");
        QTest::addColumn<bool>("com7");
        QTest::newRow("0") << 0 << true << false << false;
        QTest::newRow("9") << 9 << true << false << false;
        QTest::newRow("40") << 40 << true << false << false;
        QTest::newRow("41") << 41 << true << true << true;
        QTest::newRow("42") << 42 << true << true << true;
        QTest::newRow("43") << 43 << true << true << true;
        QTest::newRow("44") << 44 << true << false << false;
        QTest::newRow("46") << 46 << true << false << false;
        QTest::newRow("47") << 47 << false << false << true;
        QTest::newRow("48") << 48 << false << false << true;
        QTest::newRow("49") << 49 << false << false << true;
        QTest::newRow("50") << 50 << true << false << false;
        QTest::newRow("255") << 255 << true << false << false;
    }
    void exportByModel()
    {
        QFETCH(int, code);
        Page p(PROTOCOL_FCS_MR, quint8(code));
        // COM4 and COM5 get different values, so mixed-up ports would be noticed. COM7, where the
        // model has it, is answered with the default of downloadPorts.
        p.downloadPorts({ { 4, portRecord(4, 3, 0x84, 230400) }, { 5, portRecord(5, 4, 0x83, 9600, 1) } });
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        const QJsonObject o = json.value(QStringLiteral("GNCSerialPortConfig")).toObject();
        QCOMPARE(o.value(QStringLiteral("VerNo")).toInt(), 1);
        // The number in front of a member name is the port number less one: 1ComIndex is COM2, 3
        // stands for COM4, 4 for COM5 and 6 for COM7.
        QTEST(o.contains(QStringLiteral("1ComIndex")), "com2");
        QTEST(o.contains(QStringLiteral("4PortType")), "portType");
        QTEST(o.contains(QStringLiteral("6ComIndex")), "com7");
        QCOMPARE(o.value(QStringLiteral("3ReceiveFeature")).toString(), QStringLiteral("3"));
        // Send codes are written in decimal with the flag left in: 0x84 is 132.
        QCOMPARE(o.value(QStringLiteral("3SendFeature")).toString(), QStringLiteral("132"));
        QCOMPARE(o.value(QStringLiteral("3BaudRate")).toString(), QStringLiteral("230400"));
        // These flags also give the number of members expected below. Model 42 has COM2, 4, 5 and
        // 7 plus the port type: 1 + 4 * 4 + 1 = 18. Model 48 has no COM2 and no port type: 1 + 4 *
        // 3 = 13.
        QFETCH(bool, com2);
        QFETCH(bool, portType);
        QFETCH(bool, com7);
        // "VerNo", four members of each port, the port type of COM5 and nothing else.
        QCOMPARE(o.size(), 1 + 4 * (2 + int(com2) + int(com7)) + int(portType));
        // Except for VerNo, the file holds numbers as strings, and a member written as a JSON
        // number would fail here.
        for (const QString& key : o.keys())
            QVERIFY2(key == QLatin1String("VerNo") || o.value(key).isString(), qPrintable(key));
        // COM2 is not read from the controller, so its members are the defaults: send code 128
        // (0x80, the flag with code 0) and 115200 baud.
        if (com2) {
            QCOMPARE(o.value(QStringLiteral("1ComIndex")).toString(), QStringLiteral("2"));
            QCOMPARE(o.value(QStringLiteral("1SendFeature")).toString(), QStringLiteral("128"));
            QCOMPARE(o.value(QStringLiteral("1BaudRate")).toString(), QStringLiteral("115200"));
        }
        QCOMPARE(o.value(QStringLiteral("4BaudRate")).toString(), QStringLiteral("9600"));
        if (portType) QCOMPARE(o.value(QStringLiteral("4PortType")).toString(), QStringLiteral("1"));
    }

    // A fresh page exports the defaults of every port.
    void freshExport()
    {
        Page p(PROTOCOL_FCS_MR, 42);
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        const QJsonObject o = json.value(QStringLiteral("GNCSerialPortConfig")).toObject();
        // Model 42 is used since it has all four exported ports. Nothing was read, so the boxes on
        // the page are empty at this point; the file still gets complete default records, with
        // ComIndex one above the prefix ("6" gives 7).
        for (const char* prefix : { "1", "3", "4", "6" }) {
            const QString at = QLatin1String(prefix);
            QCOMPARE(o.value(at + QLatin1String("ComIndex")).toString(), QString::number(at.toInt() + 1));
            QCOMPARE(o.value(at + QLatin1String("ReceiveFeature")).toString(), QStringLiteral("0"));
            QCOMPARE(o.value(at + QLatin1String("SendFeature")).toString(), QStringLiteral("128"));
            QCOMPARE(o.value(at + QLatin1String("BaudRate")).toString(), QStringLiteral("115200"));
        }
    }

    // The import takes no port values from the file: the confirmed records stay and are shown.
    void importKeepsConfirmedPorts()
    {
        Page p(PROTOCOL_FCS_MR, 9);
        p.downloadPorts({ { 5, portRecord(5, 4, 0x83, 9600) } });
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        QJsonObject ports = json.value(QStringLiteral("GNCSerialPortConfig")).toObject();
        // The file now asks for receive code 11 on COM5. The block has to be there for the import
        // to succeed, but this value must not arrive anywhere.
        ports.insert(QStringLiteral("4ReceiveFeature"), QStringLiteral("11"));
        json.insert(QStringLiteral("GNCSerialPortConfig"), ports);
        // A choice that was never uploaded, different from both the confirmed item 3 and the file,
        // so that the two passes below can be told apart.
        p.find<QComboBox>("cmb_Com5RxFunValue")->setCurrentIndex(8);
        // With false the file is only checked: the result is given and the widgets stay as they
        // are, here at item 8. With true it is applied, which puts the confirmed receive code 4,
        // item 3, back into the box.
        QVERIFY(p.page()->loadParaFromFile(json, false));
        QCOMPARE(p.find<QComboBox>("cmb_Com5RxFunValue")->currentIndex(), 8);
        QVERIFY(p.page()->loadParaFromFile(json, true));
        QCOMPARE(p.find<QComboBox>("cmb_Com5RxFunValue")->currentIndex(), 3);
        QCOMPARE(quint8(p.kit()->confirmed(ExtPrefParaForm::Com5)[1]), quint8(4));
    }

    // The actuator's reply is taken only for the model's id.
    void actuatorChannel_data()
    {
        // Code 41 uses id 239 and code 9 id 217. Each is tried with its own id and with the
        // other's, so accepting both ids for every model would fail.
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("replyId");
        QTest::addColumn<bool>("applied");
        QTest::newRow("41, a 217 reply") << 41 << 217 << false;
        QTest::newRow("41, a 239 reply") << 41 << 239 << true;
        QTest::newRow("9, a 217 reply") << 9 << 217 << true;
        QTest::newRow("9, a 239 reply") << 9 << 239 << false;
    }
    void actuatorChannel()
    {
        QFETCH(int, code);
        QFETCH(int, replyId);
        QFETCH(bool, applied);
        Page p(PROTOCOL_FCS_MR, quint8(code));
        p.kit()->startDownload(ExtPrefParaForm::CamSignalGroup);
        QCOMPARE(p.h->last().id, ExtPrefParaForm::actuatorId(code));
        // The actuator record has nine bytes: PosMax, PosMid and PosMin as 16-bit values at 0, 2
        // and 4, the direction at 6 and Unload as a 16-bit value at 7. 1500 is 0x05DC, low byte
        // first DC 05.
        QByteArray rec(9, '\0');
        const quint16 w[3] = { 1900, 1500, 1100 };
        std::memcpy(rec.data(), w, sizeof w);
        rec[6] = 1;
        rec.replace(7, 2, QByteArray("\xdc\x05", 2)); // 1500
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, replyId, rec));
        QCOMPARE(p.kit()->isUploadable(ExtPrefParaForm::Actuator), applied);
        // A reply with the other id is ignored and is not an error: the download keeps waiting for
        // its own reply instead of ending.
        QCOMPARE(p.kit()->state(ExtPrefParaForm::CamSignalGroup), applied ? PARA_TRANS_IDLE : PARA_TRANS_DOWNLOAD);
    }

    // Before anything is read no combo box shows an item (the lists are there to choose from).
    void combosBeforeDownload()
    {
        // Model 48 is taken for both vehicle types. The names include boxes hidden for some
        // models, since a hidden box must not hold a preselected item either.
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW }) {
            Page p(type, 48);
            for (const char* name : { "cmb_ExDirectonValue", "cmb_SignalSourcesValue", "cmb_PinConfigValue",
                     "cmb_PWM10ForSigValue", "cmb_Com5PortTypeValue", "cmb_Com4RxFunValue", "cmb_Com4TxFunValue",
                     "cmb_Com5RxFunValue", "cmb_Com5TxFunValue", "cmb_Com7RxFunValue", "cmb_Com7TxFunValue" }) {
                auto* combo = p.find<QComboBox>(name);
                QVERIFY2(combo, name);
                // The list must be filled although no item is chosen. Index -1 alone would also be
                // true of an empty combo box, so both are checked.
                QVERIFY2(combo->count() > 0, name);
                QVERIFY2(combo->currentIndex() == -1, name);
            }
        }
    }

    // Any Direction byte but 0 shows reverse; the byte goes back as it came until an item is picked.
    void actuatorDirection_data()
    {
        // The byte is a full 0..255 value but the box has two items, so 2, 7 and 255 all have to
        // land on item 1 without being rewritten to 1.
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("7") << 7 << 1;
        QTest::newRow("255") << 255 << 1;
    }
    void actuatorDirection()
    {
        QFETCH(int, direction);
        Page p(PROTOCOL_FCS_MR, 9);
        p.kit()->startDownload(ExtPrefParaForm::CamSignalGroup);
        QByteArray rec(9, '\0');
        // Small numbers, because without a kvconfig the boxes end at 100; larger ones would bring
        // clamping into a test about the direction byte. Unload is 20, with its high byte left at
        // 0.
        const quint16 w[3] = { 90, 50, 10 };
        std::memcpy(rec.data(), w, sizeof w);
        rec[6] = char(direction);
        rec[7] = 20;
        p.h->reply(downloadReply(PROTOCOL_FCS_MR, 217, rec));
        auto* combo = p.find<QComboBox>("cmb_ExDirectonValue");
        QTEST(combo->currentIndex(), "shown");
        QCOMPARE(combo->currentText(),
            combo->currentIndex() == 1 ? QStringLiteral("LitDirtReverse") : QStringLiteral("LitDirtForward"));
        // The whole record is compared after an upload with no edits, so a direction of 7 must go
        // back as 7 even though the box shows the same item as for 1.
        QCOMPARE(p.h->upload(ExtPrefParaForm::CamSignalGroup).value(ExtPrefParaForm::Actuator), rec);
    }

    // The help tips sit by the button as the page's arrangement for the vehicle puts them.
    void helpTipPositions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tip");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("dx"); // the tip's right edge from the button's x
        QTest::addColumn<int>("dy");
        // The position in this array is also the index passed to tip(), so the order has to match
        // the page's own numbering of its help tips.
        const char* buttons[] = { "btnCameraParaTip", "btnExtGNCAPIParaTip", "btnCamerInfoSignalParaTip",
            "btnGenSpeedParaTip", "btnEngineParaMsgTip", "btnTachmoeterParaTip" };
        const int mr[6][2] = { { 60, 20 }, { 420, 20 }, { 60, 220 }, { 420, 420 }, { 420, 420 }, { 420, 320 } };
        const int other[6][2] = { { 60, 20 }, { 420, 20 }, { 60, 220 }, { 50, 20 }, { 50, 320 }, { 50, 200 } };
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            for (int i = 0; i < 6; ++i) {
                // FW and QP share one arrangement and the multirotor has its own; the first three
                // buttons have the same offsets in both.
                const int* d = type == PROTOCOL_FCS_MR ? mr[i] : other[i];
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(protocolTypeCode(type)).arg(QLatin1String(buttons[i]))))
                    << protocolTypeCode(type) << i << QString::fromLatin1(buttons[i]) << d[0] << d[1];
            }
    }
    void helpTipPositions()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, tip);
        QFETCH(QString, button);
        QFETCH(int, dx);
        QFETCH(int, dy);
        Page p(type, quint8(8 + protocolTypeCode(type)));
        auto* b = p.find<QAbstractButton>(qPrintable(button));
        QVERIFY(b);
        b->click();
        ZuMsgTipForm* shown = p.page()->tip(tip).tip();
        QVERIFY(shown && !shown->isHidden());
        // dx goes to the tip's right edge, so the tip's width is taken off to get its left side.
        // With dx 60 and a tip 200 wide, the tip starts 140 to the left of the button's x and dy
        // below its y.
        QCOMPARE(shown->pos(), QPoint(b->x() + dx - shown->width(), b->y() + dy));
    }

    // The actuator object is taken whole or not at all; values outside their boxes are clamped
    // and listed.
    void actuatorImport_data()
    {
        // Two kinds of bad number are kept apart. 70000 and -1 do not fit an unsigned 16-bit field
        // and make the whole object fail, as does text that is no number. 3000 fits the field but
        // lies above the box maximum of 2500, so the object is accepted, the confirmed record
        // holds 3000 and one over-range entry is made.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value"); // undefined: the member is removed
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<int>("unload");
        QTest::addColumn<int>("overRange");
        QTest::newRow("all there") << "Unload" << QJsonValue(QStringLiteral("1400")) << true << 1400 << 0;
        QTest::newRow("Unload missing") << "Unload" << QJsonValue(QJsonValue::Undefined) << false << 0 << 0;
        QTest::newRow("abc") << "PosMax" << QJsonValue(QStringLiteral("abc")) << false << 0 << 0;
        QTest::newRow("70000") << "PosMid" << QJsonValue(QStringLiteral("70000")) << false << 0 << 0;
        QTest::newRow("-1") << "Unload" << QJsonValue(QStringLiteral("-1")) << false << 0 << 0;
        QTest::newRow("outside the box") << "Unload" << QJsonValue(QStringLiteral("3000")) << true << 3000 << 1;
    }
    void actuatorImport()
    {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(bool, accepted);
        QTemporaryDir dir;
        Page p(PROTOCOL_FCS_MR, 9, 19, 0, assembledKvConfig(dir.path()));
        // The members are strings as in an export. VerNo 3 differs from the 1 used in the other
        // tests, so the check of actuatorVerNo proves that the number came from this file.
        QJsonObject a { { "VerNo", 3 }, { "PosMax", "1900" }, { "PosMid", "1500" }, { "PosMin", "1100" },
            { "Direction", "0" }, { "Unload", "1000" } };
        if (value.isUndefined())
            a.remove(member);
        else
            a.insert(member, value);
        // Starting from the page's own export gives every other block of the vehicle type, so a
        // missing block cannot be what makes the import fail.
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        json.insert(QStringLiteral("Actuator"), a);
        // The ports were never read and the camera control never filled: only the actuator decides.
        QCOMPARE(p.page()->loadParaFromFile(json, false), accepted);
        // The checking pass must not fill anything: even for a good file the actuator is not
        // uploadable until the applying pass has run.
        QCOMPARE(p.kit()->isUploadable(ExtPrefParaForm::Actuator), false);
        // Emptied between the two passes, so the size compared below counts only entries made
        // while applying.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        p.page()->loadParaFromFile(json, true);
        QCOMPARE(p.kit()->isUploadable(ExtPrefParaForm::Actuator), accepted);
        QCOMPARE(p.page()->importMessage().contains(QStringLiteral("MsgActuator")), !accepted);
        QCOMPARE(p.find<QSpinBox>("spinBox_UnLaodValue")->maximum(), 2500);
        if (accepted) {
            quint16 unload = 0;
            // Unload starts at offset 7, which is not aligned for a 16-bit read, so its bytes are
            // copied out.
            std::memcpy(&unload, p.kit()->confirmed(ExtPrefParaForm::Actuator).constData() + 7, 2);
            QTEST(int(unload), "unload");
            QTEST(ZuKeldroInstance::instance()->getOverRangedParaInfo()->size(), "overRange");
            QCOMPARE(p.page()->actuatorVerNo(), 3);
        }
    }

    void refusalReasons_data()
    {
        // The two functions give different reasons for the same number: 1 and 3 differ between
        // tachometer and starter, while 2 means the same for both. A reply that could not be
        // parsed is passed as -1 and falls to the unknown reason, as does the unlisted 9.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("tachometer");
        QTest::addColumn<QString>("starter");
        QTest::newRow("1") << 1 << "MsgProtocolError"
                           << "MsgGNCSetError";
        QTest::newRow("2") << 2 << "MsgGNCNonWaitMode"
                           << "MsgGNCNonWaitMode";
        QTest::newRow("3") << 3 << "MsgGNCSetError"
                           << "MsgUnknownError";
        QTest::newRow("9") << 9 << "MsgUnknownError"
                           << "MsgUnknownError";
        QTest::newRow("did not parse") << -1 << "MsgUnknownError"
                                       << "MsgUnknownError";
    }
    void refusalReasons()
    {
        QFETCH(int, code);
        QTEST(QString::fromLatin1(ExtPrefParaForm::tachometerReasonKey(code)), "tachometer");
        QTEST(QString::fromLatin1(ExtPrefParaForm::starterReasonKey(code)), "starter");
    }

    // A refused starter write names its reason; the registry copy is kept.
    void starterRefusedBox()
    {
        Page p(PROTOCOL_FCS_FW, 10);
        p.kit()->startDownload(ExtPrefParaForm::StarterGroup);
        QCOMPARE(quint8(p.h->sent.last()[0]), quint8(0x6A));
        p.h->reply(own(0x6A, QByteArray("\x01\x02\x03\x04\x05", 5)));
        QVERIFY(p.kit()->isUploadable(ExtPrefParaForm::Starter));
        // Changes the first byte of the starter record from 1 to 0. The other four bytes are left
        // alone and must travel as they were read.
        p.find<QComboBox>("cmb_PWM10ForSigValue")->setCurrentIndex(0);
        BoxCatcher boxes;
        p.kit()->startUpload(ExtPrefParaForm::StarterGroup);
        const QByteArray up = p.h->sent.last();
        // The length is given explicitly because the data begins with a zero byte; without it the
        // QByteArray would be built as an empty string.
        QCOMPARE(up, own(0x6B, QByteArray("\x00\x02\x03\x04\x05", 5)));
        // Result 2 refuses the write. For the starter that is the non-wait-mode reason, which the
        // box adds to its heading after a comma.
        p.h->reply(own(0x6B, QByteArray(1, '\2')));
        QCOMPARE(p.page()->lastOwnWriteResult(), 2);
        QCOMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts.value(0), QStringLiteral("MsgUploadingElectricStarterFailed,MsgGNCNonWaitMode"));
        // Zeros are no valid outcome here: if nothing were copied from the registry the comparison
        // would fail. The first byte must be the 1 that was read and not the refused 0.
        QByteArray kept(5, '\0');
        ZuKeldroInstance::instance()->paraManage.copyParaData(
            p.kit()->registryKey(ExtPrefParaForm::Starter), reinterpret_cast<uchar*>(kept.data()), kept.size());
        QCOMPARE(kept, QByteArray("\x01\x02\x03\x04\x05", 5));
    }

    // The export carries the objects of its vehicle type only: the multirotor's camera control
    // and shutter actuator, the others' tachometer and starter; the ports and the generator
    // speed on every vehicle, also where the generator-speed group is hidden.
    void exportObjectsByVehicle_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QStringList>("objects");
        // QJsonObject::keys gives the names sorted, so these lists have to be in alphabetical
        // order to compare equal; a new object belongs at its sorted place.
        const QStringList mr { "Actuator", "CameraInfo", "GNCSerialPortConfig", "TachometerSource" };
        const QStringList others { "EngineStarter", "GNCSerialPortConfig", "Tachometer", "TachometerSource" };
        QTest::newRow("MR 2.19") << 1 << 19 << mr;
        QTest::newRow("MR 2.18") << 1 << 18 << mr;
        QTest::newRow("FW") << 2 << 19 << others;
        QTest::newRow("QP") << 3 << 19 << others;
    }
    void exportObjectsByVehicle()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(int, minor);
        Page p(type, quint8(8 + protocolTypeCode(type)), quint8(minor));
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        QTEST(json.keys(), "objects");
    }

    // Every vehicle type reads the camera control from a file that has it; only the
    // multirotor's file must have it.
    void cameraControlImport_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("present");
        QTest::addColumn<bool>("outcome");
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP }) {
            QTest::newRow(qPrintable(QStringLiteral("%1 present").arg(protocolTypeCode(type))))
                << protocolTypeCode(type) << true << true;
            // Without the block only the multirotor's import fails; the condition yields true for
            // FW and QP.
            QTest::newRow(qPrintable(QStringLiteral("%1 missing").arg(protocolTypeCode(type))))
                << protocolTypeCode(type) << false << (type != PROTOCOL_FCS_MR);
        }
    }
    void cameraControlImport()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, present);
        QFETCH(bool, outcome);
        Page p(type, quint8(8 + protocolTypeCode(type)), 18, 9);
        p.downloadPorts();
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        // Takes out the block that the multirotor's export holds. The other vehicles do not export
        // it, so for them nothing is removed and the insert below adds something their own files
        // would lack.
        json.remove(QStringLiteral("CameraInfo"));
        if (present) {
            json.insert(QStringLiteral("CameraInfo"),
                QJsonObject { { "VerNo", 1 }, { "FocusTime", "7" }, { "RetainTime", "8" } });
        }
        // The other blocks as the page would export them after a download.
        if (type == PROTOCOL_FCS_MR) {
            json.insert(QStringLiteral("Actuator"),
                QJsonObject { { "VerNo", 1 }, { "PosMax", "1900" }, { "PosMid", "1500" }, { "PosMin", "1100" },
                    { "Direction", "0" }, { "Unload", "1000" } });
        } else {
            json.insert(
                QStringLiteral("Tachometer"), QJsonObject { { "VerNo", 1 }, { "GPIO", "1" }, { "Filter", "2" } });
            json.insert(QStringLiteral("EngineStarter"), QJsonObject { { "VerNo", 1 }, { "Enable", "1" } });
        }
        json.insert(QStringLiteral("TachometerSource"),
            QJsonObject { { "VerNo", 1 }, { "Source", "1" }, { "startHoldTime", "0" }, { "stopHoldTime", "0" } });
        // The import message is kept by the page, so it is emptied first; otherwise text from
        // earlier could be taken for this import's.
        p.page()->clearImportState();
        // The checking pass and the applying pass must agree, or a file could be passed as good
        // and then fail half-way through being applied.
        QCOMPARE(p.page()->loadParaFromFile(json, false), outcome);
        QCOMPARE(p.page()->loadParaFromFile(json, true), outcome);
        QCOMPARE(p.page()->importMessage().contains(QStringLiteral("MsgCameraInfo")), !outcome);
        // FocusTime 7 and RetainTime 8 become two 16-bit values, low byte first: 07 00 08 00. When
        // the block is absent the page's copy stays at four zero bytes.
        QCOMPARE(p.kit()->pageCopy(ExtPrefParaForm::CameraInfo),
            present ? QByteArray("\x07\x00\x08\x00", 4) : QByteArray(4, '\0'));
    }

    // The import fails when any block of the vehicle type is missing, and names it.
    void importOutcome_data()
    {
        // The third column is a piece of text that the import message must contain. For the ports
        // it is the key GpbExtGNCAPIPara, which does not follow the Msg pattern of the others.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("removed");
        QTest::addColumn<QString>("named");
        QTest::newRow("MR nothing") << 1 << ""
                                    << "";
        QTest::newRow("MR camera") << 1 << "CameraInfo"
                                   << "MsgCameraInfo";
        QTest::newRow("MR actuator") << 1 << "Actuator"
                                     << "MsgActuator";
        QTest::newRow("MR ports") << 1 << "GNCSerialPortConfig"
                                  << "GpbExtGNCAPIPara";
        QTest::newRow("MR generator") << 1 << "TachometerSource"
                                      << "MsgTachometerSource";
        QTest::newRow("FW nothing") << 2 << ""
                                    << "";
        QTest::newRow("FW tachometer") << 2 << "Tachometer"
                                       << "MsgTachometer";
        QTest::newRow("FW starter") << 2 << "EngineStarter"
                                    << "MsgEngineStarter";
        QTest::newRow("FW generator") << 2 << "TachometerSource"
                                      << "MsgTachometerSource";
    }
    void importOutcome()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, removed);
        QFETCH(QString, named);
        Page p(type, quint8(8 + protocolTypeCode(type)), 18, 9);
        // Fill every structure from the controller, then export.
        p.downloadPorts();
        if (type == PROTOCOL_FCS_MR) {
            p.h->download(ExtPrefParaForm::CameraGroup, { {}, {}, {}, QByteArray(4, '\1') });
            p.kit()->startDownload(ExtPrefParaForm::CamSignalGroup);
            // Id 217 fits because the multirotor page is model 9; for a model that uses 239 this
            // reply would be ignored and the structure would stay unfilled.
            p.h->reply(downloadReply(PROTOCOL_FCS_MR, 217, QByteArray(9, '\0')));
        } else {
            p.kit()->startDownload(ExtPrefParaForm::TachGroup);
            p.h->reply(own(0x60, QByteArray(6, '\1')));
            p.kit()->startDownload(ExtPrefParaForm::StarterGroup);
            p.h->reply(own(0x6A, QByteArray(5, '\1')));
        }
        p.kit()->startDownload(ExtPrefParaForm::GenSpeedGroup);
        // The generator speed is read for both vehicle types, which on the multirotor goes with
        // the firmware 2.18.9 chosen above.
        p.h->reply(downloadReply(type, 249, QByteArray(9, '\1')));
        QJsonObject json;
        QVERIFY(p.page()->saveParaToFile(json));
        // Makes sure that the block was in the export at all. Removing a name that is not there
        // does nothing, and the row would then fail in a misleading way further down.
        if (!removed.isEmpty()) QVERIFY(json.contains(removed));
        json.remove(removed);
        p.page()->clearImportState();
        QVERIFY(p.page()->loadParaFromFile(json, false) == removed.isEmpty());
        // The result is kept in a variable because the message is looked at only after this
        // applying pass. A row with nothing removed must succeed in both passes.
        const bool outcome = p.page()->loadParaFromFile(json, true);
        QCOMPARE(outcome, removed.isEmpty());
        if (!named.isEmpty())
            QVERIFY2(p.page()->importMessage().contains(named), qPrintable(p.page()->importMessage()));
    }

    // Every help button has its page in both languages and for each vehicle type.
    void helpPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            for (const char* lang : { "en_US", "zh_CN" })
                QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(protocolTypeCode(type)).arg(QLatin1String(lang))))
                    << protocolTypeCode(type) << lang;
    }
    void helpPages()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, language);
        // The language is a setting of the singleton, shared by all tests, so the old one is kept
        // and put back at the end.
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        ZuKeldroInstance::instance()->setLanguage(language);
        {
            // The page is built after the language is set and, thanks to the inner block,
            // destroyed before the old language returns, so it lives in one language throughout.
            Page p(type, quint8(8 + protocolTypeCode(type)));
            for (int i = 0; i < p.page()->tipCount(); ++i)
                QVERIFY2(QFile::exists(p.page()->tip(i).resourceName()), qPrintable(p.page()->tip(i).resourceName()));
            auto* button = p.page()->findChild<QAbstractButton*>(QStringLiteral("btnExtGNCAPIParaTip"));
            QVERIFY(button);
            button->click();
            QVERIFY(p.page()->tip(1).tip() && !p.page()->tip(1).tip()->isHidden());
            // The same button opens and closes its tip. After the second click the tip object
            // still exists and is only hidden, so it can be asked for its state.
            button->click();
            QVERIFY(p.page()->tip(1).tip()->isHidden());
        }
        ZuKeldroInstance::instance()->setLanguage(before);
    }
};

// The class with Q_OBJECT is declared in this .cpp and not in a header, so the moc output has to
// be included here; without it the meta-object code for the class would not be linked in.
KV_TEST(tst_ExtPrefPara)
#include "tst_extprefpara.moc"
