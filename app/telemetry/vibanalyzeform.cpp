#include "vibanalyzeform.h"

#include "telemetrychartpanel.h"
#include "utilhelper.h"
#include "zucontrols.h"
#include "zufloattext.h"
#include "zulabels.h"
#include "zuspinbox.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonValue>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>

namespace {

const char kContext[] = "VIBAnalyzeForm";
const char* const kLowPassKeys[6] = { "IMUGryroXHertz", "IMUGryroYHertz", "IMUGryroZHertz", "IMUAccelerometerXHertz",
    "IMUAccelerometerYHertz", "IMUAccelerometerZHertz" };

float cutOff(const uchar* bytes, int i)
{
    float v;
    std::memcpy(&v, bytes + 4 * i, sizeof v);
    return v;
}

float largestGyroCutOff(const uchar* bytes)
{
    float g = cutOff(bytes, 0);
    for (int i = 1; i < 3; ++i)
        g = std::max(g, cutOff(bytes, i));
    return g;
}

// Sloshing suppression = 40 Hz minus the largest gyroscope cut-off; a largest cut-off of -1
// holds nothing to show. Setting it moves all three gyroscope cut-offs.
const ZuDerivedValue kSloshing = {
    [](const uchar* bytes, double& value) {
        const float g = largestGyroCutOff(bytes);
        if (std::fabs(double(g) + 1) <= 1e-7) return false;
        value = 40.0 - double(g);
        return true;
    },
    [](uchar* bytes, double value) {
        const float f = float(value);
        if (std::fabs((40.0 - double(largestGyroCutOff(bytes))) - double(f)) <= 1e-7) return false;
        const float g = 40.0f - f;
        for (int i = 0; i < 3; ++i)
            std::memcpy(bytes + 4 * i, &g, sizeof g);
        return true;
    },
};

QString issueText(const char* object, const char* key)
{
    return QStringLiteral("%1-%2: not a number").arg(QLatin1String(object), QLatin1String(key));
}

// The file object of a structure: found, not empty, with its "VerNo".
bool findObject(const QJsonObject& file, const char* name, QJsonObject& obj, int& version)
{
    bool found = false;
    obj = UtilHelper::instance()->findJsonObject(file, QLatin1String(name), &found);
    if (!found || obj.isEmpty() || !obj.contains(QStringLiteral("VerNo"))) return false;
    version = obj.value(QStringLiteral("VerNo")).toInt();
    return true;
}

// A byte value: decimal text or a JSON number, held to 0..255.
bool byteValue(const QJsonValue& v, quint8& out)
{
    double d = 0;
    if (v.isDouble()) {
        d = v.toDouble();
    } else {
        bool ok = false;
        d = v.toString().trimmed().toDouble(&ok);
        if (!ok) return false;
    }
    if (!std::isfinite(d)) return false;
    out = quint8(std::lround(qBound(0.0, d, 255.0)));
    return true;
}

bool floatValue(const QJsonValue& v, float& out)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<float>::max())) return false;
        out = float(d);
        return true;
    }
    return zuTextToFloat(v.toString(), out);
}

