// The mixing-matrix page: cell editing, the fill and the recognition with the option boxes,
// the seven signals, the table chains with the quad-plane pair on a recording sender, the
// batch steps and the parameter file.
#include "kvtest.h"
#include "paraconformance.h"
#include "ui_zuctrllayoutmatrixform.h"
#include "zuctrllayoutmatrixform.h"
#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuprivatepushbutton.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

using namespace paratest;

namespace {

using Form = ZuCtrlLayoutMatrixForm;

// The cast holds because matrixHarness() builds a Form. The harness keeps ownership, so the
// pointer must not outlive it.
Form* pageOf(Harness& h)
{
    return static_cast<Form*>(h.page.get());
}

// The page of a vehicle type on a controller of the given version type code.
std::unique_ptr<Harness> matrixHarness(PROTOCOL_TYPE vehicleType, quint8 versionType)
{
    // The version is set before the page exists, because updateGNCVerType() in the factory makes
    // the page follow it: type 44 gives the small table and 42 the one with four more PWM rows.
    const tVer v { versionType, 2, 12, 0 };
    ZuKeldroInstance::instance()->setGNCVer(&v);
    return makeHarness(
        [](const QString& kv, PROTOCOL_TYPE type) {
            // The registry is a single shared instance, so it is set up again for each new page
            // before the page is constructed. The protocol follows, then the version type.
            prepareRegistry(type);
            ZuKeldroInstance::instance()->paraManage.initParas(type);
            auto* page = new Form(nullptr, nullptr, kv);
            page->setProtocol(protocolOf(type));
            page->updateGNCVerType();
            return static_cast<QWidget*>(page);
        },
        kitOf<Form>, vehicleType);
}

// Builds the seven signed bytes of one matrix row. Columns left out are zero, so row({ -100 }) is
// 0x9C followed by six zero bytes. More than seven values would run past the array.
QByteArray row(std::initializer_list<int> v)
{
    QByteArray b(7, '\0');
    int i = 0;
    for (int x : v)
        b[i++] = char(qint8(x));
    return b;
}

// Lists the parameter ids of the requests sent, in order. Passing the size of h.sent noted before
// an action limits the list to what that action sent.
QList<int> ids(const Harness& h, int from = 0)
{
    QList<int> out;
    for (int i = from; i < h.sent.size(); ++i)
        out << parseRequest(h.sent[i]).id;
    return out;
}

// Both ends are included: range(176, 185) gives ten ids.
QList<int> range(int a, int b)
{
    QList<int> out;
    for (int i = a; i <= b; ++i)
        out << i;
    return out;
}

// Answers the download chain in flight: rows from the map (zero otherwise), 149 and 153 as given.
void answerDownloads(Harness& h, const QMap<int, QByteArray>& rows, quint8 alloc = 1, quint8 vtol = 2)
{
    // The bound of 20 ends the loop if a chain never finishes. The longest download chain in these
    // tests has 16 requests: 149, 153, ten rows and four more rows.
    for (int guard = 0; guard < 20 && h.kit->state() == PARA_TRANS_DOWNLOAD; ++guard) {
        // The id is read before the reply goes in, because the reply moves the chain on to its
        // next record.
        const int id = h.kit->currentId();
        QByteArray bytes;
        if (id == 149)
            bytes = QByteArray(1, char(alloc));
        else if (id == 153)
            bytes = QByteArray(1, char(vtol));
        else
            bytes = rows.value(id, QByteArray(7, '\0'));
        h.reply(downloadReply(h.vehicleType, id, bytes));
    }
}

void acceptUploads(Harness& h, quint8 lastResult = 0)
{
    for (int guard = 0; guard < 20 && h.kit->state() == PARA_TRANS_UPLOAD; ++guard) {
        const int id = h.kit->currentId();
        // These ids end a chain: 185 the PWM rows of type 44, 195 the S.BUS rows and 199 the PWM
        // rows of type 42. The one test that passes a result other than 0 uses type 44, where 185
        // really is the last.
        const bool last = id == 185 || id == 195 || id == 199;
        h.reply(uploadAck(h.vehicleType, id, last ? lastResult : 0));
    }
}

// The default 256 on a small controller (flaps included).
QMap<int, QByteArray> fw256(bool flaps)
{
    // Ids start at 176 for matrix row 0, so 184 is row 8, which is PWM9. Id 183 has no entry, and
    // answerDownloads() sends seven zeros for it. With flaps, rows 5 and 6 carry opposite signs in
    // column 5.
    QMap<int, QByteArray> m;
    m[176] = row({ -100 });
    m[177] = row({ -100 });
    m[178] = row({ 0, 100 });
    m[179] = row({ 0, 0, 100 });
    m[180] = row({ 0, 0, 0, 100 });
    m[181] = row({ 0, 0, 0, 0, 0, flaps ? -100 : 0 });
    m[182] = row({ 0, 0, 0, 0, 0, flaps ? 100 : 0 });
    m[184] = row({ 0, 0, 0, 0, 100 });
    m[185] = row({ 0, 0, 0, 0, 0, 0, 100 });
    return m;
}

QByteArray matrixRow(const Form* f, int r)
{
    // Copies the seven bytes, so the result keeps its values when the page changes its matrix
    // later.
    return QByteArray(reinterpret_cast<const char*>(f->curMatrix()[r]), 7);
}

// Stands in for the batch runner and records the outcome of each step. The two start methods only
// return true, because the tests call startTaskStep() themselves.
struct Steps : IDownUpTaskHandler {
    void onTaskStepSucceeded(bool) override { results << true; }
    void onTaskStepFailed(bool) override { results << false; }
    bool startDownloadAll() override { return true; }
    bool startUploadAll() override { return true; }
    QList<bool> results;
};

} // namespace

