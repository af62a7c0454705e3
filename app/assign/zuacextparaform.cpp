/*
 * Lays out three voltage combo boxes in code, then describes them to the parameter-page kit as one
 * structure, which travels through the functions of transport(). The widgets come first, because
 * the description refers to them by object name. A click on download or upload just starts a
 * transfer of the single group; from there the transport's functions build the request, unpack the
 * reply, send the bytes and read the acknowledgement. Batch steps and the parameter file are gated
 * on model 4 or 5.
 */
#include "zuacextparaform.h"

#include "zucontrols.h"
#include "zulabels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>
#include <cstring>

namespace {

const char kContext[] = "ZuACExtParaForm";

// The entries are the same in every language.
const std::vector<const char*> kVoltages
    = { QT_TRANSLATE_NOOP("ZuACExtParaForm", "3.3V"), QT_TRANSLATE_NOOP("ZuACExtParaForm", "5V") };

ZuParaField voltage(const char* member, const char* box, const char* caption)
{
    return ZuParaField::member(member).combo(box, caption, kVoltages);
}

} // namespace

// The functions capture nothing and work only on their arguments, so the returned object may
// outlive any form. Both parsers use -1 for a record the protocol could not decode.
ZuTransport ZuACExtParaForm::transport()
{
    ZuTransport t;
    t.replyId = ZUFcsProtocolBase::PWMVoltageReplyId;
    t.ackId = ZUFcsProtocolBase::PWMVoltageAckId;
    t.request = [](ZUFcsProtocolBase* p, int, uchar& len) { return p->readPWMVoltage(len); };
    // A reply of another length is still this structure's: its bytes fail the size check, so
    // the transfer ends as a failure instead of waiting.
    t.parseReply = [](ZUFcsProtocolBase* p, const uchar* rec, uchar* out) {
        // The second byte of the record is the payload length and the payload starts at the third,
        // which is why the copy below reads from rec + 2.
        const int n = rec[1];
        if (n == int(sizeof(tGNCPWMVoltage)))
            return p->respondReadPWMVoltage(rec, reinterpret_cast<tGNCPWMVoltage*>(out)) == 0 ? n : -1;
        // The copy is capped at the reply buffer, but the returned length is the one received. An
        // answer of 10 bytes is copied and reported as 10, so the size check sees the mismatch.
        std::memcpy(out, rec + 2, size_t(std::min(n, int(ZUFcsProtocolBase::CtrlParaReplyBuffer))));
        return n;
    };
    t.upload = [](ZUFcsProtocolBase* p, int, const uchar* bytes, int size, uchar& len) {
        // The command carries the full structure whatever size comes in. With 3 bytes given, the
        // rest go out as zeros; a longer input is cut at the structure's size, so neither case
        // reads or writes past the end.
        uchar data[sizeof(tGNCPWMVoltage)] = {};
        std::memcpy(data, bytes, size_t(std::min(size, int(sizeof data))));
        len = uchar(sizeof data);
        return p->setPWMVoltage(data, len);
    };
    t.parseAck = [](ZUFcsProtocolBase* p, const uchar* rec) {
        // An acknowledgement that decodes gives the controller's own result code, which stays
        // apart from the -1 of one that does not.
        uchar result = 0;
        return p->respondSetPWMVoltage(rec, &result) == 0 ? int(result) : -1;
    };
    return t;
}

ZuACExtParaForm::ZuACExtParaForm(QWidget* parent, MsgLooper* looper, const QString& kvconfigFile)
    : ZuParaPage(parent, looper)
    , m_help(this, QStringLiteral(":/resources/assign_extpara_%1.html"), 330, 0)
{
    // Must stay ahead of buildKit(): the description below names boxes, labels and buttons, and
    // those names exist only once the form is built.
    buildForm();

    const ZuParaStruct volt = ZuParaStruct::of("GNCPWMVoltage", VoltageGroup)
                                  .title(QT_TRANSLATE_NOOP("ZuACExtParaForm", "MsgGNCPWMVoltage"))
                                  .onRegistry()
                                  .on(transport())
                                  .inFileWhen(ZuGate::model4Or5())
                                  .with({ voltage("voltCfg0", "cmb_PWMVOLTCH18Value", "label_PWMVOLT19"),
                                      voltage("voltCfg1", "cmb_PWMVOLTCH914Value", "label_PWMVOLT914"),
                                      voltage("voltCfg2", "cmb_PWMVOLTCHPhotoValue", "label_PWMVOLTPhoto") });

    ZuParaPageDesc desc;
    desc.context = kContext;
    desc.titleKey = QT_TRANSLATE_NOOP("ZuACExtParaForm", "WndExtParaForm");
    desc.configElement = "ZuACExtParaForm";
    desc.structs = { volt };
    // The last entry lists indexes into desc.structs, and VoltageGroup is the index into
    // desc.groups. Adding or reordering entries means changing the enums in the header with them.
    desc.groups = { { "groupBox_PWMVOLT", QT_TRANSLATE_NOOP("ZuACExtParaForm", "GpbPWMVoltPara"),
        "label_PWMVOLTRxDataIcon", "btn_PWMVOLTDownload", "btn_PWMVOLTUpload", { Voltage } } };
    desc.batchGroups = { VoltageGroup };
    // The gate here covers the batch steps and the one on the structure covers the file; the
    // page's own two buttons pass through neither setting.
    const std::vector<ZuBatchStep> steps = { ZuBatchStep::ofGroup(VoltageGroup).gatedBy(ZuGate::model4Or5()) };
    desc.downloadSteps = steps;
    desc.uploadSteps = steps;
    // Bytes 0 to 2 from the page, the rest as the registry holds them; no timer of its own.
    desc.options.failedDownload = ZuTransferOptions::BackToIdle;
    desc.options.refusedTextKey = QT_TRANSLATE_NOOP("ZuACExtParaForm", "MsgUploadingPWMVoltageFailed");
    desc.log = ZuTransferLog::lines("Download PWM Voltage parameter[%s]", "Upload PWM Voltage parameter[%s][%s]",
        "Successful to Read PWM Voltage parameter[%s]", "Failed to Read PWM Voltage parameter[%s]",
        "%s to set PWM Voltage parameter[%s]")
                   .requestsAt(ZuTransferLog::Info)
                   .okAt(ZuTransferLog::Info);

    // Has to happen before buildKit(), which is handed the finished description.
    desc.groups[VoltageGroup].help(&m_help, "btnPWMVOLTTip");
    buildKit(desc, kvconfigFile);
    // This caption is a translated word, so buildForm() leaves the label empty; the two numbered
    // rows carry fixed text.
    addCaption("label_PWMVOLTPhoto", QT_TRANSLATE_NOOP("ZuACExtParaForm", "LabCameraPhoto"));
}

