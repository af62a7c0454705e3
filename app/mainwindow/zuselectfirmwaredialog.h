#pragma once
// Manual choice of the airframe firmware when start-up detection fails.
#include "zuwidgetutil.h"

#include "ZUKVProtocol/zukvprotocol_global.h"

#include <QDialog>
#include <QList>
#include <QMap>

class QLabel;
class QPushButton;
class QTranslator;

class ZuSelectFirmwareDialog : public QDialog {
    Q_OBJECT

public:
    explicit ZuSelectFirmwareDialog(QWidget* parent = nullptr);

    // Borrowed from the caller.
    void setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles);
    void setLanguage(const QString& language);

    QPushButton* button(PROTOCOL_TYPE vehicleType) const;
    QPushButton* loginButton() const { return m_login; }
    QPushButton* closeButton() const { return m_close; }
    QLabel* protocolLabel() const { return m_protocol; }
    // The names shown below the MR, FW and QP pictures.
    const QList<QLabel*>& typeNames() const { return m_typeNames; }

public slots:
    void onFirwareProtocolType(PROTOCOL_TYPE type);
    void on_btnFW_clicked();
    void on_btnMR_clicked();
    void on_btnQP_clicked();
    void onBtnClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // A type button showing the picture, named (tool tip and accessible name) by the key name.
    QPushButton* makeTypeButton(const char* objectName, const char* picture, const char* name);
    void choose(QPushButton* checked, const char* caption, PROTOCOL_TYPE vehicleType);

    QPushButton* m_mr;
    QPushButton* m_fw;
    QPushButton* m_qp;
    QPushButton* m_hc;
    QPushButton* m_login;
    QLabel* m_protocol;
    QList<QLabel*> m_typeNames;
    QPushButton* m_close;
    QString m_language;
    QTranslator* m_translator = nullptr;
    QMap<QString, QString>* m_languageFiles = nullptr;
    ZuDragMove m_drag;
};
