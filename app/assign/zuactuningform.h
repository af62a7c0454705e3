#pragma once
// The live-tuning channel forms: one actuator output (tActuatorPara, 9 bytes) shown, downloaded,
// uploaded and moved live from a slider, a deflection picture and double-click tests. Every
// member is one row of ZuTuneMember; the core runs the rest:
// - the record travels on the kit (one structure re-pointed at run time by channel index and
//   output mode; only the edited positions come from the form, reverse and unload from the
//   registry); loading a channel shows the registry's record without storing it;
// - the A and B boxes edit posMin/posMax or posMax/posMin by the tuning direction, which comes
//   from the sign of the member's coefficient in the channel's mixing-matrix row;
// - a box that clamped a received value keeps the received bytes until the user edits it;
// - live uploads, actuator tests and the member's own commands go through one ZuLiveUpload
//   gate: unlocked and standby reported within 3000 ms. A refused gesture shows one message
//   and puts the slider back at the value the output holds.
//   Hiding, re-pointing, a batch, closing, lockOutputs() and the controller leaving standby
//   lock the form.
// - the live rules count on the form's clock (setClock): the slider stays held 1000 ms after
//   its release, the arrow ticks every 50 ms from its press, 200 ms between arrow uploads,
//   and a press of more than 70 ms ends the arrow's live mode at the next acknowledgement.
#include "zuliveupload.h"
#include "zuparapage.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractSlider;
class QSpinBox;
class ZuLiveUpload;
class ZuRotateImgLabel;
class ZuTwinkleLabel;
class SwitchControl;

// One member of the family.
struct ZuTuneMember {
    struct Test {
        const char* button; // ZuMultiClickBtn
        int code; // ZuActuatorDetect test code
        bool rightOnly; // shown on right-side channels only
    };
    enum Picture { NoPicture, TwoSided, OneSided };
    // The field the live value drives: the middle, or the A box's (the throttle's minimum).
    enum Live { LiveMid, LiveA };

    const char* context; // the class name (translation context)
    const char* logName; // the surface in log lines ("AIL or FlyWing")
    std::vector<int> indexes; // the channel indexes the form knows
    std::vector<int> rightSide; // the right-side ones among them
    int axis; // byte of the mixing-matrix row (roll 0, pitch 1, yaw 2, throttle 3, parachute 4, flap 5)
    bool invertRight; // the direction is inverted on right-side channels
    // Wire id of an index in a mode (1 PWM, 2 S.BUS); -1: none. Null: 208/218 + index.
    int (*wireId)(int mode, int index);
    // Whether the index has a mixing-matrix row in a mode (null: every known index).
    bool (*hasMatrix)(int mode, int index);
    // Widget names.
    const char* dot;
    const char* download;
    const char* upload;
    const char* slider;
    const char* picture; // null: none
    const char* aBox; // edits posMin with the direction set, posMax otherwise; null: none
    const char* midBox; // edits posMid
    const char* bBox; // edits posMax with the direction set, posMin otherwise; null: none
    const char* aSet;
    const char* midSet;
    const char* bSet;
    const char* unloadBox; // edits unload; null: none
    const char* unloadSet;
    Live live;
    bool ctrlFollowsSwitch; // the unlock switch enables the control value box too
    std::vector<Test> tests;
    Picture pictureKind;
    float degrees; // the picture's full deflection
    bool pivotTopCentre; // turns about (w / 2, 0) instead of the hinge side
    bool mirroredAB; // A edits posMax with the direction set (the V-tail)
    bool hasReverse; // the picture-direction button btnReverse
    // In S.BUS mode a received record sets a box only when its value differs from the page
    // copy, and the middle, slider and picture only when posMid differs and neither an arrow
    // press nor a finished edit holds the live value (a held slider does not).
    bool sbusShowsChanges;
    // Captions (object name, key) set by retranslate beside the common ones.
    std::vector<std::pair<const char*, const char*>> captions;
};

