#pragma once
// The flap channel form: a closed position and flap position II.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHFlapForm;
}

class ZuACActCHFlapForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHFlapForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHFlapForm() override;

    // rightSide: index 6 counts as a right-side channel.
    void setChannelIndex(int index, bool rightSide);
    void setChannelIndex(int index) override { setChannelIndex(index, m_sixRight); }
    bool isRightSide() const override;
    Ui::ZuACActCHFlapForm* form() const { return ui; }

public slots:
    void onTCLeftRoll() { runTest(7); }
    void onTCRightRoll() { runTest(8); }

private:
    void layoutAtConstruction(int index);

    Ui::ZuACActCHFlapForm* ui;
    bool m_sixRight = false;
};
