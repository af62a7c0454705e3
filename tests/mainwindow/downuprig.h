#pragma once
// What the batch, link-watch and parameter-file tests share: stand-in batch pages, a recorder of
// message boxes, and a rig that joins the batch task, the link watch, the parameter file and
// the background sync to real pages on a message loop that talks to the simulated controller
// over UDP loopback, with every period scaled down.
#include "../gncsim/simtestsupport.h"
#include "looprig.h"
#include "mainwindowtest.h"
#include "paraconformance.h"

#include "fwparacfgpageform.h"
#include "gncverinfopageform.h"
#include "mrparacfgpageform.h"
#include "msglooper.h"
#include "vibanalyzeform.h"
#include "zubkgsyncparamthread.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zufilenameseam.h"
#include "zukeldroinstance.h"
#include "zulinkwatch.h"
#include "zulogenglish.h"
#include "zupageregistry.h"
#include "zuparafileexchange.h"
#include "zuparapagekit.h"
#include "zuprogressdialog.h"

#include "ZUKVSettings/zuctrlcfg.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace downup {

// A stand-in item at the batch place of a page's row, with its caption and upload flag, as the
// session puts the page there; returns the handler it reports to.
inline DownUpTaskProxy* joinBatch(ZuDownUpAllTask& task, ZuPageIds::Page page, DownUpTaskItem* item)
{
    const ZuPageRow& row = ZuPageRegistry::row(page);
    return task.setItem(row.batchPlace(), item, row.captionKey(), row.uploads());
}

// The handler of a page's batch place.
inline DownUpTaskProxy* batchProxy(const ZuDownUpAllTask& task, ZuPageIds::Page page)
{
    return task.proxy(ZuPageRegistry::row(page).batchPlace());
}

// A column of the current data row, for use inside an expression.
template <class T> T fetch(const char* name)
{
    return *static_cast<T*>(QTest::qData(name, qMetaTypeId<T>()));
}

// A stand-in batch page. Each run of a step takes the next answer of its script ('S' success,
// 'F' failure, 'N' no answer, 'L' success that arrives after late ms, 's' and 'f' success and
// failure reported from inside startTaskStep, 'R' refused before sending (with refusal),
// 'Q' a question first, then success on Yes), the last one repeating.
class FakeItem : public DownUpTaskItem {
public:
    FakeItem(int downloadSteps, int uploadSteps, QString script = QStringLiteral("S"))
        : m_down(downloadSteps)
        , m_up(uploadSteps)
        , m_script(std::move(script))
    {
    }
    int taskStepCount(bool isDownload) override { return isDownload ? m_down : m_up; }
    bool startTaskStep(bool isDownload, int step) override
    {
        m_step = step;
        runs << QStringLiteral("%1%2").arg(isDownload ? 'd' : 'u').arg(step);
        if (onRun) onRun();
        const QChar answer = m_script.at(qMin(m_next, m_script.size() - 1));
        ++m_next;
        IDownUpTaskHandler* handler = m_handler;
        const quint64 token = DownUpTaskProxy::tokenOf(handler);
        if (answer == QLatin1Char('N')) return true;
        if (answer == QLatin1Char('R')) {
            const ZuText why = refusal;
            QTimer::singleShot(0,
                [handler, token, isDownload, why] { DownUpTaskProxy::reportRefused(handler, token, isDownload, why); });
            return true;
        }
        if (answer == QLatin1Char('Q')) {
            const bool yes = ZuCustomMessageBox::question(
                                 nullptr, QStringLiteral("MsgQuestion"), QStringLiteral("Question %1").arg(step))
                == QDialogButtonBox::Yes;
            QTimer::singleShot(
                0, [handler, token, isDownload, yes] { DownUpTaskProxy::report(handler, token, isDownload, yes); });
            return true;
        }
        if (answer == QLatin1Char('s') || answer == QLatin1Char('f')) {
            // Reported before startTaskStep returns.
            DownUpTaskProxy::report(handler, token, isDownload, answer == QLatin1Char('s'));
            return true;
        }
        const bool ok = answer != QLatin1Char('F');
        const int delay = answer == QLatin1Char('L') ? late : 0;
        QTimer::singleShot(
            delay, [handler, token, isDownload, ok] { DownUpTaskProxy::report(handler, token, isDownload, ok); });
        return true;
    }
    void setScript(const QString& script)
    {
        m_script = script;
        m_next = 0;
    }
    // The step counts from now on (as a page's after the version hand-over).
    void setStepCounts(int downloadSteps, int uploadSteps)
    {
        m_down = downloadSteps;
        m_up = uploadSteps;
    }
    // Upload-all's check: the question, asked by the group "Group A" (none when empty).
    void checkTask(bool isDownload, DownUpTaskCheck& check) override
    {
        if (!isDownload && !question.isEmpty())
            check.ask(question, QStringLiteral("A"), ZuText::plain(QStringLiteral("Group A")));
    }
    QString question;

