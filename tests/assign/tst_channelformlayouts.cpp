// The designer layouts of the twelve actuator channel forms, their shared styles and pictures.
#include "kvtest.h"
#include "switchcontrol.h"
#include "ui_zuacactchailform.h"
#include "ui_zuacactchflapform.h"
#include "ui_zuacactchhtailform.h"
#include "ui_zuacactchphotoform.h"
#include "ui_zuacactchpitchform.h"
#include "ui_zuacactchprchtform.h"
#include "ui_zuacactchqpmrotorform.h"
#include "ui_zuacactchsteerwheelform.h"
#include "ui_zuacactchthrottleform.h"
#include "ui_zuacactchvtrailform.h"
#include "ui_zuacactchyawform.h"
#include "ui_zuacactcustomform.h"
#include "zuchannelformresources.h"
#include "zuchannelformstyles.h"
#include "zucontrols.h"
#include "zulabels.h"
#include "zuprivatepushbutton.h"
#include "zuresources.h"
#include "zuspinbox.h"

#include <QBoxLayout>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTranslator>

#include <functional>
#include <memory>

namespace {

// One built layout: the form and the layout's caption refresh.
struct Built {
    // Owns the top-level widget. build() hands the raw pointer over here, so the whole widget tree
    // goes when the Built leaves scope, and a pointer taken from findChild() must not outlive it.
    std::unique_ptr<QWidget> form;
    // Runs retranslateUi() on the same form again. The closure holds a raw pointer to the form, so
    // it may be called only while this Built still owns it; moving the Built is fine, because the
    // widget keeps its address.
    std::function<void()> retranslate;
};

// Takes ownership of form, runs the generated setupUi() on it and packs both into a Built. An
// object name that must survive has to be set on the form before this call. The makers() table
// stores one instantiation for each form class.
template <class Ui> Built build(QWidget* form)
{
    // Shared, not unique, because std::function needs a copyable callable. The lambda's copy keeps
    // the Ui struct with its widget pointers alive after this function returns; without it
    // retranslateUi() would work on a destroyed struct.
    auto ui = std::make_shared<Ui>();
    ui->setupUi(form);
    // The unique_ptr and the lambda refer to the same widget, but the lambda does not own it. A
    // form that is destroyed therefore leaves a retranslate function that must not be run any
    // more.
    return { std::unique_ptr<QWidget>(form), [ui, form] { ui->retranslateUi(form); } };
}

using Maker = std::function<Built(QWidget*)>;

// Lookup from form class name to the function that builds it. The map is made on the first call
// and shared by all tests. QMap sorts its keys, so loops over makers().keys() visit the forms by
// name and not in the order written here.
const QMap<QString, Maker>& makers()
{
    // The key doubles as the object name expected on a fresh form: widgets() compares objectName()
    // with it, setUp() derives the window title from it and screenshots() the picture name. A key
    // must therefore match the class name letter for letter.
    static const QMap<QString, Maker> m {
        { "ZuACActCHYawForm", build<Ui::ZuACActCHYawForm> },
        { "ZuACActCHVTrailForm", build<Ui::ZuACActCHVTrailForm> },
        { "ZuACActCHThrottleForm", build<Ui::ZuACActCHThrottleForm> },
        { "ZuACActCustomForm", build<Ui::ZuACActCustomForm> },
        { "ZuACActCHAILForm", build<Ui::ZuACActCHAILForm> },
        { "ZuACActCHFlapForm", build<Ui::ZuACActCHFlapForm> },
        { "ZuACActCHHTailForm", build<Ui::ZuACActCHHTailForm> },
        { "ZuACActCHPhotoForm", build<Ui::ZuACActCHPhotoForm> },
        { "ZuACActCHPitchForm", build<Ui::ZuACActCHPitchForm> },
        { "ZuACActCHSteerWheelForm", build<Ui::ZuACActCHSteerWheelForm> },
        { "ZuACActCHPrchtForm", build<Ui::ZuACActCHPrchtForm> },
        { "ZuACActCHQpMRotorForm", build<Ui::ZuACActCHQpMRotorForm> },
    };
    return m;
}

// Builds one form by class name. The name must be a key of makers(): for an unknown one value()
// returns an empty std::function, and calling that throws std::bad_function_call.
Built make(const QString& cls, const QString& presetName = QString())
{
    auto* w = new QWidget;
    // Comes before the maker runs, because generated set-up code names the form only when its
    // object name is still empty. Set afterwards, the name would prove nothing in setUp().
    if (!presetName.isEmpty()) w->setObjectName(presetName);
    return makers().value(cls)(w);
}

// Turns the short style key of a table row into the shared style sheet. A text that is not a key
// comes back unchanged, so a row can also carry a literal sheet: "blue" yields blueAction, while
// "color: rgb(255, 208, 67);" stands for itself. "none" and the empty text are dealt with in
// widgets() and do not get here.
QString styleOf(const QString& key)
{
    if (key == "blue") return QString::fromUtf8(zuchannelstyle::blueAction);
    if (key == "orange") return QString::fromUtf8(zuchannelstyle::orangeTest);
    if (key == "prcht") return QString::fromUtf8(zuchannelstyle::parachuteTest);
    if (key == "slider") return QString::fromUtf8(zuchannelstyle::channelSlider);
    if (key == "throttle") return QString::fromUtf8(zuchannelstyle::throttleSlider);
    return key;
}

// Tells whether w is of the class named in a table row. The final return accepts a Qt class by its
// meta object but rejects three project subclasses. This keeps apart the two kinds of
// btnDescMsgTip: the rudder's row asks for QPushButton, the aileron's for ZuIconButton, and a
// ZuIconButton does not pass as the first.
bool isKind(QWidget* w, const QString& cls)
{
    // The project's widgets by C++ type (not all carry a meta object of their own).
    if (cls == "ZUSpinBox") return dynamic_cast<ZUSpinBox*>(w);
    if (cls == "ZuComboBox") return dynamic_cast<ZuComboBox*>(w);
    if (cls == "ZuSlider") return dynamic_cast<ZuSlider*>(w);
    if (cls == "ZuMultiClickBtn") return dynamic_cast<ZuMultiClickBtn*>(w);
    if (cls == "ZuIconButton") return dynamic_cast<ZuIconButton*>(w);
    if (cls == "ZuTwinkleLabel") return dynamic_cast<ZuTwinkleLabel*>(w);
    if (cls == "ZuRotateImgLabel") return dynamic_cast<ZuRotateImgLabel*>(w);
    if (cls == "SwitchControl") return dynamic_cast<SwitchControl*>(w);
    // a plain Qt class: not one of the project's subclasses
    return w->inherits(qPrintable(cls)) && !dynamic_cast<ZuIconButton*>(w) && !dynamic_cast<ZuRotateImgLabel*>(w)
        && !dynamic_cast<ZuTwinkleLabel*>(w);
}

// Caption of a label or button, and an empty string for other widgets. Table rows for sliders,
// spin boxes, combo boxes and plain containers must therefore have an empty text column.
QString shown(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return QString();
}

// Fails the running test on style-sheet parse errors and unmatched auto-connect slots.
QtMessageHandler previousHandler = nullptr;
// Points at the message list of the live WarningGuard and is null when there is none. A message
// handler is a plain function without a context argument, so the list has to be reached through a
// global.
QStringList* captured = nullptr;
// Keeps a copy of the two kinds of message the tests care about and passes every message on to the
// handler that was there before, so the normal test log stays complete.
void capture(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    // "Could not parse" comes from Qt's style sheet parser, "No matching signal" from
    // connectSlotsByName(), which generated set-up code calls at its end. Neither stops the
    // program, so without this filter a broken sheet or a misspelt on_ slot would go by as mere
    // log output.
    if (captured && (msg.contains("Could not parse") || msg.contains("No matching signal"))) captured->append(msg);
    if (previousHandler) previousHandler(type, ctx, msg);
}
// Collects warnings from its construction to the end of its scope; a test checks that messages is
// empty before leaving. Build the guard before the forms, since connect warnings arise inside
// their set-up. Do not nest guards: the inner one would store capture itself as previousHandler,
// and capture would then call itself without end.
struct WarningGuard {
    QStringList messages;
    WarningGuard()
    {
        // Set before the handler is installed, so that the list is ready for the first message
        // that arrives.
        captured = &messages;
        previousHandler = qInstallMessageHandler(capture);
    }
    // Restores the handler first and then clears the pointer. The messages member is destroyed
    // after this body, so no message can be written into a list that is gone.
    ~WarningGuard()
    {
        qInstallMessageHandler(previousHandler);
        captured = nullptr;
    }
};

// The size Qt uses for a widget without an upper limit. Rows with kMax thus state that the layout
// sets no maximum, which is checked like any other value.
const QSize kMax(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
// Minimum size of a widget with a fixed height. Paired with hMax() of the same height: h(100, 30)
// with hMax(30) means at least 100 wide, free to grow sideways, and exactly 30 high.
QSize h(int minW, int height)
{
    return QSize(minW, height);
}
// The upper limit that goes with h(): the height is capped while the width stays open.
QSize hMax(int height)
{
    return QSize(QWIDGETSIZE_MAX, height);
}

} // namespace

// Generic test form for the auto-connect check: records every on_ slot that fires.
#define KV_REC(slot)                                                                                                   \
    void slot()                                                                                                        \
    {                                                                                                                  \
        hits << QStringLiteral(#slot);                                                                                 \
    }
// For signals that carry the new int value. The value is dropped, so hits tells that a slot ran
// and in which order, not with what argument. The recorded text is the bare slot name without a
// parameter list, the form in which the tests write their expectations.
#define KV_REC_INT(slot)                                                                                               \
    void slot(int)                                                                                                     \
    {                                                                                                                  \
        hits << QStringLiteral(#slot);                                                                                 \
    }

// Base of the test forms: the on_ slots that fired, in order.
class SlotRecorder : public QWidget {
public:
    // Filled by the slots of the derived forms. A slot that is connected twice would appear twice,
    // so comparing the whole list also catches double connections.
    QStringList hits;
};

// Pattern for the twelve recorder forms. The order of the slot declarations is test data:
// autoConnectAll() walks the meta object in that order and fires one signal per slot.
// sliderPressed must stay ahead of sliderReleased, because releasing a slider that is not down
// emits nothing.
class RudderSlots : public SlotRecorder {
    Q_OBJECT
public:
    // Public, since autoConnect() reaches through it to the widgets to set values and emit
    // signals.
    Ui::ZuACActCHYawForm ui;
    // setupUi() must run in the constructor of the derived class. Connecting by name reads the
    // object's current meta object, and in a SlotRecorder constructor that would still be the
    // base's, without a single on_ slot.
    RudderSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_YawDownload_clicked)
    KV_REC(on_btn_YawUpload_clicked)
    KV_REC_INT(on_hSliderCtrlValue_valueChanged)
    KV_REC(on_hSliderCtrlValue_sliderPressed)
    KV_REC(on_hSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Same shape as the rudder form, but with a vertical slider, so the slot names carry
// verticalSliderCtrlValue. A slot named after hSliderCtrlValue would find no widget here and draw
// a connect warning.
class ElevatorSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHPitchForm ui;
    ElevatorSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PitchDownload_clicked)
    KV_REC(on_btn_PitchUpload_clicked)
    KV_REC_INT(on_verticalSliderCtrlValue_valueChanged)
    KV_REC(on_verticalSliderCtrlValue_sliderPressed)
    KV_REC(on_verticalSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// The custom layout has a PWM and an SBUS page with widgets of their own. Both pages exist from
// set-up on, so the buttons of the hidden page are connected as well. Its spin boxes have no
// slots, which autoConnect() uses as a negative case.
class CustomSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCustomForm ui;
    CustomSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PWMDownload_clicked)
    KV_REC(on_btn_PWMUpload_clicked)
    KV_REC(on_btn_SBUSDownload_clicked)
    KV_REC(on_btn_SBUSUpload_clicked)
};

// Takes the vertical slider slots of the elevator form with download and upload buttons of its
// own. The two mixing boxes of this layout have no slot.
class VTailSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHVTrailForm ui;
    VTailSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_VTrailDownload_clicked)
    KV_REC(on_btn_VTrailUpload_clicked)
    KV_REC_INT(on_verticalSliderCtrlValue_valueChanged)
    KV_REC(on_verticalSliderCtrlValue_sliderPressed)
    KV_REC(on_verticalSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Horizontal slider like the rudder, but the three set buttons stand for flameout, minimum and
// maximum throttle in place of the A, middle and B positions.
class ThrottleSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHThrottleForm ui;
    ThrottleSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_ThrottleDownload_clicked)
    KV_REC(on_btn_ThrottleUpload_clicked)
    KV_REC_INT(on_hSliderCtrlValue_valueChanged)
    KV_REC(on_hSliderCtrlValue_sliderPressed)
    KV_REC(on_hSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetFlameout_clicked)
    KV_REC(on_btnSetMinTHR_clicked)
    KV_REC(on_btnSetMaxTHR_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Its transfer buttons are named btn_LeftAILDownload and btn_LeftAILUpload. The slot names follow
// the object names in the layout exactly, because that text is the sole link between the two.
class AileronSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHAILForm ui;
    AileronSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_LeftAILDownload_clicked)
    KV_REC(on_btn_LeftAILUpload_clicked)
    KV_REC_INT(on_verticalSliderCtrlValue_valueChanged)
    KV_REC(on_verticalSliderCtrlValue_sliderPressed)
    KV_REC(on_verticalSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Has two set buttons where the other surfaces have three, so there is no slot for a middle
// position.
class FlapSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHFlapForm ui;
    FlapSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_FlapDownload_clicked)
    KV_REC(on_btn_FlapUpload_clicked)
    KV_REC_INT(on_verticalSliderCtrlValue_valueChanged)
    KV_REC(on_verticalSliderCtrlValue_sliderPressed)
    KV_REC(on_verticalSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetClosePos_clicked)
    KV_REC(on_btnSetLIIPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Reuses the button names of the elevator layout, btn_PitchDownload and btn_PitchUpload. Names
// need to be unique within one form only, because the connection by name searches just that form's
// children.
class HTailSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHHTailForm ui;
    HTailSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PitchDownload_clicked)
    KV_REC(on_btn_PitchUpload_clicked)
    KV_REC_INT(on_verticalSliderCtrlValue_valueChanged)
    KV_REC(on_verticalSliderCtrlValue_sliderPressed)
    KV_REC(on_verticalSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// This layout has no live slider or live spin box, so the two transfer buttons are the whole set
// of slots. The trigger and test buttons must stay without one.
class PhotoSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHPhotoForm ui;
    PhotoSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PhotoDownload_clicked)
    KV_REC(on_btn_PhotoUpload_clicked)
};

