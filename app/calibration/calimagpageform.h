#pragma once
// The compass calibration page: asks the controller to stream raw samples of the built-in and,
// when online, the external compass, feeds them to one worker per compass, shows plots,
// progress rings and guide pictures, and sends the results accepted in this run back.
#include "calimagworktask.h"
#include "imsghandler.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include <QByteArray>
#include <QList>

class CalMsgForm;
class CompassCorrectItem;
class ProgressView;
class QMovie;
class QValidator;
class QTimer;
class ZUProtocolBase;
class ZuMagDecTipForm;

namespace Ui {
class CaliMagPageForm;
}

class CaliMagPageForm : public ZUPrivateWidget, public IMsgHandler {
    Q_OBJECT
public:
    enum { TargetSamples = 300, TransferMs = 1000, MaxTransferRetries = 5, QueueSlots = 20 };

    CaliMagPageForm(QWidget* parent, MsgLooper* looper);
    ~CaliMagPageForm() override;

    void setProtocol(ZUProtocolBase* protocol);
    void handleMessage(const tdu1* msg, int len, bool ok) override;
    const ZuRecordFilter* recordFilter() const override { return &m_port->filter(); }
    void retranslate() override;

    // Interval of the two-compass transfer and of the workers' ticks (tests shorten them).
    void setTransferIntervalMs(int ms) { m_transferMs = ms; }
    void setWorkerIntervalMs(int ms);

    // State, for the tests and the screenshots.
    int compassMode() const { return m_compassMode; }
    bool builtInRunning() const { return m_builtInRunning; }
    bool exRunning() const { return m_exRunning; }
    bool builtInAccepted() const { return m_builtInAccepted; }
    bool exAccepted() const { return m_exAccepted; }
    bool builtInFailed() const { return m_builtInFailed; }
    bool exFailed() const { return m_exFailed; }
    qint16 declTenths() const { return m_declTenths; }
    int sendStep() const { return m_sendStep; }
    int sendRetries() const { return m_sendRetries; }
    int guideStep() const { return m_guideStep; }
    // The status line's text for the outcome of the last result transfer (null: none).
    const char* outcomeKey() const { return m_outcomeKey; }
    ProgressView* builtInRing() const { return m_builtInRing; }
    ProgressView* exRing() const { return m_exRing; }
    CalMsgForm* builtInMsgPanel() const { return m_builtInMsgPanel; }
    CalMsgForm* exMsgPanel() const { return m_exMsgPanel; }
    // The declination tip window, made on the first click of its button.
    ZuMagDecTipForm* decTipForm() const { return m_decTipForm; }
    CaliMagWorkTask* builtInWorker() const { return m_builtInWorker; }
    CaliMagWorkTask* exWorker() const { return m_exWorker; }
    QTimer* transferTimer() const { return m_transferTimer; }

    void applyCompassLayout(int mode);
    void showBoth();
    void showBuiltInOnly();
    void hideBoth();
    void applyCompassLayoutIfIdle();
    void setCompassState(int state);
    void setBuiltInHidden(bool hide);
    void setExternalHidden(bool hide);
    void clearBuiltInPlots();
    void clearExPlots();

signals:
    void updateRawMagDataUI(tMagRawData s);
    void sendRawDataToWorkThrd(tMagRawData s);
    void updateExRawMagDataUI(tMagRawData s);
    void sendExRawDataToWorkThrd(tMagRawData s);

public slots:
    void onUpdateCompassState(int state);
    void on_btn_CaliMagParaStartEnd_clicked(bool on);
    void onMagCalibratedResult(tHSMagCaliPara rec, bool ok);
    void onExMagCalibratedResult(tHSMagCaliPara rec, bool ok);
    void onMagCaliFailed();
    void onExMagCaliFailed();
    void onCaliMagResultParaSend();
    void onCaliMagResExtSend();
    void onTransTimeOut();
    void onWorkTaskFinished() { }
    void onExWorkTaskFinished() { }
    void onUpdateRawMagDataUI(tMagRawData s);
    void onUpdateExRawMagDataUI(tMagRawData s);
    void onUpdateCaliProg(int p);
    void onUpdateExCaliProg(int p);
    void on_btnUnNormalBuiltln_clicked();
    void on_btnUnNormalEx_clicked();
    void on_btnQueryMagDecTips_clicked();

private:
    enum Which { BuiltIn = 1, External = 2, Both = 4 };
    void sendCompassCommand(bool start, int which);
    void handleCalibrateReply(const uchar* record);
    void handleRawSample(const uchar* record);
    void handleExRawSample(const uchar* record);
    void handleSendResultReply(const uchar* record);
    void handleExSendResultReply(const uchar* record);
    void sendResults();
    void sendBothStep();
    // The accepted result of this run of one compass, with the declination.
    void sendResult(bool external);
    void rejectBuiltIn();
    void rejectEx();
    void stopBuiltIn();
    void stopEx();
    void setHintButton(QWidget* button, bool showing);
    void showOutcome(const char* key);
    void setButton(const char* key, bool orange);
    void flashLamp(bool ok);
    void updateGuide();
    void chooseGuidePictures(int vehicleType);
    bool readDeclination();
    void buildOnce();

    Ui::CaliMagPageForm* ui;
    ZUProtocolBase* m_protocol = nullptr;
    ZuRecordPort* m_port;
    CaliMagWorkTask* m_builtInWorker;
    CaliMagWorkTask* m_exWorker;
    int m_compassMode = 1;
    int m_builtInRunning = 0;
    int m_exRunning = 0;
    bool m_builtInCollecting = false;
    bool m_exCollecting = false;
    bool m_builtInAccepted = false;
    bool m_exAccepted = false;
    bool m_builtInFailed = false;
    bool m_exFailed = false;
    int m_builtInProgress = 0;
    int m_exProgress = 0;
    tHSMagCaliPara m_builtInResult {};
    tHSMagCaliPara m_exResult {};
    qint16 m_declTenths = 0;
    quint8 m_sendStep = 1;
    quint8 m_sendRetries = 0;
    QTimer* m_transferTimer;
    int m_transferMs = TransferMs;
    CompassCorrectItem* m_builtInPlots[3];
    CompassCorrectItem* m_exPlots[3];
    ProgressView* m_builtInRing = nullptr;
    ProgressView* m_exRing = nullptr;
    CalMsgForm* m_builtInMsgPanel = nullptr;
    CalMsgForm* m_exMsgPanel = nullptr;
    ZuMagDecTipForm* m_decTipForm = nullptr;
    QMovie* m_guideMovies[3];
    int m_guideStep = 0;
    const char* m_outcomeKey = nullptr; // the status line's outcome of the last result transfer
    bool m_builtInSaved = false; // this run's results the controller took
    bool m_exSaved = false;
    QString m_staticStyle;
    QValidator* m_validator = nullptr;
};