// The chart panels' own captions, translated in this page's context.
[[maybe_unused]] const char* const kPanelKeys[]
    = { QT_TRANSLATE_NOOP("VIBAnalyzeForm", "CbxAuto"), QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabMax"),
          QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabMin"), QT_TRANSLATE_NOOP("VIBAnalyzeForm", "BtnSet") };

const ChartPanelLayout kGyroPanel = { "cbxGypro", "lineEdit_GyproMaxSet", "lineEdit_GyproMinSet", "btnGyproSet",
    "label_GyproMaxValue", "label_GyproMinValue", "label_GyproVecValue", "VLayout_GyproInfoOscillogram",
    "label_GyproOscRangeMax", "label_GyproOscRangeMin", nullptr, nullptr, nullptr, "50.0", "-50.0", 3, 1,
    { "label_GyproX", "label_GyproY", "label_GyproZ" },
    { QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityX"),
        QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityY"),
        QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityZ") },
    { "background-color:rgba(255, 0, 0, 50%);", "background-color:rgba(0, 255, 0, 50%);",
        "background-color:rgba(0, 85, 255, 50%);" } };
const ChartPanelLayout kAccPanel = { "cbxAccXYZ", "lineEdit_AccXYZMaxSet", "lineEdit_AccXYZMinSet", "btnAccXYZSet",
    "label_AccXYZMaxValue", "label_AccXYZMinValue", "label_AngAccXYZVecValue", "VLayout_AccXYZInfoOscillogram",
    "label_AccXYZOscRangeMax", "label_AccXYZOscRangeMin", nullptr, nullptr, nullptr, "10", "-10", 3, 2,
    { "label_AngAccX", "label_AngAccY", "label_AngAccZ" },
    { QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccX"),
        QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccY"),
        QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabAngleVelocityAccZ") },
    { "background-color:rgba(255, 0, 0, 50%);", "background-color:rgba(0, 255, 0, 50%);",
        "background-color:rgba(0, 85, 255, 50%);" } };
const ChartPanelLayout kVertPanel = { "cbxVertVel", "lineEdit_VertVelMaxSet", "lineEdit_VertVelMinSet", "btnVertVelSet",
    "label_VertVelMaxValue", "label_VertVelMinValue", "label_VVAccVelVecValue", "VLayout_VertVelInfoOscillogram",
    "label_VertVelOscRangeMax", "label_VertVelOscRangeMin", nullptr, nullptr, nullptr, "2", "-2", 2, 2,
    { "label_VertAcc", "label_VertLiftVel", nullptr },
    { QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabVertAcc"), QT_TRANSLATE_NOOP("VIBAnalyzeForm", "LabVerticalLiftVel"),
        nullptr },
    { "background-color:rgba(255, 0, 0, 50%);", "background-color:rgba(0, 255, 0, 50%);", nullptr } };

} // namespace

VIBAnalyzeForm::VIBAnalyzeForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZUPrivateWidget(parent, looper)
    , m_help(this, QStringLiteral(":/resources/virbanalyze_%1_%2.html"), 550, 200)
{
    buildForm();

    // The page's tables: two structures in one group, moved as one chain.
    ZuParaStruct imuFilter { "IMUFilterPara", ImuFilterId, 2, QT_TRANSLATE_NOOP("VIBAnalyzeForm", "MsgIMUFilter"), 0,
        {
            ZuParaField(0, ZuWire::U8), // angular-rate filter: kept and sent back
            ZuParaField(1, ZuWire::U8)
                .shown("spinBox_VibSuppValue", "label_VibSupp", "label_VibSuppRange")
                .config("VibrateSuppression")
                .intRange(100, 0, 1),
        },
        {}, {} };
    ZuParaStruct lowPass { "IMULPFPara", ImuLowPassId, 24, QT_TRANSLATE_NOOP("VIBAnalyzeForm", "MsgIMULowPassedFilter"),
        0, {}, {}, {} };
    for (int i = 0; i < 6; ++i)
        lowPass.fields.push_back(ZuParaField(4 * i, ZuWire::F32)); // refused when not finite
    lowPass.fields.push_back(ZuParaField(0, ZuWire::F32)
                                 .shown("spinBox_VSSloshSuppValue", "label_VSSloshSupp", "label_VSSloshSuppRange")
                                 .config("SloshingSuppression")
                                 .doubleRange(99.99, 0, 2, 0.01)
                                 .derivedFrom(&kSloshing, false));

    // Departure: the page keeps its own copies and writes its own file objects.
    imuFilter.fromJson = [this](const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue) {
        QJsonObject obj;
        int version = 0;
        if (!findObject(file, "IMUFilter", obj, version)) return false;
        const char* keys[2] = { "IMUAnglarRate", "IMUAcceleration" };
        quint8 values[2];
        for (int i = 0; i < 2; ++i) {
            if (!obj.contains(QLatin1String(keys[i]))) return false;
            if (!byteValue(obj.value(QLatin1String(keys[i])), values[i])) {
                issue = issueText("IMUFilter", keys[i]);
                return false;
            }
        }
        std::memcpy(bytes, values, 2);
        valid = version > 0;
        if (realLoad) m_imuVersion = version;
        return true;
    };
    imuFilter.toJson = [this](const uchar* bytes, bool filled, QJsonObject& file) {
        QJsonObject obj;
        obj.insert(QStringLiteral("VerNo"), filled ? m_imuVersion : 0);
        obj.insert(QStringLiteral("IMUAnglarRate"), QString::number(bytes[0]));
        obj.insert(QStringLiteral("IMUAcceleration"), QString::number(bytes[1]));
        file.insert(QStringLiteral("IMUFilter"), obj);
    };
    lowPass.fromJson = [this](const QJsonObject& file, uchar* bytes, bool realLoad, bool& valid, QString& issue) {
        QJsonObject obj;
        int version = 0;
        if (!findObject(file, "IMULowPassedFilter", obj, version)) return false;
        float values[6];
        for (int i = 0; i < 6; ++i) {
            if (!obj.contains(QLatin1String(kLowPassKeys[i]))) return false;
            if (!floatValue(obj.value(QLatin1String(kLowPassKeys[i])), values[i]) || !std::isfinite(values[i])) {
                issue = issueText("IMULowPassedFilter", kLowPassKeys[i]);
                return false;
            }
        }
        std::memcpy(bytes, values, sizeof values);
        valid = version > 0;
        if (realLoad) m_lowPassVersion = version;
        return true;
    };
    lowPass.toJson = [this](const uchar* bytes, bool filled, QJsonObject& file) {
        QJsonObject obj;
        obj.insert(QStringLiteral("VerNo"), filled ? m_lowPassVersion : 0);
        for (int i = 0; i < 6; ++i)
            obj.insert(QLatin1String(kLowPassKeys[i]), zuFloatText(cutOff(bytes, i)));
        file.insert(QStringLiteral("IMULowPassedFilter"), obj);
    };

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = "MsgVIBAnalyzeForm";
    desc.configElement = "VIBAnalyzeForm";
    desc.structs = { imuFilter, lowPass };
    desc.groups = { { "groupBox_VIBSuppCtrlPara", "GpbVibSuppCtrlPara", "label_VIBSRxDataIcon", "btn_VIBSDownload",
        "btn_VIBSUpload", { ImuFilter, ImuLowPass } } };
    desc.batchGroups = { 0 };
    desc.options.storage = ZuTransferOptions::OwnCopies;
    desc.options.collect = ZuTransferOptions::PageCopy;
    desc.options.timer = true;
    desc.options.refusal = ZuTransferOptions::ResendRestoredThenFail;
    desc.log.downloadOk = "Successful to download vibration suupression parameter[0x%x]";
    desc.log.downloadFailed = "Failed to download vibration suupression parameter[0x%x]";
    desc.log.uploadRequest = "Upload Vibration Suppression parameter[%s][%s]";
    desc.log.uploadResult = "%s to upload vibration suupression  0x%x";

    m_kit = new ZuParaPageKit(this, *this, m_step, desc);
    m_kit->bindWidgets(kvconfigFile);
}

VIBAnalyzeForm::~VIBAnalyzeForm() = default;

void VIBAnalyzeForm::buildForm()
{
    setObjectName(QLatin1String(kContext));
    // The layout gives the page its minimum; it grows with the window.
    resize(824, 600);
    setWindowTitle(tr("MsgVIBAnalyzeForm"));
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);

    auto* charts = new QVBoxLayout;
    outer->addLayout(charts, 1); // the charts take the room a larger window gives
    struct PanelHost {
        const char* name;
        const ChartPanelLayout* desc;
        TelemetryChartPanel** panel;
    };
    const PanelHost hosts[] = { { "widget_GyproInfoOscillogram", &kGyroPanel, &m_gyro },
        { "widget_AccXYZInfoOscillogram", &kAccPanel, &m_acc },
        { "widget_VertVelInfoOscillogram", &kVertPanel, &m_vert } };
    for (const PanelHost& h : hosts) {
        auto* host = new QWidget(this);
        host->setObjectName(QLatin1String(h.name));
        host->setMinimumHeight(150);
        *h.panel = new TelemetryChartPanel(host, *h.desc, kContext);
        charts->addWidget(host);
    }

    auto* right = new QVBoxLayout;
    outer->addLayout(right, 0);
    auto* group = new ZuGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox_VIBSuppCtrlPara"));
    group->setTitle(tr("GpbVibSuppCtrlPara"));
    auto* grid = new QGridLayout(group);
    m_more = new QPushButton(group);
    m_more->setObjectName(QStringLiteral("btnVibSuppCtrlMore"));
    m_more->setFixedSize(25, 25);
    m_more->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));
    grid->addWidget(m_more, 0, 2, Qt::AlignRight);
    auto addRow = [&](int row, const char* caption, const char* key, QWidget* box, const char* rangeName) {
        auto* label = new QLabel(tr(key), group);
        label->setObjectName(QLatin1String(caption));
        grid->addWidget(label, row, 0);
        grid->addWidget(box, row, 1);
        auto* range = new QLabel(group);
        range->setObjectName(QLatin1String(rangeName));
        grid->addWidget(range, row, 2);
    };
    auto* slosh = new ZUDboubleSpinBox(group);
    slosh->setObjectName(QStringLiteral("spinBox_VSSloshSuppValue"));
    addRow(1, "label_VSSloshSupp", QT_TR_NOOP("LabSloshSupp"), slosh, "label_VSSloshSuppRange");
    auto* vib = new ZUSpinBox(group);
    vib->setObjectName(QStringLiteral("spinBox_VibSuppValue"));
    vib->setAlignment(Qt::AlignRight);
    vib->setFixedSize(80, 25);
    addRow(2, "label_VibSupp", QT_TR_NOOP("LabVibSupp"), vib, "label_VibSuppRange");
    right->addWidget(group);

    auto* buttons = new QHBoxLayout;
    auto* dot = new ZuTwinkleLabel(this);
    dot->setObjectName(QStringLiteral("label_VIBSRxDataIcon"));
    dot->setFixedSize(30, 30);
    auto* download = new ZuIconButton(this);
    download->setObjectName(QStringLiteral("btn_VIBSDownload"));
    download->setFixedSize(60, 30);
    download->setDownUpStyle(true);
    auto* upload = new ZuIconButton(this);
    upload->setObjectName(QStringLiteral("btn_VIBSUpload"));
    upload->setFixedSize(60, 30);
    upload->setDownUpStyle(false);
    buttons->addWidget(dot);
    buttons->addWidget(download);
    buttons->addWidget(upload);
    right->addLayout(buttons);
    right->addStretch();

    connect(download, &QPushButton::clicked, this, &VIBAnalyzeForm::on_btn_VIBSDownload_clicked);
    connect(upload, &QPushButton::clicked, this, &VIBAnalyzeForm::on_btn_VIBSUpload_clicked);
    connect(m_more, &QPushButton::clicked, this, &VIBAnalyzeForm::on_btnVibSuppCtrlMore_clicked);
}

void VIBAnalyzeForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    connect(this, &VIBAnalyzeForm::readyReadGNCMsg, this, &VIBAnalyzeForm::onReadGNCMsg, Qt::UniqueConnection);
    m_kit->setProtocol(protocol);
    m_help.setVehicleSuffix(vehicleTypeSuffix(tdu1(vehicleType())));
}

void VIBAnalyzeForm::handleMessage(const tdu1* msg, int len, bool ok)
{
    if (m_kit->handOver(msg, len, ok)) emit readyReadGNCMsg();
}

void VIBAnalyzeForm::onReadGNCMsg()
{
    m_kit->readOne();
}

void VIBAnalyzeForm::onTransTimeOut()
{
    m_kit->onTimeout();
}

bool VIBAnalyzeForm::applyIMUFilterPara(const uchar* data, int len, bool apply)
{
    return m_kit->apply(ImuFilter, data, len, apply);
}

bool VIBAnalyzeForm::applyIMULPFPara(const uchar* data, int len, bool apply)
{
    return m_kit->apply(ImuLowPass, data, len, apply);
}

void VIBAnalyzeForm::on_btn_VIBSDownload_clicked()
{
    m_kit->startDownload(0);
}

void VIBAnalyzeForm::on_btn_VIBSUpload_clicked()
{
    m_kit->startUpload(0);
}

