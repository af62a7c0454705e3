// The installation page on a recorder in place of the loop: the record walk, the antenna
// selectors and record forms by firmware, pictures and rows, presets, batch steps, the four
// settings, the parameter file and its refusals.
#include "installationguideform.h"
#include "kvtest.h"
#include "logtail.h"
#include "paraconformance.h"

#include "ZUKVProtocol/zufcsrecords.h"
#include "downuptask.h"
#include "userinput.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuprivatepushbutton.h"

#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

using Page = InstallationGuideForm;

// Builds a page for one product type and firmware. The version goes into the ZuKeldroInstance
// singleton, and updateGNCVerType() then makes the finished page take it up. Because the singleton
// holds a single version, a second harness changes it for the first page too; tests that use two
// pages give both the same version.
std::unique_ptr<Harness> pageHarness(int type, quint8 major = 2, quint8 minor = 19, quint8 patch = 0, quint8 code = 8,
    const QString& kvconfig = QString())
{
    auto h = makeHarness(pageFactory<Page>, kitOf<Page>, protocolTypeOf(type).value(), kvconfig);
    // The fields of tVer run code, major, minor, patch, while the parameters of this function put
    // the code last.
    const tVer v { code, major, minor, patch };
    ZuKeldroInstance::instance()->setGNCVer(&v);
    static_cast<Page*>(h->page.get())->updateGNCVerType();
    return h;
}

Page* pageOf(Harness& h)
{
    return static_cast<Page*>(h.page.get());
}

// Builds a record as a controller or page would send it. The tests rely on the id being at byte 0
// and the data starting at byte 2.
QByteArray rec(quint8 id, const QByteArray& data)
{
    return gncsupport::record(id, data.constData(), data.size());
}

// Copies the memory of v as it lies, so the bytes follow the byte order of the host. T has to be a
// plain number or a struct without padding, or stray bytes would get into the compares.
template <class T> QByteArray bytesOf(const T& v)
{
    return QByteArray(reinterpret_cast<const char*>(&v), int(sizeof v));
}

// The order is pitch, roll, yaw, giving 12 bytes. Page::presetOfAttAngle() takes yaw first, so the
// two argument lists can't be swapped.
QByteArray attitude(float pitch, float roll, float yaw)
{
    return bytesOf(tFCInstallAttAngle { pitch, roll, yaw });
}

// The short form is the long one without its last field: 1 byte of id, 3 * 4 of offsets and 2 of
// direction make 15, and hl adds 2 for 17. Cutting with left() therefore works only while hl stays
// at the end of the struct.
QByteArray antenna(quint8 id, qint32 x, qint32 y, qint32 z, qint16 dir, qint16 hl, bool longForm)
{
    tFCInstallGPSAerialPosEx p { id, x, y, z, dir, hl };
    return bytesOf(p).left(longForm ? 17 : 15);
}

// A read request is three bytes: the id, a 1 and the selector. For example request(0xF3, 0x81)
// gives F3 01 81, the external antenna in the long form.
QByteArray request(quint8 id, quint8 selector)
{
    return QByteArray(1, char(id)) + char(1) + char(selector);
}

// The bytes of the record that reached the sender last, without the package frame.
QByteArray lastSent(const Harness& h)
{
    // An empty array when nothing has gone out makes a QCOMPARE fail with a message, where last()
    // on an empty list would be invalid.
    return h.sent.isEmpty() ? QByteArray() : h.sent.last();
}

// Gives null for an unknown name, and the callers use the result at once. The names must match the
// form letter by letter, including spellings such as "spinBox_PitchInstAttAgnleValue".
QDoubleSpinBox* box(Harness& h, const char* name)
{
    return h.page->findChild<QDoubleSpinBox*>(QLatin1String(name));
}

// Both conditions matter: a child widget with the orange in its palette still draws no background
// of its own until autoFillBackground is set.
bool painted(QWidget* w)
{
    return w->autoFillBackground() && w->palette().color(w->backgroundRole()) == QColor(255, 140, 80, 200);
}

// Keeps the success flag of each reported step, so the size of the list is the number of steps
// that have finished.
class Owner : public IDownUpStepOwner {
public:
    void onStepReport(DownUpTaskProxy*, quint64, bool, bool succeeded) override { reports << succeeded; }
    QList<bool> reports;
};

// Puts a page into a batch mode for the length of a scope and gives it a task proxy to report to.
// The harness has to outlive it, because the destructor still calls the page.
struct Batch {
    Batch(Harness& h, DownUpTaskMode mode)
        : proxy(&owner)
        , item(pageOf(h))
    {
        item->setTaskHandler(&proxy);
        item->setTaskMode(mode);
    }
    // The page lives longer than this object, so it goes back to manual mode and lets go of the
    // proxy here; otherwise it would keep a pointer to a destroyed member.
    ~Batch()
    {
        item->setTaskMode(DOWNUP_TASK_MANUAL);
        item->setTaskHandler(nullptr);
    }
    // Opens the step on the proxy before the page starts it, so that a report finds a step in
    // progress. The result is the page's own answer: false when n is past its last step.
    bool step(bool isDownload, int n)
    {
        proxy.beginStep();
        return item->startTaskStep(isDownload, n);
    }
    // owner stands before proxy because the proxy takes its address when it is built, and members
    // are destroyed in reverse, so the owner is still there when the proxy goes.
    Owner owner;
    DownUpTaskProxy proxy;
    Page* item;
};

// A whole download of the seven structures: the controller's answers.
void downloadAll(Harness& h, const QByteArray& att, const QByteArray& main, const QByteArray& ex, qint16 red,
    qint16 dec, qint16 type, quint8 merge)
{
    // The replies stand in the order of the page's groups, so g picks both the read to start and
    // its answer. The route merge answer is 16 bytes long with the value in the first; the other
    // 15 are zero here.
    const QByteArray replies[7] = { rec(0xF1, att), rec(0xF3, main), rec(0xF3, ex), rec(0xD5, bytesOf(red)),
        rec(0xC7, bytesOf(dec)), rec(0xC9, bytesOf(type)), rec(0xA5, QByteArray(1, char(merge)) + QByteArray(15, 0)) };
    for (int g = 0; g < 7; ++g) {
        h.kit->startDownload(g);
        h.reply(replies[g]);
    }
}

