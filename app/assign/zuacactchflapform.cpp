/*
 * Sets up the flap variant of the tuning form. The constructor fixes artwork, hinge and test
 * buttons from the first channel index, and later index changes do not run that layout again. They
 * only affect isRightSide(), where index 6 can stand for either side and m_sixRight settles which.
 */
#include "zuacactchflapform.h"

#include "ui_zuacactchflapform.h"
#include "zuactuningmembers.h"

#include <QRect>

ZuACActCHFlapForm::ZuACActCHFlapForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::flap(), channelIndex)
    , ui(new Ui::ZuACActCHFlapForm)
{
    ui->setupUi(this);
    initForm();
    layoutAtConstruction(channelIndex);
}

ZuACActCHFlapForm::~ZuACActCHFlapForm()
{
    delete ui;
}

void ZuACActCHFlapForm::setChannelIndex(int index, bool rightSide)
{
    m_sixRight = rightSide;
    // m_sixRight is set before this call so that isRightSide() already answers for the new side.
    // The base version is named explicitly because the one-argument override leads back here and
    // would recurse without end.
    ZuActuningForm::setChannelIndex(index);
}

bool ZuACActCHFlapForm::isRightSide() const
{
    return m_index == 7 || m_index == 11 || (m_index == 6 && m_sixRight);
}

void ZuACActCHFlapForm::layoutAtConstruction(int index)
{
    // The tests belong to the second flap of each pair (set once, from the first index).
    const bool tests = index == 6 || index == 7 || index == 11;
    // Indexes 5 and 10 get the tip in place of the tests; an index outside both sets keeps the
    // visibility from setupUi().
    if (tests || index == 5 || index == 10) {
        ui->labelTestCmd->setVisible(tests);
        ui->btnTCLeftRoll->setVisible(tests);
        ui->btnTCRightRoll->setVisible(tests);
        ui->labelFlapITip->setVisible(!tests);
    }
    auto rect = [](int l, int t, int r, int b) { return QRect(l, t, r - l + 1, b - t + 1); };
    const bool right = index == 7 || index == 11;
    if (right) {
        ui->labelFlightBgImg->setStyleSheet(
            QStringLiteral("border-image: url(:/images/fwcontrol/act_r_flap_background.png);"));
        ui->layoutWidgetSlider->setGeometry(rect(150, 20, 270, 300));
        ui->layoutWidgetSetBtn->setGeometry(rect(0, 120, 179, 239));
        ui->labelFlapItem->setGeometry(rect(220, 48, 384, 292));
        ui->labelFlapItem->setImage(QStringLiteral(":/images/fwcontrol/act_r_setwing_normal.png"), 0, 0);
        // The pivot is the middle of the right edge, read from the geometry set above: 165 by 245
        // gives the point (164, 122).
        ui->labelFlapItem->setRotation(-35.f, ui->labelFlapItem->width() - 1, ui->labelFlapItem->height() / 2);
    } else {
        ui->labelFlightBgImg->setStyleSheet(
            QStringLiteral("border-image: url(:/images/fwcontrol/act_l_flap_background.png);"));
        ui->labelFlapItem->setImage(QStringLiteral(":/images/fwcontrol/act_setwing_normal.png"), 0, 0);
        ui->labelFlapItem->setRotation(35.f, 0, ui->labelFlapItem->height() / 2);
    }
}
