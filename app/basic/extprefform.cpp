// The widget tree of the extended-peripherals page.
#include "extprefparaform_p.h"

#include "zucontrols.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace extpref;

// The widget tree: three containers side by side in a grid (arranged per vehicle type), each
// group box with its help row, value grid and transfer row.
void ExtPrefParaForm::buildForm()
{
    setObjectName(QStringLiteral("ExtPrefParaForm"));
    // The grid is made first but filled last, because its cells take the three containers only
    // once they are built. It is kept in m_grid since both arrange functions move the containers
    // between its cells later.
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(10, 10, 10, 10);
    m_grid->setHorizontalSpacing(20);
    m_grid->setVerticalSpacing(10);

    // Stacks a help row, a value grid and a transfer row in one box. The grid goes back empty
    // through values, so the caller fills it once the box exists. The object names passed in are
    // lookup keys: the group descriptions, findChild and connectSlotsByName go by their exact
    // spelling, so a name changed here has to change there too.
    auto makeGroup = [](QWidget* parent, const char* name, const char* tipButton, const char* dot, const char* down,
                         const char* up, QGridLayout*& values) {
        auto* box = new ZuGroupBox(parent);
        box->setObjectName(QLatin1String(name));
        box->setAlignment(Qt::AlignCenter);
        box->setMinimumWidth(320);
        box->setMaximumWidth(350);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(5, 5, 5, 10);
        auto* help = new QHBoxLayout;
        // The stretch in front of the tip button pushes it to the right edge.
        help->addStretch();
        auto* tip = new ZuIconButton(box);
        tip->setObjectName(QLatin1String(tipButton));
        tip->setFixedSize(25, 25);
        tip->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));
        help->addWidget(tip);
        v->addLayout(help);
        values = new QGridLayout;
        values->setHorizontalSpacing(10);
        values->setVerticalSpacing(5);
        v->addLayout(values);
        // Spare height goes between the values and the transfer row, so the values stay at the top
        // and the buttons at the bottom.
        v->addStretch();
        auto* row = new QHBoxLayout;
        row->setSpacing(10);
        // This stretch and the one after the buttons share the spare width, which centres the dot
        // and both buttons.
        row->addStretch();
        auto* d = new ZuTwinkleLabel(box);
        d->setObjectName(QLatin1String(dot));
        d->setFixedSize(30, 30);
        d->setFrameShape(QFrame::Panel);
        row->addWidget(d);
        for (const char* b : { down, up }) {
            auto* btn = new ZuIconButton(box);
            btn->setObjectName(QLatin1String(b));
            btn->setFixedSize(60, 30);
            row->addWidget(btn);
        }
        row->addStretch();
        v->addLayout(row);
        return box;
    };
    // Labels are made without text; code that sets a caption later finds them by this object name.
    auto label = [](QWidget* parent, const QString& name) {
        auto* l = new QLabel(parent);
        l->setObjectName(name);
        l->setMinimumHeight(20);
        return l;
    };
    auto spin = [](QWidget* parent, const QString& name) {
        auto* s = new ZUSpinBox(parent);
        s->setObjectName(name);
        s->setMinimumSize(80, 25);
        return s;
    };
    auto combo = [](QWidget* parent, const QString& name) {
        auto* c = new ZuComboBox(parent);
        c->setObjectName(name);
        c->setMinimumSize(80, 25);
        return c;
    };
    // name, unit, value, range in columns 1 to 4 of a value grid.
    auto valueRow = [&](QGridLayout* g, QWidget* parent, int row, const char* name, const char* unit, QWidget* value,
                        const char* range) {
        g->addWidget(label(parent, QLatin1String(name)), row, 1);
        // A null unit or range leaves its cell empty while the value keeps column 3, so the rows
        // of one grid stay aligned.
        if (unit) g->addWidget(label(parent, QLatin1String(unit)), row, 2);
        g->addWidget(value, row, 3);
        if (range) g->addWidget(label(parent, QLatin1String(range)), row, 4);
    };
    // Columns 0 and lastColumn hold no widgets and share the spare width equally, so the filled
    // columns sit in the middle. With lastColumn 5, the filled ones are columns 1 to 4 of
    // valueRow.
    auto closeGrid = [](QGridLayout* g, int lastColumn) {
        g->setColumnStretch(0, 1);
        g->setColumnStretch(lastColumn, 1);
    };

    // The serial ports.
    QGridLayout* ports = nullptr;
    m_serialBox = makeGroup(this, "groupBox_GNCSPFunc", "btnExtGNCAPIParaTip", "label_GNCSPFuncRxDataIcon",
        "btn_GNCSPFuncDownload", "btn_GNCSPFuncUpload", ports);
    // makeGroup returns only the box, so the dot is fetched back by name to replace its Panel
    // frame. The name has to equal the one passed above, since the result is dereferenced at once.
    findChild<QLabel*>(QStringLiteral("label_GNCSPFuncRxDataIcon"))->setFrameShape(QFrame::Box);
    // Each label shares its row with its editor, so row moves on only after the editor is placed.
    // COM4 takes rows 0 to 2 and row 3 is a gap; COM5 takes rows 4 to 7 with its port type, and
    // row 8 is a gap; COM7 takes rows 9 to 11.
    int row = 0;
    for (int port : { 4, 5, 7 }) {
        if (row > 0) ports->setRowMinimumHeight(row++, 8);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1RxFun").arg(port)), row, 1);
        ports->addWidget(combo(m_serialBox, portBox(port, "RxFunValue")), row++, 2);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1TxFun").arg(port)), row, 1);
        ports->addWidget(combo(m_serialBox, portBox(port, "TxFunValue")), row++, 2);
        ports->addWidget(label(m_serialBox, QStringLiteral("label_Com%1BaudRate").arg(port)), row, 1);
        ports->addWidget(spin(m_serialBox, portBox(port, "Baud")), row++, 2);
        // The port-type row is built on every controller; the field's activeWhen condition ties it
        // to particular version codes.
        if (port == 5) {
            ports->addWidget(label(m_serialBox, QStringLiteral("label_Com5PortType")), row, 1);
            ports->addWidget(combo(m_serialBox, QStringLiteral("cmb_Com5PortTypeValue")), row++, 2);
        }
    }
    // Here the editors' column takes the spare width, where the other groups centre their columns
    // with closeGrid.
    ports->setColumnStretch(2, 1);

    // The engine frame: generator speed, tachometer, starter.
    m_tachFrame = new QFrame(this);
    // The frame carries its three groups as one unit, so an arrangement moves them with a single
    // grid item.
    m_tachFrame->setObjectName(QStringLiteral("groupFrameTach"));
    m_tachFrame->setFrameShape(QFrame::NoFrame);
    auto* tachCol = new QVBoxLayout(m_tachFrame);
    tachCol->setContentsMargins(0, 0, 0, 0);
    tachCol->setSpacing(5);
    // Every makeGroup call below overwrites g, and box is reused as well, so the rows of a group
    // must be added before the next group is made.
    QGridLayout* g = nullptr;
    QGroupBox* box = makeGroup(m_tachFrame, "groupBox_GpbGeneratorSpeed", "btnGenSpeedParaTip",
        "label_GeneratorSpeedDataIcon", "btn_GeneratorSpeedDownload", "btn_GeneratorSpeedUpload", g);
    valueRow(g, box, 1, "LabSignalSources", nullptr, combo(box, QStringLiteral("cmb_SignalSourcesValue")), nullptr);
    closeGrid(g, 5);
    tachCol->addWidget(box);
    box = makeGroup(m_tachFrame, "groupBox_TachometerPara", "btnTachmoeterParaTip", "label_TachometerRxDataIcon",
        "btn_TachometerDownload", "btn_TachometerUpload", g);
    valueRow(g, box, 1, "label_PinConfig", nullptr, combo(box, QStringLiteral("cmb_PinConfigValue")), nullptr);
    valueRow(g, box, 2, "label_FilterPara", nullptr, spin(box, QStringLiteral("spinBox_FilterParaValue")),
        "label_FilterParaRange");
    closeGrid(g, 5);
    tachCol->addWidget(box);
    box = makeGroup(m_tachFrame, "groupBox_ElectricStart", "btnEngineParaMsgTip", "label_StartEngineRxDataIcon",
        "btn_StartEngineDownload", "btn_StartEngineUpload", g);
    valueRow(g, box, 1, "label_PWM10ForSig", nullptr, combo(box, QStringLiteral("cmb_PWM10ForSigValue")), nullptr);
    closeGrid(g, 5);
    tachCol->addWidget(box);
    tachCol->addStretch();

    // The camera frame: camera control and the shutter actuator.
    m_cameraFrame = new QFrame(this);
    m_cameraFrame->setObjectName(QStringLiteral("groupFrameCamera"));
    auto* camCol = new QVBoxLayout(m_cameraFrame);
    camCol->setContentsMargins(0, 0, 0, 0);
    camCol->setSpacing(10);
    box = makeGroup(m_cameraFrame, "groupBox_CameraInfoCtrlPara", "btnCameraParaTip", "label_CameraInfoRxDataIcon",
        "btn_CameraInfoDownload", "btn_CameraInfoUpload", g);
    valueRow(g, box, 0, "label_FocusTime", "label_FocusTimeUnit", spin(box, QStringLiteral("spinBox_FocusTimeValue")),
        "label_FocusTimeRange");
    valueRow(g, box, 1, "label_RetainTime", "label_RetainTimeUnit",
        spin(box, QStringLiteral("spinBox_RetainTimeValue")), "label_RetainTimeRange");
    closeGrid(g, 5);
    camCol->addWidget(box);
    box = makeGroup(m_cameraFrame, "groupBox_GpbCameraInfoSignal", "btnCamerInfoSignalParaTip",
        "labe_CameraInfoSignalDataIcon", "btn_CameraInfoSignalDownload", "btn_CameraInfoSignalUpload", g);
    QSpinBox* num = spin(box, QStringLiteral("spinBox_NumValue"));
    // The channel is for display only: the user cannot edit it, but setValue still works on a
    // disabled box. updateGNCVerType finds it by name and puts 15 or 10 in it.
    num->setEnabled(false);
    num->setValue(10);
    valueRow(g, box, 0, "LabPWMNum", nullptr, num, nullptr);
    valueRow(g, box, 1, "LabMax", "label_Max1Unit", spin(box, QStringLiteral("spinBox_MaxValue")), "label_MaxRange");
    valueRow(g, box, 2, "LabMid", "label_Max2Unit", spin(box, QStringLiteral("spinBox_MidValue")), "label_MidRange");
    valueRow(g, box, 3, "LabMin", "label_Max3Unit", spin(box, QStringLiteral("spinBox_MinValue")), "label_MinRange");
    valueRow(g, box, 4, "LabExDirection", nullptr, combo(box, QStringLiteral("cmb_ExDirectonValue")), nullptr);
    valueRow(g, box, 5, "LabUnLaod", "label_UnLaodUnit", spin(box, QStringLiteral("spinBox_UnLaodValue")),
        "label_UnLaodRange");
    closeGrid(g, 5);
    camCol->addWidget(box);
    camCol->addStretch();

    // Before a protocol is set all three containers are shown.
    m_grid->addWidget(m_cameraFrame, 0, 0, 2, 1, Qt::AlignTop);
    m_grid->addWidget(m_serialBox, 0, 1, Qt::AlignTop);
    m_grid->addWidget(m_tachFrame, 1, 1, Qt::AlignTop);
    // Row 1 takes the spare height and the empty column 2 the spare width, which keeps the
    // containers at the top left. These factors belong to the grid, so they survive when the
    // arrange functions take the containers out and put them back.
    m_grid->setRowStretch(1, 1);
    m_grid->setColumnStretch(2, 1);
    // Has to come last: it connects the on_<name>_<signal> slots to children that already exist
    // and carry their names. A button created after this call would stay unconnected.
    QMetaObject::connectSlotsByName(this);
}
