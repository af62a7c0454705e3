// The minimal containers around the vibration page, and the page's help tip.
#include "containerrows.h"
#include "fwparacfgpageform.h"
#include "kvtest.h"
#include "looprig.h"
#include "mrangvelocityform.h"
#include "mrattitudeform.h"
#include "mrheightform.h"
#include "mrlocationform.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "telemetrychartpanel.h"
#include "testpages.h"
#include "zumrgimbalfollowform.h"
#include "zumsgtipform.h"

#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>

using namespace paratest;

namespace {

using looprig::Loop;

// The MR container's rows beyond its six named pages.
std::vector<const ZuChildPage*> otherRows(const MRParaCfgPageForm& mr)
{
    // The named pages are excluded by widget pointer, so whatever rows remain are the ones the
    // container added on its own. The expected step counts and import text below are built from
    // these rows, which lets the container gain a row without a constant here changing.
    return containertest::otherRows(mr.children(),
        std::vector<const QWidget*> { mr.vibPage(), mr.angleVelocityPage(), mr.attitudePage(), mr.heightPage(),
            mr.locationPage(), mr.gimbalFollowPage() });
}

// The FW container's rows beyond its eight named ones.
std::vector<const ZuChildPage*> otherRows(const FWParaCfgPageForm& fw)
{
    // Here the exclusion goes by row identifier instead of by page pointer, so it does not depend
    // on which of the pages the current vehicle has.
    return containertest::otherRows(fw.children(),
        std::vector<int> { FWParaCfgPageForm::RowVibration, FWParaCfgPageForm::RowAttitude,
            FWParaCfgPageForm::RowAirspeed, FWParaCfgPageForm::RowHeight, FWParaCfgPageForm::RowLocation,
            FWParaCfgPageForm::RowGimbalFollow, FWParaCfgPageForm::RowTaxiTakeOff, FWParaCfgPageForm::RowTaxiLanding });
}

} // namespace

