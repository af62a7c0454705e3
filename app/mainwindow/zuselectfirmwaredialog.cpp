#include "zuselectfirmwaredialog.h"

#include "zukeldroinstance.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

QString closeButtonStyle()
{
    return QStringLiteral("QPushButton{border-image:url(:/images/mainwindow/close-normal.png);}"
                          "QPushButton:hover{border-image:url(:/images/mainwindow/close-streak.png);}"
                          "QPushButton:pressed{border-image:url(:/images/mainwindow/close-select.png);}");
}

} // namespace

ZuSelectFirmwareDialog::ZuSelectFirmwareDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZuSelectFirmwareDialog"));
    resize(445, 262);
    setMinimumSize(445, 262);
    setWindowTitle(tr("MsgKVPlaneMgrForm"));

    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget"));
    title->setFixedHeight(40);
    title->setStyleSheet(QStringLiteral("#widget{background-color: rgb(204, 204, 204);border-top-left-radius:15px;"
                                        "border-top-right-radius:15px;border-bottom-left-radius:0px;"
                                        "border-bottom-right-radius:0px;}"));
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(10, 1, 40, 1);
    auto* logo = new QLabel(title);
    logo->setObjectName(QStringLiteral("label_7"));
    logo->setMinimumSize(300, 38);
    logo->setPixmap(QPixmap(QStringLiteral(":/images/login/logo.png")));
    titleLayout->addWidget(logo);
    titleLayout->addStretch();

    m_mr = makeTypeButton("btnMR", "MRFlight", QT_TR_NOOP("LabProtMR"));
    m_fw = makeTypeButton("btnFW", "FWFlight", QT_TR_NOOP("LabProtFW"));
    m_qp = makeTypeButton("btnQP", "QPFlight", QT_TR_NOOP("LabProtQP"));
    m_hc = makeTypeButton("btnHC", "HCFlight", nullptr);
    // Each picture with its name below it, read before any is pressed.
    auto* types = new QHBoxLayout;
    types->setSpacing(6);
    types->setContentsMargins(10, 0, 10, 0);
    for (QPushButton* b : { m_mr, m_fw, m_qp, m_hc }) {
        if (b == m_hc) {
            types->addWidget(b);
            continue;
        }
        auto* column = new QVBoxLayout;
        column->setSpacing(4);
        column->addWidget(b, 0, Qt::AlignHCenter);
        auto* name = new QLabel(b->toolTip(), this);
        name->setObjectName(b->objectName() + QStringLiteral("Name"));
        name->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        name->setWordWrap(true);
        name->setFixedWidth(130);
        name->setBuddy(b);
        m_typeNames.append(name);
        column->addWidget(name, 0, Qt::AlignHCenter);
        types->addLayout(column, 1);
    }

    m_protocol = new QLabel(tr("LabProtocol"), this);
    m_protocol->setObjectName(QStringLiteral("LabProtocol"));
    m_protocol->setMinimumWidth(350);
    m_protocol->setWordWrap(true);
    m_protocol->setAlignment(Qt::AlignCenter);
    m_protocol->setStyleSheet(QStringLiteral("font: 8pt;color: rgb(255, 153, 51);"));

    m_login = new QPushButton(tr("btnLogin"), this);
    m_login->setObjectName(QStringLiteral("btnLogin"));
    m_login->setMinimumSize(150, 35);
    m_login->setStyleSheet(QStringLiteral(
        "QPushButton{background-color: rgb(0, 153, 255);color: rgb(255, 255, 255);font: 16pt;border-radius:15px;}"
        "QPushButton:hover{background-color: rgb(0, 170, 225);}"
        "QPushButton:pressed{background-color: rgb(0, 170, 200);}"));
    connect(m_login, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(title);
    layout->addStretch();
    layout->addLayout(types);
    layout->addWidget(m_protocol, 0, Qt::AlignHCenter);
    layout->addStretch();
    layout->addWidget(m_login, 0, Qt::AlignHCenter);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowModal);
    setMouseTracking(true);

    m_hc->setEnabled(false);
    m_hc->hide();
    m_mr->setChecked(true);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(20, 20);
    m_close->setStyleSheet(closeButtonStyle());
    m_close->move(width() - 30, 10);
    connect(m_close, &QPushButton::clicked, this, &ZuSelectFirmwareDialog::onBtnClose);

    connect(m_mr, &QPushButton::clicked, this, &ZuSelectFirmwareDialog::on_btnMR_clicked);
    connect(m_fw, &QPushButton::clicked, this, &ZuSelectFirmwareDialog::on_btnFW_clicked);
    connect(m_qp, &QPushButton::clicked, this, &ZuSelectFirmwareDialog::on_btnQP_clicked);
}

