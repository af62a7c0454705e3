#pragma once
// A frameless, draggable panel of magnetic-declination reference values for places in
// China, four columns of places under their provinces and an explanation underneath.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>

class QTextBrowser;

namespace Ui {
class ZuMagDecTipForm;
}

class ZuMagDecTipForm : public QWidget {
    Q_OBJECT
public:
    // One place of the table: its column (1 to 4), the province heading it stands under
    // (null: none), the place and its declination in whole degrees.
    struct Row {
        int area;
        const char* heading;
        const char* place;
        int value;
    };
    static const Row kRows[];
    static const int kRowCount;

    using Translator = std::function<QString(const char* key)>;

    explicit ZuMagDecTipForm(QWidget* parent = nullptr);
    ~ZuMagDecTipForm() override;

    // The documents of txtBArea1 to txtBArea4 and labelTipDesc, in this order; keys go
    // through translate (empty: the form's own translation context).
    static QStringList fillTips(const Translator& translate = {});
    // Fills the five text areas again in the current language.
    void retranslate();

    bool isDragging() const { return m_dragging; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void on_btnClose_clicked();

private:
    // The explanation's box as high as the form sets it, or as its text needs where that is more.
    static constexpr int kNoteHeight = 80;
    static constexpr int kNoteMinimum = 50;
    void fitNote();
    // The four table columns, each as high as its text: they scroll together in scrollAreaTable.
    QVector<QTextBrowser*> columns() const;
    void fitColumns();

    Ui::ZuMagDecTipForm* ui;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
