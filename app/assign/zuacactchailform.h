/*
 * Declares the wing-surface form, whose slots pass test codes 1 to 4 to runTest() and whose two
 * flags steer the layout.
 */
#pragma once
// The aileron / flying-wing elevon channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHAILForm;
}

class ZuACActCHAILForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHAILForm(QWidget* parent, MsgLooper* looper, int channelIndex, bool isAileron);
    ~ZuACActCHAILForm() override;

    void setSurfaceType(bool isAileron, bool hasHTail);
    bool isAileron() const { return m_aileron; }
    Ui::ZuACActCHAILForm* form() const { return ui; }

public slots:
    void onTCLeftRoll() { runTest(2); }
    void onTCRightRoll() { runTest(1); }
    void onTCPull() { runTest(3); }
    void onTCPush() { runTest(4); }

protected:
    void layoutSide() override;
    void afterDirection(const qint8* row) override;

private:
    Ui::ZuACActCHAILForm* ui;
    bool m_aileron;
    // Until setSurfaceType() says otherwise no tail is assumed, so a right-side aileron is laid
    // out with its pitch controls.
    bool m_hasHTail = false;
};
