// The live-tuning channel forms pass the conformance test, each pointed at one of its channels.
#include "kvtest.h"
#include "paraconformancesuite.h"
#include "zuacactchailform.h"
#include "zuacactchflapform.h"
#include "zuacactchhtailform.h"
#include "zuacactchpitchform.h"
#include "zuacactchprchtform.h"
#include "zuacactchsteerwheelform.h"
#include "zuacactchthrottleform.h"
#include "zuacactchvtrailform.h"
#include "zuacactchyawform.h"

namespace {

// Wraps a form constructor into the factory that a page row needs. The maker, index and mode are
// captured by value, so the factory still works after pages() has returned. The index counts from
// 0: the PWM2 row passes 1, and the SBUS10 row passes 9 together with mode 2.
template <class Make> paratest::PageFactory pointed(Make make, int index, tdu1 mode = 1)
{
    // The registry is prepared before the form is constructed, and protocol, mode and channel are
    // set before the suite receives the page. The text argument goes unused.
    return [make, index, mode](const QString&, PROTOCOL_TYPE type) {
        paratest::prepareRegistry(type);
        ZuActuningForm* form = make();
        form->setProtocol(paratest::protocolOf(type));
        form->setPWMSBUSModel(mode);
        form->setChannelIndex(index);
        return static_cast<QWidget*>(form);
    };
}

// The throttle sends the mean of its two ends as the middle.
void throttleSent(int, QByteArray& bytes, const paratest::Harness&)
{
    // Both ends are 16-bit words with the low byte first: 0xDC 0x05 reads as 220 + 5 * 256 = 1500.
    // The cast to uchar keeps a byte above 127 from turning into a negative number that would
    // spoil the upper bits.
    const int posMax = int(uchar(bytes[0])) | int(uchar(bytes[1])) << 8;
    const int posMin = int(uchar(bytes[4])) | int(uchar(bytes[5])) << 8;
    // The form's own middleOf gives the mean, so the expected bytes round the same way as the
    // form. Bytes 2 and 3 are replaced and the two ends stay as they were.
    const int mid = ZuACActCHThrottleForm::middleOf(posMax, posMin);
    bytes[2] = char(mid & 0xFF);
    bytes[3] = char((mid >> 8) & 0xFF);
}

} // namespace

class tst_ChTuningConformance : public paratest::ParaConformanceSuite {
    Q_OBJECT

protected:
    // The constructor and the factory get the same channel index; the parachute form takes none,
    // so its 8 arrives through setChannelIndex alone.
    QList<paratest::PageUnderTest> pages() const override
    {
        return {
            { "ZuACActCHAILForm PWM2", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHAILForm(nullptr, nullptr, 1, true); }, 1),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHFlapForm PWM12", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHFlapForm(nullptr, nullptr, 11); }, 11),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHHTailForm SBUS10", PROTOCOL_FCS_QP,
                pointed([] { return new ZuACActCHHTailForm(nullptr, nullptr, 9); }, 9, 2),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHPitchForm PWM3", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHPitchForm(nullptr, nullptr, 2); }, 2),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHSteerWheelForm PWM10", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHSteerWheelForm(nullptr, nullptr, 9); }, 9),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHYawForm PWM7", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHYawForm(nullptr, nullptr, 6); }, 6), paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHThrottleForm PWM9", PROTOCOL_FCS_QP,
                pointed([] { return new ZuACActCHThrottleForm(QString(), nullptr, nullptr, 8); }, 8),
                paratest::kitOf<ZuActuningForm>, throttleSent },
            { "ZuACActCHVTrailForm PWM4", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHVTrailForm(nullptr, nullptr, 3); }, 3),
                paratest::kitOf<ZuActuningForm> },
            { "ZuACActCHPrchtForm SBUS9", PROTOCOL_FCS_FW,
                pointed([] { return new ZuACActCHPrchtForm(nullptr, nullptr); }, 8, 2),
                paratest::kitOf<ZuActuningForm> },
        };
    }
};

KV_TEST(tst_ChTuningConformance)
#include "tst_chtuningconformance.moc"
