/*
 * Adapts one tuning form to V-tail and tail-strut surfaces. setSurfaceType() stores the two flags
 * that the layout, the direction rule and the choice of mixing axis all read, together with the
 * channel index from the base.
 */
#include "zuacactchvtrailform.h"

#include "ui_zuacactchvtrailform.h"
#include "zuactuningmembers.h"
#include "zukeldroinstance.h"

#include <cstdlib>

ZuACActCHVTrailForm::ZuACActCHVTrailForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::vTail(), channelIndex)
    , ui(new Ui::ZuACActCHVTrailForm)
{
    ui->setupUi(this);
    initForm();
}

ZuACActCHVTrailForm::~ZuACActCHVTrailForm()
{
    delete ui;
}

void ZuACActCHVTrailForm::setSurfaceType(bool isVTail, bool hasHTail)
{
    m_vTail = isVTail;
    m_hasHTail = hasHTail;
    // The live upload is released before layoutSide() puts a new value into the control box.
    m_live->release(ZuLiveUpload::Repointed);
    layoutSide();
    layoutTests();
}

bool ZuACActCHVTrailForm::isRightSurface() const
{
    if (m_index == 3 || m_index == 7) return true;
    if (m_index != 6) return false;
    const int code = gncVer().firmwareType;
    return !(code == 41 || code == 42 || code == 43 || code == 47 || code == 48 || code == 49);
}

void ZuACActCHVTrailForm::layoutSide()
{
    const bool right = m_index == 3 || m_index == 7;
    const bool left = m_index == 2 || m_index == 5 || m_index == 6;
    // Another index leaves the layout as it was.
    if (!right && !left) return;
    const bool pitchRow = right && !m_hasHTail;
    ui->labelTestCmd->setVisible(right);
    ui->btnTCLeftTurn->setVisible(right);
    ui->btnTCRightTurn->setVisible(right);
    for (QWidget* w : { static_cast<QWidget*>(ui->btnTCPull), static_cast<QWidget*>(ui->btnTCPush),
             static_cast<QWidget*>(ui->labelMixCtrlR), static_cast<QWidget*>(ui->labelMCRYaw),
             static_cast<QWidget*>(ui->spinBoxMCRYaw), static_cast<QWidget*>(ui->labelMCRPitch),
             static_cast<QWidget*>(ui->spinBoxMCRPitch) })
        w->setVisible(pitchRow);
    // A right V-tail surface gives act_r_vtail_background.png, a left tail strut
    // act_l_tstrut_background.png.
    const QString side = right ? QStringLiteral("act_r_") : QStringLiteral("act_l_");
    const QString kind = m_vTail ? QStringLiteral("vtail_background") : QStringLiteral("tstrut_background");
    ui->labelFlightBgImg->setStyleSheet(
        QStringLiteral("border-image: url(:/images/fwcontrol/%1.png);").arg(side + kind));
    if (right) {
        ui->labelFlightBgImg->setGeometry(130, 40, 345, 245);
        ui->layoutWidgetSlider->setGeometry(150, 20, 121, 281);
        ui->layoutWidgetSetBtn->setGeometry(0, 120, 181, 150);
    }
    ui->spinBoxCtrlValue->setValue(rangeMin());
}

// The sign of the coefficient and the reverse flag combine: 30 with 0, or -30 with 1, is normal;
// 30 with 1, or -30 with 0, is inverted. A V-tail answers true for normal, a tail strut without a
// horizontal tail for inverted, and one with it depends on the side. A coefficient of 0 gives
// false in every case.
bool ZuACActCHVTrailForm::directionOf(int c, int reverse) const
{
    const bool normal = (c > 0 && reverse == 0) || (c < 0 && reverse == 1);
    const bool inverted = (c > 0 && reverse == 1) || (c < 0 && reverse == 0);
    if (m_vTail) return normal;
    if (!m_hasHTail) return inverted;
    return isRightSurface() ? normal : inverted;
}

int ZuACActCHVTrailForm::directionAxis() const
{
    // Tail struts with a horizontal tail follow yaw; the others pitch.
    return !m_vTail && m_hasHTail ? 2 : 1;
}

void ZuACActCHVTrailForm::afterDirection(const qint8* row)
{
    // The mixing boxes take magnitudes, so -40 in the row shows as 40.
    if (!isRightSurface()) return;
    ui->spinBoxMCRYaw->setValue(std::abs(int(row[2])));
    ui->spinBoxMCRPitch->setValue(std::abs(int(row[1])));
}
