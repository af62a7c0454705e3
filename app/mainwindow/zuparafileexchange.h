#pragma once
// The JSON parameter file of the main window: export of every page's structures with the
// version objects and the background sync's part, and the two-pass import (a checking pass
// that changes nothing, the over-range question, then the applying pass) with the vehicle-type
// check and the failure and over-range tips. GUI thread only.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include "ZUKVProtocol/zukvprotocol_global.h"
#include "zukeldroinstance.h"
#include "zutext.h"

#include <functional>
#include <map>
#include <vector>

class GNCVerInfoPageForm;
class QWidget;
class ZUPrivateWidget;
class ZuBkgSyncParamThread;
class ZuMsgTipForm;
class ZuParaPageKit;
class ZuProgressDialog;
struct ZuTaskFlags;

class ZuParaFileExchange : public QObject {
    Q_OBJECT

public:
    enum FileFormat { FormatNone = 0, FormatJson = 2 };
    enum Result {
        ResultNone,
        ResultCancelled, // no file chosen
        ResultBadSuffix,
        ResultUnreadable, // cannot be opened, empty, not a JSON object, or no usable version object
        ResultMismatch, // the file belongs to another vehicle type
        ResultDeclined, // values out of range and the user said no
        ResultPartial, // some pages could not read their part (the others applied theirs)
        ResultWriteFailed,
        ResultDone,
    };

    struct PartHandler {
        ZUPrivateWidget* page = nullptr;
        std::function<QString()> importMessage;
        std::function<void(bool)> setImportFlag; // the containers that keep the import flag
        bool sentByUploadAll = true; // upload-all sends what the page holds
        const char* failureKey = ""; // the failure tip's line when the part cannot be read
        int savedProgress = 0; // the progress once the part is saved
        int loadedProgress = 0; // and once it is loaded
    };
    // A page copy that the checking pass must leave as it was.
    struct CopyHook {
        std::function<QByteArray()> capture;
        std::function<void(const QByteArray&)> restore;
        QString name; // the page, as the user knows it
        // What differs now from a captured state (names for the log); unset: the name.
        std::function<QStringList(const QByteArray&)> changes;
        // The controller's value a member path of the file names, where the page holds it
        // (ZuParaPageKit::valuePlace); empty: not the page's.
        std::function<QString(const QString&)> place;
    };
    // Registry contents of one moment: bytes and valid flag by key.
    struct Snapshot {
        QMap<QString, QPair<QByteArray, bool>> registry;
        QList<QByteArray> copies;
    };

    ZuParaFileExchange(ZuTaskFlags* flags, PROTOCOL_TYPE vehicleType, QObject* parent = nullptr);
    ~ZuParaFileExchange() override;

    // A page's part at its place in the file: export and import go from the lowest place up.
    void setPart(int place, const PartHandler& handler) { m_parts[place] = handler; }
    // The version page's object ("Information") at its place in the export; the import reads it
    // before every part, since it names the file's vehicle type.
    void setVersionPage(GNCVerInfoPageForm* page, int place, int savedProgress, int loadedProgress);
    void setSyncThread(ZuBkgSyncParamThread* sync) { m_sync = sync; }
    void addCopyHook(const CopyHook& hook) { m_copyHooks.push_back(hook); }
    // The state of a kit page (copies and flags), put back as it was.
    static CopyHook pageCopyHook(ZuParaPageKit* kit);
    void setDialogParent(QWidget* parent) { m_dialogParent = parent; }
    // The tips are shown inside this widget (the window's page area) instead of as windows of
    // their own, so that they never cover the page list.
    void setTipArea(QWidget* area) { m_tipArea = area; }
    // Closes both tips (the user went on to another page).
    void closeTips();

    // The buttons: ask for the file, then export or import (both passes).
    Result exportWithDialog();
    Result importWithDialog(bool importFlag);
    // One export into a named file; reports a failed write.
    Result exportToFile(const QString& fileName);
    // Both passes of an import of a named file.
    Result importFromFile(const QString& fileName, bool importFlag);

    bool checkFileSuffix(const QString& fileName);
    int fileFormat() const { return m_fileFormat; }
    void saveAllParaToFile(QJsonObject& json, ZuProgressDialog* progress);
    void saveVersionInfo(QJsonObject& json) const;
    static QString paramFileStamp(PROTOCOL_TYPE vehicleType);
    // One pass over a parsed document.
    Result loadAllParaFromFile(const QJsonObject& json, ZuProgressDialog* progress, bool importFlag, bool realLoad);

