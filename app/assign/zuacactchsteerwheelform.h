/*
 * Adds the two turn commands to the shared tuning form, left running test 6 and right test 5, and
 * owns the widgets that form() exposes.
 */
#pragma once
// The steering-wheel channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHSteerWheelForm;
}

class ZuACActCHSteerWheelForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHSteerWheelForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHSteerWheelForm() override;

    Ui::ZuACActCHSteerWheelForm* form() const { return ui; }

public slots:
    void onTCLeftTurn() { runTest(6); }
    void onTCRightTurn() { runTest(5); }

private:
    Ui::ZuACActCHSteerWheelForm* ui;
};
