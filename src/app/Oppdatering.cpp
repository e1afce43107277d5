#include "app/Oppdatering.h"

#include "app/Databasefiler.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "common/Vedlikehold.h"
#include "platform/db/Strom.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace tj::app {

namespace {

// Downloads into `fil` (replaced); a failed or cancelled download leaves no file.
net::Resultat last(const QString &adresse, const QString &fil, const net::Nedlasting &valg,
                   const net::Fremdrift &fremdrift)
{
    QFile ut(fil);
    net::Resultat r;
    if (!ut.open(QIODevice::WriteOnly | QIODevice::Truncate, BareEier)) {
        r.feil = ut.errorString();
        return r;
    }
    ut.setPermissions(BareEier);
    r = net::hent(adresse, ut, valg, fremdrift);
    ut.close();
    if (!r.ok)
        QFile::remove(fil);
    return r;
}

// A download of a database file that is not taken in, with what opening it made beside it.
void fjernNedlasting(const QString &ned)
{
    QFile::remove(ned);
    for (const char *logg : {"-wal", "-shm", "-journal"})
        QFile::remove(ned + QLatin1String(logg));
}

// A line of the national table: scheme, ring, species, date of ringing and the codes, then
// optionally a weight and a wing length, at their fixed columns. Checked by hand: a table has
// more than a million lines.
bool erTabellinje(const QByteArray &l)
{
    if (l.size() != 43 && l.size() != 48 && l.size() != 52)
        return false;
    const auto siffer = [&](qsizetype i) { return l.at(i) >= '0' && l.at(i) <= '9'; };
    const auto tall = [&](qsizetype fra, qsizetype til) {
        int n = 0;
        for (qsizetype i = fra; i < til; ++i)
            if (siffer(i) || l.at(i) == '.' || l.at(i) == ',')
                n = 1;
            else if (l.at(i) != ' ' || n)  // blanks only on the left of a number
                return false;
        return true;
    };
    const auto verdi = [&](qsizetype fra, qsizetype n) {
        int v = 0;
        for (qsizetype i = fra; i < fra + n; ++i) {
            if (!siffer(i))
                return -1;
            v = v * 10 + (l.at(i) - '0');
        }
        return v;
    };
    for (qsizetype i = 0; i < 3; ++i)
        if (l.at(i) < 'A' || l.at(i) > 'Z')
            return false;
    if (verdi(13, 5) < 0 || l.at(20) != '.' || l.at(23) != '.')
        return false;
    const int dag = verdi(18, 2), maaned = verdi(21, 2), aar = verdi(24, 4);
    return dag >= 0 && maaned >= 0 && aar >= 0 && QDate::isValid(aar, maaned, dag) &&
           tall(43, std::min<qsizetype>(48, l.size())) && tall(48, l.size());
}

// A small file of the update server; a failure is written to the log (none when no server is
// set, which also gives a result without a reply code).
net::Resultat hentLiten(const QString &navn, const net::Nedlasting &valg, QByteArray &ut)
{
    const QString adresse = Oppdateringsadresse(navn);
    if (adresse.isEmpty())
        return {};
    const net::Resultat r = net::hentTekst(adresse, ut, valg);
    if (!r.ok)
        SkrivTilLoggfil(QStringLiteral("Fikk ikke hentet %1 fra oppdateringsserveren: ").arg(navn) + r.feil);
    return r;
}

QByteArray utenLinjeslutt(QByteArray l)
{
    while (l.endsWith('\n') || l.endsWith('\r'))
        l.chop(1);
    return l;
}

}  // namespace

QString Oppdateringsadresse(const QString &fil)
{
    QString server = settings::text(QLatin1String(settings::OppdateringServer)).trimmed();
    if (server.isEmpty())
        return {};
    if (!server.contains(QStringLiteral("://")))
        server.prepend(QStringLiteral("http://"));
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server + QLatin1Char('/') + fil;
}

QList<Versjonslinje> LesVersjoner(const QString &tekst)
{
    QList<Versjonslinje> ut;
    for (const QString &linje : tekst.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QStringList deler = linje.split(QLatin1Char(';'));
        if (deler.size() < 2 || deler.at(0).trimmed().isEmpty())
            continue;
        ut << Versjonslinje{deler.at(0).trimmed(), deler.at(1).trimmed(),
                            deler.mid(2).join(QLatin1Char(';')).trimmed()};
    }
    return ut;
}

int SammenlignVersjoner(const QString &a, const QString &b)
{
    const QStringList x = a.split(QLatin1Char('.')), y = b.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const int u = x.value(i).toInt(), v = y.value(i).toInt();
        if (u != v)
            return u < v ? -1 : 1;
    }
    return 0;
}

