// Runs every test class registered in this executable. KV_TEST_ONLY=<Class>
// limits the run to one class, KV_TEST_SKIP=<Class>[,<Class>...] leaves classes out;
// remaining arguments go to QTest as usual. KV_TEST_PART=<i>/<n> (with KV_TEST_ONLY) runs
// the i-th of n parts of the class, so that one long class can be several CTest entries: of its
// test functions in declaration order (or, with fewer functions than parts, of their data rows)
// every n-th from the i-th, counted from 0.
#include "kvtest.h"

#include <QCoreApplication>
#include <QFile>
#ifdef KV_TEST_GUI
#include <QApplication>
#endif
#include <QMetaMethod>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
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

// The class's test functions, each data row as "function:tag", as listed by QTest's -datatags
// in a run of this executable on the class alone.
QList<QByteArray> testItems(const QObject* obj, const QByteArray& className)
{
    QProcess lister;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("KV_TEST_PART"));
    env.insert(QStringLiteral("KV_TEST_ONLY"), QString::fromLatin1(className));
    lister.setProcessEnvironment(env);
    lister.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    lister.start(QCoreApplication::applicationFilePath(), { QStringLiteral("-datatags") });
    if (!lister.waitForFinished(120000)) return {};
    QSet<QByteArray> withRows;
    QList<QByteArray> rows;
    for (const QByteArray& line : lister.readAllStandardOutput().split('\n')) {
        // "<Class> <function>" or "<Class> <function> <tag>"; the tag may hold spaces.
        const int first = line.indexOf(' ');
        if (first < 0 || line.left(first) != className) continue;
        const int second = line.indexOf(' ', first + 1);
        if (second < 0) continue;
        const QByteArray function = line.mid(first + 1, second - first - 1);
        withRows.insert(function);
        rows << function + ':' + line.mid(second + 1);
    }
    QList<QByteArray> items;
    for (const QByteArray& function : testFunctions(obj->metaObject())) {
        if (!withRows.contains(function)) {
            items << function;
            continue;
        }
        for (const QByteArray& row : qAsConst(rows))
            if (row.startsWith(function + ':')) items << row;
    }
    return items;
}

// Part i of n of the class's items; false (and a message) on a malformed part.
bool partItems(const QObject* obj, const QByteArray& className, const QByteArray& part, QList<QByteArray>* out)
{
    const QRegularExpressionMatch m
        = QRegularExpression(QStringLiteral("^(\\d+)/(\\d+)$")).match(QString::fromLatin1(part));
    const int index = m.hasMatch() ? m.captured(1).toInt() : -1;
    const int parts = m.hasMatch() ? m.captured(2).toInt() : 0;
    if (index < 0 || parts < 1 || index >= parts) {
        fprintf(stderr, "KV_TEST_PART=%s: expected <i>/<n> with 0 <= i < n\n", part.constData());
        return false;
    }
    // By functions while there are enough of them (each part then runs only its own functions'
    // data), else by data rows.
    const QList<QByteArray> functions = testFunctions(obj->metaObject());
    const QList<QByteArray> all = functions.size() >= parts ? functions : testItems(obj, className);
    if (all.isEmpty()) {
        fprintf(stderr, "KV_TEST_PART=%s: the test functions of %s could not be listed\n", part.constData(),
            className.constData());
        return false;
    }
    for (int i = index; i < all.size(); i += parts)
        *out << all.at(i);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // The user's settings and data of a run go below a directory of its own, so that runs side
    // by side (ctest -j, a second checkout) never share them. QTest ends a -datatags listing
    // with exit(), which would leave the directory behind; a listing needs none.
    bool listing = false;
    for (int i = 1; i < argc; ++i)
        listing = listing || qstrcmp(argv[i], "-datatags") == 0;
    std::unique_ptr<QTemporaryDir> home;
    if (!listing) home = std::make_unique<QTemporaryDir>();
    if (home && home->isValid()) {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home->filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home->filePath(QStringLiteral("data"))));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(home->filePath(QStringLiteral("cache"))));
    }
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
            QList<QByteArray> items;
            if (!partItems(obj.get(), only, part, &items)) return 1;
            // A part past the last item has nothing to run.
            if (items.isEmpty()) continue;
            QVector<char*> args(argv, argv + argc);
            for (QByteArray& item : items)
                args << item.data();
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
