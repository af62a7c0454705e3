#pragma once
// The throttle channel form: maximum, minimum (idle) and flame-out; the slider tunes the
// minimum live and the middle is sent as the mean of the two ends.
#include "zuactuningform.h"

namespace Ui {
class ZuACActCHThrottleForm;
}

class ZuACActCHThrottleForm : public ZuActuningForm {
    Q_OBJECT
public:
    // key: not used (the form builds its own keys).
    ZuACActCHThrottleForm(const QString& key, QWidget* parent, MsgLooper* looper, int channelIndex);
    ~ZuACActCHThrottleForm() override;

    bool engineMode() const { return m_engine; }
    Ui::ZuACActCHThrottleForm* form() const { return ui; }
    // The middle position of an upload: the mean of the two ends, cut to a whole number.
    static int middleOf(int posMax, int posMin) { return int((posMax + posMin) * 0.5); }

public slots:
    void onbtnSwtEngineClicked();

protected:
    bool adjustUpload(QByteArray& bytes) override;
    void followEdit(QByteArray& record) override;
    void retranslatePage() override;

private:
    Ui::ZuACActCHThrottleForm* ui;
    bool m_engine = false;
};