ZuACExtParaForm::~ZuACExtParaForm() = default;

void ZuACExtParaForm::buildForm()
{
    setObjectName(QLatin1String(kContext));
    resize(645, 500);
    setWindowTitle(tr("WndExtParaForm"));
    auto* outer = new QGridLayout(this);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Fixed), 0, 1);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 0);
    outer->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1);

    auto* group = new ZuGroupBox(this);
    group->setObjectName(QStringLiteral("groupBox_PWMVOLT"));
    group->setAlignment(Qt::AlignHCenter);
    QFont font(QString::fromUtf8("微软雅黑"));
    font.setPointSize(10);
    group->setFont(font);
    outer->addWidget(group, 1, 1);
    auto* grid = new QGridLayout(group);
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);
    auto* tipButton = new QPushButton(group);
    tipButton->setObjectName(QStringLiteral("btnPWMVOLTTip"));
    tipButton->setFixedSize(25, 25);
    tipButton->setStyleSheet(QStringLiteral("border-image: url(:/images/utils/msgMore.png);"));

    struct Row {
        const char* label;
        const char* text;
        const char* box;
    };
    const Row rows[] = { { "label_PWMVOLT19", "PWM1-8", "cmb_PWMVOLTCH18Value" },
        { "label_PWMVOLT914", "PWM9-14", "cmb_PWMVOLTCH914Value" },
        { "label_PWMVOLTPhoto", nullptr, "cmb_PWMVOLTCHPhotoValue" } };
    grid->addWidget(tipButton, 0, 3, Qt::AlignRight | Qt::AlignTop);
    int r = 0;
    for (const Row& row : rows) {
        auto* label = new QLabel(group);
        label->setObjectName(QLatin1String(row.label));
        label->setMinimumSize(60, 25);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (row.text) label->setText(QLatin1String(row.text));
        auto* box = new ZuComboBox(group);
        box->setObjectName(QLatin1String(row.box));
        box->setMinimumSize(80, 25);
        grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), r, 0);
        grid->addWidget(label, r, 1);
        grid->addWidget(box, r, 2);
        // The first row already has the help button in column 3, so the right-hand spacer starts
        // with the second row.
        if (r > 0) grid->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), r, 3);
        ++r;
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* dot = new ZuTwinkleLabel(group);
    dot->setObjectName(QStringLiteral("label_PWMVOLTRxDataIcon"));
    dot->setFixedSize(30, 30);
    dot->setFrameShape(QFrame::Box);
    buttons->addWidget(dot);
    auto* download = new ZuIconButton(group);
    download->setObjectName(QStringLiteral("btn_PWMVOLTDownload"));
    download->setFixedSize(60, 30);
    buttons->addWidget(download);
    auto* upload = new ZuIconButton(group);
    upload->setObjectName(QStringLiteral("btn_PWMVOLTUpload"));
    upload->setFixedSize(60, 30);
    buttons->addWidget(upload);
    buttons->addStretch(1);
    // After the loop r is 3, the first free row, and the buttons span all four columns.
    grid->addLayout(buttons, r, 0, 1, 4);
    // Qt links slots by the pattern on_objectName_signal, so this must run after the children are
    // created and named. Renaming btn_PWMVOLTDownload without its slot would leave the button
    // without effect.
    QMetaObject::connectSlotsByName(this);
}

void ZuACExtParaForm::on_btn_PWMVOLTDownload_clicked()
{
    kit()->startDownload(VoltageGroup);
}

void ZuACExtParaForm::on_btn_PWMVOLTUpload_clicked()
{
    kit()->startUpload(VoltageGroup);
}
