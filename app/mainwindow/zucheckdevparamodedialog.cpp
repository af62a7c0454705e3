#include "zucheckdevparamodedialog.h"

#include "zucustommessagebox.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QVBoxLayout>

namespace kvsettings {

namespace {

const char kAccessCodeKey[] = "DevParaAccessCode";
// Default of the stored access code, written to the settings on first use.
const char kDefaultAccessCode[] = "velum4817";

} // namespace

QString organisationName()
{
    return QStringLiteral("%1 Tech").arg(QStringLiteral("Taluno"));
}

QString applicationName()
{
    return QStringLiteral("Keldrovane");
}

QString devParaAccessCode()
{
    QSettings settings(organisationName(), applicationName());
    const QString key = QString::fromLatin1(kAccessCodeKey);
    if (!settings.contains(key)) settings.setValue(key, QString::fromLatin1(kDefaultAccessCode));
    return settings.value(key).toString();
}

void setDevParaAccessCode(const QString& code)
{
    QSettings settings(organisationName(), applicationName());
    settings.setValue(QString::fromLatin1(kAccessCodeKey), code);
}

bool accessCodeMatches(const QString& typed, const QString& code)
{
    return !code.isEmpty() && typed.trimmed() == code;
}

} // namespace kvsettings

ZuCheckDevParaModeDialog::ZuCheckDevParaModeDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("ZuCheckDevParaModeDialog"));
    resize(376, 190);
    setWindowTitle(tr("MsgCheckDevParaModeForm"));

    auto* title = new QWidget(this);
    title->setObjectName(QStringLiteral("widget"));
    title->setFixedHeight(40);
    title->setStyleSheet(QStringLiteral("#widget{background-color: rgb(204, 204, 204);border-top-left-radius:15px;"
                                        "border-top-right-radius:15px;}"));
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(10, 1, 40, 1);
    auto* logo = new QLabel(title);
    logo->setObjectName(QStringLiteral("label_7"));
    logo->setPixmap(QPixmap(QStringLiteral(":/images/login/logo.png")));
    titleLayout->addWidget(logo);
    titleLayout->addStretch();

    m_key = new QLineEdit(this);
    m_key->setObjectName(QStringLiteral("lineEdit_DevKey"));
    m_key->setMinimumWidth(200);
    m_key->setEchoMode(QLineEdit::Password);
    m_key->setToolTip(tr("TipDevParaKey"));
    m_key->setPlaceholderText(tr("TipDevParaKey"));

    m_button = new QPushButton(tr("BtnEnable"), this);
    m_button->setObjectName(QStringLiteral("btnOpenDevMode"));
    m_button->setMinimumSize(100, 35);
    m_button->setStyleSheet(QStringLiteral("QPushButton{background-color: rgb(255, 147, 58);color: rgb(255, 255, "
                                           "255);font: 12pt;border-radius:5px;}"
                                           "QPushButton:hover{background-color: rgb(255, 176, 96);}"));
    connect(m_button, &QPushButton::clicked, this, &ZuCheckDevParaModeDialog::on_btnOpenDevMode_clicked);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(m_key);
    row->addWidget(m_button);
    row->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 10);
    layout->addWidget(title);
    layout->addStretch();
    layout->addLayout(row);
    layout->addStretch();

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_ShowModal);
    setMouseTracking(true);

    m_close = new QPushButton(this);
    m_close->setObjectName(QStringLiteral("btnClose"));
    m_close->setFixedSize(20, 20);
    m_close->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/mainwindow/close-normal.png);}"
                       "QPushButton:hover{border-image:url(:/images/mainwindow/close-streak.png);}"
                       "QPushButton:pressed{border-image:url(:/images/mainwindow/close-select.png);}"));
    m_close->move(width() - 20 - 10, 10);
    connect(m_close, &QPushButton::clicked, this, &ZuCheckDevParaModeDialog::onBtnClose);
}

void ZuCheckDevParaModeDialog::setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles)
{
    m_translator = translator;
    m_languageFiles = languageFiles;
}

void ZuCheckDevParaModeDialog::setLanguage(const QString& language)
{
    m_language = language;
    if (m_translator) QCoreApplication::installTranslator(m_translator);
}

void ZuCheckDevParaModeDialog::setDevParaAdMode(bool on)
{
    m_mode = on;
    updateCaption();
}

void ZuCheckDevParaModeDialog::updateCaption()
{
    m_button->setText(m_mode ? tr("BtnDisable") : tr("BtnEnable"));
}

void ZuCheckDevParaModeDialog::on_btnOpenDevMode_clicked()
{
    const QString typed = m_key->text();
    if (typed.isEmpty()) {
        reject();
        return;
    }
    if (!kvsettings::accessCodeMatches(typed, kvsettings::devParaAccessCode())) {
        // Said before the box closes; the mode stays as it was.
        ZuCustomMessageBox::error(nullptr, tr("MsgError"), tr("MsgDevParaKeyWrong"));
        reject();
        return;
    }
    m_mode = !m_mode;
    updateCaption();
    emit sigSynKVDevParaAdMode(m_mode);
    accept();
}

void ZuCheckDevParaModeDialog::onBtnClose()
{
    reject();
}

void ZuCheckDevParaModeDialog::paintEvent(QPaintEvent* event)
{
    zuPaintRoundedPanel(this, QColor(217, 217, 217), 10);
    QDialog::paintEvent(event);
}

void ZuCheckDevParaModeDialog::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) m_drag.start(event->globalPos(), pos());
    QDialog::mousePressEvent(event);
}

void ZuCheckDevParaModeDialog::mouseMoveEvent(QMouseEvent* event)
{
    if (m_drag.pressed) move(m_drag.target(event->globalPos()));
    QDialog::mouseMoveEvent(event);
}

void ZuCheckDevParaModeDialog::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.stop();
    QDialog::mouseReleaseEvent(event);
}
