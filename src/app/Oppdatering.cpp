#include "app/Oppdatering.h"

#include "app/Databasefiler.h"
#include "app/ProgramFolder.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "common/Tekstfil.h"
#include "common/Vedlikehold.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace tj::app {

namespace {

// Downloads into `fil` (replaced); a failed or cancelled download leaves no file.
net::Resultat last(const QString &adresse, const QString &fil, const net::Nedlasting &valg, const QString &tekst)
{
    QFile ut(fil);
    net::Resultat r;
    if (!ut.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        r.feil = ut.errorString();
        return r;
    }
    {
        msg::Fremdrift fremdrift(tekst);
        r = net::hent(adresse, ut, valg, [&](qint64 f, qint64 t) { return fremdrift(f, t); });
    }
    ut.close();
    if (!r.ok)
        QFile::remove(fil);
    return r;
}

void ingenServer()
{
    msg::MsgBox(T(QStringLiteral("Ingen oppdateringsserver er angitt i innstillingene.")), msg::vbExclamation);
}

// A line of the national table: scheme, ring, species, date of ringing and the codes, then
// optionally a weight and a wing length, at their fixed columns.
bool erTabellinje(const QByteArray &l)
{
    static const QRegularExpression kode(QStringLiteral(R"(^[A-Z]{3}.{10}\d{5}$)"));
    // Blanks on the left of a number, or blanks only.
    static const QRegularExpression tall(QStringLiteral(R"(^ *[\d.,]*$)"));
    if (l.size() != 43 && l.size() != 48 && l.size() != 52)
        return false;
    const QString s = QString::fromLatin1(l);
    return kode.match(s.left(18)).hasMatch() &&
           QDate::fromString(s.mid(18, 10), QStringLiteral("dd.MM.yyyy")).isValid() &&
           tall.match(s.mid(43, 5)).hasMatch() && tall.match(s.mid(48, 4)).hasMatch();
}

// A small file of the update server; a failure is written to the log (none when no server is set).
bool hentLiten(const QString &navn, const net::Nedlasting &valg, QByteArray &ut)
{
    const QString adresse = Oppdateringsadresse(navn);
    if (adresse.isEmpty())
        return false;
    const net::Resultat r = net::hentTekst(adresse, ut, valg);
    if (!r.ok)
        SkrivTilLoggfil(QStringLiteral("Fikk ikke hentet %1 fra oppdateringsserveren: ").arg(navn) + r.feil);
    return r.ok;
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
    QSaveFile ut(fil);
    return ut.open(QIODevice::WriteOnly) && ut.write(ny) == ny.size() && ut.commit();
}

bool SjekkSentralen(const net::Nedlasting &valg)
{
    QByteArray liste;
    // Off line or a server away: the program works on without it, and does not wait twice.
    if (!hentLiten(QStringLiteral("versjoner.txt"), valg, liste))
        return false;
    const auto nyere = NyereVersjon(LesVersjoner(fraFilbytes(liste)), Versjon);
    const QString varslet = settings::text(QLatin1String(settings::OppdateringVarslet));
    if (nyere && (varslet.isEmpty() || SammenlignVersjoner(nyere->versjon, varslet) > 0)) {
        msg::MsgBox(T(QStringLiteral("Det finnes en ny versjon av Tjeldbok:")) + QLatin1Char(' ') + nyere->versjon +
                        (nyere->dato.isEmpty() ? QString() : QStringLiteral(" (") + nyere->dato + QLatin1Char(')')) +
                        (nyere->tekst.isEmpty() ? QString() : QStringLiteral("\n\n") + nyere->tekst),
                    msg::vbInformation);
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

bool HentBasisdata(const net::Nedlasting &valg)
{
    const QString adresse = Oppdateringsadresse(QStringLiteral("basisdata.db"));
    if (adresse.isEmpty()) {
        ingenServer();
        return false;
    }
    const QString fil = iProgrammappa(QStringLiteral("Basisdata.db"));
    const QString ned = iProgrammappa(QStringLiteral("basisdata.db.ned"));
    const net::Resultat r = last(adresse, ned, valg, T(QStringLiteral("Henter basisdata fra sentralen")));
    if (r.avbrutt)
        return false;
    const QString grunn = r.ok ? SjekkDatabasefil(ned, QStringLiteral("Basisdata")) : r.feil;
    if (!grunn.isEmpty()) {
        QFile::remove(ned);
        msg::MsgBox(T(QStringLiteral("Basisdataene fra sentralen ble ikke tatt i bruk, de gamle er beholdt.")) +
                        QLatin1Char('\n') + grunn,
                    msg::vbExclamation);
        return false;
    }
    int steg = 10;
    try {
        if (cnBasisdata.isServer()) {
            // The same tables, replaced inside one transaction: all of them or none.
            db::Connection d = db::Connection::openSqliteReadOnly(ned, QStringLiteral("tj_basisdata_ned"));
            try {
                db::Transaction t(cnBasisdata);
                const auto tabeller = Skjematabeller(QStringLiteral("Basisdata"));
                for (const auto &[tabell, kolonner] : tabeller) {
                    steg = 20;
                    QList<QVariantList> rader;
                    for (db::Strom q(
                             d, QStringLiteral("SELECT %1 FROM %2").arg(kolonner.join(QStringLiteral(", ")), tabell));
                         q.next();) {
                        QVariantList v;
                        for (int i = 0; i < kolonner.size(); ++i)
                            v << q.value(i);
                        rader << v;
                    }
                    steg = 30;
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
            QFile::remove(ned);
        } else {
            // The old file stays beside until the new one has opened.
            const QString gammel = fil + QStringLiteral(".gammel");
            const auto apneBasisdata = [] {
                cnBasisdata = apneDatabase(QStringLiteral("Basisdata"), QStringLiteral("cnBasisdata"), false);
            };
            steg = 40;
            cnBasisdata.Close();
            if (!FlyttDatabasefil(fil, gammel)) {
                apneBasisdata();
                throw Feil(75, QStringLiteral("Kan ikke flytte ") + fil);
            }
            QFile::setPermissions(ned, BareEier);
            try {
                if (!QFile::rename(ned, fil))
                    throw Feil(75, QStringLiteral("Kan ikke flytte inn ") + fil);
                steg = 50;
                apneBasisdata();
            } catch (...) {
                cnBasisdata.Close();
                QFile::remove(ned);
                FlyttDatabasefil(gammel, fil);
                apneBasisdata();
                throw;
            }
            for (const char *logg : {"", "-wal", "-shm", "-journal"})
                QFile::remove(gammel + QLatin1String(logg));
        }
    } catch (const std::exception &e) {
        QFile::remove(ned);
        VisStandardFeil(e, steg);
        return false;
    }
    VisUtfall(RettOgOppgraderDatabaser());
    SkrivTilLoggfil(QStringLiteral("Basisdata hentet fra sentralen"));
    msg::MsgBox(T(QStringLiteral("Basisdataene er oppdatert.")), msg::vbInformation);
    return true;
}

QString SjekkNorgestabell(const QString &fil, qint64 minste)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || f.size() < minste)
        return T(QStringLiteral("Filen er for liten"));
    const QByteArray forste = utenLinjeslutt(f.readLine(200));
    f.seek(std::max<qint64>(0, f.size() - 200));
    const QByteArray slutt = utenLinjeslutt(f.readAll());
    const QByteArray siste = slutt.mid(slutt.lastIndexOf('\n') + 1);
    if (!erTabellinje(forste) || !erTabellinje(siste))
        return T(QStringLiteral("Linjene har ikke Norgestabellens faste bredde"));
    return {};
}

bool HentNorgestabell(qint64 minste, const net::Nedlasting &valg)
{
    const QString adresse = Oppdateringsadresse(QStringLiteral("Norge.TBN"));
    if (adresse.isEmpty()) {
        ingenServer();
        return false;
    }
    const QString fil = iProgrammappa(QStringLiteral("Norge.TBN"));
    const QString temp = iProgrammappa(QStringLiteral("Temp.TBN"));
    const QString ned = iProgrammappa(QStringLiteral("Norge.TBN.ned"));
    const net::Resultat r = last(adresse, ned, valg, T(QStringLiteral("Henter Norgestabellen")));
    if (r.avbrutt)
        return false;
    QString grunn = r.ok ? SjekkNorgestabell(ned, minste) : r.feil;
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
    if (!grunn.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Nedlastingen av Norgestabellen mislyktes.")) + QLatin1Char('\n') + grunn,
                    msg::vbExclamation);
        return false;
    }
    SkrivTilLoggfil(QStringLiteral("Norgestabellen hentet fra sentralen"));
    return true;
}

}  // namespace tj::app