QPushButton* ZuSelectFirmwareDialog::makeTypeButton(const char* objectName, const char* picture, const char* name)
{
    auto* b = new QPushButton(this);
    b->setObjectName(QString::fromLatin1(objectName));
    if (name) {
        b->setToolTip(tr(name));
        b->setAccessibleName(tr(name));
    }
    b->setCheckable(true);
    b->setAutoExclusive(true);
    b->setMinimumHeight(55);
    b->setMaximumWidth(55);
    b->setMinimumWidth(55);
    const QString file = QString::fromLatin1(picture);
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(:/images/login/%1_HL.png);}"
                                    "QPushButton:checked{border-image:url(:/images/login/%1_GHL.png);}")
                         .arg(file));
    return b;
}

QPushButton* ZuSelectFirmwareDialog::button(PROTOCOL_TYPE vehicleType) const
{
    switch (vehicleType) {
    case PROTOCOL_FCS_MR:
        return m_mr;
    case PROTOCOL_FCS_FW:
        return m_fw;
    case PROTOCOL_FCS_QP:
        return m_qp;
    default:
        return nullptr;
    }
}

void ZuSelectFirmwareDialog::setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles)
{
    m_translator = translator;
    m_languageFiles = languageFiles;
}

void ZuSelectFirmwareDialog::setLanguage(const QString& language)
{
    m_language = language;
    if (m_translator) QCoreApplication::installTranslator(m_translator);
}

void ZuSelectFirmwareDialog::choose(QPushButton* checked, const char* caption, PROTOCOL_TYPE vehicleType)
{
    // Auto-exclusive buttons cannot be unchecked while checked: lift it for the moment.
    for (QPushButton* b : { m_mr, m_fw, m_qp, m_hc }) {
        b->setAutoExclusive(false);
        b->setChecked(b == checked);
        b->setAutoExclusive(true);
    }
    m_protocol->setText(tr(caption));
    ZuKeldroInstance::instance()->setProtocolType(vehicleType);
}

void ZuSelectFirmwareDialog::on_btnMR_clicked()
{
    choose(m_mr, QT_TR_NOOP("LabProtMR"), PROTOCOL_FCS_MR);
}

void ZuSelectFirmwareDialog::on_btnFW_clicked()
{
    choose(m_fw, QT_TR_NOOP("LabProtFW"), PROTOCOL_FCS_FW);
}

void ZuSelectFirmwareDialog::on_btnQP_clicked()
{
    choose(m_qp, QT_TR_NOOP("LabProtQP"), PROTOCOL_FCS_QP);
}

void ZuSelectFirmwareDialog::onFirwareProtocolType(PROTOCOL_TYPE type)
{
    switch (type) {
    case PROTOCOL_FCS_MR:
        on_btnMR_clicked();
        break;
    case PROTOCOL_FCS_FW:
        on_btnFW_clicked();
        break;
    case PROTOCOL_FCS_QP:
        on_btnQP_clicked();
        break;
    default:
        break;
    }
}

void ZuSelectFirmwareDialog::onBtnClose()
{
    reject();
}

void ZuSelectFirmwareDialog::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (result() != QDialog::Accepted) reject();
}

void ZuSelectFirmwareDialog::paintEvent(QPaintEvent* event)
{
    zuPaintRoundedPanel(this, QColor(217, 217, 217), 15);
    QDialog::paintEvent(event);
}

void ZuSelectFirmwareDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_drag.start(event->globalPos(), pos());
    QDialog::mousePressEvent(event);
}

void ZuSelectFirmwareDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.pressed) move(m_drag.target(event->globalPos()));
    QDialog::mouseMoveEvent(event);
}

void ZuSelectFirmwareDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.stop();
    QDialog::mouseReleaseEvent(event);
}
