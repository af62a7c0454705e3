// The page table's rows for each vehicle type: the pages listed, the batch's and the file's
// orders, the version hand-over and the captions, and the batch and the file going by the
// places the rows give.
#include "downuprig.h"

#include "kvtest.h"

#include "zupageregistry.h"
#include "zuprivatewidget.h"

#include <QJsonObject>

using downup::FakeItem;

namespace {

// The caption keys of rows, in turn; "-" marks a page that upload-all does not send.
QString captions(const QVector<ZuPageRow>& rows, bool markUploads = false)
{
    QStringList keys;
    for (const ZuPageRow& row : rows)
        keys << QLatin1String(row.captionKey()) + (markUploads && !row.uploads() ? QStringLiteral("-") : QString());
    return keys.join(QLatin1Char(','));
}

QVector<ZuPageRow> byPlace(QVector<ZuPageRow> rows, int (ZuPageRow::*place)() const)
{
    rows.erase(
        std::remove_if(rows.begin(), rows.end(), [place](const ZuPageRow& r) { return (r.*place)() < 0; }), rows.end());
    std::stable_sort(rows.begin(), rows.end(),
        [place](const ZuPageRow& a, const ZuPageRow& b) { return (a.*place)() < (b.*place)(); });
    return rows;
}

// A page of the parameter file that logs its save and whether the version object was written
// before it.
class LoggedPage : public ZUPrivateWidget {
public:
    LoggedPage(const char* name, QStringList* log)
        : ZUPrivateWidget(nullptr, nullptr)
        , m_name(name)
        , m_log(log)
    {
    }
    bool saveParaToFile(QJsonObject& json) override
    {
        *m_log << QLatin1String(m_name)
                + (json.contains(QStringLiteral("Information")) ? QStringLiteral("^") : QString());
        return true;
    }
    bool loadParaFromFile(QJsonObject, bool) override { return true; }

private:
    const char* m_name;
    QStringList* m_log;
};

} // namespace

class TestPageRows : public QObject {
    Q_OBJECT

private slots:
    void rows_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QString>("batch"); // download-all order; "-": not in upload-all
        QTest::addColumn<QString>("file"); // export and import order
        QTest::addColumn<QString>("version"); // hand-over order

