#pragma once
// One compass's calibration run in its own thread: collects spaced raw samples, reports
// progress until the octants around the sample centre are covered or the target is reached,
// then fits the ellipsoid and hands back the converted, plausibility-tested result.
#include "ZUKVMagCali/zukvmagcali.h"
#include "ZUKVProtocol/zufcsrecords.h"

#include <QMetaType>
#include <QThread>

class QTimer;

class CaliMagWorkTask : public QThread {
    Q_OBJECT
public:
    enum { MaxValues = 18000, CoverageRing = 300, CoverageThreshold = 30, RejectPercent = 5 };
    static constexpr double MinSpacing = 10.0;

    CaliMagWorkTask();
    ~CaliMagWorkTask() override;

    // GUI thread. Ends a thread still running, drops samples posted to the worker before
    // now, empties the buffer and starts a new run (targetSamples -1: no target).
    void startTask(int targetSamples);
    void stopTask();

    // Timer interval of the next run (tests shorten it).
    void setIntervalMs(int ms) { m_intervalMs = ms; }
    int intervalMs() const { return m_intervalMs; }

    // The result record of the fitted floats (matrix 0..8, offsets 9..11).
    static void convertResult(const float* fit, tHSMagCaliPara& rec);
    // A value truncated toward zero, or -32768 for NaN and values outside int16.
    static qint16 toInt16(double value);
    // The fit looks like a compass: a near-unit diagonal, small lower terms, a lower-triangular
    // matrix and offsets that fit the record; NaN anywhere fails.
    static bool plausible(const float* fit);

signals:
    void magCaliProg(int percent);
    void magCalibratedResult(tHSMagCaliPara rec, bool ok);
    void magCaliFailed();

public slots:
    void onReadMagRawData(tMagRawData s);
    void onTimeOut();

protected:
    void run() override;
    // Thins the samples and fits them; false when the library refuses. Worker thread only.
    virtual bool fit(float* out);
    void calibrate();

private:
    tHSMagCaliPara m_result {};
    qint32* m_samples = nullptr;
    int m_sampleCount = 0;
    int m_targetSamples = -1;
    QTimer* m_timer = nullptr;
    int m_intervalMs = 100;
    MagCaliContext m_context {};
    tMagRawData m_lastSample {};
    bool m_fullReported = false;
};

Q_DECLARE_METATYPE(tMagRawData)
Q_DECLARE_METATYPE(tHSMagCaliPara)
