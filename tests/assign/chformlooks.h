#pragma once
// A channel form in each language at its working size: every visible caption keeps its text's
// width, and the form is saved as a screenshot named prefix_<language>.png. Also the set-up the
// channel forms' simulator tests share.
#include "pagesimsupport.h"
#include "zucustommessagebox.h"
#include "zuprivatewidget.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace chformtest {

// kvconfig.xml assembled in a folder of its own, and every message box answered with Ok;
// prepare() is false when the file was not written.
struct SimSetUp {
    QTemporaryDir dir;
    QString kvconfig;
    bool prepare()
    {
        ZuCustomMessageBox::setAutoAnswer(ZuCustomMessageBox::clickAnswer(QDialogButtonBox::Ok));
        kvconfig = dir.isValid() ? paratest::assembledKvConfig(dir.path()) : QString();
        return !kvconfig.isEmpty();
    }
};

inline QStringList cutCaptions(ZUPrivateWidget* form, const QString& prefix)
{
    QStringList cut;
    for (const char* lang : { "en_US", "zh_CN" }) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(KV_QM_DIR "/keldrovane_%1.qm").arg(QLatin1String(lang)))) {
            cut << QStringLiteral("no translation %1").arg(QLatin1String(lang));
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        form->retranslate();
        form->resize(form->minimumSize().expandedTo(QSize(645, 500)));
        form->show();
        QTest::qWait(20);
        for (QLabel* l : form->findChildren<QLabel*>())
            if (l->isVisible() && !l->text().isEmpty() && !l->wordWrap() && l->width() < l->minimumSizeHint().width())
                cut << QLatin1String(lang) + QLatin1Char(' ') + l->objectName();
        if (!paratest::saveScreenshot(form, QStringLiteral("%1_%2.png").arg(prefix, QLatin1String(lang))))
            cut << QStringLiteral("no screenshot %1").arg(QLatin1String(lang));
        QCoreApplication::removeTranslator(&translator);
    }
    form->retranslate();
    return cut;
}

} // namespace chformtest
