/*
 * Writes the parameters of a vehicle to a JSON file and reads such a file back into the pages.
 * Export gathers one root object from the registered pages, the version page and the background
 * sync, then reports what the file lacks. Import parses the file once and runs it through the
 * pages twice: a checking pass between a snapshot and its restore, then an applying pass if
 * nothing was refused or declined. Both passes leave their findings in m_failureList, m_problem
 * and m_fileType. Two notices, one for failed parts and one for a running list of over-range
 * values, show the outcome and are placed so that they do not cover each other.
 */
#include "zuparafileexchange.h"

#include "gncverinfopageform.h"
#include "kvversion.h"
#include "zubkgsyncparamthread.h"
#include "zucustommessagebox.h"
#include "zudownupalltask.h"
#include "zufilenameseam.h"
#include "zukeldroinstance.h"
#include "zulogger.h"
#include "zumsgtipform.h"
#include "zuparapagekit.h"
#include "zuprivatewidget.h"
#include "zuprogressdialog.h"

#include "paracatalogue.h"
#include "zujsonconvert.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>

#include <memory>

namespace {

// The context has to match the one in the QT_TRANSLATE_NOOP marks around the keys. Qt finds a
// translation by context and key together, and returns the key itself when there is none.
QString text(const char* key)
{
    return QCoreApplication::translate("ZUKVMainWindow", key);
}

const char kJsonFilter[] = "JSON Files(*.json)";

// Values taken otherwise than the file holds them, named in the import's box at most.
const int kChangesShown = 12;
// Keys written twice, named in the refusal's box at most; the rest are counted.
const int kRepeatedKeysShown = 5;
// Structures an export left out, named in its box at most; the rest are counted.
const int kLeftOutShown = 5;

// A null dialog is allowed: changedByImport() runs saveAllParaToFile() without showing progress.
void setProgress(ZuProgressDialog* progress, int value)
{
    if (progress) progress->setProgress(value);
}

// The caller owns the dialog, which is destroyed with the pointer. Its range is 0 to 100, so the
// progress values given with the parts and the version page are percentages.
std::unique_ptr<ZuProgressDialog> openProgress(const char* key, const char* titleKey)
{
    auto progress = std::make_unique<ZuProgressDialog>(text(key).toHtmlEscaped(), 0, 100, nullptr);
    progress->setTitle(text(titleKey));
    progress->show();
    progress->setProgress(0);
    return progress;
}

// The title and the entries go in as markup, so plain text in the entries must be escaped by
// whoever builds them. The entries are appended after arg() has run, so a "%1" inside them stays
// as it is.
QString tipPage(const QString& title, const QString& entries)
{
    return QStringLiteral("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" "
                          "\"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"
                          "<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">\n"
                          "p, li { white-space: pre-wrap; }\n"
                          "</style></head><body style=\" font-family:'微软雅黑'; color:rgb(0,176,240); "
                          "font-size:12pt; font-weight:400; font-style:normal;\">")
        + QStringLiteral("<p><b>%1</b><br /></ p>").arg(title) + entries + QStringLiteral("</body></html>");
}

ZuPlaneParaManage& registry()
{
    return ZuKeldroInstance::instance()->paraManage;
}

// Whether a document holds anything a parameter file holds: the version or stamp objects, the
// telemetry cycle or a structure object of the catalogue.
bool holdsKnownPart(const QJsonObject& root)
{
    for (const char* name : { "Information", "KeldroVer", "FcsTeleCycle" }) {
        if (root.contains(QLatin1String(name))) return true;
    }
    for (const zucat::Para& para : zucat::paras()) {
        // A catalogue entry may have no object name; the null test must come before the pointer is
        // made into a string.
        if (para.object && root.contains(QLatin1String(para.object))) return true;
    }
    return false;
}

// A registry entry by the name of its object in the parameter file.
QString structureName(const QString& key)
{
    for (const zucat::Para& para : zucat::paras()) {
        if (para.object && QString::fromStdString(zucat::key(para)) == key) return QLatin1String(para.object);
    }
    // A key outside the catalogue is named by its last dotted section: "a.b.Foo" gives "Foo", and
    // a key without a dot is returned whole.
    return key.section(QLatin1Char('.'), -1);
}

// "<what> <file>", the detail lines, then that nothing was changed.
QString problemText(const char* key, const QString& fileName, const QStringList& details = {})
{
    QStringList lines { QStringLiteral("%1 %2").arg(text(key), zuBreakablePath(fileName)) };
    lines << details << text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNothingChanged"));
    return lines.join(QLatin1Char('\n'));
}

} // namespace

// The flags are borrowed and may be null; each use tests them first, and the destructor leaves
// them alone.
ZuParaFileExchange::ZuParaFileExchange(ZuTaskFlags* flags, PROTOCOL_TYPE vehicleType, QObject* parent)
    : QObject(parent)
    , m_flags(flags)
    , m_vehicleType(vehicleType)
{
}

ZuParaFileExchange::~ZuParaFileExchange()
{
    // The tips are made without a parent when there is no tip area, so they are deleted here and
    // not left to Qt's parent ownership.
    delete m_errorTip;
    delete m_overRangeTip;
}

// Also records the format in m_fileFormat, so a refused name resets it to FormatNone. The suffix
// is what follows the last dot and its case counts: "a.b.json" passes, "a.JSON" and "json" do not.
bool ZuParaFileExchange::checkFileSuffix(const QString& fileName)
{
    const bool json = !fileName.isEmpty() && QFileInfo(fileName).suffix() == QLatin1String("json");
    m_fileFormat = json ? FormatJson : FormatNone;
    return json;
}

// Every way out of withChosenFile() goes through here. A return that bypassed it would leave
// fileOpBusy set and m_lastResult stale.
ZuParaFileExchange::Result ZuParaFileExchange::finish(Result result)
{
    m_lastResult = result;
    if (m_flags) m_flags->fileOpBusy = false;
    return result;
}

// Common frame of both dialogs: marks the file operation as busy, asks for a name, checks its
// suffix and then runs the action on it. The busy flag is set before the file dialog opens and so
// covers the time the user spends choosing as well as the work itself.
ZuParaFileExchange::Result ZuParaFileExchange::withChosenFile(
    bool save, const std::function<Result(const QString&)>& action)
{
    if (m_flags) m_flags->fileOpBusy = true;
    const QString caption = save ? text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "Export File"))
                                 : text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "Import File"));
    const QString dir = QDir::currentPath() + QLatin1Char('/');
    const QString filter = QString::fromLatin1(kJsonFilter);
    const QString name = save ? ZuFileNameSeam::getSaveFileName(m_dialogParent, caption, dir, filter)
                              : ZuFileNameSeam::getOpenFileName(m_dialogParent, caption, dir, filter);
    // An empty name means the dialog was cancelled. It is tested before the suffix, or cancelling
    // would bring up the wrong-format error box.
    if (name.isEmpty()) return finish(ResultCancelled);
    if (!checkFileSuffix(name)) {
        ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")),
            text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgFileFormatFailed")), QDialogButtonBox::Ok,
            QDialogButtonBox::NoButton);
        return finish(ResultBadSuffix);
    }
    ZULogger::instance()->info(1, "%s all parameters %s the local file[%s]", save ? "Export" : "Import",
        save ? "to" : "from", name.toUtf8().constData());
    return finish(action(name));
}

