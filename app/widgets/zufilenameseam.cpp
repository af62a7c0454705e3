/*
 * Passes each file-name question to the hook if one is set, and otherwise to Qt's static dialogs.
 */
#include "zufilenameseam.h"

#include <QFileDialog>

namespace {

// Built on the first call, so setHook works even during static initialisation. Setting an empty
// function brings the Qt dialogs back, because ask tests it first.
ZuFileNameSeam::Hook& hook()
{
    static ZuFileNameSeam::Hook h;
    return h;
}

} // namespace

void ZuFileNameSeam::setHook(Hook h)
{
    hook() = std::move(h);
}

QString ZuFileNameSeam::ask(
    bool save, QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (hook()) return hook()(save, caption, dir, filter);
    return save ? QFileDialog::getSaveFileName(parent, caption, dir, filter)
                : QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString ZuFileNameSeam::getSaveFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return ask(true, parent, caption, dir, filter);
}

QString ZuFileNameSeam::getOpenFileName(
    QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    return ask(false, parent, caption, dir, filter);
}
