#include "calimagworktask.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <cmath>
#include <cstring>

CaliMagWorkTask::CaliMagWorkTask()
    : QThread(nullptr)
    , m_samples(new qint32[MaxValues])
{
    qRegisterMetaType<tMagRawData>("tMagRawData");
    qRegisterMetaType<tHSMagCaliPara>("tHSMagCaliPara");
    std::memset(&m_context, 0, sizeof m_context);
    MagCali_ClearBuffer2(&m_context);
    moveToThread(this);
}

CaliMagWorkTask::~CaliMagWorkTask()
{
    quit();
    wait();
    MagCali_ClearBuffer2(&m_context);
    MagCali_FreeAll(&m_context);
    delete[] m_samples;
    delete m_timer;
}

void CaliMagWorkTask::startTask(int targetSamples)
{
    if (isRunning()) {
        quit();
        wait();
    }
    // Samples queued for the worker after the last run ended belong to no run.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    m_sampleCount = 0;
    m_targetSamples = targetSamples;
    std::memset(&m_result, 0, sizeof m_result);
    m_lastSample = tMagRawData {};
    m_fullReported = false;
    MagCali_ClearBuffer2(&m_context);
    start(QThread::InheritPriority);
}

void CaliMagWorkTask::stopTask()
{
    exit(0);
}

void CaliMagWorkTask::run()
{
    m_timer = new QTimer;
    connect(m_timer, &QTimer::timeout, this, &CaliMagWorkTask::onTimeOut);
    m_timer->start(m_intervalMs);
    exec();
    delete m_timer;
    m_timer = nullptr;
}

void CaliMagWorkTask::onReadMagRawData(tMagRawData s)
{
    if (m_sampleCount > MaxValues - 1) {
        if (!m_fullReported) {
            m_fullReported = true;
            emit magCaliFailed();
        }
        return;
    }
    if (m_sampleCount > 0) {
        const double dx = double(s.x) - m_lastSample.x;
        const double dy = double(s.y) - m_lastSample.y;
        const double dz = double(s.z) - m_lastSample.z;
        if (std::sqrt(dx * dx + dy * dy + dz * dz) <= MinSpacing) return;
    }
    m_samples[m_sampleCount] = s.x;
    m_samples[m_sampleCount + 1] = s.y;
    m_samples[m_sampleCount + 2] = s.z;
    m_sampleCount += 3;
    m_lastSample = s;
}

void CaliMagWorkTask::onTimeOut()
{
    if (m_sampleCount <= 0) return;
    if (m_targetSamples != -1) {
        const double target = 3.0 * m_targetSamples;
        const double p = std::trunc(100.0 * m_sampleCount / target);
        emit magCaliProg(p > 100.0 ? 100 : int(p));
        if (m_sampleCount >= target) {
            if (m_timer && m_timer->isActive()) m_timer->stop();
            calibrate();
            return;
        }
    }
    int mask = 0;
    if (MagCali_ConfigBuffer2(&m_context, CoverageRing, CoverageThreshold) == 0)
        mask = MagCali_EvaluateData2(&m_context, m_samples, m_sampleCount);
    if (mask == 0xFF) {
        emit magCaliProg(100);
        calibrate();
        if (m_timer && m_timer->isActive()) m_timer->stop();
        return;
    }
    if (m_targetSamples == -1) {
        int bits = 0;
        for (int i = 0; i < 8; ++i)
            bits += (mask >> i) & 1;
        emit magCaliProg(12 * bits);
    }
}

bool CaliMagWorkTask::fit(float* out)
{
    if (MagCali_FilterData(&m_context, m_samples, m_sampleCount, 1.1f) != 0) return false;
    const MagCaliContext* q = MagCali_DoCali(&m_context, RejectPercent);
    if (!q) return false;
    std::memcpy(out, q->result, sizeof q->result);
    return true;
}

void CaliMagWorkTask::calibrate()
{
    std::memset(&m_result, 0, sizeof m_result);
    float r[12] = {};
    if (!fit(r)) {
        emit magCalibratedResult(m_result, false);
        return;
    }
    convertResult(r, m_result);
    if (plausible(r)) {
        if (m_timer && m_timer->isActive()) m_timer->stop();
        emit magCaliProg(100);
        emit magCalibratedResult(m_result, true);
    } else {
        emit magCalibratedResult(m_result, false);
    }
}

qint16 CaliMagWorkTask::toInt16(double value)
{
    if (!std::isfinite(value)) return -32768;
    const double t = std::trunc(value);
    if (t < -32768.0 || t > 32767.0) return -32768;
    return qint16(t);
}

void CaliMagWorkTask::convertResult(const float* fit, tHSMagCaliPara& rec)
{
    rec.offsetX = toInt16(fit[9]);
    rec.offsetY = toInt16(fit[10]);
    rec.offsetZ = toInt16(fit[11]);
    for (int i = 0; i < 9; ++i)
        rec.matrix[i] = toInt16(double(fit[i]) * 10000.0);
    rec.magDecl = 0;
}

bool CaliMagWorkTask::plausible(const float* fit)
{
    for (int i = 0; i < 12; ++i)
        if (!std::isfinite(fit[i])) return false;
    const auto near1 = [](float v) { return std::fabs(v - 1.0f) < 0.3f; };
    const auto small = [](float v) { return std::fabs(v) < 0.15f; };
    if (!near1(fit[0]) || !near1(fit[4]) || !near1(fit[8])) return false;
    if (!small(fit[3]) || !small(fit[6]) || !small(fit[7])) return false;
    if (fit[1] != 0.0f || fit[2] != 0.0f || fit[5] != 0.0f) return false;
    for (int i = 9; i < 12; ++i) {
        const double t = std::trunc(double(fit[i]));
        if (t < -32768.0 || t > 32767.0) return false;
    }
    return true;
}