// A page after a download-all, and the file it saves with one object or member set to value
// (undefined: left out).
struct SavedFile {
    // The source page stays alive beside the file, so that a test can compare what another page
    // imported with what this one had confirmed.
    std::unique_ptr<Harness> src;
    QJsonObject file;
};

// Fills a page by a whole download, exports it and then changes one place in the file. With an
// empty member the change hits the object itself: ("ExGNSSAerialPostion", "", undefined) drops the
// whole antenna, while ("GPSAerialPostion", "Id", "1") alters one entry. The two antennas get
// different numbers, so a mix-up between them shows.
SavedFile savedFileWith(const QString& object, const QString& member, const QJsonValue& value)
{
    // The antenna replies below use the 17-byte form, which this product type takes from 2.15.3
    // on. With 2.15.2 they would not be taken and the two reads would stay open.
    auto src = pageHarness(1, 2, 15, 3);
    downloadAll(*src, attitude(1, 2, 3), antenna(0, 10, 20, 30, 40, 50, true), antenna(1, 11, 21, 31, 41, 51, true), 1,
        12, 2, 3);
    QJsonObject file;
    src->kit->saveToJson(file);
    // toObject() returns a copy, so a changed member reaches the file only when o is inserted
    // again below.
    QJsonObject o = file.value(object).toObject();
    auto put = [&value](QJsonObject& in, const QString& key) {
        if (value.isUndefined())
            in.remove(key);
        else
            in.insert(key, value);
    };
    if (member.isEmpty()) {
        put(file, object);
    } else {
        put(o, member);
        file.insert(object, o);
    }
    return { std::move(src), file };
}

} // namespace

// Each test builds its own pages, but the firmware version, the over-range list and the automatic
// box answer belong to the whole process. That is why pageHarness() sets the version each time and
// init() clears the list.
class TestInstallGuide : public QObject {
    Q_OBJECT

private slots:
    // Ok is the standing answer for any message box; tests that need another answer or the box
    // texts create a BoxCatcher.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }
    void cleanupTestCase()
    {
        ZuCustomMessageBox::setAutoAnswer({});
        // The version outlives the pages in the singleton, so it is set back to all zeros at the
        // end.
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
    }
    // presets() expects this list to be empty, so entries from an earlier test must not remain.
    void init() { ZuKeldroInstance::instance()->clearOverRangedParaInfo(); }

    // One package carrying two awaited replies: both are taken, in their order.
    void packageRecordsInOrder()
    {
        auto h = pageHarness(1);
        QList<int> stored;
        connect(h->kit, &ZuParaPageKit::structureStored, [&stored](int s) { stored << s; });
        // Both reads are started before any reply arrives, so two structures are waiting when the
        // single package comes in.
        h->kit->startDownload(Page::AttAngle);
        h->kit->startDownload(Page::GpsRedundancy);
        h->reply(rec(0xF1, attitude(0, 0, 90)) + rec(0xD5, bytesOf(qint16(3))));
        QCOMPARE(stored, QList<int>({ Page::AttAngle, Page::GpsRedundancy }));
        QCOMPARE(h->kit->pageCopy(Page::GpsRedundancy), bytesOf(qint16(3)));
    }

