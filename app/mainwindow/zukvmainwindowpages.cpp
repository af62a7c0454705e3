// The window's pages: which exist in this build, how each is made and joined to the window's
// batch, parameter file, version hand-over, link loss and telemetry.
#include "zukvmainwindow.h"

#include "zudownupalltask.h"
#include "zuparafileexchange.h"
#include "zupendingpageform.h"

#include "msglooper.h"
#include "telemetrywidget.h"
#include "zucontainerkit.h"
#include "zukeldroinstance.h"

#if __has_include("mrtelemetrycfgpageform.h")
#include "mrtelemetrycfgpageform.h"
#define KV_HAVE_MR_TELEMETRY 1
#endif
#if __has_include("fwtelemetrycfgpageform.h")
#include "fwtelemetrycfgpageform.h"
#define KV_HAVE_FW_TELEMETRY 1
#endif
#if __has_include("qptelemetrycfgpageform.h")
#include "qptelemetrycfgpageform.h"
#define KV_HAVE_QP_TELEMETRY 1
#endif
#if __has_include("mrparacfgpageform.h")
#include "mrparacfgpageform.h"
#define KV_HAVE_MR_PARA 1
#endif
#if __has_include("gncverinfopageform.h")
#include "gncverinfopageform.h"
#define KV_HAVE_VERSION_PAGE 1
#endif
#if __has_include("basiccfgpageform.h")
#include "assigncontrolform.h"
#include "basiccfgpageform.h"
#include "zuassigncontrolfwqpform.h"
#define KV_HAVE_BASIC 1
#endif
#if __has_include("zudevparapageform.h")
#include "zudevparapageform.h"
#define KV_HAVE_DEV_PARA 1
#endif
#if __has_include("fwparacfgpageform.h")
#include "fwparacfgpageform.h"
#define KV_HAVE_FW_PARA 1
#endif
#if __has_include("advancedcfgpageform.h")
#include "advancedcfgpageform.h"
#define KV_HAVE_ADVANCED 1
#endif
#if __has_include("calimagpageform.h")
#include "calimagpageform.h"
#define KV_HAVE_CALI_MAG 1
#endif

#include <QEventLoop>
#include <QFont>
#include <QListWidget>
#include <QStackedWidget>
#include <QTimer>

void ZUKVMainWindow::handOverVersionType(int page)
{
    switch (page) {
#if defined(KV_HAVE_ADVANCED)
    case PageAdvanced:
        if (auto* advanced = qobject_cast<AdvancedCfgPageForm*>(m_pages[PageAdvanced])) advanced->updateFCModel();
        break;
#endif
#if defined(KV_HAVE_BASIC)
    case PageBasic:
        if (auto* basic = qobject_cast<BasicCfgPageForm*>(m_pages[PageBasic])) basic->updateFCModel();
        break;
#endif
#if defined(KV_HAVE_DEV_PARA)
    case PageDevPara:
        if (auto* dev = qobject_cast<ZuDevParaPageForm*>(m_pages[PageDevPara])) dev->updateFCModel();
        break;
#endif
    case PageFW:
        if (m_pages[PageFW]) m_pages[PageFW]->updateGNCVerType();
        break;
    default:
        break;
    }
}

