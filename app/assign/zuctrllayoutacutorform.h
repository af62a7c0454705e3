#pragma once
// The FW/QP actuator adjust page: the layout picture over a guide list of actuator items, one
// channel form per item in a stack. The flight-layout catalogue decides which items show and
// where each form points; the page moves every channel record (15 PWM on a model 4 or 5
// controller, else 10, and 16 S.BUS) as batch steps and through the parameter file.
#include "zuflightlayoutcatalogue.h"
#include "zuparapage.h"

#include <QByteArray>
#include <QString>

#include <array>

class QListWidgetItem;
class ZuACActCHPhotoForm;
class ZuACActCHQpMRotorForm;
class ZuACActCustomForm;
class ZuActuningForm;
class QStackedWidget;
namespace zuconv {
struct ChannelObject;
}

typedef qint32 tds4;

namespace Ui {
class ZuCtrlLayoutAcutorForm;
}

#pragma pack(push, 1)
struct tActuatorPara {
    quint16 posMax;
    quint16 posMid;
    quint16 posMin;
    quint8 reverse;
    quint16 unload;
};
#pragma pack(pop)
static_assert(sizeof(tActuatorPara) == 9, "one actuator record is 9 bytes");

class ZuCtrlLayoutAcutorForm : public ZuParaPage {
    Q_OBJECT
public:
    static constexpr int kCacheEntries = 31;

    ZuCtrlLayoutAcutorForm(QWidget* parent, MsgLooper* looper);
    ~ZuCtrlLayoutAcutorForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    void updateGNCVerType() override;
    void setTaskMode(DownUpTaskMode mode) override;
    // Locks every live-tuning form and releases its outputs (link loss).
    void lockOutputs();

    // The controller's mode byte for the forms that tune live.
    void setFCState(tdu1 state);
    tdu1 fcState() const { return m_fcState; }
    void setChildTaskHandler(IDownUpTaskHandler* handler);
    void clearImportState();
    // The control-parameter id of 0-based output channel in the current mode; 0 for none.
    int channelParaId(int channel) const;
    void refreshTuneDirections();
    bool hasLeftAILSide(tds4 layout) const;

    // Binders: the key of the layout's channel for a function (empty: none; index untouched).
    QString aileronChannelKey(bool first, int& index) const;
    QString tailChannelKey(bool first, int& index) const;
    QString throttleChannelKey(bool first, int& index) const;
    QString flapChannelKey(bool first, int& index) const;
    QString hTailChannelKey(int& index) const;
    QString steerWheelChannelKey(int& index) const;

    tds4 flightLayout() const { return m_flightLayout; }
    tdu1 outputMode() const { return m_outputMode; }
    bool isModel4Or5() const;
    int pwmChannelCount() const { return isModel4Or5() ? 15 : 10; }
    QListWidgetItem* item(zulayout::Item which) const { return m_items[which]; }
    QWidget* form(zulayout::Item which) const { return m_forms[which]; }
    QStackedWidget* stack() const { return m_stackedWidget; }
    ZuActuningForm* tuningForm(zulayout::Item which) const;
    ZuACActCustomForm* customForm() const;
    ZuACActCHPhotoForm* photoForm() const;
    ZuACActCHQpMRotorForm* liftForm() const;
    // Cache entry: PWM 1-10 at 0-9, S.BUS 1-16 at 10-25, PWM 11-15 at 26-30.
    QByteArray cacheEntry(int entry) const;
    QString layoutPicture() const { return m_picture; }
    // Registry key and id of PWM or S.BUS channel index + 1.
    static QString paraKeyOfChannel(int index, bool isPWM);
    static int paraIdOfChannel(int index, bool isPWM);

    void retranslate() override;

public slots:
    void onUpdateFLType(tds4 layout);
    void onUpdatePWMSBUSModel(tdu1 mode);
    void onShowFlapItem(bool show);
    void onShowPrchtItem(bool show);
    void onShowPhotoItem(bool show);
    void onShowHTailItem(bool show);
    void onShowSteerWheelItem(bool show);
    void switchContentWidget(QListWidgetItem* current, QListWidgetItem* previous);
    void onUpdateActCtrlUIData(tds4 channel, bool isPWM, tActuatorPara para);

private:
    // Structure (and group) of PWM or S.BUS channel index + 1.
    static int structOfChannel(int index, bool isPWM);
    static int cacheIndex(int index, bool isPWM);
    void buildItems();
    void fitGuideFonts();
    QWidget* makeForm(zulayout::Item which);
    // A stored record shown (not stored) in the custom form and, on QP, PWM 1-4 in the lift form.
    void showParaInForms(int index, const QByteArray& record, bool isPWM);
    void applyFlightLayout();
    void showItems(std::initializer_list<zulayout::Item> which, bool show);
    void selectAfterShowSwitch();
    void onStored(int s);
    void cacheFromRegistry(int index, bool isPWM);
    zuconv::ChannelObject channelObject(bool isPWM) const;
    bool saveChannels(bool isPWM, QJsonObject& json) const;
    bool loadChannels(bool isPWM, const QJsonObject& json, bool realLoad);
    QString channelKey(zulayout::Binder binder, bool first, int& index) const;

    Ui::ZuCtrlLayoutAcutorForm* ui;
    QStackedWidget* m_stackedWidget = nullptr;
    std::array<QListWidgetItem*, zulayout::kItemCount> m_items {};
    std::array<QWidget*, zulayout::kItemCount> m_forms {};
    std::array<tActuatorPara, kCacheEntries> m_actuatorCache {};
    tds4 m_flightLayout = 263;
    tdu1 m_outputMode = 1;
    tdu1 m_fcState = 0;
    QString m_picture;
    // What the last load of each file object lacked (PWM, S.BUS).
    QString m_fileNote[2];
};