    QStringList runs;
    int late = 0;
    ZuText refusal; // the reason an 'R' run gives
    std::function<void()> onRun; // called at the start of every run

private:
    int m_down;
    int m_up;
    QString m_script;
    int m_next = 0;
};

using paratest::boxKind;

// Answers every message box: the question with `answer`, the others with their only button,
// and keeps the texts, the titles and the kinds.
struct BoxRecorder {
    explicit BoxRecorder(QDialogButtonBox::StandardButton answer = QDialogButtonBox::Yes)
    {
        ZuCustomMessageBox::setAutoAnswer([this, answer](ZuCustomMessageBox& box) {
            texts << box.textLabel()->text();
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (qobject_cast<ZuProgressDialog*>(w) && w->isVisible())
                    overProgress << QStringLiteral("%1 under the box \"%2\"").arg(w->windowTitle(), texts.last());
            }
            titles << box.windowTitle();
            kinds << boxKind(box);
            if (onBox) onBox(box);
            QPushButton* b = box.buttonBox()->button(answer);
            if (!b) b = box.buttonBox()->button(QDialogButtonBox::Ok);
            if (b) b->click();
        });
    }
    ~BoxRecorder() { ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::closeAnswer()); }
    bool saw(const char* key) const
    {
        for (const QString& t : texts) {
            if (t.contains(QLatin1String(key))) return true;
        }
        return false;
    }
    QStringList texts;
    // A progress window that showed while a box was open (it would lie over the box).
    QStringList overProgress;
    QStringList titles;
    QStringList kinds;
    std::function<void(ZuCustomMessageBox&)> onBox; // before it is answered
};

// The program's English texts while it lives (texts with arguments need their translation).
struct English {
    English()
    {
        loaded = translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm"));
        QCoreApplication::installTranslator(&translator);
        zuSetLogEnglish(QStringLiteral(KV_QM_DIR "/keldrovane_en_US.qm"));
    }
    ~English() { QCoreApplication::removeTranslator(&translator); }
    static QString text(const char* key) { return QCoreApplication::translate("ZUKVMainWindow", key); }
    QTranslator translator;
    bool loaded = false;
};