ZUPrivateWidget* ZUKVMainWindow::makeMrTelemetryPage()
{
#if defined(KV_HAVE_MR_TELEMETRY)
    return new MRTelemetryCfgPageForm(this);
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeFwTelemetryPage()
{
#if defined(KV_HAVE_FW_TELEMETRY)
    return new FWTelemetryCfgPageForm(this);
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeQpTelemetryPage()
{
#if defined(KV_HAVE_QP_TELEMETRY)
    return new QPTelemetryCfgPageForm(this);
#else
    return nullptr;
#endif
}

void ZUKVMainWindow::joinTelemetryPage(ZUPrivateWidget* page)
{
    auto* telemetry = qobject_cast<TelemetryWidget*>(page);
    if (!telemetry) return;
    m_pages[PageTelemetry] = telemetry;
    telemetry->setProtocol(m_fcsProtocol);
    m_looper->addMsgHandler(telemetry);
    telemetry->hide();
    registerTelemetryMetaTypes();
    connect(telemetry, &TelemetryWidget::keyTeleItemUpdated, this, &ZUKVMainWindow::onUpdateBottomItem);
}

void ZUKVMainWindow::releaseEscBeforeClose()
{
#if defined(KV_HAVE_BASIC)
    auto* basic = qobject_cast<BasicCfgPageForm*>(m_pages[PageBasic]);
    auto* assign = basic ? qobject_cast<AssignControlForm*>(basic->rowPage(BasicCfgPageForm::RowAssign)) : nullptr;
    if (!assign) return;
    QEventLoop wait;
    bool answered = false;
    const QMetaObject::Connection c = connect(assign, &AssignControlForm::sigEscReleased, &wait, [&] {
        answered = true;
        wait.quit();
    });
    if (assign->releaseEsc() && !answered) {
        QTimer::singleShot(m_escReleaseWaitMs, &wait, &QEventLoop::quit);
        wait.exec();
    }
    disconnect(c);
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeBasicPage()
{
#if defined(KV_HAVE_BASIC)
    auto* basic = new BasicCfgPageForm(this, m_looper, 0);
    basic->setChildTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotBasic));
    m_batch->setItem(ZuDownUpAllTask::SlotBasic, basic);
    connect(basic, &BasicCfgPageForm::sigUploadTelcCycle, this, &ZUKVMainWindow::onUploadTelcCycle);
    return basic;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeMrPage()
{
#if defined(KV_HAVE_MR_PARA)
    auto* mr = new MRParaCfgPageForm(this, m_looper);
    if (mr->children().pages().empty()) {
        // Nothing of it exists yet for this vehicle type: the entry says so.
        delete mr;
        return nullptr;
    }
    mr->setChildTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotMR));
    m_batch->setItem(ZuDownUpAllTask::SlotMR, mr);
    return mr;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeFwPage()
{
#if defined(KV_HAVE_FW_PARA)
    auto* fw = new FWParaCfgPageForm(this, m_looper);
    if (fw->children().pages().empty()) {
        // Nothing of it exists yet for this vehicle type (the quad-plane's vibration page is in
        // the multirotor container): the entry says so.
        delete fw;
        return nullptr;
    }
    fw->setChildTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotFW));
    m_batch->setItem(ZuDownUpAllTask::SlotFW, fw);
    return fw;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeAdvancedPage()
{
#if defined(KV_HAVE_ADVANCED)
    auto* advanced = new AdvancedCfgPageForm(this, m_looper);
    advanced->setChildTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotAdvanced));
    m_batch->setItem(ZuDownUpAllTask::SlotAdvanced, advanced);
    return advanced;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeVersionPage()
{
#if defined(KV_HAVE_VERSION_PAGE)
    auto* info = new GNCVerInfoPageForm(this, m_looper);
    info->setTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotVersion));
    m_batch->setItem(ZuDownUpAllTask::SlotVersion, info);
    m_looper->addMsgHandler(info);
    connect(this, &ZUKVMainWindow::sigGetVersionType, info, &GNCVerInfoPageForm::onGetVersionType);
    connect(info, &GNCVerInfoPageForm::improtAllParaFromFile, this, &ZUKVMainWindow::onImportFromFileClicked);
    connect(info, &GNCVerInfoPageForm::exportAllPara2File, this, &ZUKVMainWindow::onExportToFileClicked);
    connect(info, &GNCVerInfoPageForm::sigSynGNCFirmwareVerType, this, &ZUKVMainWindow::onUpdateGNCVerType);
    return info;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeCaliMagPage()
{
#if defined(KV_HAVE_CALI_MAG)
    auto* cali = new CaliMagPageForm(this, m_looper);
    cali->setProtocol(m_looper->protocol());
    m_looper->addMsgHandler(cali);
    if (auto* telemetry = qobject_cast<TelemetryWidget*>(m_pages[PageTelemetry]))
        connect(telemetry, &TelemetryWidget::updateCompassState, cali, &CaliMagPageForm::onUpdateCompassState);
    return cali;
#else
    return nullptr;
#endif
}

ZUPrivateWidget* ZUKVMainWindow::makeDevParaPage()
{
#if defined(KV_HAVE_DEV_PARA)
    auto* dev = new ZuDevParaPageForm(this, m_looper);
    dev->setChildTaskHandler(m_batch->proxy(ZuDownUpAllTask::SlotDevPara));
    m_batch->setItem(ZuDownUpAllTask::SlotDevPara, dev);
    return dev;
#else
    return nullptr;
#endif
}

