/*
 * Reads and writes localities as lines of four values, each closed by a semicolon. Export gathers
 * the whole table as lines, then asks for a path and writes them. Import reads the file into
 * memory and lets ImporterLinjer drive a step for each line, which parses it, looks for the
 * locality and inserts it when it is not found. LagTBLLinje and LesTBLLinje must agree on the
 * closing semicolon.
 */
#include "exchange/Lokalitetsfil.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Tegn.h"
#include "common/Tekstfil.h"
#include "exchange/TBE.h"
#include "places/Stedkode.h"
#include "platform/db/Recordset.h"

namespace tj {

std::optional<QStringList> LesTBLLinje(const QString &linje)
{
    const QStringList deler = linje.split(QLatin1Char(';'));
    // The closing semicolon yields a fifth part: "a;b;c;d;" splits into four values and an empty
    // text. Without it there are four parts and the line is refused; what follows the fourth
    // semicolon is dropped.
    if (deler.size() != 5)
        return std::nullopt;
    return deler.mid(0, 4);
}

QString LagTBLLinje(const QString &navn, const QString &posisjon, const QString &noyaktighet, const QString &stedkode)
{
    return QStringList{Feltverdi(navn.trimmed()), Feltverdi(posisjon), Feltverdi(noyaktighet), Feltverdi(stedkode)}
               .join(QLatin1Char(';')) +
           QLatin1Char(';');
}

Utfall EksporterTBL(const std::function<QString()> &velgFil)
{
    QStringList linjer;
    db::Recordset rs(cnLocalities,
                     QStringLiteral("Select NOPlace, EUCoordinates, EUAccCordinates, EUPlaceCode from localities"));
    for (; !rs.eof(); rs.MoveNext())
        linjer << LagTBLLinje(rs.text(QStringLiteral("NOPlace")), rs.text(QStringLiteral("EUCoordinates")),
                              rs.text(QStringLiteral("EUAccCordinates")), rs.text(QStringLiteral("EUPlaceCode")));
    // Tested before velgFil is called, so the user is not asked for a file when there is nothing
    // to write.
    if (linjer.isEmpty()) {
        Utfall u = Utfall::stoppet(T(QStringLiteral("Ingen poster å eksportere")));
        u.knapper = msg::vbInformation;
        return u;
    }
    const QString path = velgFil ? velgFil() : QString();
    // An empty path, or no chooser at all, ends the export without a message and without a file.
    if (path.isEmpty())
        return Utfall::stoppet();
    Utfall u = SkrivAnsiLinjer(path, linjer);
    if (!u)
        return u;
    u.tekst = T(QStringLiteral("Det ble overført")) + QLatin1Char(' ') + QString::number(linjer.size()) +
              QLatin1Char(' ') + T(QStringLiteral("lokaliteter til fila")) + QLatin1Char(' ') + path;
    u.knapper = msg::vbInformation;
    SkrivTilLoggfil(u.tekst + QLatin1Char('.'));
    return u;
}

Importresultat ImporterTBL(const QString &path, const Importvisning &vis)
{
    Importresultat r;
    QStringList linjer;
    if (!lesLinjer(path, linjer)) {
        r.utfall = KanIkkeLese(path);
        return r;
    }
    const std::optional<Utfall> stopp = ImporterLinjer(
        cnLocalities, path, linjer.size(),
        [&](qint64 n, int &steg) -> std::optional<Utfall> {
            // `steg` belongs to the caller and is set ahead of each part, so it shows how far the
            // line had come if something throws.
            steg = 10;
            const std::optional<QStringList> felt = LesTBLLinje(linjer[n]);
            if (!felt)
                return Utfall::mislykket(T(QStringLiteral("Dette er ikke et lovlig filformat for TBL-filer")),
                                         msg::vbExclamation);
            ++r.tall.lest;
            steg = 20;
            if (!FinnesLokalitet(linjer[n])) {
                steg = 30;
                // Stored as FinnesLokalitet reads them, so the next import of the line finds it.
                cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, "
                                                    "EUAccCordinates, EUPlaceCode) values (?, ?, ?, ?)"),
                                     {felt->at(0), felt->at(1), UtenBlanke(felt->at(2)), UtenBlanke(felt->at(3))});
                // `lest` counts every well-formed line and `lagt` just the inserted ones: three
                // lines with one already known give 3 and 2.
                ++r.tall.lagt;
            }
            if (vis)
                vis(r.tall);
            return std::nullopt;
        },
        [&] {
            // The counts are copied now, and the function handed back restores them, so they can
            // follow the table if inserts are undone.
            const Importtall var = r.tall;
            return std::function<void()>([&r, var] { r.tall = var; });
        });
    if (stopp) {
        r.utfall = *stopp;
        return r;
    }
    MeldImportert(r, QStringLiteral("lokaliteter fra fila"), path);
    return r;
}

}  // namespace tj
