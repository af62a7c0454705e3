#pragma once
// File dialogs behind one seam: a hook, which only test code sets,
// answers in place of the user; otherwise the usual Qt dialogs ask.
#include <QString>

#include <functional>

class QWidget;

class ZuFileNameSeam {
public:
    // save: a save dialog (else an open dialog). Returns the chosen name, empty for cancel.
    using Hook = std::function<QString(bool save, const QString& caption, const QString& dir, const QString& filter)>;

    static void setHook(Hook hook);
    static QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
    static QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);

private:
    static QString ask(bool save, QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
};