void ZUKVMainWindow::buildPages()
{
    m_looper->addMsgHandler(this);
    connect(this, &ZUKVMainWindow::readyReadGNCMsg, this, &ZUKVMainWindow::onReadGNCMsg);
    const QFont font(QString::fromUtf8("微软雅黑"), 12);

    for (const Entry& row : pagesOf(m_vehicleType)) {
        const int page = row.page;
        if (page == PageTelemetry) {
            joinTelemetryPage((this->*row.make)());
            continue;
        }
        auto* entry = new QListWidgetItem(m_list);
        entry->setFont(font);
        entry->setText(pageCaption(page));
        entry->setData(Qt::UserRole, QString::fromLatin1(pageCaptionKey(page)));
        entry->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        entry->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        entry->setSizeHint(QSize(100, 100));
        m_entries[page] = entry;
        ZUPrivateWidget* widget = (this->*row.make)();
        if (!widget) widget = new ZuPendingPageForm(this, m_looper, pageCaptionKey(page));
        m_pages[page] = widget;
        m_stack->addWidget(widget);
        if (row.hearsTelemetry) listenToTelemetry(widget);
    }
    m_entries[PageDevPara]->setHidden(!ZuKeldroInstance::instance()->getDevParaAdMode());
    connect(m_list, &QListWidget::currentItemChanged, this, &ZUKVMainWindow::switchCfgWidget);
    m_list->setCurrentRow(0);
}

void ZUKVMainWindow::listenToTelemetry(ZUPrivateWidget* page)
{
    auto* telemetry = qobject_cast<TelemetryWidget*>(m_pages[PageTelemetry]);
    auto* container = qobject_cast<ZuContainerPage*>(page);
    if (telemetry && container) container->listenTo(telemetry->feed());
}

void ZUKVMainWindow::tellPagesLinkLost()
{
#if defined(KV_HAVE_VERSION_PAGE)
    if (auto* info = qobject_cast<GNCVerInfoPageForm*>(m_pages[PageInfo])) info->clearVersionSynced();
#endif
#if defined(KV_HAVE_BASIC)
    // A live ESC calibration is released.
    if (auto* basic = qobject_cast<BasicCfgPageForm*>(m_pages[PageBasic]))
        if (auto* assign = qobject_cast<AssignControlForm*>(basic->rowPage(BasicCfgPageForm::RowAssign)))
            assign->onLinkLost();
    // The live-tuning forms are locked and their outputs released.
    if (auto* basic = qobject_cast<BasicCfgPageForm*>(m_pages[PageBasic]))
        if (auto* fwqp = qobject_cast<ZuAssignControlFwQpForm*>(basic->rowPage(BasicCfgPageForm::RowAssign)))
            fwqp->lockOutputs();
#endif
}

void ZUKVMainWindow::addPagesToFile()
{
#if defined(KV_HAVE_VERSION_PAGE)
    m_paraFile->setVersionPage(qobject_cast<GNCVerInfoPageForm*>(m_pages[PageInfo]));
#endif
#if defined(KV_HAVE_BASIC)
    if (auto* basic = qobject_cast<BasicCfgPageForm*>(m_pages[PageBasic])) {
        m_paraFile->setPart(ZuParaFileExchange::PartBasic,
            { basic, [basic] { return basic->importMsg(); }, [basic](bool flag) { basic->importFlag = flag; } });
        for (ZuParaPageKit* kit : basic->kits())
            m_paraFile->addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
#endif
#if defined(KV_HAVE_ADVANCED)
    if (auto* advanced = qobject_cast<AdvancedCfgPageForm*>(m_pages[PageAdvanced])) {
        m_paraFile->setPart(
            ZuParaFileExchange::PartAdvanced, { advanced, [advanced] { return advanced->importMsg(); }, {} });
        for (ZuParaPageKit* kit : advanced->kits())
            m_paraFile->addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
#endif
#if defined(KV_HAVE_MR_PARA)
    if (auto* mr = qobject_cast<MRParaCfgPageForm*>(m_pages[PageMR])) {
        m_paraFile->setPart(ZuParaFileExchange::PartMR,
            { mr, [mr] { return mr->importMsg(); }, [mr](bool flag) { mr->importFlag = flag; } });
        for (ZuParaPageKit* kit : mr->kits())
            m_paraFile->addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
#endif
#if defined(KV_HAVE_FW_PARA)
    if (auto* fw = qobject_cast<FWParaCfgPageForm*>(m_pages[PageFW])) {
        m_paraFile->setPart(ZuParaFileExchange::PartFW,
            { fw, [fw] { return fw->importMsg(); }, [fw](bool flag) { fw->importFlag = flag; } });
        for (ZuParaPageKit* kit : fw->kits())
            m_paraFile->addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
#endif
#if defined(KV_HAVE_DEV_PARA)
    if (auto* dev = qobject_cast<ZuDevParaPageForm*>(m_pages[PageDevPara])) {
        m_paraFile->setPart(ZuParaFileExchange::PartDevPara,
            { dev, [dev] { return dev->importMsg(); }, [dev](bool flag) { dev->importFlag = flag; } });
        for (ZuParaPageKit* kit : dev->kits())
            m_paraFile->addCopyHook(ZuParaFileExchange::pageCopyHook(kit));
    }
#endif
}
