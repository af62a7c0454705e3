/*
 * Extends the tuning form with pull, push and turn tests and with overrides that depend on the
 * tail's shape. The host describes the tail through setSurfaceType(), which lays the form out
 * again.
 */
#pragma once
// The V-tail / tail-strut channel form.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHVTrailForm;
}

class ZuACActCHVTrailForm : public ZuActuningForm {
    Q_OBJECT
public:
    ZuACActCHVTrailForm(QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHVTrailForm() override;

    void setSurfaceType(bool isVTail, bool hasHTail);
    bool isVTail() const { return m_vTail; }
    bool hasHTail() const { return m_hasHTail; }
    // Index 6 is the right surface unless the firmware type is one of 41-43, 47-49.
    bool isRightSurface() const;
    Ui::ZuACActCHVTrailForm* form() const { return ui; }

public slots:
    void onTCPull() { runTest(3); }
    void onTCPush() { runTest(4); }
    void onTCRightTurn() { runTest(5); }
    void onTCLeftTurn() { runTest(6); }

protected:
    void layoutSide() override;
    bool directionOf(int coefficient, int reverse) const override;
    int directionAxis() const override;
    void afterDirection(const qint8* row) override;

private:
    Ui::ZuACActCHVTrailForm* ui;
    // Until setSurfaceType() is called the form behaves as a V-tail without a horizontal tail, so
    // a right surface shows the pitch row.
    bool m_vTail = true;
    bool m_hasHTail = false;
};