// Shares its widget names with the rudder layout, including btn_YawDownload. A renamed widget in
// one of the two layouts shows up here and not in RudderSlots.
class WheelSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHSteerWheelForm ui;
    WheelSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_YawDownload_clicked)
    KV_REC(on_btn_YawUpload_clicked)
    KV_REC_INT(on_hSliderCtrlValue_valueChanged)
    KV_REC(on_hSliderCtrlValue_sliderPressed)
    KV_REC(on_hSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetAPos_clicked)
    KV_REC(on_btnSetMidPos_clicked)
    KV_REC(on_btnSetBPos_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// Horizontal slider with a close and an open button in place of the three positions. The two test
// buttons have no on_ slot.
class ParachuteSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHPrchtForm ui;
    ParachuteSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PrchtDownload_clicked)
    KV_REC(on_btn_PrchtUpload_clicked)
    KV_REC_INT(on_hSliderCtrlValue_valueChanged)
    KV_REC(on_hSliderCtrlValue_sliderPressed)
    KV_REC(on_hSliderCtrlValue_sliderReleased)
    KV_REC(on_btnSetClosePrcht_clicked)
    KV_REC(on_btnSetOpenPrcht_clicked)
    KV_REC_INT(on_spinBoxCtrlValue_valueChanged)
    KV_REC(on_spinBoxCtrlValue_editingFinished)
    KV_REC(on_btnDescMsgTip_clicked)
};

// The smallest set: one pulse value with download and upload. The value box has no slot of its
// own, so changing it must leave hits as it was.
class LiftMotorSlots : public SlotRecorder {
    Q_OBJECT
public:
    Ui::ZuACActCHQpMRotorForm ui;
    LiftMotorSlots() { ui.setupUi(this); }
public slots:
    KV_REC(on_btn_PWMDownload_clicked)
    KV_REC(on_btn_PWMUpload_clicked)
};

