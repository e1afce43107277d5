/*
 * Turns stored rows into tab-separated lines and hands the writing to a helper that produces a
 * whole file. Both SkrivTekst overloads reduce their source to a `neste` step and a reader limited
 * to the needed columns, and pass these to the template skriv. There each row goes through celler,
 * which picks a rendering by the kind of cell and sends code lookups through a cache that lives
 * for one run. The SkrivTekstfil overloads wrap this writer in tekstfil, which tells and logs the
 * count only when the outcome is marked whole.
 */
#include "exchange/TekstfilEksport.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/Tegn.h"
#include "places/Stedkode.h"

#include <QHash>

namespace tj {

namespace {

// Strips the blank character alone, so a tab or other white space at the ends stays in the value.
// For three blanks `a` runs up to 3, the second loop stops at once, and mid(3, 0) gives an empty
// string.
QString utenBlanke(const QString &s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a) == QLatin1Char(' '))
        ++a;
    while (b > a && s.at(b - 1) == QLatin1Char(' '))
        --b;
    return s.mid(a, b - a);
}

// The reference data do not change while a file is written: each code is looked up once.
class Oppslag {
public:
    QString operator()(felt::Celle celle, const QString &kode)
    {
        // A table for each kind of cell, since the same stored code can give a different text in
        // another column.
        QHash<QString, QString> &kjent = m_kjent[static_cast<int>(celle)];
        const auto it = kjent.constFind(kode);
        if (it != kjent.constEnd())
            return *it;
        // An empty answer is stored like any other, so a code without a text is not looked up
        // again on later rows.
        return kjent.insert(kode, slaOpp(celle, kode)).value();
    }

private:
    static QString slaOpp(felt::Celle celle, const QString &kode)
    {
        switch (celle) {
        case felt::Celle::Artsnavn: return ArtsnavnFraEUNr(kode, Spraak);
        case felt::Celle::Kjonn: return KjønnTekst(kode, Spraak);
        case felt::Celle::Alder: return AlderTekst(kode, Spraak);
        case felt::Celle::Kommune: return KommuneFraStedkode(kode);
        case felt::Celle::Fylke: return FylkeFraStedkode(kode);
        case felt::Celle::Land: return LandFraStedkode(kode);
        case felt::Celle::Lisensnavn: return LisensTekst(kode);
        default: return kode;
        }
    }
    // Indexed by the value of the cell kind, with room up to and including Lisensnavn. A kind with
    // a higher value that reaches operator() would read past the end.
    QHash<QString, QString> m_kjent[static_cast<int>(felt::Celle::Lisensnavn) + 1];
};

QStringList celler(const Ringingrad &rad, Oppslag &oppslag)
{
    QStringList l;
    l.reserve(felt::TekstfilAntall);
    for (const felt::Tekstfilkolonne &k : felt::TekstfilKolonner()) {
        const QVariant v = rad.verdi(k.kolonne);
        QString s;
        switch (k.celle) {
        case felt::Celle::Tekst: s = db::Tekst(v); break;
        case felt::Celle::Trimmet: s = utenBlanke(db::Tekst(v)); break;
        case felt::Celle::Dato: s = Datotekst(v, QStringLiteral("dd.MM.yyyy")); break;
        case felt::Celle::Ring: s = FjernPunktum(db::Tekst(v)); break;
        case felt::Celle::Biometri:
            // The stored text holds several measurements; the column's own code in square brackets
            // is the key that picks one of them.
            s = HentBiometriVerdi(QLatin1Char('[') + QLatin1String(k.kode) + QLatin1Char(']'), db::Tekst(v));
            break;
        default: s = oppslag(k.celle, db::Tekst(v)); break;
        }
        l << Linjeverdi(s);  // a cell cannot part its line
    }
    return l;
}

// The file reads only the columns of its cells.
Ringingrad::Leser tekstleser(Ringingrad::Leser leser)
{
    std::bitset<felt::AntallKolonner> brukt;
    for (const felt::Tekstfilkolonne &k : felt::TekstfilKolonner())
        brukt.set(k.kolonne);
    // `leser` is taken by value, so the restriction applies to the returned copy and not to the
    // caller's reader.
    leser.lesBare(brukt);
    return leser;
}

