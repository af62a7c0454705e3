/*
 * Builds the panel's texts from a constant table of places and sizes the text boxes to fit them.
 * The static document builder turns the table into four column documents and one note, and the
 * refill step loads these into the text browsers by position. Heights depend on the widths the
 * layout gives, so measuring is skipped while the form is hidden and runs when it is shown, after
 * a refill, and when a browser's width changes. The mouse handlers share a drag flag and an
 * offset, which let the frameless panel be moved by its own surface.
 */
#include "zumagdectipform.h"
#include "ui_zumagdectipform.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QShowEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVector>

#include <cmath>

namespace {
// Has to equal the context literal in the QT_TRANSLATE_NOOP entries below. With a different
// context the lookup finds no translation, and QCoreApplication::translate then returns the bare
// key, such as "MsgHefei".
constexpr const char* kContext = "ZuMagDecTipForm";

// Leaves body and html open for kTail to close, so the two belong around the same content. The
// empty paragraph at the end puts a blank line above the first entry of a document, and the body
// style sets the font and colour of all the text that follows.
const char kHead[]
    = "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
      "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
      "p, li { white-space: pre-wrap; }\n"
      "</style></head>"
      "<body style=\" font-family:arial;color:deepskyblue;font-size:16px;\">\n"
      "<p style=\"-qt-paragraph-type:empty; margin-top:0px; margin-bottom:0px; margin-left:0px; "
      "margin-right:0px; -qt-block-indent:0; text-indent:0px;\"><br /></p>";
const char kTail[] = "</body></html>";
// The table's scroll bar: a grey handle on a light groove, no arrows.
const char kBarStyle[] = "QScrollBar:vertical{width:10px;background:rgb(242,242,242);margin:0px;border-radius:5px;}"
                         "QScrollBar::handle:vertical{background:rgb(190,190,190);border-radius:5px;min-height:30px;}"
                         "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
                         "QScrollBar::add-page:vertical,QScrollBar::sub-page:vertical{background:none;}";
} // namespace

// Row order is display order, and rows sharing a heading have to stand next to each other: the two
// MsgProvHeNan rows come out under one bold heading, while a row placed between them would make
// the heading print twice. A row whose area is outside 1 to 4 would appear in no document.
// MsgProvShanXi and MsgProvShanXiP are different keys and so form separate groups. The macro
// leaves the plain key in the table and marks it for Qt's translation tools; the lookup happens in
// fillTips.
const ZuMagDecTipForm::Row ZuMagDecTipForm::kRows[] = {
    { 1, nullptr, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgBeiJing"), -7 },
    { 1, nullptr, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgShanghai"), -6 },
    { 1, nullptr, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgTianjin"), -7 },
    { 1, nullptr, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgHongKong"), -3 },
    { 1, nullptr, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgMaco"), -2 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvAnhui"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgHefei"), -5 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvFujian"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgFuzhou"), -4 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvGuangdong"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgGuangzhou"),
        -3 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvGuangxi"),
        QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgFangchenggang"), -2 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvGuizhou"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgGuiyang"),
        -2 },
    { 1, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvGansu"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgLanzhou"), -2 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHuBei"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgWuHan"), -4 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHuNan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgChangsha"),
        -3 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeNan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgZhengZhou"),
        -5 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeNan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgLuoYang"), -4 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeBei"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgTangShan"),
        -7 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeBei"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgShiJiaZhuang"),
        -6 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeiLongJiang"),
        QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgHaErBin"), -10 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvHeiLongJiang"),
        QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgQiQiHaEr"), -10 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvJinLin"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgChangChun"),
        -10 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvJinLin"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgJiLin"), -10 },
    { 2, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvJIangSu"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgNanJing"),
        -5 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvJiangXi"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgNanChang"),
        -4 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvLiaoNing"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgAnShan"),
        -8 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvLiaoNing"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgDaLian"),
        -8 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvLiaoNing"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgFuShun"),
        -9 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvLiaoNing"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgShenYang"),
        -9 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvNeiMengGu"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgBaoTou"),
        -5 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvNeiMengGu"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgHuHeHaoTe"),
        -5 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvNingXia"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgYinChuan"),
        -3 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvQingHai"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgXiNing"),
        -1 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvSiChuan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgChongQing"),
        -2 },
    { 3, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvSiChuan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgChengDu"),
        -2 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvShanXi"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgXian"), -3 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvShanDong"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgJiNan"),
        -6 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvShanDong"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgQingDao"),
        -7 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvShanXiP"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgTaiYuan"),
        -5 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvXiJiang"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgWuLuMuQi"),
        3 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvXiJiang"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgKaShi"), 4 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvXiZang"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgLaSa"), 0 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvYunNan"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgKunMing"),
        -1 },
    { 4, QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgProvZheJiang"), QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgHangZhou"),
        -5 },
};
// Computed here because the header declares the array without a bound, so sizeof works only after
// the definition above. Added rows are counted automatically.
const int ZuMagDecTipForm::kRowCount = int(sizeof(kRows) / sizeof(kRows[0]));

