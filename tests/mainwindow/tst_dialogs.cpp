// The start-up and settings dialogs: manual type choice, device-parameter access code, link settings.
#include "mainwindowtest.h"
#include "zucheckdevparamodedialog.h"
#include "zukvcommcfgdialog.h"
#include "zuselectfirmwaredialog.h"

#include "zublockwaitingmovie.h"

#include "zucustommessagebox.h"
#include "zukeldroinstance.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include "kvtest.h"
#include "logtail.h"
#include "zulogenglish.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QUdpSocket>

namespace {

// A link dialog on a UDP link whose local port another socket holds, or on a serial port
// (there from the start when pathExists, else made later by the test), with spies on its opens.
struct HeldLink {
    // The constructor cannot end the calling test by itself, so it gathers the outcome of its
    // set-up steps in ready, which each test checks with QVERIFY before it goes on.
    HeldLink(bool udp, bool pathExists)
        : path(dir.filePath(QStringLiteral("ttyKV0")))
        , udpOpen(&dialog, &ZuKvCommCfgDialog::openGNCUdpDriver)
        , serialOpen(&dialog, &ZuKvCommCfgDialog::openGNCSerialDriver)
    {
        // Port 0 lets the system choose a free port, and DontShareAddress makes a second bind to
        // it fail. When pathExists is set, an empty regular file takes the place of the serial
        // device; when it is not, the path stays absent.
        ready = holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress)
            && (!pathExists || mwtest::writeFile(path, QByteArray()));
        // This is read after the bind, because an unbound socket reports port 0.
        port = holder.localPort();
        udpCfg.host = QStringLiteral("127.0.0.1");
        udpCfg.hostPort = simtest::freeUdpPort();
        udpCfg.localPort = port;
        serialCfg.com = path;
        // Casting one side to the base class gives both branches of the conditional the same
        // pointer type.
        dialog.setLinkConfig(udp, udp ? static_cast<ZUCtrlCfgBase*>(&udpCfg) : &serialCfg);
    }

    // Members are built in this order whatever the initialiser list says: dir must exist before
    // path is formed from it, and dialog before the spies attach to it. Destruction runs
    // backwards, so the two configurations outlive the dialog that was given pointers to them.
    QUdpSocket holder;
    QTemporaryDir dir;
    QString path;
    int port = 0;
    ZUUdpCtrlCfg udpCfg;
    ZUSerialCtrlCfg serialCfg;
    ZuKvCommCfgDialog dialog;
    QSignalSpy udpOpen;
    QSignalSpy serialOpen;
    bool ready = false;
};

} // namespace

// Qt Test runs the private slots as tests, with init() and cleanup() around each data row. The
// tests drive the dialogs directly: a QSignalSpy records what a dialog asks for, and the test
// itself plays the link by calling onOpenPlaneComm() with the answer. Unless a test installs a
// translator, texts are compared as their untranslated keys, such as "BtnOpen".
class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void selectFirmware_data();
    void selectFirmware();
    void selectFirmwareLateReply_data();
    void selectFirmwareLateReply();
    void startupDialogsSayWhatTheyShow_data();
    void startupDialogsSayWhatTheyShow();

    void accessCode_data();
    void accessCode();

    void udpPortRange_data();
    void udpPortRange();
    void openAnswers();
    void serialPort_data();
    void serialPort();
    void closeAfterOpen();
    void linkDialogTakesFocus();
    void peerHost_data();
    void peerHost();
    void serialDeviceAppearsLater();
    void failedOpenRetried_data();
    void failedOpenRetried();
    void failedOpenLoggedInEnglish();
    void retryMakesFailedRequest_data();
    void retryMakesFailedRequest();
    void retryLoggedInEnglish_data();
    void retryLoggedInEnglish();

private:
    // Entries stay in the order shown, so a test can compare the whole list and so prove that no
    // further box came up.
    QStringList m_boxes; // "title|text" of every box shown
};

void TestDialogs::initTestCase()
{
    mwtest::initResources();
    // This comes before the first test, since accessCode() clears the application's whole settings
    // store.
    mwtest::isolateSettings();
}

void TestDialogs::init()
{
    m_boxes.clear();
    // Message boxes are answered here so that no test waits for a user. The text is recorded
    // before the click, and a box without an Ok button is recorded but not clicked.
    ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
        m_boxes << box.windowTitle() + QLatin1Char('|') + box.textLabel()->text();
        if (QPushButton* ok = box.buttonBox()->button(QDialogButtonBox::Ok)) ok->click();
    });
    // The instance is shared by the whole process and the firmware tests change its type, so each
    // row starts again from multirotor.
    ZuKeldroInstance::instance()->setProtocolType(PROTOCOL_FCS_MR);
}

void TestDialogs::cleanup()
{
    // The installed function captures this test object and writes to m_boxes, so it is taken out
    // again after each row.
    ZuCustomMessageBox::setAutoAnswer({});
}

void TestDialogs::selectFirmware_data()
{
    QTest::addColumn<QString>("presses"); // buttons pressed in order, then accepted
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("caption");

    // With no press the type is still multirotor (1), but the caption keeps its neutral text.
    // Pressing MR, as in the last row, gives the same type with the caption "LabProtMR".
    QTest::newRow("accept at once") << "" << 1 << "LabProtocol";
    QTest::newRow("fixed wing") << "FW" << 2 << "LabProtFW";
    QTest::newRow("fixed wing then quad-plane") << "FW,QP" << 3 << "LabProtQP";
    QTest::newRow("back to multirotor") << "QP,MR" << 1 << "LabProtMR";
}

