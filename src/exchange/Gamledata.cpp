/*
 * Turns the fixed-column lines of older ringing files into rows of RingingData. ImporterGamleData
 * reads every file before asking whether to start, then sends each line by its first character to
 * merking (a ringing) or gjenfunn (an encounter), which cut the fields out by place, convert them
 * and store the row through lagre. The raw line and a cleaned copy travel together, since the
 * semicolons that part the remarks are found in the raw one and the text is taken from the copy.
 * One Kjoring carries the error list, the lookup caches and the last species number through all
 * the files, so the order of lines matters.
 */
#include "exchange/Gamledata.h"

#include "common/DatoTid.h"
#include "common/Feilliste.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Ringnummer.h"
#include "exchange/Gamlefiler.h"
#include "places/Geodesi.h"
#include "platform/db/Recordset.h"

#include <QHash>
#include <cstdlib>

namespace tj {

namespace {

// 1-based places, as the layouts name them.
QString pos(const QString &l, int fra, int lengde) { return l.mid(fra - 1, lengde); }
// Places start at 1. A place past the end gives the null character, so short lines need no length
// check here, but callers that search a set of codes test for null as well.
QChar tegn(const QString &l, int plass) { return plass <= l.size() ? l.at(plass - 1) : QChar(); }

// Blanks in front are kept; only those at the end go.
QString utenBlankeEtter(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// A letter, a blank or the null character counts as 0, so it fails the tests for 4 or more and for
// 2 to 7.
int sifferverdi(QChar c) { return c.isDigit() ? c.digitValue() : 0; }

// An empty remark stays empty, so no "()" ends up in the free text.
QString iBrakett(const QString &t)
{
    return t.isEmpty() ? QString(QLatin1String("")) : QLatin1Char('(') + t + QLatin1Char(')');
}

// A date text the program takes: a real day, not after today.
bool gyldig(const QString &dato, const QDate &idag) { return ErGyldigDato(dato, idag, QLatin1Char('.')); }
// A text that is no real date gives an empty string, so the date must have passed gyldig or been
// replaced before this.
QString iso(const QString &dato) { return QDate::fromString(dato, QStringLiteral("dd.MM.yyyy")).toString(Qt::ISODate); }

enum class Filart { FDT, RDT, Annen };

// What one run keeps from line to line and looks up once.
struct Kjoring {
    QDate idag;
    QStringList feil;
    QString sisteArt;                              // 13-16 of the last kind "1" line
    QHash<QString, std::optional<QString>> arter;  // EUONr: EUNr (empty when the row has none), or no row
    QHash<QString, std::optional<QString>> lisenser;

    void meld(const QString &tekst, bool iListe)
    {
        if (iListe)
            feil << tekst;
        SkrivTilLoggfil(tekst);
    }

    // The answer has two levels: no value means no row for the old number, an empty text means a
    // row without a new number, and nyArt treats them differently. Misses are kept too, so an old
    // number is queried once in a run.
    std::optional<QString> art(const QString &gammelt)
    {
        auto it = arter.constFind(gammelt);
        if (it != arter.constEnd())
            return *it;
        db::Recordset rs(cnBasisdata, QStringLiteral("Select EUNr from species where EUONr = ?"), {gammelt});
        const std::optional<QString> svar =
            rs.eof() ? std::nullopt : std::optional<QString>(rs.text(QStringLiteral("EUNr")));
        arter.insert(gammelt, svar);
        return svar;
    }

    // The LicenseText of a code, exactly or with trailing blanks removed on both sides.
    std::optional<QString> lisens(const QString &kode, bool trimmet)
    {
        // The prefix keeps the two ways of looking up apart: code "02" is kept as "t02" for the
        // trimmed search and "e02" for the exact one, since their answers may differ.
        const QString nokkel = (trimmet ? QStringLiteral("t") : QStringLiteral("e")) + kode;
        auto it = lisenser.constFind(nokkel);
        if (it != lisenser.constEnd())
            return *it;
        db::Recordset rs(cnBasisdata,
                         trimmet ? QStringLiteral("Select LicenseText from license where rtrim(LicenseCode) = ?")
                                 : QStringLiteral("Select LicenseText from license where LicenseCode = ?"),
                         {trimmet ? utenBlankeEtter(kode) : kode});
        const std::optional<QString> svar =
            rs.eof() ? std::nullopt : std::optional<QString>(rs.text(QStringLiteral("LicenseText")));
        lisenser.insert(nokkel, svar);
        return svar;
    }
};

// The species of an old number, with the messages the line's kind gives.
enum class Artskilde { Merking, FDT, Annen };
// A row with a new number gives that number, and a row without one gives "00000". No row gives
// "24998" for a hybrid number and otherwise "00000". The lookup is cached but the messages are
// not, so a species that is unknown on ten lines is reported ten times.
QString nyArt(Kjoring &k, const QString &nummer, Artskilde kilde, const QString &linje)
{
    const std::optional<QString> rad = k.art(nummer);
    if (rad && !rad->isEmpty())
        return *rad;
    const QString slutt = QStringLiteral(" (") + linje + QLatin1Char(')');
    if (rad) {
        if (kilde == Artskilde::Merking) {
            k.feil << QStringLiteral("Art ") + nummer + QStringLiteral(" ukent. Imp. som ukjent art (00000).") + slutt;
            SkrivTilLoggfil(QStringLiteral("Art ") + nummer + QStringLiteral(" ukjent. Imp. som ukjent art (00000).") +
                            slutt);
        } else if (kilde == Artskilde::FDT) {
            k.meld(QStringLiteral("Artsnummer ") + nummer +
                       QStringLiteral(" ikke funnet. Importert som ukjent art (00000).") + slutt,
                   true);
        } else {
            k.meld(QStringLiteral("Artsnummer ") + nummer +
                       QStringLiteral(" ikke funnet. Importert som ukjent art (00000)."),
                   true);
        }
        return QStringLiteral("00000");
    }
    // Encounters outside FDT files get no hybrid test: without a row their species ends as unknown
    // even when the number is a hybrid's.
    if (kilde != Artskilde::Annen && ErHybridnummer(nummer)) {
        SkrivTilLoggfil((kilde == Artskilde::Merking ? T(QStringLiteral("Art endret til hybrid:"))
                                                     : QStringLiteral("Art endret til hybrid:")) +
                        QLatin1Char(' ') + linje);
        return QStringLiteral("24998");
    }
    if (kilde == Artskilde::Merking)
        k.meld(QStringLiteral("Art ") + nummer + QStringLiteral(" ukjent. Imp. som ukjent art (00000).") + slutt, true);
    else if (kilde == Artskilde::FDT)
        k.meld(QStringLiteral("Artsnummer ") + nummer + QStringLiteral(" ikke funnet. Importert som ukjent art.") +
                   slutt,
               true);
    else
        k.meld(QStringLiteral("Artsnummer ") + nummer + QStringLiteral(" ikke funnet. Importert som ukjent art."),
               true);
    return QStringLiteral("00000");
}

// The licence code (ringing 64-66, encounter after ":**") and what it makes of group and ringer.
void lisenskode(Kjoring &k, const QString &kode, QString &gruppe, QString &ringmerker)
{
    // A blank code is not looked up at all and, like an unknown one, gives ringer "01" and leaves
    // the group alone.
    const std::optional<QString> tekst = utenBlankeEtter(kode).isEmpty() ? std::nullopt : k.lisens(kode, true);
    if (!tekst) {
        ringmerker = QStringLiteral("01");
    } else if (ErRingmerker(*tekst)) {
        ringmerker = utenBlankeEtter(kode);
    } else {
        // Here the code is a group, not a ringer. The old group must be tested before it is
        // overwritten: from "02" with code "15" the result is ringer "01" and group "15"; from
        // another group the ringer passed in is kept.
        if (gruppe == QLatin1String("02"))
            ringmerker = QStringLiteral("01");
        gruppe = utenBlankeEtter(kode);
    }
}

bool erGruppe(Kjoring &k, const QString &kode)
{
    // The code is looked up as it stands, blanks included, and an unknown code is no group.
    const std::optional<QString> tekst = k.lisens(kode, false);
    return tekst && !ErRingmerker(*tekst);
}

QStringList nyRad()
{
    // Columns start as an empty text, not null. The felt:: constants are used as indexes, so the
    // list needs all AntallKolonner places from the start.
    QStringList v(felt::AntallKolonner, QStringLiteral(""));
    v[felt::EUIdentMet] = QStringLiteral("A0");
    v[felt::EUManipulated] = QStringLiteral("N");
    v[felt::EUCatchingMet] = QStringLiteral("Z");
    v[felt::EUCatchingLur] = QStringLiteral("U");
    v[felt::EUCircumstancesPres] = QStringLiteral("0");
    v[felt::EUEURINGcodeIdent] = QStringLiteral("2");
    // "-1" marks a figure that is not computed; byttRing or an RDT line may replace it.
    v[felt::EUDistance] = v[felt::EUDirection] = v[felt::EUElapsedTime] = QStringLiteral("-1");
    v[felt::NOReported] = QStringLiteral("R");
    return v;
}

void lagre(const QStringList &v)
{
    QStringList spm(felt::AntallKolonner, QStringLiteral("?"));
    QVariantList verdier;
    // The values go in by index and the column names by TBEKolonner, so the two must keep the same
    // order. Dates are held as dd.MM.yyyy up to here and stored in ISO form.
    for (int i = 0; i < felt::AntallKolonner; ++i) {
        if (i == felt::EUDate || i == felt::NOInDate)
            verdier << iso(v[i]);
        else
            verdier << v[i];
    }
    cnRingdata.Execute(QStringLiteral("Insert into RingingData (") + felt::TBEKolonner().join(QStringLiteral(", ")) +
                           QStringLiteral(") values (") + spm.join(QStringLiteral(", ")) + QLatin1Char(')'),
                       verdier);
}

// Signed degrees-minutes of a stored position: characters 1-5 and 8-13.
double tallAv(const QString &s) { return s.trimmed().toDouble(); }

// Moves every row of the older ring to the new one; the new row takes its figures from the
// older ringing.
void byttRing(const QString &renset, QStringList &v)
{
    // The older ring stands at places 78-80 (scheme) and 81-88 (number). The number goes through
    // the same conversion as EUIdentnum in new rows, or the search would not meet the stored form.
    const QString gammelScheme = pos(renset, 78, 3);
    const QString gammelRing = EURINGRingnummer(utenBlankeEtter(pos(renset, 81, 8)));
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select ID, EUMetalRi, EUDate, EUCoordinates, Free from RingingData where "
                                    "EUScheme = ? and EUIdentnum = ? order by ID"),
                     {gammelScheme, gammelRing});
    // Each row found is moved, encounters as well as ringings, and keeps its former number as a
    // text added to Free.
    for (; !rs.eof(); rs.MoveNext()) {
        cnRingdata.Execute(QStringLiteral("Update RingingData set EUScheme = ?, EUIdentnum = ?, Free = ? where ID = ?"),
                           {v[felt::EUScheme], v[felt::EUIdentnum],
                            rs.text(felt::Navn(felt::Free)) + QStringLiteral("(Tidligere ringnummer: ") + gammelScheme +
                                QLatin1Char(' ') + gammelRing + QLatin1Char(')'),
                            rs.value(QStringLiteral("ID"))});
        // Only a ringing gives figures to the new row; with more than one, the one with the
        // highest ID sets distance and direction last.
        if (!ErMerking(rs.text(felt::Navn(felt::EUMetalRi))))
            continue;
        const QDate ny = QDate::fromString(v[felt::EUDate], QStringLiteral("dd.MM.yyyy"));
        const QDate gammel = QDate::fromString(rs.text(felt::Navn(felt::EUDate)).left(10), Qt::ISODate);
        // The absolute value makes the order of the dates irrelevant: 01.05.1990 and 11.05.1990
        // give 10 either way. With an unreadable date the field is left as it was.
        if (ny.isValid() && gammel.isValid())
            v[felt::EUElapsedTime] = QString::number(std::abs(gammel.daysTo(ny)));
        const QString fra = rs.text(felt::Navn(felt::EUCoordinates));
        const QString til = v[felt::EUCoordinates];
        // Of "+591500+0104500" this takes "+5915" and "+01045", that is 5915 and 1045; the seconds
        // are left out.
        double b1 = tallAv(fra.mid(0, 5)), l1 = tallAv(fra.mid(7, 6)), b2 = tallAv(til.mid(0, 5)),
               l2 = tallAv(til.mid(7, 6));
        const QString ar = AvstaRet_Ortho(b1, l1, b2, l2);
        // The answer is one text: five characters of distance, then three of direction. A
        // direction of 0 is stored as "-1", the mark for not computed.
        v[felt::EUDistance] = ar.left(5);
        v[felt::EUDirection] = ar.mid(5, 3).trimmed() == QLatin1String("0") ? QStringLiteral("-1") : ar.mid(5, 3);
    }
}

}  // namespace

