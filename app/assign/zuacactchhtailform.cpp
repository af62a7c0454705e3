/*
 * Builds the horizontal-tail variant of the tuning form: the base class gets the
 * zutune::horizontalTail() description, and this class adds only its widgets and the starting
 * picture, which needs setupUi() to have run.
 */
#include "zuacactchhtailform.h"

#include "ui_zuacactchhtailform.h"
#include "zuactuningmembers.h"

ZuACActCHHTailForm::ZuACActCHHTailForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::horizontalTail(), channelIndex)
    , ui(new Ui::ZuACActCHHTailForm)
{
    ui->setupUi(this);
    initForm();
    // The normal picture at the hinge, vertically centred, at full deflection.
    ui->labelPitchItem->setImage(QStringLiteral(":/images/fwcontrol/act_setwing_small_normal.png"), 0, 0);
    ui->labelPitchItem->setRotation(35.f, 0, ui->labelPitchItem->height() / 2);
}

ZuACActCHHTailForm::~ZuACActCHHTailForm()
{
    delete ui;
}
