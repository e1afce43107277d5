/*
 * Writes ring records to TBE files in the program folder, either for chosen licences and groups or
 * for each group of a fixed year. LagLisensutvalg turns list entries into SQL conditions with
 * their values, and LagLisensfiler uses them for two queries: the entries' own records and other
 * people's encounters of their birds. File names are built from a time stamp and a code, so both
 * jobs take care that two files of one run never get the same name. Failures are told through the
 * helper's question callback, and the closing notice is built from the list of files that were
 * written.
 */
#include "centre/TBEfiler.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/Utvalg.h"
#include "exchange/Rapportering.h"
#include "exchange/TBE.h"
#include "platform/db/Strom.h"

#include <QDir>
#include <QSaveFile>
#include <QSet>

namespace tj {

namespace {

// The group files keep the year the job was made for.
constexpr int Gruppeaar = 2008;

QString iMappa(const QString &navn) { return QDir(AppPath).filePath(navn); }

// To the second, as the file names give it.
QDateTime naa(const Sentraljobbhjelp &h)
{
    // The milliseconds are dropped so that comparing two times agrees with comparing their names.
    // Otherwise 12:00:05.100 and 12:00:05.900 would count as different and still give the same
    // stamp.
    QDateTime t = h.klokke ? h.klokke() : QDateTime::currentDateTime();
    t.setTime(QTime(t.time().hour(), t.time().minute(), t.time().second()));
    return t;
}

void tell(const Sentraljobbhjelp &h, int n)
{
    if (h.teller)
        h.teller(n);
}

// Fourteen digits, so names sort by time: 17 May 2008 at 09:05:03 gives "20080517090503".
QString stempel(const QDateTime &t) { return t.toString(QStringLiteral("yyyyMMddHHmmss")); }

QString kolonne(const QString &tabell, const char *navn)
{
    return tabell.isEmpty() ? QString::fromLatin1(navn) : tabell + QLatin1Char('.') + QLatin1String(navn);
}

// One placeholder a value: 3 gives "?, ?, ?".
QString plasser(qsizetype n) { return QStringList(n, QStringLiteral("?")).join(QStringLiteral(", ")); }

// A write that failed is told with the standard message; the job goes on.
bool skrev(const TBEJobbresultat &r, const Sentraljobbhjelp &h, const QString &prosedyre, int steg)
{
    // True only for a written file. An outcome that is neither written nor failed returns false
    // without a message from here.
    if (r.utfall == Jobbutfall::skrevet)
        return true;
    if (r.utfall == Jobbutfall::feil)
        Spor(h.spor, StandardFeiltekst(prosedyre, r.feilnummer, r.feil, steg), msg::vbOKOnly);
    return false;
}

// Bare names, since the notices that use this give the folder themselves.
QString filliste(const QStringList &filer)
{
    QStringList navn;
    for (const QString &f : filer)
        navn << QFileInfo(f).fileName();
    return navn.join(QLatin1Char('\n'));
}

}  // namespace

// Builds the positive condition entry by entry and the negative one from the codes sorted by kind.
// A ringer entry with code 12 and a group entry with code AB, for table "m", give "(m.NOLicense =
// ? or m.NOGroup = ?)" with the values 12 and AB. The list must not be empty, as the condition
// would then be "()", which is not valid SQL; LagLisensfiler turns an empty list away first.
Lisensutvalg LagLisensutvalg(const QStringList &oppforinger, const QString &tabell)
{
    Lisensutvalg u;
    QStringList ledd;
    QVariantList lisenser, grupper;
    for (const QString &o : oppforinger) {
        const QString kode = KodeFraListetekst(o);
        const bool ringmerker = ErRingmerker(o);
        // Placeholders are filled by position, so the term and its value are added in the same
        // round.
        ledd << kolonne(tabell, ringmerker ? "NOLicense" : "NOGroup") + QStringLiteral(" = ?");
        u.utvalgVerdier << kode;
        (ringmerker ? lisenser : grupper) << kode;
        u.navnekode = kode;
    }
    // The parentheses let callers join the condition with "and", which binds tighter than "or".
    u.utvalg = QLatin1Char('(') + ledd.join(QStringLiteral(" or ")) + QLatin1Char(')');
    QStringList ikke;
    const auto ingenAv = [&](const char *navn, const QVariantList &koder) {
        if (koder.isEmpty())
            return;
        const QString k = kolonne(tabell, navn);
        // In SQL a null compared by "not in" is neither true nor false and the row would drop out,
        // hence the separate null test.
        ikke << QLatin1Char('(') + k + QStringLiteral(" is null or ") + k + QStringLiteral(" not in (") +
                    plasser(koder.size()) + QStringLiteral("))");
        u.ikkeVerdier << koder;
    };
    // Text and values are appended together in each call, so licences come first in both.
    ingenAv("NOLicense", lisenser);
    ingenAv("NOGroup", grupper);
    u.ikkeUtvalg = ikke.join(QStringLiteral(" and "));
    return u;
}

Utfall LagLisensfiler(const QStringList &oppforinger, const Sentraljobbhjelp &h)
{
    const QString prosedyre = QStringLiteral("Command8_Click");
    // Refused before the question, and before any SQL is built from the entries.
    if (oppforinger.isEmpty()) {
        Spor(h.spor, T(QStringLiteral("Ingen lisenser valgt")), msg::vbInformation);
        return Utfall::stoppet();
    }
    if (Spor(h.spor, T(QStringLiteral("Start generating the files?")), msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return Utfall::stoppet();
    const Lisensutvalg u = LagLisensutvalg(oppforinger);
    const QString del = Filnavndel(u.navnekode);
    QStringList skrevet;
    bool feilet = false;
    int steg = 10;
    try {
        // The records registered under the chosen licences and groups.
        const QString alle =
            QStringLiteral("Select * from RingingData where ") + u.utvalg + QStringLiteral(" order by ID");
        // Counted with the same condition and values as the select. The count is handed to the
        // writer and also decides whether a first file is made at all.
        const qint64 n =
            cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where ") + u.utvalg, u.utvalgVerdier)
                .toLongLong();
        QDateTime forste;
        bool harForste = false;
        steg = 20;
        if (n > 0) {
            forste = naa(h);
            harForste = true;
            const QString path = iMappa(stempel(forste) + QLatin1Char('_') + del + QStringLiteral(".TBE"));
            // A failure here is told and noted, and the second file is still tried.
            if (skrev(SkrivTBEFil(Sporring{alle, u.utvalgVerdier}, n, path, 0, TBESpor{h.spor, {}}), h, prosedyre,
                      steg))
                skrevet << path;
            else
                feilet = true;
        }

        // The others' encounters of the birds ringed under them; a second name in the same
        // second as the first moves on a second, so the files stay apart.
        steg = 30;
        // "<=" also covers a clock that has been set back. If both files fall at 09:05:03, the
        // second is stamped 09:05:04.
        QDateTime andre = naa(h);
        if (harForste && andre <= forste)
            andre = forste.addSecs(1);
        const QString path = iMappa(stempel(andre) + QLatin1Char('_') + del + QStringLiteral(".TBE"));
        // The selection is built twice because the two sides of the query have their own aliases:
        // "m" is the ringing record under a chosen entry, "e" the encounter under none of them.
        const Lisensutvalg m = LagLisensutvalg(oppforinger, QStringLiteral("m"));
        QString sql = QStringLiteral("Select * from RingingData e where e.EUMetalri >= '4'");
        QVariantList verdier;
        const Lisensutvalg e = LagLisensutvalg(oppforinger, QStringLiteral("e"));
        if (!e.ikkeUtvalg.isEmpty()) {
            sql += QStringLiteral(" and ") + e.ikkeUtvalg;
            verdier << e.ikkeVerdier;
        }
        // "exists" rather than a join, so an encounter comes out once even if several ringing
        // records match its ring.
        sql += QStringLiteral(" and exists (Select 1 from RingingData m where m.EUScheme = e.EUScheme and "
                              "m.EUIdentnum = e.EUIdentnum and m.EUMetalri < '4' and ") +
               m.utvalg + QStringLiteral(") order by e.ID");
        // The values for "e" were added first because their placeholders stand earlier in the SQL
        // text.
        verdier << m.utvalgVerdier;
        tell(h, 0);
        // QSaveFile writes to a temporary file and puts it in place at commit. An exception before
        // that leaves no half-written file under the final name.
        QSaveFile fil(path);
        if (!fil.open(QIODevice::WriteOnly))
            throw Feil(75, QStringLiteral("Fila kan ikke skrives: ") + path);
        fil.setPermissions(BareEier);
        db::Strom rs(cnRingdata, sql, verdier);
        const TBEUtfall w = SkrivTBE(rs, fil, 0, false, [&](qint64 skrevne, qint64) {
            tell(h, int(skrevne));
            return true;
        });
        // 61 stands in when the writer reports a failure without a number.
        if (!w.hel)
            throw Feil(w.feilnummer ? w.feilnummer : 61, w.feil);
        if (!fil.commit())
            throw Feil(61, fil.errorString());
        skrevet << path;
    } catch (const std::exception &ex) {
        // A first file already written stays in the list, so the closing notice can still name it.
        Spor(h.spor, StandardFeiltekst(prosedyre, Feilnummer(ex), Feilbeskrivelse(ex), steg), msg::vbOKOnly);
        feilet = true;
    }

    QString melding;
    if (skrevet.isEmpty())
        return Utfall::mislykket(T(QStringLiteral("Ingen av filene ble generert.")));
    // Two names mean both writes succeeded. One name without a failure means there were no records
    // for the first file; one name with a failure gets the wording that says so.
    if (skrevet.size() == 2)
        melding = T(QStringLiteral("Det er generert to filer som ligger i mappa")) + QLatin1Char(' ') + AppPath;
    else if (!feilet)
        melding = T(QStringLiteral("Det er generert en fil som ligger i mappa")) + QLatin1Char(' ') + AppPath;
    else
        melding = T(QStringLiteral("Bare denne fila ble generert i mappa")) + QLatin1Char(' ') + AppPath;
    melding += QStringLiteral(":\n") + filliste(skrevet);
    Spor(h.spor, melding, msg::vbInformation);
    return Utfall::ferdig({}, AppPath);
}

// Collects the group codes of the year, then counts, names and writes one file a group. A file
// that fails is counted and the loop goes on, while an exception ends the loop and leaves the
// remaining groups undone. The files already written stay in both cases.
Utfall LagGruppefiler(const Sentraljobbhjelp &h)
{
    const QString prosedyre = QStringLiteral("Command10_Click");
    if (Spor(h.spor, T(QStringLiteral("Vil du generere gruppefiler nå?")), msg::vbQuestion | msg::vbYesNo) !=
        msg::vbYes)
        return Utfall::stoppet();
    QStringList skrevet;
    int feilet = 0;
    try {
        QStringList grupper;
        {
            // The inner block closes this stream before the statements for the single groups run
            // on the same connection.
            db::Strom g(cnRingdata,
                        QStringLiteral("Select NOGroup from RingingData where len(NOGroup) > 0 and year(EUDate) = ? "
                                       "group by NOGroup order by NOGroup"),
                        {Gruppeaar});
            while (g.next())
                grupper << g.text(0);
        }
        QSet<QString> brukt;
        int antall = 0;
        for (const QString &gruppe : grupper) {
            const QVariantList verdier{gruppe, Gruppeaar};
            // Shared by the count and the select, so both cover the same rows.
            const QString hvor = QStringLiteral(" from RingingData where NOGroup = ? and year(EUDate) = ?");
            const qint64 n = cnRingdata.Scalar(QStringLiteral("Select count(*)") + hvor, verdier).toLongLong();
            // Two codes may give the same name part: a name taken moves on a second.
            QDateTime t = naa(h);
            QString navn;
            // Names are compared whole, so groups with different name parts may share a second. If
            // two codes both become "AB" within one second, the later one is moved on until its
            // name is free.
            for (;; t = t.addSecs(1)) {
                navn = QStringLiteral("GruppeRapport_") + stempel(t) + QLatin1Char('_') + Filnavndel(gruppe) +
                       QStringLiteral(".TBE");
                if (!brukt.contains(navn))
                    break;
            }
            // The name stays taken even if the write fails, so no later group in this run reuses
            // it.
            brukt.insert(navn);
            const QString path = iMappa(navn);
            if (skrev(SkrivTBEFil(Sporring{QStringLiteral("Select *") + hvor + QStringLiteral(" order by ID"), verdier},
                                  n, path, 0, TBESpor{h.spor, {}}),
                      h, prosedyre, 40))
                skrevet << path;
            else
                ++feilet;
            tell(h, ++antall);
        }
    } catch (const std::exception &ex) {
        Spor(h.spor, StandardFeiltekst(prosedyre, Feilnummer(ex), Feilbeskrivelse(ex), 30), msg::vbOKOnly);
        ++feilet;
    }
    if (feilet == 0) {
        Spor(h.spor,
             T(QStringLiteral("Alle filene til gruppene er generert og ligger i mappa")) + QLatin1Char(' ') + AppPath +
                 QStringLiteral(". ") + T(QStringLiteral("Alle filnavnene starter med 'Grupperapport'.")),
             msg::vbInformation);
        return Utfall::ferdig({}, AppPath);
    }
    if (skrevet.isEmpty())
        return Utfall::mislykket(T(QStringLiteral("Ingen av filene ble generert.")));
    Spor(h.spor,
         T(QStringLiteral("Bare disse filene ble generert i mappa")) + QLatin1Char(' ') + AppPath +
             QStringLiteral(":\n") + filliste(skrevet),
         msg::vbInformation);
    // Reported as done although some files failed, since each failure and the files that were made
    // have been told by now.
    return Utfall::ferdig({}, AppPath);
}

}  // namespace tj