    // The rows sit on both sides of the patch where the form changes: between 2.15.2 and 2.15.3
    // for types 1 and 2, and between 2.15.5 and 2.15.6 for type 3.
    void antennaSelectorsAndForms_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("longForm");
        QTest::newRow("MR 2.15.2") << 1 << 2 << false;
        QTest::newRow("MR 2.15.3") << 1 << 3 << true;
        QTest::newRow("FW 2.15.2") << 2 << 2 << false;
        QTest::newRow("FW 2.15.3") << 2 << 3 << true;
        QTest::newRow("QP 2.15.5") << 3 << 5 << false;
        QTest::newRow("QP 2.15.6") << 3 << 6 << true;
    }
    // The request asks for the form the firmware knows; a reply of the other form is not
    // taken, one of the right form is shown and uploaded in that form.
    void antennaSelectorsAndForms()
    {
        QFETCH(int, type);
        QFETCH(int, patch);
        QFETCH(bool, longForm);
        auto h = pageHarness(type, 2, 15, quint8(patch));
        QCOMPARE(pageOf(*h)->isHLAngSupported(), longForm);
        // The top bit of the selector asks for the long form and the low bit carries the antenna
        // number, so the external antenna is 1 | 0x80 = 0x81 on newer firmware and plain 0x01 on
        // older.
        const quint8 flag = longForm ? 0x80 : 0x00;
        for (int ant = 0; ant < 2; ++ant) {
            const int group = ant == 0 ? Page::MainAntenna : Page::ExAntenna;
            h->kit->startDownload(group);
            QCOMPARE(lastSent(*h), request(0xF3, quint8(ant | flag)));
            // Right id, wrong length: 17 bytes where 15 are expected, or the other way round. The
            // read has to stay open.
            h->reply(rec(0xF3, antenna(quint8(ant), 1, 2, 3, 4, 5, !longForm)));
            QCOMPARE(h->kit->state(group), PARA_TRANS_DOWNLOAD);
            // Right length, wrong antenna. Both antennas answer with record 0xF3, so only the id
            // in the first data byte tells whose reply it is.
            h->reply(rec(0xF3, antenna(quint8(1 - ant), 1, 2, 3, 4, 5, longForm)));
            QCOMPARE(h->kit->state(group), PARA_TRANS_DOWNLOAD);
            h->reply(rec(0xF3, antenna(quint8(ant), -123, 2500, -7, 9000, 150, longForm)));
            QCOMPARE(h->kit->state(group), PARA_TRANS_IDLE);
            h->kit->startUpload(group);
            QCOMPARE(lastSent(*h), rec(0xF2, antenna(quint8(ant), -123, 2500, -7, 9000, 150, longForm)));
            // The upload is answered too, so the main antenna is not left waiting when the loop
            // goes on to the external one.
            h->reply(rec(0xF2, QByteArray(1, char(ant)) + char(0)));
        }
        // A negative offset is kept and shown in metres.
        h->page->findChild<QPushButton*>("btnTabGNSSAerial")->click();
        // Offsets travel in thousandths of the shown unit and angles in hundredths: -123 becomes
        // -0.123 and 9000 becomes 90.0.
        QCOMPARE(box(*h, "spinBox_XFInstGPSAerialPOSValue")->value(), -0.123);
        QCOMPARE(box(*h, "spinBox_ExDirectionAerialPOSValue")->value(), 90.0);
        QCOMPARE(box(*h, "spinBox_HLAngAerialPOSValue")->isVisibleTo(h->page.get()), longForm);
    }

    void picturesAndRows_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("patch");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("hlaRows");
        QTest::newRow("MR 2.15.3") << 1 << 3 << "GNSSDescTip_HLA" << true;
        QTest::newRow("FW 2.15.2") << 2 << 2 << "GNSSDescTip_Fw" << false;
        QTest::newRow("FW 2.15.3") << 2 << 3 << "GNSSDescTip_Fw_HLA" << true;
        QTest::newRow("QP 2.15.5") << 3 << 5 << "GNSSDescTip_Qp" << false;
        QTest::newRow("QP 2.15.6") << 3 << 6 << "GNSSDescTip_Qp_HLA" << true;
    }
    void picturesAndRows()
    {
        QFETCH(int, type);
        QFETCH(int, patch);
        QFETCH(QString, picture);
        QFETCH(bool, hlaRows);
        auto h = pageHarness(type, 2, 15, quint8(patch));
        // The whole style string is compared, so a change to its spacing or its closing semicolon
        // fails here as well as a wrong picture.
        QCOMPARE(h->page->findChild<QLabel*>("label_image")->styleSheet(),
            QStringLiteral("border-image:url(:/images/basic/%1.png);").arg(picture));
        // The tab has to be opened first: isVisibleTo() also looks at the parents up to the page,
        // and the rows of a closed tab would count as hidden whatever the firmware.
        h->page->findChild<QPushButton*>("btnTabGNSSAerial")->click();
        for (const char* name : { "label_HLAngAerialPOS", "label_HLAngAerialPOSUnit", "spinBox_HLAngAerialPOSValue",
                 "label_HLAngAerialPOSRange", "label_ExHLAngAerialPOS", "label_ExHLAngAerialPOSUnit",
                 "spinBox_ExHLAngAerialPOSValue", "label_ExHLAngAerialPOSRange", "LabInfoHLA" })
            QVERIFY2(h->page->findChild<QWidget*>(name)->isVisibleTo(h->page.get()) == hlaRows, name);
        // The avionics tab only on models 4 and 5.
        QVERIFY(!h->page->findChild<QPushButton*>("btnTabAvionics")->isVisibleTo(h->page.get()));
        // Only the code changes, from 8 to 41, while the version numbers stay, so it is the code
        // that brings the tab in. The same page is kept, which shows that updateGNCVerType() works
        // on a page already built.
        const tVer model5 { 41, 2, 15, quint8(patch) };
        ZuKeldroInstance::instance()->setGNCVer(&model5);
        pageOf(*h)->updateGNCVerType();
        QVERIFY(h->page->findChild<QPushButton*>("btnTabAvionics")->isVisibleTo(h->page.get()));
    }

    void presets_data()
    {
        QTest::addColumn<float>("pitch");
        QTest::addColumn<float>("roll");
        QTest::addColumn<float>("yaw");
        QTest::addColumn<int>("preset");
        // With pitch and roll at zero, presets 1, 2 and 3 are yaw 90, 180 and 270, and preset 0 is
        // yaw 0. A roll of 0.5 is enough to make yaw 90 a custom attitude.
        QTest::newRow("yaw 90") << 0.f << 0.f << 90.f << 1;
        QTest::newRow("yaw 180, kept whole") << 0.f << 0.f << 180.f << 2;
        QTest::newRow("yaw 270") << 0.f << 0.f << 270.f << 3;
        QTest::newRow("roll 0.5") << 0.f << 0.5f << 90.f << int(Page::CustomPreset);
        QTest::newRow("negative") << -12.5f << 3.f << -45.f << int(Page::CustomPreset);
    }
    // A downloaded attitude frames its preset (boxes disabled) or selects custom; the wide
    // ranges keep every physical attitude as it came.
    void presets()
    {
        QFETCH(float, pitch);
        QFETCH(float, roll);
        QFETCH(float, yaw);
        QFETCH(int, preset);
        auto h = pageHarness(1);
        h->kit->startDownload(Page::AttAngle);
        h->reply(rec(0xF1, attitude(pitch, roll, yaw)));
        QCOMPARE(pageOf(*h)->selectedPreset(), preset);
        const bool custom = preset == Page::CustomPreset;
        QCOMPARE(h->page->findChild<QRadioButton*>("rbnCustonm")->isChecked(), custom);
        // The angle boxes can be edited only under Custom; a preset fixes all three values.
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->isEnabled(), custom);
        // confirmed() holds what the controller sent and pageCopy() what an upload would send.
        // Both must equal the reply byte for byte, so showing a value in a box must neither round
        // nor clamp the copy behind it.
        QCOMPARE(h->kit->confirmed(Page::AttAngle), attitude(pitch, roll, yaw));
        QCOMPARE(h->kit->pageCopy(Page::AttAngle), attitude(pitch, roll, yaw));
        QVERIFY(ZuKeldroInstance::instance()->getOverRangedParaInfo()->isEmpty());
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->value(), double(yaw));
        // The static function takes yaw, pitch, roll, and has to agree with the choice the page
        // made from the same reply.
        QCOMPARE(Page::presetOfAttAngle(yaw, pitch, roll), preset);
    }

    // Before its first read a structure's fields show no value and no preset or Custom is
    // chosen; a read shows what came, zeros too.
    void unreadShowsNoValue()
    {
        auto h = pageHarness(1);
        QVERIFY(!h->page->findChild<QRadioButton*>("rbnCustonm")->isChecked());
        QCOMPARE(pageOf(*h)->selectedPreset(), int(Page::NoPreset));
        // cleanText() is checked, not value(), because a spin box returns a number even while it
        // shows no text.
        for (const char* name :
            { "spinBox_PitchInstAttAgnleValue", "spinBox_YawInstAttAngleValue", "spinBox_XFInstGPSAerialPOSValue" })
            QVERIFY2(box(*h, name)->cleanText().isEmpty(), name);
        QVERIFY(!box(*h, "spinBox_YawInstAttAngleValue")->isEnabled());
        h->kit->startDownload(Page::AttAngle);
        h->reply(rec(0xF1, attitude(0, 0, 0)));
        // An attitude of all zeros is a real reading and selects preset 0, which differs from
        // NoPreset before the read.
        QCOMPARE(pageOf(*h)->selectedPreset(), 0);
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->cleanText(), QStringLiteral("0.00"));
        QCOMPARE(box(*h, "spinBox_PitchInstAttAgnleValue")->cleanText(), QStringLiteral("0.00"));
        // The antenna is still unread.
        QVERIFY(box(*h, "spinBox_XFInstGPSAerialPOSValue")->cleanText().isEmpty());
    }

    // The attitude's own Download over an imported or typed yaw asks first: No keeps 12.50 and
    // sends nothing, Yes reads the controller's 0.
    void downloadAsksOverUnsent_data()
    {
        QTest::addColumn<bool>("typed");
        QTest::addColumn<bool>("yes");
        // Four rows: an imported or a typed value, each answered with No and with Yes.
        for (bool typed : { false, true })
            for (bool yes : { false, true })
                QTest::addRow("%s, %s", typed ? "typed" : "imported", yes ? "yes" : "no") << typed << yes;
    }
    void downloadAsksOverUnsent()
    {
        QFETCH(bool, typed);
        QFETCH(bool, yes);
        // The file comes from a page that had downloaded a yaw of 12.5. That page is gone at the
        // end of the block, before the page under test is built.
        QJsonObject file;
        {
            auto src = pageHarness(1);
            src->kit->startDownload(Page::AttAngle);
            src->reply(rec(0xF1, attitude(0, 0, 12.5f)));
            QVERIFY(pageOf(*src)->saveParaToFile(file));
        }
        auto h = pageHarness(1);
        // The page first reads a yaw of 0, so the 12.5 that follows is a difference from a known
        // controller value and counts as unsent.
        h->kit->startDownload(Page::AttAngle);
        h->reply(rec(0xF1, attitude(0, 0, 0)));
        if (typed) {
            // The attitude just read matches preset 0, which disables the yaw box, so Custom has
            // to be chosen before anything can be typed.
            h->page->findChild<QRadioButton*>("rbnCustonm")->click();
            kvtest::typeInto(box(*h, "spinBox_YawInstAttAngleValue"), 12.5);
        } else {
            h->kit->loadFromJson(file, true);
        }
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->value(), 12.5);

        // Created only after the setup, so that asked holds nothing but the question raised by the
        // Download click.
        const BoxCatcher boxes(yes ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        const QStringList& asked = boxes.texts;
        const int before = h->sent.size();
        h->page->findChild<QPushButton*>("btn_InstAttAngleDownload")->click();
        QCOMPARE(asked.size(), 1);
        QVERIFY2(asked[0].contains(h->kit->text("MsgAttitudeAngle")), qPrintable(asked[0]));
        if (!yes) {
            QCOMPARE(h->sent.size(), before);
            QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->value(), 12.5);
            // The box still showing 12.5 is not enough: this upload proves that the copy behind it
            // was kept as well.
            h->kit->startUpload(Page::AttAngle);
            QCOMPARE(lastSent(*h), rec(0xF0, attitude(0, 0, 12.5f)));
            return;
        }
        // After Yes exactly one request goes out, and the box changes to 0 with the reply.
        QCOMPARE(h->sent.size(), before + 1);
        h->reply(rec(0xF1, attitude(0, 0, 0)));
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->value(), 0.0);
        QCOMPARE(pageOf(*h)->selectedPreset(), 0);
    }

    // A preset click writes its values into the edited copy; custom keeps them until a box
    // is edited.
    void presetClickAndCustom()
    {
        auto h = pageHarness(2);
        h->kit->startDownload(Page::AttAngle);
        h->reply(rec(0xF1, attitude(1.5f, 0, 10)));
        // Index 2 replaces the whole attitude: pitch 1.5 and yaw 10 from the controller give way
        // to 0, 0, 180 in the edited copy.
        pageOf(*h)->onInstAngleIGClicked(2);
        QCOMPARE(h->kit->pageCopy(Page::AttAngle), attitude(0, 0, 180));
        QVERIFY(pageOf(*h)->presetButton(2)->pictureStyle().contains("installangley180p0r0_Fw"));
        // Choosing Custom only enables the boxes. It does not bring back the 1.5 and 10 from
        // before the preset.
        h->page->findChild<QRadioButton*>("rbnCustonm")->click();
        QVERIFY(box(*h, "spinBox_PitchInstAttAgnleValue")->isEnabled());
        QCOMPARE(h->kit->pageCopy(Page::AttAngle), attitude(0, 0, 180));
        kvtest::typeInto(box(*h, "spinBox_PitchInstAttAgnleValue"), 2.25);
        h->kit->startUpload(Page::AttAngle);
        // Only the typed pitch differs from the preset; roll 0 and yaw 180 are still those of
        // preset 2.
        QCOMPARE(lastSent(*h), rec(0xF0, attitude(2.25f, 0, 180)));
    }

    // Download-all asks the seven structures in order; upload-all has three steps and never
    // reaches the settings; a stray route-merge reply reports nothing.
    void batchSteps()
    {
        auto h = pageHarness(1, 2, 15, 3);
        QCOMPARE(pageOf(*h)->taskStepCount(true), 7);
        QCOMPARE(pageOf(*h)->taskStepCount(false), 3);
        // The second and third selectors are 0x80 and 0x81, not 0 and 1, because firmware 2.15.3
        // uses the long antenna form.
        const QList<QByteArray> requests = { request(0xF1, 0), request(0xF3, 0x80), request(0xF3, 0x81),
            request(0xD5, 0), request(0xC7, 0), request(0xC9, 0), request(0xA5, 0) };
        const QList<QByteArray> replies = { rec(0xF1, attitude(0, 0, 0)), rec(0xF3, antenna(0, 1, 2, 3, 4, 5, true)),
            rec(0xF3, antenna(1, 6, 7, 8, 9, 10, true)), rec(0xD5, bytesOf(qint16(1))), rec(0xC7, bytesOf(qint16(-45))),
            rec(0xC9, bytesOf(qint16(2))), rec(0xA5, QByteArray(1, char(3)) + QByteArray(15, 0)) };
        {
            // The block ends the download batch before the upload batch begins: its destructor
            // returns the page to manual mode.
            Batch b(*h, DOWNUP_TASK_DOWNLOAD_ALL);
            // This reply comes before any step has asked for it. If it were reported, the count of
            // finished steps below would be one too high from the start.
            h->reply(rec(0xA5, QByteArray(1, char(4)) + QByteArray(15, 0)));
            QVERIFY(b.owner.reports.isEmpty());
            for (int step = 0; step < 7; ++step) {
                QVERIFY(b.step(true, step));
                QCOMPARE(lastSent(*h), requests[step]);
                h->reply(replies[step]);
                QCOMPARE(b.owner.reports.size(), step + 1);
                QVERIFY(b.owner.reports.last());
            }
            QVERIFY(!b.step(true, 7));
        }
        // One byte is kept out of the 16 in the reply, with the 3 from the last step.
        QCOMPARE(h->kit->pageCopy(Page::RouteMerge), QByteArray(1, char(3)));
        {
            Batch b(*h, DOWNUP_TASK_UPLOAD_ALL);
            // Steps 1 and 2 both write record 0xF2, so their answers are told apart by the antenna
            // number, step - 1: 0 for the main one and 1 for the external one.
            const QList<quint8> ids = { 0xF0, 0xF2, 0xF2 };
            for (int step = 0; step < 3; ++step) {
                QVERIFY(b.step(false, step));
                QCOMPARE(quint8(lastSent(*h).at(0)), ids[step]);
                h->reply(step == 0 ? rec(0xF0, QByteArray(1, 0)) : rec(0xF2, QByteArray(1, char(step - 1)) + char(0)));
                QVERIFY(b.owner.reports.last());
            }
            // The count is taken first so that the refused step can be shown to have sent nothing,
            // not merely to have returned false.
            const int sent = h->sent.size();
            QVERIFY(!b.step(false, 3));
            QCOMPARE(h->sent.size(), sent);
        }
    }

    void settings_data()
    {
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("readId");
        QTest::addColumn<int>("writeId");
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member");
        // The file holds the value as a string, so -45 is expected as "-45".
        QTest::addColumn<QString>("text");
        QTest::newRow("redundancy") << int(Page::GpsRedundancy) << 0xD5 << 0xD4 << bytesOf(qint16(2))
                                    << bytesOf(qint16(2)) << "GPSRedundantManagement"
                                    << "Type"
                                    << "2";
        QTest::newRow("declination") << int(Page::MagDeclination) << 0xC7 << 0xC6 << bytesOf(qint16(-45))
                                     << bytesOf(qint16(-45)) << "MagneticDeclination"
                                     << "MagneticDeclination"
                                     << "-45";
        QTest::newRow("compass type") << int(Page::CompassType) << 0xC9 << 0xC8 << bytesOf(qint16(1))
                                      << bytesOf(qint16(1)) << "CompassType"
                                      << "CompassType"
                                      << "1";
        // The write id is one above the read id here, while in the other three rows it is one
        // below. The 15 bytes after the value are filled with 9, so a page that took more than the
        // first byte would fail the compare.
        QTest::newRow("route merge") << int(Page::RouteMerge) << 0xA5 << 0xA6
                                     << QByteArray(1, char(7)) + QByteArray(15, '\x09') << QByteArray(1, char(7))
                                     << "RouteMerge"
                                     << "Range"
                                     << "7";
    }
    // Each setting: no write before a read, its read request, the reply's value, its file
    // object ("VerNo" 0 before and 1 after a read) and the write of the value read.
    void settings()
    {
        QFETCH(int, structure);
        QFETCH(int, readId);
        QFETCH(int, writeId);
        QFETCH(QByteArray, reply);
        QFETCH(QByteArray, value);
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(QString, text);
        auto h = pageHarness(1);
        BoxCatcher boxes;
        // Nothing has been read yet, so the upload is refused with one message box and no record
        // goes out.
        h->kit->startUpload(structure);
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts.size(), 1);
        QJsonObject before;
        // Saving works on a page that has read nothing: the object is written all the same, and
        // "VerNo" 0 marks its value as not read.
        pageOf(*h)->saveParaToFile(before);
        QCOMPARE(before.value(object).toObject().value("VerNo").toInt(), 0);

        h->kit->startDownload(structure);
        QCOMPARE(lastSent(*h), request(quint8(readId), 0));
        h->reply(rec(quint8(readId), reply));
        QCOMPARE(h->kit->pageCopy(structure), value);
        QJsonObject after;
        pageOf(*h)->saveParaToFile(after);
        QCOMPARE(after.value(object).toObject().value("VerNo").toInt(), 1);
        QCOMPARE(after.value(object).toObject().value(member).toString(), text);

        h->kit->startUpload(structure);
        QCOMPARE(quint8(lastSent(*h).at(0)), quint8(writeId));
        // Byte 2 is where the data starts. The compare covers only the length of the value and
        // leaves open what follows it in the record.
        QCOMPARE(lastSent(*h).mid(2, value.size()), value);
    }

    // A route-merge value above 10 never goes out.
    void routeMergeAboveTenNotSent()
    {
        auto h = pageHarness(1);
        h->kit->startDownload(Page::RouteMerge);
        h->reply(rec(0xA5, QByteArray(1, char(11)) + QByteArray(15, 0)));
        // The controller's 11 is taken and stored as it came; the limit applies only when the
        // value would be sent.
        QCOMPARE(h->kit->pageCopy(Page::RouteMerge), QByteArray(1, char(11)));
        const int sent = h->sent.size();
        h->kit->startUpload(Page::RouteMerge);
        QCOMPARE(h->sent.size(), sent);
    }

    // Export, then import into a fresh page in both passes: the same bytes in all seven,
    // attitudes that need nine digits included.
    void exportImportRoundTrip()
    {
        auto h = pageHarness(1, 2, 15, 3);
        // This gives the next float above 0.1f, about 0.100000009. Written with six digits it
        // would come back as 0.1f and the byte compare below would fail.
        const float fine = 0.1f + 1e-8f;
        // The external antenna carries the limits of its 16-bit fields, 32767 and -32768, and the
        // offsets mix signs and zero, so a narrowed or unsigned conversion would show.
        downloadAll(*h, attitude(fine, -1.0f / 3.0f, 359.99f), antenna(0, -1500, 20, 3, -17, 1200, true),
            antenna(1, 999999, -5, 0, 32767, -32768, true), 1, -45, 2, 4);
        QJsonObject file;
        QVERIFY(pageOf(*h)->saveParaToFile(file));
        QCOMPARE(file.size(), 7);

        auto g = pageHarness(1, 2, 15, 3);
        // With false the call only checks the file: it succeeds, yet the attitude is still twelve
        // zero bytes afterwards. The call with true stores the values.
        QVERIFY(g->kit->loadFromJson(file, false));
        QCOMPARE(g->kit->confirmed(Page::AttAngle), QByteArray(12, 0));
        QVERIFY(g->kit->loadFromJson(file, true));
        for (int s = Page::AttAngle; s <= Page::RouteMerge; ++s)
            QCOMPARE(g->kit->confirmed(s), h->kit->confirmed(s));
        // Imported, so uploadable.
        g->kit->startUpload(Page::MagDeclination);
        QCOMPARE(lastSent(*g), rec(0xC6, bytesOf(qint16(-45))));
    }

    // "VerNo" of each object is the page's number: the applying pass takes the file's, the export
    // writes it. The two antennas share one number, the last object read gives it.
    void verNoFromImport_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<int>("verNo");
        QTest::addColumn<QStringList>("carrying"); // the objects that export it
        QTest::newRow("attitude 5") << "AttitudeAngle" << 5 << QStringList { "AttitudeAngle" };
        QTest::newRow("attitude 0") << "AttitudeAngle" << 0 << QStringList { "AttitudeAngle" };
        QTest::newRow("external antenna")
            << "ExGNSSAerialPostion" << 4 << QStringList { "GPSAerialPostion", "ExGNSSAerialPostion" };
        // No object exports the 4. The external antenna is read after the main one and its own
        // number, 1, replaces the shared value.
        QTest::newRow("main antenna, then the external one's") << "GPSAerialPostion" << 4 << QStringList();
        QTest::newRow("redundancy") << "GPSRedundantManagement" << 3 << QStringList { "GPSRedundantManagement" };
        QTest::newRow("declination") << "MagneticDeclination" << 7 << QStringList { "MagneticDeclination" };
        QTest::newRow("compass type") << "CompassType" << 0 << QStringList { "CompassType" };
        QTest::newRow("route merge") << "RouteMerge" << 2 << QStringList { "RouteMerge" };
    }
    void verNoFromImport()
    {
        QFETCH(QString, object);
        QFETCH(int, verNo);
        QFETCH(QStringList, carrying);
        SavedFile saved = savedFileWith(object, QStringLiteral("VerNo"), QJsonValue(verNo));
        auto g = pageHarness(1, 2, 15, 3);
        auto exported = [&g]() {
            QJsonObject out;
            g->kit->saveToJson(out);
            return out;
        };
        // Taken before the first pass, so the compare after it shows that checking alone changes
        // no number and no value.
        const QJsonObject fresh = exported();
        QVERIFY(g->kit->loadFromJson(saved.file, false));
        QCOMPARE(exported(), fresh);
        QVERIFY(g->kit->loadFromJson(saved.file, true));
        const QJsonObject out = exported();
        // Each object is looked at, so a number that leaks into a neighbour fails too. For the
        // external antenna, 4 is expected in both antenna objects and 1 in the other five.
        for (const QString& key : out.keys()) {
            // What the source page exported after its download-all: 1 everywhere.
            const int expected = carrying.contains(key) ? verNo : 1;
            QVERIFY2(out.value(key).toObject().value(QStringLiteral("VerNo")) == QJsonValue(expected), qPrintable(key));
        }
    }

    // A setting's number follows its reads: 0 once asked, 1 once a reply parsed; the attitude's
    // and the antennas' stay as the file gave them.
    void verNoFollowsReads()
    {
        // Two numbers are planted that no read produces, 6 and 8, so it is clear later whether a
        // number still comes from the file.
        SavedFile saved = savedFileWith(QStringLiteral("MagneticDeclination"), QStringLiteral("VerNo"), QJsonValue(6));
        QJsonObject att = saved.file.value(QStringLiteral("AttitudeAngle")).toObject();
        att.insert(QStringLiteral("VerNo"), 8);
        saved.file.insert(QStringLiteral("AttitudeAngle"), att);
        auto h = pageHarness(1, 2, 15, 3);
        QVERIFY(h->kit->loadFromJson(saved.file, true));
        auto verNoOf = [&h](const char* object) {
            QJsonObject out;
            h->kit->saveToJson(out);
            // The fallback of -1 keeps an absent "VerNo" apart from a real 0, which this test
            // expects after the request.
            return out.value(QLatin1String(object)).toObject().value(QStringLiteral("VerNo")).toInt(-1);
        };
        QCOMPARE(verNoOf("MagneticDeclination"), 6);
        // The reads replace what the file gave.
        const BoxCatcher replace(QDialogButtonBox::Yes);
        h->kit->startDownload(Page::MagDeclination);
        // The number drops to 0 as soon as the request is out, before any reply.
        QCOMPARE(verNoOf("MagneticDeclination"), 0);
        h->reply(rec(0xC7, bytesOf(qint16(9))));
        QCOMPARE(verNoOf("MagneticDeclination"), 1);
        h->kit->startDownload(Page::AttAngle);
        h->reply(rec(0xF1, attitude(0, 0, 90)));
        // The attitude has been read as well, but keeps the 8 from the file.
        QCOMPARE(verNoOf("AttitudeAngle"), 8);
    }

    void antennaFileFaults_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member"); // empty: the object itself
        QTest::addColumn<QJsonValue>("value"); // undefined: removed
        QTest::addColumn<QString>("issue"); // the line logged, or none when the import takes it
        const QJsonValue gone(QJsonValue::Undefined);
        const QString main = "GPSAerialPostion", ex = "ExGNSSAerialPostion";
        // Each antenna object accepts only its own id, so the logged range has equal ends: 0 to 0
        // for the main one, 1 to 1 for the external one.
        QTest::newRow("main Id 1") << main << "Id" << QJsonValue("1") << main + ".Id: not a number from 0 to 0";
        QTest::newRow("external Id 0") << ex << "Id" << QJsonValue("0") << ex + ".Id: not a number from 1 to 1";
        // Numbers are expected as strings in these members, so a JSON number 0 is refused although
        // its value would be right. "VerNo" is the exception and is a JSON number.
        QTest::newRow("Id a number") << main << "Id" << QJsonValue(0) << main + ".Id: not a number from 0 to 0";
        // Blanks around the digits are ignored, so this import succeeds and no line is expected.
        QTest::newRow("Id with spaces") << main << "Id" << QJsonValue(" 0 ") << QString();
        QTest::newRow("no Id") << ex << "Id" << gone << ex + ".Id: not a number from 1 to 1";
        QTest::newRow("no VerNo") << main << "VerNo" << gone << main + ".VerNo: missing";
        // "VerNo" has to be present, but 0 is a valid value for it.
        QTest::newRow("VerNo 0") << main << "VerNo" << QJsonValue(0) << QString();
        QTest::newRow("no ZDown") << ex << "ZDown" << gone
                                  << ex + ".ZDown: not a number from -2147483648 to 2147483647";
        QTest::newRow("offset a fraction")
            << main << "XFront" << QJsonValue("1.5") << main + ".XFront: not a number from -2147483648 to 2147483647";
        // 32768 is one more than a signed 16-bit field can hold.
        QTest::newRow("angle past i16") << main << "HLAng" << QJsonValue("32768")
                                        << main + ".HLAng: not a number from -32768 to 32767";
        QTest::newRow("foreign member") << ex << "Other" << QJsonValue("1") << QString();
        QTest::newRow("no object") << ex << QString() << gone << ex + ": missing";
        // An object with no members is reported in the same words as one that is absent.
        QTest::newRow("empty object") << main << QString() << QJsonValue(QJsonObject()) << main + ": missing";
    }
    // An antenna object's faults: the first one is logged and the import refused.
    void antennaFileFaults()
    {
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, issue);
        // src keeps the exporting page alive, as its confirmed bytes are the reference when the
        // import is taken.
        const auto [src, file] = savedFileWith(object, member, value);

        auto h = pageHarness(1, 2, 15, 3);
        const LogTail log;
        QCOMPARE(pageOf(*h)->loadParaFromFile(file, true), issue.isEmpty());
        const int s = object == "GPSAerialPostion" ? Page::MainAntenna : Page::ExAntenna;
        if (issue.isEmpty()) {
            QVERIFY(!log.text().contains("AerialPostion"));
            // The accepted changes, such as " 0 " for the id or an unknown member, must not alter
            // the stored antenna.
            QCOMPARE(h->kit->confirmed(s), src->kit->confirmed(s));
            QVERIFY(h->kit->isUploadable(s));
        } else {
            QVERIFY2(log.text().contains(issue + "\n"), qPrintable(log.text()));
            // Both object names end in "AerialPostion", so a count of 1 also rules out a second
            // line about the other antenna.
            QCOMPARE(log.text().count("AerialPostion"), 1);
        }
    }

    void antennaAngleByFirmware_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<bool>("angle");
        QTest::newRow("MR 2.15.3") << 1 << 15 << 3 << true;
        QTest::newRow("FW 2.15.2") << 2 << 15 << 2 << false;
        QTest::newRow("FW 2.15.3") << 2 << 15 << 3 << true;
        QTest::newRow("QP 2.15.3") << 3 << 15 << 3 << false;
        QTest::newRow("QP 2.15.6") << 3 << 15 << 6 << true;
        QTest::newRow("MR unknown") << 1 << 0 << 0 << false;
        QTest::newRow("QP unknown") << 3 << 0 << 0 << false;
    }
    // "HLAng" is written and read only where the firmware has the angle; elsewhere it is
    // left out and a bad one in the file is not looked at.
    void antennaAngleByFirmware()
    {
        QFETCH(int, type);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(bool, angle);
        // Minor 0 stands for an unknown firmware in the rows, so the major number becomes 0 as
        // well and the page gets 0.0.0.
        const quint8 major = minor ? 2 : 0;
        auto h = pageHarness(type, major, quint8(minor), quint8(patch));
        QJsonObject file;
        h->kit->saveToJson(file);
        for (const char* object : { "GPSAerialPostion", "ExGNSSAerialPostion" }) {
            const QJsonObject o = file.value(object).toObject();
            QCOMPARE(o.contains("HLAng"), angle);
            // The angle is the only member that depends on the firmware: seven members with it,
            // six without.
            QCOMPARE(o.size(), angle ? 7 : 6);
        }
        QJsonObject bad = file;
        QJsonObject o = bad.value("ExGNSSAerialPostion").toObject();
        o.insert("HLAng", "x");
        bad.insert("ExGNSSAerialPostion", o);
        auto g = pageHarness(type, major, quint8(minor), quint8(patch));
        const QString title = g->kit->text("MsgExGNSSAerialPostion");
        // Only the message matters here. It must name the external antenna where the angle exists,
        // and must not mention it where "HLAng" is ignored.
        g->kit->loadFromJson(bad, true);
        QCOMPARE(pageOf(*g)->importMessage().contains(title), angle);
        // Now the member is absent instead of unreadable. The outcome is the same: a fault where
        // the firmware has the angle, and nothing to report elsewhere.
        o.remove("HLAng");
        bad.insert("ExGNSSAerialPostion", o);
        g->kit->loadFromJson(bad, true);
        QCOMPARE(pageOf(*g)->importMessage().contains(title), angle);
    }

    void badFiles_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value"); // undefined: the member is removed
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("group"); // the group painted orange, or none
        QTest::newRow("no attitude pitch") << "AttitudeAngle"
                                           << "Pitch" << QJsonValue(QJsonValue::Undefined) << "MsgAttitudeAngle"
                                           << "group_InstAttAngle";
        QTest::newRow("pitch a number") << "AttitudeAngle"
                                        << "Pitch" << QJsonValue(1.5) << "MsgAttitudeAngle"
                                        << "group_InstAttAngle";
        QTest::newRow("yaw abc") << "AttitudeAngle"
                                 << "Yaw" << QJsonValue("abc") << "MsgAttitudeAngle"
                                 << "group_InstAttAngle";
        QTest::newRow("main Id 1") << "GPSAerialPostion"
                                   << "Id" << QJsonValue("1") << "MsgGPSAerialPostion"
                                   << "group_InstGPSAerialPOS";
        QTest::newRow("offset past i32") << "ExGNSSAerialPostion"
                                         << "XFront" << QJsonValue("2147483648") << "MsgExGNSSAerialPostion"
                                         << "group_ExInstGPSAerialPOS";
        QTest::newRow("direction past i16") << "GPSAerialPostion"
                                            << "Direction" << QJsonValue("40000") << "MsgGPSAerialPostion"
                                            << "group_InstGPSAerialPOS";
        // 300 would fit the 16-bit field, so a narrower range than that of the field refuses it.
        QTest::newRow("compass type 300") << "CompassType"
                                          << "CompassType" << QJsonValue("300") << "MsgCompassType" << QString();
        QTest::newRow("no route merge range")
            << "RouteMerge"
            << "Range" << QJsonValue(QJsonValue::Undefined) << "MsgRouteMerge" << QString();
        // The empty member selects the object itself; badFiles() then passes an undefined value,
        // which removes it, so the null given here is not used.
        QTest::newRow("no declination object")
            << "MagneticDeclination" << QString() << QJsonValue() << "MsgMagneticDeclination" << QString();
    }
    // A bad object fails the import, is named in the message with its separator, stores
    // nothing, and only its group (when it has one) is painted.
    void badFiles()
    {
        QFETCH(QString, object);
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, title);
        QFETCH(QString, group);
        const auto [src, file] = savedFileWith(object, member, member.isEmpty() ? QJsonValue::Undefined : value);

        auto h = pageHarness(1, 2, 15, 3);
        // The state before the import is kept, because the refused structure has to end up exactly
        // as it was.
        QByteArray before[7];
        for (int s = 0; s < 7; ++s)
            before[s] = h->kit->confirmed(s);
        QVERIFY(!pageOf(*h)->loadParaFromFile(file, true));
        // The four settings end their entry in the message with a line break, the attitude and the
        // antennas with a semicolon.
        const bool settingKey = title == "MsgGPSRedundantManagement" || title == "MsgMagneticDeclination"
            || title == "MsgCompassType" || title == "MsgRouteMerge";
        // The structure, then the value it could not take and why.
        const QString message = pageOf(*h)->importMessage();
        QVERIFY2(
            message.startsWith(QStringLiteral("  ") + h->kit->text(title.toLatin1().constData())), qPrintable(message));
        QVERIFY2(message.endsWith(settingKey ? QStringLiteral("\n") : QStringLiteral(";")), qPrintable(message));
        // When a member holds a bad value the message also has to name that member; rows that
        // remove something are exempt.
        if (!member.isEmpty() && !value.isUndefined()) QVERIFY2(message.contains(member), qPrintable(message));
        // The structure is looked up by its title key, so the test does not repeat the order of
        // the page's structures. A result of -1 means that no structure has this title.
        int refused = -1;
        for (int s = 0; s < 7; ++s)
            if (h->kit->desc().structs[size_t(s)].titleKey == title) refused = s;
        QVERIFY(refused >= 0);
        QCOMPARE(h->kit->confirmed(refused), before[refused]);
        QVERIFY(!h->kit->isUploadable(refused));
        // The import returns false but is not all or nothing: the other six structures are stored
        // even though one was refused.
        for (int s = 0; s < 7; ++s)
            if (s != refused) QCOMPARE(h->kit->confirmed(s), src->kit->confirmed(s));
        // Painting is a separate call after the import. A refused setting has no group of its own,
        // so in those rows none of the three may turn orange.
        pageOf(*h)->markImportMissing();
        for (const char* name : { "group_InstAttAngle", "group_InstGPSAerialPOS", "group_ExInstGPSAerialPOS" })
            QCOMPARE(painted(h->page->findChild<QWidget*>(name)), group == QLatin1String(name));
    }

    // Without kvconfig.xml the boxes take the physical ranges.
    void defaultRanges()
    {
        auto h = pageHarness(1, 2, 15, 3);
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->minimum(), -360.0);
        QCOMPARE(box(*h, "spinBox_YawInstAttAngleValue")->maximum(), 360.0);
        QCOMPARE(box(*h, "spinBox_ZDInstGPSAerialPOSValue")->minimum(), -1000.0);
        // Three decimals match the stored offsets, which are whole thousandths.
        QCOMPARE(box(*h, "spinBox_ZDInstGPSAerialPOSValue")->decimals(), 3);
        // These limits are those of the 16-bit field in hundredths: -32768 / 100 = -327.68 and
        // 32767 / 100 = 327.67, so no stored angle falls outside the box.
        QCOMPARE(box(*h, "spinBox_HLAngAerialPOSValue")->minimum(), -327.68);
        QCOMPARE(box(*h, "spinBox_HLAngAerialPOSValue")->maximum(), 327.67);
    }
};

KV_TEST(TestInstallGuide)
#include "tst_installguide.moc"
