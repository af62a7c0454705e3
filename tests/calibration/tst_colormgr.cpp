/*
 * Drives the custom colour dialog through its child widgets and checks its texts, its result code,
 * and the colour and selected flag that getCustomColor() hands back. One handler, installed for
 * the whole run, answers each message box with Ok, counts it and keeps its text. init() resets the
 * count and the text before each test row, so a count of 1 belongs to the row that is running.
 * Each test builds its own dialog and finds the widgets by object name, so a renamed widget gives
 * a null pointer here. The last test takes a picture with the English texts.
 */
#include "kvtest.h"
#include "pagesimsupport.h"
#include "zucustommessagebox.h"
#include "zuflcustomcolormgrform.h"

#include <QButtonGroup>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTranslator>

class TestColorMgr : public QObject {
    Q_OBJECT
    int m_boxes = 0;
    QString m_boxText;

private slots:
    void initTestCase()
    {
        // The lambda captures this, so cleanupTestCase() has to take it out before the test object
        // goes away.
        ZuCustomMessageBox::setAutoAnswer([this](ZuCustomMessageBox& box) {
            ++m_boxes;
            // The text is read before the click, while the box is still open.
            m_boxText = box.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)(box);
        });
    }
    void cleanupTestCase() { ZuCustomMessageBox::setAutoAnswer({}); }
    void init()
    {
        m_boxes = 0;
        m_boxText.clear();
    }

    void texts()
    {
        ZuFLCustomColorMgrForm dialog;
        // With no translator installed the widgets show the bare text keys, so the keys themselves
        // are expected.
        QCOMPARE(dialog.findChild<QPushButton*>("btnOK")->text(), QStringLiteral("BtnOK"));
        QCOMPARE(dialog.findChild<QPushButton*>("btnCancel")->text(), QStringLiteral("BtnCancel"));
        QCOMPARE(dialog.findChild<QLabel*>("label")->text(), QStringLiteral("WndColorMgr"));
        QCOMPARE(dialog.findChild<QLabel*>("labelRGB")->text(), QStringLiteral("RGB"));
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.size(), QSize(336, 259));
        QVERIFY(dialog.colorGroup()->exclusive());
    }

    // A preset click or a typed entry, then OK.
    void entries_data()
    {
        // The number is the button id in colorGroup().
        QTest::addColumn<int>("preset"); // -1: typed
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<uint>("color");
        // The flag tells a preset from a typed colour: an accepted entry such as "#00ff00" still
        // gives false.
        QTest::addColumn<bool>("selected");
        QTest::newRow("orange") << 0 << QString() << true << 0xFFA500u << true;
        QTest::newRow("yellow") << 1 << QString() << true << 0xFFFF00u << true;
        QTest::newRow("blue") << 2 << QString() << true << 0x0000FFu << true;
        QTest::newRow("purple") << 3 << QString() << true << 0xA020F0u << true;
        QTest::newRow("typed green") << -1 << "#00ff00" << true << 0x00FF00u << false;
        QTest::newRow("blanks around") << -1 << "  #FFA500 " << true << 0xFFA500u << false;
        // Each refused row expects white, 0xFFFFFF, and a cleared flag.
        QTest::newRow("no hash") << -1 << "FFA500" << false << 0xFFFFFFu << false;
        QTest::newRow("hash alone") << -1 << "#" << false << 0xFFFFFFu << false;
        QTest::newRow("empty") << -1 << "" << false << 0xFFFFFFu << false;
        QTest::newRow("not hex") << -1 << "#GG0000" << false << 0xFFFFFFu << false;
        // 0x1FFFFFFFF needs 33 bits, so this entry also covers a number that does not fit 32.
        QTest::newRow("too large") << -1 << "#1FFFFFFFF" << false << 0xFFFFFFu << false;
    }
    void entries()
    {
        QFETCH(int, preset);
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(uint, color);
        QFETCH(bool, selected);
        ZuFLCustomColorMgrForm dialog;
        // The dialog has to be on screen first, or isVisible() below could not tell a closed
        // dialog from one that was never shown.
        dialog.show();
        auto* field = dialog.findChild<QLineEdit*>("leCurColorValue");
        if (preset >= 0)
            dialog.colorGroup()->button(preset)->click();
        else
            field->setText(typed);
        dialog.findChild<QPushButton*>("btnOK")->click();
        QCOMPARE(dialog.isVisible(), !accepted);
        // A QDialog starts with the result Rejected, so after a refused entry this only says that
        // accept() did not run.
        QCOMPARE(dialog.result(), accepted ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(m_boxes, accepted ? 0 : 1);
        if (!accepted) QCOMPARE(m_boxText, QStringLiteral("MsgInvalidColor"));
        // Starting from the opposite value makes the test fail if getCustomColor() leaves the flag
        // untouched.
        bool sel = !selected;
        QCOMPARE(uint(dialog.getCustomColor(sel)), color);
        QCOMPARE(sel, selected);
    }

    // An invalid entry after a preset click drops the selection too.
    void invalidAfterPreset()
    {
        ZuFLCustomColorMgrForm dialog;
        dialog.show();
        dialog.colorGroup()->button(2)->click();
        dialog.findChild<QLineEdit*>("leCurColorValue")->setText("#XYZ");
        dialog.findChild<QPushButton*>("btnOK")->click();
        bool sel = true;
        QCOMPARE(uint(dialog.getCustomColor(sel)), 0xFFFFFFu);
        QVERIFY(!sel);
        QVERIFY(dialog.isVisible());
    }

    // Cancel resets everything and leaves no preset checked in the exclusive group.
    void cancelUnchecks()
    {
        ZuFLCustomColorMgrForm dialog;
        dialog.show();
        dialog.colorGroup()->button(1)->click();
        QVERIFY(dialog.colorGroup()->button(1)->isChecked());
        dialog.findChild<QPushButton*>("btnCancel")->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        bool sel = true;
        QCOMPARE(uint(dialog.getCustomColor(sel)), 0xFFFFFFu);
        QVERIFY(!sel);
        QVERIFY(dialog.findChild<QLineEdit*>("leCurColorValue")->text().isEmpty());
        // The same dialog is shown again, as the reset has to hold for its next use.
        dialog.show();
        for (QAbstractButton* b : dialog.colorGroup()->buttons())
            QVERIFY(!b->isChecked());
        // The button states and the group's own record are both checked, since the next click in
        // an exclusive group works from that record.
        QVERIFY(!dialog.colorGroup()->checkedButton());
    }

    void screenshot()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        // Installed before the dialog is built, so that texts set in its constructor are already
        // English.
        QCoreApplication::installTranslator(&english);
        ZuFLCustomColorMgrForm dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.colorGroup()->button(0)->click();
        QVERIFY(paratest::savedNonBlank(&dialog, QStringLiteral(KV_SCREENSHOT_DIR "/colormgr.png")));
        // texts() compares bare keys, so the translation must not stay installed.
        QCoreApplication::removeTranslator(&english);
    }
};

KV_TEST(TestColorMgr)
#include "tst_colormgr.moc"
