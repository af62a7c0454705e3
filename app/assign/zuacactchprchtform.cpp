/*
 * Drives the parachute channel, fixed at index 8, and replaces the surface tests with an open or
 * close command sent through the gate of the base class.
 */
#include "zuacactchprchtform.h"

#include "ui_zuacactchprchtform.h"
#include "zuactuningmembers.h"
#include "zucustommessagebox.h"
#include "zulogger.h"

#include <QCoreApplication>

namespace {
// Lists the message key for the translation tools under the ZuActuningForm context; the array is
// not read at run time.
const char* const kKeys[] = {
    QT_TRANSLATE_NOOP("ZuActuningForm", "MsgPrchtGuardCodeMissing"),
};
} // namespace

ZuACActCHPrchtForm::ZuACActCHPrchtForm(QWidget* parent, MsgLooper* looper)
    : ZuActuningForm(parent, looper, zutune::parachute(), 8)
    , ui(new Ui::ZuACActCHPrchtForm)
{
    Q_UNUSED(kKeys);
    ui->setupUi(this);
    initForm();
}

ZuACActCHPrchtForm::~ZuACActCHPrchtForm()
{
    delete ui;
}

void ZuACActCHPrchtForm::setChannelIndex(int)
{
    // The requested index is dropped, so the form cannot be moved to another channel.
    ZuActuningForm::setChannelIndex(8);
}

void ZuACActCHPrchtForm::runTest(int open)
{
    // Cleared first, so that a refusal seen after sendGated() belongs to this call.
    m_gestureRefused = false;
    // Without a configured guard code the library builds nothing: said once, nothing sent.
    bool built = false;
    const bool sent = sendGated([open, &built](ZUFcsProtocolBase* p, uchar& len) -> const uchar* {
        if (!p) return nullptr;
        const uchar* rec = p->switchParachute(open != 0, len, nullptr);
        built = rec && len > 0;
        return built ? rec : nullptr;
    });
    // Must come before the test of built, which may also be false after a refusal and would then
    // bring up the guard code message.
    if (m_gestureRefused) return; // the gate said no
    if (!built) {
        ZULogger::instance()->warn(1, "%s", "Parachute command not built: no guard code configured");
        ZuCustomMessageBox::information(nullptr, tt("MsgInfo"), tt("MsgPrchtGuardCodeMissing"));
        return;
    }
    if (sent)
        ZULogger::instance()->info(
            1, "%s", open ? "Send Open Parachute Test Command" : "Send Close Parachute Test Command");
}