void TestDialogs::selectFirmware()
{
    QFETCH(QString, presses);
    KV_FETCH_VEHICLE(type);
    QFETCH(QString, caption);
    ZuSelectFirmwareDialog dialog;
    QVERIFY(dialog.button(PROTOCOL_FCS_MR)->isChecked());
    // isHidden() is used because the dialog is not shown yet: isVisible() would be false for every
    // child, while isHidden() is true just for one that was hidden explicitly.
    QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("btnHC"))->isHidden());
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("btnHC"))->isEnabled());
    const QMap<QString, PROTOCOL_TYPE> types { { "MR", PROTOCOL_FCS_MR }, { "FW", PROTOCOL_FCS_FW },
        { "QP", PROTOCOL_FCS_QP } };
    // SkipEmptyParts turns the empty string of the first row into no presses at all, where a plain
    // split would give one empty entry. "FW,QP" gives two presses, and the shared type must follow
    // each one at once, before the dialog is accepted.
    for (const QString& p : presses.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        dialog.button(types.value(p))->click();
        QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), types.value(p));
    }
    // exec() blocks in its own event loop, so the click is queued first and delivered once that
    // loop runs.
    QTimer::singleShot(0, dialog.loginButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), type);
    QCOMPARE(dialog.protocolLabel()->text(), caption);
    // One button may be checked at the end, the one of the final type; the other two must have
    // been released.
    for (PROTOCOL_TYPE t : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP })
        QCOMPARE(dialog.button(t)->isChecked(), t == type);
}

void TestDialogs::selectFirmwareLateReply_data()
{
    QTest::addColumn<int>("reply");
    QTest::addColumn<int>("checked");
    QTest::addColumn<QString>("caption");

    QTest::newRow("fixed-wing reply") << 2 << 2 << "LabProtFW";
    QTest::newRow("quad-plane reply") << 3 << 3 << "LabProtQP";
    // Replies 0 and 4 are types this dialog does not offer. They must leave the multirotor button
    // checked and the caption neutral, as if no reply had come.
    QTest::newRow("unknown firmware") << 0 << 1 << "LabProtocol";
    QTest::newRow("engine type") << 4 << 1 << "LabProtocol";
}

void TestDialogs::selectFirmwareLateReply()
{
    KV_FETCH_VEHICLE(reply);
    KV_FETCH_VEHICLE(checked);
    QFETCH(QString, caption);
    ZuSelectFirmwareDialog dialog;
    // The slot is called directly, standing in for a firmware reply that arrives while the user is
    // still being asked.
    dialog.onFirwareProtocolType(reply);
    QCOMPARE(dialog.button(checked)->isChecked(), true);
    QCOMPARE(dialog.protocolLabel()->text(), caption);
    // A usable reply reaches the shared instance at once, without the accept button. For the
    // engine type the instance must still hold multirotor, not the 4 that was replied.
    QCOMPARE(ZuKeldroInstance::instance()->getProtocolType(), checked);
    // Closing the dialog any way but its accept button rejects it.
    QTimer::singleShot(0, dialog.closeButton(), &QPushButton::click);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void TestDialogs::startupDialogsSayWhatTheyShow_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

// Before the window: the waiting dialog says in words what it waits for, and the type dialog's
// pictures have their names below them, as tool tips and accessible names, before any is
// pressed; every text whole inside its dialog.
void TestDialogs::startupDialogsSayWhatTheyShow()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
    QCoreApplication::installTranslator(&translator);
    // The guard also runs when a failed check returns early, so the tests that follow compare
    // against untranslated keys again.
    auto guard = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // Faults are collected and reported together at the end, so one run shows every bad text of a
    // language and still saves the screenshots.
    QStringList faults;
    // Checks one label: that it is visible, shows the expected text, has real words, lies inside
    // its window and is large enough for its text. A null label is reported as a fault too, so
    // callers may pass one.
    auto whole = [&](const QString& where, QLabel* label, const QString& text) {
        if (!label || !label->isVisible()) {
            faults << where + QStringLiteral(": no text shown");
            return;
        }
        if (label->text() != text) faults << where + QStringLiteral(": shows \"%1\"").arg(label->text());
        // translate() returns the key itself when the catalogue has no entry. The label and the
        // expected text would then agree, so a text that still begins like a key counts as a
        // fault.
        if (text.isEmpty() || text.startsWith(QLatin1String("Msg")) || text.startsWith(QLatin1String("Lab")))
            faults << where + QStringLiteral(": no words but \"%1\"").arg(text);
        // The label's own origin is mapped into window coordinates, because geometry() would be
        // relative to its direct parent, which may be a nested widget.
        const QRect inside = QRect(label->mapTo(label->window(), QPoint(0, 0)), label->size());
        if (!label->window()->rect().contains(inside)) faults << where + QStringLiteral(": outside its dialog");
        // A wrapped label needs the height its text takes at the present width; an unwrapped one
        // needs its size hint in both directions. A wrapped text that needs 34 pixels in a label
        // 17 high is reported as "cut (34 high of 17)".
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        if (needed > label->height() || (!label->wordWrap() && label->sizeHint().width() > label->width()))
            faults << where + QStringLiteral(": cut (%1 high of %2)").arg(needed).arg(label->height());
    };

    ZuBlockWaitingMovie waiting;
    waiting.show();
    // Sizes and positions are measured after the window is exposed, when the layout has been
    // applied; the same holds for the type dialog below.
    QVERIFY(QTest::qWaitForWindowExposed(&waiting));
    whole(QStringLiteral("waiting"), waiting.statusLabel(),
        QCoreApplication::translate("ZuBlockWaitingMovie", "MsgWaitingFirmwareType"));
    QVERIFY(waiting.grab().save(mwtest::screenshotPath(QStringLiteral("startup-waiting-%1.png").arg(language))));
    waiting.close();

    ZuSelectFirmwareDialog select;
    select.show();
    QVERIFY(QTest::qWaitForWindowExposed(&select));
    // The order must match types 1 to 3, since names[type - 1] is paired with both the button and
    // the label of that type. They stay plain C strings because translate() takes its key in that
    // form.
    const char* const names[] = { "LabProtMR", "LabProtFW", "LabProtQP" };
    QCOMPARE(select.typeNames().size(), 3);
    for (int type = 1; type <= 3; ++type) {
        QPushButton* b = select.button(protocolTypeOf(type).value());
        const QString name = QCoreApplication::translate("ZuSelectFirmwareDialog", names[type - 1]);
        const QString where = QStringLiteral("type %1").arg(type);
        if (b->toolTip() != name) faults << where + QStringLiteral(": tool tip \"%1\"").arg(b->toolTip());
        if (b->accessibleName() != name)
            faults << where + QStringLiteral(": accessible name \"%1\"").arg(b->accessibleName());
        // value() gives a null pointer for an index outside the list, which is why shown is tested
        // before each use below. The position check compares geometry() values, which are relative
        // to the parent, and lets the centres differ by up to 2 pixels: 100 and 102 pass, 100 and
        // 103 do not.
        QLabel* shown = select.typeNames().value(type - 1);
        whole(where, shown, name);
        // Below its own picture.
        if (shown
            && (shown->geometry().top() < b->geometry().bottom()
                || shown->geometry().center().x() - b->geometry().center().x() > 2
                || b->geometry().center().x() - shown->geometry().center().x() > 2))
            faults << where + QStringLiteral(": name not below its picture");
        // The casts give the braced list a single element type, without which the loop could not
        // deduce it.
        for (QWidget* other :
            { static_cast<QWidget*>(select.protocolLabel()), static_cast<QWidget*>(select.loginButton()) }) {
            if (shown && shown->geometry().intersects(other->geometry()))
                faults << where + QStringLiteral(": name overlaps ") + other->objectName();
        }
    }
    QVERIFY(select.grab().save(mwtest::screenshotPath(QStringLiteral("startup-type-%1.png").arg(language))));
    select.close();
    // Each fault is printed on a line of its own, as the failing check below carries just their
    // number.
    for (const QString& f : faults)
        qWarning("%s", qPrintable(f));
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
}

