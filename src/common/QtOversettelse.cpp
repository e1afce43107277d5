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

bool SettQtSpraak(const QString &sprak)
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

    const QDir mappe(QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Bokmål first; Qt 6.4 as Debian ships it has Nynorsk only, which a Bokmål reader reads
    // without trouble and is far nearer than English.
    for (const char *kode : {"nb", "no", "nn"}) {
        // "qt_" gathers the catalogues of all Qt modules; "qtbase_" alone where it is missing.
        for (const char *katalog : {"qt_", "qtbase_"}) {
            // The exact file: QTranslator would otherwise fall back to a less specific name.
            const QString fil = mappe.filePath(QLatin1String(katalog) + QLatin1String(kode) + QStringLiteral(".qm"));
            if (!QFileInfo::exists(fil))
                continue;
            auto *t = new QTranslator(QCoreApplication::instance());
            if (t->load(fil) && QCoreApplication::installTranslator(t)) {
                installert().append(t);
                return true;
            }
            delete t;
        }
    }
    return false;
}

}  // namespace tj