// Qt Test runs the private slots in declaration order, and a slot with a matching _data function
// once per table row. The language set on ZuKeldroInstance is shared by the whole process, so the
// tests that change it put zh_CN back as their last step.
class tst_Containers : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test. Message boxes get an automatic Ok, since nobody is there to
    // close one.
    void initTestCase() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    void whoShowsTheVibrationPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("inMr");
        QTest::addColumn<bool>("inFw");
        // A qp row passes both type checks in the test, so it builds both containers: the MR one
        // must have the vibration page and the FW one must not.
        QTest::newRow("mr") << 1 << true << false;
        QTest::newRow("fw") << 2 << false << true;
        QTest::newRow("qp") << 3 << true << false;
    }
    void whoShowsTheVibrationPage()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(bool, inMr);
        QFETCH(bool, inFw);
        // Declared before the containers, which take a pointer to its looper: locals are destroyed
        // in reverse order, so the looper outlives them.
        Loop loop(type);
        if (type != PROTOCOL_FCS_FW) {
            MRParaCfgPageForm mr(nullptr, &loop.looper);
            QCOMPARE(mr.vibPage() != nullptr, inMr);
            QCOMPARE(mr.children().list()->item(0)->text(), QStringLiteral("BtnVIBSupp"));
            QCOMPARE(mr.vibPage()->vehicleType(), type);
            // Attitude, angular velocity, height, location, gimbal follow (MR), vibration, and
            // the container's other rows.
            QCOMPARE(mr.taskStepCount(true),
                (type == PROTOCOL_FCS_MR ? 6 : 5) + containertest::stepsOf(otherRows(mr), true));
        }
        // Runs for FW and QP. The fixed part of the count is 2 + 1 + 1 = 4 for QP, and the three
        // FW-only pages bring it to 7 for FW.
        if (type != PROTOCOL_FCS_MR) {
            FWParaCfgPageForm fw(nullptr, &loop.looper);
            QCOMPARE(fw.vibPage() != nullptr, inFw);
            // The attitude (two steps), airspeed and height pages upload for both vehicles; the
            // vibration, taxi take-off and taxi landing pages for FW only; and the container's
            // other rows.
            QCOMPARE(fw.taskStepCount(false), (inFw ? 7 : 4) + containertest::stepsOf(otherRows(fw), false));
            // An empty object makes the import fail, and the message then names the entries
            // involved. The vibration key may appear there only when the container has that page.
            QJsonObject empty;
            QVERIFY(!fw.loadParaFromFile(empty, true));
            QCOMPARE(fw.importMsg().contains(QLatin1String("MsgVIBSupp")), inFw);
        }
    }

    void forwardsImportAndTelemetry()
    {
        Loop loop(PROTOCOL_FCS_MR);
        MRParaCfgPageForm mr(nullptr, &loop.looper);
        QJsonObject file;
        QVERIFY(!mr.loadParaFromFile(file, false));
        // The named pages' entries in this order; between them only the entries of the
        // container's other rows, each beginning with its import key.
        const QStringList named { "  MsgMRAttitude;    MsgMRAttitude;",
            "  MRVIBAnalyze;    MsgIMUFilter;  MsgIMULowPassedFilter;", "  MsgMRAngleVelocity;",
            "  MsgMRHeight;    MsgOLCParaII;",
            "  MsgMRLocation;    MsgMRLocationHVelAttCtrl;  MsgMRHorVelocityAttitudeEx;",
            "  MsgMRGimbalFollowMe;    MsgMRTrackPara;" };
        QStringList otherKeys;
        for (const ZuChildPage* c : otherRows(mr))
            otherKeys << QStringLiteral("  %1;").arg(QLatin1String(c->desc.importKey));
        // Accepts a gap between two named entries if it is empty or starts with another row's key.
        // Only the start of the gap is compared; the loop that follows checks separately that each
        // such key occurs somewhere in the message.
        const auto othersOnly = [&otherKeys](const QString& gap) {
            return gap.isEmpty() || std::any_of(otherKeys.begin(), otherKeys.end(), [&gap](const QString& k) {
                return gap.startsWith(k);
            });
        };
        for (const QString& key : otherKeys)
            QVERIFY2(mr.importMsg().contains(key), qPrintable(key));
        // Walks the message from left to right, cutting off the text up to and including each
        // entry found. An entry that comes too early has already been cut away when its turn
        // comes, so the search fails and the order is proved along with the presence.
        QString rest = mr.importMsg();
        for (const QString& entry : named) {
            const int at = rest.indexOf(entry);
            QVERIFY2(at >= 0, qPrintable(entry));
            QVERIFY2(othersOnly(rest.left(at)), qPrintable(rest.left(at)));
            rest = rest.mid(at + entry.size());
        }
        QVERIFY2(othersOnly(rest), qPrintable(rest));
        // A step index equal to the count is one past the last step and must be refused.
        QVERIFY(!mr.startTaskStep(true, mr.taskStepCount(true)));
        mr.children().setCurrent(
            mr.children().indexOfRow(MRParaCfgPageForm::RowVibration)); // readouts are set on screen
        mr.show();
        // Default-constructed data is sent through the container's own signal, so the three 0.0
        // readouts show that it reached the page's gyro panel.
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
        // Three vehicles times two languages give six rows, each named by type code and language.
        for (PROTOCOL_TYPE type : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
            for (const char* lang : { "zh_CN", "en_US" })
                QTest::newRow(qPrintable(QStringLiteral("%1/%2").arg(protocolTypeCode(type)).arg(QLatin1String(lang))))
                    << protocolTypeCode(type) << QString::fromLatin1(lang);
    }
    void helpTip()
    {
        KV_FETCH_VEHICLE(type);
        QFETCH(QString, language);
        ZuKeldroInstance::instance()->setLanguage(language);
        VIBAnalyzeForm page(nullptr, nullptr, QStringLiteral("no-such-kvconfig.xml"));
        page.setProtocol(protocolOf(type));
        // A widget inside a hidden window never reports isVisible(), so the page is shown before
        // the tip is checked.
        page.show();
        QVERIFY(page.helpTip().resourceName().endsWith(
            QStringLiteral("virbanalyze_%1_%2.html").arg(ZUPrivateWidget::vehicleTypeSuffix(type), language)));
        auto* more = page.findChild<QPushButton*>(QStringLiteral("btnVibSuppCtrlMore"));
        QVERIFY(more);
        more->click();
        QVERIFY(page.helpTip().tip());
        QVERIFY(page.helpTip().tip()->isVisible());
        more->click();
        QVERIFY(page.helpTip().tip()->isHidden());
        // Opens the tip again, so that the hidden state checked after retranslate() comes from the
        // refresh and not from the second click.
        more->click();
        page.retranslate();
        QVERIFY(page.helpTip().tip()->isHidden());
        // No tip page exists for this language. The tip is hidden at this point, so the next click
        // would normally show it; it has to stay hidden.
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("xx_XX"));
        more->click();
        QVERIFY(page.helpTip().tip()->isHidden());
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }

    // Size and place of a tip: fixed or maximum height, fixed width, and a y offset that also
    // adds the tip's own height.
    void helpTipGeometry_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("fixedHeight");
        QTest::addColumn<int>("maxHeight");
        QTest::addColumn<bool>("addHeight");
        QTest::addColumn<QRect>("geometry");
        // Width 0 leaves the tip at 320. The right edge is x = 600 + 500 = 1100, so the left edge
        // is 1100 - 320 = 780, and the top is 100 + 150 = 250.
        QTest::newRow("fixed height") << 0 << 200 << 0 << false << QRect(780, 250, 320, 200);
        QTest::newRow("maximum height") << 0 << 0 << 170 << false << QRect(780, 250, 320, 170);
        // The top moves down by the tip's own height: 250 + 170 = 420.
        QTest::newRow("y offset adds the height") << 0 << 0 << 170 << true << QRect(780, 420, 320, 170);
        // The right edge stays at 1100 when the width changes, so a width of 300 moves the left
        // edge to 800.
        QTest::newRow("fixed width") << 300 << 200 << 0 << false << QRect(800, 250, 300, 200);
    }
    void helpTipGeometry()
    {
        QFETCH(int, width);
        QFETCH(int, fixedHeight);
        QFETCH(int, maxHeight);
        QFETCH(bool, addHeight);
        QFETCH(QRect, geometry);
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("en_US"));
        QWidget page;
        page.resize(1200, 800);
        auto* button = new QPushButton(&page);
        // The expected rectangles are measured from this position, so moving the button means
        // recalculating the table.
        button->move(600, 100);
        ZuHelpTip tip(&page, QStringLiteral(":/resources/virbanalyze_%1_%2.html"), 500, 150, fixedHeight);
        // The suffix and the current language fill the two placeholders in the resource name, here
        // giving virbanalyze_mr_en_US.html, so both are set before the tip is toggled.
        tip.setVehicleSuffix(QStringLiteral("mr"));
        tip.setFixedWidth(width);
        tip.setMaximumHeight(maxHeight);
        tip.setYOffsetAddsHeight(addHeight);
        page.show();
        tip.toggle(button, false);
        QVERIFY(tip.tip() && tip.tip()->isVisible());
        QCOMPARE(tip.tip()->geometry(), geometry);
        ZuKeldroInstance::instance()->setLanguage(QStringLiteral("zh_CN"));
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp and
// not in a header.
KV_TEST(tst_Containers)
#include "tst_containers.moc"