void TestDialogs::accessCode_data()
{
    QTest::addColumn<QString>("stored"); // empty: the default stays
    QTest::addColumn<bool>("modeOn");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("box"); // the box shown, "title|text"; empty: none

    const QString wrong = QStringLiteral("MsgError|MsgDevParaKeyWrong");
    QTest::newRow("default code") << "" << false << "velum4817" << true << "";
    QTest::newRow("surrounded by spaces") << "" << false << "  velum4817 \t" << true << "";
    QTest::newRow("upper case") << "" << false << "VELUM4817" << false << wrong;
    // An empty entry is turned down without a box, while the row with spaces alone is told as a
    // wrong code: the two cases differ although both hold nothing once trimmed.
    QTest::newRow("empty") << "" << false << "" << false << "";
    QTest::newRow("wrong") << "" << false << "velum4818" << false << wrong;
    QTest::newRow("wrong while on") << "" << true << "velum4818" << false << wrong;
    QTest::newRow("spaces only") << "" << false << "   " << false << wrong;
    // The same code is needed to switch the mode off; the signal then carries false.
    QTest::newRow("switching off") << "" << true << "velum4817" << true << "";
    QTest::newRow("changed code, old one typed") << "orbit2231" << false << "velum4817" << false << wrong;
    QTest::newRow("changed code typed") << "orbit2231" << false << "orbit2231" << true << "";
}

void TestDialogs::accessCode()
{
    QFETCH(QString, stored);
    QFETCH(bool, modeOn);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, box);
    // The store is emptied for each row, so a code saved by an earlier row cannot decide this one
    // and a row without a stored code meets the default.
    QSettings(kvsettings::organisationName(), kvsettings::applicationName()).clear();
    if (!stored.isEmpty()) kvsettings::setDevParaAccessCode(stored);

    ZuCheckDevParaModeDialog dialog;
    dialog.setDevParaAdMode(modeOn);
    // The caption names what a press will do, not the present state: while the mode is on it reads
    // "BtnDisable".
    QCOMPARE(dialog.modeButton()->text(), modeOn ? QStringLiteral("BtnDisable") : QStringLiteral("BtnEnable"));
    QSignalSpy spy(&dialog, &ZuCheckDevParaModeDialog::sigSynKVDevParaAdMode);
    dialog.keyEdit()->setText(typed);
    QTimer::singleShot(0, dialog.modeButton(), &QPushButton::click);
    // A wrong code also ends exec(), with Rejected, so the caption is compared again afterwards on
    // the closed dialog.
    QCOMPARE(dialog.exec(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(spy.count(), accepted ? 1 : 0);
    // The signal carries the new mode, not the old one: starting with the mode off, it must
    // deliver true.
    if (accepted) QCOMPARE(spy.first().first().toBool(), !modeOn);
    // A wrong code is told; the mode and its caption stay.
    QCOMPARE(m_boxes, box.isEmpty() ? QStringList() : QStringList { box });
    if (!accepted)
        QCOMPARE(dialog.modeButton()->text(), modeOn ? QStringLiteral("BtnDisable") : QStringLiteral("BtnEnable"));
    // The code is a stored setting: the default is written on first use.
    if (typed.isEmpty()) return;
    // Wrong entries get here as well as right ones. For them the store must hold the default or
    // the changed code, not what was typed.
    QSettings settings(kvsettings::organisationName(), kvsettings::applicationName());
    QCOMPARE(settings.value(QStringLiteral("DevParaAccessCode")).toString(),
        stored.isEmpty() ? QStringLiteral("velum4817") : stored);
}

void TestDialogs::udpPortRange_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("local");
    QTest::addColumn<bool>("sent");

    QTest::newRow("usual") << "6160"
                           << "6161" << true;
    // Both ends of the valid range, 1 and 65535, are accepted. The rows below step just outside it
    // with 0 and 65536, and put the bad value now in one field, now in the other.
    QTest::newRow("edges") << "65535"
                           << "1" << true;
    QTest::newRow("zero") << "0"
                          << "6161" << false;
    QTest::newRow("too large") << "6160"
                               << "65536" << false;
    QTest::newRow("negative") << "-5"
                              << "6161" << false;
    QTest::newRow("not a number") << "abc"
                                  << "6161" << false;
    QTest::newRow("empty") << ""
                           << "6161" << false;
}

