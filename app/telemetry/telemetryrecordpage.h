#pragma once
// What the multirotor and the plane telemetry pages share: the form's widgets by object name,
// the tab widget, the analysis tab's two chart panels and their layouts, the key item, the
// dispatched record, the CPU-usage peak, the reception lanterns and the chart panels' slots.
// A page that is not visible decodes no texts: it keeps the key item, the feed and the charts
// going and fills its form from the newest records when it is shown.
#include "telemetryblockdecode.h"
#include "telemetrydata.h"
#include "telemetrywidget.h"

#include <QByteArray>
#include <QHash>

#include <cstring>

class QTabWidget;
class TelemetryChartPanel;
struct ChartPanelLayout;

class TelemetryRecordPage : public TelemetryWidget {
    Q_OBJECT
public:
    ~TelemetryRecordPage() override;

    // The form's widget of an object name (tests, and the decoders' texts).
    QWidget* formWidget(const char* name) const { return m_widgets.value(QByteArray(name)); }
    QTabWidget* tabWidget() const { return m_tabs; }
    TelemetryChartPanel* gyroPanel() const { return m_gyro; }
    TelemetryChartPanel* accPanel() const { return m_acc; }
    const TelemetryKeyItem& keyItem() const { return m_key; }
    const DispatchedTelemetryData& dispatchRecord() const { return m_dispatch; }
    quint8 cpuPeak() const { return m_cpuPeak; }

public slots:
    void onHFLanternOn();
    void onLFLanternOn();
    void oncheckBoxGyproClick(int state);
    void oncheckBoxAccXYZClick(int state);
    void on_pushButton_AccXYZ_Set_clicked();
    void on_pushButton_Gypro_Set_clicked();

protected:
    // What the form shows of one record block. The decoders compare the newest block with
    // cache(), which is the shown block except in every byte that changed in a record since:
    // there it differs from the newest, so a value that changed and came back while the page was
    // hidden is refreshed, as it was when the page decoded each record.
    class ShownBlock {
    public:
        template <class T> void note(const T& now)
        {
            static_assert(sizeof(T) <= sizeof m_shown, "a record block");
            const auto* n = reinterpret_cast<const quint8*>(&now);
            for (size_t i = 0; i < sizeof(T); ++i)
                m_changed[i] |= quint8(n[i] ^ m_shown[i]);
            m_pending = true;
        }
        bool pending() const { return m_pending; }
        template <class T> T cache(const T& now) const
        {
            quint8 bytes[sizeof(T)];
            const auto* n = reinterpret_cast<const quint8*>(&now);
            for (size_t i = 0; i < sizeof(T); ++i)
                bytes[i] = m_changed[i] ? quint8(~n[i]) : m_shown[i];
            T c;
            std::memcpy(&c, bytes, sizeof c);
            return c;
        }
        template <class T> void shown(const T& now)
        {
            std::memcpy(m_shown, &now, sizeof now);
            std::memset(m_changed, 0, sizeof m_changed);
            m_pending = false;
        }

    private:
        quint8 m_shown[RecordCapacity] = {};
        quint8 m_changed[RecordCapacity] = {};
        bool m_pending = false;
    };

    explicit TelemetryRecordPage(QWidget* parent);

    void showEvent(QShowEvent* event) override;
    // Fills the form from the newest records of every block (the page was shown).
    virtual void showRecords() = 0;
    virtual void apply(const TeleTexts& texts) = 0;
    // When the page is visible and a record came since the form last showed the block: the
    // block's texts (decode(now, cache, texts)) into the form.
    template <class T, class Decode> void showBlock(ShownBlock& block, const T& now, Decode&& decode)
    {
        if (!isVisible() || !block.pending()) return;
        m_formTexts.clear();
        decode(now, block.cache(now), m_formTexts);
        apply(m_formTexts);
        block.shown(now);
    }
    // The peak field when a record the form did not show raised the peak (the decoders raise
    // m_shownCpuPeak with the newest record's usage).
    void peakText(TeleTexts& out);

    // The analysis tab's angular-velocity and acceleration charts; the curve keys are
    // translated in the page's context.
    static const ChartPanelLayout& gyroLayout();
    static const ChartPanelLayout& accLayout();

    QTabWidget* m_tabs = nullptr;
    QHash<QByteArray, QWidget*> m_widgets;
    quint8 m_cpuPeak = 0; // of every record, shown or not
    quint8 m_shownCpuPeak = 0;
    TeleTexts m_formTexts; // reused between records
    TelemetryKeyItem m_key;
    DispatchedTelemetryData m_dispatch;
    TelemetryChartPanel* m_gyro = nullptr;
    TelemetryChartPanel* m_acc = nullptr;
};
