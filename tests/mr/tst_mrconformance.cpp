// The multirotor pages pass the conformance test; the shipped range check finds a misspelt
// range section.
#include "kvtest.h"
#include "mrpages.h"
#include "paraconformancesuite.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// The tests are inherited from the suite; this class only tells it which pages to run them on.
class tst_MRConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    QList<paratest::PageUnderTest> pages() const override { return mrtest::pages(); }
};

// Each row copies the shipped sections to a temporary folder, alters one of them, assembles the
// configuration and asks which range records of the location page cannot be found.
class tst_MRRangeSections : public QObject {
    Q_OBJECT

private slots:
    // The shipped sections with the location page's section changed: the records the change
    // hides are named, and only those.
    void misspeltSectionFound_data()
    {
        // An empty "from" leaves the text alone, and an empty "renamedTo" keeps the file name.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("renamedTo");
        QTest::addColumn<QStringList>("missing");
        QTest::newRow("shipped") << ""
                                 << ""
                                 << "" << QStringList();
        // The odd spelling is the one the page looks up, so tidying it in the XML hides the
        // record.
        QTest::newRow("group misspelt") << "MRLoctioanAttitude"
                                        << "MRLocationAttitude"
                                        << "" << QStringList { "MRLocationForm/MRLoctioanAttitude/KP" };
        // The trailing space limits the change to places where the name is followed by a space.
        QTest::newRow("record misspelt") << "AccLimit "
                                         << "AccLimt "
                                         << "" << QStringList { "MRLocationForm/MRHVelocityAttitudeEx/AccLimit" };
        // Every occurrence before a closing bracket changes, and both records below the element
        // are lost.
        QTest::newRow("page element misspelt")
            << "MRLocationForm>"
            << "MRLocatonForm>"
            << ""
            << QStringList { "MRLocationForm/MRLoctioanAttitude/KP", "MRLocationForm/MRHVelocityAttitudeEx/AccLimit" };
        // The content is intact, but under this extension the section is not picked up.
        QTest::newRow("not an .xml file")
            << ""
            << ""
            << "mrlocation.xlm"
            << QStringList { "MRLocationForm/MRLoctioanAttitude/KP", "MRLocationForm/MRHVelocityAttitudeEx/AccLimit" };
        // The record is still there, yet without its maximum it counts as missing.
        QTest::newRow("no maximum") << "KP MAX="
                                    << "KP MAXIMUM="
                                    << "" << QStringList { "MRLocationForm/MRLoctioanAttitude/KP" };
    }
    void misspeltSectionFound()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, renamedTo);
        QFETCH(QStringList, missing);
        // Both folders are deleted on leaving the function, so they must last until the final
        // comparison has read the assembled file.
        QTemporaryDir sections;
        QTemporaryDir out;
        const QDir shipped(QStringLiteral(KV_KVCONFIG_DIR));
        for (const QString& name : shipped.entryList({ QStringLiteral("*.xml") }, QDir::Files)) {
            QFile in(shipped.filePath(name));
            QVERIFY(in.open(QIODevice::ReadOnly));
            QString text = QString::fromUtf8(in.readAll());
            QString target = name;
            if (name == QLatin1String("mrlocation.xml")) {
                if (!from.isEmpty()) {
                    // Stops a row whose search text has gone from the shipped file, which would
                    // otherwise test an unchanged copy.
                    QVERIFY(text.contains(from));
                    text.replace(from, to);
                }
                if (!renamedTo.isEmpty()) target = renamedTo;
            }
            // The file object goes out of scope with each pass, which closes and flushes the copy
            // before assembly reads it.
            QFile copy(sections.filePath(target));
            QVERIFY(copy.open(QIODevice::WriteOnly));
            QVERIFY(copy.write(text.toUtf8()) > 0);
        }
        const QString kvconfig = paratest::assembledKvConfig(out.path(), sections.path());
        QVERIFY(!kvconfig.isEmpty());
        auto h = paratest::pageHarness<MRLocationForm>(PROTOCOL_FCS_MR);
        // The list comparison also covers order, so the expected names stand in the order the
        // check reports them.
        QCOMPARE(paratest::missingRangeRecords(h->kit->desc(), kvconfig), missing);
    }
};

KV_TEST(tst_MRConformance)
KV_TEST(tst_MRRangeSections)
#include "tst_mrconformance.moc"