QString RensGammelLinje(const QString &linje)
{
    // Each replacement is one character for one, so an index found in the raw line points to the
    // same place in the cleaned one. The HentMerknad functions rest on this; a change of length
    // here would cut remarks at the wrong spot.
    QString s = linje;
    s.replace(QLatin1Char('\''), QLatin1Char('.'));
    s.replace(QLatin1Char(';'), QLatin1Char(':'));
    return s;
}

QString GammelDato(const QString &seks)
{
    // An "A" in place 5 stands for the 2000s: "0105A3" gives 01.05.2003, while "010587" gives
    // 01.05.1987. Nothing is checked here; an impossible date comes back as text for the caller to
    // test.
    const QString ar = tegn(seks, 5) == QLatin1Char('A') ? QStringLiteral("200") + pos(seks, 6, 1)
                                                         : QStringLiteral("19") + pos(seks, 5, 2);
    return pos(seks, 1, 2) + QLatin1Char('.') + pos(seks, 3, 2) + QLatin1Char('.') + ar;
}

std::pair<QString, QString> GammelTid(const QString &to)
{
    // Without an hour the second place is read as the accuracy of the date: " 3" gives "----" and
    // "3", while "14" gives "14--" and "0".
    if (tegn(to, 1) == QLatin1Char(' ') || to.isEmpty()) {
        const QChar n = tegn(to, 2);
        return {QStringLiteral("----"), n.isDigit() ? QString(n) : QStringLiteral("0")};
    }
    return {pos(to, 1, 2) + QStringLiteral("--"), QStringLiteral("0")};
}

