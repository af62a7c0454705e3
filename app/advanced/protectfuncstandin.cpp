/*
 * Gives the pending page its caption key, marked for another form's context.
 */
#include "protectfuncstandin.h"

ProtectFuncStandIn::ProtectFuncStandIn(QWidget* parent, MsgLooper* looper)
    : ZuPendingPageForm(parent, looper, QT_TRANSLATE_NOOP("AdvancedCfgPageForm", "BtnProtectFeature"))
{
}