std::optional<Versjonslinje> NyereVersjon(const QList<Versjonslinje> &linjer, const QString &versjon)
{
    std::optional<Versjonslinje> nyeste;
    for (const Versjonslinje &l : linjer)
        if (SammenlignVersjoner(l.versjon, versjon) > 0 &&
            (!nyeste || SammenlignVersjoner(l.versjon, nyeste->versjon) > 0))
            nyeste = l;
    return nyeste;
}

bool HentInformasjon(const net::Nedlasting &valg)
{
    QByteArray ny;
    if (!hentLiten(QStringLiteral("Info.txt"), valg, ny))
        return false;
    const QString fil = iProgrammappa(QStringLiteral("Info.txt"));
    QFile gammel(fil);
    if (ny.trimmed().isEmpty() || (gammel.open(QIODevice::ReadOnly) && gammel.readAll() == ny))
        return false;
    gammel.close();
    return SkrivHeleFila(fil, ny).ok();
}

bool SjekkSentralen(const std::function<void(const QString &tekst)> &fortell, const net::Nedlasting &valg)
{
    QByteArray liste;
    const net::Resultat r = hentLiten(QStringLiteral("versjoner.txt"), valg, liste);
    // Off line or a server away: the program works on without it, and does not wait twice. A
    // server that answered without the list may still have news.
    if (!r && r.svarkode == 0)
        return false;
    const std::optional<Versjonslinje> nyere =
        r ? NyereVersjon(LesVersjoner(fraFilbytes(liste)), Versjon) : std::optional<Versjonslinje>();
    const QString varslet = settings::text(QLatin1String(settings::OppdateringVarslet));
    if (nyere && (varslet.isEmpty() || SammenlignVersjoner(nyere->versjon, varslet) > 0)) {
        if (fortell)
            fortell(T(QStringLiteral("Det finnes en ny versjon av Tjeldbok:")) + QLatin1Char(' ') + nyere->versjon +
                    (nyere->dato.isEmpty() ? QString() : QStringLiteral(" (") + nyere->dato + QLatin1Char(')')) +
                    (nyere->tekst.isEmpty() ? QString() : QStringLiteral("\n\n") + nyere->tekst));
        settings::setValue(QLatin1String(settings::OppdateringVarslet), nyere->versjon);
        settings::sync();
    }
    return HentInformasjon(valg);
}

std::optional<Informasjon> LesInformasjon()
{
    QStringList linjer;
    if (!lesLinjer(iProgrammappa(QStringLiteral("Info.txt")), linjer) || linjer.isEmpty())
        return std::nullopt;
    Informasjon info;
    info.tittel = linjer.takeFirst().trimmed();
    info.linjer = linjer;
    return info;
}

QString IngenOppdateringsserver()
{
    return T(QStringLiteral("Ingen oppdateringsserver er angitt i innstillingene.")) + QLatin1Char(' ') +
           T(QStringLiteral("Skriv adressen til sentralens oppdateringsserver som %1 i innstillingsfila %2."))
               .arg(QLatin1String(settings::OppdateringServer), QDir::toNativeSeparators(settings::filePath()));
}

