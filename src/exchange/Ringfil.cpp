/*
 * Carries the ring stock between installations as TBA lines, in both directions. Export turns the
 * rows of `rings` into lines with LagTBALinje and writes them in one go; import takes lines apart
 * with LesTBALinje, asks FinnesRingpost whether the ring is known and inserts it if not. Scheme
 * and number together identify a ring, and both the lookup and the insert trim them, so the two
 * must be changed together.
 */
#include "exchange/Ringfil.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"
#include "exchange/TBE.h"
#include "exchange/TBEImport.h"
#include "platform/db/Strom.h"
#include "rings/Ringoversikt.h"

namespace tj {

namespace {

// The "%" in brackets is the code EksporterTBA tests for to take every holder.
const QString kAlle = QStringLiteral("Alle registrerte [%]");

// Only the first ten characters are read, so "2024-03-05 00:00:00" gives "05.03.2024". Text that
// is no ISO date, an empty one included, comes back unchanged.
QString datotekst(const QString &lagret)
{
    const QDate d = QDate::fromString(lagret.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : lagret;
}

}  // namespace

std::optional<QStringList> LesTBALinje(const QString &linje)
{
    // Five ";" split a line into six parts, the last being what follows the fifth: "A;B;1;L;D;"
    // gives five fields and an empty sixth, which is dropped. The fields are not trimmed here.
    const QStringList deler = linje.split(QLatin1Char(';'));
    if (deler.size() != 6)
        return std::nullopt;
    return deler.mid(0, 5);
}

// Feltverdi keeps ";" and line breaks out of the values, so a line has exactly the five ";" that
// LesTBALinje demands, the closing one included.
QString LagTBALinje(const QString &scheme, const QString &serie, const QString &nummer, const QString &lisens,
                    const QString &lagretDato)
{
    return QStringList{Feltverdi(scheme), Feltverdi(serie), Feltverdi(nummer), Feltverdi(lisens),
                       Feltverdi(datotekst(lagretDato))}
               .join(QLatin1Char(';')) +
           QLatin1Char(';');
}

bool FinnesRingpost(const QString &linje)
{
    if (linje.isEmpty())
        return false;
    // `value` gives an empty string for a part that is not there, so a short line is looked up
    // with blanks and not read out of range.
    const QStringList felt = linje.split(QLatin1Char(';'));
    return !cnRingdata
                .Scalar(QStringLiteral("Select ID from rings where NoInst = ? and NoNumber = ?"),
                        {felt.value(0).trimmed(), felt.value(2).trimmed()})
                .isNull();
}

QStringList TBAInnehavere()
{
    if (cnRingdata.Scalar(QStringLiteral("Select ID from rings")).isNull())
        return {};
    // The first entry of Innehaverliste is left out and kAlle stands in its place.
    return QStringList{kAlle} + Innehaverliste().mid(1);
}

Utfall EksporterTBA(const QString &oppforing, const std::function<QString()> &velgFil)
{
    const QString path = velgFil ? velgFil() : QString();
    if (path.isEmpty())
        return Utfall::stoppet();
    const QString kode = KodeFraListetekst(oppforing);
    QString sql = QStringLiteral("Select NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate from rings where ");
    QVariantList verdier;
    // The code is a value, not a pattern: only "%" stands for every holder.
    if (kode == QLatin1String("%")) {
        // The test leaves out blank codes and also nulls, for which the comparison is not true.
        sql += QStringLiteral("rtrim(NoLicenseCode) <> '' order by ID");
    } else {
        sql += QStringLiteral("NoLicenseCode = ? order by ID");
        verdier << kode;
    }
    // Read forward: with every holder the file takes the whole ring stock.
    db::Strom rs(cnRingdata, sql, verdier);
    QStringList linjer;
    while (rs.next())
        linjer << LagTBALinje(rs.text(0), rs.text(1), rs.text(2), rs.text(3), rs.text(4));
    // The lines are gathered before the file is touched, so an empty result leaves an existing
    // file alone.
    if (linjer.isEmpty()) {
        Utfall u = Utfall::stoppet(T(QStringLiteral("Ingen poster å eksportere")));
        u.knapper = msg::vbInformation;
        return u;
    }
    Utfall u = SkrivAnsiLinjer(path, linjer);
    if (!u)
        return u;
    u.tekst = T(QStringLiteral("Det ble overført")) + QLatin1Char(' ') + QString::number(linjer.size()) +
              QLatin1Char(' ') + T(QStringLiteral("ringer til fila")) + QLatin1Char(' ') + path;
    u.knapper = msg::vbInformation;
    SkrivTilLoggfil(u.tekst + QLatin1Char('.'));
    return u;
}

Importresultat ImporterTBA(const QString &path, const QDate &idag, const Importvisning &vis)
{
    Importresultat r;
    QStringList linjer;
    if (!lesLinjer(path, linjer)) {
        r.utfall = KanIkkeLese(path);
        return r;
    }
    const std::optional<Utfall> stopp = ImporterLinjer(
        cnRingdata, path, linjer.size(),
        [&](qint64 n, int &steg) -> std::optional<Utfall> {
            steg = 10;
            const std::optional<QStringList> felt = LesTBALinje(linjer[n]);
            if (!felt)
                return Utfall::mislykket(T(QStringLiteral("Dette er ikke et lovlig filformat for TBA-filer!")),
                                         msg::vbInformation);
            // Counted after the format test, so the line that stops the import is not among those
            // read. A known ring adds to `lest` but not to `lagt`.
            ++r.tall.lest;
            steg = 20;
            if (!FinnesRingpost(linjer[n])) {
                steg = 30;
                QDate dato = idag;
                // Reached for new rings only: a known ring's date is not looked at, so a bad one
                // there does not stop the file.
                if (!felt->at(4).trimmed().isEmpty()) {
                    const std::optional<QDate> d = TBEDato(felt->at(4));
                    if (!d)
                        throw Feil(13, QStringLiteral("Ugyldig dato: ") + felt->at(4));
                    dato = *d;
                }
                steg = 40;
                cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, "
                                                  "NoDate) values (?, ?, ?, ?, ?)"),
                                   {felt->at(0).trimmed(), felt->at(1), felt->at(2).trimmed(), felt->at(3),
                                    dato.toString(Qt::ISODate)});
                ++r.tall.lagt;
            }
            if (vis)
                vis(r.tall);
            return std::nullopt;
        },
        [&] {
            // Copies the counts and hands back a function that restores them, so ImporterLinjer
            // can take the counts back along with the lines.
            const Importtall var = r.tall;
            return std::function<void()>([&r, var] { r.tall = var; });
        });
    if (stopp) {
        r.utfall = *stopp;
        return r;
    }
    MeldImportert(r, QStringLiteral("ringer fra fila"), path);
    return r;
}

}  // namespace tj
