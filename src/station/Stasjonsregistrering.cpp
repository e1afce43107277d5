/*
 * Checks a station record, stores it, and keeps the backup file and the next ring for each species
 * in step with what was stored. LagreStasjonsregistrering drives the storing: it refuses, writes
 * the rows, appends backup lines and then moves SisteRingnummer on, in that order. SisteRingForArt
 * later reads that table to offer a ring. The validator Stasjonsfeil is not called by the save, so
 * a caller runs it beforehand. The chosen backup path is the one piece of state held here.
 */
#include "station/Stasjonsregistrering.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Ringingrad.h"
#include "common/Tekstfil.h"
#include "entry/Merkedata.h"
#include "exchange/TBE.h"
#include "platform/msg/Dialogs.h"

#include <QDir>
#include <QFile>

namespace tj {

void SettStasjonsverdier(Registrering &r)
{
    r.identMet = QStringLiteral("A0");
    r.manipulert = QStringLiteral("N");
    r.flyttet = QStringLiteral("0");
    r.kullstorrelse = QStringLiteral("--");
    r.ungealder = QStringLiteral("--");
    r.ungealderNoyaktighet = QStringLiteral("0");
    r.forhold = QStringLiteral("8");
    // Depends on the species, so r.art must be set before this method is called.
    r.omstendigheter = r.art == QLatin1String("99999") ? QStringLiteral("99") : QStringLiteral("20");
    r.omstendigheterAntatt = QStringLiteral("0");
    r.datoNoyaktighet = QStringLiteral("0");
    r.ringmerkerNavn = QStringLiteral("");
}

QString StasjonensRapportomstendighet() { return QStringLiteral("Intentionally by man - other means"); }

// The columns an edit hands to the writer. LagreStasjonsregistrering works on a copy when it adds
// one more, so this shared list stays as built.
const QStringList &Stasjonskolonner()
{
    static const QStringList k = [] {
        using namespace felt;
        QStringList l;
        for (Kolonne c :
             {EUMetalRi, EUScheme, EUIdentnum, EUOtherMI, EUSpeciesP, EUCatchingMet, EUCatchingLur, EUSexP, EUAgeP,
              EUStatus, EUDate, EUTime, EUBiometrical, NOColorRing, Free, NOLicense, NOCatchingsite})
            l << Navn(c);
        return l;
    }();
    return k;
}

bool ErFangstplassenApen(int stasjon, const QString &plass)
{
    return cnStasjoner
               .Scalar(QStringLiteral("Select count(*) from Fangstperioder where Fangstplass = ? and Lukket is null "
                                      "and Fangstlokalitet = ?"),
                       {plass, stasjon})
               .toLongLong() > 0;
}

// Collects every fault instead of stopping at the first, so the user sees them all at once. An
// empty list means the record passed.
QStringList Stasjonsfeil(const Registrering &r, const Stasjonsgrunnlag &g)
{
    QStringList l = Ringmerkerfeil(r);
    if (g.nyMerking && Tekstverdi(r.metall) > 3)
        l << T(QStringLiteral("Ved nymerking kan ikke fuglen allerede ha ring. Da er det i tilfelle en kontroll."));
    if (r.gruppe.isEmpty())
        l << T(QStringLiteral("Du må oppgi en gruppe/stasjon for")) + QLatin1Char(' ') + r.lokalitet +
                 QStringLiteral(". ") + T(QStringLiteral("Trykk på lokalitetsnavnet og velg gruppe."));
    if (r.art == QLatin1String("99999") && !g.forsteValg)
        l << T(QStringLiteral("Ringen er mistet. Du kan kun endre dato, merker og gruppe."));
    if (r.kommentar.contains(QLatin1Char('\'')))
        l << T(QStringLiteral("Ikke lov å bruke tegnet ' i kommentarene."));
    static const QStringList reirmetoder{QStringLiteral("O"), QStringLiteral("R"), QStringLiteral("N"),
                                         QStringLiteral("H"), QStringLiteral("Z")};
    // Age "1" gets through only with one of the five catch methods above.
    if (r.alder == QLatin1String("1") && !reirmetoder.contains(r.fangstmetode))
        l << T(QStringLiteral("Det er ikke mulig å legge inn reirungemerkinger i dette skjemaet"));
    // A new ringing without a ring on its button.
    if (g.nyMerking && r.ring.trimmed().isEmpty())
        l << T(QStringLiteral("Det må angis et ringnummer"));
    if (g.fargemerket && !r.fargekode.startsWith(QLatin1Char(':')))
        l << T(QStringLiteral(
            "Fuglen skal være fargemerket. Du må angi en fargekode. Trykk på boksen under artsangivelsen."));
    l << Tomkodefeil(r);
    if (!ErGyldigDato(r.dato, g.idag, g.skilletegn))
        l << T(QStringLiteral("Feil i dato"));
    l << Tidsfeil(r.tid);
    const QString plass = r.fangstplass.trimmed();
    // No place, "-" and an edit skip the query; a stored record may well belong to a place closed
    // since. The trimmed text serves the tests only, and the query gets the place as it stands.
    if (!plass.isEmpty() && plass != QLatin1String("-") && !g.redigerer &&
        !ErFangstplassenApen(g.stasjonslokalitet, r.fangstplass))
        l << T(QStringLiteral("Fangstplassen")) + QLatin1Char(' ') + r.fangstplass + QLatin1Char(' ') +
                 T(QStringLiteral("er ikke åpen"));
    return l;
}

bool HarFunnForMerkedato(const Registrering &r, db::Recordset &poster)
{
    // Metal codes below 4 are ringings, and only these have a ringing date to compare with. A
    // recordset at both eof and bof is empty, so there is no row to move to.
    if (Tekstverdi(r.metall) >= 4 || (poster.eof() && poster.bof()))
        return false;
    const QString dato = IsoDato(r.dato);
    const Ringingrad::Leser leser(poster);
    for (poster.MoveFirst(); !poster.eof(); poster.MoveNext()) {
        const Ringingrad p = leser.les();
        const QString funn = p.tekst(felt::EUDate).left(10);
        // Both dates are ISO text, so comparing the texts compares the days. For a ringing on
        // 2023-05-10, a control on 2023-05-09 is a conflict and one on the same day is not. Rows
        // without a date are passed over.
        if (Tekstverdi(p.tekst(felt::EUMetalRi)) > 3 && !funn.isEmpty() && funn < dato)
            return true;
    }
    return false;
}

bool HarAndreArter(const Registrering &r, db::Recordset &poster)
{
    if (poster.eof() && poster.bof())
        return false;
    const Ringingrad::Leser leser(poster);
    // Only the first four characters count, so codes that differ in the fifth, such as "12341" and
    // "12349", are the same species here.
    for (poster.MoveFirst(); !poster.eof(); poster.MoveNext())
        if (leser.les().tekst(felt::EUSpeciesP).left(4) != r.art.left(4))
            return true;
    return false;
}

bool ErGyldigNyRing(const QString &ringtekst)
{
    const QString t = ringtekst.toUpper();
    // The length is tested first, so at(3) stays inside the text. "ZA4 123456" passes with its
    // blank at index 3, while "ZA 4123456" fails. Lower case is accepted because the text is
    // raised first.
    return t.size() >= 9 && t.size() <= 14 && t.startsWith(QLatin1String("ZA")) && t.at(3) == QLatin1Char(' ');
}

namespace {
QString g_backupfil;
}

QString Backupfil() { return g_backupfil.isEmpty() ? iProgrammappa(QStringLiteral("TJ_Backup.TBE")) : g_backupfil; }

bool VelgBackupfil(const QString &fil)
{
    // A relative path would depend on the working directory. A refused path leaves the earlier
    // choice in force.
    if (fil.isEmpty() || !QDir::isAbsolutePath(fil))
        return false;
    g_backupfil = fil;
    return true;
}

QString Backuplinje(const QString &tbeLinje)
{
    // Cut or padded to exactly 45 fields, which also guarantees that the fixed positions used
    // below exist.
    QStringList f = tbeLinje.split(QLatin1Char(';')).mid(0, 45);
    while (f.size() < 45)
        f << QString();
    QString &k = f[24];
    // Characters 5-6 and 13-14, counted from zero, become "00" and the length stays the same:
    // "ABCDE12FGHIJK34" turns into "ABCDE00FGHIJK00". A shorter field is left alone.
    if (k.size() >= 15)
        k = k.left(5) + QStringLiteral("00") + k.mid(7, 6) + QStringLiteral("00") + k.mid(15);
    // The line is written before the follow-up gives a control its figures.
    for (int i : {30, 31, 32})
        f[i] = QStringLiteral("-1");
    return f.join(QLatin1Char(';')) + QLatin1Char(';');
}

std::optional<QString> SkrivBackuplinje(const QString &fil, const QString &linje)
{
    QString aarsak;
    // The result is the reason for a failure; an empty optional means the line was written.
    if (!LeggTilFil(fil, tilAnsi(linje + QStringLiteral("\r\n")), &aarsak))
        return aarsak;
    return std::nullopt;
}

Ringforslag SisteRingForArt(const QString &artskode)
{
    Ringforslag f;
    const QString lagret = db::Tekst(
        cnStasjoner.Scalar(QStringLiteral("Select Ringnummer from SisteRingnummer where Art = ?"), {artskode}));
    // Three outcomes follow: no stored ring gives the default Ringforslag, a ring still in stock
    // is offered as it is, and one no longer there leads to the lowest higher number in its
    // series.
    const Ring siste = Ring::fraRingtekst(lagret.trimmed());
    if (siste.tom())
        return f;
    if (ErRingenIBeholdning(siste.tekst())) {
        f.hva = Ringforslag::Forslag;
        f.ring = siste;
        return f;
    }
    // Gone from the stock: the next higher ring of its series.
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select NoInst, NoNumber from rings where NoInst = ? and NoSerie = ? and "
                                    "NoNumber > ? order by NoNumber"),
                     {siste.ordning(), SerieFraRingnummer(siste.utenPunktum()), siste.lagret()});
    // Nothing higher is left in the series, so the user has to choose a ring for the species.
    if (rs.eof()) {
        f.hva = Ringforslag::VelgForArt;
        return f;
    }
    f.hva = Ringforslag::Forslag;
    f.ring = Ring::fraLagret(rs.text(QStringLiteral("NoInst")), rs.text(QStringLiteral("NoNumber")));
    return f;
}