    Snapshot takeSnapshot() const;
    // Puts the registry and the page copies back as they were; returns the entries whose values
    // changed and names them (the structures' file objects, a family's channels) into changed.
    int restoreSnapshot(const Snapshot& snapshot, QStringList* changed = nullptr) const;
    // The values the last import took otherwise than its file holds them ("path: file -> now"):
    // those upload-all sends, and those it does not (their pages send them).
    const QStringList& importChanges() const { return m_importChanges; }
    const QStringList& importChangesNotUploaded() const { return m_importKept; }
    // What the checking pass of the last import changed and was put back, by name.
    const QStringList& checkingPassChanges() const { return m_putBack; }
    // Every value of the controller that the program now holds otherwise than the file's
    // members carrying it ("path: file -> now", the paths of one value together); those of
    // objects that upload-all does not send go to notUploaded when it is given.
    QStringList changedByImport(const QJsonObject& file, QStringList* notUploaded = nullptr);
    // The values the pages show, of structures holding values imported or typed and not uploaded
    // yet, that differ from what the export writes (the registry's bytes, a page's confirmed
    // copy); their structures' keys go to structures.
    int shownValuesNotInFile(QStringList* structures = nullptr) const;
    // The page structures the last export left out as never read, named as the window shows
    // them, each once, in the order of the pages; those of groups or pages the window does not
    // show go to unshown.
    QList<ZuText> leftOutOfFile(QList<ZuText>* unshown = nullptr) const;
    // The controller's value a member path of the file names (the pages', else the structure
    // catalogue's); empty when none is known.
    QString valuePlace(const QString& path) const;

    static QString importErrorHtml(const QString& title, const QStringList& failures);
    static QString overRangeHtml(const QString& title, const QStringList& entries);

    Result lastResult() const { return m_lastResult; }
    const QStringList& failureList() const { return m_failureList; }
    ZuMsgTipForm* importErrorTip() const;
    ZuMsgTipForm* overRangeTip() const;
    PROTOCOL_TYPE fileVehicleType() const { return m_fileType; }
    // Why the last import found no parameter file to apply; empty when it found one.
    QString lastProblem() const { return m_problem; }
    // The translated name of a vehicle type (1 MR, 2 FW, 3 QP).
    static QString vehicleName(PROTOCOL_TYPE vehicleType);
    void showImportErrorTip();
    // The over-range tip with the list of ZuKeldroInstance (an import's check, replacing what
    // was listed), or after a download with the entries listed and the records read: the list
    // is of every value out of range now, each read replacing what its record's last read
    // listed. The tip opens when the read listed any.
    void showOverRangeTip();
    void showOverRangeTip(const QList<ZuOverRangeEntry>& entries, const QStringList& read = QStringList());
    // The list of exactly these texts of no key (none: no list).
    void showOverRangeTip(const QStringList& entries);
    // The last list shown, again (the user closed it); kept until the next run or import.
    void reopenOverRangeTip();
    // The over-range tip in the language of the moment, once the pages took it (a language
    // switch reaches them after the window).
    void retranslate();
    void forgetOverRange();
    // The list that can be opened again, in the language shown.
    QStringList lastOverRange() const;
    int overRangeCount() const { return int(m_lastOverRange.size()); }
    void createImportErrorTip();

signals:
    // The over-range tip opened with these entries.
    void overRangeShown(const QStringList& entries);
    // The list that can be opened again has this many entries now.
    void overRangeListChanged(int count);

private:
    // Parses the file; on failure m_problem says why it is no parameter file.
    Result readDocument(const QString& fileName, QJsonObject& root);
    void reportProblem();
    Result finish(Result result);
    // The buttons' common start and end: busy while it runs, the save (else open) dialog for a
    // .json name, the wrong-suffix box, then the action on the chosen file.
    Result withChosenFile(bool save, const std::function<Result(const QString&)>& action);
    // A new tip: a child of the tip area at its top right, no higher than the area, or a
    // window of its own without an area.
    ZuMsgTipForm* newTip() const;
    void placeBesideOverRangeTip();
    // Sets the tip's text to the list in the language shown.
    void fillOverRangeTip();

    ZuTaskFlags* m_flags;
    PROTOCOL_TYPE m_vehicleType;
    std::map<int, PartHandler> m_parts; // by place
    GNCVerInfoPageForm* m_versionPage = nullptr;
    int m_versionPlace = -1;
    int m_versionSaved = 0;
    int m_versionLoaded = 0;
    ZuBkgSyncParamThread* m_sync = nullptr;
    std::vector<CopyHook> m_copyHooks;
    QWidget* m_dialogParent = nullptr;
    QPointer<QWidget> m_tipArea;
    int m_fileFormat = FormatNone;
    PROTOCOL_TYPE m_fileType = PROTOCOL_NONE;
    QStringList m_failureList;
    // Guarded: inside the tip area they go with it.
    QPointer<ZuMsgTipForm> m_errorTip;
    QPointer<ZuMsgTipForm> m_overRangeTip;
    QList<ZuOverRangeEntry> m_lastOverRange;
    QStringList m_importChanges;
    QStringList m_importKept;
    QStringList m_putBack;
    Result m_lastResult = ResultNone;
    QString m_problem;
    QString m_fileName;
};