void TestDialogs::udpPortRange()
{
    QFETCH(QString, peer);
    QFETCH(QString, local);
    QFETCH(bool, sent);
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(true, &cfg);
    // The fields are overwritten after the configuration has filled them, so the press has to read
    // what is typed and not the configured ports.
    dialog.peerPortEdit()->setText(peer);
    dialog.localPortEdit()->setText(local);
    QSignalSpy open(&dialog, &ZuKvCommCfgDialog::openGNCUdpDriver);
    QSignalSpy start(&dialog, &ZuKvCommCfgDialog::startReceiveData);
    dialog.clickOpenDriverBtn(true);
    // The request is counted straight after the press without waiting, which works because the
    // peer is a literal address and needs no name lookup.
    QCOMPARE(open.count(), sent ? 1 : 0);
    QCOMPARE(start.count(), sent ? 1 : 0);
    QCOMPARE(dialog.isOpen(), sent);
    // A refused press must also undo the button's checked state, or the next press would look like
    // a close.
    QCOMPARE(dialog.openButton()->isChecked(), sent);
    QCOMPARE(dialog.openButton()->text(), sent ? QStringLiteral("BtnClose") : QStringLiteral("BtnOpen"));
    QCOMPARE(dialog.udpRadio()->isEnabled(), !sent);
    QCOMPARE(m_boxes, sent ? QStringList() : QStringList { QStringLiteral("MsgError|MsgPortOutOfRange") });
    // The arguments of a UDP request are the address, the peer port, the local port and the
    // request's token, in that order. A text such as "abc" never gets here, as its row expects no
    // request.
    if (sent) {
        QCOMPARE(open.first().at(1).toInt(), peer.toInt());
        QCOMPARE(open.first().at(2).toInt(), local.toInt());
    }
}

// Follows one dialog through two requests and the answers to them. Each request carries a token,
// and an answer counts when it bears the token of the request now waiting; others must change
// neither the connection nor the status, and must show no box.
void TestDialogs::openAnswers()
{
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    // A failed open names a local port only when some program holds it: this one nobody does.
    cfg.hostPort = simtest::freeUdpPort();
    cfg.localPort = simtest::freeUdpPort();
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(true, &cfg);
    QSignalSpy open(&dialog, &ZuKvCommCfgDialog::openGNCUdpDriver);
    // Counts the status announcements. It has to stay 0 while a request is waiting and after a
    // failure, and reach 1 with the connection.
    int status = 0;
    connect(&dialog, &ZuKvCommCfgDialog::updateComStateInfo, this, [&status](QString&) { ++status; });

    dialog.clickOpenDriverBtn(true);
    QCOMPARE(open.count(), 1);
    const int first = open.last().at(3).toInt();
    // The token must not be 0, because 0 marks the open that the loop makes on its own at its
    // start; a request with that number could not be told from it.
    QVERIFY(first != 0);
    QCOMPARE(status, 0); // asked, not yet connected

    // The loop's own open at its start (token 0) and answers to other requests say nothing here.
    dialog.onOpenPlaneComm(true, true, 0, QString());
    // A token that was not handed out, here 100 above the real one, is ignored although the answer
    // reports success.
    dialog.onOpenPlaneComm(true, true, first + 100, QString());
    QVERIFY(!dialog.isConnected());
    QCOMPARE(status, 0);

    // A failed open: the link's reason under the translated line, back to the open button.
    dialog.onOpenPlaneComm(true, false, first, QStringLiteral("The address is in use"));
    QCOMPARE(m_boxes, QStringList { QStringLiteral("MsgError|MsgOpenLinkFailed\nThe address is in use") });
    QVERIFY(!dialog.isOpen());
    QVERIFY(!dialog.openButton()->isChecked());
    QCOMPARE(dialog.openButton()->text(), QStringLiteral("BtnOpen"));
    QVERIFY(dialog.udpRadio()->isEnabled());
    QVERIFY(dialog.addressEdit()->isEnabled());
    QCOMPARE(status, 0);
    QVERIFY(!dialog.isRetrying()); // a reason that does not pass by itself

    // Open again: a late answer to the first request changes nothing, the own answer connects.
    dialog.clickOpenDriverBtn(true);
    QCOMPARE(open.count(), 2);
    const int second = open.last().at(3).toInt();
    // A new token for each press is what lets the next line's late success for the first request
    // be told from the answer to the second.
    QVERIFY(second != first);
    dialog.onOpenPlaneComm(true, true, first, QString());
    QVERIFY(!dialog.isConnected());
    dialog.onOpenPlaneComm(true, true, second, QString());
    QVERIFY(dialog.isConnected());
    QCOMPARE(status, 1);
    QCOMPARE(dialog.statusText(), QStringLiteral("MsgDriverUDPConnected127.0.0.1:%1").arg(cfg.hostPort));
    dialog.onOpenPlaneComm(true, false, second, QStringLiteral("late"));
    QVERIFY(dialog.isConnected()); // answered once
    // The total is still the one box of the first failure, so the late failure above was not told
    // either.
    QCOMPARE(m_boxes.size(), 1);
}

void TestDialogs::serialPort_data()
{
    QTest::addColumn<bool>("pathExists"); // the configured port exists as a path the port list lacks
    QTest::addColumn<int>("baud");
    QTest::addColumn<int>("sentBaud");

    QTest::newRow("path kept") << true << 115200 << 115200;
    // A configured speed that the dialog's own list lacks is added to it, rather than replaced by
    // a listed one.
    QTest::newRow("baud outside the list kept") << true << 230400 << 230400;
    QTest::newRow("baud in the list") << true << 9600 << 9600;
    // A port that does not exist is still asked for. The warning comes with the failed answer and
    // not with the press.
    QTest::newRow("missing port asked for, then reported") << false << 115200 << 115200;
}