class ZuActuningForm : public ZuParaPage {
    Q_OBJECT
public:
    using Clock = std::function<qint64()>;
    enum { ArrowTickMs = 50, ArrowSpacingMs = 200, ShortClickMs = 70, HoldMs = 1000 };

    ~ZuActuningForm() override;

    const ZuTuneMember& member() const { return m_row; }

    // Operations of the actuator list (GUI thread).
    virtual void setChannelIndex(int index);
    void setPWMSBUSModel(tdu1 model, const QString& key = QString());
    void setFCState(tdu1 status);
    // The host showed the form: a read the user did not ask for (values not uploaded yet stay).
    void downloadPara();
    void setDownUpBtnEnabled(bool enabled);
    // Locks the form and releases its outputs (the host calls it on link loss).
    void lockOutputs();
    // Shows a record of this channel (ids of either mode); store: into the registry.
    bool applyActuatorPara(const uchar* data, int len, int paraId, bool store);
    // Kept name of the rudder-family Parts.
    bool setActuatorPara(const uchar* data, int len, int paraId, bool store)
    {
        return applyActuatorPara(data, len, paraId, store);
    }
    void updateGNCVerType() override;
    void setTaskMode(DownUpTaskMode mode) override;

    int channelIndex() const { return m_index; }
    tdu1 outputMode() const { return m_mode; }
    tdu1 fcState() const { return m_fcState; }
    bool tuneDirection() const { return m_direction; }
    bool pictureDirection() const { return m_pictureDirection; }
    virtual bool isRightSide() const;
    bool knowsIndex() const;
    bool inLiveMode() const { return sliderHeld() || m_arrowPressed || m_editFinished; }
    // Pressed, or released less than 1000 ms ago.
    bool sliderHeld() const;
    // The keys and id of the current index and mode (empty / -1 when the form does not know it).
    QString recordKey() const;
    QString matrixKey() const;
    int paraId() const;
    static QString recordKeyOf(tdu1 mode, int index);
    static QString matrixKeyOf(tdu1 mode, int index);
    // Picture angle of a slider value in a range (v - min; max <= min keeps previous).
    static bool pictureAngle(int value, int min, int max, bool oneSided, float degrees, float& angle);
    float lastAngle() const { return m_angle; }
    ZuLiveUpload* live() const { return m_live; }
    // Tests replace the clock of the live gate and the arrow timings.
    void setClock(Clock clock);
    // The arrow-repeat tick: the timer calls it while an arrow is held; it counts once per
    // 50 ms of the clock from the press.
    void arrowTick();
    // The configured range of the positions.
    int rangeMin() const { return m_min; }
    int rangeMax() const { return m_max; }

public slots:
    void onUpdateActTuneDirBaseMatrixPara();
    void onSwtCtrlUIEnable(bool on);
    void onbtnReverseRangeClicked();
    void onSpinBoxUpPressed() { arrowPressed(); }
    void onSpinBoxDownPressed() { arrowPressed(); }
    void onSpinBoxUpReleased() { arrowReleased(); }
    void onSpinBoxDownReleased() { arrowReleased(); }
    void onCtrlEditingFinished();
    void onSliderValue(int v);
    void onSliderPressed();
    void onSliderReleased();
    void onDownloadClicked();
    void onUploadClicked();

protected:
    ZuActuningForm(QWidget* parent, MsgLooper* looper, const ZuTuneMember& row, int channelIndex);
    // The member calls it after its layout is built.
    void initForm();
    // Sends one output-moving command through the gate (one refusal message per gesture).
    bool sendGated(const MsgLooper::RequestBuilder& build);
    // The double-click test of a code (vehicle types 2 and 3 only).
    bool sendActuatorTest(int code);
    void retranslatePage() override;
    void timerEvent(QTimerEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The member's own layout of the current index (sides, surface); the core redoes the tests.
    virtual void layoutSide() { }
    // What the member shows of a record beside the boxes (picture, extra boxes).
    virtual void afterShow() { }
    // Upload bytes adjusted by the member (the throttle's positions); false: not sent.
    virtual bool adjustUpload(QByteArray& bytes);
    // A position of the record by its member of the actuator table, and one stored there.
    enum Position { PosMax = 0, PosMid = 1, PosMin = 2, Unload = 3 };
    static int positionOf(const QByteArray& record, Position p);
    static void setPosition(QByteArray& record, Position p, int value);
    // The page copy after the user edited a position: the positions the member derives from it
    // (the throttle's middle), part of the same edit.
    virtual void followEdit(QByteArray& record) { Q_UNUSED(record); }
    // A direction rule of a member (V-tail); the default is the coefficient sign and reverse.
    virtual bool directionOf(int coefficient, int reverse) const;
    // The matrix-row element the direction follows (the member's axis unless its surface says otherwise).
    virtual int directionAxis() const { return m_row.axis; }
    void layoutTests();
    // A test button's double click (the parachute's own commands replace it).
    virtual void runTest(int code);
    // After a new direction: the member's extras from the matrix row (the elevon rates).
    virtual void afterDirection(const qint8* row) { Q_UNUSED(row); }
    void repointRecord();
    QString tt(const char* key) const;
    void redrawPicture(int value);
    void reload();
    qint64 now() const { return m_clock(); }
    QWidget* w(const char* name) const;
    QSpinBox* box(const char* name) const;

    const ZuTuneMember& m_row;
    int m_index;
    tdu1 m_mode = 1;
    tdu1 m_fcState = 0;
    bool m_direction = true;
    bool m_pictureDirection = true;
    bool m_sliderDown = false;
    bool m_holdRunning = false; // released, the hold not over yet
    bool m_arrowPressed = false;
    bool m_editFinished = false;
    bool m_fastRepeat = false;
    bool m_gestureRefused = false;
    int m_arrowTimer = 0;
    qint64 m_pressAt = 0;
    qint64 m_releaseAt = 0;
    qint64 m_lastLiveAt = 0;
    qint64 m_sliderReleasedAt = 0;
    qint64 m_nextTickAt = 0;
    int m_min = 0;
    int m_max = 100;
    float m_angle = 0;
    int m_heldValue = 0; // the live value last received or sent
    bool m_filling = false;
    bool m_liveDirty = false;
    bool m_recordShown = false; // the widgets show a record read, imported or typed
    QByteArray m_copyBefore; // the page copy a record being stored replaces
    Clock m_clock;
    ZuLiveUpload* m_live = nullptr;
    std::unique_ptr<ZuHelpTip> m_help;
    QAbstractSlider* m_slider = nullptr;
    QSpinBox* m_ctrl = nullptr;
    SwitchControl* m_switch = nullptr;
    std::vector<QMetaObject::Connection> m_testLinks;
    std::vector<QByteArray> m_logTexts; // the kit keeps pointers to them
    QObject* m_setClicked = nullptr; // the Set button whose click sets its box now
    QByteArray m_titleKey; // the form's window title ("WndACActCHPitchForm"), kept for the kit

private:
    void arrowPressed();
    void arrowReleased();
    // before: the page copy a received record replaces (the member's S.BUS rule compares it).
    void showRecord(const QByteArray& bytes, bool keepLive, const QByteArray* before = nullptr);
    // A channel nobody read: the boxes show no value and the slider takes no position.
    void showNoRecord();
    // input: the box typed in, or the Set button that set it.
    void boxEdited(QObject* input, int which, int v);
    bool liveSend(double value);
    // The slider, the control box and the picture back at the value the output holds.
    void showHeldValue();
    // After a refusal: the slider, arrow or edit gesture is over.
    void endGesture();
    void onStored(int s);
    void onEnded(int group, bool isDownload, bool ok);
    void refuseOnce(const char* key);
};