int VIBAnalyzeForm::taskStepCount(bool isDownload)
{
    return m_kit->taskStepCount(isDownload);
}

void VIBAnalyzeForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    m_kit->setTaskMode(mode);
}

bool VIBAnalyzeForm::startTaskStep(bool isDownload, int step)
{
    return m_kit->startTaskStep(isDownload, step);
}

bool VIBAnalyzeForm::saveParaToFile(QJsonObject& json)
{
    ZUPrivateWidget::saveParaToFile(json);
    return m_kit->saveToJson(json);
}

bool VIBAnalyzeForm::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    return m_kit->loadFromJson(json, bRealLoad);
}

void VIBAnalyzeForm::retranslate()
{
    m_kit->retranslateGroups();
    if (auto* l = findChild<QLabel*>(QStringLiteral("label_VibSupp"))) l->setText(tr("LabVibSupp"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("label_VSSloshSupp"))) l->setText(tr("LabSloshSupp"));
    m_gyro->retranslate();
    m_acc->retranslate();
    m_vert->retranslate();
    m_help.toggle(m_more, true);
}

void VIBAnalyzeForm::on_btnVibSuppCtrlMore_clicked()
{
    m_help.toggle(m_more, false);
}

namespace {
qint16 i16At(const quint8* bytes, size_t offset)
{
    qint16 v;
    std::memcpy(&v, bytes + offset, sizeof v);
    return v;
}
} // namespace

