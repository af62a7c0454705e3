// The registry shared by two threads: a reader never sees a half-written block.
#include "kvtest.h"
#include "zuplaneparamanage.h"

#include <atomic>
#include <thread>

namespace {

constexpr int kSize = 64;

// Byte i holds seed + i: any mix of two writes breaks the sequence.
void fill(uchar* block, int seed)
{
    for (int i = 0; i < kSize; ++i)
        block[i] = uchar(seed + i);
}

bool consistent(const uchar* block)
{
    bool zero = true;
    bool sequence = true;
    for (int i = 0; i < kSize; ++i) {
        zero = zero && block[i] == 0;
        sequence = sequence && block[i] == uchar(block[0] + i);
    }
    return zero || sequence; // all zero after clearAllParas
}

} // namespace

class TestParaConcurrency : public QObject {
    Q_OBJECT
private slots:
    void writerAndReader();
};

void TestParaConcurrency::writerAndReader()
{
    ZuPlaneParaManage registry;
    QVERIFY(registry.resetParas(PROTOCOL_FCS_QP));
    const QString key = QStringLiteral("Taluno.keldro.adjctrl.FWAttRateTWLCtrl");
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::atomic<int> reads { 0 };

    std::thread writer([&] {
        uchar block[kSize];
        for (int n = 1; n <= 200000; ++n) {
            fill(block, n);
            registry.setParaData(key, block, kSize);
            if (n % 1000 == 0) registry.clearAllParas();
        }
        done = true;
    });
    std::thread reader([&] {
        uchar block[kSize];
        while (!done) {
            bool valid = false;
            if (!registry.copyParaData(key, block, kSize, &valid) || !consistent(block)) ++torn;
            // A valid block is never the cleared one, a cleared one never valid.
            bool zero = true;
            for (uchar b : block)
                zero = zero && b == 0;
            if (valid == zero) ++torn;
            ++reads;
        }
    });
    writer.join();
    reader.join();
    QCOMPARE(torn.load(), 0);
    QVERIFY(reads.load() > 0);
}

KV_TEST(TestParaConcurrency)
#include "tst_paraconcurrency.moc"
