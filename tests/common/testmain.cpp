// Runs every test class registered in this executable. KV_TEST_ONLY=<Class>
// limits the run to one class, KV_TEST_SKIP=<Class>[,<Class>...] leaves classes out;
// remaining arguments go to QTest as usual. KV_TEST_PART=<i>/<n> (with KV_TEST_ONLY and no
// function arguments) runs the i-th of n parts of the class's test functions (every n-th
// function from the i-th, counted from 0), so that one long class can be several CTest entries.
#include "kvtest.h"

#include <QCoreApplication>
#ifdef KV_TEST_GUI
#include <QApplication>
#endif
#include <QMetaMethod>
#include <QRegularExpression>
#include <cstdio>
#include <memory>

namespace {

// The slots QTest runs as test functions, in declaration order.
QList<QByteArray> testFunctions(const QMetaObject* meta)
{
    QList<QByteArray> names;
    for (int i = 0; i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        if (m.methodType() != QMetaMethod::Slot || m.access() != QMetaMethod::Private || m.parameterCount() != 0
            || m.returnType() != QMetaType::Void)
            continue;
        const QByteArray name = m.name();
        if (name.isEmpty() || name.endsWith("_data") || name == "initTestCase" || name == "cleanupTestCase"
            || name == "init" || name == "cleanup")
            continue;
        names << name;
    }
    return names;
}

// Part i of n of the class's functions; false (and a message) on a malformed part.
bool partFunctions(const QObject* obj, const QByteArray& part, QList<QByteArray>* out)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)/(\\d+)$")).match(QString::fromLatin1(part));
    const int index = m.hasMatch() ? m.captured(1).toInt() : -1;
    const int parts = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (index < 0 || parts < 1 || index >= parts) {
        fprintf(stderr, "KV_TEST_PART=%s: expected <i>/<n> with 0 <= i < n\n", part.constData());
        return false;
    }
    const QList<QByteArray> all = testFunctions(obj->metaObject());
    for (int i = index; i < all.size(); i += parts) *out << all.at(i);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
#ifdef KV_TEST_GUI
    QApplication app(argc, argv);
#else
    QCoreApplication app(argc, argv);
#endif
    const QByteArray only = qgetenv("KV_TEST_ONLY");
    const QByteArray part = qgetenv("KV_TEST_PART");
    const QList<QByteArray> skipped = qgetenv("KV_TEST_SKIP").split(',');
    int failed = 0;
    bool found = false;
    for (const auto& e : kvtest::registry()) {
        if (!only.isEmpty() && only != e.name) continue;
        if (skipped.contains(QByteArray(e.name))) continue;
        found = true;
        std::unique_ptr<QObject> obj(e.make());
        int result = 0;
        if (part.isEmpty() || only.isEmpty()) {
            result = QTest::qExec(obj.get(), argc, argv);
        } else {
            QList<QByteArray> functions;
            if (!partFunctions(obj.get(), part, &functions)) return 1;
            // A part past the last function has nothing to run.
            if (functions.isEmpty()) continue;
            QVector<char*> args(argv, argv + argc);
            for (QByteArray& f : functions) args << f.data();
            result = QTest::qExec(obj.get(), args.size(), args.data());
        }
        if (result != 0) {
            ++failed;
            fprintf(stderr, "FAILED: %s\n", e.name);
        }
    }
    // A CTest entry naming a class this executable does not have is a fault of the build.
    if (!only.isEmpty() && !found) {
        fprintf(stderr, "KV_TEST_ONLY=%s: no such test class here\n", only.constData());
        return 1;
    }
    return failed == 0 ? 0 : 1;
}