ZuMagDecTipForm::ZuMagDecTipForm(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZuMagDecTipForm)
{
    // Creates the child widgets that the rest of the constructor reaches through ui, so it has to
    // come first.
    ui->setupUi(this);
    // Replaces the whole set of window flags. No window type is among them, so with a parent the
    // form stays a child widget inside it, and without one it is a top-level window with no frame.
    setWindowFlags(Qt::FramelessWindowHint);
    // Set on the bar itself: inside a page with a style sheet of its own, rules set on the
    // scroll area did not reach the bar.
    ui->scrollAreaTable->verticalScrollBar()->setStyleSheet(QLatin1String(kBarStyle));
    // The explanation's lines fill its box without page or paragraph margins, and the box
    // grows to its text: its last line is not cut.
    ui->labelTipDesc->document()->setDocumentMargin(0);
    // A document's default style sheet applies to HTML inserted afterwards, not to text already
    // there, so this has to stand before the retranslate() call that fills the box.
    ui->labelTipDesc->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top:0px; margin-bottom:0px; }"));
    ui->labelTipDesc->installEventFilter(this);
    // The four columns scroll together in one area: each is as high as its text.
    for (QTextBrowser* area : columns())
        area->installEventFilter(this);
    // Fills the texts but measures nothing yet: the form is still hidden, so both fit methods
    // return at once and showEvent does the sizing.
    retranslate();
}

ZuMagDecTipForm::~ZuMagDecTipForm()
{
    // Frees just the structure of pointers; the widgets are children of the form and go with it.
    delete ui;
}

// Needs no form instance, so the texts can be produced with a translator alone. The result has
// five entries, which retranslate() reads by index.
QStringList ZuMagDecTipForm::fillTips(const Translator& translate)
{
    auto text = [&translate](const char* key) {
        return translate ? translate(key) : QCoreApplication::translate(kContext, key);
    };
    QStringList docs;
    // One pass over the whole table per column, keeping the rows of that area in table order.
    for (int area = 1; area <= 4; ++area) {
        QString html = QString::fromLatin1(kHead);
        bool open = false;
        const char* heading = nullptr;
        for (int i = 0; i < kRowCount; ++i) {
            const Row& row = kRows[i];
            if (row.area != area) continue;
            // The open flag tells "no paragraph yet" from "paragraph without a heading", since
            // heading is null in both cases. Headings are compared by content, because equal
            // literals need not share an address. In area 1 the five rows with a null heading
            // share one paragraph, and the MsgProvAnhui row then starts the next.
            const bool sameGroup = open
                && ((heading == nullptr && row.heading == nullptr)
                    || (heading && row.heading && qstrcmp(heading, row.heading) == 0));
            if (!sameGroup) {
                if (open) html += QLatin1String("</ p>");
                html += QLatin1String("<p>");
                open = true;
                heading = row.heading;
                if (heading) html += QStringLiteral("<b>%1</b><br />").arg(text(heading));
            }
            // The number joins the pattern before the place is filled in: -5 gives "%1: -5<br />",
            // and then the translated place replaces %1. The place goes in last, so a percent sign
            // in a translation is not taken for a marker.
            html += (QStringLiteral("%1: ") + QString::number(row.value) + QStringLiteral("<br />"))
                        .arg(text(row.place));
        }
        if (open) html += QLatin1String("</ p>");
        docs << html + QLatin1String(kTail);
    }
    docs << QString::fromLatin1(kHead)
            + QStringLiteral("<p>%1<br /></ p>").arg(text(QT_TRANSLATE_NOOP("ZuMagDecTipForm", "MsgMagDecTipDesc")))
            + QLatin1String(kTail);
    return docs;
}

