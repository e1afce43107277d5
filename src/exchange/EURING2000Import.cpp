#include "exchange/EURING2000Import.h"

#include "common/DatoTid.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Tekstfil.h"
#include "platform/db/Connection.h"

namespace tj {

namespace {

constexpr int kLengde = 94;

// Where each column stands in a record (1-based position, length).
struct Plass {
    felt::Kolonne kolonne;
    int fra, lengde;
};
constexpr Plass kPlasser[] = {
    {felt::EUScheme, 1, 3},
    {felt::EUIdentMet, 4, 2},
    {felt::EUIdentnum, 6, 10},
    {felt::EUVerification, 16, 1},
    {felt::EUMetalRi, 17, 1},
    {felt::EUOtherMI, 18, 2},
    {felt::EUSpeciesP, 20, 5},
    {felt::EUSpeciesC, 25, 5},
    {felt::EUManipulated, 30, 1},
    {felt::EUMoved, 31, 1},
    {felt::EUCatchingMet, 32, 1},
    {felt::EUCatchingLur, 33, 1},
    {felt::EUSexP, 34, 1},
    {felt::EUSexC, 35, 1},
    {felt::EUAgeP, 36, 1},
    {felt::EUAgeC, 37, 1},
    {felt::EUStatus, 38, 1},
    {felt::EUBroodSize, 39, 2},
    {felt::EUPullusAge, 41, 2},
    {felt::EUAccPullusAge, 43, 1},
    {felt::EUAccDate, 52, 1},
    {felt::EUTime, 53, 4},
    {felt::EUPLaceCode, 57, 4},
    {felt::EUCoordinates, 61, 15},
    {felt::EUAccCoordinates, 76, 1},
    {felt::EUCondition, 77, 1},
    {felt::EUCircumstances, 78, 2},
    {felt::EUCircumstancesPres, 80, 1},
    {felt::EUEURINGcodeIdent, 81, 1},
    {felt::EUDistance, 82, 5},
    {felt::EUDirection, 87, 3},
    {felt::EUElapsedTime, 90, 5},
};

QString pos(const QString &post, int fra, int lengde) { return post.mid(fra - 1, lengde); }

// The numeric value of a one-character code: its digit, else 0.
int kodeverdi(const QString &kode) { return !kode.isEmpty() && kode.at(0).isDigit() ? kode.at(0).digitValue() : 0; }

QString utenBlankeEtter(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

}  // namespace

EURING2000Form EURING2000FormFor(const QString &linje)
{
    const QString t = utenBlankeEtter(linje);
    if (t.isEmpty())
        return EURING2000Form::Tom;
    // A record may end in blanks of its own: its last field then stands in blanks.
    return linje.size() >= kLengde && t.size() <= kLengde ? EURING2000Form::Post : EURING2000Form::FeilLengde;
}

std::optional<QStringList> LesEURING2000(const QString &post, const QDate &idag)
{
    const QString dato = pos(post, 44, 2) + QLatin1Char('.') + pos(post, 46, 2) + QLatin1Char('.') + pos(post, 48, 4);
    if (!ErGyldigDato(dato, idag, QLatin1Char('.')))
        return std::nullopt;
    // The columns no position fills are stored empty, not null.
    QStringList v(felt::AntallKolonner, QStringLiteral(""));
    for (const Plass &p : kPlasser)
        v[p.kolonne] = pos(post, p.fra, p.lengde);
    if (v[felt::EUSpeciesP] == QLatin1String("00000"))
        v[felt::EUSpeciesP] = v[felt::EUSpeciesC];
    for (auto [k, strek] : {std::pair{felt::EUDistance, "-----"}, std::pair{felt::EUDirection, "---"},
                            std::pair{felt::EUElapsedTime, "-----"}})
        if (v[k] == QLatin1String(strek))
            v[k] = QStringLiteral("-1");
    v[felt::EUDate] = dato;
    v[felt::NOPlace] = QStringLiteral("Lokalitet ikke angitt (fra EURING-kode)");
    v[felt::NOCatchingsite] = QStringLiteral("-");
    v[felt::NOGroup] = QStringLiteral("02");
    v[felt::NOLicense] = QStringLiteral("01");
    v[felt::NOInDate] = idag.toString(QStringLiteral("dd.MM.yyyy"));
    v[felt::NOReported] = QStringLiteral("R");
    return v;
}

bool FinnesEURINGPost(const TBELager &lager, const QString &post)
{
    const bool merking = kodeverdi(pos(post, 17, 1)) <= 3;
    for (int i : lager.AvRing(pos(post, 1, 3), pos(post, 6, 10))) {
        const TBELager::Rad &r = lager.rad(i);
        const bool radMerking = ErMerking(r.metal);
        if (merking && radMerking) {
            if (pos(post, 20, 4) != r.species.left(4))
                SkrivTilLoggfil(QStringLiteral("Ringnummer ") + pos(post, 1, 3) + QLatin1Char(' ') + pos(post, 6, 10) +
                                QStringLiteral(" finnes allerede registrert, men med annen art."));
            return true;
        }
        if (!merking && !radMerking && r.dato && r.dato->toString(QStringLiteral("ddMMyyyy")) == pos(post, 44, 8) &&
            r.posisjon.left(5) == pos(post, 61, 5) && r.posisjon.mid(7, 6) == pos(post, 68, 6))
            return true;
    }
    return false;
}

Importresultat ImporterEURING2000(const QString &path, const QDate &idag, const Sporsmal &spor,
                                  const Importvisning &vis)
{
    Importresultat r;
    QStringList linjer;
    if (!lesLinjer(path, linjer)) {
        r.utfall = Utfall::mislykket(
            T(QStringLiteral("Det har oppstått en feil ved importen som dessverre må avbrytes.")), msg::vbInformation);
        return r;
    }
    r.tall.totalt = linjer.size();
    if (Spor(spor,
             T(QStringLiteral("Vil du importere")) + QLatin1Char(' ') + QString::number(linjer.size()) +
                 QLatin1Char(' ') + T(QStringLiteral("fra")) + QLatin1Char(' ') + path + QLatin1Char('?'),
             msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        r.utfall = Utfall::stoppet();
        return r;
    }
    try {
        QList<QStringList> verdier;
        verdier.reserve(linjer.size());
        for (const QString &l : linjer) {
            QStringList v(felt::AntallKolonner);
            v[felt::EUScheme] = pos(l, 1, 3);
            v[felt::EUIdentnum] = pos(l, 6, 10);
            verdier << v;
        }
        TBELager lager;
        lager.Last(verdier);
        verdier.clear();
        db::Transaction t(cnRingdata);
        for (qsizetype n = 0; n < linjer.size(); ++n) {
            const QString &post = linjer[n];
            const EURING2000Form form = EURING2000FormFor(post);
            if (form == EURING2000Form::FeilLengde) {
                r.feilliste << LinjeIFil(path, n + 1) + QLatin1Char(' ') +
                                   T(QStringLiteral("har ikke 94 tegn og er ikke importert:")) + QLatin1Char(' ') +
                                   post;
            } else if (form == EURING2000Form::Post && !FinnesEURINGPost(lager, post)) {
                const std::optional<QStringList> v = LesEURING2000(post, idag);
                if (!v) {
                    r.feilliste << LinjeIFil(path, n + 1) + QLatin1Char(' ') +
                                       T(QStringLiteral("har ugyldig dato og er ikke importert:")) + QLatin1Char(' ') +
                                       post;
                } else {
                    lager.LeggTil(*v, TBEDato(v->at(felt::EUDate))->toString(Qt::ISODate), idag.toString(Qt::ISODate));
                    if (kodeverdi(pos(post, 17, 1)) < 4)
                        ++r.tall.lagt;
                    else
                        ++r.tall.gjenfunn;
                }
            }
            ++r.tall.lest;
            if (vis)
                vis(r.tall);
        }
        lager.Skriv();
        t.commit();
    } catch (const std::exception &) {
        // The file's transaction is rolled back: none of its records is stored.
        r.tall.lagt = r.tall.gjenfunn = 0;
        r.utfall = Utfall::mislykket(
            T(QStringLiteral("Det har oppstått en feil ved importen som dessverre må avbrytes.")), msg::vbInformation);
        return r;
    }
    r.utfall.tekst = T(QStringLiteral("Importen av EURING-file er ferdig."));
    r.utfall.knapper = msg::vbInformation;
    return r;
}

}  // namespace tj