std::pair<QString, QString> GammelPosisjon(const QString &ni)
{
    // Padding to eight characters lets the fixed indexes below be read in a short text.
    QString m = pos(ni, 1, 8).leftJustified(8, QLatin1Char(' '));
    QString noyaktighet = QStringLiteral("1");
    // Units before tens: a minutes field of two dashes ends as 35 with accuracy 5.
    for (auto [plass, siffer, grad] :
         {std::tuple{3, u'5', u'3'}, std::tuple{7, u'5', u'3'}, std::tuple{2, u'3', u'5'}, std::tuple{6, u'3', u'5'}}) {
        // The last hit sets the accuracy, so the tens of both coordinates come after the units of
        // both. "591-" becomes 5915 with accuracy 3 and "59--" becomes 5935 with accuracy 5; a
        // missing ten in latitude is not overruled by a missing unit in longitude.
        if (m.at(plass) == QLatin1Char('-')) {
            m[plass] = QChar(siffer);
            noyaktighet = QChar(grad);
        }
    }
    // Any other letter, a blank among them, is read as south and east.
    const Halvkule hk = HalvkuleFor(tegn(ni, 9)).value_or(Halvkule{u'-', u'+', u'0'});
    // Latitude takes 7 characters and longitude 8: "59151045" followed by a blank gives
    // "-591500+0104500". byttRing and the duplicate test in gjenfunn cut the text by these places,
    // so the widths must not change.
    return {hk.bredde + m.mid(0, 4) + QStringLiteral("00") + hk.lengde + hk.hundre + m.mid(4, 4) + QStringLiteral("00"),
            noyaktighet};
}

