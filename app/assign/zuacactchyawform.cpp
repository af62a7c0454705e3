/*
 * Builds the rudder form on the shared tuning base and places its picture so that it swings about
 * its upper edge.
 */
#include "zuacactchyawform.h"

#include "ui_zuacactchyawform.h"
#include "zuactuningmembers.h"

#include <QPixmap>

ZuACActCHYawForm::ZuACActCHYawForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::rudder(), channelIndex)
    , ui(new Ui::ZuACActCHYawForm)
{
    ui->setupUi(this);
    initForm();
    // The rudder picture hangs from the top centre.
    const QPixmap picture(QStringLiteral(":/images/fwcontrol/act_yaw_setwing_normal.png"));
    const int w = ui->labelYawItem->width();
    // A label 200 wide and a picture 40 wide give x = 100 - 20 = 80. The rotation below uses the
    // same centre line as its pivot.
    ui->labelYawItem->setImage(
        QStringLiteral(":/images/fwcontrol/act_yaw_setwing_normal.png"), w / 2 - picture.width() / 2, 0);
    ui->labelYawItem->setRotation(60.f, w / 2, 0);
}

ZuACActCHYawForm::~ZuACActCHYawForm()
{
    delete ui;
}