class tst_CtrlLayoutMatrix : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each data row, and so puts the Ok answer back after a
    // test that installed another one.
    void init() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok)); }

    // The accepted range for typing is -127 to 127. A stored value of 5 marks refused input, which
    // includes -128 even though that fits in a signed byte.
    void cellEdits_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::newRow("127") << "127" << 127;
        QTest::newRow("-127") << "-127" << -127;
        QTest::newRow("128") << "128" << 5;
        QTest::newRow("-128") << "-128" << 5;
        QTest::newRow("letters") << "abc" << 5;
        QTest::newRow("empty") << "" << 5;
    }
    void cellEdits()
    {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        QTableWidget* t = f->ui()->tableWidget_PWM;
        // A known value goes in first, so that a refused edit has something to fall back to that
        // differs from an empty cell.
        t->item(2, 1)->setText(QStringLiteral("5"));
        t->item(2, 1)->setText(typed);
        QCOMPARE(int(f->curMatrix()[2][1]), stored);
        QCOMPARE(t->item(2, 1)->text(), QString::number(stored));
        // The S.BUS table maps onto rows 10-19.
        f->ui()->tableWidget_SBUS->item(4, 3)->setText(QStringLiteral("-40"));
        QCOMPARE(int(f->curMatrix()[14][3]), -40);
    }

    void extraRowsFollowTheModel_data()
    {
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("big");
        QTest::newRow("44") << 44 << false;
        QTest::newRow("42") << 42 << true;
    }
    void extraRowsFollowTheModel()
    {
        QFETCH(int, versionType);
        QFETCH(bool, big);
        auto h = matrixHarness(PROTOCOL_FCS_FW, quint8(versionType));
        Form* f = pageOf(*h);
        QTableWidget* t = f->ui()->tableWidget_PWM;
        QCOMPARE(t->height(), big ? 400 : 330);
        // Table rows 10 to 13 exist for the big model only, so row 12 stands for the hidden group.
        QCOMPARE(t->isRowHidden(12), !big);
        QCOMPARE(f->ui()->labelPhotoChNum->text(), big ? QStringLiteral("Ph-OUT") : QStringLiteral("10"));
        QCOMPARE(f->layoutButton(262) != nullptr, big);
        // Model-gated rows hide neither the table nor the reply dot.
        QVERIFY(t->isVisibleTo(f->ui()->page_PWMCustCurFlight));
        QVERIFY(f->ui()->label_ACRxDataIcon->isVisibleTo(f));
        // A batch covers both tables: 10 PWM and 10 S.BUS rows make 20, and the four extra PWM
        // rows make 24.
        QCOMPARE(h->kit->taskStepCount(true), big ? 24 : 20);
        // Table row 11 maps to matrix row 21, not 11, because rows 10 to 19 belong to S.BUS. On
        // the small model the edit is dropped and the cell goes back to 0.
        t->item(11, 2)->setText(QStringLiteral("30"));
        QCOMPARE(int(f->curMatrix()[21][2]), big ? 30 : 0);
        QCOMPARE(t->item(11, 2)->text(), big ? QStringLiteral("30") : QStringLiteral("0"));
    }

    // A coefficient of -128 from the controller is neither clamped nor refused: it goes back
    // as it came.
    void downloadedMinimumKept()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        f->on_btn_ACDownload_clicked();
        // Id 178 is matrix row 2. The other rows are answered with zeros, so the whole chain
        // counts as read and the upload below is allowed.
        answerDownloads(*h, { { 178, row({ -128, 20 }) } });
        QCOMPARE(int(f->curMatrix()[2][0]), -128);
        QCOMPARE(f->cellValue(f->ui()->tableWidget_PWM, 2, 0), -128);
        // The row sums to more than 100: the question is answered yes.
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Yes));
        const int before = h->sent.size();
        f->on_btn_ACUpload_clicked();
        acceptUploads(*h);
        // All ten PWM rows are sent, 176 to 185, so the request at before + 2 is the one for id
        // 178.
        QCOMPARE(h->sent.size(), before + 10);
        QCOMPARE(parseRequest(h->sent[before + 2]).bytes, row({ -128, 20 }));
    }

    void cellBounds()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        QTableWidget* t = f->ui()->tableWidget_SBUS;
        // The last valid cell: S.BUS table row 9 is matrix row 19, and column 6 is the seventh
        // coefficient.
        QVERIFY(f->setCellValue(t, 9, 6, -7));
        QCOMPARE(f->cellValue(t, 9, 6), -7);
        QCOMPARE(int(f->curMatrix()[19][6]), -7);
        // One step past the last row, past the last column, before the first row and a null table
        // are refused by returning false. Reading outside the table gives 0.
        QVERIFY(!f->setCellValue(t, 10, 0, 1));
        QVERIFY(!f->setCellValue(t, 0, 7, 1));
        QVERIFY(!f->setCellValue(t, -1, 0, 1));
        QVERIFY(!f->setCellValue(nullptr, 0, 0, 1));
        QCOMPARE(f->cellValue(t, 0, 7), 0);
        QCOMPARE(f->cellValue(nullptr, 0, 0), 0);
    }

    // Lists for each layout the coefficients its button writes; cells not listed must be 0. With
    // S.BUS selected the rows start at 10. The photo coefficient in column 6 sits in row 9 on type
    // 44 and in row 23 on type 42.
    void fill_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<bool>("hTailFirst");
        // matrix row, column, value of every non-zero coefficient after the click
        QTest::addColumn<QList<QList<int>>>("nonZero");
        QTest::addColumn<bool>("photo");
        QTest::newRow("256 pwm 44") << 2 << 44 << 256 << true << false
                                    << QList<QList<int>> { { 0, 0, -100 }, { 1, 0, -100 }, { 2, 1, 100 }, { 3, 2, 100 },
                                           { 4, 3, 100 }, { 8, 4, 100 }, { 9, 6, 100 } }
                                    << true;
        QTest::newRow("256 pwm 42") << 2 << 42 << 256 << true << false
                                    << QList<QList<int>> { { 0, 0, -100 }, { 1, 0, -100 }, { 2, 1, 100 }, { 3, 2, 100 },
                                           { 4, 3, 100 }, { 8, 4, 100 }, { 23, 6, 100 } }
                                    << true;
        QTest::newRow("256 sbus 42") << 2 << 42 << 256 << false << false
                                     << QList<QList<int>> { { 10, 0, -100 }, { 11, 0, -100 }, { 12, 1, 100 },
                                            { 13, 2, 100 }, { 14, 3, 100 }, { 18, 4, 100 } }
                                     << false;
        // The H-tail box is ticked before the layout is chosen. The plain mix of 80 and -20 in
        // rows 2 and 3 is still expected, because choosing a layout clears that box.
        QTest::newRow("262 htail first") << 2 << 42 << 262 << true << true
                                         << QList<QList<int>> { { 0, 0, -100 }, { 1, 0, -100 }, { 2, 1, 80 },
                                                { 2, 2, -20 }, { 3, 1, -80 }, { 3, 2, -20 }, { 4, 3, 100 },
                                                { 8, 4, 100 }, { 9, 2, 100 }, { 23, 6, 100 } }
                                         << true;
        QTest::newRow("513 pwm 44") << 3 << 44 << 513 << true << false
                                    << QList<QList<int>> { { 4, 0, -100 }, { 5, 1, 100 }, { 6, 2, 100 }, { 7, 3, 100 },
                                           { 8, 3, 100 }, { 9, 6, 100 } }
                                    << true;
        QTest::newRow("518 htail first") << 3 << 42 << 518 << true << true
                                         << QList<QList<int>> { { 4, 0, -100 }, { 5, 0, -100 }, { 6, 1, 80 },
                                                { 6, 2, -20 }, { 7, 1, -80 }, { 7, 2, -20 }, { 8, 3, 100 },
                                                { 23, 6, 100 } }
                                         << true;
    }
    void fill()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, versionType);
        QFETCH(int, code);
        QFETCH(bool, pwm);
        QFETCH(bool, hTailFirst);
        QFETCH(QList<QList<int>>, nonZero);
        QFETCH(bool, photo);
        auto h = matrixHarness(vehicle, quint8(versionType));
        Form* f = pageOf(*h);
        // The signal mode is chosen before the layout, since it decides which rows the fill
        // writes.
        if (!pwm) f->ui()->rBtnSBUS->setChecked(true);
        if (hTailFirst) f->ui()->chBoxHTail->setChecked(true);
        f->onFLYTButtonClicked(code, true);
        QCOMPARE(f->flightLayout(), code);
        // Starts as all zeros and takes the listed cells, so a coefficient written in a wrong
        // place fails as well as a missing one.
        qint8 expected[24][7] = {};
        for (const QList<int>& e : nonZero)
            expected[e[0]][e[1]] = qint8(e[2]);
        const int first = pwm ? 0 : 10;
        const int last = pwm ? 23 : 19;
        for (int r = first; r <= last; ++r) {
            // In PWM mode the S.BUS rows in the middle are not compared. Rows 20 to 23 are, on
            // type 44 too, where they must stay 0.
            if (pwm && r >= 10 && r < 20) continue;
            for (int c = 0; c < 7; ++c)
                QVERIFY2(
                    f->curMatrix()[r][c] == expected[r][c], qPrintable(QStringLiteral("row %1 col %2").arg(r).arg(c)));
        }
        QVERIFY(!f->ui()->chBoxFlap->isChecked());
        QVERIFY(!f->ui()->chBoxHTail->isChecked());
        QCOMPARE(f->ui()->chBoxPhoto->isChecked(), photo);
        // A fill ticks the parachute box for fixed-wing vehicles and leaves it off for
        // quad-planes, in line with column 4 being listed for the former alone.
        QCOMPARE(f->ui()->chBoxPrcht->isChecked(), vehicle == PROTOCOL_FCS_FW);
        if (code == 262) QVERIFY(f->ui()->chBoxSteerWheel->isChecked());
        // The cells show the matrix.
        QTableWidget* t = pwm ? f->ui()->tableWidget_PWM : f->ui()->tableWidget_SBUS;
        QCOMPARE(f->cellValue(t, 0, 0), int(f->curMatrix()[first][0]));
    }

    void optionBoxesWrite()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 42);
        Form* f = pageOf(*h);
        f->onFLYTButtonClicked(257, true);
        // setChecked() does not emit clicked(), so the slot that writes the coefficients is called
        // by hand after it. The same pair of calls is used for the other boxes here.
        f->ui()->chBoxFlap->setChecked(true);
        f->on_chBoxFlap_clicked(true);
        QCOMPARE(int(f->curMatrix()[6][5]), -100);
        QCOMPARE(int(f->curMatrix()[7][5]), 100);
        QCOMPARE(f->shownPicture(), QStringLiteral("ly_fw_m_a2e1r1t2c1f2s1"));
        f->ui()->chBoxFlap->setChecked(false);
        f->on_chBoxFlap_clicked(false);
        QCOMPARE(int(f->curMatrix()[6][5]), 0);
        QCOMPARE(f->shownPicture(), QStringLiteral("ly_fw_m_a2e1r1t2c1f2s1_noflap"));
        // 262 H-tail on and off.
        f->onFLYTButtonClicked(262, true);
        f->ui()->chBoxHTail->setChecked(true);
        f->on_chBoxHTail_clicked(true);
        // With the H-tail on, rows 2 and 3 change from the 80 and -20 mix to -100 in column 2
        // alone, and column 1 moves to row 5 with 100. Switching it off must restore the mix and
        // clear row 5.
        QCOMPARE(matrixRow(f, 2), row({ 0, 0, -100 }));
        QCOMPARE(matrixRow(f, 3), row({ 0, 0, -100 }));
        QCOMPARE(int(f->curMatrix()[5][1]), 100);
        QCOMPARE(f->cellValue(f->ui()->tableWidget_PWM, 5, 1), 100);
        f->ui()->chBoxHTail->setChecked(false);
        f->on_chBoxHTail_clicked(false);
        QCOMPARE(matrixRow(f, 2), row({ 0, 80, -20 }));
        QCOMPARE(matrixRow(f, 3), row({ 0, -80, -20 }));
        QCOMPARE(int(f->curMatrix()[5][1]), 0);
        // 256 in S.BUS mode: the parachute goes to SBUS9.
        f->ui()->rBtnSBUS->setChecked(true);
        // The layout is chosen after the switch to S.BUS, so that it fills rows 10 to 19. Table
        // row 8 is then matrix row 18.
        f->onFLYTButtonClicked(256, true);
        // The fill has already ticked the box, so it is switched off first; otherwise the 100
        // found below could come from the fill and not from the click.
        f->ui()->chBoxPrcht->setChecked(false);
        f->on_chBoxPrcht_clicked(false);
        f->ui()->chBoxPrcht->setChecked(true);
        f->on_chBoxPrcht_clicked(true);
        QCOMPARE(int(f->curMatrix()[18][4]), 100);
        QCOMPARE(f->cellValue(f->ui()->tableWidget_SBUS, 8, 4), 100);
    }

    void mrReverse()
    {
        auto h = matrixHarness(PROTOCOL_FCS_QP, 42);
        Form* f = pageOf(*h);
        // Nothing read: the box shows neither state, a retranslation included.
        f->retranslate();
        QCOMPARE(f->ui()->chBoxMRReverse->checkState(), Qt::PartiallyChecked);
        // The allocation value is 1 although the box shows neither state, so the box has to be
        // judged by checkState() and not by this number.
        QCOMPARE(int(f->qpCtrlAlloc()), 1);
        f->onFLYTButtonClicked(512, true);
        // Choosing a layout changes the matrix but does not count as an edit of the allocation
        // type.
        QVERIFY(!h->kit->holdsUnsent(Form::SAlloc));
        // The user's click checks it and is an edit of the allocation type.
        f->ui()->chBoxMRReverse->click();
        QCOMPARE(f->ui()->chBoxMRReverse->checkState(), Qt::Checked);
        QVERIFY(h->kit->holdsUnsent(Form::SAlloc));
        // The box and the allocation type go together: checked is 10, unchecked is 1.
        QCOMPARE(int(f->qpCtrlAlloc()), 10);
        QVERIFY(f->shownPicture().contains(QStringLiteral("_x4r")));
        f->onFLYTButtonClicked(518, true);
        QVERIFY(f->shownPicture().endsWith(QStringLiteral("_mrres")));
        // The slot takes the new state from its argument, so the allocation returns to 1 without a
        // setChecked(false) before it.
        f->on_chBoxMRReverse_clicked(false);
        QCOMPARE(int(f->qpCtrlAlloc()), 1);
        QVERIFY(f->shownPicture().endsWith(QStringLiteral("_nomrres")));
    }

    // A recognition sets the boxes but writes no coefficient.
    void recognitionKeepsCoefficients()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        QMap<int, QByteArray> m = fw256(false);
        // 80 in place of 100 leaves the layout recognised as 256 but the parachute box unticked.
        // The value must survive, because a box that wrote on recognition would turn it into 0 or
        // 100.
        m[184] = row({ 0, 0, 0, 0, 80 });
        f->on_btn_ACDownload_clicked();
        answerDownloads(*h, m);
        QCOMPARE(f->flightLayout(), 256);
        QCOMPARE(int(f->curMatrix()[8][4]), 80);
        QVERIFY(!f->ui()->chBoxPrcht->isChecked());
        QVERIFY(!f->ui()->chBoxFlap->isChecked());
        QVERIFY(f->ui()->chBoxPhoto->isChecked());
        // 257 after 256: O6 keeps its throttle and no flap.
        QMap<int, QByteArray> m257 = fw256(false);
        // In 257 row 5 carries the throttle, and the flaps move to rows 6 and 7. In 256 they are
        // in rows 5 and 6, so a box handled by the former layout would overwrite row 5.
        m257[181] = row({ 0, 0, 0, 100 });
        m257[182] = row({ 0, 0, 0, 0, 0, -100 });
        m257[183] = row({ 0, 0, 0, 0, 0, 100 });
        f->on_btn_ACDownload_clicked();
        answerDownloads(*h, m257);
        QCOMPARE(f->flightLayout(), 257);
        QCOMPARE(matrixRow(f, 5), row({ 0, 0, 0, 100 }));
        QVERIFY(f->ui()->chBoxFlap->isChecked());
        // 256 with O4 yaw 90 is the custom layout.
        QMap<int, QByteArray> other = fw256(true);
        // One coefficient off its fixed value is enough to lose the match: 90 instead of 100 in
        // row 3 gives layout 263 and the second page of the stack.
        other[179] = row({ 0, 0, 90 });
        f->on_btn_ACDownload_clicked();
        answerDownloads(*h, other);
        QCOMPARE(f->flightLayout(), 263);
        QCOMPARE(f->ui()->stackedWidget_CurFlight->currentIndex(), 1);
    }

    void signalsOfALayout()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 42);
        Form* f = pageOf(*h);
        // The spies are connected before the first layout is chosen, so last() below refers to
        // signals sent by the calls in this test.
        QSignalSpy type(f, &Form::sigUpdateFLType);
        QSignalSpy flap(f, &Form::sigShowFlapItem);
        QSignalSpy photo(f, &Form::sigShowPhotoItem);
        QSignalSpy steer(f, &Form::sigShowSteerWheelItem);
        QSignalSpy hTail(f, &Form::sigShowHTailItem);
        QSignalSpy mode(f, &Form::sigUpdatePWMSBUSModel);
        f->onFLYTButtonClicked(262, true);
        QCOMPARE(type.last().at(0).toInt(), 262);
        QVERIFY(steer.last().at(0).toBool());
        QVERIFY(!hTail.last().at(0).toBool());
        QVERIFY(photo.last().at(0).toBool());
        // The page is not on screen: the boxes count as shown by the layout.
        QVERIFY(!f->isVisible());
        f->ui()->chBoxFlap->setChecked(true);
        f->on_chBoxFlap_clicked(true);
        QVERIFY(flap.last().at(0).toBool());
        // Cleared so that the empty check after choosing 263 shows that the custom layout sends no
        // flap signal of its own.
        flap.clear();
        f->onFLYTButtonClicked(263, false);
        QCOMPARE(type.last().at(0).toInt(), 263);
        QVERIFY(flap.isEmpty());
        f->ui()->rBtnSBUS->setChecked(true);
        // The signal carries 2 for S.BUS and 1 for PWM.
        QCOMPARE(mode.last().at(0).toInt(), 2);
        f->ui()->rBtnPWM->setChecked(true);
        QCOMPARE(mode.last().at(0).toInt(), 1);
        // The PWM rows still hold 262 with flaps: the switch recognises it.
        QCOMPARE(f->flightLayout(), 262);
        QVERIFY(flap.last().at(0).toBool());
    }

    // The expected order is the rule here. A quad-plane reads 149 and 153 before its rows, and the
    // big model reads 196 to 199 straight after 185. The S.BUS chain has ten rows on the big model
    // too.
    void downloadChains_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<bool>("pwm");
        QTest::addColumn<QList<int>>("order");
        QTest::newRow("fw 44 pwm") << 2 << 44 << true << range(176, 185);
        QTest::newRow("fw 42 pwm") << 2 << 42 << true << range(176, 185) + range(196, 199);
        QTest::newRow("fw 42 sbus") << 2 << 42 << false << range(186, 195);
        QTest::newRow("qp 42 pwm") << 3 << 42 << true << QList<int> { 149, 153 } + range(176, 185) + range(196, 199);
    }
    void downloadChains()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, versionType);
        QFETCH(bool, pwm);
        QFETCH(QList<int>, order);
        auto h = matrixHarness(vehicle, quint8(versionType));
        Form* f = pageOf(*h);
        if (!pwm) f->ui()->rBtnSBUS->setChecked(true);
        f->on_btn_ACDownload_clicked();
        // Upload stays disabled while the download runs, and the download button is enabled again
        // once the last row has arrived.
        QVERIFY(!f->ui()->btn_ACUpload->isEnabled());
        QMap<int, QByteArray> rows;
        for (int id : order)
            rows[id] = row({ id % 7, -(id % 5) });
        answerDownloads(*h, rows);
        QCOMPARE(ids(*h), order);
        QVERIFY(f->ui()->btn_ACDownload->isEnabled());
        for (int id : order) {
            if (id < 176) continue;
            // Subtracting 176 gives the matrix row: 186 is row 10, the first S.BUS row, and 196 is
            // row 20, shown as PWM11.
            QCOMPARE(matrixRow(f, id - 176), rows[id]);
            QVERIFY(ZuKeldroInstance::instance()->paraManage.isParaValid(Form::matrixRowKey(id)));
        }
        QCOMPARE(Form::matrixRowKey(190), QStringLiteral("Taluno.keldro.adjctrl.MatixSBUSInfo.SBUS5"));
        // The index counts table rows from 0, so 10 in the PWM table is PWM11, the first of the
        // extra rows.
        QCOMPARE(Form::matrixRowKeyByIndex(10, true), QStringLiteral("Taluno.keldro.adjctrl.MatrixPWMInfo.PWM11"));
    }

    // The limit is on the sum of absolute values in a row. With -60 in column 0, a second value of
    // 40 makes 100 and passes silently, while 41 makes 101 and raises the question. The first row
    // answers No, so an unexpected question would also stop the upload.
    void sumQuestion_data()
    {
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("sent");
        QTest::newRow("100") << 40 << int(QDialogButtonBox::No) << false << true;
        QTest::newRow("101 no") << 41 << int(QDialogButtonBox::No) << true << false;
        QTest::newRow("101 yes") << 41 << int(QDialogButtonBox::Yes) << true << true;
    }
    void sumQuestion()
    {
        QFETCH(int, second);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        QFETCH(bool, sent);
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        f->on_btn_ACDownload_clicked();
        // Reads all rows as zeros first, because an upload without rows read is refused before any
        // sum matters.
        answerDownloads(*h, {});
        f->setCellValue(f->ui()->tableWidget_PWM, 3, 0, -60);
        f->setCellValue(f->ui()->tableWidget_PWM, 3, 2, qint8(second));
        QStringList questions;
        // Replaces the Ok answer from init() with one that notes the text of the question and then
        // presses the button the data row asks for.
        ZuCustomMessageBox::setAutoAnswer([&](ZuCustomMessageBox& box) {
            questions << box.textLabel()->text();
            ZuCustomMessageBox::clickAnswer(QDialogButtonBox::StandardButton(answer))(box);
        });
        const int before = h->sent.size();
        f->on_btn_ACUpload_clicked();
        QCOMPARE(questions.size(), asked ? 1 : 0);
        // The question names the channel.
        if (asked) QVERIFY2(questions.first().contains(QLatin1String("PWM4")), qPrintable(questions.first()));
        QCOMPARE(h->sent.size() > before, sent);
        // Answering No must leave the page ready for another try, with the upload button enabled
        // again.
        if (!sent) QVERIFY(f->ui()->btn_ACUpload->isEnabled());
        if (sent) QCOMPARE(parseRequest(h->sent[before]).id, 176);
    }

    void uploadNeedsRowsRead()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        f->on_btn_ACUpload_clicked();
        QVERIFY(h->sent.isEmpty());
        // The message names the first row that was not read. value(0) gives an empty string when
        // no box came up, so the comparison fails without indexing an empty list.
        QCOMPARE(boxes.texts.value(0), QStringLiteral("PWM1 MsgNotDownloaded,MsgMustSyncDataFirst"));
        QVERIFY(f->ui()->btn_ACUpload->isEnabled());
    }

    void qpUploadOrder()
    {
        auto h = matrixHarness(PROTOCOL_FCS_QP, 42);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        f->on_btn_ACDownload_clicked();
        // The allocation is read as 1 and the VTOL type as 7. Ticking the box then changes the
        // allocation to 10, while the 7 has no control in this test and has to pass through
        // unchanged.
        answerDownloads(*h, {}, 1, 7);
        f->ui()->chBoxMRReverse->setChecked(true);
        f->on_chBoxMRReverse_clicked(true);
        const int before = h->sent.size();
        f->on_btn_ACUpload_clicked();
        acceptUploads(*h);
        // The upload keeps the order of the download, with the allocation ahead of the rows.
        QCOMPARE(ids(*h, before), (QList<int> { 149, 153 } + range(176, 185) + range(196, 199)));
        QCOMPARE(parseRequest(h->sent[before]).bytes, QByteArray(1, char(10)));
        // The VTOL type goes back as it was read.
        QCOMPARE(parseRequest(h->sent[before + 1]).bytes, QByteArray(1, char(7)));
        // The rows are all zero, so no sum question appears, and a successful upload raises no
        // message.
        QVERIFY(boxes.texts.isEmpty());
    }

    void qpUploadRefusedUntilRead()
    {
        auto h = matrixHarness(PROTOCOL_FCS_QP, 44);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        // Rows filled from elsewhere, the allocation never read.
        for (int r = 0; r < 10; ++r)
            h->kit->apply(r, reinterpret_cast<const uchar*>(QByteArray(7, '\0').constData()), 7, true);
        f->on_btn_ACUpload_clicked();
        // All ten rows are present, so the refusal comes from the unread allocation alone. It is
        // checked before anything is sent.
        QVERIFY(h->sent.isEmpty());
        QCOMPARE(boxes.texts.value(0), QStringLiteral("MsgMustSyncDataFirst"));
    }

    void allocationUnanswered()
    {
        auto h = matrixHarness(PROTOCOL_FCS_QP, 44);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        f->on_btn_ACDownload_clicked();
        // The first request is repeated on three timeouts and the fourth gives up, which makes
        // four requests for 149. The chain stops there and does not go on to 153 or the rows.
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        QCOMPARE(ids(*h), QList<int>({ 149, 149, 149, 149 }));
        QVERIFY(f->ui()->btn_ACDownload->isEnabled());
        QVERIFY(f->ui()->btn_ACUpload->isEnabled());
        QCOMPARE(boxes.texts.value(0), QStringLiteral("MsgTranportTimeOut"));
    }

    void rowTimeOut()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 42);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        f->on_btn_ACDownload_clicked();
        // Answers the first ten rows and stops with the request for 196 in flight.
        for (int guard = 0; guard < 20 && h->kit->currentId() != 196; ++guard)
            h->reply(downloadReply(PROTOCOL_FCS_FW, h->kit->currentId(), row({ 1 })));
        const int before = h->sent.size();
        for (int i = 0; i < 4; ++i)
            h->kit->onTimeout();
        // The count was taken after 196 had been sent once, so starting one earlier includes that
        // first request along with its three repeats.
        QCOMPARE(ids(*h, before - 1), QList<int>({ 196, 196, 196, 196 }));
        QCOMPARE(boxes.texts.value(0), QStringLiteral("PWM11 MsgTranportTimeOut"));
        // Earlier rows were read, but the one that timed out must not count as valid.
        QVERIFY(!ZuKeldroInstance::instance()->paraManage.isParaValid(Form::matrixRowKey(196)));
        QVERIFY(f->ui()->btn_ACDownload->isEnabled());
        // An S.BUS chain after it still resends.
        f->ui()->rBtnSBUS->setChecked(true);
        f->on_btn_ACDownload_clicked();
        // The reply to 186 puts 187 in flight. A single timeout must then repeat it, which shows
        // that the tries used up on 196 are not carried over to the new chain.
        h->reply(downloadReply(PROTOCOL_FCS_FW, 186, row({ 2 })));
        const int sbus = h->sent.size();
        h->kit->onTimeout();
        QCOMPARE(ids(*h, sbus), QList<int> { 187 });
    }

    void refusedLastRowFlashesRed()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        BoxCatcher boxes;
        f->on_btn_ACDownload_clicked();
        // The rows have to be read before the upload is allowed. No row here sums to more than
        // 100, so the upload starts without a question.
        answerDownloads(*h, fw256(true));
        auto* dot = f->findChild<ZuTwinkleLabel*>(QStringLiteral("label_ACRxDataIcon"));
        QVERIFY(dot);
        QTest::qWait(150);
        f->on_btn_ACUpload_clicked();
        // The first nine rows are accepted and 185 is answered with result 3, so the failure comes
        // from the last reply of the chain.
        acceptUploads(*h, 3);
        QCOMPARE(dot->currentColor(), QColor(Qt::red));
        QCOMPARE(boxes.texts.value(0), QStringLiteral("MsgUploadingMatrixControlParaFailed"));
    }

    void batchSteps_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("count");
        // Read as pairs. For type 42, step 10 is id 196 and step 14 is 186, so the extra PWM rows
        // come before the S.BUS rows. A quad-plane has one more step at the end for 149, unlike
        // the page's own chain, which starts with it.
        QTest::addColumn<QList<int>>("stepIds"); // step, id
        QTest::newRow("fw 44") << 2 << 44 << 20 << QList<int> { 9, 185, 10, 186 };
        QTest::newRow("qp 44") << 3 << 44 << 21 << QList<int> { 20, 149 };
        QTest::newRow("fw 42") << 2 << 42 << 24 << QList<int> { 10, 196, 14, 186 };
        QTest::newRow("qp 42") << 3 << 42 << 25 << QList<int> { 13, 199, 24, 149 };
    }
    void batchSteps()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(int, versionType);
        QFETCH(int, count);
        QFETCH(QList<int>, stepIds);
        auto h = matrixHarness(vehicle, quint8(versionType));
        Form* f = pageOf(*h);
        Steps steps;
        f->setTaskHandler(&steps);
        // Batch mode disables the page's own download button until the mode returns to manual.
        f->setTaskMode(DOWNUP_TASK_DOWNLOAD_ALL);
        QCOMPARE(f->taskStepCount(true), count);
        QCOMPARE(f->taskStepCount(false), count);
        QVERIFY(!f->ui()->btn_ACDownload->isEnabled());
        for (int i = 0; i < stepIds.size(); i += 2) {
            const int before = h->sent.size();
            QVERIFY(f->startTaskStep(true, stepIds[i]));
            QCOMPARE(parseRequest(h->sent[before]).id, stepIds[i + 1]);
            // Starting a step switches the page to the table that holds the row: ids 186 to 195
            // select S.BUS, and the others, 149 included, select PWM.
            QCOMPARE(f->pwmMode(), stepIds[i + 1] < 186 || stepIds[i + 1] > 195);
        }
        // Steps count from 0, so the step numbered count is the first one past the end and is
        // refused.
        QVERIFY(!f->startTaskStep(true, count));
        f->setTaskMode(DOWNUP_TASK_MANUAL);
        QVERIFY(f->ui()->btn_ACDownload->isEnabled());
    }

    void batchUploadWithoutRowsFails()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        Steps steps;
        BoxCatcher boxes;
        f->setTaskHandler(&steps);
        f->setTaskMode(DOWNUP_TASK_UPLOAD_ALL);
        f->startTaskStep(false, 0);
        QVERIFY(h->sent.isEmpty());
        // In a batch the failure goes to the task handler as one false result and no message box
        // opens, so a run over many pages is not held up.
        QCOMPARE(steps.results, QList<bool> { false });
        QVERIFY(boxes.texts.isEmpty());
    }

    void fileRoundTrip()
    {
        auto h = matrixHarness(PROTOCOL_FCS_QP, 42);
        Form* f = pageOf(*h);
        f->on_btn_ACDownload_clicked();
        QMap<int, QByteArray> rows;
        for (int id : range(176, 185) + range(196, 199))
            rows[id] = row({ -100 + id % 9, 127, -128 + 1 });
        answerDownloads(*h, rows, 10, 0);
        QJsonObject file;
        QVERIFY(f->saveParaToFile(file));
        const QJsonObject pwm = file.value(QStringLiteral("MatrixPWMInfo")).toObject();
        QCOMPARE(pwm.value(QStringLiteral("VerNo")).toInt(), 1);
        QCOMPARE(pwm.value(QStringLiteral("PWM1")).toObject().value(QStringLiteral("Roll")).toString(),
            QString::number(-100 + 176 % 9));
        // The version number and 14 row objects, ten plus four.
        QCOMPARE(pwm.size(), 15);
        // The S.BUS rows were never read: no row objects.
        QCOMPARE(
            file.value(QStringLiteral("MatrixSBUSInfo")).toObject().keys(), QStringList { QStringLiteral("VerNo") });
        QVERIFY(file.contains(QStringLiteral("QPControlAllocation")));

        auto other = matrixHarness(PROTOCOL_FCS_QP, 42);
        Form* g = pageOf(*other);
        g->resetImportState();
        // Passing false reports the verdict without touching the matrix, which stays zero. Passing
        // true stores the PWM rows even though the result is false again, because the S.BUS
        // section has no rows.
        QVERIFY(!g->loadParaFromFile(file, false));
        QCOMPARE(matrixRow(g, 0), QByteArray(7, '\0'));
        QVERIFY(!g->loadParaFromFile(file, true));
        QCOMPARE(g->importMsg(), QStringLiteral("  MsgMatrixSBUSInfo;"));
        for (int id : range(176, 185) + range(196, 199))
            QCOMPARE(matrixRow(g, id - 176), rows[id]);
        // The allocation of 10 came from the file and ticks the box on the second page too.
        QVERIFY(g->ui()->chBoxMRReverse->isChecked());
        QCOMPARE(int(g->qpCtrlAlloc()), 10);
    }

    // A coefficient has to be text holding a number that fits the range. A JSON number, an absent
    // key, letters or 300 make the row bad.
    void fileRows_data()
    {
        QTest::addColumn<QJsonValue>("flap");
        QTest::addColumn<bool>("ok");
        QTest::newRow("text") << QJsonValue(QStringLiteral("-100")) << true;
        QTest::newRow("300") << QJsonValue(QStringLiteral("300")) << false;
        QTest::newRow("number") << QJsonValue(5) << false;
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
        QTest::newRow("letters") << QJsonValue(QStringLiteral("x1")) << false;
    }
    void fileRows()
    {
        QFETCH(QJsonValue, flap);
        QFETCH(bool, ok);
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        QJsonObject pwm { { "VerNo", 1 } };
        QJsonObject sbus { { "VerNo", 1 } };
        for (int n = 1; n <= 10; ++n) {
            QJsonObject r;
            const qint8 values[7] = { qint8(n), 0, 0, 0, 0, 0, 0 };
            Form::matrixRowToJson(r, values);
            // The fourth row alone is changed, in both tables. An undefined value stands for a key
            // that is left out.
            if (n == 4) {
                r.remove(QStringLiteral("Flap"));
                if (!flap.isUndefined()) r.insert(QStringLiteral("Flap"), flap);
            }
            pwm.insert(QStringLiteral("PWM%1").arg(n), r);
            sbus.insert(QStringLiteral("SBUS%1").arg(n), r);
        }
        const QJsonObject file { { "MatrixPWMInfo", pwm }, { "MatrixSBUSInfo", sbus } };
        f->resetImportState();
        QCOMPARE(f->loadParaFromFile(file, true), ok);
        QCOMPARE(int(f->curMatrix()[2][0]), 3); // rows before a bad one stay
        QCOMPARE(int(f->curMatrix()[3][0]), ok ? 4 : 0);
        QCOMPARE(int(f->curMatrix()[4][0]), ok ? 5 : 0); // nor any after it
        // Id 179 is the fourth PWM row: a row that was refused must not be marked as read.
        QCOMPARE(ZuKeldroInstance::instance()->paraManage.isParaValid(Form::matrixRowKey(179)), ok);
        // The text is searched, not compared whole, because the S.BUS section holds the same bad
        // row.
        if (!ok) QVERIFY(f->importMsg().contains(QStringLiteral("MsgMatrixPWMInfo")));
    }

    void fileWithNineRows()
    {
        auto h = matrixHarness(PROTOCOL_FCS_FW, 44);
        Form* f = pageOf(*h);
        QJsonObject pwm { { "VerNo", 1 } };
        QJsonObject sbus { { "VerNo", 1 } };
        for (int n = 1; n <= 10; ++n) {
            QJsonObject r;
            const qint8 values[7] = { 0, qint8(n), 0, 0, 0, 0, 0 };
            Form::matrixRowToJson(r, values);
            // PWM10 is left out while the S.BUS section is complete, so the message names the PWM
            // section alone.
            if (n < 10) pwm.insert(QStringLiteral("PWM%1").arg(n), r);
            sbus.insert(QStringLiteral("SBUS%1").arg(n), r);
        }
        f->resetImportState();
        QVERIFY(!f->loadParaFromFile(QJsonObject { { "MatrixPWMInfo", pwm }, { "MatrixSBUSInfo", sbus } }, true));
        QCOMPARE(f->importMsg(), QStringLiteral("  MsgMatrixPWMInfo;"));
        // The nine rows present are kept although the section fails, and the S.BUS section is
        // still loaded after it: SBUS10 puts 10 into matrix row 19.
        QCOMPARE(int(f->curMatrix()[8][1]), 9);
        QCOMPARE(int(f->curMatrix()[19][1]), 10);
    }
};

KV_TEST(tst_CtrlLayoutMatrix)
#include "tst_ctrllayoutmatrix.moc"