void TestDialogs::serialPort()
{
    QFETCH(bool, pathExists);
    QFETCH(int, baud);
    QFETCH(int, sentBaud);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ttyKV0"));
    if (pathExists) QVERIFY(mwtest::writeFile(path, QByteArray()));
    ZUSerialCtrlCfg cfg;
    cfg.com = path;
    cfg.baud = baud;
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(false, &cfg);
    QVERIFY(dialog.serialRadio()->isChecked());
    QCOMPARE(dialog.baudRates().contains(baud), true);
    QCOMPARE(dialog.baudList()->currentText(), QString::number(baud));
    // The port list takes in the configured path just when something exists there, even though the
    // system's own port search does not report it.
    QCOMPARE(dialog.portNames().contains(path), pathExists);
    QSignalSpy open(&dialog, &ZuKvCommCfgDialog::openGNCSerialDriver);
    dialog.clickOpenDriverBtn(true);
    QCOMPARE(open.count(), 1);
    QVERIFY(dialog.isOpen());
    QCOMPARE(open.first().at(0).toString(), path);
    QCOMPARE(open.first().at(1).toInt(), sentBaud);
    QVERIFY(m_boxes.isEmpty());
    if (pathExists) {
        // A new search keeps the configured path while it exists.
        dialog.openButton()->click();
        // The click before this one closes the link, so the search runs with the port controls
        // released.
        dialog.searchButton()->click();
        QCOMPARE(dialog.portList()->currentText(), path);
    } else {
        // As with UDP, the last argument of the request is its token. The leading false says that
        // the answer is for the serial link.
        dialog.onOpenPlaneComm(false, false, open.first().last().toInt(), QStringLiteral("No such file or directory"));
        // A port that is not there has its own warning, which names the path and leaves out the
        // system's reason.
        QCOMPARE(m_boxes, QStringList { QStringLiteral("MsgWarning|MsgSerialPortNotFound ") + path });
        QCOMPARE(dialog.openButton()->text(), QStringLiteral("BtnOpen"));
        QVERIFY(!dialog.openButton()->isChecked());
        // The device may still appear, so this failure has started retries; they are ended before
        // the dialog goes.
        dialog.stopRetry();
    }
}

void TestDialogs::closeAfterOpen()
{
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(true, &cfg);
    QSignalSpy close(&dialog, &ZuKvCommCfgDialog::closeGNCDriver);
    int status = 0;
    connect(&dialog, &ZuKvCommCfgDialog::updateComStateInfo, this, [&status](QString&) { ++status; });
    dialog.clickOpenDriverBtn(true);
    // The second press closes although it passes true again: the dialog goes by its own state. No
    // answer has come yet at this point, so a request that is still waiting can be closed as well.
    dialog.clickOpenDriverBtn(true);
    QCOMPARE(close.count(), 1);
    QCOMPARE(status, 1);
    QCOMPARE(dialog.statusText(), QStringLiteral("MsgDriverUDPDisconnected"));
    QVERIFY(!dialog.isOpen());
    // Without a configuration no kind is chosen: a warning and the button as it was.
    ZuKvCommCfgDialog bare;
    QSignalSpy udp(&bare, &ZuKvCommCfgDialog::openGNCUdpDriver);
    bare.clickOpenDriverBtn(true);
    // Without setLinkConfig() neither radio button is chosen, so there is no kind of link to ask
    // for.
    QCOMPARE(udp.count(), 0);
    QVERIFY(!bare.openButton()->isChecked());
    QCOMPARE(m_boxes, QStringList { QStringLiteral("MsgError|MsgNotSelectAnyDevice") });
}

// The frameless link dialog is a dialog window that takes the keyboard focus, so its fields can be
// typed into.
void TestDialogs::linkDialogTakesFocus()
{
    ZUUdpCtrlCfg cfg;
    cfg.host = QStringLiteral("127.0.0.1");
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(true, &cfg);
    QCOMPARE(dialog.windowType(), Qt::Dialog);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(!(dialog.windowFlags() & Qt::WindowDoesNotAcceptFocus));
    QVERIFY(!dialog.testAttribute(Qt::WA_ShowWithoutActivating));
    // The mask is compared with the whole of StrongFocus, as any shared bit alone would let a
    // field pass that takes focus by Tab but not by click. A wider policy such as WheelFocus still
    // passes.
    for (QLineEdit* edit : { dialog.addressEdit(), dialog.peerPortEdit(), dialog.localPortEdit() })
        QVERIFY((edit->focusPolicy() & Qt::StrongFocus) == Qt::StrongFocus);
    dialog.show();
    dialog.activateWindow();
    // Focus inside a window takes effect while that window is active, so this wait has to come
    // before setFocus().
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    dialog.localPortEdit()->setFocus(Qt::TabFocusReason);
    // The comparison is repeated for a while, because the focus change may need the event loop to
    // run.
    KV_TRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(dialog.localPortEdit()));
}

void TestDialogs::peerHost_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent"); // the address handed to the loop; empty: refused
    QTest::addColumn<QString>("box");

    QTest::newRow("address") << " 127.0.0.1 "
                             << "127.0.0.1"
                             << "";
    // The loop is handed an address and not a name, so the dialog resolves the name first and
    // passes on the IPv4 result.
    QTest::newRow("host name") << "localhost"
                               << "127.0.0.1"
                               << "";
    // The ending "invalid" is reserved and does not resolve, so the row does not depend on the
    // network it runs in.
    QTest::newRow("unknown host") << "no-such-host.invalid"
                                  << ""
                                  << "MsgError|MsgPeerHostNotFound no-such-host.invalid";
    QTest::newRow("empty") << ""
                           << ""
                           << "MsgError|MsgPeerAddressNeeded";
    // An IPv6 address is refused with the same message as an empty field: the link wants an IPv4
    // peer.
    QTest::newRow("IPv6") << "::1"
                          << ""
                          << "MsgError|MsgPeerAddressNeeded";
}

void TestDialogs::peerHost()
{
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, box);
    ZUUdpCtrlCfg cfg;
    cfg.host = typed;
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(true, &cfg);
    QSignalSpy open(&dialog, &ZuKvCommCfgDialog::openGNCUdpDriver);
    dialog.clickOpenDriverBtn(true);
    if (sent.isEmpty()) {
        // A name lookup answers later, through the event loop, so both branches wait for their
        // result instead of checking right after the press. The request count is checked after the
        // box has come, when the outcome is settled.
        KV_TRY_COMPARE(m_boxes, QStringList { box });
        QCOMPARE(open.count(), 0);
        QVERIFY(!dialog.isOpen());
        QCOMPARE(dialog.openButton()->text(), QStringLiteral("BtnOpen"));
    } else {
        KV_TRY_COMPARE(open.count(), 1);
        QCOMPARE(open.first().at(0).toString(), sent);
        QVERIFY(m_boxes.isEmpty());
        QVERIFY(dialog.isOpen());
    }
}

