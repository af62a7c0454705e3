// Test hooks of the program, compiled only into the test build of the executable and switched on
// by KV_TEST_HOOKS=1. The other variables choose what they do:
//   KV_TEST_REPORT=<file>       lines of what happened (boxes, the main window's page list, results)
//   KV_TEST_TYPE_DIALOG=<what>  answers the manual type dialog: cancel, accept, mr, fw or qp
//   KV_TEST_SCREENSHOT=<png>    the main window, KV_TEST_SHOT_MS (default 1500) after it is shown
//   KV_TEST_SAVE=1              presses the save button once the window is up, reports the result
//   KV_TEST_QUIT_MS=<ms>        closes the window through its close button (the question: Yes)
//   KV_TEST_QUIT_AFTER_BOX=1    closes the window once the first box shown over it was answered
//   KV_TEST_UPLOAD_ALL=1        once the automatic download-all and its sync have ended, presses
//                               Upload all, reports both outcomes and closes the window
#include "zudownupalltask.h"
#include "zukvmainwindow.h"
#include "zukvsession.h"
#include "zuselectfirmwaredialog.h"

#include "zucustommessagebox.h"
#include "zukeldroinstance.h"
#include "zuprivatewidget.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

// Reads in the local 8-bit encoding, so file paths may hold non-ASCII characters. An unset
// variable and an empty one both give an empty string, which callers take as "not asked for".
QString env(const char* name)
{
    return QString::fromLocal8Bit(qgetenv(name));
}

// Opens, appends and closes on each call, so the lines stay in order and those already written
// survive a later crash. Repeated runs add to the same file; without a path, or if it can't be
// opened, the line is dropped.
void report(const QString& line)
{
    const QString path = env("KV_TEST_REPORT");
    if (path.isEmpty()) return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) file.write(line.toUtf8() + '\n');
}

QtMessageHandler previousHandler = nullptr;

// Copies Qt's style sheet parse warnings into the report and hands each message on to the handler
// that was there before. The null check also covers a message that arrives after installation but
// before previousHandler is assigned.
void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("Could not parse stylesheet"))) report(QStringLiteral("css-error ") + message);
    if (previousHandler) previousHandler(type, context, message);
}

// Takes a QPointer because the callers run it from timers: a window destroyed in the meantime
// reads as null and nothing is clicked.
void closeWindow(QPointer<ZUKVMainWindow> window)
{
    if (window) window->findChild<QToolButton*>(QStringLiteral("btn_close"))->click();
}

// Watches Show events of the whole application and starts the scripted steps from them. The steps
// run later from timers, so the show itself completes first. There is no Q_OBJECT: the class
// overrides a virtual and connects only lambdas; signals or slots of its own would need it.
class Hooks : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show) return false;
        if (auto* dialog = qobject_cast<ZuSelectFirmwareDialog*>(watched))
            answerTypeDialog(dialog);
        else if (auto* window = qobject_cast<ZUKVMainWindow*>(watched))
            mainWindowShown(window);
        // False lets the event go on to its receiver; true would swallow the Show.
        return false;
    }

