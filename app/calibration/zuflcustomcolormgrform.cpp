/*
 * Offers four preset colours and a text field, and keeps the accepted colour for the caller to
 * fetch after exec returns. A preset click only fills the field and sets the selected flag; OK
 * parses whatever the field then holds. Typing does not touch the flag, so the caller gets number
 * and flag as two separate facts. Cancel resets colour, flag, buttons and field. As the window has
 * no frame, the mouse handlers move it.
 */
#include "zuflcustomcolormgrform.h"
#include "ui_zuflcustomcolormgrform.h"

#include "zucalibrationresources.h"
#include "zucustommessagebox.h"

#include <QButtonGroup>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {
// The indicator is the whole button: the colour, lighter under the pointer and while pressed,
// with a green frame when checked.
QString presetStyle(int r, int g, int b)
{
    const QString c = QStringLiteral("rgb(%1, %2, %3)").arg(r).arg(g).arg(b);
    const QString c100 = QStringLiteral("rgba(%1, %2, %3, 100)").arg(r).arg(g).arg(b);
    const QString c200 = QStringLiteral("rgba(%1, %2, %3, 200)").arg(r).arg(g).arg(b);
    return QStringLiteral("QRadioButton::indicator{width:60px;height:60px;}"
                          "QRadioButton::indicator::unchecked{background-color:%1;}"
                          "QRadioButton::indicator:unchecked:hover{background-color:%2;}"
                          "QRadioButton::indicator:unchecked:pressed{background-color:%3;}"
                          "QRadioButton::indicator::checked{border:4px;border-color:rgb(85, 255, 127);"
                          "border-style:solid;background-color:%1;}"
                          "QRadioButton::indicator:checked:hover{border:4px;border-color:rgb(85, 255, 127);"
                          "border-style:solid;background-color:%2;}"
                          "QRadioButton::indicator:checked:pressed{border:4px;border-color:rgb(85, 255, 127);"
                          "border-style:solid;background-color:%3;}")
        .arg(c, c100, c200);
}
} // namespace

// The position in this array is the button-group id and the index used on a click. The first
// string has to equal the button's object name in the form, because the constructor finds the
// widget by it. The field text and the three numbers give the same colour twice, so change them
// together.
const ZuFLCustomColorMgrForm::Preset ZuFLCustomColorMgrForm::kPresets[4] = {
    { "rBtnOrange", "#FFA500", 255, 165, 0 },
    { "rBtnYellow", "#FFFF00", 255, 255, 0 },
    { "rBtnBlue", "#0000FF", 0, 0, 255 },
    { "rBtnPurple", "#A020F0", 160, 32, 240 },
};

ZuFLCustomColorMgrForm::ZuFLCustomColorMgrForm(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::ZuFLCustomColorMgrForm)
{
    // Comes before setupUi so that pictures named in the form can already be found.
    kvInitCalibrationResources();
    ui->setupUi(this);
    setWindowFlags(Qt::FramelessWindowHint);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setMouseTracking(true);
    ui->widgetTilte->setMouseTracking(true);
    m_group = new QButtonGroup(this);
    for (int id = 0; id < 4; ++id) {
        const Preset& p = kPresets[id];
        auto* button = findChild<QAbstractButton*>(QLatin1String(p.button));
        button->setStyleSheet(presetStyle(p.r, p.g, p.b));
        m_group->addButton(button, id);
    }
    connect(m_group, &QButtonGroup::idClicked, this, &ZuFLCustomColorMgrForm::onColorBtnGroupClicked);
    retranslate();
}

ZuFLCustomColorMgrForm::~ZuFLCustomColorMgrForm()
{
    delete ui;
}

quint32 ZuFLCustomColorMgrForm::getCustomColor(bool& selected) const
{
    selected = m_colorSelected;
    return m_color;
}

void ZuFLCustomColorMgrForm::retranslate()
{
    ui->btnOK->setText(tr("BtnOK"));
    ui->btnCancel->setText(tr("BtnCancel"));
    ui->label->setText(tr("WndColorMgr"));
}

void ZuFLCustomColorMgrForm::onColorBtnGroupClicked(int id)
{
    if (id >= 0 && id < 4) {
        ui->leCurColorValue->setText(QLatin1String(kPresets[id].text));
        m_colorSelected = true;
    } else {
        ui->leCurColorValue->clear();
        m_colorSelected = false;
    }
}

void ZuFLCustomColorMgrForm::on_btnOK_clicked()
{
    const QString text = ui->leCurColorValue->text().trimmed();
    if (text.size() > 1 && text.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        // The text after the # is read as hexadecimal: "#FFA500" gives 0xFFA500. Other characters,
        // or a number beyond 32 bits, clear ok.
        const quint32 value = text.mid(1).toUInt(&ok, 16);
        if (ok) {
            m_color = value;
            accept();
            return;
        }
    }
    // Reached when the # or the digits are missing or the number does not parse. The dialog stays
    // open, and the cleared flag is set again only by a preset click.
    ZuCustomMessageBox::information(nullptr, tr("MsgInfo"), tr("MsgInvalidColor"));
    m_color = 0xFFFFFF;
    m_colorSelected = false;
}

void ZuFLCustomColorMgrForm::on_btnCancel_clicked()
{
    m_color = 0xFFFFFF;
    m_colorSelected = false;
    // An exclusive group keeps one button checked; let go of it to clear them all.
    m_group->setExclusive(false);
    // setChecked does not emit idClicked, so the click handler stays out of this reset.
    for (QAbstractButton* button : m_group->buttons())
        button->setChecked(false);
    m_group->setExclusive(true);
    ui->leCurColorValue->clear();
    reject();
}

void ZuFLCustomColorMgrForm::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    m_background.paint(painter, this, event->rect());
}

void ZuFLCustomColorMgrForm::mousePressEvent(QMouseEvent* event)
{
    // The grabbed point relative to the window. Grabbed at (30, 10) with the pointer now at global
    // (530, 210), the window moves to (500, 200).
    m_dragOrigin = event->pos();
    m_dragging = true;
}

void ZuFLCustomColorMgrForm::mouseMoveEvent(QMouseEvent* event)
{
    // Mouse tracking delivers moves without a pressed button too; this test lets through only a
    // drag with the left button alone.
    if (event->buttons() == Qt::LeftButton && m_dragging) move(event->globalPos() - m_dragOrigin);
}

void ZuFLCustomColorMgrForm::mouseReleaseEvent(QMouseEvent*)
{
    m_dragging = false;
}
