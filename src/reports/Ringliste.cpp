/*
 * Turns ringing records from a row stream into a summary of ring runs, printed ring pages and a
 * text file with one line per record. The summary and the pages compare each record with the one
 * before it, so they need rows sorted by scheme and ring number. For each job, one function takes
 * a selection, builds the query and hands the stream to another that reads the rows. The page
 * builder returns a page once a later record shows it is complete, so the last page has to be
 * fetched separately when the rows end.
 */
#include "reports/Ringliste.h"

#include "common/Felttabell.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/SkrivListe.h"
#include "common/Tegn.h"
#include "common/Tekstfil.h"
#include "places/Stedkode.h"
#include "platform/print/Printer.h"

#include <QDateTime>
#include <QSaveFile>
#include <QScopeGuard>
#include <stdexcept>
#include <utility>

namespace tj {

void Brukteruner::legg(const QString &ring)
{
    // m_totalt guards the very first ring, when there is no previous one to compare with. The
    // rings 1234501, 1234502, 1234502 and 1234510 of one scheme close a run at the fourth: first
    // 1234501, last 1234502, count 3, because the repeated ring is counted too.
    if (m_totalt > 0 && ring != m_forrige && ring != NesteEllerForrigeRing(m_forrige, QStringLiteral("+"))) {
        m_linjer << m_forste + QStringLiteral(" - ") + m_forrige + QStringLiteral(" Antall ringer: ") +
                        QString::number(m_iRun);
        m_iRun = 0;
    }
    if (m_iRun == 0)
        m_forste = ring;
    m_forrige = ring;
    ++m_iRun;
    ++m_totalt;
}

// Closes the run still open, since no later ring comes to close it in legg, and hands over the
// lines, leaving the list empty. The total is kept, so it can still be read afterwards.
QStringList Brukteruner::ferdig()
{
    if (m_iRun > 0)
        m_linjer << m_forste + QStringLiteral(" - ") + m_forrige + QStringLiteral(" Antall ringer: ") +
                        QString::number(m_iRun);
    m_iRun = 0;
    return std::exchange(m_linjer, {});
}

// The total counts records, not different rings: a ring with two rows adds two. With no rows the
// heading and a total of 0 remain.
QStringList AnvendteRingserier(db::Strom &rader)
{
    const int ko = rader.kolonne(felt::Navn(felt::EUScheme)), ki = rader.kolonne(felt::Navn(felt::EUIdentnum));
    QStringList ut;
    ut << T(QStringLiteral("Anvendte ringserier")) + QLatin1Char(':') << QStringLiteral(" ");
    Brukteruner runer;
    while (rader.next())
        runer.legg(rader.text(ko) + QLatin1Char(' ') + FjernPunktum(rader.text(ki)));
    ut << runer.ferdig() << QStringLiteral(" ")
       << T(QStringLiteral("Antall ringer totalt")) + QStringLiteral(": ") + QString::number(runer.totalt());
    return ut;
}

Tabellrapport LagAnvendteRingserier(const Utvalg &u, const QString &overskrift, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QStringLiteral("EUScheme, EUIdentnum"), rekkefolge).strom(cnRingdata);
    Tabellrapport r;
    r.overskrift = overskrift;
    r.linjer = AnvendteRingserier(s);
    r.skriftstorrelse = 10;
    return r;
}

Ringlistebygger::Ringlistebygger()
{
    m_side.linjer.resize(54);
    m_side.linjer[0] = Spraak == QLatin1String("NOR")
                           ? QStringLiteral("Rnr  Art            Kjønn  Alder   Dato      Lokalitet            K/F  "
                                            "Koord           KN  Gr  Rin")
                           : QStringLiteral("Rnr  Species        Sex    Age     Date      Locality             C/M  "
                                            "Coord           KN  Gr  Rin");
}

void Ringlistebygger::startSide(const QString &ringtekst)
{
    // The last two characters choose both block and row: a ring ending in 67 gives the upper block
    // and row 17, one ending in 34 the lower block and row 34. An ending of 00 has the value 0 and
    // goes to row 50 of the upper block, so m_rad stays within 1 to 50.
    const qint64 v = Kodeverdi(ringtekst.right(2));
    // A page holds one block of fifty numbers: 01-50, or 51-100 (the ring ending in 00 last).
    const bool ovre = v > 50 || v <= 0;
    // Filling all fifty rows with bare numbers also wipes the records of the page before. Rings
    // missing from the rows thus show as a number alone.
    for (int i = 1; i <= 50; ++i)
        m_side.linjer[i] = QStringLiteral("%1").arg(ovre ? i + 50 : i, 2, 10, QLatin1Char('0'));
    m_rad = v > 50 ? int(v - 50) : (v <= 0 ? 50 : int(v));
    m_side.forste = ringtekst;
}

