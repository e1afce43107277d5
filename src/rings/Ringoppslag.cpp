/*
 * Looks up ringing records by ring and turns them into text for display; the database is only
 * read. The searches return recordsets in one common order, which Forekomstlinjer turns into
 * lettered lines and ByttetRingMelding into a notice about a changed ring. A second path uses a
 * text file with fixed columns: Norgenokkel builds the key, FinnINorgetabell finds the line that
 * starts with it, and LesNorgelinje cuts that line into fields. IkkeINorgetabellen words the
 * answer for a key without a line.
 */
#include "rings/Ringoppslag.h"

#include "common/Finn.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringingrad.h"
#include "common/Ringnummer.h"
#include "common/Tegn.h"
#include "common/Tekstfil.h"
#include "places/Stedkode.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>

namespace tj {

namespace {

// Appended directly to a where clause, hence the leading blank. As year, month and day the date
// sorts chronologically even as text.
const QString Rekkefolge = QStringLiteral(" order by EuScheme, EuIdentnum, format(EUDate, 'YYYYMMDD')");

// The numeric value of a text as Val reads it: blanks left out, then a leading decimal number.
double verdi(QString tekst)
{
    tekst.remove(QLatin1Char(' '));
    // Only a dot counts as decimal sign: "12.5" gives 12.5, while "12,5" stops at the comma and
    // gives 12. Text without a leading number gives 0.
    static const QRegularExpression tall(QStringLiteral(R"(^[+-]?(\d+\.?\d*|\.\d+))"));
    const QRegularExpressionMatch m = tall.match(tekst);
    return m.hasMatch() ? m.captured().toDouble() : 0;
}

QString somDato(const QString &lagret)
{
    // Ten characters cover the date alone, so a time after it does no harm: "2024-05-03 00:00:00"
    // becomes "03.05.2024". What can't be read as a date is shown as stored.
    const QDate d = QDate::fromString(lagret.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : lagret;
}

QString forekomstlinje(int i, const Ringingrad &rad)
{
    using namespace felt;
    const QString art = ArtsnavnFraEUNr(rad.tekst(EUSpeciesP), Spraak);
    QString slag;
    // There is no default branch: a kind of record not listed here leaves the word empty, and the
    // line is still built.
    switch (PostartAv(rad.tekst(EUMetalRi), rad.tekst(EUCondition))) {
    case Postart::Merking: slag = T(QStringLiteral("ringmerket")); break;
    case Postart::Kontroll: slag = T(QStringLiteral("kontrollert")); break;
    case Postart::Gjenfunn: slag = T(QStringLiteral("funnet død")); break;
    }
    QString linje = QChar(QLatin1Char('A' + i)) + QStringLiteral(" - ") + rad.tekst(EUScheme) + QLatin1Char(' ') +
                    FjernPunktum(rad.tekst(EUIdentnum));
    // The record that noted the change names the new ring; archive rows have no such column.
    const Ring ny = rad.har(NOLastRingnumber) ? Ring::fraSammenskrevet(rad.tekst(NOLastRingnumber)) : Ring();
    // Both conditions are needed: metal code 5 without a noted new ring gets the plain colon, as
    // does a new ring under another code.
    if (rad.tekst(EUMetalRi) == QLatin1String("5") && !ny.tom())
        linje += QStringLiteral(" (") + ny.tekst() + QStringLiteral(") ");
    else
        linje += QStringLiteral(": ");
    return linje + art + QLatin1Char(' ') + slag + QStringLiteral(": ") + somDato(rad.tekst(EUDate)) +
           QStringLiteral(" (") + EURINGKodeTekst(rad.tekst(EUAgeP), EUAgeP, Spraak) + QStringLiteral("), ") +
           rad.tekst(NOPlace).trimmed() + QStringLiteral(" [") + db::Tekst(rad.id()) + QLatin1Char(']');
}

}  // namespace

QStringList Oppslagsinstitusjoner()
{
    QStringList linjer = FinnInstitusjoner({});
    // The text before the dash serves as a like pattern, so "ZA%" covers every scheme starting
    // with ZA. ErAlleNasjonale recognises the entry by the "%" in third place.
    linjer << QStringLiteral("ZA% - Norway");
    std::sort(linjer.begin(), linjer.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return linjer;
}

bool ErAlleNasjonale(const QString &oppforing) { return oppforing.mid(2, 1) == QLatin1String("%"); }

Fritekst DelFritekst(const QString &tekst)
{
    // The series ends with the last character among the first three that is no digit.
    qsizetype p = 0;
    for (qsizetype i = 0; i < std::min<qsizetype>(3, tekst.size()); ++i)
        if (!siffer(tekst[i]))
            p = i + 1;
    // Steps over what is not a digit between series and number. "JA12345" gives p = 2 and so "JA"
    // and "12345"; "1A2345" gives "1A" and "2345"; "7123456" has p = 0, an empty series and the
    // whole text as number.
    qsizetype start = std::max<qsizetype>(p - 1, 0);
    while (start < tekst.size() && !siffer(tekst[start]))
        ++start;
    Fritekst f;
    f.serie = tekst.left(p).toUpper();
    f.tall = tekst.mid(start);
    return f;
}

// The institution may hold a wildcard, but the ring must equal the stored form in full.
db::Recordset EksaktSok(const QString &inst, const QString &ring)
{
    // One ring's rows: few, so the server may keep the plan.
    return db::Recordset(
        cnRingdata, QStringLiteral("Select * from RingingData where EUScheme like ? and EuIDENTNum = ?") + Rekkefolge,
        {inst, EURINGRingnummer(ring)}, db::Lesing::Kort);
}

db::Recordset FriSok(const QString &inst, const QString &tekst)
{
    // The two parts are sought separately and anywhere in the ring, so the dots stored between
    // series and number don't matter. "JA123" finds each ring that contains both "JA" and "123".
    const Fritekst f = DelFritekst(tekst);
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select * from RingingData where EUScheme like ? and "
                                        "instr(1, EUIdentnum, ?) > 0 and instr(1, EUIdentnum, ?) > 0") +
                             Rekkefolge,
                         {inst, f.serie, f.tall});
}

// Finds records by the ring they were changed to, not by their own. The column holds scheme and
// ring in one text: in "ZANJA...12345" characters 1 to 3 are the scheme and 4 to 13 the ring.
db::Recordset ByttetRingSok(const QString &inst, const QString &ring)
{
    return db::Recordset(cnRingdata,
                         QStringLiteral("Select * from RingingData where \"left\"(NOLastRingNumber, 3) like ? and "
                                        "mid(NOLastRingNumber, 4, 10) = ?") +
                             Rekkefolge,
                         {inst, EURINGRingnummer(ring)});
}

db::Recordset ArkivSok(const QString &inst, const QString &tekst)
{
    // The stored rings are in capitals; the embedded files compared without regard to case.
    const QString t = tekst.toUpper();
    // These are the columns forekomstlinje reads without asking whether they exist; one more read
    // there must be added here too.
    const QString kolonner = QStringLiteral(
        "Select EuScheme, EuIdentnum, EUSpeciesP, EuCondition, EuDate, EUAgeP, EuMetalri, NoPlace, ID from Arkiv ");
    const QString scheme = inst + QLatin1Char('%');
    // A single character is too short to split. It is taken either as the start of the number in a
    // ring stored with leading dots, or as the first character of the ring, escaped so that a
    // typed "%" or "_" stands for itself.
    if (t.size() < 2)
        return db::Recordset(
            cnRingdata,
            kolonner +
                QStringLiteral(
                    "where (EUScheme like ? and instr(3, EUIdentNum, ?, 1) > 0 and "
                    "\"left\"(EUIdentNum, 1) = '.') or (EUScheme like ? and EUidentnum like ? escape '\\')") +
                Rekkefolge,
            {scheme, QLatin1Char('.') + t, scheme, db::LikeTekst(t) + QLatin1Char('%')});
    const QString serie = SerieFraRingnummer(t);
    // A ring of digits only is stored with dots in front. The dot put before the text ties it to
    // the start of the number: "123" finds "...1234567" but not "...9123456".
    if (baresiffer(serie))
        return db::Recordset(cnRingdata,
                             kolonner +
                                 QStringLiteral("where EUScheme like ? and instr(1, EUIdentNum, ?, 1) > 0 and "
                                                "\"left\"(EUIdentNum, 1) = '.'") +
                                 Rekkefolge,
                             {scheme, QLatin1Char('.') + t});
    // With letters, the series must open the ring and the number must follow a dot, so series "JA"
    // and number "123" find "JA...12345". The end of the number is left open.
    return db::Recordset(cnRingdata,
                         kolonner +
                             QStringLiteral("where EUScheme like ? and \"left\"(EuIDENTNum, ?) = ? and "
                                            "instr(1, EUIdentNum, ?, 1) > 0") +
                             Rekkefolge,
                         {scheme, int(serie.size()), serie, QLatin1Char('.') + TallFraRingnummer(t)});
}

QStringList Forekomstlinjer(db::Recordset &rs)
{
    QStringList linjer;
    if (rs.RecordCount() == 0)
        return linjer;
    const Ringingrad::Leser leser(rs);
    // The list's size before the append is the row's index, so the first row gets "A". Rows beyond
    // MaksForekomster are left out.
    for (rs.MoveFirst(); !rs.eof() && linjer.size() < MaksForekomster; rs.MoveNext())
        linjer << forekomstlinje(int(linjer.size()), leser.les());
    // Leaves the recordset on the row of line "A", ready for the caller to read on from there.
    rs.MoveFirst();
    return linjer;
}

QString ByttetRingMelding(db::Recordset &rs)
{
    // Needs a recordset with at least one row. The ring shown is the record's own, the original
    // one, not the ring ByttetRingSok was given.
    rs.MoveFirst();
    return T(QStringLiteral("Denne fuglen har byttet ring. Ringnummeret som vises")) + QStringLiteral(" (") +
           rs.text(felt::Navn(felt::EUScheme)) + QLatin1Char(' ') +
           FjernPunktum(rs.text(felt::Navn(felt::EUIdentnum))) + QStringLiteral(") ") +
           T(QStringLiteral("er det originale ringnummeret."));
}

QString Norgetabell() { return iProgrammappa(QStringLiteral("Norge.TBN")); }

// Three characters of scheme and ten of ring make the 13 that FinnINorgetabell demands; the
// institution is used as given, without trimming or capitals.
QString Norgenokkel(const QString &inst, const QString &ring) { return inst + EURINGRingnummer(ring); }

std::optional<QString> FinnINorgetabell(const QString &fil, const QString &nokkel)
{
    QFile f(fil);
    // A shorter key would match the start of unrelated lines. A file that can't be opened gives
    // the same empty answer as a ring that isn't found.
    if (nokkel.size() != 13 || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Compared as the file's bytes: a line is decoded only when it is the one.
    const QByteArray n = tilAnsi(nokkel);
    while (!f.atEnd()) {
        QByteArray linje = f.readLine();
        if (!linje.startsWith(n))
            continue;
        // Only line ends are cut, not blanks, because LesNorgelinje finds its fields by position.
        while (linje.endsWith('\n') || linje.endsWith('\r'))
            linje.chop(1);
        return fraFilbytes(linje);
    }
    return std::nullopt;
}

QString IkkeINorgetabellen(const QString &nokkel)
{
    return T(QStringLiteral("Denne merkingen")) + QStringLiteral(" (") + Ring::fraSammenskrevet(nokkel).tekst() +
           QStringLiteral(") ") +
           T(QStringLiteral("er ikke registrert i tabellen. Enten er fuglen nymerket eller ringmerket for mer enn fem "
                            "år siden (gjelder kun spurvefugler). Dobbeltsjekk eventuelt ringnummeret og om du oppgav "
                            "riktig institusjon."));
}

MerkingNorge LesNorgelinje(const QString &linje)
{
    // Columns count from 1 and both ends are included: felt(14, 18) is mid(13, 5). Past the end of
    // a short line the field is empty.
    const auto felt = [&](int fra, int til) { return linje.mid(fra - 1, til - fra + 1); };
    const auto mal = [&](int fra, int til) {
        const QString v = felt(fra, til).trimmed();
        // Zero, blank and unreadable measures count as not given; otherwise the text is shown as
        // the file has it, not as a reformatted number.
        return verdi(v) > 0 ? v : T(QStringLiteral("Ikke oppgitt"));
    };
    // One place code of four characters supplies municipality, county and country below.
    const QString sted = felt(32, 35);
    MerkingNorge m;
    m.ring = felt(1, 3) + QLatin1Char(' ') + FjernPunktum(felt(4, 13));
    m.tittel = T(QStringLiteral("Merkedata for ")) + m.ring;
    m.art = ArtsnavnFraEUNr(felt(14, 18), Spraak);
    m.dato = felt(19, 28);
    m.kjonn = EURINGKodeTekst(felt(29, 29), felt::EUSexP, Spraak);
    m.alder = EURINGKodeTekst(felt(30, 30), felt::EUAgeP, Spraak);
    m.status = EURINGKodeTekst(felt(31, 31), felt::EUStatus, Spraak);
    m.kommune = KommuneFraStedkode(sted);
    m.fylke = FylkeFraStedkode(sted);
    m.land = LandFraStedkode(sted);
    m.gruppe = LisensTekst(felt(36, 39).trimmed());
    m.ringmerker = LisensTekst(felt(40, 43).trimmed());
    m.vekt = mal(44, 48);
    m.vinge = mal(49, 52);
    return m;
}

// The same columns as felt(14, 18) in LesNorgelinje, here counted from 0; the two must change
// together.
QString ArtINorgelinje(const QString &linje) { return linje.mid(13, 5); }

QString ByttetRingtekst(const QString &inst, const QString &ring)
{
    // Counted without surrounding blanks: a blank must not pass for a letter of the scheme.
    const QString i = inst.trimmed().toUpper();
    const QString r = ring.trimmed();
    if (i.size() != 3 || r.size() <= 4)
        return {};
    // " zan" and "JA12345" give "ZAN JA...12345", with a blank after the scheme that the key from
    // Norgenokkel does not have.
    return i + QLatin1Char(' ') + EURINGRingnummer(r);
}

}  // namespace tj
