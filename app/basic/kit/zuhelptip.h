#pragma once
// A help button's tip: created on first use as a child of the page, filled from an embedded
// help page in the current language, placed relative to the button and toggled.
#include "zumsgtipform.h"

#include <QPointer>
#include <QString>

class QWidget;

class ZuHelpTip {
public:
    // pattern: resource name with "%1" for the language, or "%1" the vehicle suffix and "%2"
    // the language when vehicleSuffix is not empty (":/resources/virbanalyze_%1_%2.html").
    ZuHelpTip(QWidget* page, QString pattern, int xOffset, int yOffset, int fixedHeight = 0);

    void setVehicleSuffix(const QString& suffix) { m_suffix = suffix; }
    // reloadOnly false: a hidden tip is shown, a shown one hidden; true: text reloaded, tip hidden.
    void toggle(QWidget* button, bool reloadOnly);
    QString resourceName() const;
    ZuMsgTipForm* tip() const { return m_tip; }

private:
    QWidget* m_page;
    QString m_pattern;
    QString m_suffix;
    int m_x;
    int m_y;
    int m_height;
    QPointer<ZuMsgTipForm> m_tip;
};
