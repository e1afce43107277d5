/*
 * Builds, splits and matches template lines, and reads and writes the files that hold them. The
 * line format has no escapes: RensMalverdi swaps the structural characters on the way in, and the
 * functions that split a line rely on that. A value is known by its position alone, so
 * Malfeltnavn, Mallinje, Malverdier and PasserMetall have to agree on the order. A system line
 * must pass through Systemmal before it can be split as a template.
 */
#include "entry/Maler.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Tekstfil.h"

namespace tj {

const QStringList &Malfeltnavn()
{
    static const QStringList navn{QStringLiteral("Art"),
                                  QStringLiteral("ID-Metode"),
                                  QStringLiteral("Info metallring"),
                                  QStringLiteral("Andre merker"),
                                  QStringLiteral("Manipulert"),
                                  QStringLiteral("Tansportert"),
                                  QStringLiteral("Lokkemetode"),
                                  QStringLiteral("Fangstmetode"),
                                  QStringLiteral("Forhold"),
                                  QStringLiteral("Omstendigheter"),
                                  QStringLiteral("Ang. omstendigheter"),
                                  QStringLiteral("Kjønn"),
                                  QStringLiteral("Alder"),
                                  QStringLiteral("Status"),
                                  QStringLiteral("Datonøyaktighet"),
                                  QStringLiteral("Lokalitet"),
                                  QStringLiteral("Fargekode"),
                                  QStringLiteral("Kommentar"),
                                  QStringLiteral("Ringmerker"),
                                  QStringLiteral("Gruppe")};
    return navn;
}

QString RensMalverdi(QString verdi)
{
    // One character replaces one, so the length is kept; reading does not turn them back.
    verdi.replace(QLatin1Char(';'), QLatin1Char(','));
    verdi.replace(QLatin1Char('{'), QLatin1Char('('));
    return verdi.replace(QLatin1Char('}'), QLatin1Char(')'));
}

QString Mallinje(const QString &navn, const QStringList &verdier)
{
    QString linje = RensMalverdi(navn) + QStringLiteral(" {");
    // value(k) gives an empty text past the end, so a short list still writes all the fields, and
    // surplus values are dropped.
    for (int k = 0; k < AntallMalfelt; ++k)
        linje += RensMalverdi(verdier.value(k)) + QLatin1Char(';');
    return linje + QLatin1Char('}');
}

QStringList Malverdier(const QString &linje)
{
    const qsizetype k = linje.indexOf(QLatin1Char('{'));
    // A line without "{" is read as values from its first character.
    QString verdier = k < 0 ? linje : linje.mid(k + 1);
    verdier.remove(QLatin1Char('}'));
    QStringList v = verdier.split(QLatin1Char(';'));
    while (v.size() < AntallMalfelt)
        v << QString();
    // The ";" after the last value leaves an empty 21st part in a full line; this cuts it off.
    return v.mid(0, AntallMalfelt);
}

QString Malnavn(const QString &linje)
{
    const qsizetype k = linje.indexOf(QStringLiteral(" {"));
    // With no "{" at all indexOf gives -1, and left(-1) returns the whole line.
    return k < 0 ? linje.left(linje.indexOf(QLatin1Char('{'))) : linje.left(k);
}

int ForekommerIListe(const QString &navn, const QStringList &liste)
{
    // Case and outer blanks do not tell names apart: "Gull" matches "GULL {...}".
    const QString n = navn.toUpper().trimmed();
    for (int i = 0; i < liste.size(); ++i)
        if (liste.at(i).section(QLatin1Char('{'), 0, 0).toUpper().trimmed() == n)
            return i;
    return -1;
}

bool PasserMetall(const QString &linje, const QString &metallkode)
{
    // The name and "{" stay in part 0, so part 2 is the value at position 2. Text that is no
    // number reads as 0 and falls in the low group: 1 fits 2, but 2 does not fit 4.
    const int t = linje.section(QLatin1Char(';'), 2, 2).trimmed().toInt();
    const int f = metallkode.trimmed().toInt();
    return (t <= 2) == (f <= 2);
}

int Systemmalliste(const QString &linje, bool nymerking, bool gjenfunnsmodus)
{
    if (linje.size() < 2)
        return 0;
    const QChar art = linje.at(0);
    // With neither flag set any kind letter is listed; "F" is listed in both modes.
    const bool vises =
        (!nymerking && !gjenfunnsmodus) || (nymerking && (art == QLatin1Char('F') || art == QLatin1Char('M'))) ||
        (gjenfunnsmodus && (art == QLatin1Char('F') || art == QLatin1Char('G') || art == QLatin1Char('K')));
    // digitValue gives -1 for a character that is no digit, which the range test turns into 0.
    const int liste = linje.at(1).digitValue();
    return vises && liste >= 2 && liste <= 5 ? liste : 0;
}

QString Systemmal(const QString &linje) { return linje.mid(5); }

QString BrukermalSti() { return iProgrammappa(QStringLiteral("BrukerMaler.txt")); }
QString SystemmalSti() { return iProgrammappa(QStringLiteral("SystemMaler.txt")); }

QStringList LesMalfil(const QString &sti)
{
    QStringList linjer;
    if (!lesLinjer(sti, linjer))
        return {};
    // Drops empty lines, so an index in the result need not be the line's place in the file.
    linjer.removeAll(QString());
    return linjer;
}

bool LagreMaler(const QStringList &linjer) { return skrivLinjer(BrukermalSti(), linjer); }

}  // namespace tj
