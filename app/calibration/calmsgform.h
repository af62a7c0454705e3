#pragma once
// Frameless hint panel shown beside a compass's abnormal-state button after a rejected
// calibration: a title, a close button and three fixed message lines.
#include "zuprivatewidget.h"

namespace Ui {
class CalMsgForm;
}

class CalMsgForm : public ZUPrivateWidget {
    Q_OBJECT
public:
    explicit CalMsgForm(QWidget* parent);
    ~CalMsgForm() override;
    void retranslate() override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::CalMsgForm* ui;
};
