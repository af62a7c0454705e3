/*
 * Fills a help button's tip from an embedded page and shows or hides it. Each toggle rebuilds the
 * resource name and reads the page again, so a new language or vehicle suffix counts from the next
 * call. Sizes are read only when the tip is created; offsets at each placement.
 */
#include "zuhelptip.h"

#include "zukeldroinstance.h"
#include "zumsgtipform.h"

#include <QFile>
#include <QWidget>

// The help pages live in this static library; registered once, on the first tip.
static void initHelpResources()
{
    static bool done = false;
    if (!done) {
        // A linker may drop a static library's resources that nothing refers to; the page would
        // then not open and the tip would stay hidden.
        Q_INIT_RESOURCE(help);
        done = true;
    }
}

ZuHelpTip::ZuHelpTip(QWidget* page, QString pattern, int xOffset, int yOffset, int fixedHeight)
    : m_page(page)
    , m_pattern(std::move(pattern))
    , m_x(xOffset)
    , m_y(yOffset)
    , m_height(fixedHeight)
{
}

QString ZuHelpTip::resourceName() const
{
    const QString language = ZuKeldroInstance::instance()->getLanguage();
    return m_suffix.isEmpty() ? m_pattern.arg(language) : m_pattern.arg(m_suffix, language);
}

void ZuHelpTip::toggle(QWidget* button, bool reloadOnly)
{
    initHelpResources();
    if (!m_tip) {
        m_tip = new ZuMsgTipForm(m_page);
        if (m_height > 0) m_tip->setFixedHeight(m_height);
        if (m_width > 0) m_tip->setFixedWidth(m_width);
        if (m_maxHeight > 0) {
            // The maximum wins over the tip's own minimum height.
            m_tip->setMinimumHeight(qMin(m_tip->minimumHeight(), m_maxHeight));
            m_tip->setMaximumHeight(m_maxHeight);
        }
        m_tip->hide();
    }
    QFile file(resourceName());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        m_tip->hide();
        return;
    }
    m_tip->setMsgTip(QString::fromUtf8(file.readAll()));
    // Button x 300, offset 20 and tip width 200 put the left edge at 120. Without a button the tip
    // keeps its place.
    if (button)
        m_tip->move(button->x() + m_x - m_tip->width(), button->y() + m_y + (m_addHeight ? m_tip->height() : 0));
    // isHidden reads the tip's own state, so a tip left open on a hidden page still counts as
    // shown.
    if (m_tip->isHidden() && !reloadOnly) {
        m_tip->show();
        m_tip->raise();
    } else {
        m_tip->hide();
    }
}
