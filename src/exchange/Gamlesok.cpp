/*
 * Finds the ringing lines for one ring by reading the old data files from start to end, with no
 * index or database of rings. Gamlefilmapper turns the choice into folders, and SokIGamleFiler
 * goes through them in the order given, decoding each file with LesGamleLinjer and comparing fixed
 * columns. An unreadable file ends the whole search at once.
 */
#include "exchange/Gamlesok.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Settings.h"
#include "exchange/Filimport.h"
#include "exchange/Gamlefiler.h"

#include <QDir>
#include <QFileInfo>

namespace tj {

QStringList Gamlefilmapper(Gamlefilvalg valg)
{
    const auto mappe = [](const char *nokkel) {
        return QDir(AppPath).absoluteFilePath(settings::text(QLatin1String(nokkel)).trimmed());
    };
    QStringList ut;
    // Each folder is left out only when the other one alone is chosen, so Alle passes both tests.
    if (valg != Gamlefilvalg::Gjenfunnsfiler)
        ut << mappe(settings::GamleMerkefiler);
    if (valg != Gamlefilvalg::Merkefiler)
        ut << mappe(settings::GamleGjenfunnsfiler);
    return ut;
}

Gamlesokresultat SokIGamleFiler(const QStringList &mapper, const QString &institusjon, const QString &ring)
{
    Gamlesokresultat r;
    const QString inst = institusjon.trimmed().toUpper();
    const QString nummer = ring.trimmed().toUpper();
    for (const QString &m : mapper) {
        QDir d(m);
        // The extension in any letter case: the files come from a system that ignores it.
        const QStringList filer = d.entryList(QDir::Files, QDir::Name);
        for (const QString &navn : std::as_const(filer)) {
            if (QFileInfo(navn).suffix().compare(QLatin1String("MDT"), Qt::CaseInsensitive) != 0)
                continue;
            const QString path = d.filePath(navn);
            QStringList linjer;
            // The name places of the data files, as the import reads them.
            if (!LesGamleLinjer(path, linjer, 27, 20)) {
                r.utfall = KanIkkeLese(path);
                return r;
            }
            for (const QString &l : std::as_const(linjer)) {
                if (!l.startsWith(QLatin1Char('1')) || l.mid(4, 8).trimmed() != nummer)
                    continue;
                if (inst != QLatin1String("*") && l.mid(1, 3) != inst)
                    continue;
                // The species name is looked up for hits only, in the language that Spraak holds
                // at the time of the search.
                r.treff << Gammeltreff{l, l.left(1), l.mid(1, 3), l.mid(4, 8).trimmed(),
                                       ArtsnavnFraEUONr(l.mid(16, 4), Spraak)};
            }
        }
    }
    return r;
}

}  // namespace tj
