/*
 * Builds the three control-assignment pages, puts them in a stacked widget behind tab buttons, and
 * makes them act as one page towards the rest of the program. Layout, output-mode and option
 * signals go straight from the matrix page to the actuator page. Batch steps are routed through
 * m_route, whose items stand in the same order as the tabs, so one Tab value serves as stack
 * index, route index and step-count index. Telemetry, locking and file work are handed down to the
 * pages. Version changes also decide whether the extended tab's button can be seen.
 */
#include "zuassigncontrolfwqpform.h"

#include "msglooper.h"
#include "telemetrydata.h"
#include "ui_zuassigncontrolfwqpform.h"
#include "zuacextparaform.h"
#include "zucontainerkit.h"
#include "zuctrllayoutacutorform.h"
#include "zuctrllayoutmatrixform.h"
#include "zukeldroinstance.h"

#include <cstddef>

namespace {
// Indexed by Tab, so the order must match the enum. QT_TRANSLATE_NOOP only marks the keys for
// extraction; the lookup happens in tr() at run time, which lets retranslate() use the same table
// again.
const char* const kTabKeys[ZuAssignControlFwQpForm::TabCount] = {
    QT_TRANSLATE_NOOP("ZuAssignControlFwQpForm", "BtnTabAssignControl"),
    QT_TRANSLATE_NOOP("ZuAssignControlFwQpForm", "BtnTabAssignAdjust"),
    QT_TRANSLATE_NOOP("ZuAssignControlFwQpForm", "BtnTabExtPara"),
};

QString selectedTabStyle()
{
    return QString::fromUtf8("border-bottom-width:2px;border-color:rgb(22,148,241);font-family:微软雅黑;font:10pt; "
                             "color:rgb(22,148,241);border-style:solid;");
}

QString normalTabStyle()
{
    return QString::fromUtf8("font-family:微软雅黑;font:10pt; color: black;");
}
} // namespace

ZuAssignControlFwQpForm::ZuAssignControlFwQpForm(QWidget* parent, MsgLooper* looper)
    : ZUPrivateWidget(parent, looper)
    , ui(new Ui::ZuAssignControlFwQpForm)
{
    ui->setupUi(this);
    setWindowTitle(tr("MsgAssignControlFwQpForm"));
    const QString buttonStyle
        = QString::fromUtf8("QPushButton{background-color: white; font-family:微软雅黑; font: 10pt;}"
                            "QPushButton:hover{font: 12pt;}QPushButton:pressed{font: 9pt;}");
    for (int tab = 0; tab < TabCount; ++tab) {
        auto* b = static_cast<QPushButton*>(tabButton(Tab(tab)));
        b->setStyleSheet(buttonStyle);
        b->setText(tr(kTabKeys[tab]));
    }

    // The order of the makePage calls fixes the stack index: matrix 0, actuator 1, extended 2. It
    // has to equal the Tab values, because selectTab() passes a Tab to setCurrentIndex() and
    // currentTab() returns the raw index.
    m_matrixPage = makePage<ZuCtrlLayoutMatrixForm>();
    m_actuatorPage = makePage<ZuCtrlLayoutAcutorForm>();
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigUpdateFLType, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onUpdateFLType);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigUpdatePWMSBUSModel, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onUpdatePWMSBUSModel);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigShowFlapItem, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onShowFlapItem);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigShowPhotoItem, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onShowPhotoItem);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigShowPrchtItem, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onShowPrchtItem);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigShowHTailItem, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onShowHTailItem);
    connect(m_matrixPage, &ZuCtrlLayoutMatrixForm::sigShowSteerWheelItem, m_actuatorPage,
        &ZuCtrlLayoutAcutorForm::onShowSteerWheelItem);
    m_extParaPage = makePage<ZuACExtParaForm>();
    // Same order as Tab again: the step counts are read back with m_route.count(tab).
    m_route.setItems({ m_matrixPage, m_actuatorPage, m_extParaPage });
    // The tab buttons turn the stack's sides: over-range entries name them.
    ZuContainerKit::SideEntries sides;
    sides.caption = [](int side) {
        return side >= 0 && side < TabCount ? ZuText::key("ZuAssignControlFwQpForm", kTabKeys[side]) : ZuText();
    };
    // A side outside 0 to 2 counts as hidden before tabButton() is asked, since that returns null
    // for such a value. isHidden() reports the button's own hide state, so it does not depend on
    // this form being on screen.
    sides.hidden = [this](int side) { return side < 0 || side >= TabCount || tabButton(Tab(side))->isHidden(); };
    ZuContainerKit::setSideEntries(ui->stackedWidget, sides);
    m_childStepCounts.fill(0);
}