// A configured device that is missing at start (a pseudo-terminal made later) is listed and
// chosen by the next search.
void TestDialogs::serialDeviceAppearsLater()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pts7"));
    ZUSerialCtrlCfg cfg;
    cfg.com = path;
    ZuKvCommCfgDialog dialog;
    dialog.setLinkConfig(false, &cfg);
    QVERIFY(!dialog.portNames().contains(path));
    // An empty regular file is enough to play the device, since the search goes by the path's
    // existence.
    QVERIFY(mwtest::writeFile(path, QByteArray()));
    dialog.searchButton()->click();
    QCOMPARE(dialog.portList()->currentText(), path);
    QSignalSpy open(&dialog, &ZuKvCommCfgDialog::openGNCSerialDriver);
    dialog.clickOpenDriverBtn(true);
    QCOMPARE(open.count(), 1);
    QCOMPARE(open.first().at(0).toString(), path);
    QVERIFY(m_boxes.isEmpty());
}

void TestDialogs::failedOpenRetried_data()
{
    QTest::addColumn<bool>("udp");
    QTest::newRow("local UDP port that another program holds") << true;
    QTest::newRow("serial port that cannot be opened") << false;
}

// A failed open with no reason from the system is told in the window's language and logged in
// the English of the same words.
void TestDialogs::failedOpenLoggedInEnglish()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    const auto remove = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
    QVERIFY(zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
    // Both guards also run at an early return, so neither the Chinese window texts nor the English
    // log catalogue stay set for later tests.
    const auto unset = qScopeGuard([] { zuSetLogEnglish(QString()); });
    HeldLink held(true, true);
    QVERIFY(held.ready);
    // The interval is long so that no retry adds a request or a log line before stopRetry().
    held.dialog.setRetryInterval(60000);
    paratest::LogTail log;
    held.dialog.clickOpenDriverBtn(true);
    QCOMPARE(held.udpOpen.count(), 1);
    // The answer gives no reason, so the dialog has to find the cause itself, by seeing that
    // another socket holds the local port.
    held.dialog.onOpenPlaneComm(true, false, held.udpOpen.last().last().toInt(), QString());
    const QString english = zuLogText("ZuKvCommCfgDialog", "MsgLocalPortInUse");
    const QString shown = QCoreApplication::translate("ZuKvCommCfgDialog", "MsgLocalPortInUse");
    // Makes sure the checks below can tell the languages apart. If either catalogue failed to
    // translate the key, the two texts could be equal and the log check would prove nothing.
    QVERIFY(shown != english && english != QLatin1String("MsgLocalPortInUse"));
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY2(m_boxes.first().endsWith(QStringLiteral("%1 %2").arg(shown).arg(held.port)), qPrintable(m_boxes.first()));
    QVERIFY2(log.text().contains(QStringLiteral("failed: %1 %2;").arg(english).arg(held.port)), qPrintable(log.text()));
    held.dialog.stopRetry();
}

// An open that fails for a reason that can pass is told once, as such, and made again with the
// same settings until it succeeds; the user's own press starts anew, and a refusal that no retry
// can change ends the retries.
void TestDialogs::failedOpenRetried()
{
    QFETCH(bool, udp);
    HeldLink held(udp, true);
    QVERIFY(held.ready);
    // Confirms the starting point: with the port not really held, a failure would not be taken for
    // one that can pass.
    QVERIFY(ZuKvCommCfgDialog::localPortInUse(held.port));
    const int port = held.port;
    const QString& path = held.path;
    const ZUUdpCtrlCfg& udpCfg = held.udpCfg;
    ZuKvCommCfgDialog& dialog = held.dialog;
    // The shortest interval brings the retries on quickly; each attempt still waits for the test's
    // answer.
    dialog.setRetryInterval(1);
    QSignalSpy& udpOpen = held.udpOpen;
    QSignalSpy& serialOpen = held.serialOpen;
    // One name for the spy of the kind under test, so the steps below serve both rows.
    QSignalSpy& open = udp ? udpOpen : serialOpen;
    // The request's token and what it opens: the local port, or the serial port's name.
    const auto token = [&] { return open.last().last().toInt(); };
    // The local port is the third argument of a UDP request, the port's name the first of a serial
    // one.
    const auto target = [&] { return open.last().at(udp ? 2 : 0).toString(); };
    const auto fail = [&] { dialog.onOpenPlaneComm(udp, false, token(), QStringLiteral("busy")); };
    // The box for a held UDP port names the port and leaves out the reason "busy"; the one for a
    // serial port repeats it on a second line.
    const QString told = udp ? QStringLiteral("MsgWarning|MsgLocalPortInUse %1").arg(port)
                             : QStringLiteral("MsgWarning|MsgSerialPortNotOpened %1\nMsgSystemReason busy").arg(path);

    paratest::LogTail log;
    dialog.clickOpenDriverBtn(true);
    QCOMPARE(open.count(), 1);
    fail();
    QCOMPARE(m_boxes, QStringList { told });
    QVERIFY(dialog.isRetrying()); // also while the box is up
    // The count takes in the first request, while retryCount() does not: at attempt 2 there are 2
    // requests and 1 retry, at attempt 3 there are 3 and 2. Each failure in the loop must pass
    // without another box.
    for (int attempt = 2; attempt <= 3; ++attempt) {
        KV_TRY_COMPARE(open.count(), attempt);
        QCOMPARE(target(), udp ? QString::number(port) : path);
        QCOMPARE(dialog.retryCount(), attempt - 1);
        fail();
    }
    QCOMPARE(m_boxes.size(), 1);
    // The fourth request is the third retry, and it succeeds. That is the number the log line
    // below has to give.
    KV_TRY_COMPARE(open.count(), 4);
    dialog.onOpenPlaneComm(udp, true, token(), QString());
    QVERIFY(dialog.isConnected());
    QVERIFY(!dialog.isRetrying());
    QCOMPARE(m_boxes.size(), 1);
    // The log says it once and as it went: asked, failed and tried again, opened.
    const QString link = udp ? QStringLiteral("127.0.0.1:%1").arg(udpCfg.hostPort) : path;
    const QString asked = udp ? QStringLiteral("Connect to %1 now").arg(link) : QStringLiteral("Open %1 now").arg(path);
    const QString written = log.text();
    // Four requests were made, but the log speaks of asking and of failing once each; the retries
    // are summed up in the line about success.
    QCOMPARE(written.count(asked), 1);
    QCOMPARE(written.count(QStringLiteral("Opening the link to %1 failed: ").arg(link)), 1);
    QCOMPARE(written.count(QStringLiteral("The link to %1 opened after 3 retries").arg(link)), 1);
    QVERIFY2(written.indexOf(asked) < written.indexOf(QStringLiteral("failed: "))
            && written.indexOf(QStringLiteral("failed: ")) < written.indexOf(QStringLiteral("opened after")),
        qPrintable(written));

    dialog.openButton()->click(); // close
    dialog.openButton()->click(); // open again: a failure is told again
    QCOMPARE(open.count(), 5);
    // This failure follows a press of the user, so it is told again although the text is the same
    // as before.
    fail();
    QCOMPARE(m_boxes, (QStringList { told, told }));
    KV_TRY_COMPARE(open.count(), 6);
    // Refuses the retry that is now waiting for its answer. Unlike a failed open it ends the
    // series at once, with an error in place of a warning.
    dialog.refuseOpen(token(), QStringLiteral("no link"));
    QCOMPARE(m_boxes.last(), QStringLiteral("MsgError|MsgOpenLinkFailed\nno link"));
    QVERIFY(!dialog.isRetrying());
    QVERIFY(!dialog.isOpen());
    if (udp) {
        // A port freed between the failed bind and its answer is tried again, not refused.
        dialog.openButton()->click();
        QCOMPARE(open.count(), 7);
        fail();
        // The four boxes so far are the two warnings, the refusal and the warning for the press
        // just made.
        QCOMPARE(m_boxes.size(), 4);
        KV_TRY_COMPARE(open.count(), 8);
        // From here the port is free, so the cause can no longer be seen when the next failure is
        // reported. The failure belongs to a running series and must keep it going without a new
        // box.
        held.holder.close();
        QVERIFY(!ZuKvCommCfgDialog::localPortInUse(port));
        fail();
        QVERIFY(dialog.isRetrying());
        QCOMPARE(m_boxes.size(), 4);
        KV_TRY_COMPARE(open.count(), 9);
    }
}

