// Runs every test class registered in this executable. KV_TEST_ONLY=<Class>
// limits the run to one class, KV_TEST_SKIP=<Class>[,<Class>...] leaves classes out;
// remaining arguments go to QTest as usual.
#include "kvtest.h"

#include <QCoreApplication>
#ifdef KV_TEST_GUI
#include <QApplication>
#endif
#include <memory>

int main(int argc, char** argv)
{
#ifdef KV_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    const QByteArray only = qgetenv("KV_TEST_ONLY");
    const QList<QByteArray> skipped = qgetenv("KV_TEST_SKIP").split(',');
    int failed = 0;
    for (const auto& e : kvtest::registry()) {
        if (!only.isEmpty() && only != e.name) continue;
        if (skipped.contains(QByteArray(e.name))) continue;
        std::unique_ptr<QObject> obj(e.make());
        if (QTest::qExec(obj.get(), argc, argv) != 0) {
            ++failed;
            fprintf(stderr, "FAILED: %s\n", e.name);
        }
    }
    return failed == 0 ? 0 : 1;
}