std::optional<Ringlisteside> Ringlistebygger::legg(const QString &ordning, const QString &identnum,
                                                   const QString &linje)
{
    const QString ringtekst = ordning + QLatin1Char(' ') + identnum;
    std::optional<Ringlisteside> ferdigSide;
    if (!m_aktiv) {
        m_aktiv = true;
        startSide(ringtekst);
    } else {
        // The row moves on before the test, so a run that passes the end of its block shows up as
        // row 51. After the ring ending in 50, the one ending in 51 starts a new page at row 1. A
        // repeated ring gets no exception here, unlike in Brukteruner::legg.
        ++m_rad;
        // A number that gains a digit gives a longer text than any stored form: a new page.
        const bool etterfolger =
            ordning == m_side.siste.left(3) && identnum == NesteEllerForrigeRing(m_forrigeIdent, QStringLiteral("+"));
        if (!etterfolger || m_rad > 50) {
            // The finished page must be copied before startSide, which overwrites the rows and the
            // first ring of the same object.
            ferdigSide = m_side;
            startSide(ringtekst);
        }
    }
    // m_rad is already right here, set by startSide for a new page or by the step above for a
    // continued one.
    m_side.linjer[m_rad] = linje;
    m_side.siste = ringtekst;
    m_forrigeIdent = identnum;
    return ferdigSide;
}

std::optional<Ringlisteside> Ringlistebygger::ferdig()
{
    if (!m_aktiv)
        return std::nullopt;
    // Clearing the flag makes a second call return nothing and lets a later record start a fresh
    // page.
    m_aktiv = false;
    return m_side;
}

namespace {

// Turns a stored 2004-05-07 into 07.05.2004. Text that LesDato rejects is passed on unchanged, so
// an odd value stays visible in the list.
QString dato(const QString &lagret)
{
    int a, m, d;
    if (!LesDato(lagret, a, m, d))
        return lagret;
    return QStringLiteral("%1.%2.%3")
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(a, 4, 10, QLatin1Char('0'));
}

// The look-ups of the list lines, each code once per job.
class Oppslag {
public:
    QString art(const QString &k)
    {
        return hent(m_art, k, [](const QString &x) { return ArtsnavnFraEUNr(x, Spraak); });
    }
    QString kjonn(const QString &k)
    {
        return hent(m_kjonn, k, [](const QString &x) { return KjønnTekst(x, Spraak); });
    }
    QString alder(const QString &k)
    {
        return hent(m_alder, k, [](const QString &x) { return AlderTekst(x, Spraak); });
    }
    QString fylke(const QString &k)
    {
        return hent(m_fylke, k, [](const QString &x) { return FylkeFraStedkode(x); });
    }
    QString kommune(const QString &k)
    {
        return hent(m_kommune, k, [](const QString &x) { return KommuneFraStedkode(x); });
    }

private:
    // Calls the look-up the first time a code is met and answers from the map after that, empty
    // results included. The key is the code alone, not the language, so an object should not
    // outlive a change of Spraak; both users create one per job.
    template <typename F> QString hent(QHash<QString, QString> &m, const QString &k, F f)
    {
        auto it = m.constFind(k);
        if (it == m.constEnd())
            it = m.insert(k, f(k));
        return *it;
    }
    // Separate maps are needed because the same code text can occur in several fields with
    // different meanings.
    QHash<QString, QString> m_art, m_kjonn, m_alder, m_fylke, m_kommune;
};

// Column positions of a row source, found by name once.
class Felter {
public:
    explicit Felter(const db::Strom &s) : m_s(s) {}
    // Reads from the row the stream stands on, so the values change with each rader.next() while
    // the positions found earlier are reused.
    QString operator()(felt::Kolonne k)
    {
        auto it = m_pos.constFind(k);
        if (it == m_pos.constEnd())
            it = m_pos.insert(k, m_s.kolonne(felt::Navn(k)));
        return m_s.text(*it);
    }

private:
    // Held by reference: the stream must live longer than this object.
    const db::Strom &m_s;
    QHash<int, int> m_pos;
};

// Has to name every field that the printing loop asks Felter for; a new field in the printed line
// needs its column here as well.
constexpr char Ringlistekolonner[] = "EUScheme, EUIdentnum, EUSpeciesP, EUSexP, EUAgeP, EUDate, NOPlace, "
                                     "EUPLaceCode, EUCoordinates, EUAccCoordinates, NOGroup, NOLicense";

}  // namespace

