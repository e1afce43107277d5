/*
 * Turns one of five fixed choices into a text file of ringing rows, and in a second stage mails
 * that file and marks its rows as reported. The choice gives a query text that both the count and
 * the file are built on, so the two select by the same condition. Rows are streamed one at a time
 * and become either a TBE line or a list line. Their keys are collected on the way, and
 * SendDataeksport needs them once SkrivDataeksport has succeeded.
 */
#include "toolbox/Dataeksport.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "exchange/Rapportering.h"
#include "exchange/TBE.h"
#include "places/Stedkode.h"
#include "platform/db/Strom.h"

#include <QHash>

namespace tj {

namespace {

// Each text ends in a blank because DataeksportSql appends "order by" directly. Each also starts
// with exactly "Select *", which TellDataeksport replaces with a count; another spelling there
// would leave the count query unchanged.
QString velg(Dataeksport valg)
{
    switch (valg) {
    case Dataeksport::Merkinger2005:
    case Dataeksport::Liste2005:
        return QStringLiteral("Select * from ringingdata where val(EUMetalRi) < 4 and year(EUDate) = 2005 ");
    case Dataeksport::Merkinger2006:
    case Dataeksport::Liste2006:
        return QStringLiteral("Select * from ringingdata where val(EUMetalRi) < 4 and year(EUDate) = 2006 ");
    case Dataeksport::Alle: break;
    }
    return QStringLiteral("Select * from RingingData ");
}

// The look-ups of the list line, once per code and file.
class Oppslag {
public:
    QString operator()(int hva, const QString &kode)
    {
        // Each kind of look-up has its own table, since the same code may stand for different
        // things in two kinds. The array has five places, so `hva` must stay within 0 to 4.
        QHash<QString, QString> &h = m_kjent[hva];
        auto it = h.constFind(kode);
        if (it == h.constEnd()) {
            QString s;
            switch (hva) {
            case 0: s = ArtsnavnFraEUNr(kode, Spraak); break;
            case 1: s = KjønnTekst(kode, Spraak); break;
            case 2: s = AlderTekst(kode, Spraak); break;
            case 3: s = FylkeFraStedkode(kode); break;
            default: s = KommuneFraStedkode(kode); break;
            }
            it = h.insert(kode, s);
        }
        return *it;
    }

private:
    QHash<QString, QString> m_kjent[5];
};

// The columns the ring list reads.
constexpr felt::Kolonne Listekolonner[] = {
    felt::EUScheme,    felt::EUIdentnum,    felt::EUSpeciesP,       felt::EUSexP,        felt::EUAgeP, felt::EUStatus,
    felt::EUBroodSize, felt::EUPullusAge,   felt::EUAccPullusAge,   felt::EUDate,        felt::EUTime, felt::NOPlace,
    felt::EUPLaceCode, felt::EUCoordinates, felt::EUAccCoordinates, felt::EUBiometrical, felt::Free};

QString listelinje(const Ringingrad &rad, Oppslag &oppslag)
{
    const auto t = [&](felt::Kolonne k) { return rad.tekst(k); };
    const auto slag = [&](int hva, felt::Kolonne k) {
        // Only a null value skips the look-up; an empty but non-null code is still looked up.
        return rad.verdi(k).isNull() ? QString() : oppslag(hva, rad.tekst(k));
    };
    QStringList l{t(felt::EUScheme),
                  FjernPunktum(t(felt::EUIdentnum)),
                  slag(0, felt::EUSpeciesP),
                  slag(1, felt::EUSexP),
                  slag(2, felt::EUAgeP),
                  t(felt::EUStatus),
                  t(felt::EUBroodSize),
                  t(felt::EUPullusAge),
                  t(felt::EUAccPullusAge),
                  Datotekst(rad.verdi(felt::EUDate), QStringLiteral("dd.MM.yyyy")),
                  t(felt::EUTime),
                  t(felt::NOPlace),
                  slag(3, felt::EUPLaceCode),
                  slag(4, felt::EUPLaceCode),
                  t(felt::EUCoordinates),
                  t(felt::EUAccCoordinates),
                  t(felt::EUBiometrical),
                  t(felt::Free)};
    // One record a line: a line break inside a value is a blank.
    QString linje = l.join(QLatin1Char(' '));
    // The pair goes first so that it becomes one blank: "a\r\nb" gives "a b", whereas replacing
    // the single characters first would give two.
    linje.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    linje.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return linje;
}

}  // namespace

bool ErTBEEksport(Dataeksport valg)
{
    return valg == Dataeksport::Merkinger2005 || valg == Dataeksport::Merkinger2006 || valg == Dataeksport::Alle;
}

QString DataeksportSql(Dataeksport valg) { return velg(valg) + QStringLiteral("order by EuScheme, EUIdentNum, ID"); }

qint64 TellDataeksport(Dataeksport valg)
{
    return cnRingdata.Scalar(QString(velg(valg)).replace(QStringLiteral("Select *"), QStringLiteral("Select count(*)")))
        .toLongLong();
}

QString TBE45Linje(const Ringingrad &rad)
{
    QString linje;
    // The order of the enumerators is the order of the values in the line, so moving or inserting
    // a column between these two changes the file format.
    for (int k = felt::EUScheme; k <= felt::NOCatchingsite; ++k) {
        const auto kolonne = static_cast<felt::Kolonne>(k);
        // The finder is not exported: its place stays empty.
        if (kolonne != felt::NORingerFinder) {
            const QVariant v = rad.verdi(kolonne);
            linje +=
                Feltverdi(felt::felt(kolonne).tbeForm == felt::Form::Dato ? Datotekst(v, QStringLiteral("dd.MM.yyyy"))
                                                                          : db::Tekst(v));
        }
        // Written for the skipped column too; otherwise all later values would move one place to
        // the left.
        linje += QLatin1Char(';');
    }
    return linje;
}

// Starts with empty look-up tables at each call, so nothing is remembered between lines; the file
// writer shares one Oppslag over all its rows instead.
QString Datalistelinje(const Ringingrad &rad)
{
    Oppslag o;
    return listelinje(rad, o);
}

Dataeksportresultat SkrivDataeksport(Dataeksport valg, const QString &path, const Eksportfremdrift &fremdrift)
{
    Dataeksportresultat r;
    const bool tbe = ErTBEEksport(valg);
    const Eksportutfall u = SkrivHelFil(path, [&](QIODevice &ut) {
        Eksportutfall e;
        // An exception is turned into a number and a text within the callback. `hel` is set only
        // after the last row, so an error, a stop or an empty result all leave it false.
        try {
            db::Strom rader(cnRingdata, DataeksportSql(valg));
            Ringingrad::Leser leser(rader, true);
            if (!tbe) {
                // A column that listelinje starts to use must also be added to Listekolonner, as
                // the reader is told to read just those for a ring list.
                std::bitset<felt::AntallKolonner> brukt;
                for (const felt::Kolonne k : Listekolonner)
                    brukt.set(k);
                leser.lesBare(brukt);
            }
            Oppslag oppslag;
            while (rader.next()) {
                const Ringingrad rad = leser.les();
                SkrivLinje(ut, tbe ? TBE45Linje(rad) : listelinje(rad, oppslag));
                r.skrevet << rad.id();
                ++e.antall;
                ++e.linjer;
                // Asked after the row is written and counted; the answer false ends the export as
                // interrupted. The total is passed as 0, so the callback gets only the running
                // count.
                if (fremdrift && !fremdrift(e.antall, 0)) {
                    e.avbrutt = true;
                    return e;
                }
            }
            if (e.antall == 0) {
                e.tom = true;
                e.feil = T(QStringLiteral("Ingen poster å eksportere"));
                return e;
            }
            e.hel = true;
        } catch (const std::exception &x) {
            e.feilnummer = Feilnummer(x);
            e.feil = Feilbeskrivelse(x);
        }
        return e;
    });
    if (!u.hel) {
        // The keys were gathered while writing, before the outcome was known. They are dropped
        // here so that no row can be marked reported on the strength of a file that was not
        // completed.
        r.skrevet.clear();
        r.jobb = IkkeSkrevet(u, QStringLiteral("frm_DataEksport"));
        return r;
    }
    const QString tekst = T(QStringLiteral("Det ble skrevet")) + QLatin1Char(' ') + QString::number(u.antall) +
                          QLatin1Char(' ') + T(QStringLiteral("merkinger til fila")) + QLatin1Char(' ') + path;
    r.jobb = {Utfall::ferdig(tekst, path), u.antall, {}};
    return r;
}

Utfall SendDataeksport(const QString &path, const QList<QVariant> &skrevet, const Sporsmal &spor)
{
    const Utfall sendt = SendTBEFilMedEpost(path, skrevet.size());
    if (sendt.erFeil())
        Spor(spor, sendt.tekst, sendt.knapper);
    // Also reached after the error message above: a failed sending thus gives two messages, a
    // stopped one only this. The file is kept, and the result is "stopped" in both cases.
    if (!sendt) {
        Spor(spor,
             T(QStringLiteral("Postene er ikke merket som rapportert. Fila er lagret som")) + QLatin1Char(' ') + path +
                 QLatin1Char('.'),
             msg::vbInformation);
        return Utfall::stoppet();
    }
    // Must come after the sending, since this is what makes the rows count as reported.
    MerkRapportert(skrevet);
    SkrivTilLoggfil(T(QStringLiteral("Totalt")) + QLatin1Char(' ') + QString::number(skrevet.size()) +
                    QLatin1Char(' ') + T(QStringLiteral("forekomster skrevet til TBE-fila")) + QLatin1Char(' ') + path +
                    QLatin1Char(' ') + T(QStringLiteral("ble registrert som rapportert.")));
    Spor(spor, T(QStringLiteral("Fila ble sendt til sentralen.")), msg::vbInformation);
    return sendt;
}

}  // namespace tj
