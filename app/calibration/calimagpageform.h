#pragma once
// The compass calibration page: asks the controller to stream raw samples of the built-in and,
// when online, the external compass, feeds them to one worker per compass, shows plots,
// progress rings and guide pictures, and sends the results accepted in this run back.
// Both compasses run the same flow (a Compass each); what differs between them is written
// once, in the compass's description (calimagpageform.cpp).
#include "calimagworktask.h"
#include "imsghandler.h"
#include "zuprivatewidget.h"
#include "zurecordport.h"

#include <QByteArray>
#include <QList>
#include <QPixmap>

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
    // The compasses, in the order the two-compass transfer sends their results.
    enum CompassId { BuiltInCompass, ExternalCompass, CompassCount };
    // Which compasses the controller reports (telemetry): the built-in alone, or both.
    enum CompassMode { ModeNone = 0, ModeBuiltIn = 1, ModeBoth = 2 };
    // The steps of the two-compass transfer.
    enum TransferStep : quint8 { StepBuiltIn = 1, StepExternal, StepStop };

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
    bool running(CompassId id) const { return m_compass[id].run != Run::Idle; }
    bool accepted(CompassId id) const { return m_compass[id].run == Run::Accepted; }
    bool failed(CompassId id) const { return m_compass[id].failed; }
    ProgressView* ring(CompassId id) const { return m_compass[id].ring; }
    CalMsgForm* msgPanel(CompassId id) const { return m_compass[id].msgPanel; }
    CaliMagWorkTask* worker(CompassId id) const { return m_compass[id].worker; }
    qint16 declTenths() const { return m_declTenths; }
    int sendStep() const { return m_sendStep; }
    int sendRetries() const { return m_sendRetries; }
    int guideStep() const { return m_guideStep; }
    // The status line's text for the outcome of the last result transfer (null: none).
    const char* outcomeKey() const { return m_outcomeKey; }
    // The declination tip window, made on the first click of its button.
    ZuMagDecTipForm* decTipForm() const { return m_decTipForm; }
    // The two-compass transfer waits on the record port's reply timer.
    QTimer* transferTimer() const { return m_port->replyTimer(); }

    void applyCompassLayout(int mode);
    void showBoth();
    void showBuiltInOnly();
    void hideBoth();
    void applyCompassLayoutIfIdle();
    void setCompassState(int state);
    void setBuiltInHidden(bool hide) { setCompassHidden(m_compass[BuiltInCompass], hide); }
    void setExternalHidden(bool hide) { setCompassHidden(m_compass[ExternalCompass], hide); }
    void clearBuiltInPlots() { clearPlots(m_compass[BuiltInCompass]); }
    void clearExPlots() { clearPlots(m_compass[ExternalCompass]); }

signals:
    void updateRawMagDataUI(tMagRawData s);
    void sendRawDataToWorkThrd(tMagRawData s);
    void updateExRawMagDataUI(tMagRawData s);
    void sendExRawDataToWorkThrd(tMagRawData s);

public slots:
    void onUpdateCompassState(int state);
    void on_btn_CaliMagParaStartEnd_clicked(bool on);
    void onMagCalibratedResult(tHSMagCaliPara rec, bool ok) { takeResult(m_compass[BuiltInCompass], rec, ok); }
    void onExMagCalibratedResult(tHSMagCaliPara rec, bool ok) { takeResult(m_compass[ExternalCompass], rec, ok); }
    void onMagCaliFailed() { onBufferFull(m_compass[BuiltInCompass]); }
    void onExMagCaliFailed() { onBufferFull(m_compass[ExternalCompass]); }
    void onCaliMagResultParaSend() { confirmAndSend(m_compass[BuiltInCompass]); }
    void onCaliMagResExtSend() { confirmAndSend(m_compass[ExternalCompass]); }
    void onTransTimeOut();
    void onWorkTaskFinished() { }
    void onExWorkTaskFinished() { }
    void onUpdateRawMagDataUI(tMagRawData s) { addPoint(m_compass[BuiltInCompass], s); }
    void onUpdateExRawMagDataUI(tMagRawData s) { addPoint(m_compass[ExternalCompass], s); }
    void onUpdateCaliProg(int p) { onProgress(m_compass[BuiltInCompass], p); }
    void onUpdateExCaliProg(int p) { onProgress(m_compass[ExternalCompass], p); }
    void on_btnUnNormalBuiltln_clicked() { toggleMsgPanel(m_compass[BuiltInCompass]); }
    void on_btnUnNormalEx_clicked() { toggleMsgPanel(m_compass[ExternalCompass]); }
    void on_btnQueryMagDecTips_clicked();