db::Recordset LesKontrollringensPoster(const Ring &ring)
{
    // Sorting by metal code first puts the ringings, with codes below 4, ahead of the controls,
    // and each code's rows then follow by date.
    return db::Recordset(
        cnRingdata,
        QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? order by EUMetalRi, EUDate"),
        {ring.ordning(), ring.lagret()}, db::Lesing::Kort);
}

std::optional<Ring> OppdaterSisteRingnummer(const QString &artskode, const Ring &brukt)
{
    return OppdaterSisteRingnummer(artskode, QList<Ring>{brukt});
}

std::optional<Ring> OppdaterSisteRingnummer(const QString &artskode, const QList<Ring> &brukte)
{
    // The list must not be empty. The last ring decides both the series and the ring that comes
    // next.
    const Ring &brukt = brukte.last();
    const std::optional<Ring> neste = NesteRingnummer(brukt);
    const QString nesteTekst = neste ? neste->tekst() : QStringLiteral("");
    const QString serie = brukt.ordning() + SerieFraRingnummer(brukt.utenPunktum());
    // The species' row and every species that was offered a ring just used move on in one
    // statement; the species' row is made after it only when it has none.
    QVariantList verdier{artskode, serie, nesteTekst, artskode, serie};
    // The values must follow the order of the question marks: five fixed ones, then one for each
    // ring, so three used rings make eight.
    for (const Ring &b : brukte)
        verdier << b.tekst();
    bool funnet = false;
    {
        // Another species that was offered one of these rings gets the new number but keeps its
        // own series. The returned codes show whether the row of artskode was among those changed;
        // if not, it is inserted after the result has gone out of scope.
        db::Resultat q = cnStasjoner.run(
            QStringLiteral("Update SisteRingnummer set Ringserie = case when Art = ? then ? else Ringserie end, "
                           "Ringnummer = ? where Art = ? or (Ringserie = ? and Ringnummer in (%1)) returning Art")
                .arg(QStringList(brukte.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
            verdier);
        while (q.next())
            funnet = funnet || db::Tekst(q.value(0)) == artskode;
    }
    if (!funnet)
        cnStasjoner.Execute(QStringLiteral("Insert into SisteRingnummer (Art, Ringserie, Ringnummer) values (?, ?, ?)"),
                            {artskode, serie, nesteTekst});
    return neste;
}

Stasjonsresultat LagreStasjonsregistrering(const Registrering &r, const Stasjonslagring &l, const Sporsmal &spor)
{
    Stasjonsresultat res;
    if (l.art == Lagringsart::NyKontroll && Tekstverdi(r.metall) < 4) {
        Spor(spor, T(QStringLiteral("Merkinger kan ikke legges inn på denne måten.")), msg::vbInformation);
        return res;
    }
    // An edit is left out of the duplicate test, since its own stored row could match.
    if (l.art != Lagringsart::Endring) {
        // Only the five columns the test compares.
        db::Recordset poster(
            cnRingdata,
            QStringLiteral("Select EUScheme, EUMetalRi, EUDate, EUTime, EUCoordinates from RingingData "
                           "where EUScheme = ? and EUIdentnum = ?"),
            {r.ordning, EURINGRingnummer(r.ring)});
        if (FinnesRegistreringen(r, poster)) {
            Spor(spor, T(QStringLiteral("Denne registreringen finnes allerede i arkivet!")), msg::vbInformation);
            return res;
        }
    }
    Lagring k;
    k.art = l.art;
    k.antall = l.antall;
    k.id = l.id;
    k.gruppekode = l.gruppe;
    k.nyRing = l.nyRing;
    k.nyRingFraBeholdning = !l.nyRing.tom();
    k.naa = l.naa;
    k.rapportOmstendighet = StasjonensRapportomstendighet();
    if (l.art == Lagringsart::Endring) {
        k.kolonner = Stasjonskolonner();
        // The circumstances follow the species only where it turns into a lost ring or back.
        const QString lagret =
            db::Tekst(cnRingdata.Scalar(QStringLiteral("Select EUSpeciesP from RingingData where ID = ?"), {l.id}));
        // True only when exactly one side is a lost ring. From "99999" to another species, or the
        // reverse, the circumstances are written too; with both or neither, the stored value is
        // not touched.
        if ((lagret == QLatin1String("99999")) != (r.art == QLatin1String("99999")))
            k.kolonner << felt::Navn(felt::EUCircumstances);
    }
    res.lagret = LagreRegistrering(r, k, spor);
    // Nothing was written, so neither the backup nor the next ring may move.
    if (!res.lagret.skrevet)
        return res;
    if (l.backup)
        for (const qint64 id : res.lagret.ider) {
            // The last row is the one the writer hands back; a batch's others are read by key.
            const Ringingrad rad = id != res.lagret.id ? Ringingrad(LesPost(id)) : Ringingrad(res.lagret.poster);
            const QString linje = LagTBELinje(rad);
            // The rows are already stored at this point. A failed line ends the backup, so the
            // rest of the batch gets no lines, and the reason goes back in backupfeil while the
            // save still counts.
            if (const auto feil = SkrivBackuplinje(l.backupfil, Backuplinje(linje))) {
                res.backupfeil = *feil;
                break;
            }
        }
    if (l.art == Lagringsart::NyMerking) {
        // The writer stops a batch before a ring the stock lacks: its rings are the rows written.
        QList<Ring> ringer{Ring::fraTastet(r.ordning, r.ring)};
        // The current size is the distance from the first ring: with three rows written, the loop
        // adds the first ring plus 1 and then plus 2.
        while (ringer.size() < res.lagret.ider.size())
            ringer << Ring::fraTastet(r.ordning,
                                      RingnummerPluss(r.ordning + QLatin1Char(' ') + r.ring, int(ringer.size())));
        res.siste = ringer.last();
        // A parked bird moved its species on when it was parked; a batch's further rings were not.
        const QList<Ring> flytt = l.parkert ? ringer.mid(1) : ringer;
        // A single parked bird leaves no rings to move, and OppdaterSisteRingnummer needs at least
        // one. serieSlutt becomes true when no ring follows the last one used.
        if (!flytt.isEmpty())
            res.serieSlutt = !OppdaterSisteRingnummer(r.art, flytt);
    }
    return res;
}

}  // namespace tj