ZuAssignControlFwQpForm::~ZuAssignControlFwQpForm()
{
    // The pages are child widgets and die only in the base class destructor, after this body. They
    // are taken off the looper first, so that it holds no pointer to a page that is being
    // destroyed.
    if (looper()) {
        looper()->removeMsgHandler(m_matrixPage);
        looper()->removeMsgHandler(m_actuatorPage);
        looper()->removeMsgHandler(m_extParaPage);
    }
    delete ui;
}

// Gives a new page its feature flag, protocol and message registration before it joins the stack.
// Without a looper the page gets a null protocol and is not registered; the destructor makes the
// same check.
template <class Page> Page* ZuAssignControlFwQpForm::makePage()
{
    auto* page = new Page(this, looper());
    page->setAdvancedFeature(ZuKeldroInstance::instance()->getAdvancedFeature());
    page->setProtocol(looper() ? looper()->fcsProtocol() : nullptr);
    if (looper()) looper()->addMsgHandler(page);
    ui->stackedWidget->addWidget(page);
    return page;
}

QWidget* ZuAssignControlFwQpForm::tabButton(Tab tab) const
{
    switch (tab) {
    case TabMatrix:
        return ui->BtnTabACMatrix;
    case TabActuator:
        return ui->BtnTabACAdjust;
    case TabExtPara:
        return ui->BtnTabACExtPara;
    case TabCount:
        break;
    }
    return nullptr;
}

int ZuAssignControlFwQpForm::currentTab() const
{
    return ui->stackedWidget->currentIndex();
}

void ZuAssignControlFwQpForm::selectTab(Tab tab)
{
    // setStyleSheet() replaces the button's whole sheet, including the hover and pressed rules
    // from the constructor. Each button is therefore restyled on a change, not just the old and
    // the new one.
    for (int t = 0; t < TabCount; ++t)
        tabButton(Tab(t))->setStyleSheet(t == tab ? selectedTabStyle() : normalTabStyle());
    ui->stackedWidget->setCurrentIndex(tab);
}

void ZuAssignControlFwQpForm::on_BtnTabACMatrix_clicked()
{
    selectTab(TabMatrix);
}

void ZuAssignControlFwQpForm::on_BtnTabACAdjust_clicked()
{
    selectTab(TabActuator);
}

void ZuAssignControlFwQpForm::on_BtnTabACExtPara_clicked()
{
    selectTab(TabExtPara);
}

void ZuAssignControlFwQpForm::setProtocol(ZUFcsProtocolBase* protocol)
{
    // A null protocol keeps the vehicle type taken before, but the tab and the button are still
    // reset. The extended button stays hidden until updateFCModel() knows the firmware.
    if (protocol) setVehicleType(protocol->getProtocolType());
    selectTab(TabMatrix);
    ui->BtnTabACExtPara->hide();
}

void ZuAssignControlFwQpForm::updateFCModel()
{
    // The version is stored first because the visibility test two lines below reads it back
    // through gncVer().
    setGNCVer(*ZuKeldroInstance::instance()->getGNCVer());
    // The current page stays, also when it is the extended tab.
    ui->BtnTabACExtPara->setVisible(isGNCModel4Or5(gncVer().firmwareType));
    m_matrixPage->updateGNCVerType();
    m_actuatorPage->updateGNCVerType();
    m_extParaPage->updateGNCVerType();
}

void ZuAssignControlFwQpForm::retranslate()
{
    for (int tab = 0; tab < TabCount; ++tab)
        static_cast<QPushButton*>(tabButton(Tab(tab)))->setText(tr(kTabKeys[tab]));
    setWindowTitle(tr("MsgAssignControlFwQpForm"));
    m_matrixPage->retranslate();
    m_actuatorPage->retranslate();
    m_extParaPage->retranslate();
}