// The rates and the vertical velocity sit at the same place in every family's high-rate part.
template <class Block> void VIBAnalyzeForm::plot(const Block& block)
{
    const quint8* hf = block.hfRecord;
    const quint8* extra = block.extraPart;
    m_gyro->addSamples(i16At(hf, offsetof(tMrHfTelemetry, angleVelocityX)) * 0.1,
        i16At(hf, offsetof(tMrHfTelemetry, angleVelocityY)) * 0.1,
        i16At(hf, offsetof(tMrHfTelemetry, angleVelocityZ)) * 0.1);
    const double az = i16At(extra, offsetof(tTelemetryGpsAdd, accelerationZ)) * 0.01;
    m_acc->addSamples(i16At(extra, offsetof(tTelemetryGpsAdd, accelerationX)) * 0.01,
        i16At(extra, offsetof(tTelemetryGpsAdd, accelerationY)) * 0.01, az);
    m_vert->addSamples(az, i16At(hf, offsetof(tMrHfTelemetry, velocityDown)) * 0.01);
}

void VIBAnalyzeForm::onDispatchTelemetry(DispatchedTelemetryData& record)
{
    switch (vehicleType()) {
    case PROTOCOL_FCS_MR:
        m_lastRecord = record;
        plot(m_lastRecord.mr);
        break;
    case PROTOCOL_FCS_FW:
        m_lastRecord = record;
        plot(m_lastRecord.fw);
        break;
    case PROTOCOL_FCS_QP:
        m_lastRecord = record;
        plot(m_lastRecord.qp);
        break;
    default:
        break;
    }
}
