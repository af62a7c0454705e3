#pragma once
// The parachute channel form: the close and open positions of channel 9, live movement and
// the open and close commands.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHPrchtForm;
}

class ZuACActCHPrchtForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHPrchtForm(QWidget* parent, MsgLooper* looper);
    ~ZuACActCHPrchtForm() override;

    // The parachute has one channel: any index reloads it.
    void setChannelIndex(int index) override;
    void setPWMSBUSModel(tdu1 model) { ZuActuningForm::setPWMSBUSModel(model); }
    Ui::ZuACActCHPrchtForm* form() const { return ui; }

public slots:
    void onTCOpenPrcht() { runTest(1); }
    void onTCClosePrcht() { runTest(0); }

protected:
    // Opens (1) or closes (0) the parachute with the configured guard code.
    void runTest(int open) override;

private:
    Ui::ZuACActCHPrchtForm* ui;
};