void TestDialogs::retryMakesFailedRequest_data()
{
    QTest::addColumn<bool>("udp"); // else a configured serial device that is not there yet
    QTest::addColumn<int>("change");
    // The values travel through the table as plain ints, so this list and the one in the test
    // function must keep the same order.
    enum { TypedAndClosed, HalfTyped, OtherRadio, Emptied, AddressEdited };
    QTest::newRow("local port typed, dialog closed") << true << int(TypedAndClosed);
    QTest::newRow("peer port half typed") << true << int(HalfTyped);
    QTest::newRow("serial radio clicked") << true << int(OtherRadio);
    QTest::newRow("local port emptied") << true << int(Emptied);
    QTest::newRow("address half typed") << true << int(AddressEdited);
    QTest::newRow("UDP radio clicked while the device is awaited") << false << int(OtherRadio);
}

// A retry makes the request that failed again; what the user changes in the dialog meanwhile
// waits for the Open button. Once it opens, the dialog shows the link that did.
void TestDialogs::retryMakesFailedRequest()
{
    QFETCH(bool, udp);
    QFETCH(int, change);
    enum { TypedAndClosed, HalfTyped, OtherRadio, Emptied, AddressEdited };
    HeldLink held(udp, false);
    QVERIFY(held.ready);
    const int port = held.port;
    const int peer = held.udpCfg.hostPort;
    const QString& path = held.path;
    ZuKvCommCfgDialog& dialog = held.dialog;
    // No retry before the change is made (as between two retries of a program's own loop).
    dialog.setRetryInterval(600000);
    QSignalSpy& udpOpen = held.udpOpen;
    QSignalSpy& serialOpen = held.serialOpen;
    // What every retry has to ask for, taken from the configuration before the dialog is touched.
    // The request's token is left out of the comparison by mid(0, 3).
    const QList<QVariant> wanted { QStringLiteral("127.0.0.1"), peer, port };
    const auto failUdp = [&] { dialog.onOpenPlaneComm(true, false, udpOpen.last().last().toInt(), QString()); };

    dialog.show();
    dialog.clickOpenDriverBtn(true);
    if (udp) {
        QCOMPARE(udpOpen.count(), 1);
        failUdp();
    } else {
        // The device that is not there is asked for once; the retries wait for it to appear.
        QCOMPARE(serialOpen.count(), 1);
        // The device path does not exist at this point, which is why this kind is asked for once
        // and then awaited.
        dialog.onOpenPlaneComm(false, false, serialOpen.last().last().toInt(), QString());
    }
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(dialog.isRetrying());
    switch (change) {
    case TypedAndClosed:
        dialog.localPortEdit()->setText(QString::number(simtest::freeUdpPort()));
        // Closing the dialog must not stop the retries; the loop below still expects them with the
        // old port.
        dialog.close();
        break;
    case HalfTyped:
        // 45 is a valid port in itself, so a retry that read the field would send a plausible but
        // wrong request instead of failing visibly.
        dialog.peerPortEdit()->setText(QStringLiteral("45"));
        break;
    case OtherRadio:
        (udp ? dialog.serialRadio() : dialog.udpRadio())->click();
        // A disabled radio button would ignore the click and the row would test nothing; this
        // shows that the controls are free during the retries.
        QVERIFY(udp ? dialog.serialRadio()->isChecked() : dialog.udpRadio()->isChecked());
        break;
    case Emptied:
        dialog.localPortEdit()->clear();
        break;
    case AddressEdited:
        dialog.addressEdit()->setText(QStringLiteral("10.0.0."));
        break;
    }
    // The shorter interval has to reach the retry that is already waiting, or the next attempt
    // would not come in the time the checks below allow.
    dialog.setRetryInterval(1);
    if (udp) {
        // Attempts 2 and 3 are failed again. The fourth is left waiting, so that the success
        // reported after the loop answers it.
        for (int attempt = 2; attempt <= 4; ++attempt) {
            KV_TRY_COMPARE(udpOpen.count(), attempt);
            QCOMPARE(udpOpen.last().mid(0, 3), wanted);
            QVERIFY(dialog.isRetrying());
            if (attempt < 4) failUdp();
        }
        QCOMPARE(serialOpen.count(), 0);
        dialog.onOpenPlaneComm(true, true, udpOpen.last().last().toInt(), QString());
    } else {
        // While the device is absent a retry is counted but no request is sent, so retryCount()
        // grows and serialOpen stays at 1. At least three rounds are awaited: from 0 the count
        // must reach 3.
        const int before = dialog.retryCount();
        KV_TRY_VERIFY(dialog.retryCount() > before + 2);
        QCOMPARE(udpOpen.count(), 0);
        QCOMPARE(serialOpen.count(), 1);
        QVERIFY(dialog.isRetrying());
        // Creating the file makes the device appear, and the next round sends the second request
        // for the configured path.
        QVERIFY(mwtest::writeFile(path, QByteArray()));
        KV_TRY_COMPARE(serialOpen.count(), 2);
        QCOMPARE(serialOpen.last().first().toString(), path);
        QCOMPARE(udpOpen.count(), 0);
        dialog.onOpenPlaneComm(false, true, serialOpen.last().last().toInt(), QString());
    }
    QVERIFY(dialog.isConnected());
    QCOMPARE(m_boxes.size(), 1);
    // The controls show what is open.
    QCOMPARE(dialog.udpRadio()->isChecked(), udp);
    QCOMPARE(dialog.serialRadio()->isChecked(), !udp);
    // The fields must be set back to the link that opened: a peer port left at "45" or an emptied
    // local port would otherwise describe a link that does not exist.
    if (udp) {
        QCOMPARE(dialog.addressEdit()->text(), QStringLiteral("127.0.0.1"));
        QCOMPARE(dialog.peerPortEdit()->text(), QString::number(peer));
        QCOMPARE(dialog.localPortEdit()->text(), QString::number(port));
    } else {
        QCOMPARE(dialog.portList()->currentText(), path);
    }
    QVERIFY(dialog.openButton()->isChecked());
    QCOMPARE(dialog.openButton()->text(), QStringLiteral("BtnClose"));
    // Once connected, the controls are locked again for both kinds, after having been free during
    // the retries.
    QVERIFY(!dialog.udpRadio()->isEnabled());
    QVERIFY(!dialog.localPortEdit()->isEnabled());
    QVERIFY(!dialog.portList()->isEnabled());
}

