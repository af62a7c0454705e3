// A text of keys and arguments rendered in the language asked for.
#include "kvtest.h"
#include "zutext.h"

#include <QHash>

namespace {

// The words of one language: a key of a context, else the key itself (as a translator gives it).
ZuText::Translate wordsOf(const QHash<QString, QString>& words)
{
    return [words](const char* context, const char* key) {
        return words.value(QLatin1String(context) + QLatin1Char('/') + QLatin1String(key), QLatin1String(key));
    };
}

} // namespace

class TestText : public QObject {
    Q_OBJECT

private slots:
    void render_data()
    {
        QTest::addColumn<QString>("made"); // which of the texts below
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("chinese");
        QTest::newRow("a key") << "key"
                               << "Max" << QString::fromUtf8("最大值");
        QTest::newRow("its arguments") << "channel"
                                       << "Max (channel 3)" << QString::fromUtf8("最大值（通道 3）");
        // An argument's own text is never filled again.
        QTest::newRow("an argument holding a mark") << "marked"
                                                    << "%2 (channel 7)" << QString::fromUtf8("%2（通道 7）");
        // The context's own wording first, then the shared one.
        QTest::newRow("the other context") << "shared"
                                           << "Unload" << QString::fromUtf8("卸载");
        // A key with no words keeps its arguments.
        QTest::newRow("no words") << "unknown"
                                  << "LitNone x 4"
                                  << "LitNone x 4";
        // Arguments only where the text marks them.
        QTest::newRow("marked only") << "markedOnly"
                                     << "outside 0 to 9" << QString::fromUtf8("超出 0 至 9");
        QTest::newRow("marked only, no words") << "markedOnlyUnknown"
                                               << "LitNoRange"
                                               << "LitNoRange";
        QTest::newRow("plain") << "plain"
                               << "S.BUS"
                               << "S.BUS";
    }
    void render()
    {
        QFETCH(QString, made);
        const ZuText channel = ZuText::key("Kit", "LitChannel");
        const QHash<QString, ZuText> texts {
            { "key", ZuText::key("Page", "LabMax") },
            { "channel", ZuText(channel).arg(ZuText::key("Page", "LabMax")).arg(3) },
            { "marked", ZuText(channel).arg(ZuText::plain(QStringLiteral("%2"))).arg(7) },
            { "shared", ZuText::key("Page", "LabUnload", "Kit") },
            { "unknown", ZuText::key("Page", "LitNone").arg(ZuText::plain(QStringLiteral("x"))).arg(4) },
            { "markedOnly", ZuText::key("Kit", "LitRange").argsWhereMarked().arg(0).arg(9) },
            { "markedOnlyUnknown", ZuText::key("Kit", "LitNoRange").argsWhereMarked().arg(0).arg(9) },
            { "plain", ZuText::plain(QStringLiteral("S.BUS")) },
        };
        const ZuText::Translate english = wordsOf({ { "Page/LabMax", "Max" }, { "Kit/LitChannel", "%1 (channel %2)" },
            { "Kit/LabUnload", "Unload" }, { "Kit/LitRange", "outside %1 to %2" } });
        const ZuText::Translate chinese = wordsOf({ { "Page/LabMax", QString::fromUtf8("最大值") },
            { "Kit/LitChannel", QString::fromUtf8("%1（通道 %2）") }, { "Kit/LabUnload", QString::fromUtf8("卸载") },
            { "Kit/LitRange", QString::fromUtf8("超出 %1 至 %2") } });
        QTEST(texts.value(made).render(english), "english");
        QTEST(texts.value(made).render(chinese), "chinese");
    }
};

KV_TEST(TestText)
#include "tst_text.moc"
