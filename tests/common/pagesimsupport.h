#pragma once
// What the simulator tests of the pages share: kvconfig.xml assembled from the sections of
// resources/config/kvconfig/ as scripts/run does it, a button clicked until its group's
// transfer ends, and an offscreen screenshot saved and checked not to be blank.
// KV_KVCONFIG_DIR names the sections' folder.
#include "zuparapagekit.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QString>
#include <QWidget>

namespace paratest {

#ifdef KV_KVCONFIG_DIR
// Every section under one root, written as dir/kvconfig.xml; its path, empty on failure.
inline QString assembledKvConfig(const QString& dir)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvconfig>\n");
    const QDir sections(QStringLiteral(KV_KVCONFIG_DIR));
    for (const QString& name : sections.entryList({ QStringLiteral("*.xml") }, QDir::Files, QDir::Name)) {
        QFile f(sections.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        QString text = QString::fromUtf8(f.readAll());
        text.remove(QRegularExpression(QStringLiteral("<\\?xml.*?\\?>")));
        xml += text.trimmed() + QLatin1Char('\n');
    }
    xml += QStringLiteral("</kvconfig>\n");
    const QString path = dir + QStringLiteral("/kvconfig.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.toUtf8()) <= 0) return QString();
    return path;
}
#endif

// Clicks the page's button and waits for a transfer to end: true when it was the group's and
// it ended well.
inline bool clickAndWait(QWidget* page, ZuParaPageKit* kit, const char* button, int group, int waitMs = 3000)
{
    QSignalSpy ended(kit, &ZuParaPageKit::transferEnded);
    page->findChild<QPushButton*>(QLatin1String(button))->click();
    if (!ended.wait(waitMs)) return false;
    const QList<QVariant> args = ended.takeFirst();
    return args.at(0).toInt() == group && args.at(2).toBool();
}

// Grabs the shown widget into path; true when it was saved and holds more than a few colours.
inline bool savedNonBlank(QWidget* widget, const QString& path)
{
    const QImage shot = widget->grab().toImage();
    QDir().mkpath(QFileInfo(path).path());
    if (!shot.save(path)) return false;
    QSet<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            colours.insert(shot.pixel(x, y));
    return colours.size() > 4;
}

} // namespace paratest