QString GammeltKjonn(QChar kode)
{
    return kode == QLatin1Char('1')   ? QStringLiteral("M")
           : kode == QLatin1Char('2') ? QStringLiteral("F")
                                      : QStringLiteral("U");
}

QString GammelStatus(QChar kode)
{
    // The null test covers a line that ends before this place; it gives "U" like an unknown code.
    return QStringLiteral("NRKMWPS").contains(kode) && !kode.isNull() ? QString(kode) : QStringLiteral("U");
}

QString GammelKullstorrelse(QChar kode)
{
    if (kode >= QLatin1Char('0') && kode <= QLatin1Char('9'))
        return QLatin1Char('0') + QString(kode);
    // The letters go on from ten and skip I: A is 10, H is 17 and J is 18. Any other character
    // gives an empty text.
    const int i = QStringLiteral("ABCDEFGHJ").indexOf(kode);
    return i < 0 || kode.isNull() ? QString(QLatin1String("")) : QString::number(10 + i);
}

QString GammelFlytting(QChar kode)
{
    // The codes in one group share an answer: "3" or "C" gives "2" and "5" gives "4". A code in
    // none of the groups, or a missing one, gives "0".
    for (auto [koder, svar] : {std::pair{"23BC", "2"}, std::pair{"45DE", "4"}, std::pair{"67FG", "6"}})
        if (!kode.isNull() && QLatin1String(koder).contains(kode))
            return QLatin1String(svar);
    return QStringLiteral("0");
}

bool ErHybridnummer(const QString &nummer)
{
    static const QStringList faste{QStringLiteral("8050"), QStringLiteral("8120"), QStringLiteral("8130"),
                                   QStringLiteral("8210"), QStringLiteral("8220"), QStringLiteral("8230"),
                                   QStringLiteral("9290"), QStringLiteral("9380"), QStringLiteral("9610"),
                                   QStringLiteral("9620")};
    const qint64 n = TallVerdi(nummer.trimmed());
    // The fixed numbers must match the text exactly, while the range 9650-9690, both ends
    // included, is tested on the number with blanks trimmed.
    return faste.contains(nummer) || (n >= 9650 && n <= 9690);
}

std::optional<QString> HentMerknad(const QString &raa, const QString &renset)
{
    // The last semicolon ends the remark: at index 85 the text is the eight characters of places
    // 78-85. With no semicolon from place 78 on, nothing is returned.
    const qsizetype k = raa.lastIndexOf(QLatin1Char(';'));
    if (k < 77)
        return std::nullopt;
    return iBrakett(renset.mid(77, k - 77));
}

std::optional<QString> HentMerknadEtterStjerne(const QString &raa, const QString &renset)
{
    // With a star in place 61 a name comes first from place 78, so the remark starts after the
    // first semicolon there. Without a star the whole rest of the line is the remark.
    if (tegn(renset, 61) == QLatin1Char('*')) {
        const qsizetype j = raa.indexOf(QLatin1Char(';'), 77);
        if (j < 0)
            return std::nullopt;
        return iBrakett(renset.mid(j + 1));
    }
    return iBrakett(renset.mid(77));
}

