#pragma once
// The FW/QP mixing-matrix page: a grid of layout buttons, the picture of the chosen layout
// with its option boxes, the PWM and S.BUS tables of the custom layout and the output-mode
// switch. The 24 matrix rows travel as one structure each (their cells are the fields); a
// table's download or upload is one chain, preceded on a quad-plane by the control allocation
// (149) and the VTOL type (153). The seven signals tell the actuator page which layout, output
// mode and optional actuators are in force.
//
// A recognition (end of a transfer, an import, the mode switch) sets the boxes and runs their
// views and signals but writes no coefficient; a click on a box or a layout button writes.
#include "zumatrixdefaults.h"
#include "zuparapage.h"

#include <QString>

#include <array>
#include <memory>

class QButtonGroup;
class QTableWidget;
class QTableWidgetItem;
namespace zuconv {
struct ChannelObject;
}
class ZuPrivateSelectePrefPushButton;
namespace Ui {
class ZuCtrlLayoutMatrixForm;
}

typedef int tds4;

class ZuCtrlLayoutMatrixForm : public ZuParaPage {
    Q_OBJECT
public:
    // Structures: the 24 matrix rows (index = row = id - 176), then the two quad-plane bytes.
    enum { SAlloc = 24, SVtol = 25, StructCount = 26 };
    // Groups: the two table chains, one group per row (batch steps), the quad-plane pair.
    enum { GPwm = 0, GSbus = 1, GRowFirst = 2, GQp = GRowFirst + 24 };

    ZuCtrlLayoutMatrixForm(
        QWidget* parent, MsgLooper* looper, const QString& kvconfigFile = QStringLiteral("kvconfig.xml"));
    ~ZuCtrlLayoutMatrixForm() override;

    void setProtocol(ZUFcsProtocolBase* protocol) override;
    void updateGNCVerType() override;
    void setTaskMode(DownUpTaskMode mode) override;
    bool startTaskStep(bool isDownload, int step) override;
    bool loadParaFromFile(QJsonObject json, bool bRealLoad) override;
    void resetImportState();
    QString importMsg() const { return m_importMsg; }

    Ui::ZuCtrlLayoutMatrixForm* ui() const { return m_ui.get(); }
    int flightLayout() const { return m_flightLayout; }
    bool mrReverse() const { return m_mrReverse; }
    quint8 qpCtrlAlloc() const { return m_qpCtrlAlloc; }
    const zumatrix::Matrix& curMatrix() const { return m_curMatrix; }
    bool isModel4Or5() const;
    bool pwmMode() const;
    ZuPrivateSelectePrefPushButton* layoutButton(int code) const;
    // The picture the standard-layout page shows (empty before any).
    QString shownPicture() const { return m_picture; }

    // Table cells (false / 0 outside the table or without an item).
    bool setCellValue(QTableWidget* table, int row, int column, qint8 value);
    int cellValue(QTableWidget* table, int row, int column) const;
    // The registry key of a row id (176-199) and of a table row.
    static QString matrixRowKey(int id);
    static QString matrixRowKeyByIndex(int row, bool pwm);
    static bool matrixRowToJson(QJsonObject& obj, const qint8* row);
    // Strict: every key present with a decimal string within -128..127.
    static bool matrixRowFromJson(const QJsonObject& obj, qint8* row, QList<zuconv::Refusal>* why = nullptr);
    int recogniseLayout(bool pwm) const;
    void fillDefaultMatrix(int code, bool pwm);

signals:
    void sigUpdateFLType(tds4 code);
    void sigUpdatePWMSBUSModel(tdu1 mode);
    void sigShowPrchtItem(bool show);
    void sigShowPhotoItem(bool show);
    void sigShowFlapItem(bool show);
    void sigShowHTailItem(bool show);
    void sigShowSteerWheelItem(bool show);

public slots:
    void onPWMMatrixItemChanged(QTableWidgetItem* item);
    void onSBUSMatrixItemChanged(QTableWidgetItem* item);
    void on_btn_ACDownload_clicked();
    void on_btn_ACUpload_clicked();
    void onFLYTButtonClicked(int code, bool userClick);
    void onSBUSPWMBtnClicked(int id, bool checked);
    void on_chBoxPrcht_clicked(bool c);
    void on_chBoxFlap_clicked(bool c);
    void on_chBoxPhoto_clicked(bool c);
    void on_chBoxMRReverse_clicked(bool c);
    void on_chBoxSteerWheel_clicked(bool c);
    void on_chBoxHTail_clicked(bool c);

protected:
    void retranslatePage() override;

private:
    void initMatrixTable(QTableWidget* table, int rows, const char* rowPrefix);
    void setMatrixHeaderTexts(QTableWidget* table);
    void showExtraPWMRows(bool show);
    void createLayoutButtons();
    void clearLayoutButtons();
    void updateLayoutButtons(int selected);
    void showFlightLayout(int code);
    void updatePrchtPicture(bool c);
    void updatePhotoPicture(bool c);
    QTableWidget* currentTable() const;
    // Writes one coefficient into curMatrix and, when the row is in the shown table, its cell.
    void writeCoeff(int matrixRow, int column, qint8 value, bool cell = true);
    void copyCellsFromMatrix(int firstTableRow, int lastTableRow, std::initializer_list<int> columns);
    bool optionVisible(QWidget* box) const;
    // Sets a box and runs its slot (recognise: the slot's view and signals, no coefficient).
    void runBox(zumatrix::Box state, QWidget* box, void (ZuCtrlLayoutMatrixForm::*slot)(bool), bool recognise);
    void applyRecognition(bool pwm);
    void onStructureStored(int s);
    void onTransferEnded(int group, bool isDownload, bool ok);
    void onTransferAbandoned(int group);
    ZuUploadVerdict beforeUpload(int s, QByteArray& bytes);
    // Manual upload checks over a table: the sum question and the sync message; false: stop.
    bool checkTableBeforeUpload(bool pwm);
    bool rowSumOver(int matrixRow) const;
    // The label of a row ("PWM11", "SBUS5") by its id.
    static QString rowLabel(int id);
    zuconv::ChannelObject matrixObject(bool pwm) const;
    void saveMatrixObject(QJsonObject& json, bool pwm) const;
    bool loadMatrixObject(const QJsonObject& json, bool pwm, bool realLoad);

    std::unique_ptr<Ui::ZuCtrlLayoutMatrixForm> m_ui;
    std::array<ZuPrivateSelectePrefPushButton*, 7> m_fwButtons {};
    std::array<ZuPrivateSelectePrefPushButton*, 7> m_qpButtons {};
    ZuPrivateSelectePrefPushButton* m_customButton = nullptr;
    QButtonGroup* m_modeGroup = nullptr;
    zumatrix::Matrix m_curMatrix {};
    zumatrix::Matrix m_defMatrix {};
    int m_flightLayout = zumatrix::kCustomLayout;
    bool m_mrReverse = false;
    quint8 m_qpCtrlAlloc = 0;
    bool m_recognising = false; // a recognition runs the box slots: no coefficient is written
    bool m_inCellUpdate = false;
    QString m_picture;
    QString m_importMsg;
    QString m_matrixNote[2]; // why the last import did not take the PWM (0) or S.BUS (1) rows
};
