/*
 * Builds the elevator variant of the tuning form: the base class gets the zutune::elevator()
 * description, while this class supplies the widgets and the starting picture, set once setupUi()
 * has created its label.
 */
#include "zuacactchpitchform.h"

#include "ui_zuacactchpitchform.h"
#include "zuactuningmembers.h"

ZuACActCHPitchForm::ZuACActCHPitchForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::elevator(), channelIndex)
    , ui(new Ui::ZuACActCHPitchForm)
{
    ui->setupUi(this);
    initForm();
    // The normal picture at the hinge, vertically centred, at full deflection.
    ui->labelPitchItem->setImage(QStringLiteral(":/images/fwcontrol/act_setwing_normal.png"), 0, 0);
    ui->labelPitchItem->setRotation(35.f, 0, ui->labelPitchItem->height() / 2);
}

ZuACActCHPitchForm::~ZuACActCHPitchForm()
{
    delete ui;
}