Utfall SkrivMerkelisterTilSkriver(db::Strom &rader)
{
    print::Printer &p = print::ThePrinter();
    // The printer's font belongs to its other users: set it back afterwards.
    const QString navn = p.FontName;
    const double storrelse = p.FontSize;
    const bool fet = p.FontBold, kursiv = p.FontItalic, understrek = p.FontUnderline;
    // Runs on every way out of the function, including the rethrown database error.
    const auto tilbake = qScopeGuard([&] {
        p.FontName = navn;
        p.FontSize = storrelse;
        p.FontBold = fet;
        p.FontItalic = kursiv;
        p.FontUnderline = understrek;
    });
    Utfall utfall;
    Felter f(rader);
    Oppslag o;
    int side = 0;
    const auto skriv = [&](const Ringlisteside &s, bool siste) {
        Listeside l;
        const QDateTime na = QDateTime::currentDateTime();
        const QString fra = FjernPunktum(s.forste) + QStringLiteral(" - ") + FjernPunktum(s.siste);
        // Counted before use, so the first page is number 1 and SkrivListeside gets false for it
        // and true for the later ones.
        ++side;
        if (siste) {
            l.stempel = T(QStringLiteral("Utskrift fra Tjeldbok")) + QStringLiteral(" (") +
                        na.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" kl. ") +
                        na.toString(QStringLiteral("HH:mm:ss")) + QLatin1Char(')');
            l.sidetekst = T(QStringLiteral("Side")) + QStringLiteral("  ") + QString::number(side);
            l.tittel = T(QStringLiteral("RingSerie")) + QStringLiteral(": ") + fra;
        } else {
            l.stempel = Utskriftsstempel(na);
            l.sidetekst = Sidetekst(side);
            l.tittel = QStringLiteral("RingSerie: ") + fra;
        }
        l.linjer = s.linjer;
        l.linjestorrelse = 8;
        l.fetForste = true;
        SkrivListeside(p, l, side > 1);
    };
    try {
        Ringlistebygger b;
        while (rader.next()) {
            const QString ident = f(felt::EUIdentnum);
            // The line opens with the same two digits as the bare number it replaces. Names are
            // cut or padded to fixed widths, so a species name of 20 characters loses its last 5;
            // the codes after the place are not padded.
            const QString linje =
                ident.right(2) + QStringLiteral("  ") + Venstrefelt(o.art(f(felt::EUSpeciesP)), 15) + QLatin1Char(' ') +
                Venstrefelt(o.kjonn(f(felt::EUSexP)), 6) + QLatin1Char(' ') + Venstrefelt(o.alder(f(felt::EUAgeP)), 6) +
                QLatin1Char(' ') + dato(f(felt::EUDate)) + QLatin1Char(' ') + Venstrefelt(f(felt::NOPlace), 20) +
                QLatin1Char(' ') + f(felt::EUPLaceCode) + QLatin1Char(' ') + f(felt::EUCoordinates) + QLatin1Char(' ') +
                f(felt::EUAccCoordinates) + QLatin1Char(' ') + f(felt::NOGroup) + QLatin1Char(' ') + f(felt::NOLicense);
            // A page comes back here just when a further record has started another, so it cannot
            // be the last one. The last comes from ferdig() after the loop.
            if (const auto s = b.legg(f(felt::EUScheme), ident, linje))
                skriv(*s, false);
        }
        if (const auto s = b.ferdig())
            skriv(*s, true);
        // With no rows no page was made and EndDoc is skipped. A false result becomes an exception
        // so that it ends in the same printer message as other failures.
        if (side > 0 && !p.EndDoc())
            throw std::runtime_error("printer");
    } catch (const db::DbError &) {
        // A failing read goes to the caller's guard; what was printed stays.
        p.EndDoc();
        // Passed on so that a read error is not reported as printer trouble.
        throw;
    } catch (const std::runtime_error &) {
        // The pages done so far stay printed.
        p.EndDoc();
        utfall = Utfall::mislykket(T(QStringLiteral("Det har oppstått et kommunikasjonsproblem med skriveren.")),
                                   msg::vbInformation);
    }
    return utfall;
}