void TestDialogs::retryLoggedInEnglish_data()
{
    QTest::addColumn<int>("kind"); // 0 local UDP port held, 1 serial port not opened, 2 serial port missing
    QTest::addColumn<QString>("reason"); // the system's
    QTest::newRow("local UDP port that another program holds")
        << 0 << QStringLiteral("cannot bind UDP port %1: The bound address is already in use");
    QTest::newRow("serial port that cannot be opened") << 1 << QStringLiteral("Permission denied");
    QTest::newRow("serial port that is not there") << 2 << QStringLiteral("No such file or directory");
}

// The operation log is English whatever the window shows: the open asked for, then the retry's
// line in Chinese too, naming the port and keeping the system's reason.
void TestDialogs::retryLoggedInEnglish()
{
    QFETCH(int, kind);
    QFETCH(QString, reason);
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(KV_QM_DIR "/keldrovane_zh_CN.qm")));
    QCoreApplication::installTranslator(&chinese);
    QUdpSocket holder;
    QVERIFY(holder.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    const int port = holder.localPort();
    // The other two reasons have no place marker and are used as they stand.
    if (kind == 0) reason = reason.arg(port); // as the link words it
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ttyKV0"));
    // The dialog tells kinds 1 and 2 apart by the path: an existing file is a port that would not
    // open, an absent one a port that is not there.
    if (kind == 1) QVERIFY(mwtest::writeFile(path, QByteArray()));
    ZUUdpCtrlCfg udpCfg;
    udpCfg.host = QStringLiteral("127.0.0.1");
    udpCfg.localPort = port;
    ZUSerialCtrlCfg serialCfg;
    serialCfg.com = path;
    paratest::LogTail log;
    {
        // The dialog lives in a block of its own, so it is gone before the translator is removed
        // and the log is read.
        ZuKvCommCfgDialog dialog;
        dialog.setLinkConfig(kind == 0, kind == 0 ? static_cast<ZUCtrlCfgBase*>(&udpCfg) : &serialCfg);
        QSignalSpy udpOpen(&dialog, &ZuKvCommCfgDialog::openGNCUdpDriver);
        QSignalSpy serialOpen(&dialog, &ZuKvCommCfgDialog::openGNCSerialDriver);
        dialog.clickOpenDriverBtn(true);
        QSignalSpy& open = kind == 0 ? udpOpen : serialOpen;
        QCOMPARE(open.count(), 1);
        dialog.onOpenPlaneComm(kind == 0, false, open.last().last().toInt(), reason);
        // All three causes can pass by themselves, so each one starts retries and with them the
        // log line under test.
        QVERIFY(dialog.isRetrying());
        dialog.stopRetry();
    }
    QCoreApplication::removeTranslator(&chinese);
    const QString text = log.text();
    QVERIFY2(!text.isEmpty(), "no log line");
    // Chinese characters lie above 0x7F, so a single untranslated or wrongly translated word in
    // the log makes this fail, and the whole text is printed.
    for (const QChar c : text)
        QVERIFY2(c.unicode() < 0x80, qPrintable(text));
    QVERIFY2(text.contains(kind == 0 ? QString::number(port) : path), qPrintable(text));
    // The UDP text stops after the colon because this test leaves the peer port at the
    // configuration's default.
    const QString asked = kind == 0 ? QStringLiteral("Connect to 127.0.0.1:") : QStringLiteral("Open %1 now").arg(path);
    // The system's reason must stand in the log word for word, between "failed: " and the
    // semicolon, also for the UDP port, whose warning box does without it.
    const int failed = text.indexOf(QStringLiteral("failed: %1;").arg(reason));
    QVERIFY2(failed >= 0, qPrintable(text));
    // The first condition is needed because indexOf() gives -1 for a text that is not found, and
    // -1 would pass as being before the failure.
    QVERIFY2(text.indexOf(asked) >= 0 && text.indexOf(asked) < failed, qPrintable(text));
}

KV_TEST(TestDialogs)
#include "tst_dialogs.moc"