        const QString tail = QStringLiteral("BtnCaliMag,BtnInfo,BtnDevPara");
        QTest::newRow("multirotor") << int(PROTOCOL_FCS_MR) << "BtnBasicPara,BtnAdvancedPara,BtnMRPara," + tail
                                    << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnInfo-,BtnDevPara-"
                                    << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnInfo,BtnDevPara"
                                    << "BtnAdvancedPara,BtnBasicPara,BtnDevPara";
        QTest::newRow("fixed wing") << int(PROTOCOL_FCS_FW) << "BtnBasicPara,BtnAdvancedPara,BtnFWPara," + tail
                                    << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnInfo-,BtnDevPara-"
                                    << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnInfo,BtnDevPara"
                                    << "BtnAdvancedPara,BtnBasicPara,BtnDevPara,BtnFWPara";
        QTest::newRow("quad-plane") << int(PROTOCOL_FCS_QP)
                                    << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnFWPara," + tail
                                    << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnMRPara,BtnInfo-,BtnDevPara-"
                                    << "BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnFWPara,BtnInfo,BtnDevPara"
                                    << "BtnAdvancedPara,BtnBasicPara,BtnDevPara,BtnFWPara";
        QTest::newRow("unknown type") << int(PROTOCOL_NONE) << "BtnBasicPara,BtnAdvancedPara," + tail
                                      << "BtnBasicPara,BtnAdvancedPara,BtnInfo-,BtnDevPara-"
                                      << "BtnBasicPara,BtnAdvancedPara,BtnInfo,BtnDevPara"
                                      << "BtnAdvancedPara,BtnBasicPara,BtnDevPara";
    }
    void rows()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(QString, listed);
        QFETCH(QString, batch);
        QFETCH(QString, file);
        QFETCH(QString, version);
        const QVector<ZuPageRow> of = ZuPageRegistry::pagesOf(vehicle);
        QVector<ZuPageRow> shown;
        for (const ZuPageRow& row : of)
            if (row.listed()) shown << row;
        QCOMPARE(captions(shown), listed);
        QStringList listedKeys;
        for (int page : ZuPageRegistry::listedPages(vehicle))
            listedKeys << QLatin1String(ZuPageRegistry::pageCaptionKey(page));
        QCOMPARE(listedKeys.join(QLatin1Char(',')), listed);
        QCOMPARE(captions(byPlace(of, &ZuPageRow::batchPlace), true), batch);
        QCOMPARE(captions(byPlace(of, &ZuPageRow::filePlace)), file);
        QCOMPARE(captions(ZuPageRegistry::versionOrder(vehicle)), version);
        // The telemetry page is made first and never listed.
        QCOMPARE(of.first().page(), ZuPageIds::PageTelemetry);
        QVERIFY(of.first().isTelemetry());
    }

    // Every page id has one row, in page order, with its caption, failure line and progress.
    void everyPageOneRow()
    {
        const char* const keys[] = { "BtnTelemetry", "BtnBasicPara", "BtnAdvancedPara", "BtnMRPara", "BtnFWPara",
            "BtnCaliMag", "BtnInfo", "BtnDevPara" };
        // failure key, saved and loaded progress; empty: not a part of its own
        const char* const failures[] = { "", "MsgLoadBasicFailed", "MsgLoadAdvancedFailed",
            "MsgLoadMRConfiguationFailed", "MsgLoadFWConfiguationFailed", "", "", "MsgLoadDevParaFailed" };
        const QPair<int, int> progress[]
            = { {}, { 20, 30 }, { 30, 30 }, { 40, 50 }, { 50, 70 }, {}, { 70, 20 }, { 80, 80 } };
        QCOMPARE(ZuPageRegistry::rows().size(), int(ZuPageIds::PageCount));
        for (int page = 0; page < ZuPageIds::PageCount; ++page) {
            const ZuPageRow& row = ZuPageRegistry::rows().at(page);
            QCOMPARE(int(row.page()), page);
            QVERIFY(row.hasFactory());
            QCOMPARE(QLatin1String(row.captionKey()), QLatin1String(keys[page]));
            QCOMPARE(QLatin1String(ZuPageRegistry::pageCaptionKey(page)), QLatin1String(keys[page]));
            QCOMPARE(QLatin1String(row.fileFailureKey()), QLatin1String(failures[page]));
            QCOMPARE(qMakePair(row.savedProgress(), row.loadedProgress()), progress[page]);
            // The containers take the import's flag, but the advanced one.
            QCOMPARE(row.takesImportFlag(), QByteArray(failures[page]).size() > 0 && page != ZuPageIds::PageAdvanced);
        }
        QCOMPARE(QLatin1String(ZuPageRegistry::pageCaptionKey(ZuPageIds::PageCount)), QLatin1String(""));
        for (PROTOCOL_TYPE vehicle : { PROTOCOL_FCS_MR, PROTOCOL_FCS_FW, PROTOCOL_FCS_QP, PROTOCOL_NONE }) {
            QSet<int> pages;
            for (const ZuPageRow& row : ZuPageRegistry::pagesOf(vehicle))
                pages << row.page();
            QCOMPARE(pages.size(), ZuPageRegistry::pagesOf(vehicle).size());
        }
        // Link loss reaches the basic and version pages, the close the basic page only.
        QStringList lost;
        QStringList closing;
        for (const ZuPageRow& row : ZuPageRegistry::rows()) {
            if (row.hearsLinkLoss()) lost << QLatin1String(row.captionKey());
            if (row.hearsClosing()) closing << QLatin1String(row.captionKey());
        }
        QCOMPARE(lost, (QStringList { "BtnBasicPara", "BtnInfo" }));
        QCOMPARE(closing, QStringList { "BtnBasicPara" });
    }

    // Download-all and upload-all run the items at the rows' places, upload-all without the
    // pages that it does not send.
    void batchGoesByPlace_data()
    {
        QTest::addColumn<int>("vehicle");
        QTest::addColumn<bool>("download");
        QTest::addColumn<QString>("order");
        QTest::newRow("quad-plane download")
            << int(PROTOCOL_FCS_QP) << true << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnMRPara,BtnInfo,BtnDevPara";
        QTest::newRow("quad-plane upload")
            << int(PROTOCOL_FCS_QP) << false << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnMRPara";
        QTest::newRow("fixed wing download")
            << int(PROTOCOL_FCS_FW) << true << "BtnBasicPara,BtnAdvancedPara,BtnFWPara,BtnInfo,BtnDevPara";
        QTest::newRow("multirotor upload") << int(PROTOCOL_FCS_MR) << false << "BtnBasicPara,BtnAdvancedPara,BtnMRPara";
    }
    void batchGoesByPlace()
    {
        KV_FETCH_VEHICLE(vehicle);
        QFETCH(bool, download);
        QFETCH(QString, order);
        downup::BoxRecorder boxes;
        ZuDownUpAllTask task;
        task.setTimings({ 200, 10, 10 });
        QStringList ran;
        std::vector<std::unique_ptr<FakeItem>> items;
        // Joined in page order: the places, not the joining order, give the run's order.
        for (const ZuPageRow& row : ZuPageRegistry::pagesOf(vehicle)) {
            if (row.batchPlace() < 0) continue;
            items.push_back(std::make_unique<FakeItem>(1, 1));
            FakeItem* item = items.back().get();
            const QString key = QLatin1String(row.captionKey());
            item->onRun = [&ran, key] { ran << key; };
            item->setTaskHandler(downup::joinBatch(task, row.page(), item));
            QCOMPARE(task.captionKey(row.batchPlace()), row.captionKey());
        }
        task.flags().downloadAllDone = true;
        QSignalSpy ended(&task, &ZuDownUpAllTask::taskEnded);
        QVERIFY(download ? task.startDownloadAll() : task.startUploadAll());
        QVERIFY(kvtest::waitProgress([&ended] { return ended.count() > 0; },
            [&task] { return mwtest::taskProgress(task); }, kvtest::kStallMs, "taskEnded"));
        QCOMPARE(int(task.lastOutcome()), int(ZuDownUpAllTask::OutcomeSucceeded));
        QCOMPARE(ran.join(QLatin1Char(',')), order);
        QCOMPARE(task.totalSteps(), ran.size());
    }

    // The export writes the parts at the rows' places, the version object between the FW and
    // the device parts.
    void fileGoesByPlace()
    {
        ZuTaskFlags flags;
        ZuParaFileExchange file(&flags, PROTOCOL_FCS_QP);
        QStringList log;
        std::vector<std::unique_ptr<LoggedPage>> pages;
        for (const ZuPageRow& row : ZuPageRegistry::pagesOf(PROTOCOL_FCS_QP)) {
            if (row.filePlace() < 0 || row.page() == ZuPageIds::PageInfo) continue;
            pages.push_back(std::make_unique<LoggedPage>(row.captionKey(), &log));
            file.setPart(row.filePlace(), row.filePart(pages.back().get()));
        }
        const ZuPageRow& info = ZuPageRegistry::row(ZuPageIds::PageInfo);
        file.setVersionPage(nullptr, info.filePlace(), info.savedProgress(), info.loadedProgress());
        QJsonObject json;
        file.saveAllParaToFile(json, nullptr);
        QCOMPARE(
            log.join(QLatin1Char(',')), QStringLiteral("BtnBasicPara,BtnAdvancedPara,BtnMRPara,BtnFWPara,BtnDevPara^"));
        QVERIFY(json.contains(QStringLiteral("Information")));
    }
};

KV_TEST(TestPageRows)
#include "tst_pagerows.moc"