Utfall HentBasisdata(const net::Nedlasting &valg, const net::Fremdrift &fremdrift)
{
    const QString adresse = Oppdateringsadresse(QStringLiteral("basisdata.db"));
    if (adresse.isEmpty())
        return Utfall::mislykket(IngenOppdateringsserver());
    const QString fil = iProgrammappa(QStringLiteral("Basisdata.db"));
    const QString ned = iProgrammappa(QStringLiteral("basisdata.db.ned"));
    const net::Resultat r = last(adresse, ned, valg, fremdrift);
    if (r.avbrutt)
        return Utfall::stoppet();
    const QString grunn = r.ok ? SjekkDatabasefil(ned, QStringLiteral("Basisdata")) : r.feil;
    if (!grunn.isEmpty()) {
        fjernNedlasting(ned);
        return Utfall::mislykket(
            T(QStringLiteral("Basisdataene fra sentralen ble ikke tatt i bruk, de gamle er beholdt.")) +
            QLatin1Char('\n') + grunn);
    }
    try {
        if (cnBasisdata.isServer()) {
            // The same tables, replaced inside one transaction: all of them or none.
            db::Connection d = db::Connection::openSqliteReadOnly(ned, QStringLiteral("tj_basisdata_ned"));
            try {
                db::Transaction t(cnBasisdata);
                const auto tabeller = Skjematabeller(QStringLiteral("Basisdata"));
                for (const auto &[tabell, kolonner] : tabeller) {
                    QList<QVariantList> rader;
                    for (db::Strom q(
                             d, QStringLiteral("SELECT %1 FROM %2").arg(kolonner.join(QStringLiteral(", ")), tabell));
                         q.next();) {
                        QVariantList v;
                        for (int i = 0; i < kolonner.size(); ++i)
                            v << q.value(i);
                        rader << v;
                    }
                    // Emptied by TRUNCATE, the table is new storage: the rows keep the file's order,
                    // which the code lists rely on.
                    cnBasisdata.Execute(QStringLiteral("TRUNCATE TABLE ") + tabell);
                    cnBasisdata.LoadRows(tabell, kolonner, rader);
                }
                flyttTellere(cnBasisdata, tabeller);
                t.commit();
            } catch (...) {
                d.Close();
                throw;
            }
            d.Close();
            fjernNedlasting(ned);
        } else {
            // The old file stays beside until the new one has opened.
            const QString gammel = fil + QStringLiteral(".gammel");
            const auto apneBasisdata = [] {
                cnBasisdata = apneDatabase(QStringLiteral("Basisdata"), QStringLiteral("cnBasisdata"), false);
            };
            cnBasisdata.Close();
            if (!FlyttDatabasefil(fil, gammel)) {
                apneBasisdata();
                throw Feil(75, QStringLiteral("Kan ikke flytte ") + fil);
            }
            QFile::setPermissions(ned, BareEier);
            try {
                // Checked and closed: its logs were taken away, any left go with it.
                if (!FlyttDatabasefil(ned, fil))
                    throw Feil(75, QStringLiteral("Kan ikke flytte inn ") + fil);
                apneBasisdata();
            } catch (...) {
                cnBasisdata.Close();
                fjernNedlasting(ned);
                FlyttDatabasefil(gammel, fil);
                apneBasisdata();
                throw;
            }
            for (const char *logg : {"", "-wal", "-shm", "-journal"})
                QFile::remove(gammel + QLatin1String(logg));
        }
    } catch (...) {
        fjernNedlasting(ned);
        throw;
    }
    // The new file is in; a failing upgrade of it is what the window tells.
    const Utfall rettet = RettOgOppgraderDatabaser();
    SkrivTilLoggfil(QStringLiteral("Basisdata hentet fra sentralen"));
    return rettet ? Utfall::ferdig(T(QStringLiteral("Basisdataene er oppdatert."))) : rettet;
}

QString SjekkNorgestabell(const QString &fil, qint64 minste)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || f.size() < minste)
        return T(QStringLiteral("Filen er for liten"));
    // Every line: a table cut or spoilt in the middle is as useless as one cut at the end.
    qint64 nr = 0;
    while (!f.atEnd()) {
        const QByteArray linje = utenLinjeslutt(f.readLine(200));
        ++nr;
        if (!erTabellinje(linje))
            return T(QStringLiteral("Linjene har ikke Norgestabellens faste bredde"));
    }
    return nr == 0 ? T(QStringLiteral("Filen er for liten")) : QString();
}

Utfall HentNorgestabell(qint64 minste, const net::Nedlasting &valg, const net::Fremdrift &fremdrift)
{
    const QString adresse = Oppdateringsadresse(QStringLiteral("Norge.TBN"));
    if (adresse.isEmpty())
        return Utfall::mislykket(IngenOppdateringsserver());
    const QString fil = iProgrammappa(QStringLiteral("Norge.TBN"));
    const QString temp = iProgrammappa(QStringLiteral("Temp.TBN"));
    const QString ned = iProgrammappa(QStringLiteral("Norge.TBN.ned"));
    const net::Resultat r = last(adresse, ned, valg, fremdrift);
    if (r.avbrutt)
        return Utfall::stoppet();
    QString grunn = r.ok ? SjekkNorgestabell(ned, minste) : r.feil;
    // A server that sends no length and stops early at a line end gives a file that passes
    // every line: only its size tells, since the national table only grows.
    const qint64 ny = QFileInfo(ned).size(), gammel = QFileInfo(fil).size();
    if (grunn.isEmpty() && QFileInfo::exists(fil) && ny < gammel)
        grunn =
            T(QStringLiteral("Den nye tabellen er mindre enn den som er i bruk (%1 mot %2 byte).")).arg(ny).arg(gammel);
    if (grunn.isEmpty()) {
        // The old table waits as Temp.TBN until the new one is in place.
        QFile::remove(temp);
        const bool hadde = QFile::exists(fil);
        if (hadde && !QFile::rename(fil, temp))
            grunn = QStringLiteral("Kan ikke flytte ") + fil;
        else if (!QFile::rename(ned, fil)) {
            grunn = QStringLiteral("Kan ikke flytte inn ") + fil;
            if (hadde)
                QFile::rename(temp, fil);
        }
        QFile::remove(temp);
    }
    QFile::remove(ned);
    if (!grunn.isEmpty())
        return Utfall::mislykket(T(QStringLiteral("Nedlastingen av Norgestabellen mislyktes.")) + QLatin1Char('\n') +
                                 grunn);
    SkrivTilLoggfil(QStringLiteral("Norgestabellen hentet fra sentralen"));
    return Utfall::ferdig();
}

}  // namespace tj::app