void ZuMagDecTipForm::retranslate()
{
    const QStringList docs = fillTips();
    QTextBrowser* areas[] = { ui->txtBArea1, ui->txtBArea2, ui->txtBArea3, ui->txtBArea4, ui->labelTipDesc };
    // Pairs boxes and documents by position, so this array and the order of the list from fillTips
    // have to change together.
    for (int i = 0; i < 5; ++i)
        areas[i]->setHtml(docs.at(i));
    setWindowTitle(QCoreApplication::translate(kContext, "MsgMagDecTipForm"));
    // New texts can wrap differently, so the heights are taken again; on a hidden form both calls
    // do nothing.
    fitColumns();
    fitNote();
}

QVector<QTextBrowser*> ZuMagDecTipForm::columns() const
{
    return { ui->txtBArea1, ui->txtBArea2, ui->txtBArea3, ui->txtBArea4 };
}

// Lays each document out at its viewport's width and fixes the browser at the resulting height
// plus the frame above and below. A text 412.3 high with a frame of 1 gives 413 + 2 = 415;
// rounding down could cut the last line.
void ZuMagDecTipForm::fitColumns()
{
    if (!isVisible()) return;
    for (QTextBrowser* area : columns()) {
        QTextDocument* doc = area->document();
        doc->setTextWidth(area->viewport()->width());
        area->setFixedHeight(int(std::ceil(doc->size().height())) + 2 * area->frameWidth());
    }
}

void ZuMagDecTipForm::fitNote()
{
    // Measured at the width the layout gave it, so only once shown.
    if (!isVisible()) return;
    QTextBrowser* note = ui->labelTipDesc;
    QTextDocument* doc = note->document();
    doc->setTextWidth(note->viewport()->width());
    const int need = int(std::ceil(doc->size().height())) + 2 * note->frameWidth();
    // A text that fits leaves the layout some room, a longer one pins the box. With need 60 the
    // range is 50 to 80; with need 95 both limits become 95.
    note->setMinimumHeight(need > kNoteHeight ? need : kNoteMinimum);
    note->setMaximumHeight(qMax(kNoteHeight, need));
}

void ZuMagDecTipForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Runs any pending layout now, so that the widths read by the two fit calls are the ones the
    // layout assigns and not those from before the form was shown.
    if (layout()) layout()->activate();
    fitColumns();
    fitNote();
}

bool ZuMagDecTipForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        auto* resized = static_cast<QResizeEvent*>(event);
        // The fit methods change heights, which sends further resize events to the same browsers.
        // Reacting to width changes alone keeps those from starting another fit and looping.
        if (resized->oldSize().width() != resized->size().width()) {
            if (watched == ui->labelTipDesc)
                fitNote();
            else if (columns().contains(qobject_cast<QTextBrowser*>(watched)))
                fitColumns();
        }
    }
    // Passes the base result on, so the browsers still receive their own events.
    return QWidget::eventFilter(watched, event);
}

void ZuMagDecTipForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(225, 225, 225), 2));
    painter.setBrush(Qt::white);
    // AbsoluteSize makes the radii 15 pixels; relative mode would read them as percentages of the
    // rectangle.
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 15, 15, Qt::AbsoluteSize);
    QWidget::paintEvent(event);
}

// Stores the distance from the panel's position to the cursor, which mouseMoveEvent subtracts
// again. Pressed at (500, 300) with the panel at (420, 260), the offset is (80, 40); a move to
// (510, 320) puts the panel at (430, 280). This also works inside a parent, because the parent's
// origin cancels out. A press of another button just raises the panel.
void ZuMagDecTipForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOffset = event->globalPos() - pos();
    }
    raise();
}

void ZuMagDecTipForm::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragging) move(event->globalPos() - m_dragOffset);
}

// Ends the drag whichever button is released.
void ZuMagDecTipForm::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}

// Connected by its name through Qt's on_<object>_<signal> rule, so renaming the slot or the button
// in the form breaks the link without a compile error.
void ZuMagDecTipForm::on_btnClose_clicked()
{
    close();
}