ZuParaFileExchange::Result ZuParaFileExchange::exportWithDialog()
{
    return withChosenFile(true, [this](const QString& name) { return exportToFile(name); });
}

// Collects the pages, the version stamps and the sync's structures into one object, writes it,
// then compares the file with what the pages show. Called directly, it touches neither fileOpBusy
// nor m_lastResult; exportWithDialog() adds those.
ZuParaFileExchange::Result ZuParaFileExchange::exportToFile(const QString& fileName)
{
    std::unique_ptr<ZuProgressDialog> progress = openProgress(QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabExportParameter"),
        QT_TRANSLATE_NOOP("ZUKVMainWindow", "WndExportParameter"));
    QJsonObject root;
    {
        // The guard lasts for this block, so it covers the pages' saving and has ended before the
        // version stamps and the sync's structures are added.
        const ZuParaPageKit::ReadValuesOnly readOnly;
        saveAllParaToFile(root, progress.get());
    }
    saveVersionInfo(root);
    if (m_sync) m_sync->saveParaToFile(root);
    const QByteArray bytes = QJsonDocument(root).toJson();
    // Written aside and renamed at the end, so a failed write leaves an older file whole.
    QSaveFile file(fileName);
    // The steps are chained so that commit() runs after a complete write and not otherwise. A
    // QSaveFile destroyed without a commit drops its temporary file, and the target keeps its
    // earlier content.
    const bool ok
        = file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(bytes) == bytes.size() && file.commit();
    setProgress(progress.get(), 80);
    if (!ok) {
        progress->close();
        ZULogger::instance()->error(
            1, "Failed to export all parameters to the local file[%s]", fileName.toUtf8().constData());
        ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")),
            QStringLiteral("%1 %2").arg(
                text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgExportParameterFailed")), zuBreakablePath(fileName)),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        return ResultWriteFailed;
    }
    setProgress(progress.get(), 100);
    progress->close();
    QString done = QStringLiteral("%1 %2").arg(
        text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgExportParameterDone")), zuBreakablePath(fileName));
    // The file holds the controller's values; the pages may show others not uploaded yet.
    QStringList unsent;
    // The count is of single values while the list holds one key per structure: three changed
    // boxes of one structure give 3 and one name.
    const int notInFile = shownValuesNotInFile(&unsent);
    if (notInFile > 0) {
        ZULogger::instance()->info(1, "Exported the controller's values where the pages show %s not uploaded yet: %s",
            zuLogCount(notInFile, "value", "values").constData(),
            unsent.join(QStringLiteral(", ")).toUtf8().constData());
        done += QLatin1Char('\n')
            + zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgExportUnsentNotInFile"), notInFile, {});
    }
    // Structures never read are not in the file: those the pages show named as the window shows
    // them (the first few, the rest counted), the background sync's counted; the log names all.
    QList<ZuText> unshown;
    // Three groups are kept apart: structures shown in the window are named in the box, those the
    // sync lacks are counted there, and unshown ones go to the log alone. If the last group is the
    // only one, the plain information box appears.
    const QList<ZuText> leftOut = leftOutOfFile(&unshown);
    const QStringList missing = m_sync ? m_sync->missingStructures() : QStringList();
    QStringList logged;
    for (const ZuText& name : leftOut + unshown)
        logged << name.logged().replace(QStringLiteral(" \u25B8 "), QStringLiteral(" > "));
    logged << missing;
    if (!logged.isEmpty())
        ZULogger::instance()->warn(1, "Exported without %s never read from the controller (not in the file): %s",
            zuLogCount(int(logged.size()), "structure", "structures").constData(),
            logged.join(QStringLiteral(", ")).toUtf8().constData());
    if (!leftOut.isEmpty() || !missing.isEmpty()) {
        QStringList named;
        for (const ZuText& name : leftOut.mid(0, kLeftOutShown))
            named << name.shown();
        // With seven structures left out, the first five are named and this line counts the other
        // two.
        if (leftOut.size() > kLeftOutShown)
            named << zuWindowText(QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgExportMoreStructures"),
                int(leftOut.size()) - kLeftOutShown, {});
        if (!missing.isEmpty())
            named << zuWindowText(
                QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgExportFurtherLeftOut"), int(missing.size()), {});
        ZuCustomMessageBox::warning(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgWarning")),
            done + QLatin1Char('\n') + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgExportLeftOut")) + QLatin1Char('\n')
                + named.join(QLatin1Char('\n')),
            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        // Structures left out make the box a warning, but the file was written, so the result is
        // still ResultDone.
        return ResultDone;
    }
    ZuCustomMessageBox::information(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgInfo")), done);
    return ResultDone;
}

// The place sets where the version object comes among the parts, and the two progress values are
// those shown once it has been saved or loaded. The page is borrowed and may be null: an export
// then writes an empty version object, while an import is refused.
void ZuParaFileExchange::setVersionPage(GNCVerInfoPageForm* page, int place, int savedProgress, int loadedProgress)
{
    m_versionPage = page;
    m_versionPlace = place;
    m_versionSaved = savedProgress;
    m_versionLoaded = loadedProgress;
}

void ZuParaFileExchange::saveAllParaToFile(QJsonObject& json, ZuProgressDialog* progress)
{
    // The version object is written without a version page too (empty then).
    bool versionSaved = false;
    // The version object is written once, either ahead of the first part placed after it or at the
    // end; versionSaved keeps the second call from repeating it.
    const auto saveVersion = [&] {
        QJsonObject info;
        QJsonObject verInfo;
        if (m_versionPage) m_versionPage->saveParaToFile(verInfo);
        info[QStringLiteral("GNCVerInfo")] = verInfo;
        json[QStringLiteral("Information")] = info;
        setProgress(progress, m_versionSaved);
        versionSaved = true;
    };
    for (const auto& [place, part] : m_parts) {
        // Works because the parts are walked in ascending place. With the version at place 3 and
        // parts at 1, 3 and 5, it is written after the part at 3 and before the one at 5.
        // QJsonObject sorts its keys, so this affects the order of the calls and of the progress,
        // not the layout of the file.
        if (!versionSaved && place > m_versionPlace) saveVersion();
        if (part.page) part.page->saveParaToFile(json);
        setProgress(progress, part.savedProgress);
    }
    if (!versionSaved) saveVersion();
}

// Three vehicle types have a fixed stamp, so their exports carry the same ParamFile value whenever
// they are made. Any other type gets the current local time, written without a dash.
QString ZuParaFileExchange::paramFileStamp(PROTOCOL_TYPE vehicleType)
{
    switch (vehicleType) {
    case PROTOCOL_FCS_MR:
        return QStringLiteral("20240327-021917");
    case PROTOCOL_FCS_FW:
        return QStringLiteral("20230327-021915");
    case PROTOCOL_FCS_QP:
        return QStringLiteral("20230327-021944");
    default:
        return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss"));
    }
}

void ZuParaFileExchange::saveVersionInfo(QJsonObject& json) const
{
    QJsonObject ver;
    ver[QStringLiteral("App")]
        = QStringLiteral("%1-%2").arg(QStringLiteral("Keldrovane"), QLatin1String(kKeldrovaneVersion));
    ver[QStringLiteral("ParamFile")] = paramFileStamp(m_vehicleType);
    json[QStringLiteral("KeldroVer")] = ver;
}

ZuParaFileExchange::Result ZuParaFileExchange::importWithDialog(bool importFlag)
{
    return withChosenFile(false, [this, importFlag](const QString& name) { return importFromFile(name, importFlag); });
}

// Types that are not flight controllers share the caption of PROTOCOL_NONE, so a type read from a
// file can be named whatever it turns out to be.
QString ZuParaFileExchange::vehicleName(PROTOCOL_TYPE vehicleType)
{
    return text(vehicleNames(isFlightController(vehicleType) ? vehicleType : PROTOCOL_NONE).captionKey);
}

// Checks go from the bytes to the meaning: open, repeated keys, syntax, top-level object, known
// content. Each refusal puts a complete message into m_problem for reportProblem() and changes no
// parameter. The root may already be filled when the last check fails, so it must not be used
// unless the result is ResultDone.
ZuParaFileExchange::Result ZuParaFileExchange::readDocument(const QString& fileName, QJsonObject& root)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileCannotOpen"), fileName);
        return ResultUnreadable;
    }
    QByteArray bytes = file.readAll();
    // Offsets count from the start of the file, a byte-order mark included.
    const int skipped = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    // The mark is cut off because the text is parsed without it; its length is kept for the error
    // position. A parse that stops at offset 10 of the remaining bytes is reported as 13.
    bytes.remove(0, skipped);
    // Which of a key written twice in one object the file meant is not known, so none is taken.
    // Such a file never reaches Qt's reader, which leaks what it drops of the first.
    const QStringList repeated = zuconv::repeatedKeys(bytes);
    if (!repeated.isEmpty()) {
        QStringList named = repeated.mid(0, kRepeatedKeysShown);
        if (repeated.size() > kRepeatedKeysShown)
            named << zuWindowText(
                QT_TRANSLATE_N_NOOP("ZUKVMainWindow", "MsgParaFileMoreKeys"), repeated.size() - kRepeatedKeysShown, {});
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileKeyTwice"), fileName, named);
        return ResultUnreadable;
    }
    QJsonParseError error {};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNotValid"), fileName,
            { QStringLiteral("%1 %2").arg(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgJsonParseStoppedAt")),
                QString::number(error.offset + skipped)) });
        return ResultUnreadable;
    }
    if (!doc.isObject()) {
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNotValid"), fileName,
            { text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgJsonNotObject")) });
        return ResultUnreadable;
    }
    root = doc.object();
    if (!holdsKnownPart(root)) {
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNoKnownPart"), fileName);
        return ResultUnreadable;
    }
    return ResultDone;
}

void ZuParaFileExchange::reportProblem()
{
    ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")), m_problem,
        QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

// The order matters: parse, snapshot, checking pass, restore, question about over-range values,
// applying pass, then the sync and the report. Up to the question nothing the file holds may stay
// in the program, so that a refusal or a "No" leaves the parameters as they were.
ZuParaFileExchange::Result ZuParaFileExchange::importFromFile(const QString& fileName, bool importFlag)
{
    ZuKeldroInstance* app = ZuKeldroInstance::instance();
    // The list shown keeps what was read until the import is applied.
    app->clearOverRangedParaInfo();
    // Results of an earlier import are emptied first. This is needed for m_importKept in
    // particular, since changedByImport() appends to the list it is given.
    m_importChanges.clear();
    m_importKept.clear();
    m_putBack.clear();
    if (m_errorTip) m_errorTip->close();
    m_failureList.clear();
    m_problem.clear();
    QJsonObject root;
    if (readDocument(fileName, root) != ResultDone) {
        reportProblem();
        return ResultUnreadable;
    }
    m_fileName = fileName;

    // The checking pass must change nothing; what it did change anyway is put back.
    const Snapshot before = takeSnapshot();
    Result checked;
    {
        std::unique_ptr<ZuProgressDialog> progress
            = openProgress(QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabImportParameter"),
                QT_TRANSLATE_NOOP("ZUKVMainWindow", "WndImportParameter"));
        const ZuParaPageKit::ReadValuesOnly readOnly;
        // The last argument is false in this pass, so the pages are asked to check without
        // applying. A ResultPartial from here does not end the import; the failures are shown
        // after the applying pass.
        checked = loadAllParaFromFile(root, progress.get(), importFlag, false);
        progress->close();
    }
    QStringList restoredNames;
    // The names can hold duplicates and empty texts, hence the clean-up below. The log counts
    // names when there are any and falls back to the number of restored entries when there are
    // none.
    const int restored = restoreSnapshot(before, &restoredNames);
    restoredNames.removeDuplicates();
    restoredNames.removeAll(QString());
    m_putBack = restoredNames;
    if (restored > 0)
        ZULogger::instance()->warn(1, "The checking pass of an import changed %d entries (put back): %s",
            restoredNames.isEmpty() ? restored : int(restoredNames.size()),
            restoredNames.join(QStringLiteral(", ")).toUtf8().constData());
    // A refused file lists none of its values, now or at the next read's notice.
    if (checked == ResultUnreadable || checked == ResultMismatch) app->clearOverRangedParaInfo();
    if (checked == ResultUnreadable && !m_problem.isEmpty()) {
        reportProblem();
        return checked;
    }
    // Another vehicle's file was refused in its own box; nothing more to say.
    if (checked == ResultMismatch) return checked;
    if (checked == ResultUnreadable) {
        showImportErrorTip();
        return checked;
    }
    // The file's entries replace those of the records it holds; the others stay listed.
    const QStringList read = app->overRangeReads();
    // Both are read before the applying pass, so the question and the list rest on what the
    // checking pass found.
    const bool overRanged = app->hasOverRangedParaInfo();
    if (overRanged) {
        // Showing the new entries alters m_lastOverRange, so a copy is taken first to go back to
        // if the user declines.
        const QList<ZuOverRangeEntry> listed = m_lastOverRange;
        showOverRangeTip(app->overRangedEntries(), read);
        const int answer
            = ZuCustomMessageBox::question(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgQuestion")),
                text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaOverRangeExistCont")),
                QDialogButtonBox::StandardButtons(QDialogButtonBox::Yes | QDialogButtonBox::No), QDialogButtonBox::No);
        if (answer != QDialogButtonBox::Yes) {
            // Nothing was applied: the list is what was read before, and the file's values are
            // not taken up by the next read's notice.
            app->clearOverRangedParaInfo();
            m_lastOverRange = listed;
            emit overRangeListChanged(int(listed.size()));
            // With nothing listed before, the tip was opened just for this file and is closed
            // again. Otherwise it stays and is filled with the earlier entries.
            if (listed.isEmpty() && m_overRangeTip)
                m_overRangeTip->close();
            else
                fillOverRangeTip();
            return ResultDeclined;
        }
    }

    std::unique_ptr<ZuProgressDialog> progress = openProgress(QT_TRANSLATE_NOOP("ZUKVMainWindow", "LabImportParameter"),
        QT_TRANSLATE_NOOP("ZUKVMainWindow", "WndImportParameter"));
    Result applied = ResultNone;
    {
        const ZuParaPageKit::ReadValuesOnly readOnly;
        // Uses the same parsed root as the checking pass, so a file changed on disk while the
        // question was open has no effect. No restore follows this pass: where one page fails, the
        // others keep what they loaded.
        applied = loadAllParaFromFile(root, progress.get(), importFlag, true);
    }
    if (applied == ResultDone) {
        // Nothing was over range, but records the file brought back into range must still leave
        // the list. When there were such values, the call before the question has already done
        // this.
        if (!overRanged) showOverRangeTip({}, read);
        setProgress(progress.get(), 80);
        // The sync takes its structures after all pages have loaded. A partial import skips this
        // step and leaves downloadAllDone as it was.
        if (m_sync) m_sync->loadParaFromFile(root, true);
        if (m_errorTip) m_errorTip->close();
        if (m_flags) m_flags->downloadAllDone = true;
        setProgress(progress.get(), 100);
        progress->close();
        QString done = QStringLiteral("%1 %2").arg(
            text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportParameterDone")), zuBreakablePath(fileName));
        // Values taken otherwise than the file holds them (flags as 0 or 1, numbers as stored)
        // are counted and named, and that they are only in the program until an upload.
        m_importChanges = changedByImport(root, &m_importKept);
        // The first kChangesShown values of a list, and how many more the log names.
        auto shown = [](const QStringList& values) {
            QStringList lines = values.mid(0, kChangesShown);
            if (values.size() > kChangesShown)
                lines << text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportMoreValues"))
                             .arg(values.size() - kChangesShown);
            return lines.join(QLatin1Char('\n'));
        };
        if (!m_importChanges.isEmpty()) {
            ZULogger::instance()->warn(1, "The import took %s otherwise than the file holds them: %s",
                zuLogCount(m_importChanges.size(), "value", "values").constData(),
                m_importChanges.join(QStringLiteral("; ")).toUtf8().constData());
            done += QLatin1Char('\n')
                + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportValuesAdjusted")).arg(m_importChanges.size())
                + QLatin1Char('\n') + shown(m_importChanges) + QLatin1Char('\n')
                + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportNothingSentYet"));
        }
        // Values of pages that upload-all leaves out: counted and named apart, sent from their page.
        if (!m_importKept.isEmpty()) {
            ZULogger::instance()->warn(1,
                "The import took %s otherwise than the file holds them that upload-all does not send: %s",
                zuLogCount(m_importKept.size(), "value", "values").constData(),
                m_importKept.join(QStringLiteral("; ")).toUtf8().constData());
            done += QLatin1Char('\n')
                + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportValuesNotUploaded")).arg(m_importKept.size())
                + QLatin1Char('\n') + shown(m_importKept);
        }
        ZuCustomMessageBox::information(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgInfo")), done);
    } else {
        // Closed before the notice is shown, so that the notice is not behind the progress dialog.
        progress->close();
        showImportErrorTip();
    }
    app->clearOverRangedParaInfo();
    return applied;
}

namespace {

// A member's value as a number, when it is one (a JSON number or a decimal text).
bool numberOf(const QJsonValue& v, double& out)
{
    bool ok = v.isDouble();
    out = v.toDouble();
    // Text is trimmed before it is read: " 12.5 " counts as 12.5, while "abc", an empty text and a
    // bool are not numbers.
    if (v.isString()) out = v.toString().trimmed().toDouble(&ok);
    return ok;
}

QString valueText(const QJsonValue& v)
{
    if (v.isString()) return v.toString();
    if (v.isDouble()) return QString::number(v.toDouble(), 'g', 12);
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // QJsonDocument writes an array or an object but not a bare value, so the value is wrapped in
    // an array and the outer brackets are cut off: "[null]" becomes "null".
    return QString::fromUtf8(QJsonDocument(QJsonArray { v }).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

// A member of the file that the program holds otherwise.
struct Difference {
    QString path;
    QString file;
    QString now;
};

// Every member of the file's object that the program holds otherwise.
void differing(const QString& path, const QJsonValue& file, const QJsonValue& now, std::vector<Difference>& out)
{
    if (now.isUndefined() || now.isNull()) return; // not the program's to hold
    if (file.isObject() && now.isObject()) {
        const QJsonObject f = file.toObject();
        const QJsonObject n = now.toObject();
        for (auto it = f.constBegin(); it != f.constEnd(); ++it) {
            // VerNo is passed over at every depth, so a different one is not reported as a changed
            // value.
            if (it.key() == QLatin1String("VerNo")) continue;
            differing(path + QLatin1Char('.') + it.key(), it.value(), n.value(it.key()), out);
        }
        return;
    }
    if (file.isArray() && now.isArray()) {
        const QJsonArray f = file.toArray();
        const QJsonArray n = now.toArray();
        // Elements are compared up to the shorter length; surplus ones on either side are not
        // reported. The second element of member a in object Foo gets the path "Foo.a[1]".
        for (int i = 0; i < f.size() && i < n.size(); ++i)
            differing(QStringLiteral("%1[%2]").arg(path).arg(i), f.at(i), n.at(i), out);
        return;
    }
    double a = 0;
    double b = 0;
    // The number 1 and the text "1" are equal as numbers and not reported. A file value of true
    // against a held 1 is not a pair of numbers, so the JSON values are compared, differ, and give
    // "true -> 1".
    if (numberOf(file, a) && numberOf(now, b) ? a == b : file == now) return;
    out.push_back({ path, valueText(file), valueText(now) });
}

// One line per value of the controller, "path: file -> now", in the order of the file: the
// members of one place together ("a, b: file -> now"). The places in skip are left out; those
// listed are added to it.
QStringList valueLines(
    const std::vector<Difference>& entries, const std::function<QString(const QString&)>& placeOf, QStringList& skip)
{
    QStringList order;
    // The pointers refer into entries, which must stay unchanged until the lines have been built.
    // The separate order list is needed because the map sorts by place and not by first
    // appearance.
    QMap<QString, std::vector<const Difference*>> byPlace;
    for (const Difference& d : entries) {
        QString place = placeOf(d.path);
        if (place.isEmpty()) place = QStringLiteral("file:") + d.path; // a value of its own
        if (skip.contains(place)) continue;
        if (!byPlace.contains(place)) order << place;
        byPlace[place].push_back(&d);
    }
    QStringList lines;
    for (const QString& place : qAsConst(order)) {
        QStringList paths;
        QStringList files;
        QStringList nows;
        for (const Difference* d : byPlace.value(place)) {
            paths << d->path;
            // Equal texts are written once: two members of one place that both went from 2 to 1
            // give "A.x, B.y: 2 -> 1".
            if (!files.contains(d->file)) files << d->file;
            if (!nows.contains(d->now)) nows << d->now;
        }
        lines << QStringLiteral("%1: %2 -> %3")
                     .arg(paths.join(QStringLiteral(", ")), files.join(QStringLiteral(", ")),
                         nows.join(QStringLiteral(", ")));
    }
    // Added after the loop and not during it; otherwise the second member of a place would be
    // skipped instead of joining the first.
    skip << order;
    return lines;
}

} // namespace

// Saves the program's current values as an export would and compares the file with them, so it
// must run after the pages and the sync have loaded. Without notUploaded, all differences go into
// the returned list; with it, those of objects that upload-all does not send are appended there.
QStringList ZuParaFileExchange::changedByImport(const QJsonObject& file, QStringList* notUploaded)
{
    QJsonObject now;
    saveAllParaToFile(now, nullptr);
    if (m_sync) m_sync->saveParaToFile(now);
    // The objects that upload-all sends: those of its pages and of the sync table.
    QJsonObject uploaded;
    for (const auto& [place, part] : m_parts)
        if (part.page && part.sentByUploadAll) part.page->saveParaToFile(uploaded);
    if (m_sync) m_sync->saveParaToFile(uploaded);
    std::vector<Difference> sent;
    std::vector<Difference> kept;
    for (auto it = file.constBegin(); it != file.constEnd(); ++it) {
        // These two objects describe versions and stamps, not values to be imported, so
        // differences in them are not counted.
        if (it.key() == QLatin1String("Information") || it.key() == QLatin1String("KeldroVer")) continue;
        differing(it.key(), it.value(), now.value(it.key()), notUploaded && !uploaded.contains(it.key()) ? kept : sent);
    }
    // A value that upload-all sends is not counted again among those it leaves out.
    const auto placeOf = [this](const QString& path) { return valuePlace(path); };
    // Shared by both calls below, which is why the sent values come first: a place listed there is
    // skipped among the kept ones.
    QStringList places;
    const QStringList out = valueLines(sent, placeOf, places);
    if (notUploaded) *notUploaded << valueLines(kept, placeOf, places);
    return out;
}

// Gives members that stand for one value of the controller the same text, by which valueLines()
// groups them. The copy hooks are asked first and the first non-empty answer wins; after them the
// catalogue decides by the object's name. An empty result makes the caller treat the path as a
// value of its own.
QString ZuParaFileExchange::valuePlace(const QString& path) const
{
    for (const CopyHook& hook : m_copyHooks) {
        const QString place = hook.place ? hook.place(path) : QString();
        if (!place.isEmpty()) return place;
    }
    const QString object = path.section(QLatin1Char('.'), 0, 0);
    for (const zucat::Para& para : zucat::paras()) {
        if (!para.object || object != QLatin1String(para.object)) continue;
        const int id = zucat::wireId(para, m_vehicleType);
        // The first section of the path picks the structure and the rest names the member:
        // "Obj.a.b" looks up "Obj" and passes on "a.b". The wire id for this vehicle type
        // identifies the structure, or its registry key when that id is negative.
        return zuValuePlace(zuconv::findStructure(QLatin1String(para.name)),
            id >= 0 ? QString::number(id) : QString::fromStdString(zucat::key(para)),
            path.section(QLatin1Char('.'), 1));
    }
    return {};
}

// Used for both passes; realLoad tells the pages whether to apply. The version object and the
// vehicle type are checked before any part is loaded, so a refusal here reaches no part's page. A
// file whose one known member is FcsTeleCycle gets through readDocument() and is refused here
// because it has no Information object.
ZuParaFileExchange::Result ZuParaFileExchange::loadAllParaFromFile(
    const QJsonObject& json, ZuProgressDialog* progress, bool importFlag, bool realLoad)
{
    m_failureList.clear();
    m_fileType = PROTOCOL_NONE;
    const QJsonObject verInfo
        = json.value(QStringLiteral("Information")).toObject().value(QStringLiteral("GNCVerInfo")).toObject();
    if (!json.contains(QStringLiteral("Information")) || !m_versionPage
        || !m_versionPage->loadVersionInfo(verInfo, realLoad, true)) {
        // Without the controller's version the file's vehicle type is unknown: nothing applies.
        m_problem = problemText(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNoVersion"), m_fileName);
        return ResultUnreadable;
    }
    setProgress(progress, m_versionLoaded);
    // Valid once loadVersionInfo() has accepted the file's version object, so it must not be asked
    // earlier.
    m_fileType = m_versionPage->planeTypeFromFileName();
    if (m_fileType != m_vehicleType) {
        // The box is opened here, so importFromFile() returns on ResultMismatch without showing
        // another.
        ZuCustomMessageBox::error(nullptr, text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgError")),
            QStringLiteral("%1\n%2 %3\n%4 %5")
                    .arg(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportFailedErrorType")),
                        text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgGNCTypeInFile")), vehicleName(m_fileType),
                        text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgKeldroType")), vehicleName(m_vehicleType))
                + QLatin1Char('\n') + text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgParaFileNothingChanged")));
        return ResultMismatch;
    }
    bool ok = true;
    for (const auto& [place, h] : m_parts) {
        if (!h.page) continue;
        // The flag has to be set before the page loads, so that it applies to this load.
        if (h.setImportFlag) h.setImportFlag(importFlag);
        if (!h.page->loadParaFromFile(json, realLoad)) {
            ok = false;
            // The list holds pairs of title and message. An empty message is added as well,
            // because importErrorHtml() reads two entries at a time and a gap would shift all that
            // follow. The loop goes on after a failure so that one notice names every failed part.
            m_failureList << text(h.failureKey) << (h.importMessage ? h.importMessage() : QString());
        }
        setProgress(progress, h.loadedProgress);
    }
    return ok ? ResultDone : ResultPartial;
}

// Compares, field by field, the record built from the boxes with what was exported: the kit's
// confirmed record for its own copy, the registry's bytes otherwise. Structures that are not in
// the file or hold nothing unsent are passed over.
int ZuParaFileExchange::shownValuesNotInFile(QStringList* structures) const
{
    int count = 0;
    QSet<QString> seen; // an entry several pages show counts once
    for (const auto& [place, part] : m_parts) {
        if (!part.page) continue;
        for (const ZuParaPageKit* kit : part.page->findChildren<ZuParaPageKit*>()) {
            for (int s = 0; s < int(kit->desc().structs.size()); ++s) {
                if (!kit->inFile(s, true) || !kit->holdsUnsent(s)) continue;
                const bool own = kit->isOwnCopy(s);
                const QString key = kit->registryKey(s);
                if (!own && seen.contains(key)) continue;
                seen.insert(key);
                // What the boxes show against what the export wrote.
                QByteArray shown;
                if (!kit->currentRecord(s, shown)) continue;
                // The registry buffer gets the size of the shown record, so both can be read with
                // the same offsets.
                QByteArray filed = own ? kit->confirmed(s) : QByteArray(shown.size(), '\0');
                if (!own && !registry().copyParaData(key, reinterpret_cast<uchar*>(filed.data()), filed.size()))
                    continue;
                const std::vector<ZuParaField>& fields = kit->desc().structs[size_t(s)].fields;
                int differing = 0;
                for (int f = 0; f < int(fields.size()); ++f) {
                    const ZuParaField& field = fields[size_t(f)];
                    // Skips fields without a box, inactive ones and those that do not lie wholly
                    // within both records: a field at offset 10 with 4 wire bytes needs at least
                    // 14 bytes in each.
                    if (field.box.isNull() || !kit->fieldActive(s, f) || field.offset < 0
                        || field.offset + field.wireBytes() > qMin(shown.size(), filed.size()))
                        continue;
                    double a = 0, b = 0;
                    const bool hasA = field.valueIn(reinterpret_cast<const uchar*>(shown.constData()), a);
                    const bool hasB = field.valueIn(reinterpret_cast<const uchar*>(filed.constData()), b);
                    // A field that can be read in one record and not in the other counts as
                    // different, whatever the numbers hold.
                    if (hasA != hasB || a != b) ++differing;
                }
                if (differing == 0) continue;
                count += differing;
                if (structures) *structures << key;
            }
        }
    }
    return count;
}

QList<ZuText> ZuParaFileExchange::leftOutOfFile(QList<ZuText>* unshown) const
{
    QList<ZuText> names;
    QSet<QString> seen; // a structure several pages show is named once
    for (const auto& [place, part] : m_parts) {
        if (!part.page) continue;
        for (const ZuParaPageKit* kit : part.page->findChildren<ZuParaPageKit*>()) {
            for (int s : kit->leftOutOfFile()) {
                const ZuText name = kit->placeName(s);
                // A kit's own copy is told apart by its shown name, since it is separate from the
                // registry entry; the rest are matched by registry key.
                const QString key = kit->isOwnCopy(s) ? name.shown() : kit->registryKey(s);
                if (seen.contains(key)) continue;
                seen.insert(key);
                if (kit->shownInWindow(s))
                    names << name;
                else if (unshown)
                    *unshown << name;
            }
        }
    }
    return names;
}

// Wraps a page kit's saved state for the snapshot. The functions keep the bare pointer, so the kit
// must live as long as the hook is registered. The hook's name stays unset; it is needed just
// where changes is missing.
ZuParaFileExchange::CopyHook ZuParaFileExchange::pageCopyHook(ZuParaPageKit* kit)
{
    CopyHook hook;
    hook.capture = [kit] { return kit->saveState(); };
    hook.restore = [kit](const QByteArray& state) { kit->restoreState(state); };
    hook.changes = [kit](const QByteArray& state) { return kit->stateChanges(state); };
    hook.place = [kit](const QString& path) { return kit->valuePlace(path); };
    return hook;
}

// Takes the registry's bytes with their valid flags, and the state of every copy hook. Entries
// without data, or whose bytes cannot be copied, are left out, and restoreSnapshot() then does not
// consider them.
ZuParaFileExchange::Snapshot ZuParaFileExchange::takeSnapshot() const
{
    Snapshot s;
    for (const QString& key : registry().paraKeys()) {
        int size = 0;
        if (!registry().getParaData(key, size) || size <= 0) continue;
        QByteArray bytes(size, 0);
        bool valid = false;
        if (registry().copyParaData(key, reinterpret_cast<uchar*>(bytes.data()), size, &valid))
            s.registry.insert(key, qMakePair(bytes, valid));
    }
    // A hook without a capture function still adds an empty entry, because restoreSnapshot()
    // matches states to hooks by index.
    for (const CopyHook& hook : m_copyHooks)
        s.copies << (hook.capture ? hook.capture() : QByteArray());
    return s;
}

int ZuParaFileExchange::restoreSnapshot(const Snapshot& snapshot, QStringList* names) const
{
    // Taken before anything is written, so every comparison below is with what the checking pass
    // left, not with a half-restored state.
    const Snapshot now = takeSnapshot();
    int changed = 0;
    bool invalidate = false;
    for (auto it = snapshot.registry.constBegin(); it != snapshot.registry.constEnd(); ++it) {
        const auto current = now.registry.value(it.key());
        // Bytes and valid flag are compared together: an entry with the same bytes that has become
        // valid counts as changed.
        if (current == it.value()) continue;
        ++changed;
        if (names) *names << structureName(it.key());
        // One changed entry that was not valid before is enough to choose the full rebuild. If all
        // changed entries were valid, they are simply written back and the others are not touched.
        if (!it.value().second) invalidate = true;
    }
    if (invalidate) {
        // A valid flag can only be cleared for all entries at once: clear, then put back the valid ones.
        registry().clearAllParas();
        for (auto it = snapshot.registry.constBegin(); it != snapshot.registry.constEnd(); ++it) {
            if (it.value().second)
                registry().setParaData(
                    it.key(), reinterpret_cast<const uchar*>(it.value().first.constData()), it.value().first.size());
        }
    } else if (changed > 0) {
        for (auto it = snapshot.registry.constBegin(); it != snapshot.registry.constEnd(); ++it) {
            if (now.registry.value(it.key()) != it.value())
                registry().setParaData(
                    it.key(), reinterpret_cast<const uchar*>(it.value().first.constData()), it.value().first.size());
        }
    }
    for (int i = 0; i < snapshot.copies.size() && i < int(m_copyHooks.size()) && i < now.copies.size(); ++i) {
        const CopyHook& hook = m_copyHooks[size_t(i)];
        if (now.copies.at(i) == snapshot.copies.at(i) || !hook.restore) continue;
        // A page whose values are as they were (its import states are not) is put back uncounted.
        const QStringList differing = hook.changes ? hook.changes(snapshot.copies.at(i)) : QStringList { hook.name };
        // The differences are asked for before this call; afterwards the page holds the old state
        // again and there would be none to name. A hook adds 1 to the count however many names it
        // gives.
        hook.restore(snapshot.copies.at(i));
        if (hook.changes && differing.isEmpty()) continue;
        ++changed;
        if (names) *names << differing;
    }
    return changed;
}

QString ZuParaFileExchange::importErrorHtml(const QString& title, const QStringList& failures)
{
    QString entries;
    // Reads title and message in pairs; an odd entry at the end would be ignored.
    for (int i = 0; i + 1 < failures.size(); i += 2) {
        QStringList names = failures.at(i + 1).split(QLatin1Char(';'));
        // Each part is escaped before joining, so the line breaks put between them stay markup:
        // "a<b;c" becomes "a&lt;b<br/>c".
        for (QString& name : names)
            name = name.toHtmlEscaped();
        const QString message = names.join(QStringLiteral("<br/>"));
        entries += QStringLiteral("<p><b>%1</b>:<br/>%2<br/></ p>").arg(failures.at(i).toHtmlEscaped(), message);
    }
    return tipPage(title, entries);
}

namespace {

// Ideographs, kana, hangul and full-width forms: a line may break between any two of them.
bool breaksAnywhere(QChar c)
{
    return c.unicode() >= 0x2E80 && !c.isSurrogate();
}

// The text with a word joiner wherever a line could break inside a word of ideographs (between
// two characters with no space between them, one of them an ideograph): the lines of a caption
// break at its spaces, and so at the separators of a place, never inside a word.
QString keptWhole(const QString& text)
{
    QString out;
    // At most one joiner follows each character, so twice the length is always enough.
    out.reserve(text.size() * 2);
    for (int i = 0; i < text.size(); ++i) {
        out += text.at(i);
        if (i + 1 == text.size() || text.at(i).isSpace() || text.at(i + 1).isSpace()) continue;
        // No joiner goes between the two halves of a surrogate pair, which would break the
        // character apart.
        if (text.at(i).isHighSurrogate()) continue;
        // One ideograph at either side is enough: "中A" gets a joiner between its two characters,
        // "AB" gets none.
        if (breaksAnywhere(text.at(i)) || breaksAnywhere(text.at(i + 1))) out += QChar(0x2060);
    }
    return out;
}

} // namespace

QString ZuParaFileExchange::overRangeHtml(const QString& title, const QStringList& list)
{
    QString entries;
    for (const QString& entry : list) {
        // "place:caption"; the caption is whole where it holds a colon of its own.
        const int colon = entry.indexOf(QLatin1Char(':'));
        if (colon < 0)
            entries += QStringLiteral("<p><br/>%1<br/></ p>").arg(keptWhole(entry).toHtmlEscaped());
        else
            entries += QStringLiteral("<p><b>%1</b>:<br/>%2<br/></ p>")
                           .arg(keptWhole(entry.left(colon)).toHtmlEscaped(),
                               keptWhole(entry.mid(colon + 1)).toHtmlEscaped());
    }
    return tipPage(title, entries);
}

namespace {

// Sizes a tip to its area each time it is shown, no higher than the area (the text scrolls
// where the area is low), and places it first at the area's right upper corner. The area has
// its size only once the window has been laid out, which may come after the tip was made.
class ZuTipPlacement : public QObject {
public:
    // A child of the tip, so it is destroyed with it. The tip's own minimum and height are noted
    // here, before any shrinking; each showing starts from them, and a tip made small for a low
    // area grows again when the area does.
    ZuTipPlacement(ZuMsgTipForm* tip, QWidget* area)
        : QObject(tip)
        , m_area(area)
        , m_minimum(tip->minimumHeight())
        , m_height(tip->height())
    {
        tip->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The cast holds because the filter is installed on the tip alone. The area may be gone by
        // now, and the guarded pointer is then null. The event is passed on, so the tip still
        // shows.
        if (event->type() == QEvent::Show && m_area) place(static_cast<ZuMsgTipForm*>(watched));
        return QObject::eventFilter(watched, event);
    }

private:
    void place(ZuMsgTipForm* tip)
    {
        const int margin = 10;
        const int room = qMax(0, m_area->height() - 2 * margin);
        // The minimum is lowered before the resize, because Qt would not make the widget smaller
        // than its minimum.
        tip->setMinimumHeight(qMin(m_minimum, room));
        // With an area 300 high, the room is 280: a tip of height 400 and minimum 100 becomes 280
        // high. In an area 60 high, minimum and height both become 40.
        tip->resize(tip->width(), qMin(m_height, qMax(tip->minimumHeight(), room)));
        // In an area 800 wide, a tip 300 wide goes to x = 490, y = 10. Where the tip is wider than
        // the area, x stops at 0 and its left edge stays visible.
        if (!m_placed) tip->move(qMax(0, m_area->width() - tip->width() - margin), margin);
        m_placed = true;
    }

    QPointer<QWidget> m_area;
    int m_minimum;
    int m_height;
    bool m_placed = false; // later the user may have moved it
};

} // namespace

// Without an area the tip has no parent and no placement helper, so it keeps the size and position
// the form gives it.
ZuMsgTipForm* ZuParaFileExchange::newTip() const
{
    auto* tip = new ZuMsgTipForm(m_tipArea);
    tip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (m_tipArea) {
        // Not stored, because the helper makes itself a child and an event filter of the tip.
        new ZuTipPlacement(tip, m_tipArea);
        tip->textView()->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    return tip;
}

ZuMsgTipForm* ZuParaFileExchange::importErrorTip() const
{
    return m_errorTip.data();
}

ZuMsgTipForm* ZuParaFileExchange::overRangeTip() const
{
    return m_overRangeTip.data();
}

void ZuParaFileExchange::closeTips()
{
    if (m_errorTip) m_errorTip->close();
    if (m_overRangeTip) m_overRangeTip->close();
}

// The old tip stays alive until the event loop deletes it, so the member is pointed at the new one
// at once.
void ZuParaFileExchange::createImportErrorTip()
{
    if (m_errorTip) {
        m_errorTip->close();
        m_errorTip->deleteLater();
    }
    m_errorTip = newTip();
}

void ZuParaFileExchange::showImportErrorTip()
{
    if (!m_errorTip) createImportErrorTip();
    m_errorTip->setMsgTip(
        importErrorHtml(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgImportLocalParaErr")), m_failureList));
    // Shown before it is placed: the size and first position are set during the show event, and
    // the overlap test needs them.
    m_errorTip->show();
    placeBesideOverRangeTip();
}

void ZuParaFileExchange::placeBesideOverRangeTip()
{
    // The failure notice is never hidden under the over-range list: beside it where the area is
    // wide enough, else over it (the list stays reachable from the bottom bar).
    if (!m_errorTip || !m_tipArea) return;
    m_errorTip->raise();
    if (!m_overRangeTip || !m_overRangeTip->isVisible()) return;
    const int margin = 10;
    const QRect list = m_overRangeTip->geometry();
    if (!m_errorTip->geometry().intersects(list)) return;
    // With the list's left edge at 490 and a notice 300 wide, the notice moves to x = 180. With
    // the edge at 250 the result would be -60, so the place below the list is tried next.
    if (list.left() - margin - m_errorTip->width() >= 0) {
        m_errorTip->move(list.left() - margin - m_errorTip->width(), list.top());
        return;
    }
    const int below = list.bottom() + margin;
    if (below + m_errorTip->height() <= m_tipArea->height()) {
        m_errorTip->move(m_errorTip->x(), below);
        return;
    }
    // No room beside or below, so the list gives way. Closing the tip leaves m_lastOverRange as it
    // is, and reopenOverRangeTip() can bring it back.
    m_overRangeTip->close();
}

// Starts a new list from the program's current entries, where the import adds to the one already
// kept.
void ZuParaFileExchange::showOverRangeTip()
{
    forgetOverRange();
    showOverRangeTip(ZuKeldroInstance::instance()->overRangedEntries());
}

void ZuParaFileExchange::showOverRangeTip(const QStringList& entries)
{
    forgetOverRange();
    QList<ZuOverRangeEntry> plain;
    // These entries have no origin, so a later read does not remove them; they stay until the list
    // is forgotten or replaced.
    for (const QString& entry : entries)
        plain.append({ ZuText::plain(entry), QString() });
    showOverRangeTip(plain);
}

// Merges one read into the kept list: entries whose origin was read again are dropped, then new
// ones are added. With A from r1 and B from r2 listed, a read of r1 that yields C leaves B and C.
// Entries without an origin are never dropped by a read.
void ZuParaFileExchange::showOverRangeTip(const QList<ZuOverRangeEntry>& entries, const QStringList& read)
{
    const int before = int(m_lastOverRange.size());
    bool dropped = false;
    // Runs backwards so that removing an entry does not shift those still to be visited.
    for (int i = int(m_lastOverRange.size()) - 1; i >= 0; --i)
        if (!m_lastOverRange.at(i).origin.isEmpty() && read.contains(m_lastOverRange.at(i).origin)) {
            m_lastOverRange.removeAt(i);
            dropped = true;
        }
    QStringList shown = lastOverRange();
    QList<ZuOverRangeEntry> added;
    for (const ZuOverRangeEntry& e : entries) {
        const QString text = e.text.shown();
        // Entries are told apart by their shown text, so a text already listed, or given twice in
        // one read, appears once.
        if (shown.contains(text)) continue;
        shown << text;
        added << e;
    }
    m_lastOverRange += added;
    // The size alone is not enough: one entry dropped and one added leaves it the same though the
    // list has changed.
    if (dropped || !added.isEmpty() || int(m_lastOverRange.size()) != before)
        emit overRangeListChanged(int(m_lastOverRange.size()));
    if (entries.isEmpty()) {
        // Only values back in range: an open tip follows, none opens.
        if (dropped && m_overRangeTip) {
            if (m_lastOverRange.isEmpty())
                m_overRangeTip->close();
            else
                fillOverRangeTip();
        }
        return;
    }
    // The log is English whatever the window shows: what this read met.
    QStringList logged;
    for (const ZuOverRangeEntry& e : entries)
        logged << e.text.logged();
    ZULogger::instance()->list(ZULogger::LevelWarn, 0,
        QStringLiteral("%1 or not finite")
            .arg(QString::fromLatin1(
                zuLogCount(int(logged.size()), "value outside its range", "values outside their ranges"))),
        logged);
    // A new tip is made for each read with entries, so it opens at its first position again, even
    // if the user had moved the old one.
    if (m_overRangeTip) {
        m_overRangeTip->close();
        m_overRangeTip->deleteLater();
    }
    m_overRangeTip = newTip();
    fillOverRangeTip();
    m_overRangeTip->show();
    // Sends the whole list as the tip shows it, earlier entries included, while the log above
    // holds this read's entries.
    emit overRangeShown(shown);
}

// The texts are asked for anew on each call and not stored, which is what lets retranslate() renew
// them by filling the tip again.
QStringList ZuParaFileExchange::lastOverRange() const
{
    QStringList shown;
    for (const ZuOverRangeEntry& e : m_lastOverRange)
        shown << e.text.shown();
    return shown;
}

void ZuParaFileExchange::fillOverRangeTip()
{
    if (m_overRangeTip)
        m_overRangeTip->setMsgTip(
            overRangeHtml(text(QT_TRANSLATE_NOOP("ZUKVMainWindow", "MsgOverRangedParameterInfo")), lastOverRange()));
}

// Reuses an existing tip, so it comes back where the user left it. Nothing opens while the list is
// empty.
void ZuParaFileExchange::reopenOverRangeTip()
{
    if (m_lastOverRange.isEmpty()) return;
    if (!m_overRangeTip) m_overRangeTip = newTip();
    fillOverRangeTip();
    m_overRangeTip->show();
    m_overRangeTip->raise();
}

void ZuParaFileExchange::retranslate()
{
    // Put off to the next turn of the event loop, so the tip is filled after the current language
    // change has been handled. With this object as context, Qt drops the call if the object is
    // destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (!m_lastOverRange.isEmpty()) fillOverRangeTip();
    });
}

void ZuParaFileExchange::forgetOverRange()
{
    if (m_overRangeTip) m_overRangeTip->close();
    // The signal is sent when there was something to forget; an empty list is cleared without one.
    if (m_lastOverRange.isEmpty()) return;
    m_lastOverRange.clear();
    emit overRangeListChanged(0);
}
