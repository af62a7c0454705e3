/*
 * Hands the steeringWheel() description to the shared tuning base, builds the widgets, and then
 * calls initForm(), which comes after setupUi().
 */
#include "zuacactchsteerwheelform.h"

#include "ui_zuacactchsteerwheelform.h"
#include "zuactuningmembers.h"

ZuACActCHSteerWheelForm::ZuACActCHSteerWheelForm(QWidget* parent, MsgLooper* looper, int channelIndex)
    : ZuActuningForm(parent, looper, zutune::steeringWheel(), channelIndex)
    , ui(new Ui::ZuACActCHSteerWheelForm)
{
    ui->setupUi(this);
    initForm();
}

ZuACActCHSteerWheelForm::~ZuACActCHSteerWheelForm()
{
    delete ui;
}
