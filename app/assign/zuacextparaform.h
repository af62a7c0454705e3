#pragma once
// The extended-parameter tab of both assignment containers: the signal voltage of the PWM
// outputs (outputs 1-8, 9-14 and the camera trigger, 3.3 V or 5 V each) on the parameter-page
// kit. The setting travels on its own read and write commands; bytes 3 to 13 go
// back as the registry holds them. Batch steps, export and import only on model 4 and 5
// controllers.
#include "zuhelptip.h"
#include "zuparapage.h"

class ZuACExtParaForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Voltage = 0 };
    enum { VoltageGroup = 0 };

    ZuACExtParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuACExtParaForm() override;

    // The read and write commands of the structure.
    static ZuTransport transport();
    ZuHelpTip& helpTip() { return m_help; }

public slots:
    void on_btn_PWMVOLTDownload_clicked();
    void on_btn_PWMVOLTUpload_clicked();

private:
    void buildForm();

    ZuHelpTip m_help;
};
