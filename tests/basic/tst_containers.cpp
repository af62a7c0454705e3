// The minimal containers around the vibration page, and the page's help tip.
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "telemetrychartpanel.h"
#include "testpages.h"
#include "zumsgtipform.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

using namespace paratest;

namespace {

struct Loop {
    explicit Loop(int type)
    {
        looper.initLooper(nullptr, PROTOCOL_TYPE(type), COMM_DEVICE_UDP, nullptr, 0, nullptr, 0);
    }
    ~Loop() { delete looper.protocol(); }
    MsgLooper looper;
};

} // namespace

class tst_Containers : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void whoShowsTheVibrationPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("inMr");
        QTest::addColumn<bool>("inFw");
        QTest::newRow("mr") << 1 << true << false;
        QTest::newRow("fw") << 2 << false << true;
        QTest::newRow("qp") << 3 << true << false;
    }
    void whoShowsTheVibrationPage()
    {
        QFETCH(int, type);
        QFETCH(bool, inMr);
        QFETCH(bool, inFw);
        Loop loop(type);
        if (type != 2) {
            MRParaCfgPageForm mr(nullptr, &loop.looper);
            QCOMPARE(mr.vibPage() != nullptr, inMr);
            QCOMPARE(mr.children().list()->item(0)->text(), QStringLiteral("BtnVIBSupp"));
            QCOMPARE(mr.vibPage()->vehicleType(), type);
            QCOMPARE(mr.taskStepCount(true), 1);
        }
        if (type != 1) {
            FWParaCfgPageForm fw(nullptr, &loop.looper);
            QCOMPARE(fw.vibPage() != nullptr, inFw);
            QCOMPARE(fw.taskStepCount(false), inFw ? 1 : 0);
            QJsonObject empty;
            QCOMPARE(fw.loadParaFromFile(empty, true), !inFw);
        }
    }

    void forwardsImportAndTelemetry()
    {
        Loop loop(1);
        MRParaCfgPageForm mr(nullptr, &loop.looper);
        QJsonObject file;
        QVERIFY(!mr.loadParaFromFile(file, false));
        QCOMPARE(mr.importMsg(), QStringLiteral("  MRVIBAnalyze;    MsgIMUFilter;  MsgIMULowPassedFilter;"));
        QVERIFY(!mr.startTaskStep(true, 1));
        DispatchedTelemetryData d;
        emit mr.readyDispatchTelemetry(d);
        QCOMPARE(mr.vibPage()->gyroPanel()->vectorLabel()->text().count(QStringLiteral("0.0")), 3);
    }

    // The help tip: one page per vehicle and language; the button shows and hides it; a
    // language refresh reloads and hides; a missing page hides it.
    void helpTip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("language");
        for (int type : { 1, 2, 3 })
            for (const char* lang : { "zh_CN", "en_US" })
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(type).arg(QLatin1String(lang))))
                    << type << QString::fromLatin1(lang);
    }
    void helpTip()
    {
        QFETCH(int, type);
        QFETCH(QString, language);
        ZuKeldroInstance::instance()->setLanguage(language);
        VIBAnalyzeForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        page.setProtocol(protocolOf(type));
        page.show();
        QVERIFY(page.helpTip().resourceName().endsWith(
            QStringLiteral("virbanalyze_%1_%2.html").arg(ZUPrivateWidget::vehicleTypeSuffix(tdu1(type)), language)));
        page.on_btnVibSuppCtrlMore_clicked();
        QVERIFY(page.helpTip().tip());
        QVERIFY(page.helpTip().tip()->isVisible());
        page.on_btnVibSuppCtrlMore_clicked();
        QVERIFY(page.helpTip().tip()->isHidden());
        page.on_btnVibSuppCtrlMore_clicked();
        page.retranslate();
        QVERIFY(page.helpTip().tip()->isHidden());
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("xx_XX"));
        page.on_btnVibSuppCtrlMore_clicked();
        QVERIFY(page.helpTip().tip()->isHidden());
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }
};

KV_TEST(tst_Containers)
#include "tst_containers.moc"
