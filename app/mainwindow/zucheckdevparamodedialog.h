#pragma once
// Access-code check that switches the device-parameter mode on or off.
#include "zuwidgetutil.h"

#include <QDialog>
#include <QMap>

class QLineEdit;
class QPushButton;
class QTranslator;

namespace kvsettings {

// QSettings organisation and application of the program's stored values.
QString organisationName();
QString applicationName();
// The device-parameter access code: a stored setting, written with its default on first use.
QString devParaAccessCode();
void setDevParaAccessCode(const QString& code);
// True when the typed text, trimmed, equals the code exactly; an empty code matches nothing.
bool accessCodeMatches(const QString& typed, const QString& code);

} // namespace kvsettings

class ZuCheckDevParaModeDialog : public QDialog {
    Q_OBJECT

public:
    explicit ZuCheckDevParaModeDialog(QWidget* parent = nullptr);

    void setTranslator(QTranslator* translator, QMap<QString, QString>* languageFiles);
    void setLanguage(const QString& language);
    void setDevParaAdMode(bool on);
    bool devParaAdMode() const { return m_mode; }

    QLineEdit* keyEdit() const { return m_key; }
    QPushButton* modeButton() const { return m_button; }
    QPushButton* closeButton() const { return m_close; }

signals:
    void sigSynKVDevParaAdMode(bool on);

public slots:
    void on_btnOpenDevMode_clicked();
    void onBtnClose();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void updateCaption();

    QLineEdit* m_key;
    QPushButton* m_button;
    QPushButton* m_close;
    QString m_language;
    QTranslator* m_translator = nullptr;
    QMap<QString, QString>* m_languageFiles = nullptr;
    bool m_mode = false;
    ZuDragMove m_drag;
};
