/*
 * Adds the left (test 6) and right (test 5) turn commands to the shared tuning form and owns the
 * widgets behind form().
 */
#pragma once
// The rudder channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHYawForm;
}

class ZuACActCHYawForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHYawForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHYawForm() override;

    Ui::ZuACActCHYawForm* form() const { return ui; }

public slots:
    void onTCLeftTurn() { runTest(6); }
    void onTCRightTurn() { runTest(5); }

private:
    Ui::ZuACActCHYawForm* ui;
};
