// Interned names: one stable copy per text, whatever happens to the array it came from.
#include "kvtest.h"
#include "zuinternname.h"

#include <QtTest>

#include <cstring>
#include <thread>
#include <vector>

class tst_InternName : public QObject {
    Q_OBJECT

private slots:
    void sameTextSamePointer()
    {
        const char* a = zuInternName(QByteArray("label_") + "PitchMaxValue");
        QCOMPARE(a, zuInternName("label_PitchMaxValue"));
        QCOMPARE(QByteArray(a), QByteArray("label_PitchMaxValue"));
        QVERIFY(zuInternName("label_PitchMinValue") != a);
        QCOMPARE(QByteArray(zuInternName(QByteArray())), QByteArray());
    }

    // The copy outlives and ignores its source: a temporary, an edited array, borrowed memory.
    void copyIsIndependentOfItsSource()
    {
        QByteArray built("lineEdit_RollMaxSet");
        const char* edited = zuInternName(built);
        built[0] = 'X';
        built.append("tail");
        char buffer[] = "btnYawSet";
        const char* borrowed = zuInternName(QByteArray::fromRawData(buffer, int(std::strlen(buffer))));
        std::memset(buffer, 'Z', std::strlen(buffer));
        // Many more names (a growing store must not move the earlier ones).
        for (int i = 0; i < 5000; ++i)
            zuInternName(QByteArray("name_") + QByteArray::number(i));
        QCOMPARE(QByteArray(edited), QByteArray("lineEdit_RollMaxSet"));
        QCOMPARE(QByteArray(borrowed), QByteArray("btnYawSet"));
        QCOMPARE(zuInternName("btnYawSet"), borrowed);
    }

    // Threads interning the same texts at once agree on every pointer.
    void concurrentCallers()
    {
        constexpr int kNames = 400;
        std::vector<const char*> seen[4];
        std::vector<std::thread> threads;
        for (auto& out : seen)
            threads.emplace_back([&out] {
                for (int i = 0; i < kNames; ++i)
                    out.push_back(zuInternName(QByteArray("thread_") + QByteArray::number(i)));
            });
        for (std::thread& t : threads)
            t.join();
        for (int i = 0; i < kNames; ++i) {
            QCOMPARE(QByteArray(seen[0][size_t(i)]), QByteArray("thread_") + QByteArray::number(i));
            for (const auto& out : seen)
                QCOMPARE(out[size_t(i)], seen[0][size_t(i)]);
        }
    }
};

KV_TEST(tst_InternName)
#include "tst_internname.moc"