std::optional<QString> HentMerknadFraKolonne96(const QString &raa, const QString &renset)
{
    const qsizetype j = raa.indexOf(QLatin1Char(';'), 95);
    if (j < 0)
        return iBrakett(renset.mid(95));
    const qsizetype neste = raa.indexOf(QLatin1Char(';'), j + 1);
    // Semicolons at index 100 and 110 give the nine characters between them; without a second one
    // the remark runs to the end of the line.
    return iBrakett(renset.mid(j + 1, (neste < 0 ? renset.size() : neste) - j - 1));
}

namespace {

void leggTilDel(QString &fritt, const std::optional<QString> &del)
{
    // A missing part still adds a blank to a text that has something in it, so the caller trims
    // the result.
    fritt = fritt.isEmpty() ? del.value_or(QString()) : fritt + QLatin1Char(' ') + del.value_or(QString());
}

// A ringing line: a new row, or a refusal in the log. True when a row was stored.
bool merking(Kjoring &k, const QString &raa, const QString &l)
{
    const QString scheme = pos(l, 2, 3);
    const QString ring = pos(l, 5, 8).trimmed();
    const QString ident = EURINGRingnummer(ring);
    // EUMetalRi below 4 marks a ringing here. Encounters from gjenfunn get 4 or 5, so they do not
    // block a ringing of the same ring.
    const bool finnes =
        !cnRingdata
             .Scalar(QStringLiteral("Select ID from RingingData where EUScheme = ? and EUIdentnum = ? and "
                                    "val(EUMetalRi) < 4"),
                     {scheme, ident})
             .isNull();
    // Tested before the duplicate, so a ring number with a hyphen gets this message whatever is
    // stored.
    if (ring.contains(QLatin1Char('-'))) {
        SkrivTilLoggfil(T(QStringLiteral("Ringnummer ble ikke importert på grunn av strek i ringnummeret.")) +
                        QStringLiteral(" (") + scheme + QLatin1Char(' ') + ring + QLatin1Char(')'));
        return false;
    }
    if (finnes) {
        SkrivTilLoggfil(T(QStringLiteral("Merkingen")) + QLatin1Char(' ') + l + QLatin1Char(' ') +
                        T(QStringLiteral("er allerede registrert.")));
        return false;
    }
    QString dato = GammelDato(pos(l, 20, 6));
    if (!gyldig(dato, k.idag)) {
        // A refused date first gets an earlier day in the same month: 31.04.1987 becomes
        // 30.04.1987 and 30.02.1987 becomes 28.02.1987. If that is refused too, as with month 13,
        // the row gets today's date and the line is reported.
        dato = TallVerdi(dato.mid(3, 2)) == 2 ? QStringLiteral("28.02.") + dato.mid(6)
                                              : QStringLiteral("30") + dato.mid(2);
        if (!gyldig(dato, k.idag)) {
            k.meld(QStringLiteral("Feil i dato for ") + ring + QStringLiteral(" med dato ") + dato +
                       QStringLiteral(". Satt til dagens dato. (") + l + QLatin1Char(')'),
                   true);
            dato = k.idag.toString(QStringLiteral("dd.MM.yyyy"));
        }
    }
    QStringList v = nyRad();
    const auto [tid, datonoyaktighet] = GammelTid(pos(l, 26, 2));
    const auto [posisjon, noyaktighet] = GammelPosisjon(pos(l, 52, 9));
    const QChar alder = tegn(l, 18);
    const bool pullus = alder == QLatin1Char('1');
    v[felt::EUScheme] = scheme;
    v[felt::EUIdentnum] = ident;
    v[felt::EUVerification] = QStringLiteral("0");
    // Both values are below 4, so the same line met again is refused as already stored. A kind "8"
    // line has the value replaced by "5" further down.
    v[felt::EUMetalRi] = tegn(l, 67) == QLatin1Char('2') ? QStringLiteral("3") : QStringLiteral("2");
    v[felt::EUOtherMI] = sifferverdi(tegn(l, 67)) >= 4 ? QStringLiteral("BB") : QStringLiteral("ZZ");
    v[felt::EUSpeciesP] = nyArt(k, pos(l, 13, 4), Artskilde::Merking, l);
    v[felt::EUMoved] = QStringLiteral("0");
    v[felt::EUSexP] = GammeltKjonn(tegn(l, 17));
    // For kind "9" the age is "0" whatever place 18 holds, though pullus above still goes by that
    // place.
    v[felt::EUAgeP] = tegn(l, 1) == QLatin1Char('9') ? QStringLiteral("0") : pos(l, 18, 1);
    v[felt::EUStatus] = GammelStatus(tegn(l, 19));
    // Place 19 serves twice: as status and, for a pullus (age "1"), as brood size. The two sets of
    // codes share no character, so a valid brood size leaves the status at "U".
    v[felt::EUBroodSize] = pullus ? GammelKullstorrelse(tegn(l, 19)) : QStringLiteral("--");
    v[felt::EUPullusAge] = pullus ? QStringLiteral("99") : QStringLiteral("--");
    v[felt::EUAccPullusAge] = pullus ? QStringLiteral("0") : QStringLiteral("-");
    v[felt::EUDate] = dato;
    v[felt::EUAccDate] = datonoyaktighet;
    v[felt::EUTime] = tid;
    v[felt::EUPLaceCode] = pos(l, 48, 4);
    v[felt::EUCoordinates] = posisjon;
    v[felt::EUAccCoordinates] = noyaktighet;
    v[felt::EUCondition] = QStringLiteral("8");
    v[felt::EUCircumstances] = QStringLiteral("20");
    v[felt::NOPlace] = pos(l, 28, 20);
    v[felt::NOInDate] = k.idag.toString(QStringLiteral("dd.MM.yyyy"));

    const bool stjerne = tegn(l, 61) == QLatin1Char('*');
    QString fritt = pos(l, 70, 8).trimmed();
    // On a star line both helpers add to the free text: with "name;remark" from place 78 the
    // result is the text of places 70-77, then "(name)", then "(remark)".
    if (stjerne)
        leggTilDel(fritt, HentMerknad(raa, l));
    leggTilDel(fritt, HentMerknadEtterStjerne(raa, l));
    v[felt::Free] = fritt.trimmed();

    QString gruppe = QStringLiteral(""), ringmerker = QStringLiteral("");
    if (stjerne) {
        // These are starting values that the licence code below may change. The name runs from
        // place 78 to the first semicolon, or to the end of the line.
        gruppe = QStringLiteral("02");
        ringmerker = QStringLiteral("01");
        const qsizetype j = raa.indexOf(QLatin1Char(';'), 77);
        v[felt::NORingerFinder] = j < 0 ? l.mid(77) : l.mid(77, j - 77);
    } else {
        gruppe = erGruppe(k, pos(l, 61, 3)) ? pos(l, 61, 3) : QStringLiteral("02");
    }
    // Must follow the choice of group, since lisenskode reads the group and may replace it.
    // Without a star the ringer is empty until this call.
    lisenskode(k, pos(l, 64, 3), gruppe, ringmerker);
    v[felt::NOGroup] = gruppe;
    v[felt::NOLicense] = ringmerker;

    if (tegn(l, 1) == QLatin1Char('8')) {
        // Needs the new scheme, ring, date and position in v, and must run before lagre: it fills
        // in distance, direction and elapsed time for the row about to be stored, and that row
        // must not be among those it renames.
        byttRing(l, v);
        v[felt::EUMetalRi] = QStringLiteral("5");
    }
    lagre(v);
    return true;
}

// An encounter line: a new row, or a refusal in the log. True when a row was stored.
bool gjenfunn(Kjoring &k, const QString &raa, const QString &l, Filart fil)
{
    const QString scheme = pos(l, 2, 3);
    const QString ring = pos(l, 5, 8).trimmed();
    const QString ident = EURINGRingnummer(ring);
    QString dato = GammelDato(pos(l, 20, 6));
    if (!gyldig(dato, k.idag)) {
        // No nearby day is tried as for a ringing: a refused date becomes today's at once and is
        // reported.
        k.meld(dato + QLatin1Char(' ') + T(QStringLiteral("er ukjent format. Det er satt inn dagens dato.")), true);
        dato = k.idag.toString(QStringLiteral("dd.MM.yyyy"));
    }
    const auto [tid, datonoyaktighet] = GammelTid(pos(l, 26, 2));
    const auto [posisjon, noyaktighet] = GammelPosisjon(pos(l, 52, 9));
    const QString dag = QDate::fromString(dato, QStringLiteral("dd.MM.yyyy")).toString(QStringLiteral("yyyyMMdd"));
    bool finnes = false;
    QString andreMerker = QStringLiteral("ZZ");
    {
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select EUScheme, EUDate, EUCoordinates, EUTime, EUAccCoordinates, EUMetalRi, "
                                        "EUOtherMI from RingingData where EUIdentnum = ? order by ID"),
                         {ident});
        // A line counts as stored when a row that is not a ringing has the same scheme, day, time,
        // position and accuracy. Until a match the loop also remembers EUOtherMI, so a new row
        // takes it from the last row by ID with this ring number, whatever that row's scheme.
        for (; !rs.eof(); rs.MoveNext()) {
            const QString p = rs.text(felt::Navn(felt::EUCoordinates));
            const QDate d = QDate::fromString(rs.text(felt::Navn(felt::EUDate)).left(10), Qt::ISODate);
            // Indexes 1-4 and 9-12 of a position are degrees and minutes; the signs, the hundreds
            // of the longitude and the seconds are not compared.
            if (rs.text(felt::Navn(felt::EUScheme)) == scheme && d.isValid() &&
                d.toString(QStringLiteral("yyyyMMdd")) == dag && p.mid(1, 4) == posisjon.mid(1, 4) &&
                p.mid(9, 4) == posisjon.mid(9, 4) && rs.text(felt::Navn(felt::EUTime)) == tid &&
                rs.text(felt::Navn(felt::EUAccCoordinates)) == noyaktighet &&
                !ErMerking(rs.text(felt::Navn(felt::EUMetalRi)))) {
                finnes = true;
                break;
            }
            andreMerker = rs.text(felt::Navn(felt::EUOtherMI));
        }
    }
    if (ring.contains(QLatin1Char('-'))) {
        SkrivTilLoggfil(QStringLiteral("Ringnummer ") + scheme + QLatin1Char(' ') + ring +
                        QStringLiteral(" ble ikke importert på grunn av strek i ringnummeret."));
        return false;
    }
    if (finnes) {
        SkrivTilLoggfil(QStringLiteral("Kontrollen/gjenfunnet ") + l + QStringLiteral(" allerede registrert."));
        return false;
    }
    QStringList v = nyRad();
    const bool fdt = fil == Filart::FDT;
    const bool rdt = fil == Filart::RDT;
    const bool pullus = fdt && tegn(l, 81) == QLatin1Char('1');
    v[felt::EUScheme] = scheme;
    v[felt::EUIdentnum] = ident;
    v[felt::EUVerification] = pos(l, 13, 1);
    // "5" needs both kind "7" and one of 3, 7, C or L in place 18. Either value keeps the row out
    // of the search for ringings in merking.
    v[felt::EUMetalRi] =
        tegn(l, 1) == QLatin1Char('7') && QStringLiteral("37CL").contains(tegn(l, 18)) && !tegn(l, 18).isNull()
            ? QStringLiteral("5")
            : QStringLiteral("4");
    v[felt::EUOtherMI] = andreMerker;
    // Only for FDT is the species number read from the line itself, at places 77-80. Otherwise it
    // comes from the last kind "1" line, so a ringing must stand ahead of its encounters.
    v[felt::EUSpeciesP] = fdt ? nyArt(k, pos(l, 77, 4), Artskilde::FDT, l) : nyArt(k, k.sisteArt, Artskilde::Annen, l);
    v[felt::EUMoved] = GammelFlytting(tegn(l, 17));
    v[felt::EUSexP] = GammeltKjonn(tegn(l, 62));
    v[felt::EUAgeP] = fdt ? pos(l, 81, 1) : QStringLiteral("0");
    v[felt::EUStatus] = GammelStatus(tegn(l, 19));
    v[felt::EUBroodSize] = pullus ? QStringLiteral("00") : QStringLiteral("--");
    v[felt::EUPullusAge] = pullus ? QStringLiteral("00") : QStringLiteral("--");
    v[felt::EUAccPullusAge] = pullus ? QStringLiteral("0") : QStringLiteral("-");
    v[felt::EUDate] = dato;
    v[felt::EUAccDate] = datonoyaktighet;
    v[felt::EUTime] = tid;
    v[felt::EUPLaceCode] = pos(l, 48, 4);
    v[felt::EUCoordinates] = posisjon;
    v[felt::EUAccCoordinates] = noyaktighet;
    v[felt::EUCondition] = pos(l, 14, 1);
    v[felt::EUCircumstances] = pos(l, 15, 2);
    // RDT lines bring these figures ready made; for other files they stay at "-1".
    if (rdt) {
        v[felt::EUDistance] = pos(l, 77, 5);
        v[felt::EUDirection] = pos(l, 82, 3);
        v[felt::EUElapsedTime] = pos(l, 85, 5);
    }
    QString fritt = pos(l, 63, 8).trimmed() + QLatin1Char(' ') + HentMerknadFraKolonne96(raa, l).value_or(QString());
    // A "2" in place 61 adds the text after the last semicolon, or the whole line when it has
    // none.
    if (tegn(l, 61) == QLatin1Char('2')) {
        const qsizetype s = raa.lastIndexOf(QLatin1Char(';'));
        fritt += QLatin1Char(' ') + iBrakett(s < 0 ? l : l.mid(s + 1));
    }
    v[felt::Free] = fritt.trimmed();
    v[felt::NOPlace] = pos(l, 28, 20);

    QString gruppe = QStringLiteral("02"), ringmerker = QStringLiteral("01");
    // The search is in the cleaned line, so ";**" in the file is met as well. After the mark come
    // three places of group and three of licence: ":**015022" gives "015" and "022".
    const qsizetype stjerner = l.indexOf(QStringLiteral(":**"));
    if (stjerner >= 0) {
        const QString g = l.mid(stjerner + 3, 3);
        const QString r = l.mid(stjerner + 6, 3);
        if (!g.trimmed().isEmpty() && erGruppe(k, g))
            gruppe = g;
        // Read after the group, because a licence code that turns out to be a group replaces the
        // one just chosen.
        if (!r.trimmed().isEmpty())
            lisenskode(k, r, gruppe, ringmerker);
    }
    v[felt::NOGroup] = gruppe;
    v[felt::NOLicense] = ringmerker;
    const QString inn = GammelDato(pos(l, 71, 6));
    // At the centre the entry date is today's; elsewhere the line's own date at places 71-76 is
    // used when it is a real day not after today.
    v[felt::NOInDate] = !erSentralen() && gyldig(inn, k.idag) ? inn : k.idag.toString(QStringLiteral("dd.MM.yyyy"));
    v[felt::NOReference] = pos(l, 90, 6);
    lagre(v);
    return true;
}

}  // namespace

