/*
 * Turns a Parkertfugl into one text line and back, and builds its button caption. Writing escapes
 * each value before joining; reading splits and unescapes in one pass, then assigns values by
 * position, so both directions must agree on escapes and field order.
 */
#include "station/Parkering.h"

#include "common/Listetekst.h"
#include "common/Oversett.h"

namespace tj {

namespace {

QString vern(QString s)
{
    // The backslash goes first: the other way round, "a;b" would become "a\\;b" and split in two
    // at reading.
    s.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    s.replace(QLatin1Char(';'), QStringLiteral("\\;"));
    return s;
}

QStringList felter(const QString &linje)
{
    QStringList l;
    QString f;
    for (qsizetype i = 0; i < linje.size(); ++i) {
        const QChar c = linje.at(i);
        if (c == QLatin1Char('\\') && i + 1 < linje.size()) {
            f += linje.at(++i);
        } else if (c == QLatin1Char(';')) {
            l << f;
            f.clear();
        } else {
            f += c;
        }
    }
    // The closing ";" leaves f empty, so a written line gains no extra value; an unclosed last
    // field still counts.
    if (!f.isEmpty())
        l << f;
    return l;
}

}  // namespace

QString ParkertLinje(const Parkertfugl &f)
{
    // A field added here shifts the biometric values: the numbers in LesParkertLinje and its
    // mid(18) must follow.
    const QStringList l{f.art,       f.nymerking ? QStringLiteral("M") : QStringLiteral("K"),
                        f.ring,      f.pim,
                        f.mri,       f.omi,
                        f.lokke,     f.fangstmetode,
                        f.kjonn,     f.alder,
                        f.status,    f.dato,
                        f.tid,       f.fangstplass,
                        f.kommentar, f.ringmerker,
                        f.gruppe,    f.fargekode};
    QString linje;
    for (const QString &s : l + f.biometri)
        linje += vern(s) + QLatin1Char(';');
    return linje;
}

Parkertfugl LesParkertLinje(const QString &linje)
{
    const QStringList l = felter(linje);
    // Counts from 1; a line too short gives empty strings.
    auto felt = [&l](int n) { return n - 1 < l.size() ? l.at(n - 1) : QString(); };
    Parkertfugl f;
    f.art = felt(1);
    // Anything but "M", a missing field included, reads as false.
    f.nymerking = felt(2) == QLatin1String("M");
    f.ring = felt(3);
    f.pim = felt(4);
    f.mri = felt(5);
    f.omi = felt(6);
    f.lokke = felt(7);
    f.fangstmetode = felt(8);
    f.kjonn = felt(9);
    f.alder = felt(10);
    f.status = felt(11);
    f.dato = felt(12);
    f.tid = felt(13);
    f.fangstplass = felt(14);
    f.kommentar = felt(15);
    f.ringmerker = felt(16);
    f.gruppe = felt(17);
    f.fargekode = felt(18);
    f.biometri = l.mid(18);
    return f;
}

QString ParkertKnappetekst(const Parkertfugl &f)
{
    return TekstFørParentes(f.art).trimmed() + QStringLiteral(" (") +
           T(f.nymerking ? QStringLiteral("Nymerking") : QStringLiteral("Kontroll")) + QLatin1Char(' ') + f.ring +
           QLatin1Char(')');
}

}  // namespace tj