// The kit's transfer timer, ten times faster.
class FastTimer : public ZuTransferTimer {
public:
    explicit FastTimer(ZuParaPageKit* kit)
    {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, kit, [kit] { kit->onTimeout(); });
    }
    void start(int ms) override { m_timer.start(qMax(1, ms / 10)); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

inline ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

inline QByteArray registryBlock(const QString& key, bool* valid = nullptr)
{
    int size = 0;
    if (!registry().getParaData(key, size) || size <= 0) return QByteArray();
    QByteArray out(size, 0);
    bool v = false;
    if (!registry().copyParaData(key, reinterpret_cast<uchar*>(out.data()), size, &v)) return QByteArray();
    if (valid) *valid = v;
    return out;
}

inline QString vibKey(int s)
{
    return QStringLiteral("Taluno.keldro.adjctrl.")
        + (s == 0 ? QStringLiteral("IMUFilterPara") : QStringLiteral("IMULPFPara"));
}

// The window's batch, link watch, parameter file and background sync on real pages and a
// simulated controller. Scaled: send tick 5 ms, step timer 350 ms, page timer 100 ms, link
// timeout 400 ms, watch tick 50 ms.
struct Rig : looprig::SimLink {
    explicit Rig(PROTOCOL_TYPE vehicleType, const gncsim::Faults& faults = {}, int firmwareCode = -1)
        : type(vehicleType)
    {
        ZuKeldroInstance::instance()->setProtocolType(vehicleType);
        const tVer none { 0, 0, 0, 0 };
        ZuKeldroInstance::instance()->setGNCVer(&none);
        gncsim::Config c = simtest::config(gncsim::Transport::Udp, vehicleType);
        c.telemetryPeriodMs = 40;
        c.firmwareCode = firmwareCode;
        c.faults = faults;
        started = open(c, 200);
        if (!started) return;

        version = std::make_unique<GNCVerInfoPageForm>(nullptr, &looper);
        looper.addMsgHandler(version.get());
        if (vehicleType == PROTOCOL_FCS_MR || vehicleType == PROTOCOL_FCS_QP)
            mr = std::make_unique<MRParaCfgPageForm>(nullptr, &looper);
        if (vehicleType == PROTOCOL_FCS_FW || vehicleType == PROTOCOL_FCS_QP)
            fw = std::make_unique<FWParaCfgPageForm>(nullptr, &looper);
        for (VIBAnalyzeForm* vib : vibPages())
            vib->kit()->setTimer(std::make_unique<FastTimer>(vib->kit()));

        sync.setTimings(10, 150);
        sync.setupSync(looper.protocol(), &looper);

        task.setTimings({ 350, 30, 30 });
        task.setBottomBar(&bar, &barMessage);
        task.setButtons(&downloadButton, &uploadButton);
        task.setSyncThread(&sync);
        ZuPageRegistry::row(ZuPageIds::PageInfo).joinBatch(version.get(), task);
        ZuPageRegistry::row(ZuPageIds::PageMR).joinBatch(mr.get(), task);
        ZuPageRegistry::row(ZuPageIds::PageFW).joinBatch(fw.get(), task);
        QObject::connect(&sync, &ZuBkgSyncParamThread::sigSyncParamSucc, &task, &ZuDownUpAllTask::onSyncParamSucc);
        QObject::connect(
            &sync, &ZuBkgSyncParamThread::sigSyncParamTimeout, &task, &ZuDownUpAllTask::onSyncParamTimeout);
        QObject::connect(
            &sync, &ZuBkgSyncParamThread::sigSyncParamFinished, &task, &ZuDownUpAllTask::onSyncParamFinished);

        watch = std::make_unique<ZuLinkWatch>(&task, vehicleType);
        watch->setTimings(50, 400);
        watch->setLooperStarted([this] { return looper.isRunning(); });
        watch->setLinkLostHandler([this] { version->clearVersionSynced(); });
        // The FW container learns the version, as the main window hands it over.
        watch->setVersionTypeHandler([this] {
            ++versionHandOvers;
            if (fw) fw->updateGNCVerType();
        });
        QObject::connect(&looper, &MsgLooper::GNCDataRx, watch.get(), &ZuLinkWatch::onGNCDataRx);
        QObject::connect(
            watch.get(), &ZuLinkWatch::sigGetVersionType, version.get(), &GNCVerInfoPageForm::onGetVersionType);
        QObject::connect(version.get(), &GNCVerInfoPageForm::sigSynGNCFirmwareVerType, watch.get(),
            &ZuLinkWatch::onUpdateGNCVerType);

        exchange = std::make_unique<ZuParaFileExchange>(&task.flags(), vehicleType);
        ZuPageRegistry::row(ZuPageIds::PageInfo).joinFile(version.get(), *exchange);
        exchange->setSyncThread(&sync);
        // The containers' parts at their places; copy hooks only for the vibration pages.
        const auto joinPart = [this](ZuPageIds::Page id, ZuContainerPage* page) {
            if (!page) return;
            const ZuPageRow& row = ZuPageRegistry::row(id);
            ZuParaFileExchange::PartHandler part = row.filePart(page);
            part.importMessage = [page] { return page->importMsg(); };
            part.setImportFlag = [page](bool f) { page->importFlag = f; };
            exchange->setPart(row.filePlace(), part);
        };
        joinPart(ZuPageIds::PageMR, mr.get());
        joinPart(ZuPageIds::PageFW, fw.get());
        for (VIBAnalyzeForm* vib : vibPages())
            exchange->addCopyHook(ZuParaFileExchange::pageCopyHook(vib->kit()));

        std::atomic<int> opened { -1 };
        QObject::connect(
            &looper, &MsgLooper::openPlaneComm, &looper, [&opened](bool, bool ok) { opened = ok ? 1 : 0; },
            Qt::DirectConnection);
        looper.startLooper(true);
        kvtest::waitFor([&opened] { return opened.load() >= 0; }, kvtest::kStallMs, "the link's opening");
        QObject::disconnect(&looper, &MsgLooper::openPlaneComm, nullptr, nullptr);
        started = opened.load() == 1;
    }
    ~Rig()
    {
        watch.reset();
        sync.stopSync();
        looper.removeMsgHandler(&sync);
        if (version) looper.removeMsgHandler(version.get());
        looper.stopLooper();
        looper.wait(5000);
        exchange.reset();
        mr.reset();
        fw.reset();
        version.reset();
        delete looper.protocol();
        if (sim) sim->stop();
    }

    QList<VIBAnalyzeForm*> vibPages() const
    {
        QList<VIBAnalyzeForm*> pages;
        if (mr && mr->vibPage()) pages << mr->vibPage();
        if (fw && fw->vibPage()) pages << fw->vibPage();
        return pages;
    }
    VIBAnalyzeForm* vib() const { return vibPages().value(0); }

    // Waits until the task has ended (and a pending automatic end has run).
    bool waitTaskEnd()
    {
        QSignalSpy ended(&task, &ZuDownUpAllTask::taskEnded);
        if (!task.isRunning()) return true;
        const bool ok = waitFor(ended);
        return ok && waitAutoEnd();
    }
    // Until the end after the task has run, which gives the buttons back (or another task runs).
    bool waitAutoEnd()
    {
        return kvtest::waitFor(
            [this] { return downloadButton.isEnabled() || task.isRunning(); }, kvtest::kStallMs, "the task's end");
    }
    bool waitSyncEnd()
    {
        QSignalSpy ended(&task, &ZuDownUpAllTask::syncEnded);
        return waitFor(ended);
    }
    // Until spy (a signal of the task) has counted once, while the task moves.
    bool waitFor(const QSignalSpy& spy)
    {
        return kvtest::waitProgress([&spy] { return spy.count() > 0; }, [this] { return mwtest::taskProgress(task); },
            kvtest::kStallMs, spy.signal().constData());
    }
    // Starts the watch and waits for the automatic download-all (and its sync) to end.
    bool connectAndDownload(bool withSync = true)
    {
        QSignalSpy ended(&task, &ZuDownUpAllTask::taskEnded);
        QSignalSpy synced(&task, &ZuDownUpAllTask::syncEnded);
        watch->start();
        if (!waitFor(ended)) return false;
        if (task.lastOutcome() != ZuDownUpAllTask::OutcomeSucceeded) return false;
        if (withSync && !waitFor(synced)) return false;
        return waitAutoEnd();
    }

    // The VIB copies equal the simulator's blocks.
    bool vibMatchesSimulator() const
    {
        for (VIBAnalyzeForm* vib : vibPages()) {
            for (int s = 0; s < 2; ++s) {
                if (vib->kit()->pageCopy(s) != sim->block(vibKey(s).toStdString())) return false;
            }
        }
        return true;
    }

    const PROTOCOL_TYPE type;
    bool started = false;
    ZuBkgSyncParamThread sync;
    std::unique_ptr<GNCVerInfoPageForm> version;
    std::unique_ptr<MRParaCfgPageForm> mr;
    std::unique_ptr<FWParaCfgPageForm> fw;
    QProgressBar bar;
    QLabel barMessage;
    QPushButton downloadButton;
    QPushButton uploadButton;
    ZuDownUpAllTask task;
    std::unique_ptr<ZuLinkWatch> watch;
    std::unique_ptr<ZuParaFileExchange> exchange;
    int versionHandOvers = 0;
};

} // namespace downup