Importresultat ImporterGamleData(const QStringList &filer, const Gamlevalg &valg, const QDate &idag,
                                 const Sporsmal &spor, const Importvisning &vis)
{
    Importresultat r;
    QList<QStringList> innhold;
    for (const QString &path : filer) {
        QStringList linjer;
        // The files are read before the question so that it can give the total; one unreadable
        // file ends the import with nothing stored.
        if (!LesGamleLinjer(path, linjer, 27, 20)) {
            r.utfall = KanIkkeLese(path);
            return r;
        }
        r.tall.totalt += linjer.size();
        innhold << linjer;
    }
    // Any answer but yes ends the import here, before a row is written.
    if (Spor(spor,
             T(QStringLiteral("Filene består totalt av")) + QLatin1Char(' ') + QString::number(r.tall.totalt) +
                 QLatin1Char(' ') + T(QStringLiteral("linjer. Vil du starte importen?")),
             msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        r.utfall = Utfall::stoppet();
        return r;
    }
    const bool merkinger = valg.merkinger, gjenfunnOnsket = valg.kontroller || valg.gjenfunn;
    Kjoring k;
    k.idag = idag;
    for (qsizetype f = 0; f < filer.size(); ++f) {
        const QString &path = filer[f];
        const QStringList &linjer = innhold[f];
        const QString endelse = path.right(3).toUpper();
        const Filart art = endelse == QLatin1String("FDT")   ? Filart::FDT
                           : endelse == QLatin1String("RDT") ? Filart::RDT
                                                             : Filart::Annen;
        // No state is passed, because the job writes to the log file, which a rollback cannot
        // undo; each line therefore has its own savepoint. Each file is a transaction of its own,
        // so files finished before a stop stay imported.
        const std::optional<Utfall> stopp =
            ImporterLinjer(cnRingdata, path, linjer.size(), [&](qint64 n, int &steg) -> std::optional<Utfall> {
                steg = 10;
                const QString &raa = linjer[n];
                // Such a line is reported and the run goes on; it still counts as read.
                if (NulILinje(raa)) {
                    k.meld(NulAvvist(path, n + 1, raa), true);
                } else if (!raa.isEmpty()) {
                    const QString l = RensGammelLinje(raa);
                    // There is a first character to read, since the raw line is not empty and
                    // cleaning keeps its length.
                    const QChar slag = l.at(0);
                    // Kept before the choices are tested, so encounters find their species even
                    // when ringings are not imported.
                    if (slag == QLatin1Char('1'))
                        k.sisteArt = pos(l, 13, 4);
                    steg = 20;
                    // When ringings are not wanted, kinds 1, 8 and 9 fall through to the next
                    // test, where the range 2 to 7 shuts them out. There kind 3 follows
                    // valg.gjenfunn and the other kinds valg.kontroller.
                    if (merkinger &&
                        (slag == QLatin1Char('1') || slag == QLatin1Char('8') || slag == QLatin1Char('9'))) {
                        // A refused line returns false and is left out of the count of rows added.
                        if (merking(k, raa, l))
                            ++r.tall.lagt;
                    } else if (gjenfunnOnsket && sifferverdi(slag) >= 2 && sifferverdi(slag) <= 7 &&
                               (slag == QLatin1Char('3') ? valg.gjenfunn : valg.kontroller)) {
                        steg = 30;
                        if (gjenfunn(k, raa, l, art))
                            ++r.tall.gjenfunn;
                    }
                }
                ++r.tall.lest;
                if (vis)
                    vis(r.tall);
                return std::nullopt;
            });
        // The error list goes back with a stop too, so the messages from lines already handled are
        // not lost.
        if (stopp) {
            r.utfall = *stopp;
            r.feilliste = k.feil;
            return r;
        }
    }
    r.utfall.tekst = T(QStringLiteral("Totalt")) + QLatin1Char(' ') + QString::number(r.tall.lagt + r.tall.gjenfunn) +
                     QLatin1Char(' ') + T(QStringLiteral("nye poster importert."));
    r.utfall.knapper = msg::vbInformation;
    SkrivTilLoggfil(r.utfall.tekst);
    r.feilliste = k.feil;
    return r;
}

}  // namespace tj
