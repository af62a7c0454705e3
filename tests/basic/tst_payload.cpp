// The payload page: which groups and batch steps a controller model and firmware give, the
// unit conversions of its fields, the wire limit of the shutter time and a partial import.
#include "kvtest.h"
#include "paraconformance.h"
#include "payloadparaform.h"
#include "zukeldroinstance.h"

#include <QAbstractButton>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

using namespace paratest;

namespace {

// Builds the payload page without a controller and feeds it versions, wire bytes and box values
// directly. Downloaded bytes enter through the apply methods and edits through the spin boxes; the
// results are read back from the page copy, where index 0 is the camera setup and index 1 the
// capture structure. Version, language, over-range list and registry live in the ZuKeldroInstance
// singleton and outlast a page, so tests reset or restore what would disturb the next one.
const QString kSetupKey = QStringLiteral("Taluno.keldro.adjctrl.CameraSetupPosPara");

// Signed positions up to 100 m, the shutter time beyond what a u16 in ms holds.
const char kFixture[]
    = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<kvconfig><PayloadParaForm>\n"
      "  <CameraSetupPara>\n"
      "    <PosX MAX=\"100\" MIN=\"-100\" Precision=\"3\" SingleStep=\"0.01\"/>\n"
      "    <PosY MAX=\"100\" MIN=\"-100\" Precision=\"3\" SingleStep=\"0.01\"/>\n"
      "    <PosZ MAX=\"100\" MIN=\"-100\" Precision=\"3\" SingleStep=\"0.01\"/>\n"
      "    <Yaw MAX=\"360\" MIN=\"0\" Precision=\"2\" SingleStep=\"0.1\"/>\n"
      "    <Pitch MAX=\"90\" MIN=\"-90\" Precision=\"2\" SingleStep=\"0.1\"/>\n"
      "    <Roll MAX=\"180\" MIN=\"-180\" Precision=\"2\" SingleStep=\"0.1\"/>\n"
      "  </CameraSetupPara>\n"
      "  <CameraCapPara2><MinShutterTime MAX=\"100\" MIN=\"0\" Precision=\"3\" SingleStep=\"0.1\"/></CameraCapPara2>\n"
      "</PayloadParaForm></kvconfig>\n";

struct Page {
    // The default name refers to no real file, so the page falls back on its built-in ranges;
    // tests that need wider ones pass m_kv.
    explicit Page(PROTOCOL_TYPE type, const QString& kv = QStringLiteral("no-such-kvconfig.xml"))
    {
        page.reset(makePage<PayloadParaForm>(kv, type));
    }
    // The version goes into the singleton first, because updateGNCVerType() carries no arguments
    // and the page must find the new value there.
    void setVersion(quint8 code, quint8 major, quint8 minor, quint8 patch)
    {
        const tVer v { code, major, minor, patch };
        ZuKeldroInstance::instance()->setGNCVer(&v);
        page->updateGNCVerType();
    }
    QDoubleSpinBox* box(const char* name) const { return page->findChild<QDoubleSpinBox*>(QLatin1String(name)); }
    // Reads a T out of page copy s in host byte order. The caller must keep offset + sizeof(T)
    // within the structure; memcpy avoids any alignment demand on the byte array.
    template <class T> T at(int s, int offset) const
    {
        const QByteArray copy = page->kit()->pageCopy(s);
        T v;
        std::memcpy(&v, copy.constData() + offset, sizeof v);
        return v;
    }
    std::unique_ptr<PayloadParaForm> page;
};

// Lays out the 24 bytes of the camera setup: x, y, z as 32-bit millimetres at offsets 0, 4 and 8,
// then pitch, roll and yaw as floats at 12, 16 and 20. An x of 120000 therefore means 120 m.
QByteArray setupBytes(qint32 x, qint32 y, qint32 z, float pitch, float roll, float yaw)
{
    QByteArray b(24, '\0');
    const qint32 pos[3] = { x, y, z };
    const float ang[3] = { pitch, roll, yaw };
    std::memcpy(b.data(), pos, sizeof pos);
    std::memcpy(b.data() + 12, ang, sizeof ang);
    return b;
}

// A Qt message handler is a plain function and cannot capture, so its target list and the handler
// to forward to are globals. Null means nothing is collected.
QStringList* g_warnings = nullptr;
QtMessageHandler g_previous = nullptr;

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Qt reports a slot named on_object_signal without a matching object through this function
    // name. Other messages are only passed on.
    if (g_warnings && message.contains(QLatin1String("connectSlotsByName"))) g_warnings->append(message);
    g_previous(type, context, message);
}

} // namespace

class tst_Payload : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_kv;

