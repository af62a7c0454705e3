/*
 * Declares the elevator form, whose slots hand test codes 4 for push and 3 for pull to the
 * runTest() of the base.
 */
#pragma once
// The elevator channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHPitchForm;
}

class ZuACActCHPitchForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHPitchForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHPitchForm() override;

    Ui::ZuACActCHPitchForm* form() const { return ui; }

public slots:
    void onTCPush() { runTest(4); }
    void onTCPull() { runTest(3); }

private:
    Ui::ZuACActCHPitchForm* ui;
};
