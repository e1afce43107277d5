#include "TestMain.h"

#include "platform/ui/Applikasjon.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace tj::test {
std::vector<Registered> &registry()
{
    static std::vector<Registered> r;
    return r;
}
}  // namespace tj::test

// Runs every registered class; `-class Name` picks one, other arguments go to QTest.
int main(int argc, char **argv)
{
    tj::ui::Applikasjon app(argc, argv);
    // What escapes an event handler fails the running test instead of ending the run.
    tj::ui::Applikasjon::setFeilhandterer([](const std::exception *e) {
        QTest::qFail(e ? e->what() : "unknown exception out of an event handler", __FILE__, __LINE__);
    });
    app.setApplicationName(QStringLiteral("Tjeldbok"));
    QStringList args = app.arguments();
    QString only;
    const int at = args.indexOf(QStringLiteral("-class"));
    if (at > 0 && at + 1 < args.size()) {
        only = args.at(at + 1);
        args.remove(at, 2);
    }
    int failed = 0;
    bool found = only.isEmpty();
    for (const auto &r : tj::test::registry()) {
        if (!only.isEmpty() && only != QLatin1String(r.name))
            continue;
        found = true;
        std::unique_ptr<QObject> obj(r.make());
        failed += QTest::qExec(obj.get(), args) != 0 ? 1 : 0;
    }
    if (!found) {
        std::fprintf(stderr, "no test class %s\n", qPrintable(only));
        return 1;
    }
    if (failed)
        std::fprintf(stderr, "%d test class(es) failed\n", failed);
    return failed ? 1 : 0;
}
