#pragma once
// The extended-peripherals page: the controller's serial-port functions (one record per port on
// 0xDF/0xDE, walked COM4, COM5 and, on model 4/5 controllers, COM7), the multirotor's camera
// control (CameraInfoCtrlPara) and shutter actuator (the page's own 9-byte record on id 217 or
// 239), the generator-speed source (EngineRPMSelPara) and, for fixed wings and quad-planes, the
// tachometer (0x60/0x61) and electric starter (0x6A/0x6B), all on the parameter-page kit.
#include "zuhelptip.h"
#include "zuparapage.h"

#include <QStringList>

#include <functional>

class QFrame;
class QGridLayout;
class QGroupBox;

class ExtPrefParaForm : public ZuParaPage {
    Q_OBJECT
public:
    enum Structure { Com4 = 0, Com5, Com7, CameraInfo, Actuator, EngineRPMSel, Tachometer, Starter, StructCount };
    enum Group { SerialGroup = 0, GenSpeedGroup, CameraGroup, CamSignalGroup, TachGroup, StarterGroup };

    ExtPrefParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ExtPrefParaForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    void updateGNCVerType() override;

    // The actuator's parameter id and PWM channel for a version type code (model 4/5
    // controllers: channel 15, else 10).
    static int actuatorId(int code)
    {
        return zucat::channelWireId(zucat::family(zucat::ActuatorPwm), actuatorChannel(code));
    }
    static int actuatorChannel(int code) { return zuversion::isModel4Or5(quint8(code)) ? 15 : 10; }
    // The receive, send, baud-rate and port-type caption keys of COM4 and COM5 by code.
    static QStringList com4Captions(int code);
    static QStringList com5Captions(int code);
    // The reason of a refused tachometer (0x61) or starter (0x6B) write.
    static const char* tachometerReasonKey(int code);
    static const char* starterReasonKey(int code);
    // The record a port holds before anything was read from it.
    static QByteArray defaultPortRecord(int port);
    // Receive and send function codes in combo order.
    static const std::vector<int>& rxFunctionCodes();
    static const std::vector<int>& txFunctionCodes();

    // The number the actuator channel box shows, and the version number of the actuator object.
    int actuatorVerNo() const { return m_actuatorVerNo; }
    // The last result code of a tachometer or starter write (-1: it did not parse).
    int lastOwnWriteResult() const { return m_lastOwnResult; }

    QGroupBox* group(Group g) const;
    QFrame* cameraFrame() const { return m_cameraFrame; }
    QFrame* tachFrame() const { return m_tachFrame; }
    ZuHelpTip& tip(int i) { return *m_tips[size_t(i)]; }
    int tipCount() const { return int(m_tips.size()); }

    // The two arrangements of the page (the camera frame for multirotors, the engine frame for
    // fixed wings and quad-planes).
    void arrangeForMultirotor();
    void arrangeForFixedWing();

public slots:
    void on_btn_GNCSPFuncDownload_clicked();
    void on_btn_GNCSPFuncUpload_clicked();
    void on_btn_CameraInfoDownload_clicked();
    void on_btn_CameraInfoUpload_clicked();
    void on_btn_CameraInfoSignalDownload_clicked();
    void on_btn_CameraInfoSignalUpload_clicked();
    void on_btn_GeneratorSpeedDownload_clicked();
    void on_btn_GeneratorSpeedUpload_clicked();
    void on_btn_TachometerDownload_clicked();
    void on_btn_TachometerUpload_clicked();
    void on_btn_StartEngineDownload_clicked();
    void on_btn_StartEngineUpload_clicked();

protected:
    void retranslatePage() override;

private:
    // A group with its structures and the page's file objects it brings.
    struct GroupParts {
        std::vector<ZuParaStruct> structs;
        ZuParaGroup group;
        std::vector<ZuFileObject> fileObjects = {};
    };
    // The groups, each in its own file.
    GroupParts serialPortsGroup();
    GroupParts cameraControlGroup();
    GroupParts cameraSignalGroup();
    GroupParts generatorSpeedGroup();
    GroupParts tachometerGroup();
    GroupParts starterGroup();

    void buildForm();
    QByteArray confirmedPort(int s) const;
    void showConfirmedPorts();
    void onTransferEnded(int group, bool isDownload, bool ok);
    // A refused port write: results 1 and 2 turned the port's functions off.
    void portWriteFailed();
    // A refused tachometer or starter write names its reason in manual mode.
    void ownWriteRefused(int group);
    void saveSerialPorts(QJsonObject& json) const;
    bool loadSerialPorts(const QJsonObject& json, bool realLoad);
    int code() const;

    QGridLayout* m_grid = nullptr;
    QFrame* m_cameraFrame = nullptr;
    QFrame* m_tachFrame = nullptr;
    QGroupBox* m_serialBox = nullptr;
    std::vector<std::unique_ptr<ZuHelpTip>> m_tips;
    int m_actuatorVerNo = 0;
    int m_actuatorId = actuatorId(0);
    int m_lastOwnResult = 0;
    int m_lastPort = 0;
    int m_lastPortResult = 0;
};