void ZuAssignControlFwQpForm::setChildTaskHandler(IDownUpTaskHandler* handler)
{
    m_matrixPage->setTaskHandler(handler);
    // The actuator page gets the handler through setChildTaskHandler(), because it must also pass
    // it to its camera form, which reports its own step.
    m_actuatorPage->setChildTaskHandler(handler);
    m_extParaPage->setTaskHandler(handler);
}

void ZuAssignControlFwQpForm::setTaskHandler(IDownUpTaskHandler* handler)
{
    DownUpTaskItem::setTaskHandler(handler);
    setChildTaskHandler(handler);
}

void ZuAssignControlFwQpForm::setTaskMode(DownUpTaskMode mode)
{
    DownUpTaskItem::setTaskMode(mode);
    m_route.setTaskMode(mode);
}

int ZuAssignControlFwQpForm::taskStepCount(bool isDownload)
{
    // The route is asked for the sum before its per-page counts are read, so that the copies in
    // m_childStepCounts belong to this direction.
    const int sum = m_route.taskStepCount(isDownload);
    for (int tab = 0; tab < TabCount; ++tab)
        m_childStepCounts[size_t(tab)] = quint8(m_route.count(size_t(tab)));
    return sum;
}

bool ZuAssignControlFwQpForm::startTaskStep(bool isDownload, int step)
{
    // step counts over all three pages together; the route finds the page it falls to. The counts
    // are copied again afterwards, so childStepCounts() agrees with what the route holds after the
    // start.
    m_step = step;
    const bool routed = m_route.startTaskStep(isDownload, step);
    for (int tab = 0; tab < TabCount; ++tab)
        m_childStepCounts[size_t(tab)] = quint8(m_route.count(size_t(tab)));
    return routed;
}

void ZuAssignControlFwQpForm::onDispatchTelemetry(DispatchedTelemetryData& data)
{
    using D = DispatchedTelemetryData;
    // Vehicle types other than FW are treated as QP. Telemetry kinds that don't match are dropped,
    // and from a matching record just the fcMode byte is taken, at its offset in the raw bytes.
    if (vehicleType() == PROTOCOL_FCS_FW) {
        if (data.updateKind != D::kind(PROTOCOL_FCS_FW, D::HfPart)) return;
        m_actuatorPage->setFCState(data.fw.hfRecord[offsetof(tFwHfTelemetry, fcMode)]);
        return;
    }
    if (data.updateKind != D::kind(PROTOCOL_FCS_QP, D::HfPart)) return;
    m_actuatorPage->setFCState(data.qp.hfRecord[offsetof(tQpHfTelemetry, fcMode)]);
}

void ZuAssignControlFwQpForm::lockOutputs()
{
    m_actuatorPage->lockOutputs();
}

bool ZuAssignControlFwQpForm::saveParaToFile(QJsonObject& node)
{
    m_matrixPage->saveParaToFile(node);
    m_actuatorPage->saveParaToFile(node);
    m_extParaPage->saveParaToFile(node);
    return true;
}

bool ZuAssignControlFwQpForm::loadParaFromFile(QJsonObject node, bool realLoad)
{
    const QString gap = QStringLiteral("  ");
    m_importMsg.clear();
    // Old import state is cleared before each page loads, so that the message collected below
    // tells only of this file.
    m_actuatorPage->clearImportState();
    // The three results are kept in variables and joined at the end. Calling the loads inside one
    // && expression would stop at the first page that fails and leave the later ones untried.
    const bool actuator = m_actuatorPage->loadParaFromFile(node, realLoad);
    if (!actuator)
        m_importMsg += gap + tr("MsgCtrlAcutorLoop") + QLatin1Char(';') + gap + m_actuatorPage->importMessage()
            + QLatin1Char(';');
    m_matrixPage->resetImportState();
    const bool matrix = m_matrixPage->loadParaFromFile(node, realLoad);
    if (!matrix)
        m_importMsg
            += gap + tr("MsgCtrlMatrixLoop") + QLatin1Char('\n') + gap + m_matrixPage->importMsg() + QLatin1Char(';');
    m_extParaPage->clearImportState();
    const bool ext = m_extParaPage->loadParaFromFile(node, realLoad);
    if (!ext) {
        m_extParaPage->markImportMissing();
        m_importMsg += gap + tr("MsgCtrlExtParaLoop") + QLatin1Char('\n') + gap + m_extParaPage->importMessage()
            + QLatin1Char(';');
    }
    return actuator && matrix && ext;
}
