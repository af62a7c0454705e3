/*
 * Declares the horizontal-tail form, whose slots hand test codes 4 for push and 3 for pull to the
 * runTest() of the base.
 */
#pragma once
// The horizontal-tail channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHHTailForm;
}

class ZuACActCHHTailForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHHTailForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHHTailForm() override;

    Ui::ZuACActCHHTailForm* form() const { return ui; }

public slots:
    void onTCPush() { runTest(4); }
    void onTCPull() { runTest(3); }

private:
    Ui::ZuACActCHHTailForm* ui;
};