private:
    void answerTypeDialog(ZuSelectFirmwareDialog* dialog)
    {
        report(QStringLiteral("type-dialog"));
        const QString what = env("KV_TEST_TYPE_DIALOG");
        QPointer<ZuSelectFirmwareDialog> guard(dialog);
        // Waits for the event loop, as the dialog is still handling its Show event here. An empty
        // setting leaves the dialog open. Otherwise the type's button, if there is one, is clicked
        // before login: "mr" selects and then logs in, while "cancel" ends with the close button.
        QTimer::singleShot(0, dialog, [guard, what] {
            if (!guard) return;
            const PROTOCOL_TYPE type = vehicleOfSuffix(what.toLatin1().constData()).value_or(PROTOCOL_NONE);
            if (QPushButton* b = guard->button(type)) b->click();
            if (what == QLatin1String("cancel"))
                guard->closeButton()->click();
            else if (!what.isEmpty())
                guard->loginButton()->click();
        });
    }

    void mainWindowShown(ZUKVMainWindow* window)
    {
        // A window gets another Show event whenever it is hidden and shown again; the flag keeps
        // the report lines and timers to the first one.
        if (m_windowSeen) return;
        m_windowSeen = true;
        report(QStringLiteral("shown %1").arg(QDateTime::currentMSecsSinceEpoch()));
        report(QStringLiteral("vehicle %1").arg(protocolTypeCode(window->vehicleType())));
        report(QStringLiteral("title %1").arg(window->windowTitle()));
        QStringList pages;
        for (int row = 0; row < window->pageList()->count(); ++row) {
            QListWidgetItem* item = window->pageList()->item(row);
            // Hidden pages are marked with "!": a visible page a and a hidden page b give "pages
            // a,!b".
            pages << (item->isHidden() ? QStringLiteral("!") : QString()) + item->data(Qt::UserRole).toString();
        }
        report(QStringLiteral("pages %1").arg(pages.join(QLatin1Char(','))));
        ZUPrivateWidget* telemetry = window->session()->page(ZuPageIds::PageTelemetry);
        // The meta object gives the class of the actual object, not of the pointer, so the line
        // tells which kind of telemetry page the session holds.
        report(
            QStringLiteral("telemetry %1")
                .arg(telemetry ? QString::fromLatin1(telemetry->metaObject()->className()) : QStringLiteral("none")));

        QPointer<ZUKVMainWindow> guard(window);
        const QString shot = env("KV_TEST_SCREENSHOT");
        if (!shot.isEmpty()) {
            const int delay = env("KV_TEST_SHOT_MS").isEmpty() ? 1500 : env("KV_TEST_SHOT_MS").toInt();
            QTimer::singleShot(delay, window, [guard, shot] {
                if (guard) report(QStringLiteral("screenshot %1").arg(guard->grab().save(shot) ? 1 : 0));
            });
        }
        if (env("KV_TEST_SAVE") == QLatin1String("1")) QTimer::singleShot(1500, window, [guard] { pressSave(guard); });
        if (env("KV_TEST_UPLOAD_ALL") == QLatin1String("1")) uploadAllAfterDownload(window);
        const QString quit = env("KV_TEST_QUIT_MS");
        if (!quit.isEmpty()) {
            QTimer::singleShot(quit.toInt(), window, [guard] {
                if (guard) guard->findChild<QToolButton*>(QStringLiteral("btn_close"))->click();
            });
        }
    }

    // The automatic download-all, its sync pass, then the user's Upload all.
    static void uploadAllAfterDownload(ZUKVMainWindow* window)
    {
        QPointer<ZUKVMainWindow> guard(window);
        ZuDownUpAllTask* task = window->session()->batchTask();
        // Shared because each connection below stores its own copy of press; with a plain bool
        // each copy would have its own flag and the button could be pressed twice.
        auto pressed = std::make_shared<bool>(false);
        const auto press = [guard, task, pressed] {
            if (!guard || *pressed) return;
            *pressed = true;
            report(QStringLiteral("download-line %1").arg(task->barMessage()));
            // The buttons come back a moment after the run; the press waits for them.
            auto* poll = new QTimer(guard);
            QObject::connect(poll, &QTimer::timeout, guard, [guard, poll] {
                if (!guard->uploadAllButton()->isEnabled()) return;
                // Stopped before the click, so that a nested event loop started by it can't fire
                // the timer again. deleteLater is needed because this runs inside the timer's own
                // signal.
                poll->stop();
                poll->deleteLater();
                report(QStringLiteral("upload-all pressed"));
                guard->uploadAllButton()->click();
            });
            poll->start(20);
        };
        QObject::connect(task, &ZuDownUpAllTask::syncEnded, window, press);
        // Runs for both batches. A successful download with an empty sync table presses at once;
        // otherwise syncEnded does it. A failed download, or the end of the upload, closes the
        // window.
        QObject::connect(task, &ZuDownUpAllTask::taskEnded, window, [guard, task, press](bool download, int outcome) {
            report(QStringLiteral("%1 %2").arg(download ? "download-all" : "upload-all").arg(outcome));
            if (!download || outcome != ZuDownUpAllTask::OutcomeSucceeded) {
                QTimer::singleShot(0, guard, [guard] { closeWindow(guard); });
                return;
            }
            if (task->syncTableSize() == 0) press();
        });
    }

    // Clicks save, then reads the result from the button's style sheet every 20 ms. Neither word
    // by the tick that brings the count to 3020 reports "save none".
    static void pressSave(QPointer<ZUKVMainWindow> window)
    {
        if (!window) return;
        window->saveButton()->click();
        auto* poll = new QTimer(window);
        auto waited = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, window, [window, poll, waited] {
            const QString sheet = window->saveButton()->styleSheet();
            *waited += 20;
            const bool success = sheet.contains(QLatin1String("Success"));
            const bool failure = sheet.contains(QLatin1String("Failed"));
            if (success || failure || *waited > 3000) {
                report(QStringLiteral("save %1").arg(success ? "ok" : failure ? "failed" : "none"));
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(20);
    }

    bool m_windowSeen = false;
};

} // namespace

void kvInstallTestHooks()
{
    // Only the exact value "1" counts; with anything else nothing is installed.
    if (qgetenv("KV_TEST_HOOKS") != "1") return;
    previousHandler = qInstallMessageHandler(messageHandler);
    ZuCustomMessageBox::setAutoAnswer([](ZuCustomMessageBox& box) {
        // The icon by its picture's name ("errorred", "warningyellow", ...), then title and text.
        const QString icon = QFileInfo(box.property("iconPath").toString()).baseName();
        // Reported before the click, which may close the box.
        report(QStringLiteral("box %1 %2|%3").arg(icon, box.windowTitle(), box.textLabel()->text()));
        // Yes comes before Ok, so questions are confirmed; a box with neither button gets no
        // click.
        QPushButton* answer = box.buttonBox()->button(QDialogButtonBox::Yes);
        if (!answer) answer = box.buttonBox()->button(QDialogButtonBox::Ok);
        if (answer) answer->click();
        // Set only once a visible main window is found, so boxes shown earlier don't use it up. It
        // also stops a question raised by the closing from scheduling a second close.
        static bool closing = false;
        if (closing || env("KV_TEST_QUIT_AFTER_BOX") != QLatin1String("1")) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<ZUKVMainWindow*>(w);
            if (!window || !window->isVisible()) continue;
            closing = true;
            QPointer<ZUKVMainWindow> guard(window);
            QTimer::singleShot(0, window, [guard] { closeWindow(guard); });
            break;
        }
    });
    auto* hooks = new Hooks;
    // The application owns the filter, so it must exist before this function is called.
    hooks->setParent(qApp);
    qApp->installEventFilter(hooks);
}
