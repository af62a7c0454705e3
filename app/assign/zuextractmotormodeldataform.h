#pragma once
// Motor-model data panel: motor test data from the web service or a spreadsheet, shown one row
// per motor, propeller and voltage; making a row current fits the thrust-curve factor a of
// y = a*x^2 + (1 - a)*x to that group and reports it with sigUpdateNonlinCoeffThrtCurve.
#include "zummfilepelorahttphelper.h"
#include "zumotormodelinfo.h"
#include "zumsgtipform.h"

#include <QModelIndex>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

// 32-bit float of signal signatures.
typedef float tdf4;

class QStandardItemModel;
class ZuSelectInfoComDialog;
class ZuSheetSource;

namespace Ui {
class ZuExtractMotorModelDataForm;
}

class ZuExtractMotorModelDataForm : public QWidget {
    Q_OBJECT
public:
    // Runs the model selection dialog modally and returns its QDialog result.
    using RunDialog = std::function<int(ZuSelectInfoComDialog& dialog)>;

    // What the fit found in one group: refused (flag false), a single record (flag true,
    // factor 0) or a full fit over the ranges below.
    enum class FitOutcome { Refused, Single, Fitted };
    struct FitResult {
        FitOutcome outcome = FitOutcome::Refused;
        float factor = 0.0f;
        float minThrottle = 0.0f;
        float maxThrottle = 0.0f;
        int minThrust = 0;
        int maxThrust = 0;
    };

    explicit ZuExtractMotorModelDataForm(QWidget* parent = nullptr);
    ~ZuExtractMotorModelDataForm() override;

    void showThrtCurveFactor(float factor, bool enabled);
    void retranslate();

    // exec() unless replaced (tests answer the dialog through it); an empty function restores it.
    void setRunDialog(RunDialog run);

    Ui::ZuExtractMotorModelDataForm* form() const { return ui; }
    QStandardItemModel* model() const { return tableModel; }
    ZuMMFilePeloraHttpHelper* client() { return &webClient; }
    const ZuMotorModelFileInfoList* dataSet() const { return infoList; }
    bool nonlinCurveEnabled() const { return nonlinEnabled; }
    float nonlinCurveFactor() const { return nonlinFactor; }
    ZuMsgTipForm* tipForm() const { return msgTipForm; }
    ZuSelectInfoComDialog* selectionDialog() const { return selectDialog; }
    QString chosenModel() const { return selectedModel; }

    // The panel's steps, reachable for tests and measurements.
    bool loadXlsxFile(const QString& path);
    // The import of loadXlsxFile on a sheet already read.
    bool importSheet(const ZuSheetSource& sheet);
    bool fillTable();
    bool fitThrtCurveFactor(const QString& key, const ZuMotorModelGroup* group);
    static FitResult fitGroup(const ZuMotorModelGroup& group);
    static QString resultCodeText(tdu1 code);

signals:
    void sigUpdateNonlinCoeffThrtCurve(bool enabled, tdf4 factor);

public slots:
    void on_btnQueryMMFromPelora_clicked();
    void onHandleMMListInfoDownloaded(tdu1 code);
    void onQMMFileItemSelected(QString item);
    void onHandleMMInfoDownloaded(tdu1 code);
    void on_btnMsgTipMMPT_clicked();
    void updateMsgTip(bool hide);
    void on_btnDownloadMMPT_clicked();
    void onHandleMMTemplateDownloaded(bool ok, QString path);
    void on_btnLoadLocalPara_clicked();
    void onRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void onShowTableSectionToolTip(const QModelIndex& index);

private:
    void setLocalImportVisible(bool visible);
    void initTableView();
    void resetData();
    void chooseModelAndQuery(const QStringList& names);
    void appendTableRow(const ZuMotorModelInfo& info);
    void setHeaderTexts();
    void selectFirstRow();
    static void showMessage(const QString& text);

    Ui::ZuExtractMotorModelDataForm* ui;
    QStandardItemModel* tableModel;
    ZuMMFilePeloraHttpHelper webClient;
    ZuMotorModelFileInfoList* infoList = nullptr;
    std::unique_ptr<ZuMotorModelFileInfoList> ownedList; // a set read from a spreadsheet
    QPointer<ZuMsgTipForm> msgTipForm;
    bool nonlinEnabled = false;
    float nonlinFactor = 0.0f;
    QString lastXlsxPath;
    ZuSelectInfoComDialog* selectDialog = nullptr;
    QString selectedModel;
    RunDialog runDialog;
    QMetaObject::Connection rowConnection;
    // Every query or import starts a new serial; a reply or a resumed slot of an older one is
    // dropped.
    quint64 querySerial = 0;
    quint64 listSerial = 0;
    quint64 allSerial = 0;
};
