#pragma once
// One live chart panel: automatic-range box, typed bounds with their Set button, the largest
// and smallest sample held, the coloured readout of the latest values and the legend. The
// pages name the widgets; the panel builds them into a host widget and runs their behaviour.
#include <QObject>
#include <QString>

class DataChartItem;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

struct ChartPanelLayout {
    const char* check; // automatic-range check box
    const char* maxEdit;
    const char* minEdit;
    const char* setButton;
    const char* maxValue; // largest sample held
    const char* minValue;
    const char* vector; // readout of the latest values
    const char* layout; // vertical layout that receives the chart
    const char* maxCaption;
    const char* minCaption;
    const char* maxValueCaption; // null: none
    const char* minValueCaption;
    const char* rangeCaption; // null: none
    const char* maxText; // initial typed bounds
    const char* minText;
    int curves; // 2 or 3
    int decimals; // of the readout
    const char* legend[3];
    const char* legendKey[3];
    const char* legendStyle[3];
};

class TelemetryChartPanel : public QObject {
    Q_OBJECT
public:
    // Builds the panel's widgets into host (which gets a grid layout) and the chart.
    TelemetryChartPanel(QWidget* host, const ChartPanelLayout& desc, const char* context);
    ~TelemetryChartPanel() override;

    // Adds one sample per curve, then the readout and the largest/smallest labels.
    void addSamples(double a, double b, double c = 0);
    // Ticked: the chart scales to its samples and the bound controls are disabled; clear: the
    // typed bounds with the stored span.
    void setAutoRange(int state);
    // Span from the typed bounds, then the fixed range.
    void applyTypedRange();
    void retranslate();

    DataChartItem* chart() const { return m_chart; }
    double span() const { return m_span; }
    QCheckBox* checkBox() const { return m_check; }
    QLineEdit* maxEdit() const { return m_maxEdit; }
    QLineEdit* minEdit() const { return m_minEdit; }
    QPushButton* setButton() const { return m_set; }
    QLabel* vectorLabel() const { return m_vector; }
    QLabel* maxValueLabel() const { return m_maxValue; }
    QLabel* minValueLabel() const { return m_minValue; }

    static QString vectorText(int curves, int decimals, double a, double b, double c);

private:
    QString text(const char* key) const;

    ChartPanelLayout m_desc;
    const char* m_context;
    DataChartItem* m_chart = nullptr;
    double m_span = 0;
    QCheckBox* m_check;
    QLineEdit* m_maxEdit;
    QLineEdit* m_minEdit;
    QPushButton* m_set;
    QLabel* m_maxValue;
    QLabel* m_minValue;
    QLabel* m_vector;
    QList<QLabel*> m_captions; // with their keys in m_captionKeys
    QList<const char*> m_captionKeys;
};
