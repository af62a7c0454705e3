#include "telemetrychartpanel.h"

#include "datachartitem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const char* const kColours[3] = { "#FF0000", "#00FF00", "#0055FF" };
}

TelemetryChartPanel::TelemetryChartPanel(QWidget* host, const ChartPanelLayout& desc, const char* context)
    : QObject(host)
    , m_desc(desc)
    , m_context(context)
{
    auto* grid = new QGridLayout(host);
    grid->setContentsMargins(4, 2, 4, 2);
    grid->setHorizontalSpacing(4);
    auto label = [&](const char* name, const char* key, int row, int col, Qt::Alignment align) {
        auto* l = new QLabel(host);
        l->setObjectName(QLatin1String(name));
        l->setAlignment(align);
        if (key) {
            l->setText(text(key));
            m_captions << l;
            m_captionKeys << key;
        }
        grid->addWidget(l, row, col);
        return l;
    };
    m_check = new QCheckBox(text("CbxAuto"), host);
    m_check->setObjectName(QLatin1String(desc.check));
    grid->addWidget(m_check, 0, 0);
    if (desc.rangeCaption) label(desc.rangeCaption, "LabRange", 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    label(desc.maxCaption, "LabMax", 0, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_maxEdit = new QLineEdit(QLatin1String(desc.maxText), host);
    m_maxEdit->setObjectName(QLatin1String(desc.maxEdit));
    m_maxEdit->setMinimumWidth(40);
    m_maxEdit->setMaximumWidth(80);
    grid->addWidget(m_maxEdit, 0, 3);
    if (desc.maxValueCaption) label(desc.maxValueCaption, "LabMax", 1, 2, Qt::AlignRight | Qt::AlignVCenter);
    m_maxValue = label(desc.maxValue, nullptr, desc.maxValueCaption ? 1 : 0, 4, Qt::AlignCenter);
    m_maxValue->setText(QStringLiteral("0"));
    label(desc.minCaption, "LabMin", 0, 5, Qt::AlignRight | Qt::AlignVCenter);
    m_minEdit = new QLineEdit(QLatin1String(desc.minText), host);
    m_minEdit->setObjectName(QLatin1String(desc.minEdit));
    m_minEdit->setMinimumWidth(40);
    m_minEdit->setMaximumWidth(80);
    grid->addWidget(m_minEdit, 0, 6);
    if (desc.minValueCaption) label(desc.minValueCaption, "LabMin", 1, 5, Qt::AlignRight | Qt::AlignVCenter);
    m_minValue = label(desc.minValue, nullptr, desc.minValueCaption ? 1 : 0, 7, Qt::AlignCenter);
    m_minValue->setText(QStringLiteral("0"));
    m_set = new QPushButton(text("BtnSet"), host);
    m_set->setObjectName(QLatin1String(desc.setButton));
    grid->addWidget(m_set, 0, 9);
    grid->setColumnStretch(8, 1); // a wider panel widens its chart, not its controls

    auto* chartHost = new QVBoxLayout;
    chartHost->setObjectName(QLatin1String(desc.layout));
    chartHost->setContentsMargins(0, 0, 0, 0);
    grid->addLayout(chartHost, 2, 0, 1, 9);
    auto* legend = new QVBoxLayout;
    for (int i = 0; i < desc.curves; ++i) {
        auto* l = new QLabel(text(desc.legendKey[i]), host);
        l->setObjectName(QLatin1String(desc.legend[i]));
        l->setAlignment(Qt::AlignCenter);
        l->setStyleSheet(QLatin1String(desc.legendStyle[i]));
        m_captions << l;
        m_captionKeys << desc.legendKey[i];
        legend->addWidget(l);
    }
    m_vector = new QLabel(host);
    m_vector->setObjectName(QLatin1String(desc.vector));
    legend->addWidget(m_vector);
    grid->addLayout(legend, 2, 9);

    m_chart = new DataChartItem;
    chartHost->addWidget(m_chart);
    m_chart->setGeometry(chartHost->geometry());
    const double max = m_maxEdit->text().toDouble();
    const double min = m_minEdit->text().toDouble();
    m_chart->setValueRange(max, min);
    m_chart->setAutoRange(false, max - min);
    m_span = max - min;
    // The initial readout shows the last value as an integer 0.
    QString initial = QStringLiteral("[");
    for (int i = 0; i < desc.curves; ++i) {
        const bool last = desc.curves == 3 && i == 2;
        initial += QStringLiteral("<FONT COLOR=\"%1\">%2</FONT>")
                       .arg(QLatin1String(kColours[i]), last ? QStringLiteral("0") : QStringLiteral("0.0"));
        initial += i + 1 < desc.curves ? QStringLiteral(", ") : QStringLiteral("]");
    }
    m_vector->setText(initial);

    connect(m_check, &QCheckBox::stateChanged, this, &TelemetryChartPanel::setAutoRange);
    connect(m_set, &QPushButton::clicked, this, &TelemetryChartPanel::applyTypedRange);
}

TelemetryChartPanel::~TelemetryChartPanel() = default; // the chart is a child of the host

QString TelemetryChartPanel::text(const char* key) const
{
    return QCoreApplication::translate(m_context, key);
}

QString TelemetryChartPanel::vectorText(int curves, int decimals, double a, double b, double c)
{
    const double v[3] = { a, b, c };
    QString text = QStringLiteral("[");
    for (int i = 0; i < curves; ++i) {
        text += QStringLiteral("<FONT COLOR=\"%1\">%2</FONT>")
                    .arg(QLatin1String(kColours[i]), QString::asprintf("%0.*f", decimals, v[i]));
        text += i + 1 < curves ? QStringLiteral(", ") : QStringLiteral("]");
    }
    return text;
}

void TelemetryChartPanel::addSamples(double a, double b, double c)
{
    m_vector->setText(vectorText(m_desc.curves, m_desc.decimals, a, b, c));
    m_chart->addData1(a);
    m_chart->addData2(b);
    if (m_desc.curves > 2) m_chart->addData3(c);
    double max = 0;
    double min = 0;
    m_chart->getMaxMin(&max, &min);
    m_maxValue->setText(QString::number(max, 'g', 6));
    m_minValue->setText(QString::number(min, 'g', 6));
}

void TelemetryChartPanel::setAutoRange(int state)
{
    if (!m_chart) return;
    if (state != 0) {
        m_chart->setAutoRange(true, 0);
    } else {
        m_chart->setValueRange(m_maxEdit->text().toDouble(), m_minEdit->text().toDouble());
        m_chart->setAutoRange(false, m_span);
    }
    m_maxEdit->setEnabled(state == 0);
    m_minEdit->setEnabled(state == 0);
    m_set->setEnabled(state == 0);
}

void TelemetryChartPanel::applyTypedRange()
{
    m_span = m_maxEdit->text().toDouble() - m_minEdit->text().toDouble();
    setAutoRange(0);
}

void TelemetryChartPanel::retranslate()
{
    m_check->setText(text("CbxAuto"));
    m_set->setText(text("BtnSet"));
    for (int i = 0; i < m_captions.size(); ++i)
        m_captions[i]->setText(text(m_captionKeys[i]));
}
