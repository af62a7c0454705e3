/*
 * Gives parameter pages their common behaviour by passing operations on to a ZuParaPageKit, while
 * captions and help tips are handled here. buildKit has to run once the widgets exist, because the
 * kit finds them by object name. Before that, the forwarding methods do nothing or give a neutral
 * answer such as true for a file load and false for a task step. Packages enter through
 * handleMessage, and readyReadGNCMsg leads them to onReadGNCMsg.
 */
#include "zuparapage.h"

#include "msglooper.h"
#include "zuhelptip.h"
#include "zukeldroinstance.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStackedWidget>

ZuParaPage::ZuParaPage(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
{
    // Besides being unique this is an automatic connection: a signal emitted on the loop's thread
    // is queued, so the slot runs in the page's thread, where widgets may be touched.
    connect(this, &ZuParaPage::readyReadGNCMsg, this, &ZuParaPage::onReadGNCMsg, Qt::UniqueConnection);
}

ZuParaPage::~ZuParaPage()
{
    // Has to happen while the page is still whole: the kit is a child object, deleted only after
    // this body, and the loop must not call handleMessage by then.
    if (looper()) looper()->removeMsgHandler(this);
}

ZuParaPageKit* ZuParaPage::buildKit(const ZuParaPageDesc& desc, const QString& kvconfigFile)
{
    // The page becomes the kit's QObject parent and deletes it, so m_kit needs no delete.
    m_kit = new ZuParaPageKit(this, *this, m_step, desc);
    m_kit->bindWidgets(kvconfigFile);
    // A group's help button toggles its tip.
    for (const ZuParaGroup& g : desc.groups) {
        auto* button = g.helpTip ? findChild<QAbstractButton*>(QLatin1String(g.helpButton)) : nullptr;
        if (!button) continue;
        // The lambda copies this pointer rather than holding g, which is a reference into the
        // caller's description.
        ZuHelpTip* tip = g.helpTip;
        connect(button, &QAbstractButton::clicked, this, [tip, button] { tip->toggle(button, false); });
        addHelpTip(tip, button, g.helpPerVehicle);
    }
    return m_kit;
}

void ZuParaPage::addCaption(const char* objectName, const char* key)
{
    // Both pointers are stored as they are, so the strings must live as long as the page; literals
    // do.
    m_captions.push_back({ objectName, key });
    // The kit names the field of a caption by its key.
    if (QObject* target = findChild<QObject*>(QLatin1String(objectName)))
        target->setProperty(ZuParaPageKit::kCaptionKeyProperty, QByteArray(key));
}

void ZuParaPage::addHelpTip(ZuHelpTip* tip, QWidget* button, bool perVehicle)
{
    if (tip) m_helpTips.push_back({ tip, button, perVehicle });
}

void ZuParaPage::updateGNCVerType()
{
    // The version is copied first because the kit is then given the page's gncVer().
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    if (m_kit) m_kit->setVersion(gncVer());
}

void ZuParaPage::retranslate()
{
    if (m_kit) {
        m_kit->retranslateGroups();
        m_kit->retranslateFields();
    }
    // Without a kit the translation context is the class name of the actual page.
    const char* context = m_kit ? m_kit->desc().context : metaObject()->className();
    for (const Caption& c : m_captions) {
        QObject* target = findChild<QObject*>(QLatin1String(c.objectName));
        const QString text = QCoreApplication::translate(context, c.key);
        if (auto* label = qobject_cast<QLabel*>(target))
            label->setText(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(target))
            button->setText(text);
    }
    // Runs after the shared texts, so a page can replace a caption set above.
    retranslatePage();
    for (const HelpTip& h : m_helpTips)
        h.tip->toggle(h.button, true);
}

bool ZuParaPage::saveParaToFile(QJsonObject& json)
{
    // The base class's result is not used; the kit alone decides the return value.
    ZUPrivateWidget::saveParaToFile(json);
    return !m_kit || m_kit->saveToJson(json);
}

bool ZuParaPage::loadParaFromFile(QJsonObject json, bool bRealLoad)
{
    return !m_kit || m_kit->loadFromJson(json, bRealLoad);
}

void ZuParaPage::setProtocol(ZUFcsProtocolBase* protocol)
{
    // The kit goes first because its setProtocol sets the page's vehicle type, which the loop
    // below reads; the other way round, tips would get the suffix of the previous vehicle.
    if (m_kit) m_kit->setProtocol(protocol);
    for (const HelpTip& h : m_helpTips) {
        if (h.perVehicle) h.tip->setVehicleSuffix(vehicleTypeSuffix(vehicleType()));
    }
}

int ZuParaPage::taskStepCount(bool isDownload)
{
    return m_kit ? m_kit->taskStepCount(isDownload) : 0;
}

void ZuParaPage::setTaskMode(DownUpTaskMode mode)
{
    // The base comes first, as the kit reads the mode back from this same object, for example at
    // the end of confirmsReplacing.
    DownUpTaskItem::setTaskMode(mode);
    if (m_kit) m_kit->setTaskMode(mode);
}

bool ZuParaPage::startTaskStep(bool isDownload, int step)
{
    return m_kit && m_kit->startTaskStep(isDownload, step);
}

void ZuParaPage::checkTask(bool isDownload, DownUpTaskCheck& check)
{
    if (m_kit) m_kit->checkTask(isDownload, check);
}

void ZuParaPage::takeTaskAnswers(const DownUpTaskCheck& check)
{
    if (m_kit) m_kit->takeTaskAnswers(check);
}

ZuText ZuParaPage::taskStepTitle(bool isDownload, int step)
{
    return m_kit ? m_kit->taskStepTitle(isDownload, step) : ZuText();
}

void ZuParaPage::handleMessage(const tdu1* msg, int len, bool ok)
{
    if (m_kit && m_kit->handOver(msg, len, ok)) emit readyReadGNCMsg();
}

const ZuRecordFilter* ZuParaPage::recordFilter() const
{
    // Static because the caller receives a pointer that must outlive this call.
    static const ZuRecordFilter nothing;
    return m_kit ? &m_kit->port().filter() : &nothing;
}

void ZuParaPage::onReadGNCMsg()
{
    // Takes one package per signal, matching the single emit for each package that handOver
    // accepts.
    if (m_kit) m_kit->readOne();
}

void ZuParaPage::onTransTimeOut()
{
    if (m_kit) m_kit->onTimeout();
}

void ZuParaPage::clearImportState()
{
    if (m_kit) m_kit->clearImportState();
}

void ZuParaPage::markImportMissing()
{
    // Call after a load: it goes by the group marks, which loadFromJson resets at its start.
    if (m_kit) m_kit->markImportMissing();
}

QString ZuParaPage::importMessage() const
{
    return m_kit ? m_kit->importMessage() : QString();
}

QString ZuParaPage::selectedTabStyle()
{
    return QString::fromUtf8("border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                             "color:rgb(22,148,241);border-style:solid;");
}

QString ZuParaPage::plainTabStyle()
{
    return QString::fromUtf8("font-family:微软雅黑;font:10pt; color: black;");
}

void ZuParaPage::selectTab(QAbstractButton* chosen, QAbstractButton* other, QStackedWidget* stack, int index)
{
    if (chosen) chosen->setStyleSheet(selectedTabStyle());
    if (other) other->setStyleSheet(plainTabStyle());
    // An index outside the stack leaves the shown page as it is: with two pages, 0 and 1 switch
    // and 2 does nothing.
    if (stack && index >= 0 && index < stack->count()) stack->setCurrentIndex(index);
}
