/*
 * Turns one environment variable into the automatic answer of the message boxes, by way of a
 * ready-made key, button or close action, so that a program can run with nobody there to answer
 * them.
 */
#include "msgboxautoanswer.h"

#include "zucustommessagebox.h"

#include <QString>
#include <QtGlobal>

bool setMsgBoxAutoAnswerFromEnvironment()
{
    // Spaces around the value and its case are dropped first, so " Yes " selects the Yes button
    // and a value of spaces alone counts as empty.
    const QString value = QString::fromLocal8Bit(qgetenv("KV_MSGBOX_AUTOANSWER")).trimmed().toLower();
    if (value.isEmpty()) return false;
    ZuCustomMessageBox::AutoAnswer answer;
    if (value == QLatin1String("enter")) {
        answer = ZuCustomMessageBox::keyAnswer(Qt::Key_Return);
    } else if (value == QLatin1String("escape")) {
        answer = ZuCustomMessageBox::keyAnswer(Qt::Key_Escape);
    } else if (value == QLatin1String("close")) {
        answer = ZuCustomMessageBox::closeAnswer();
    } else {
        static const struct {
            const char* name;
            QDialogButtonBox::StandardButton button;
        } names[] = { { "ok", QDialogButtonBox::Ok }, { "yes", QDialogButtonBox::Yes }, { "no", QDialogButtonBox::No },
            { "cancel", QDialogButtonBox::Cancel } };
        for (const auto& n : names) {
            if (value == QLatin1String(n.name)) answer = ZuCustomMessageBox::clickAnswer(n.button);
        }
        // The answer is still empty here only if no name in the table matched.
        if (!answer) {
            qWarning("KV_MSGBOX_AUTOANSWER: unknown answer \"%s\", boxes are closed", qPrintable(value));
            answer = ZuCustomMessageBox::closeAnswer();
        }
    }
    ZuCustomMessageBox::setAutoAnswer(std::move(answer));
    return true;
}
