#include "common/QtOversettelse.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QList>
#include <QPointer>
#include <QTranslator>

namespace tj {

namespace {

// Owned by the application object, so none outlives it.
QList<QPointer<QTranslator>> &installert()
{
    static QList<QPointer<QTranslator>> t;
    return t;
}

}  // namespace

bool SettQtSpraak(const QString &sprak, const QString &mappe)
{
    for (const QPointer<QTranslator> &t : installert()) {
        if (t) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    installert().clear();
    if (sprak != QLatin1String("NOR") || !QCoreApplication::instance())
        return false;

    const QDir katalog(mappe.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : mappe);
    // Bokmål only: a Bokmål reader met Nynorsk file dialogs ("Lagra som") and took them for
    // faults; English is the program's other language. "qt_" gathers the catalogues of all Qt
    // modules; "qtbase_" alone where it is missing.
    for (const char *navn : {"qt_nb.qm", "qtbase_nb.qm"}) {
        // The exact file: QTranslator would otherwise fall back to a less specific name.
        const QString fil = katalog.filePath(QLatin1String(navn));
        if (!QFileInfo::exists(fil))
            continue;
        auto *t = new QTranslator(QCoreApplication::instance());
        if (t->load(fil) && QCoreApplication::installTranslator(t)) {
            installert().append(t);
            return true;
        }
        delete t;
    }
    return false;
}

}  // namespace tj
