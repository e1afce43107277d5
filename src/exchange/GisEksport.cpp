/*
 * Turns rows of the selection into tab-parted text for map programs. The two exported jobs go
 * through gisfil, which opens the row stream and hands it to SkrivGisTekst inside SkrivHelFil. For
 * each row celle makes one text per entry of the field table, and celleverdi keeps it from
 * breaking the line. Failures and a cancelled run come back as an outcome whose `hel` is false,
 * and gisfil then reports instead of telling a count. AvledAlder and KjønnSomTallkode stand apart
 * from this path and hold plain rules on codes.
 */
#include "exchange/GisEksport.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "places/Geodesi.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <cmath>

namespace tj {

namespace {

// A value cannot part its line: a TAB, CR or LF is a blank.
QString celleverdi(QString s)
{
    for (QChar &c : s)
        if (c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            c = QLatin1Char(' ');
    return s;
}

// Gives an invalid date for null or for text that does not begin with an ISO date, so callers test
// isValid().
QDate dato(const QVariant &v)
{
    if (v.isNull())
        return {};
    if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
        return v.toDate();
    // Text may carry a time after the date: "2004-05-17 12:30" is cut to its first ten characters
    // and still read.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

// A code read as a number as Val reads it: the digits it begins with, blanks passed over; 0
// without any.
int kodetall(const QString &s)
{
    qsizetype i = 0;
    while (i < s.size() && s.at(i) == QLatin1Char(' '))
        ++i;
    int n = 0;
    // The bound on n stops the reading after six digits at most, so a long run of digits cannot
    // overflow an int. " 12a" gives 12.
    for (; i < s.size() && s.at(i).isDigit() && n < 100000; ++i)
        n = n * 10 + s.at(i).digitValue();
    return n;
}

// Look-ups of the reference data, once per code and file.
class Navn {
public:
    QString art(const QString &kode)
    {
        return slaOpp(m_arter, kode, [](const QString &k) { return ArtsnavnFraEUNr(k, QStringLiteral("LAT")); });
    }
    QString lisens(const QString &kode)
    {
        return slaOpp(m_lisenser, kode, [](const QString &k) { return LisensTekst(k); });
    }

private:
    // The look-up `f` runs just on the first meeting with a code; its answer is kept even when it
    // is empty, so an unknown code is not asked for again on each row.
    template <typename F> static QString slaOpp(QHash<QString, QString> &kjent, const QString &kode, F f)
    {
        const auto it = kjent.constFind(kode);
        if (it != kjent.constEnd())
            return *it;
        return kjent.insert(kode, f(kode)).value();
    }
    QHash<QString, QString> m_arter, m_lisenser;
};

QString celle(const felt::Giskolonne &k, const Ringingrad &rad, Navn &navn, QChar desimaltegn)
{
    // A fixed text is answered before the row is touched, since SkrivGisTekst leaves such columns
    // out of those it asks the reader for.
    if (k.form == felt::Gis::Fast)
        return QLatin1String(k.fast);
    const QVariant v = rad.verdi(k.kolonne);
    // Null is settled ahead of the switch: a null sex gives an empty cell, while a stored code
    // other than "M" and "F" gives "3".
    if (v.isNull())
        return {};
    const QString s = db::Tekst(v);
    switch (k.form) {
    case felt::Gis::Tekst: return s;
    case felt::Gis::Artsnavn: return navn.art(s);
    case felt::Gis::Kjonn:
        return s == QLatin1String("M")   ? QStringLiteral("1")
               : s == QLatin1String("F") ? QStringLiteral("2")
                                         : QStringLiteral("3");
    case felt::Gis::Dag:
    case felt::Gis::Maned:
    case felt::Gis::Ar: {
        const QDate d = dato(v);
        if (!d.isValid())
            return {};
        if (k.form == felt::Gis::Ar)
            return QString::number(d.year());
        // Day and month are padded to two digits, so 5 becomes "05"; the year above is written as
        // it is.
        return QStringLiteral("%1").arg(k.form == felt::Gis::Dag ? d.day() : d.month(), 2, 10, QLatin1Char('0'));
    }
    // One stored text holds both coordinates: the first seven characters are the latitude, and the
    // rest, read by the next case, the longitude.
    case felt::Gis::Bredde: return GisGrader(EuringKoordinatTilDesimal(s.left(7)), desimaltegn);
    case felt::Gis::Lengde: return GisGrader(EuringKoordinatTilDesimal(s.mid(7)), desimaltegn);
    case felt::Gis::Lisensnavn: return navn.lisens(s);
    case felt::Gis::Fast: break;
    }
    return s;
}

Eksportjobb gisfil(const Utvalg &u, Gisfil fil, const QString &path, const Sporsmal &spor,
                   const Eksportfremdrift &fremdrift)
{
    const Eksportutfall e = SkrivHelFil(path, [&](QIODevice &ut) {
        Eksportutfall feil;
        // Opening the stream can throw before SkrivGisTekst and its own handler are reached; the
        // error is turned into an outcome here so that it takes the same way out as a failed
        // write.
        try {
            db::Strom rader = u.sporring(QStringLiteral("*"), QLatin1String(GisRekkefolge)).strom(cnRingdata);
            return SkrivGisTekst(rader, fil, ut, fremdrift);
        } catch (const std::exception &x) {
            feil.feilnummer = Feilnummer(x);
            feil.feil = Feilbeskrivelse(x);
        }
        return feil;
    });
    const QString prosedyre =
        fil == Gisfil::Merkinger ? QStringLiteral("EksporterGisMerkinger") : QStringLiteral("EksporterGisGjenfunn");
    if (!e.hel)
        return IkkeSkrevet(e, prosedyre);
    const QString tekst = T(QStringLiteral("Det ble overført")) + QLatin1Char(' ') + QString::number(e.antall) +
                          QLatin1Char(' ') +
                          T(fil == Gisfil::Merkinger ? QStringLiteral("merkinger til fila")
                                                     : QStringLiteral("kontroller/gjenfunn til fila")) +
                          QLatin1Char(' ') + path + QLatin1Char('.');
    Spor(spor, tekst, msg::vbOKOnly);
    return {Utfall::ferdig(tekst, path), e.antall, {}};
}

}  // namespace

QString KjønnSomTallkode(const QString &kode)
{
    if (kode == QLatin1String("M"))
        return QStringLiteral("1");
    if (kode == QLatin1String("F"))
        return QStringLiteral("2");
    if (kode == QLatin1String("U"))
        return QStringLiteral("3");
    return QStringLiteral("0");
}

QString GisGrader(double grader, QChar desimaltegn)
{
    // With five fixed decimals there is always a point, and it stops the loop below: "60.00000"
    // becomes "60." and then "60", never "6".
    QString s = QString::number(grader, 'f', 5);
    while (s.endsWith(QLatin1Char('0')))
        s.chop(1);
    if (s.endsWith(QLatin1Char('.')))
        s.chop(1);
    // A tiny negative value rounds to "-0.00000" and is trimmed to "-0", which would otherwise
    // reach the file with its sign.
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    // The separator is exchanged last because the trimming above looks for a point.
    s.replace(QLatin1Char('.'), desimaltegn);
    return s;
}

Gisalder AvledAlder(const QString &alder, int d, int maned, const QString &noyaktighetMerking,
                    const QString &noyaktighetGjenfunn)
{
    Gisalder a;
    // A date known no closer than a season or worse gives no age.
    if (kodetall(noyaktighetMerking) >= 6 || kodetall(noyaktighetGjenfunn) >= 6)
        return a;
    // A ringing after June counts one more year of life than one in January to June, for the same
    // difference in years.
    const int l = maned <= 6 ? d : d + 1;
    const int c = d + 1;
    static const QString odde = QStringLiteral("13579BDF"), like = QStringLiteral("2468ACE");
    if (alder.size() == 1) {
        // Odd codes give exact ages. With "5", d 2 and month 5, i is 2 and steg 1, so calYear is 4
        // and yearLife 3.
        if (const qsizetype i = odde.indexOf(alder.at(0)); i >= 0) {
            const int steg = i == 0 ? 0 : static_cast<int>(i) - 1;  // "1" and "3" share the base
            a.calYear = d + 1 + steg;
            a.yearLife = l + steg;
            return a;
        }
        // Even codes give least ages. With "4", d 2 and month 8, l and c are both 3 and i is 1, so
        // minCalend and minLife are 4.
        if (const qsizetype i = like.indexOf(alder.at(0)); i >= 0) {
            a.minCalend = c + static_cast<int>(i);
            // Code "2" with both dates in one year and a ringing before July would give 0; the
            // least year of life is lifted to 1.
            a.minLife = i == 0 && l == 0 ? 1 : l + static_cast<int>(i);
            return a;
        }
        // The letters A to F were taken by the two lists above, so this leaves "0" and G to Z
        // without ages.
        if (alder == QLatin1String("0") || (alder.at(0) >= QLatin1Char('A') && alder.at(0) <= QLatin1Char('Z')))
            return a;
    }
    // What remains, such as an empty code, one of several characters or a small letter, gets the
    // year of life alone, counted from the ringing.
    a.yearLife = l;
    return a;
}

Eksportutfall SkrivGisTekst(db::Strom &rader, Gisfil fil, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        const int n = fil == Gisfil::Merkinger ? felt::GisMerkingAntall : felt::GisGjenfunnAntall;
        // The ringing file writes a point; the other follows the user's number format.
        const QChar desimaltegn = fil == Gisfil::Merkinger ? QLatin1Char('.') : QLocale().decimalPoint().at(0);
        QStringList l;
        for (int i = 0; i < n; ++i)
            l << QLatin1String(felt::GisKolonner()[i].overskrift);
        SkrivLinje(ut, l.join(QLatin1Char('\t')));
        ++u.linjer;
        Ringingrad::Leser leser(rader, true);
        // The reader is told which columns the file uses. The set must cover each column celle
        // reads, so a new form that reads a second column has to be added here too.
        std::bitset<felt::AntallKolonner> brukt;
        for (int i = 0; i < n; ++i)
            if (felt::GisKolonner()[i].form != felt::Gis::Fast)
                brukt.set(felt::GisKolonner()[i].kolonne);
        leser.lesBare(brukt);
        Navn navn;
        while (rader.next()) {
            const Ringingrad rad = leser.les();
            l.clear();
            for (int i = 0; i < n; ++i)
                l << celleverdi(celle(felt::GisKolonner()[i], rad, navn, desimaltegn));
            SkrivLinje(ut, l.join(QLatin1Char('\t')));
            ++u.linjer;
            // `linjer` includes the header and `antall` does not: three rows give 4 and 3.
            ++u.antall;
            if (fremdrift && !fremdrift(u.antall, 0)) {
                // Returning with `hel` still false marks the file as not whole, though the lines
                // so far are in `ut`.
                u.avbrutt = true;
                return u;
            }
        }
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

Eksportjobb EksporterGisMerkinger(const Utvalg &merkinger, const QString &path, const Sporsmal &spor,
                                  const Eksportfremdrift &fremdrift)
{
    return gisfil(merkinger, Gisfil::Merkinger, path, spor, fremdrift);
}

Eksportjobb EksporterGisGjenfunn(const Utvalg &gjenfunn, const QString &path, const Sporsmal &spor,
                                 const Eksportfremdrift &fremdrift)
{
    return gisfil(gjenfunn, Gisfil::Gjenfunn, path, spor, fremdrift);
}

}  // namespace tj
