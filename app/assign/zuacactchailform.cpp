/*
 * Fits the shared tuning form to a wing surface that works as an aileron or a flying-wing elevon.
 * The channel index picks the side, m_aileron the artwork, and m_hasHTail whether a right-side
 * aileron also gets the pitch controls. setSurfaceType() changes both flags and lays the page out
 * again, while afterDirection() carries a direction row into the mix boxes.
 */
#include "zuacactchailform.h"

#include "ui_zuacactchailform.h"
#include "zuactuningmembers.h"

#include <QRect>

#include <cstdlib>

ZuACActCHAILForm::ZuACActCHAILForm(QWidget* parent, MsgLooper* looper, int channelIndex, bool isAileron)
    : ZuActuningForm(parent, looper, zutune::aileron(), channelIndex)
    , ui(new Ui::ZuACActCHAILForm)
    , m_aileron(isAileron)
{
    ui->setupUi(this);
    initForm();
}

ZuACActCHAILForm::~ZuACActCHAILForm()
{
    delete ui;
}

void ZuACActCHAILForm::setSurfaceType(bool isAileron, bool hasHTail)
{
    m_aileron = isAileron;
    m_hasHTail = hasHTail;
    m_live->release(ZuLiveUpload::Repointed);
    layoutSide();
    layoutTests();
}

void ZuACActCHAILForm::layoutSide()
{
    const bool right = m_index == 1 || m_index == 5;
    const bool left = m_index == 0 || m_index == 4;
    // Any other index keeps the layout as it stands: nothing is shown, hidden, moved or redrawn.
    if (!right && !left) return;
    const bool rollShown = right;
    // On the right side the pitch tests and mix boxes go away in one case only: an aileron with a
    // horizontal tail present.
    const bool pitchShown = right && (!m_hasHTail || !m_aileron);
    ui->labelTestCmd->setVisible(rollShown);
    ui->btnTCLeftRoll->setVisible(rollShown);
    ui->btnTCRightRoll->setVisible(rollShown);
    for (QWidget* w : { static_cast<QWidget*>(ui->btnTCPush), static_cast<QWidget*>(ui->btnTCPull),
             static_cast<QWidget*>(ui->labelMixCtrlR), static_cast<QWidget*>(ui->labelMCRAIL),
             static_cast<QWidget*>(ui->spinBoxMCRAIL), static_cast<QWidget*>(ui->labelMCRPitch),
             static_cast<QWidget*>(ui->spinBoxMCRPitch) })
        w->setVisible(pitchShown);
    ui->labelFlyWingTip->setVisible(left && !m_aileron);

    // Right and bottom are inclusive, hence the + 1: rect(250, 48, 414, 292) is 165 wide and 245
    // high.
    auto rect = [](int l, int t, int r, int b) { return QRect(l, t, r - l + 1, b - t + 1); };
    const char* background;
    if (right) {
        background = m_aileron ? "border-image: url(:/images/fwcontrol/act_r_ail_background.png);"
                               : "border-image: url(:/images/fwcontrol/act_r_flywing_background.png);";
        ui->labelAILItem->setGeometry(rect(250, 48, 414, 292));
        ui->layoutWidgetSlider->setGeometry(rect(150, 20, 270, 300));
        ui->layoutWidgetSetBtn->setGeometry(rect(0, 120, 180, 269));
        ui->labelAILItem->setImage(QStringLiteral(":/images/fwcontrol/act_r_setwing_normal.png"), 0, 0);
    } else {
        background = m_aileron ? "border-image: url(:/images/fwcontrol/act_l_ail_background.png);"
                               : "border-image: url(:/images/fwcontrol/act_l_flywing_background.png);";
        ui->labelAILItem->setGeometry(m_aileron ? rect(163, 48, 327, 292) : rect(145, 48, 309, 292));
        ui->layoutWidgetSlider->setGeometry(m_aileron ? rect(310, 20, 430, 300) : rect(290, 20, 410, 300));
        ui->layoutWidgetSetBtn->setGeometry(m_aileron ? rect(400, 120, 580, 269) : rect(370, 120, 550, 269));
        ui->labelAILItem->setImage(QStringLiteral(":/images/fwcontrol/act_setwing_normal.png"), 0, 0);
    }
    ui->labelFlightBgImg->setStyleSheet(QLatin1String(background));
    // Without a control yet, the picture is drawn for value 0.
    redrawPicture(m_ctrl ? m_ctrl->value() : 0);
}

void ZuACActCHAILForm::afterDirection(const qint8* row)
{
    if (m_aileron || !isRightSide()) return;
    // The mix boxes take magnitudes, so a row of -30 and 20 gives 30 and 20. Widening to int first
    // lets -128 become 128.
    ui->spinBoxMCRAIL->setValue(std::abs(int(row[0])));
    ui->spinBoxMCRPitch->setValue(std::abs(int(row[1])));
}