QString overskrift()
{
    QStringList l;
    for (const felt::Tekstfilkolonne &k : felt::TekstfilKolonner())
        l << QString::fromUtf8(k.overskrift);
    return l.join(QLatin1Char('\t'));
}

QString tomtUtvalg() { return T(QStringLiteral("Det er ingen poster å eksportere.")); }

// The rows one at a time: `neste` moves to the next and says whether there is one.
template <typename Neste> Eksportutfall skriv(const Ringingrad::Leser &leser, Neste neste, qint64 totalt, QIODevice &ut,
                                              const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    try {
        // The first step comes before the header, so an empty set leaves `ut` untouched.
        if (!neste()) {
            u.tom = true;
            u.feil = tomtUtvalg();
            return u;
        }
        Oppslag oppslag;
        SkrivLinje(ut, overskrift());
        // `linjer` includes the header and `antall` does not: three rows end as 4 and 3.
        ++u.linjer;
        do {
            SkrivLinje(ut, celler(leser.les(), oppslag).join(QLatin1Char('\t')));
            ++u.linjer;
            ++u.antall;
            // A false answer stops after the row just counted. `hel` stays false, so the part
            // already written does not pass for a finished file.
            if (fremdrift && !fremdrift(u.antall, totalt)) {
                u.avbrutt = true;
                return u;
            }
        } while (neste());
        u.hel = true;
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

template <typename Skriv> Eksportjobb tekstfil(const QString &path, const Sporsmal &spor, Skriv skrivInn)
{
    const Eksportutfall u = SkrivHelFil(path, skrivInn);
    // Empty, stopped and failed runs all lack `hel` and leave here.
    if (!u.hel)
        return IkkeSkrevet(u, QStringLiteral("SkrivTekstfil"));
    const QString tekst = SkrevetTekst(u.antall, path) + QLatin1Char('.');
    Spor(spor, tekst, msg::vbInformation);
    SkrivTilLoggfil(tekst);
    return {Utfall::ferdig(tekst, path), u.antall, {}};
}

}  // namespace

QStringList Tekstfilceller(const Ringingrad &rad)
{
    // The cache lasts for this one row; a run over many rows shares one in skriv.
    Oppslag oppslag;
    return celler(rad, oppslag);
}

Eksportutfall SkrivTekst(db::Recordset &rs, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    bool forste = true;
    // The first call goes to the first row, so the position the caller left the set in does not
    // matter.
    auto neste = [&] {
        if (forste)
            rs.MoveFirst();
        else
            rs.MoveNext();
        forste = false;
        return !rs.eof();
    };
    return skriv(tekstleser(Ringingrad::Leser(rs)), neste, rs.RecordCount(), ut, fremdrift);
}

Eksportutfall SkrivTekst(db::Strom &rader, QIODevice &ut, const Eksportfremdrift &fremdrift)
{
    Eksportutfall u;
    // The reader is built before skriv and its own handler are entered, so an exception from that
    // step is caught here and reported in the same form. The 0 passed on is the total, which is
    // not counted for a stream.
    try {
        const Ringingrad::Leser leser = tekstleser(Ringingrad::Leser(rader, true));
        return skriv(
            leser, [&] { return rader.next(); }, 0, ut, fremdrift);
    } catch (const std::exception &e) {
        u.feilnummer = Feilnummer(e);
        u.feil = Feilbeskrivelse(e);
    }
    return u;
}

Eksportjobb SkrivTekstfil(db::Recordset &rs, const QString &path, const Sporsmal &spor,
                          const Eksportfremdrift &fremdrift)
{
    return tekstfil(path, spor, [&](QIODevice &ut) { return SkrivTekst(rs, ut, fremdrift); });
}

Eksportjobb SkrivTekstfil(db::Strom &rader, const QString &path, const Sporsmal &spor,
                          const Eksportfremdrift &fremdrift)
{
    return tekstfil(path, spor, [&](QIODevice &ut) { return SkrivTekst(rader, ut, fremdrift); });
}

}  // namespace tj
