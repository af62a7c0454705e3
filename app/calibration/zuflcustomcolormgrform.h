#pragma once
// A frameless modal dialog for the flight light's custom colour: four preset buttons write
// their colour as "#RRGGBB" into an editable field; OK turns the field into a colour number.
#include "zuwidgetutil.h"

#include <QDialog>
#include <QPoint>

class QButtonGroup;
namespace Ui {
class ZuFLCustomColorMgrForm;
}

class ZuFLCustomColorMgrForm : public QDialog {
    Q_OBJECT
public:
    // The presets by button-group id: the button and the text it writes into the field.
    struct Preset {
        const char* button;
        const char* text;
        int r, g, b;
    };
    static const Preset kPresets[4];

    explicit ZuFLCustomColorMgrForm(QWidget* parent = nullptr);
    ~ZuFLCustomColorMgrForm() override;

    // The colour as 0xRRGGBB; selected: a preset button was clicked since the last reset.
    quint32 getCustomColor(bool& selected) const;
    void retranslate();
    QButtonGroup* colorGroup() const { return m_group; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void onColorBtnGroupClicked(int id);

private:
    Ui::ZuFLCustomColorMgrForm* ui;
    quint32 m_color = 0xFFFFFF;
    bool m_colorSelected = false;
    bool m_dragging = false;
    QPoint m_dragOrigin;
    QButtonGroup* m_group = nullptr;
    ZuScaledPicture m_background { QStringLiteral(":/images/mainwindow/colormgrbg.png") };
};