// Checks the generated layouts against tables typed by hand, then their signals, captions, styles
// and pictures. Most tests build fresh forms through make(), so a test may change widgets without
// affecting the next one. Captions are compared as untranslated source keys, which holds only
// while no translator is installed; the two tests that install one take it out again.
class TestChannelFormLayouts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both calls come before the first form is built, because the layouts and the picture
        // tests refer to files under :/images, and a resource path resolves only once its resource
        // is registered.
        kvInitWidgetResources();
        kvInitChannelFormResources();
    }

    // Rows typed from the layout tables: name, class, parent, geometry, size limits, caption, style, font.
    void widgets_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QSize>("min");
        QTest::addColumn<QSize>("max");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("style");
        QTest::addColumn<int>("points");
        // A null rectangle, which makes widgets() skip the geometry check. It is used where a
        // layout places the widget: its position then depends on fonts and window size and is no
        // fixed value of the form.
        const QRect any;
        const char* yaw = "ZuACActCHYawForm";
        // Shortens the table. The row name joins form and widget, as in
        // "ZuACActCHYawForm/btnReverse", so a failure tells both. Texts go through fromUtf8,
        // because some of them contain a micro sign or Chinese characters.
        auto row = [](const char* form, const char* name, const char* cls, const char* parent, QRect g, QSize mn,
                       QSize mx, const char* text, const char* style, int pt) {
            QTest::addRow("%s/%s", form, name) << QString(form) << QString(name) << QString(cls) << QString(parent) << g
                                               << mn << mx << QString::fromUtf8(text) << QString(style) << pt;
        };
        // rudder
        row(yaw, yaw, "QWidget", "", QRect(0, 0, 645, 500), QSize(645, 500), QSize(645, 562), "", "", 0);
        // Captions such as LabConfirmStandByMode are source keys and not display texts. They
        // appear here because no translator is active in this test.
        row(yaw, "labelConfirmTip", "QLabel", yaw, any, h(100, 30), hMax(30), "LabConfirmStandByMode", "", 0);
        row(yaw, "btnConfirmStandBy", "SwitchControl", yaw, any, h(120, 30), hMax(30), "", "", 0);
        row(yaw, "btnReverse", "ZuMultiClickBtn", yaw, any, h(80, 30), hMax(30), "BtnReverse", "blue", 0);
        row(yaw, "btnDescMsgTip", "QPushButton", yaw, any, QSize(25, 25), QSize(25, 25), "", "", 0);
        // A point size of 0 in the last column skips the font check, any other value is compared.
        // The indicator icons and transfer buttons have 9, the test buttons 10.
        row(yaw, "label_YawRxDataIcon", "ZuTwinkleLabel", yaw, any, QSize(30, 30), QSize(30, 30), "", "", 9);
        row(yaw, "btn_YawDownload", "ZuIconButton", yaw, any, QSize(60, 30), QSize(60, 30), "", "", 9);
        row(yaw, "labelTestCmd", "QLabel", yaw, any, h(80, 25), hMax(25), "LabTestCmd", "", 0);
        row(yaw, "btnTCLeftTurn", "ZuMultiClickBtn", yaw, any, h(100, 30), hMax(30), "BtnLeftTurn", "orange", 10);
        row(yaw, "widget", "QWidget", yaw, any, QSize(610, 300), kMax, "", "", 0);
        row(yaw, "labelFlightBgImg", "QLabel", "widget", QRect(70, -10, 460, 200), QSize(460, 200), QSize(460, 200), "",
            "border-image: url(:/images/fwcontrol/act_yaw_background.png);", 0);
        // A fixed position inside the picture area, which has no layout of its own. The numbers
        // leave room for the neighbours: the slider strip ends at 183 + 42 = 225, just above the
        // set buttons that start at 230, and 10 + 591 = 601 fits the minimum width of 610.
        row(yaw, "layoutWidgetSlider", "QWidget", "widget", QRect(10, 183, 591, 42), QSize(0, 0), kMax, "", "", 0);
        row(yaw, "hSliderCtrlValue", "ZuSlider", "layoutWidgetSlider", any, QSize(245, 40), QSize(245, 40), "",
            "slider", 0);
        row(yaw, "spinBoxCtrlValue", "ZUSpinBox", "layoutWidgetSlider", any, h(80, 25), hMax(25), "", "", 0);
        row(yaw, "labelCtrlValueUnit", "QLabel", "layoutWidgetSlider", any, QSize(30, 25), QSize(30, 25), "\u00B5s", "",
            0);
        row(yaw, "layoutWidgetSetBtn", "QWidget", "widget", QRect(159, 230, 362, 63), QSize(0, 0), kMax, "", "", 0);
        row(yaw, "btnSetAPos", "ZuMultiClickBtn", "layoutWidgetSetBtn", any, h(80, 30), hMax(30), "BtnSetA", "blue", 0);
        row(yaw, "spinBoxAPos", "ZUSpinBox", "layoutWidgetSetBtn", any, QSize(60, 25), QSize(80, 25), "", "", 0);
        // "none" requires an empty style sheet, whereas an empty style column leaves the sheet
        // unchecked. The rotated picture labels are held to "none".
        row(yaw, "labelYawItem", "ZuRotateImgLabel", "widget", QRect(183, 103, 245, 80), QSize(245, 80), QSize(245, 80),
            "", "none", 0);
        // V-tail
        const char* vt = "ZuACActCHVTrailForm";
        row(vt, "labelFlightBgImg", "QLabel", "widget", QRect(80, 40, 345, 245), QSize(345, 245), QSize(345, 245), "",
            "border-image: url(:/images/fwcontrol/act_l_vtail_background.png);", 0);
        row(vt, "layoutWidgetSlider", "QWidget", "widget", QRect(300, 10, 121, 281), QSize(0, 0), kMax, "", "", 0);
        row(vt, "verticalSliderCtrlValue", "ZuSlider", "layoutWidgetSlider", any, QSize(40, 245), QSize(40, 245), "",
            "slider", 0);
        row(vt, "layoutWidgetSetBtn", "QWidget", "widget", QRect(410, 130, 191, 111), QSize(0, 0), kMax, "", "", 0);
        row(vt, "btnSetMidPos", "ZuMultiClickBtn", "layoutWidgetSetBtn", any, h(60, 30), hMax(30), "BtnSetMid", "blue",
            0);
        row(vt, "spinBoxBPos", "ZUSpinBox", "layoutWidgetSetBtn", any, QSize(60, 25), QSize(60, 25), "", "", 0);
        // The sheet is no key of styleOf(), so it is compared literally, font name in Chinese
        // included. The same text must stand in the layout down to the last space. The 12 at the
        // end checks the widget's font as well as the sheet.
        row(vt, "label", "QLabel", "widget", QRect(280, 60, 16, 21), QSize(0, 0), kMax, "A",
            u8"font-weight: 75; font-size: 12pt; font-family: \"微软雅黑\"; color: rgb(255, 170, 0);", 12);
        row(vt, "label_2", "QLabel", "widget", QRect(280, 260, 16, 21), QSize(0, 0), kMax, "B",
            u8"font-weight: 75; font-size: 12pt; font-family: \"微软雅黑\"; color: rgb(255, 170, 0);", 12);
        row(vt, "labelMixCtrlR", "QLabel", vt, any, QSize(0, 0), kMax, "LabMixCtrlRate", "", 0);
        row(vt, "labelMCRPitch", "QLabel", vt, any, QSize(0, 0), kMax, "labPitch", "", 0);
        row(vt, "spinBoxMCRYaw", "ZUSpinBox", vt, any, QSize(60, 25), QSize(60, 25), "", "", 0);
        row(vt, "btnTCPull", "ZuMultiClickBtn", vt, any, h(100, 30), hMax(30), "BtnPull", "orange", 10);
        row(vt, "btn_VTrailUpload", "ZuIconButton", vt, any, QSize(60, 30), QSize(60, 30), "", "", 9);
        // throttle
        const char* th = "ZuACActCHThrottleForm";
        // The throttle, camera and other 635 wide forms may grow to 650, while the rudder form is
        // fixed at 645. retranslation() accepts exactly these two pairs of widths.
        row(th, th, "QWidget", "", QRect(0, 0, 635, 500), QSize(635, 500), QSize(650, 562), "", "", 0);
        row(th, "labelEngineTip", "QLabel", th, any, h(100, 30), hMax(30), "LabUseEleEngine", "", 0);
        row(th, "btnSwtEngne", "ZuMultiClickBtn", th, any, h(80, 30), hMax(30), "BtnSwtEngine", "blue", 0);
        // The throttle slider has a style key of its own. The parachute slider below has the same
        // size limits but uses the common channel style.
        row(th, "hSliderCtrlValue", "ZuSlider", th, any, QSize(420, 40), hMax(45), "", "throttle", 0);
        row(th, "btnSetMinTHR", "ZuMultiClickBtn", th, any, h(80, 30), hMax(30), "BtnSetIdleTHR", "blue", 0);
        row(th, "spinBoxSetMaxTHR", "ZUSpinBox", th, any, h(80, 25), hMax(25), "", "", 0);
        row(th, "labelFlameoutUnit", "QLabel", th, any, QSize(30, 25), QSize(30, 25), "\u00B5s", "", 0);
        row(th, "label_ThrottleRxDataIcon", "ZuTwinkleLabel", th, any, QSize(30, 30), QSize(30, 30), "", "", 9);
        // custom output
        const char* cu = "ZuACActCustomForm";
        row(cu, "stackedWidget", "QStackedWidget", cu, any, QSize(0, 0), kMax, "", "", 0);
        // The parent is the page and not the stacked widget. findChild() searches the whole tree,
        // so widgets on a page that is not showing are found as well.
        row(cu, "label_PWMMin", "QLabel", "pagePWM", any, QSize(80, 25), QSize(100, 25), "LabMin", "", 0);
        row(cu, "label_PWMMax", "QLabel", "pagePWM", any, QSize(80, 30), QSize(100, 30), "LabMax", "", 0);
        row(cu, "label_PWMDirection", "QLabel", "pagePWM", any, QSize(80, 25), QSize(100, 30), "LabExDirection", "", 9);
        row(cu, "label_PWMUnLoad", "QLabel", "pagePWM", any, QSize(80, 25), QSize(100, 30), "LabUnLaod", "", 9);
        row(cu, "label_PWMMidUnit", "QLabel", "pagePWM", any, QSize(0, 0), QSize(20, QWIDGETSIZE_MAX), "\u00B5s", "",
            0);
        row(cu, "label_PWMUnLoadRange", "QLabel", "pagePWM", any, QSize(64, 25), QSize(120, 25), "", "", 9);
        row(cu, "label_PWMNumRange", "QLabel", "pagePWM", any, QSize(64, 25), QSize(120, QWIDGETSIZE_MAX), "", "", 0);
        row(cu, "cmb_PWMDirectionValue", "ZuComboBox", "pagePWM", any, QSize(80, 25), QSize(100, 30), "", "", 9);
        row(cu, "spinBox_PWMMaxValue", "ZUSpinBox", "pagePWM", any, QSize(80, 25), QSize(100, 30), "", "", 9);
        row(cu, "label_SBUSExDirection", "QLabel", "pageSBUS", any, QSize(80, 25), QSize(100, 30), "LabExDirection", "",
            9);
        row(cu, "cmb_SBUSDirectonValue", "ZuComboBox", "pageSBUS", any, QSize(80, 25), QSize(100, 30), "", "", 9);
        row(cu, "label_SBUSUnLaodUnit", "QLabel", "pageSBUS", any, QSize(20, 25), QSize(20, 25), "\u00B5s", "", 9);
        row(cu, "btn_SBUSUpload", "ZuIconButton", "pageSBUS", any, QSize(60, 30), QSize(60, 30), "", "", 9);
        // aileron, flap, horizontal tail
        const char* ail = "ZuACActCHAILForm";
        // ZuIconButton here but QPushButton in the rudder and horizontal tail rows: the layouts
        // differ in the class of this button, and the table records that difference.
        row(ail, "btnDescMsgTip", "ZuIconButton", ail, any, QSize(25, 25), QSize(25, 25), "", "", 0);
        row(ail, "labelFlightBgImg", "QLabel", "widget", QRect(1, 50, 560, 245), QSize(560, 245), QSize(560, 245), "",
            "border-image: url(:/images/fwcontrol/act_l_ail_background.png);", 0);
        row(ail, "layoutWidgetSlider", "QWidget", "widget", QRect(300, 19, 121, 278), QSize(0, 0), kMax, "", "", 0);
        row(ail, "labelAILItem", "ZuRotateImgLabel", "widget", QRect(163, 49, 165, 245), QSize(165, 245),
            QSize(165, 245), "", "none", 0);
        row(ail, "labelMCRAIL", "QLabel", ail, any, QSize(0, 0), kMax, "LabAIL", "", 0);
        row(ail, "labelFlyWingTip", "QLabel", ail, any, QSize(0, 0), kMax, "LabConfirmFlyWingMaxRange", "", 0);
        row(ail, "btnTCRightRoll", "ZuMultiClickBtn", ail, any, h(100, 30), hMax(30), "BtnRightRoll", "orange", 10);
        row(ail, "btn_LeftAILDownload", "ZuIconButton", ail, any, QSize(60, 30), QSize(60, 30), "", "", 9);
        const char* fl = "ZuACActCHFlapForm";
        row(fl, "layoutWidgetSlider", "QWidget", "widget", QRect(318, 15, 121, 281), QSize(0, 0), kMax, "", "", 0);
        row(fl, "layoutWidgetSetBtn", "QWidget", "widget", QRect(420, 151, 181, 68), QSize(0, 0), kMax, "", "", 0);
        row(fl, "btnSetLIIPos", "ZuMultiClickBtn", "layoutWidgetSetBtn", any, h(60, 30), hMax(30), "BtnSetLIIPos",
            "blue", 0);
        row(fl, "spinBoxClosePos", "ZUSpinBox", "layoutWidgetSetBtn", any, QSize(60, 25), QSize(60, 25), "", "", 0);
        row(fl, "labelFlapItem", "ZuRotateImgLabel", "widget", QRect(188, 50, 165, 245), QSize(165, 245),
            QSize(165, 245), "", "none", 0);
        row(fl, "labelFlapII", "QLabel", "widget", QRect(270, 280, 81, 21), QSize(0, 0), kMax, "LabFlapII",
            "color: rgb(255, 208, 67);", 0);
        row(fl, "labelFlapITip", "QLabel", fl, any, QSize(0, 0), kMax, "LabFlapITip", "", 0);
        row(fl, "btn_FlapUpload", "ZuIconButton", fl, any, QSize(60, 30), QSize(60, 30), "", "", 9);
        const char* ht = "ZuACActCHHTailForm";
        row(ht, "btnDescMsgTip", "QPushButton", ht, any, QSize(25, 25), QSize(25, 25), "", "", 0);
        row(ht, "labelFlightBgImg", "QLabel", "widget", QRect(110, 50, 265, 245), QSize(265, 245), QSize(265, 245), "",
            "border-image: url(:/images/fwcontrol/act__htail_background.png);", 0);
        row(ht, "labelPitchItem", "ZuRotateImgLabel", "widget", QRect(289, 126, 50, 60), QSize(50, 60), QSize(50, 60),
            "", "none", 0);
        row(ht, "btnTCPush", "ZuMultiClickBtn", ht, any, h(100, 30), hMax(30), "BtnPush", "orange", 10);
        // camera trigger
        const char* ph = "ZuACActCHPhotoForm";
        row(ph, ph, "QWidget", "", QRect(0, 0, 635, 500), QSize(635, 500), QSize(650, 562), "", "", 0);
        row(ph, "btnSwtTrigger", "ZuMultiClickBtn", ph, any, h(80, 30), hMax(30), "BtnSwtTrigger", "blue", 0);
        row(ph, "stackedWidget_Trigger", "QStackedWidget", ph, any, QSize(0, 280), hMax(280), "", "", 0);
        row(ph, "labelLTDefaultPWM", "QLabel", "pageLevelTrigger", any, QSize(100, 25), QSize(100, 25), "LabDefaultPW",
            "", 0);
        row(ph, "spinBoxLTPhotoPWM", "ZUSpinBox", "pageLevelTrigger", any, h(100, 25), hMax(25), "", "", 0);
        row(ph, "labelExpoDelay", "QLabel", ph, any, h(80, 25), hMax(25), "LabExpoDeley", "", 0);
        row(ph, "labelHoldTimeUnit", "QLabel", ph, any, QSize(30, 25), QSize(30, 25), "ms", "", 0);
        // Names are looked up exactly as the layouts spell them, spinBoxHoleTime next to
        // labelHoldTimeUnit included. Correcting a spelling on one side makes findChild() return
        // null and the row fail.
        row(ph, "spinBoxHoleTime", "ZUSpinBox", ph, any, h(80, 25), hMax(25), "", "", 0);
        row(ph, "labelHoleTimeRange", "QLabel", ph, any, h(60, 25), hMax(25), "", "", 0);
        row(ph, "btnTCPhotoTen", "ZuMultiClickBtn", ph, any, h(100, 30), hMax(30), "BtnPhotoTen", "orange", 10);
        // elevator, steering wheel
        const char* pi = "ZuACActCHPitchForm";
        row(pi, "labelFlightBgImg", "QLabel", "widget", QRect(61, 45, 265, 245), QSize(265, 245), QSize(265, 245), "",
            "border-image: url(:/images/fwcontrol/act__pitch_background.png);", 0);
        // Only the width of this label is fixed; the maximum height is open. The flap and aileron
        // labels of the same 165 by 245 size are limited in both directions.
        row(pi, "labelPitchItem", "ZuRotateImgLabel", "widget", QRect(160, 49, 165, 245), QSize(165, 245),
            QSize(165, QWIDGETSIZE_MAX), "", "none", 0);
        row(pi, "btnSetBPos", "ZuMultiClickBtn", "layoutWidgetSetBtn", any, h(60, 30), hMax(30), "BtnSetB", "blue", 0);
        row(pi, "btnTCPull", "ZuMultiClickBtn", pi, any, h(100, 30), hMax(30), "BtnPull", "orange", 10);
        const char* sw = "ZuACActCHSteerWheelForm";
        row(sw, "labelFlightBgImg", "QLabel", "widget", QRect(70, -10, 460, 200), QSize(460, 200), QSize(460, 200), "",
            "border-image: url(:/images/fwcontrol/act_steerwhell_background.png);", 0);
        row(sw, "hSliderCtrlValue", "ZuSlider", "layoutWidgetSlider", any, QSize(245, 40), QSize(245, 40), "", "slider",
            0);
        row(sw, "layoutWidgetSetBtn", "QWidget", "widget", QRect(159, 230, 362, 63), QSize(0, 0), kMax, "", "", 0);
        row(sw, "btn_YawUpload", "ZuIconButton", sw, any, QSize(60, 30), QSize(60, 30), "", "", 9);
        // parachute, lift motor
        const char* pc = "ZuACActCHPrchtForm";
        row(pc, "hSliderCtrlValue", "ZuSlider", pc, any, QSize(420, 40), hMax(45), "", "slider", 0);
        row(pc, "btnSetClosePrcht", "ZuMultiClickBtn", pc, any, h(80, 30), hMax(30), "BtnSetClosePrcht", "blue", 0);
        row(pc, "spinBoxOpenPrcht", "ZUSpinBox", pc, any, h(80, 25), hMax(25), "", "", 0);
        // The parachute test buttons have a sheet of their own, which starts with the orange one
        // and also covers the disabled state; styles() checks both by rendering.
        row(pc, "btnTCOpenPrcht", "ZuMultiClickBtn", pc, any, h(100, 30), hMax(30), "BtnOpenPrcht", "prcht", 10);
        row(pc, "btnTCClosePrcht", "ZuMultiClickBtn", pc, any, h(100, 30), hMax(30), "BtnClosePrcht", "prcht", 10);
        const char* qp = "ZuACActCHQpMRotorForm";
        row(qp, qp, "QWidget", "", QRect(0, 0, 645, 500), QSize(645, 500), QSize(645, 562), "", "", 0);
        row(qp, "label_PWMMin", "QLabel", qp, any, QSize(80, 25), QSize(100, 25), "LabUnlockPulse", "", 0);
        row(qp, "label_PWMMinUnit", "QLabel", qp, any, QSize(20, 25), QSize(20, 25), "\u00B5s", "", 9);
        row(qp, "spinBox_PWMMinValue", "ZUSpinBox", qp, any, QSize(80, 25), QSize(100, 30), "", "", 9);
        row(qp, "label_PWMMinRange", "QLabel", qp, any, QSize(64, 25), QSize(120, QWIDGETSIZE_MAX), "", "", 0);
    }
    // Checks one table row on a freshly built form. The form is not shown, so no layout pass moves
    // anything and the geometry is what set-up assigned.
    void widgets()
    {
        QFETCH(QString, form);
        QFETCH(QString, name);
        QFETCH(QString, cls);
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QFETCH(QSize, min);
        QFETCH(QSize, max);
        QFETCH(QString, text);
        QFETCH(QString, style);
        QFETCH(int, points);
        Built b = make(form);
        // findChild() looks at descendants and not at the object itself, so a row for the form
        // needs its own branch.
        QWidget* w = name == form ? b.form.get() : b.form->findChild<QWidget*>(name);
        QVERIFY2(w, qPrintable(name));
        QCOMPARE(b.form->objectName(), form);
        QVERIFY2(isKind(w, cls), w->metaObject()->className());
        // The form's own row leaves the parent empty, since a top-level widget has no parent to
        // ask for a name.
        if (!parent.isEmpty()) QCOMPARE(w->parentWidget()->objectName(), parent);
        if (!geometry.isNull()) QCOMPARE(w->geometry(), geometry);
        QCOMPARE(w->minimumSize(), min);
        QCOMPARE(w->maximumSize(), max);
        QCOMPARE(shown(w), text);
        // Three cases: "none" demands an empty sheet, a key or a literal sheet must match in full,
        // and an empty column checks nothing. Buttons whose sheet is not listed therefore pass
        // whatever it is.
        if (style == "none")
            QVERIFY(w->styleSheet().isEmpty());
        else if (!style.isEmpty())
            QCOMPARE(w->styleSheet(), styleOf(style));
        if (points) QCOMPARE(w->font().pointSize(), points);
        // Test buttons must also use the shared font family. Both the size and the style key lead
        // here, so a row that omits one of them is still checked.
        if (points == 10 || style == "orange" || style == "prcht")
            QCOMPARE(w->font().family(), QString::fromUtf8(zuchannelstyle::fontFamily));
    }

    // Grid cells typed from the layout tables: row, column and spans.
    void cells_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("cell"); // x column, y row, width column span, height row span
        // Arguments come as row and column, but a QRect starts with x, so they are swapped: 0, 2,
        // 1, 2 becomes QRect(2, 0, 2, 1), that is column 2, row 0, two columns wide and one row
        // high.
        auto row = [](const char* form, const char* grid, const char* name, int r, int c, int rs = 1, int cs = 1) {
            QTest::addRow("%s/%s", form, name)
                << QString(form) << QString(grid) << QString(name) << QRect(c, r, cs, rs);
        };
        const char* yaw = "ZuACActCHYawForm";
        row(yaw, "gridLayout_3", "widget", 3, 1);
        row(yaw, "gLayout_slider", "hSliderCtrlValue", 0, 1);
        row(yaw, "gLayout_slider", "spinBoxCtrlValue", 0, 2, 1, 2);
        // Column 4 and not 3, because the spin box before it starts in column 2 and spans two.
        row(yaw, "gLayout_slider", "labelCtrlValueUnit", 0, 4);
        row(yaw, "gLayout_setBtn", "btnSetAPos", 0, 0);
        row(yaw, "gLayout_setBtn", "btnSetMidPos", 0, 2);
        row(yaw, "gLayout_setBtn", "btnSetBPos", 0, 4);
        row(yaw, "gLayout_setBtn", "spinBoxAPos", 1, 0);
        row(yaw, "gLayout_setBtn", "labelAPosUnit", 1, 1);
        row(yaw, "gLayout_setBtn", "spinBoxMidPos", 1, 2);
        row(yaw, "gLayout_setBtn", "labelMidUnit", 1, 3);
        row(yaw, "gLayout_setBtn", "spinBoxBPos", 1, 4);
        row(yaw, "gLayout_setBtn", "labelBPosUnit", 1, 5);
        const char* vt = "ZuACActCHVTrailForm";
        row(vt, "gLayout_slider", "spinBoxCtrlValue", 0, 0, 1, 2);
        row(vt, "gLayout_slider", "labelCtrlValueUnit", 0, 2);
        row(vt, "gLayout_slider", "verticalSliderCtrlValue", 1, 1);
        row(vt, "gLayout_setBtn", "btnSetAPos", 0, 0);
        row(vt, "gLayout_setBtn", "labelAPosUnit", 0, 1);
        row(vt, "gLayout_setBtn", "spinBoxAPos", 0, 2);
        row(vt, "gLayout_setBtn", "btnSetBPos", 2, 0);
        row(vt, "gLayout_setBtn", "spinBoxBPos", 2, 2);
        const char* th = "ZuACActCHThrottleForm";
        // The slider covers columns 2 to 7, so the rows below it can place a button in 3 and 4,
        // its unit in 5 and its box in 6 within the same width.
        row(th, "gridLayout", "hSliderCtrlValue", 0, 2, 1, 6);
        row(th, "gridLayout", "spinBoxCtrlValue", 0, 9);
        row(th, "gridLayout", "labelCtrlValueUnit", 0, 10);
        row(th, "gridLayout", "btnSetFlameout", 2, 3, 1, 2);
        row(th, "gridLayout", "labelFlameoutUnit", 2, 5);
        row(th, "gridLayout", "spinBoxFlameout", 2, 6);
        row(th, "gridLayout", "btnSetMinTHR", 3, 3, 1, 2);
        row(th, "gridLayout", "labelMinTHRUnit", 3, 5);
        row(th, "gridLayout", "spinBoxMinTHR", 3, 6);
        row(th, "gridLayout", "btnSetMaxTHR", 4, 3, 1, 2);
        row(th, "gridLayout", "labelSetMaxTHRUnit", 4, 5);
        row(th, "gridLayout", "spinBoxSetMaxTHR", 4, 6);
        const char* cu = "ZuACActCustomForm";
        row(cu, "gridLayout", "stackedWidget", 0, 0);
        row(cu, "gridLayout_10", "label_PWMNum", 1, 1);
        row(cu, "gridLayout_10", "spinBox_PWMNumValue", 1, 3);
        row(cu, "gridLayout_10", "label_PWMNumRange", 1, 4);
        row(cu, "gridLayout_10", "label_PWMMaxUnit", 2, 2);
        row(cu, "gridLayout_10", "spinBox_PWMMidValue", 3, 3);
        row(cu, "gridLayout_10", "label_PWMMinRange", 4, 4);
        row(cu, "gridLayout_10", "cmb_PWMDirectionValue", 5, 3);
        row(cu, "gridLayout_10", "label_PWMUnLoad", 7, 1);
        row(cu, "gridLayout_10", "label_PWMUnLoadUnit", 7, 2);
        row(cu, "gridLayout_10", "spinBox_PWMUnLoadValue", 7, 3);
        // The item in this cell is a nested layout and not a widget. cells() compares object
        // names, which works for both.
        row(cu, "gridLayout_2", "gridLayout_10", 2, 1);
        row(cu, "gridLayout_11", "label_SBUSNum", 0, 1);
        row(cu, "gridLayout_11", "label_SBUSMaxRange", 1, 4);
        row(cu, "gridLayout_11", "label_SBUSMidUnit", 2, 2);
        row(cu, "gridLayout_11", "spinBox_SBUSMinValue", 3, 3);
        row(cu, "gridLayout_11", "label_SBUSExDirection", 4, 1);
        row(cu, "gridLayout_11", "label_SBUSUnLaodUnit", 6, 2);
        row(cu, "gridLayout_11", "label_SBUSUnLoadRange", 6, 4);
        row(cu, "gridLayout_3", "gridLayout_11", 1, 1);
        // These three forms share the button block with the A, middle and B rows, so a change to
        // one layout that is not made in the others fails here.
        for (const char* f : { "ZuACActCHAILForm", "ZuACActCHHTailForm", "ZuACActCHPitchForm" }) {
            row(f, "gLayout_setBtn", "btnSetAPos", 0, 0);
            row(f, "gLayout_setBtn", "labelMidUnit", 1, 1);
            row(f, "gLayout_setBtn", "spinBoxBPos", 2, 2);
            row(f, "gLayout_slider", "spinBoxCtrlValue", 0, 0, 1, 2);
            row(f, "gLayout_slider", "verticalSliderCtrlValue", 1, 1);
            row(f, "gridLayout_3", "horizontalLayout_6", 7, 0, 1, 2);
        }
        const char* fl = "ZuACActCHFlapForm";
        row(fl, "gridLayout", "btnSetClosePos", 0, 0);
        row(fl, "gridLayout", "labelClosePosUnit", 0, 1);
        row(fl, "gridLayout", "spinBoxClosePos", 0, 2);
        row(fl, "gridLayout", "btnSetLIIPos", 1, 0);
        row(fl, "gridLayout", "spinBoxLIIPos", 1, 2);
        const char* ph = "ZuACActCHPhotoForm";
        row(ph, "gridLayout", "stackedWidget_Trigger", 2, 0);
        row(ph, "gridLayout_2", "gridLayout_EdgeTrigger", 1, 1);
        row(ph, "gridLayout_3", "labelLTDefaultPWM", 1, 1);
        row(ph, "gridLayout_3", "labelLTDefaultPWMUnit", 1, 2);
        row(ph, "gridLayout_3", "spinBoxLTDefaultPWM", 1, 3);
        row(ph, "gridLayout_3", "labelLTPhotoPWM", 2, 1);
        row(ph, "gridLayout_3", "spinBoxLTPhotoPWM", 2, 3);
        const char* sw = "ZuACActCHSteerWheelForm";
        row(sw, "gLayout_slider", "hSliderCtrlValue", 0, 1);
        row(sw, "gLayout_slider", "labelCtrlValueUnit", 0, 4);
        row(sw, "gLayout_setBtn", "btnSetBPos", 0, 4);
        row(sw, "gLayout_setBtn", "labelBPosUnit", 1, 5);
        const char* pc = "ZuACActCHPrchtForm";
        row(pc, "gridLayout", "hSliderCtrlValue", 0, 2, 1, 6);
        row(pc, "gridLayout", "spinBoxCtrlValue", 0, 9);
        row(pc, "gridLayout", "btnSetClosePrcht", 2, 3, 1, 2);
        row(pc, "gridLayout", "labelClosePrchtUnit", 2, 5);
        row(pc, "gridLayout", "spinBoxClosePrcht", 2, 6);
        row(pc, "gridLayout", "btnSetOpenPrcht", 3, 3, 1, 2);
        row(pc, "gridLayout", "spinBoxOpenPrcht", 3, 6);
        row(pc, "gridLayout_2", "gridLayout", 3, 0);
        row(pc, "gridLayout_2", "horizontalLayout_4", 7, 0);
        const char* qp = "ZuACActCHQpMRotorForm";
        row(qp, "gridLayout", "horizontalLayout", 1, 1);
        row(qp, "gridLayout", "horizontalLayout_3", 3, 0, 1, 3);
    }
    // Finds the named item in the grid and compares its cell and spans. The grid is searched by
    // item index, since getItemPosition() takes an index and not a widget.
    void cells()
    {
        QFETCH(QString, form);
        QFETCH(QString, grid);
        QFETCH(QString, name);
        QFETCH(QRect, cell);
        Built b = make(form);
        auto* g = b.form->findChild<QGridLayout*>(grid);
        QVERIFY2(g, qPrintable(grid));
        int found = -1;
        for (int i = 0; i < g->count(); ++i) {
            QLayoutItem* it = g->itemAt(i);
            // The cast gives both branches the common type QObject, so a widget and a nested
            // layout can be compared by name. A spacer item is neither, which leaves o null, and
            // the next line skips it.
            const QObject* o = it->widget() ? static_cast<QObject*>(it->widget()) : it->layout();
            if (o && o->objectName() == name) found = i;
        }
        // Must come before the position query: with -1 the four ints below would stay
        // uninitialised.
        QVERIFY2(found >= 0, qPrintable(name));
        int r, c, rs, cs;
        g->getItemPosition(found, &r, &c, &rs, &cs);
        // Put together in the same swapped order as in cells_data(): column, row, column span, row
        // span.
        QCOMPARE(QRect(c, r, cs, rs), cell);
    }

    // Rows of widgets, left to right (spacers left out).
    void rows_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("names");
        // The top bar that seven forms have in common. Throttle, parachute and camera forms have
        // bars of their own and are listed one by one after the loop.
        const QStringList bar { "labelConfirmTip", "btnConfirmStandBy", "labelDirectionTip", "btnReverse",
            "btnDescMsgTip" };
        for (const char* f : { "ZuACActCHYawForm", "ZuACActCHVTrailForm", "ZuACActCHAILForm", "ZuACActCHFlapForm",
                 "ZuACActCHHTailForm", "ZuACActCHPitchForm", "ZuACActCHSteerWheelForm" })
            QTest::addRow("%s/bar", f) << QString(f) << "horizontalLayout" << bar;
        QTest::newRow("throttle/bar") << "ZuACActCHThrottleForm"
                                      << "horizontalLayout"
                                      << QStringList { "labelConfirmTip", "btnConfirmStandBy", "labelEngineTip",
                                             "btnSwtEngne", "btnDescMsgTip" };
        QTest::newRow("parachute/bar") << "ZuACActCHPrchtForm"
                                       << "horizontalLayout"
                                       << QStringList { "labelConfirmTip", "btnConfirmStandBy", "btnDescMsgTip" };
        QTest::newRow("photo/bar") << "ZuACActCHPhotoForm"
                                   << "horizontalLayout" << QStringList { "labelTrigger", "btnSwtTrigger" };
        // Order is part of the check, here yaw before pitch. The aileron row has its aileron rate
        // before the pitch rate and a tip label after it.
        QTest::newRow("vtail/transfer") << "ZuACActCHVTrailForm"
                                        << "horizontalLayout_3"
                                        << QStringList { "labelMixCtrlR", "labelMCRYaw", "spinBoxMCRYaw",
                                               "labelMCRPitch", "spinBoxMCRPitch", "label_VTrailRxDataIcon",
                                               "btn_VTrailDownload", "btn_VTrailUpload" };
        QTest::newRow("aileron/transfer")
            << "ZuACActCHAILForm"
            << "horizontalLayout_3"
            << QStringList { "labelMixCtrlR", "labelMCRAIL", "spinBoxMCRAIL", "labelMCRPitch", "spinBoxMCRPitch",
                   "labelFlyWingTip", "label_LeftAILRxDataIcon", "btn_LeftAILDownload", "btn_LeftAILUpload" };
        QTest::newRow("flap/transfer") << "ZuACActCHFlapForm"
                                       << "horizontalLayout_3"
                                       << QStringList { "labelFlapITip", "label_LeftFlapRxDataIcon", "btn_FlapDownload",
                                              "btn_FlapUpload" };
        QTest::newRow("custom/sbus transfer")
            << "ZuACActCustomForm"
            << "horizontalLayout_4" << QStringList { "label_SBUSRxDataIcon", "btn_SBUSDownload", "btn_SBUSUpload" };
        QTest::newRow("vtail/test") << "ZuACActCHVTrailForm"
                                    << "horizontalLayout_6"
                                    << QStringList { "labelTestCmd", "btnTCPull", "btnTCPush", "btnTCLeftTurn",
                                           "btnTCRightTurn" };
        // Roll comes before push and pull here, while the V-tail row begins with pull and push.
        // The orders are taken form by form and are not meant to agree.
        QTest::newRow("aileron/test") << "ZuACActCHAILForm"
                                      << "horizontalLayout_6"
                                      << QStringList { "labelTestCmd", "btnTCLeftRoll", "btnTCRightRoll", "btnTCPush",
                                             "btnTCPull" };
        QTest::newRow("elevator/test") << "ZuACActCHPitchForm"
                                       << "horizontalLayout_6"
                                       << QStringList { "labelTestCmd", "btnTCPush", "btnTCPull" };
        QTest::newRow("wheel/test") << "ZuACActCHSteerWheelForm"
                                    << "horizontalLayout_6"
                                    << QStringList { "labelTestCmd", "btnTCLeftTurn", "btnTCRightTurn" };
        QTest::newRow("parachute/test") << "ZuACActCHPrchtForm"
                                        << "horizontalLayout_4"
                                        << QStringList { "labelTestCmd", "btnTCOpenPrcht", "btnTCClosePrcht" };
        QTest::newRow("photo/times") << "ZuACActCHPhotoForm"
                                     << "horizontalLayout_2"
                                     << QStringList { "labelExpoDelay", "labelExpoDelayUnit", "spinBoxExpoDelay",
                                            "labelExpoDelayRange", "labelHoleTime", "labelHoldTimeUnit",
                                            "spinBoxHoleTime", "labelHoleTimeRange" };
        QTest::newRow("photo/test") << "ZuACActCHPhotoForm"
                                    << "horizontalLayout_4"
                                    << QStringList { "labelTestCmd", "btnTCPhotoOnce", "btnTCPhotoTen" };
        QTest::newRow("lift/pulse") << "ZuACActCHQpMRotorForm"
                                    << "horizontalLayout"
                                    << QStringList { "label_PWMMin", "label_PWMMinUnit", "spinBox_PWMMinValue",
                                           "label_PWMMinRange" };
        QTest::newRow("lift/transfer") << "ZuACActCHQpMRotorForm"
                                       << "horizontalLayout_3"
                                       << QStringList { "label_PWMRxDataIcon", "btn_PWMDownload", "btn_PWMUpload" };
    }
    // Compares the widget names of one box layout in item order. A surplus widget fails as well as
    // a missing one, because the complete list is compared.
    void rows()
    {
        QFETCH(QString, form);
        QFETCH(QString, layout);
        QFETCH(QStringList, names);
        Built b = make(form);
        auto* box = b.form->findChild<QBoxLayout*>(layout);
        QVERIFY2(box, qPrintable(layout));
        QStringList seen;
        // itemAt(i)->widget() is null for a spacer or a nested layout, so those are passed over
        // without shifting the order of the rest.
        for (int i = 0; i < box->count(); ++i)
            if (QWidget* w = box->itemAt(i)->widget()) seen << w->objectName();
        QCOMPARE(seen, names);
    }

    // States the layouts set: disabled live box, enabled sliders, ranges, pages, empty grids.
    void initialStates()
    {
        // Goes through all forms. Most checks apply to a widget only if the form has it, so a
        // missing widget passes here; that it exists is the business of the table tests.
        for (const QString& cls : makers().keys()) {
            Built b = make(cls);
            if (auto* box = b.form->findChild<ZUSpinBox*>("spinBoxCtrlValue")) {
                // The live value box starts disabled but not read-only. Enabling it is thus enough
                // to make it editable, and setValue() works on it even while it is disabled.
                QVERIFY2(!box->isEnabled(), qPrintable(cls));
                QCOMPARE(box->focusPolicy(), Qt::NoFocus);
                QCOMPARE(box->alignment(), Qt::AlignRight | Qt::AlignVCenter);
                QVERIFY(!box->isReadOnly());
                // 99 and step 1 are the QSpinBox defaults, meaning that the layouts set no range.
                // The horizontal tail layout alone states 2500 and a step of 2.
                QCOMPARE(box->maximum(), cls == "ZuACActCHHTailForm" ? 2500 : 99);
                QCOMPARE(box->singleStep(), cls == "ZuACActCHHTailForm" ? 2 : 1);
            }
            for (auto* s : b.form->findChildren<ZuSlider*>()) {
                QVERIFY2(s->isEnabled(), qPrintable(cls));
                QCOMPARE(s->value(), 0);
                // The object name tells the direction: hSliderCtrlValue is horizontal and any
                // other slider in these forms must be vertical.
                QCOMPARE(s->orientation(), s->objectName() == "hSliderCtrlValue" ? Qt::Horizontal : Qt::Vertical);
            }
            // The mixing rates are shown for reading only: disabled, read-only and limited to 0 to
            // 100. Forms without such a box return null and are skipped.
            for (const char* mix : { "spinBoxMCRAIL", "spinBoxMCRPitch", "spinBoxMCRYaw" }) {
                if (auto* box = b.form->findChild<ZUSpinBox*>(mix)) {
                    QVERIFY(!box->isEnabled());
                    QVERIFY(box->isReadOnly());
                    QCOMPARE(box->minimum(), 0);
                    QCOMPARE(box->maximum(), 100);
                }
            }
            for (auto* sw : b.form->findChildren<QStackedWidget*>())
                QCOMPARE(sw->currentIndex(), 0);
            for (auto* cmb : b.form->findChildren<ZuComboBox*>())
                QCOMPARE(cmb->count(), 0);
            // Labels whose names end in Range have no text in the layout. retranslation() checks
            // that the caption refresh leaves them empty too.
            for (auto* l : b.form->findChildren<QLabel*>()) {
                if (l->objectName().endsWith("Range")) QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
            }
            if (auto* tip = b.form->findChild<QAbstractButton*>("btnDescMsgTip")) {
                QVERIFY(!tip->icon().isNull());
                QCOMPARE(tip->iconSize(), QSize(25, 25));
            }
        }
        Built photo = make("ZuACActCHPhotoForm");
        auto* edge = photo.form->findChild<QGridLayout*>("gridLayout_EdgeTrigger");
        QVERIFY(edge);
        // This grid exists in the layout but holds no items. The test pins that down, so placing a
        // widget there in the layout itself would fail.
        QCOMPARE(edge->count(), 0);
        auto* trig = photo.form->findChild<QStackedWidget*>("stackedWidget_Trigger");
        // Switches to the second page before showing. The height must be 280 there too, since
        // minimum and maximum are both 280, whichever page is up. show() is needed because the
        // layout assigns real sizes only then.
        trig->setCurrentIndex(1);
        photo.form->show();
        QCOMPARE(trig->height(), 280);
        QCOMPARE(trig->widget(0)->objectName(), QString("pageSpecTrigger"));
        Built custom = make("ZuACActCustomForm");
        QCOMPARE(custom.form->findChild<QStackedWidget*>("stackedWidget")->currentWidget()->objectName(),
            QString("pagePWM"));
    }

    // Children of the picture area, bottom to top.
    void stacking_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QStringList>("order");
        // Background picture first, then the two control strips, then whatever lies on top of
        // them. Should the picture move later in the list, it would cover the slider and the
        // buttons.
        const QStringList common { "labelFlightBgImg", "layoutWidgetSlider", "layoutWidgetSetBtn" };
        QTest::newRow("rudder") << "ZuACActCHYawForm" << (common + QStringList { "labelYawItem" });
        QTest::newRow("vtail") << "ZuACActCHVTrailForm" << (common + QStringList { "label", "label_2" });
        QTest::newRow("aileron") << "ZuACActCHAILForm" << (common + QStringList { "labelAILItem" });
        // The exception: its labelFlapII lies beneath the background picture, and the moving flap
        // lies between the slider strip and the buttons.
        QTest::newRow("flap") << "ZuACActCHFlapForm"
                              << QStringList { "labelFlapII", "labelFlightBgImg", "layoutWidgetSlider", "labelFlapItem",
                                     "layoutWidgetSetBtn" };
        QTest::newRow("htail") << "ZuACActCHHTailForm" << (common + QStringList { "labelPitchItem" });
        QTest::newRow("elevator") << "ZuACActCHPitchForm" << (common + QStringList { "labelPitchItem" });
        QTest::newRow("wheel") << "ZuACActCHSteerWheelForm" << (common + QStringList { "labelYawItem" });
    }
    // QObject lists children in order of creation, and for sibling widgets this is also the
    // stacking order from bottom to top. Reordering widgets in a layout therefore changes what
    // covers what.
    void stacking()
    {
        QFETCH(QString, form);
        QFETCH(QStringList, order);
        Built b = make(form);
        auto* area = b.form->findChild<QWidget*>("widget");
        QVERIFY(area);
        QStringList seen;
        // The list of children can also hold objects that are no widgets, such as layouts; they
        // take no part in stacking and are left out.
        for (QObject* c : area->children())
            if (c->isWidgetType()) seen << c->objectName();
        QCOMPARE(seen, order);
    }

    // A preset object name survives; no set-up prints a parse or connect warning.
    void setUp()
    {
        // Must exist before the first form, because a warning printed during set-up is lost if the
        // handler is not yet in place.
        WarningGuard guard;
        for (const QString& cls : makers().keys()) {
            Built b = make(cls, QStringLiteral("presetName"));
            QCOMPARE(b.form->objectName(), QString("presetName"));
            // Showing the form polishes its widgets, and this is when their style sheets are
            // applied and parse errors are printed. Without it a bad sheet could pass unseen.
            b.form->show();
            QCoreApplication::processEvents();
            // The title is the source key made from the class name without its first two letters:
            // ZuACActCHYawForm gives WndACActCHYawForm. It comes from the class and not from the
            // preset object name.
            QCOMPARE(b.form->windowTitle(), "Wnd" + QString(cls).remove(0, 2));
        }
        // The forms above are plain QWidgets without on_ slots, so they cannot cause a connect
        // warning. These three have slots and let the connection by name run for real.
        RudderSlots r;
        ElevatorSlots e;
        CustomSlots c;
        QVERIFY2(guard.messages.isEmpty(), qPrintable(guard.messages.join('\n')));
    }

    void autoConnect()
    {
        // The names must exist in the form, as the result of findChild() is used unchecked.
        // click() does nothing on a disabled button, so the test also relies on these being
        // enabled.
        auto clickAll = [](QWidget* f, const QStringList& names) {
            for (const QString& n : names)
                f->findChild<QAbstractButton*>(n)->click();
        };
        RudderSlots r;
        clickAll(
            &r, { "btn_YawDownload", "btn_YawUpload", "btnSetAPos", "btnSetMidPos", "btnSetBPos", "btnDescMsgTip" });
        // The slider starts at 0, which lies inside the new range, so this call changes no value
        // and records nothing. setValue(5) then gives exactly one valueChanged.
        r.ui.hSliderCtrlValue->setRange(0, 10);
        r.ui.hSliderCtrlValue->setValue(5);
        // Stands in for a mouse press and release: setSliderDown() emits sliderPressed and
        // sliderReleased itself, without any mouse events.
        r.ui.hSliderCtrlValue->setSliderDown(true);
        r.ui.hSliderCtrlValue->setSliderDown(false);
        // The box is disabled in the layout, yet a value set by code still emits valueChanged.
        // editingFinished normally comes from user input, so the next line emits it directly.
        r.ui.spinBoxCtrlValue->setValue(7);
        emit r.ui.spinBoxCtrlValue->editingFinished();
        // none of these reach an on_ slot
        emit r.ui.btnReverse->onMultiClickEvent();
        emit r.ui.btnConfirmStandBy->stateChanged(true);
        emit r.ui.spinBoxCtrlValue->sigSpinBoxUpPressed();
        // Lists the slots in the order of the actions above. As the lists must be equal, a slot
        // fired by one of the three signals emitted last would show up as a surplus entry.
        QCOMPARE(r.hits,
            QStringList({ "on_btn_YawDownload_clicked", "on_btn_YawUpload_clicked", "on_btnSetAPos_clicked",
                "on_btnSetMidPos_clicked", "on_btnSetBPos_clicked", "on_btnDescMsgTip_clicked",
                "on_hSliderCtrlValue_valueChanged", "on_hSliderCtrlValue_sliderPressed",
                "on_hSliderCtrlValue_sliderReleased", "on_spinBoxCtrlValue_valueChanged",
                "on_spinBoxCtrlValue_editingFinished" }));
        ElevatorSlots e;
        // btnTCPush and btnReverse are clicked too but have no on_ slot, so just the two transfer
        // buttons and the slider may appear in the result.
        clickAll(&e, { "btn_PitchDownload", "btn_PitchUpload", "btnTCPush", "btnReverse" });
        e.ui.verticalSliderCtrlValue->setRange(0, 10);
        e.ui.verticalSliderCtrlValue->setValue(3);
        QCOMPARE(e.hits,
            QStringList({ "on_btn_PitchDownload_clicked", "on_btn_PitchUpload_clicked",
                "on_verticalSliderCtrlValue_valueChanged" }));
        CustomSlots c;
        clickAll(&c, { "btn_PWMDownload", "btn_PWMUpload", "btn_SBUSDownload", "btn_SBUSUpload" });
        // Changes a value box for which the form has no slot; the four button entries must stay
        // the only ones.
        c.ui.spinBox_PWMNumValue->setValue(3);
        QCOMPARE(c.hits,
            QStringList({ "on_btn_PWMDownload_clicked", "on_btn_PWMUpload_clicked", "on_btn_SBUSDownload_clicked",
                "on_btn_SBUSUpload_clicked" }));
    }

    // Every declared on_ slot of each test form fires from a real signal of its widget, in
    // declaration order; the multi-click, switch and arrow signals reach none of them.
    void autoConnectAll_data()
    {
        QTest::addColumn<QString>("form");
        for (const char* f : { "RudderSlots", "VTailSlots", "ThrottleSlots", "CustomSlots", "AileronSlots", "FlapSlots",
                 "HTailSlots", "PhotoSlots", "ElevatorSlots", "WheelSlots", "ParachuteSlots", "LiftMotorSlots" })
            QTest::newRow(f) << QString(f);
    }
    // Derives the expected calls from the slot names themselves, so a recorder form needs no list
    // of its own. First each slot is fired through its widget, then signals without a slot are
    // emitted to see that nothing more arrives.
    void autoConnectAll()
    {
        QFETCH(QString, form);
        WarningGuard guard;
        std::unique_ptr<SlotRecorder> w;
        // At most one line matches. A name in the data table that is missing here leaves w null
        // and fails at the QVERIFY below, so a new recorder form has to be added in both places.
        if (form == "RudderSlots") w.reset(new RudderSlots);
        if (form == "VTailSlots") w.reset(new VTailSlots);
        if (form == "ThrottleSlots") w.reset(new ThrottleSlots);
        if (form == "CustomSlots") w.reset(new CustomSlots);
        if (form == "AileronSlots") w.reset(new AileronSlots);
        if (form == "FlapSlots") w.reset(new FlapSlots);
        if (form == "HTailSlots") w.reset(new HTailSlots);
        if (form == "PhotoSlots") w.reset(new PhotoSlots);
        if (form == "ElevatorSlots") w.reset(new ElevatorSlots);
        if (form == "WheelSlots") w.reset(new WheelSlots);
        if (form == "ParachuteSlots") w.reset(new ParachuteSlots);
        if (form == "LiftMotorSlots") w.reset(new LiftMotorSlots);
        QVERIFY(w);
        QVERIFY2(guard.messages.isEmpty(), qPrintable(guard.messages.join('\n')));
        // A reference, not a copy: it follows the list while the signals below add to it.
        const QStringList& hits = static_cast<SlotRecorder*>(w.get())->hits;
        QStringList expected;
        const QMetaObject* mo = w->metaObject();
        // methodOffset() skips the methods inherited from QWidget. SlotRecorder has no Q_OBJECT
        // and adds none, so the range covers just the slots of the recorder form.
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QString sig = QString::fromLatin1(mo->method(i).methodSignature());
            if (!sig.startsWith("on_")) continue;
            // Takes the name apart at its last underscore, because widget names contain
            // underscores too. For on_btn_YawDownload_clicked() the slot text drops the brackets,
            // the last underscore is at 18, the signal is clicked, and the name is the 15
            // characters from position 3: btn_YawDownload.
            const QString slot = sig.left(sig.indexOf('('));
            const QString signal = slot.mid(slot.lastIndexOf('_') + 1);
            const QString name = slot.mid(3, slot.lastIndexOf('_') - 3);
            QObject* o = w->findChild<QObject*>(name);
            QVERIFY2(o, qPrintable(name));
            if (signal == "clicked") {
                auto* b = qobject_cast<QAbstractButton*>(o);
                QVERIFY2(b, qPrintable(name));
                b->click();
            } else if (signal == "valueChanged") {
                // One step up from the current value, since setting the value it already has emits
                // nothing. The value must lie below the maximum for the same reason; these widgets
                // start at 0.
                if (auto* s = qobject_cast<QAbstractSlider*>(o))
                    s->setValue(s->value() + 1);
                else if (auto* b = qobject_cast<QSpinBox*>(o))
                    b->setValue(b->value() + 1);
            } else if (signal == "sliderPressed") {
                // Leaves the slider down for the sliderReleased slot that follows in the
                // declarations. Swapping the two slots in a recorder form would make the release
                // silent and the lists differ.
                qobject_cast<QAbstractSlider*>(o)->setSliderDown(true);
            } else if (signal == "sliderReleased") {
                qobject_cast<QAbstractSlider*>(o)->setSliderDown(false);
            } else if (signal == "editingFinished") {
                emit qobject_cast<QAbstractSpinBox*>(o)->editingFinished();
            } else {
                // A slot for a signal not handled here fails the test rather than going unfired,
                // so a new kind of slot needs a branch of its own above.
                QFAIL(qPrintable(sig));
            }
            expected << slot;
        }
        // Without this a form whose slots were not found at all would compare two empty lists and
        // pass.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(hits, expected);
        for (auto* b : w->findChildren<ZuMultiClickBtn*>())
            emit b->onMultiClickEvent();
        for (auto* s : w->findChildren<SwitchControl*>())
            emit s->stateChanged(true);
        // The arrow signals of the boxes have no on_ slots. The live box is left out of the value
        // change because it does have one, and that would rightly add an entry.
        for (auto* b : w->findChildren<ZUSpinBox*>()) {
            emit b->sigSpinBoxUpPressed();
            emit b->sigSpinBoxDownReleased();
            if (b->objectName() != "spinBoxCtrlValue") b->setValue(b->value() + 1); // no slot of their own
        }
        QCOMPARE(hits, expected);
    }

    // Under each language: unit texts and marks unchanged, captionless widgets empty, sizes kept.
    void retranslation_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en_US") << "en_US";
        QTest::newRow("zh_CN") << "zh_CN";
    }
    // Overwrites every caption, refreshes and looks at what came back. The marker text tells three
    // kinds apart: labels the refresh must leave alone, those it must clear, and those it must
    // translate.
    void retranslation()
    {
        QFETCH(QString, language);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(language)));
        // Installed before the forms are built, so set-up and refresh both use this language. The
        // translator is a local object and must be removed before later tests compare source keys.
        QCoreApplication::installTranslator(&translator);
        const QStringList empties { "btnDescMsgTip", "labelFlightBgImg", "labelYawItem", "labelPitchItem",
            "labelAILItem", "labelFlapItem" };
        for (const QString& cls : makers().keys()) {
            Built b = make(cls);
            // A translated text already stands here after set-up. Replacing it proves that the
            // check below sees the work of retranslate() and not what the build left behind.
            for (auto* l : b.form->findChildren<QLabel*>())
                l->setText("dirty");
            for (auto* btn : b.form->findChildren<QAbstractButton*>())
                btn->setText("dirty");
            b.retranslate();
            for (auto* l : b.form->findChildren<QLabel*>()) {
                const QString n = l->objectName();
                // unit labels and picture marks are set once, never by the caption refresh
                if (n.endsWith("Unit") || n == "label" || n == "label_2") {
                    QCOMPARE(l->text(), QString("dirty"));
                } else if (n.endsWith("Range") || n.endsWith("RxDataIcon") || empties.contains(n)) {
                    QVERIFY2(l->text().isEmpty(), qPrintable(cls + "/" + n));
                } else {
                    const QString t = l->text();
                    // The source keys of labels begin with Lab or, as in labPitch, with lab. A
                    // text that still begins so has no entry in the loaded language, and one that
                    // still says dirty was not refreshed.
                    QVERIFY2(!t.isEmpty() && t != "dirty" && !t.startsWith("Lab") && !t.startsWith("lab"),
                        qPrintable(cls + "/" + n + ": " + t));
                }
            }
            for (auto* btn : b.form->findChildren<QAbstractButton*>()) {
                const QString n = btn->objectName();
                // Transfer and tip buttons show just an icon, so the refresh has to clear the
                // marker text. The others need a translation, recognised by the missing Btn
                // prefix.
                if (n.endsWith("Download") || n.endsWith("Upload") || n == "btnDescMsgTip")
                    QVERIFY2(btn->text().isEmpty(), qPrintable(cls + "/" + n));
                else
                    QVERIFY2(btn->text() != "dirty" && !btn->text().startsWith("Btn"), qPrintable(cls + "/" + n));
            }
            QVERIFY(!b.form->windowTitle().startsWith("Wnd"));
            // Two families of forms: 645 wide and fixed, or 635 to 650. Longer captions in a
            // language must not change these limits, which are set by the layout and not by the
            // texts.
            const int w0 = b.form->minimumWidth(), w1 = b.form->maximumWidth();
            QVERIFY((w0 == 645 && w1 == 645) || (w0 == 635 && w1 == 650));
            QCOMPARE(b.form->minimumHeight(), 500);
            QCOMPARE(b.form->maximumHeight(), 562);
        }
        // unit texts and marks from a fresh build stay untranslated
        for (const QString& cls : makers().keys()) {
            // Built anew, because the labels of the forms above still hold the marker text where
            // the refresh does not touch them.
            Built b = make(cls);
            b.retranslate();
            for (auto* l : b.form->findChildren<QLabel*>()) {
                const QString n = l->objectName();
                // The hold time and delay of the camera form are in milliseconds, the pulse widths
                // in microseconds; no language may replace either text.
                if (n.endsWith("Unit"))
                    QVERIFY2(l->text() == QStringLiteral("\u00B5s") || l->text() == "ms", qPrintable(cls + "/" + n));
            }
            if (cls == "ZuACActCHVTrailForm") {
                QCOMPARE(b.form->findChild<QLabel*>("label")->text(), QString("A"));
                QCOMPARE(b.form->findChild<QLabel*>("label_2")->text(), QString("B"));
            }
        }
        // Later tests compare untranslated texts again. If a check above returns early, the
        // destructor of the local translator takes it out of the application instead.
        QCoreApplication::removeTranslator(&translator);
    }

    // Rendered: a disabled channel slider's handle turns grey; a disabled parachute test button #c6c6c6.
    void styles()
    {
        WarningGuard guard;
        Built pitch = make("ZuACActCHPitchForm");
        auto* slider = pitch.form->findChild<ZuSlider*>("verticalSliderCtrlValue");
        // Puts the handle halfway along the slider, well inside the column of pixels that is
        // scanned next.
        slider->setRange(0, 100);
        slider->setValue(50);
        pitch.form->show();
        // Collects the colours down the middle column, which crosses the handle of a vertical
        // slider. The mask drops the alpha byte, so an opaque 0xffffaa00 becomes 0xffaa00 and can
        // be compared with the colour in the sheet.
        auto handleColours = [slider] {
            const QImage img = slider->grab().toImage();
            QSet<QRgb> c;
            for (int y = 0; y < img.height(); ++y)
                c.insert(img.pixel(img.width() / 2, y) & 0xffffff);
            return c;
        };
        QVERIFY(handleColours().contains(0xffaa00));
        slider->setEnabled(false);
        QSet<QRgb> disabled = handleColours();
        // The orange must be gone and not just joined by grey, otherwise the disabled rule would
        // cover only part of the handle.
        QVERIFY(!disabled.contains(0xffaa00));
        QVERIFY(disabled.contains(0x9e9e9e));

        Built prcht = make("ZuACActCHPrchtForm");
        auto* test = prcht.form->findChild<QPushButton*>("btnTCOpenPrcht");
        prcht.form->show();
        test->setEnabled(false);
        // The same idea sideways: one row of pixels through the middle of the button. It crosses
        // the face and perhaps the letters, so the test asks whether a colour occurs and not
        // whether it is the only one.
        auto faceColours = [](QWidget* w) {
            const QImage img = w->grab().toImage();
            QSet<QRgb> c;
            for (int x = 0; x < img.width(); ++x)
                c.insert(img.pixel(x, img.height() / 2) & 0xffffff);
            return c;
        };
        QVERIFY(faceColours(test).contains(0xc6c6c6));
        // Back to enabled in the same form: the grey must vanish and the normal colour return, so
        // the sheet really follows the state.
        test->setEnabled(true);
        QVERIFY(!faceColours(test).contains(0xc6c6c6));
        QVERIFY(faceColours(test).contains(0xffc000));
        for (const char* form : { "ZuACActCHPitchForm", "ZuACActCHYawForm", "ZuACActCHPhotoForm" }) {
            Built b = make(form);
            for (auto* btn : b.form->findChildren<ZuMultiClickBtn*>()) {
                // Test buttons of the other forms must have no disabled rule of their own; that
                // look belongs to the parachute sheet. Checked on the sheet text, because there is
                // no fixed colour to look for.
                if (btn->objectName().startsWith("btnTC")) QVERIFY(!btn->styleSheet().contains(":disabled"));
            }
        }
        // The parachute sheet is the orange one with more appended, so a change to the common part
        // reaches both.
        QVERIFY(QString::fromUtf8(zuchannelstyle::parachuteTest).startsWith(zuchannelstyle::orangeTest));
        QCOMPARE(zuchannelstyle::testFont().pointSize(), 10);
        QCOMPARE(zuchannelstyle::indicatorFont().pointSize(), 9);
        QVERIFY2(guard.messages.isEmpty(), qPrintable(guard.messages.join('\n')));
    }

    void pictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const char* n : { "act_l_ail_background", "act_r_ail_background", "act_l_flywing_background",
                 "act_r_flywing_background", "act_l_flap_background", "act_r_flap_background" })
            QTest::newRow(n) << QString(n) << QSize(560, 245);
        QTest::newRow("htail") << "act__htail_background" << QSize(265, 245);
        QTest::newRow("pitch") << "act__pitch_background" << QSize(265, 245);
        // 457 wide, while the label that shows it is 460 by 200. A border-image is stretched to
        // its widget, so the two sizes need not agree.
        QTest::newRow("wheel") << "act_steerwhell_background" << QSize(457, 200);
        QTest::newRow("yaw") << "act_yaw_background" << QSize(460, 200);
        for (const char* n : { "act_l_vtail_background", "act_r_vtail_background", "act_l_tstrut_background",
                 "act_r_tstrut_background" })
            QTest::newRow(n) << QString(n) << QSize(345, 245);
        // Each moving surface has a normal and a selected picture of the same size, so switching
        // between them does not shift the drawing on the form.
        for (const char* st : { "normal", "selected" }) {
            QTest::addRow("setwing_%s", st) << QString("act_setwing_%1").arg(st) << QSize(150, 24);
            QTest::addRow("r_setwing_%s", st) << QString("act_r_setwing_%1").arg(st) << QSize(150, 24);
            QTest::addRow("small_%s", st) << QString("act_setwing_small_%1").arg(st) << QSize(44, 10);
            QTest::addRow("yaw_%s", st) << QString("act_yaw_setwing_%1").arg(st) << QSize(20, 78);
        }
        QTest::newRow("rising") << "risingedgephoto" << QSize(200, 200);
        QTest::newRow("falling") << "fallingedge" << QSize(200, 200);
    }
    // A null image means that the resource is missing or cannot be decoded. This matters because a
    // wrong path in a style sheet leaves just an empty area on the form.
    void pictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QImage img(":/images/fwcontrol/" + name + ".png");
        QVERIFY2(!img.isNull(), qPrintable(name));
        QCOMPARE(img.size(), size);
    }

    // The hinge side of a surface picture is where the forms rotate it.
    void hinges()
    {
        // Half transparent edge pixels do not count as covered, so smoothing along the outline
        // does not upset the probes.
        auto opaque = [](const QImage& i, int x, int y) { return qAlpha(i.pixel(x, y)) > 128; };
        const QImage l(":/images/fwcontrol/act_setwing_normal.png");
        // Probes near both ends, 6 pixels above the middle line: for the 150 by 24 picture these
        // are (2, 6), which must be covered, and (148, 6), which must be clear. A mirrored picture
        // would fail both.
        QVERIFY(opaque(l, 2, l.height() / 2 - 6) && !opaque(l, l.width() - 2, l.height() / 2 - 6));
        const QImage r(":/images/fwcontrol/act_r_setwing_normal.png");
        // The right-hand picture is the mirror image: covered near its right end at x = 147 and
        // clear at x = 1.
        QVERIFY(opaque(r, r.width() - 3, r.height() / 2 - 6) && !opaque(r, 1, r.height() / 2 - 6));
        const QImage y(":/images/fwcontrol/act_yaw_setwing_normal.png");
        // The rudder picture stands upright at 20 by 78, so the probes lie one above the other:
        // covered at (2, 2), clear at (2, 76).
        QVERIFY(opaque(y, 2, 2) && !opaque(y, 2, y.height() - 2));
        QCOMPARE(QImage(":/images/basic/infotips.png").size(), QSize(32, 32));
    }

    void edgeButtons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("shown");
        for (const char* n : { "risingedgephoto", "fallingedge" }) {
            const QString plain = QString(":/images/fwcontrol/%1.png").arg(n);
            QTest::addRow("%s", n) << plain << plain;
            // Given the path of a pressed picture, the button is expected to show the plain one,
            // so both rows of a pair have the same expected path.
            QTest::addRow("%s_pressed", n) << QString(":/images/fwcontrol/%1_pressed.png").arg(n) << plain;
        }
    }
    void edgeButtons()
    {
        QFETCH(QString, path);
        QFETCH(QString, shown);
        ZuPrivateSelectePrefPushButton b;
        b.setFixedSize(210, 210);
        b.setPicture(path, 1);
        // Looks for the path inside the style text. The plain path is no substring of the pressed
        // one, as .png follows the name directly, so the two cannot be mixed up.
        QVERIFY(b.pictureStyle().contains(shown));
        QVERIFY(!QImage(shown).isNull());
        b.show();
        const QImage img = b.grab().toImage();
        QSet<QRgb> colours;
        // Samples every third pixel at three quarters of the height. More than two colours means
        // that a picture was painted there; a flat face with a border would give fewer.
        for (int x = 0; x < img.width(); x += 3)
            colours.insert(img.pixel(x, img.height() * 3 / 4) & 0xffffff);
        QVERIFY(colours.size() > 2);
    }

    // One picture per layout for a person to look at.
    void screenshots()
    {
        // Saving does not create directories, so the target must exist first. mkpath() also
        // succeeds when it is already there.
        QDir().mkpath(KV_SHOT_DIR);
        QTranslator translator;
        QVERIFY(translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm")));
        QCoreApplication::installTranslator(&translator);
        for (const QString& cls : makers().keys()) {
            Built b = make(cls);
            // Events are processed after showing so that layout and styles are settled before the
            // form is grabbed.
            b.form->show();
            QCoreApplication::processEvents();
            const QImage img = b.form->grab().toImage();
            QSet<QRgb> colours;
            for (int y = 0; y < img.height(); y += 7)
                for (int x = 0; x < img.width(); x += 7)
                    colours.insert(img.pixel(x, y));
            // A coarse grid of every seventh pixel is enough to tell a drawn form from a blank
            // one. How it looks is left to the person viewing the pictures.
            QVERIFY2(colours.size() > 3, qPrintable(cls));
            // One file per form, named after the class in lower case, such as
            // zuacactchyawform.png. An existing picture is overwritten.
            QVERIFY(img.save(QStringLiteral(KV_SHOT_DIR "/%1.png").arg(cls.toLower())));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};
// The moc output included below has to come after the classes, since the Q_OBJECT types are
// defined in this source file and the generated code needs their full definitions.
KV_TEST(TestChannelFormLayouts)

#include "tst_channelformlayouts.moc"
