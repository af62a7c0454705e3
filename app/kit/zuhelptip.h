#pragma once
// A help button's tip: created on first use as a child of the page, filled from an embedded
// help page in the current language, placed relative to the button and toggled. It is put at
// (button x + x offset - tip width, button y + y offset [+ tip height]).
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
    // The offsets from the button (a page whose arrangement follows the vehicle moves them).
    void setOffset(int xOffset, int yOffset)
    {
        m_x = xOffset;
        m_y = yOffset;
    }
    // Taken when the tip is created (0: the tip's own): a fixed width, a maximum height.
    void setFixedWidth(int width) { m_width = width; }
    void setMaximumHeight(int height) { m_maxHeight = height; }
    // The tip goes below the button by the y offset plus its own height.
    void setYOffsetAddsHeight(bool on) { m_addHeight = on; }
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
    int m_width = 0;
    int m_maxHeight = 0;
    bool m_addHeight = false;
    QPointer<ZuMsgTipForm> m_tip;
};