Utfall SkrivMerkelisterTilSkriver(const Utvalg &u, const QString &rekkefolge)
{
    db::Strom s = u.sporring(QLatin1String(Ringlistekolonner), rekkefolge).strom(cnRingdata);
    return SkrivMerkelisterTilSkriver(s);
}

qint64 SkrivMerkelinjer(QIODevice &ut, db::Strom &rader)
{
    Felter f(rader);
    Oppslag o;
    qint64 n = 0;
    while (rader.next()) {
        const QString sted = f(felt::EUPLaceCode);
        // The order of this list is the order of the values in the file. The place code itself is
        // not written; it yields two values, county and municipality, so 17 columns give 18
        // values.
        const QStringList verdier{f(felt::EUScheme),
                                  FjernPunktum(f(felt::EUIdentnum)),
                                  o.art(f(felt::EUSpeciesP)),
                                  o.kjonn(f(felt::EUSexP)),
                                  o.alder(f(felt::EUAgeP)),
                                  f(felt::EUStatus),
                                  f(felt::EUBroodSize),
                                  f(felt::EUPullusAge),
                                  f(felt::EUAccPullusAge),
                                  dato(f(felt::EUDate)),
                                  f(felt::EUTime),
                                  f(felt::NOPlace),
                                  o.fylke(sted),
                                  o.kommune(sted),
                                  f(felt::EUCoordinates),
                                  f(felt::EUAccCoordinates),
                                  f(felt::EUBiometrical),
                                  f(felt::Free)};
        QStringList enLinje;  // a record never spans two lines
        for (const QString &v : verdier)
            enLinje << Linjeverdi(v);
        const QByteArray linje = tilAnsi(enLinje.join(QLatin1Char(' '))) + "\r\n";
        // Both sides count bytes after the conversion, so a partly written line is treated as a
        // failure too.
        if (ut.write(linje) != linje.size())
            throw std::runtime_error("write");
        ++n;
    }
    return n;
}

Utfall SkrivMerkedataTilFil(const Utvalg &u, const QString &fil, const QString &rekkefolge)
{
    if (fil.isEmpty())
        return Utfall::stoppet();
    // Built in advance because a failed opening, writing and completion all report it.
    const Utfall feil =
        Utfall::mislykket(T(QStringLiteral("Fila kunne ikke skrives:")) + QLatin1Char(' ') + fil, msg::vbExclamation);
    // QSaveFile writes to a temporary file and replaces the target on commit, which is why a
    // failure halfway leaves the earlier file alone.
    QSaveFile ut(fil);
    if (!ÅpneLagring(ut))
        return feil;
    qint64 n = 0;
    try {
        // Must select every column SkrivMerkelinjer reads. The query runs after the file has been
        // opened, so a file that cannot be written costs no reading.
        db::Strom s = u.sporring(QStringLiteral("EUScheme, EUIdentnum, EUSpeciesP, EUSexP, EUAgeP, EUStatus, "
                                                "EUBroodSize, EUPullusAge, EUAccPullusAge, EUDate, EUTime, NOPlace, "
                                                "EUPLaceCode, EUCoordinates, EUAccCoordinates, EUBiometrical, Free"),
                                 rekkefolge)
                          .strom(cnRingdata);
        n = SkrivMerkelinjer(ut, s);
    } catch (const db::DbError &) {
        throw;  // the save file is dropped, an earlier file stays
    } catch (const std::runtime_error &) {
        ut.cancelWriting();
        return feil;
    }
    // Buffered data may fail as late as this, so the count n is reported only after this step. An
    // empty reason means success; any other is added in parentheses.
    if (const QString aarsak = FullførLagring(ut); !aarsak.isEmpty())
        return Utfall::mislykket(feil.tekst + QStringLiteral(" (") + aarsak + QLatin1Char(')'), msg::vbExclamation);
    const QString tekst = T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(n) +
                          QLatin1Char(' ') + T(QStringLiteral("forekomster til fila")) + QLatin1Char(' ') + fil;
    SkrivTilLoggfil(tekst);
    return Utfall::ferdig(tekst, fil);
}

}  // namespace tj