protected:
    // The guide picture follows its label's size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // One compass's run: not commanded; commanded on; commanded on with this run's result kept
    // (its samples no longer go to the worker).
    enum class Run { Idle, Running, Accepted };
    // The command selector of the start/stop record.
    enum Which { BuiltIn = 1, External = 2, Both = 4 };
    struct CompassDesc;
    static const CompassDesc kCompassDescs[CompassCount];
    // One compass: what it is (desc), its worker and widgets, and its run.
    struct Compass {
        const CompassDesc* desc = nullptr;
        CaliMagWorkTask* worker = nullptr;
        ProgressView* ring = nullptr;
        CalMsgForm* msgPanel = nullptr;
        Run run = Run::Idle;
        bool collecting = false; // samples of it are taken from the controller
        bool failed = false; // its last result was rejected
        bool saved = false; // the controller took this run's result
        int progress = 0;
        tHSMagCaliPara result {};
    };

    Compass& other(const Compass& c)
    {
        return m_compass[&c == &m_compass[BuiltInCompass] ? ExternalCompass : BuiltInCompass];
    }
    bool runsNow(const Compass& c) const;
    void sendCompassCommand(bool start, int which);
    void handleCalibrateReply(const uchar* record);
    void handleRawSample(Compass& c, const uchar* record);
    void handleResultReply(Compass& c, const uchar* record);
    void takeResult(Compass& c, const tHSMagCaliPara& rec, bool ok);
    void onBufferFull(Compass& c);
    void onProgress(Compass& c, int p);
    void reject(Compass& c);
    void stopCompass(Compass& c);
    void sendResults();
    void sendBothStep();
    void confirmAndSend(Compass& c);
    // The accepted result of this run of the compass, with the declination; none (an empty
    // builder) without one.
    MsgLooper::RequestBuilder resultRequest(Compass& c);
    void addPoint(Compass& c, const tMagRawData& s);
    void clearPlots(Compass& c);
    void setCompassHidden(Compass& c, bool hide);
    void setHintButton(Compass& c, bool showing);
    void toggleMsgPanel(Compass& c);
    void showOutcome(const char* key);
    void setButton(const char* key, bool orange);
    void flashLamp(bool ok);
    void updateGuide();
    void chooseGuidePictures(PROTOCOL_TYPE vehicleType);
    void fitGuidePicture();
    bool readDeclination();
    void buildOnce();

    Ui::CaliMagPageForm* ui;
    ZUProtocolBase* m_protocol = nullptr;
    ZuRecordPort* m_port;
    Compass m_compass[CompassCount];
    int m_compassMode = ModeBuiltIn;
    qint16 m_declTenths = 0;
    quint8 m_sendStep = StepBuiltIn;
    quint8 m_sendRetries = 0;
    int m_transferMs = TransferMs;
    ZuMagDecTipForm* m_decTipForm = nullptr;
    QMovie* m_guideMovies[3];
    int m_guideStep = 0;
    const char* m_outcomeKey = nullptr; // the status line's outcome of the last result transfer
    QPixmap m_staticPicture; // the guide picture before and after a run
    QValidator* m_validator = nullptr;
};