private slots:
    void initTestCase()
    {
        m_kv = m_dir.filePath(QStringLiteral("kvconfig.xml"));
        QFile f(m_kv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kFixture);
    }
    // Qt Test runs this after each test function and each data row, so a version or over-range
    // entry set by one does not reach the next.
    void cleanup()
    {
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
    }

    // Every slot named after a form object finds it.
    void slotsMatchTheFormsObjects()
    {
        QStringList warnings;
        g_warnings = &warnings;
        g_previous = qInstallMessageHandler(recordWarnings);
        {
            // The page lives only inside this block, so the slot connections made during its
            // construction happen while the handler is installed.
            Page p(PROTOCOL_FCS_MR);
        }
        // Restored before the check, since a failing QVERIFY2 returns at once and would leave the
        // handler pointing at the local list.
        qInstallMessageHandler(g_previous);
        g_warnings = nullptr;
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
    }

    // Both help buttons open their page in either language.
    void helpTips_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    void helpTips()
    {
        QFETCH(QString, language);
        const QString before = ZuKeldroInstance::instance()->getLanguage();
        // Set before the page is built, so that the tips are created under the language being
        // tested.
        ZuKeldroInstance::instance()->setLanguage(language);
        Page p(PROTOCOL_FCS_MR);
        for (ZuHelpTip* tip : { &p.page->setupTip(), &p.page->captureTip() }) {
            QVERIFY2(QFile::exists(tip->resourceName()), qPrintable(tip->resourceName()));
        }
        auto* button = p.page->findChild<QAbstractButton*>(QStringLiteral("btnCSPParaTip"));
        QVERIFY(button);
        button->click();
        QVERIFY(p.page->setupTip().tip() && !p.page->setupTip().tip()->isHidden());
        QCOMPARE(p.page->setupTip().tip()->height(), 350);
        button->click();
        QVERIFY(p.page->setupTip().tip()->isHidden());
        ZuKeldroInstance::instance()->setLanguage(before);
    }

    // The model 4 row has firmware 2.15.0 and still gives no step, so the model decides before the
    // firmware does. For model 5 the limit lies between 2.14.9 (camera setup only) and 2.15.0
    // (capture as well).
    void stepsByModelAndFirmware_data()
    {
        QTest::addColumn<int>("code"); // -1: no version notice yet
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("patch");
        QTest::addColumn<int>("steps");
        QTest::addColumn<bool>("capture");
        QTest::newRow("before the version") << -1 << 0 << 0 << 1 << false;
        QTest::newRow("model 4") << 47 << 15 << 0 << 0 << false;
        QTest::newRow("model 5 2.14.9") << 41 << 14 << 9 << 1 << false;
        QTest::newRow("model 5 2.15.0") << 42 << 15 << 0 << 2 << true;
        QTest::newRow("model 5 2.19.0") << 43 << 19 << 0 << 2 << true;
    }
    void stepsByModelAndFirmware()
    {
        QFETCH(int, code);
        QFETCH(int, minor);
        QFETCH(int, patch);
        QFETCH(int, steps);
        QFETCH(bool, capture);
        Page p(PROTOCOL_FCS_MR);
        if (code >= 0) p.setVersion(quint8(code), 2, quint8(minor), quint8(patch));
        QCOMPARE(p.page->taskStepCount(true), steps);
        QCOMPARE(p.page->taskStepCount(false), steps);
        // isHidden() tells the group's own state. isVisible() would be false for both groups here,
        // as the page itself is not shown.
        QCOMPARE(!p.page->findChild<QGroupBox*>(QStringLiteral("groupBox_CCPPara"))->isHidden(), capture);
        // The camera setup is shown where it is a step: the container offers the page on model 5
        // only, and elsewhere the page neither shows nor lists its values.
        QCOMPARE(!p.page->findChild<QGroupBox*>(QStringLiteral("groupBox_CSPCtrlPara"))->isHidden(), steps > 0);
    }

    // Metres and seconds on the page, millimetres and milliseconds on the wire.
    void conversions_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("structure");
        QTest::addColumn<int>("wire");
        // 70000 does not fit 16 bits, so that row needs the full 32-bit field. 0.29 has no exact
        // binary form, and a conversion that truncated a product just below 290 would give 289.
        QTest::newRow("-0.5 m") << "doubleSpinBox_CSPPosXValue" << -0.5 << 0 << -500;
        QTest::newRow("70 m") << "doubleSpinBox_CSPPosYValue" << 70.0 << 0 << 70000;
        QTest::newRow("0.29 m") << "doubleSpinBox_CSPPosZValue" << 0.29 << 0 << 290;
        QTest::newRow("0.8 s") << "doubleSpinBox_CCPMinCapIntervalValue" << 0.8 << 1 << 800;
    }
    void conversions()
    {
        QFETCH(QString, box);
        QFETCH(double, shown);
        QFETCH(int, structure);
        QFETCH(int, wire);
        Page p(PROTOCOL_FCS_MR, m_kv);
        p.setVersion(41, 2, 19, 0);
        const QByteArray setup = setupBytes(1, 2, 3, 0, 0, 0);
        // The first two bytes, e8 03, are 1000 ms in little-endian order, which differs from the
        // 0.8 s set later. The four distinct bytes behind them reveal any change to the tail.
        const QByteArray capture = QByteArray::fromHex("e8030a0b0c0d");
        QVERIFY(p.page->applyCameraSetupPosPara(reinterpret_cast<const uchar*>(setup.constData()), 24, true));
        QVERIFY(p.page->applyCapPara2(reinterpret_cast<const uchar*>(capture.constData()), 6, true));
        p.box(qPrintable(box))->setValue(shown);
        // Offsets of y and z in the setup. The x box gives 0, and so does the capture box, whose
        // branch does not use the offset.
        const int offset = box.contains(QLatin1String("PosY")) ? 4 : box.contains(QLatin1String("PosZ")) ? 8 : 0;
        if (structure == 0) {
            QCOMPARE(p.at<qint32>(0, offset), qint32(wire));
        } else {
            QCOMPARE(int(p.at<quint16>(1, 0)), wire);
            // The bytes the page does not show travel as they came.
            QCOMPARE(p.page->kit()->pageCopy(1).mid(2), capture.mid(2));
        }
    }

    // With the default range a downloaded 120 m shows 99.99 m and is listed; the page copy and
    // the registry keep the 120 m that came.
    void clampedDownloadKeepsWhatCame()
    {
        Page p(PROTOCOL_FCS_FW);
        // Emptied first so that the size check below counts this download alone. Only x is out of
        // range; the 500 mm of y show as 0.5 m and add no entry.
        ZuKeldroInstance::instance()->clearOverRangedParaInfo();
        const QByteArray setup = setupBytes(120000, 500, 0, 0, 0, 0);
        QVERIFY(p.page->applyCameraSetupPosPara(reinterpret_cast<const uchar*>(setup.constData()), 24, true));
        QCOMPARE(p.box("doubleSpinBox_CSPPosXValue")->value(), 99.99);
        // The clamped 99.99 must not flow back from the box into the copy, or a later upload would
        // change a position nobody edited.
        QCOMPARE(p.at<qint32>(0, 0), qint32(120000));
        QCOMPARE(p.at<qint32>(0, 4), qint32(500));
        uchar stored[24] = {};
        QVERIFY(ZuKeldroInstance::instance()->paraManage.copyParaData(kSetupKey, stored, 24));
        qint32 x = 0;
        std::memcpy(&x, stored, sizeof x);
        QCOMPARE(x, qint32(120000));
        const QStringList* over = ZuKeldroInstance::instance()->getOverRangedParaInfo();
        QCOMPARE(over->size(), 1);
        QCOMPARE(over->first(), QStringLiteral("MsgPayloadParaForm \u25B8 GpbCameraSetupPara:LabPosXFont"));
    }

    // 70 s is beyond a u16 in milliseconds: the box stops at 65.535 s whatever kvconfig.xml says.
    void shutterTimeHeldToTheWire()
    {
        // The fixture allows 100 s, so the lower maximum comes from the page: 65535 ms is the
        // largest u16. Unlimited, 70000 ms would wrap to 4464.
        Page p(PROTOCOL_FCS_QP, m_kv);
        QDoubleSpinBox* box = p.box("doubleSpinBox_CCPMinCapIntervalValue");
        QCOMPARE(box->maximum(), 65.535);
        box->setValue(70);
        QCOMPARE(box->value(), 65.535);
        QCOMPARE(int(p.at<quint16>(1, 0)), 65535);
    }

    // A file without the camera setup: the import fails and names it.
    void importNamesTheMissingStructure()
    {
        Page p(PROTOCOL_FCS_MR);
        // With this version both structures are steps, so the export holds the two and removing
        // one leaves a partial file.
        p.setVersion(41, 2, 19, 0);
        QJsonObject file;
        QVERIFY(p.page->saveParaToFile(file));
        QVERIFY(file.contains(QStringLiteral("CameraCapPara2")));
        file.remove(QStringLiteral("CameraSetupPosPara"));
        // Clears earlier import messages, so the name found below stems from this load.
        p.page->clearImportState();
        QVERIFY(!p.page->loadParaFromFile(file, false));
        QVERIFY(p.page->importMessage().contains(QStringLiteral("MsgCameraSetupPara")));
    }
};

KV_TEST(tst_Payload)
#include "tst_payload.moc"
