/*
 * Imports a file of fixed-width records into RingingData. ImporterEURING2000 reads the lines,
 * asks, and then works through them in batches inside one transaction. For each batch a TBELager
 * is loaded with the stored rows of its rings; a line is classed by its length, looked up with
 * FinnesEURINGPost, turned into column values by LesEURING2000 and added to the lager, which
 * writes the batch at its end. Positions are summed from the widths in the field table, so a width
 * changed there moves every later field.
 */
#include "exchange/EURING2000Import.h"

#include "common/DatoTid.h"
#include "common/Feilmelding.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Postart.h"
#include "common/Tekstfil.h"
#include "platform/db/Connection.h"

#include <QHash>
#include <algorithm>

namespace tj {

namespace {

constexpr int kLengde = felt::Euring2000Lengde;

// Where each column stands in a record (1-based position, length), from the field table's widths.
// The concluded species, sex and age are read into their own columns (the writer makes them from
// the mentioned ones); the date is read on its own.
struct Plass {
    felt::Kolonne kolonne;
    int fra, lengde;
};
const QList<Plass> &plasser()
{
    static const QList<Plass> p = [] {
        // The concluded fields are known by their name in the field table and sent to columns of
        // their own; a name not listed here keeps the table's column. A renamed field would fall
        // back to that column without notice.
        const QHash<QLatin1StringView, felt::Kolonne> konkludert{
            {QLatin1StringView("Species concluded"), felt::EUSpeciesC},
            {QLatin1StringView("Sex concluded"), felt::EUSexC},
            {QLatin1StringView("Age concluded"), felt::EUAgeC}};
        QList<Plass> l;
        int fra = 1;
        for (const felt::Euring2000Felt &f : felt::Euring2000Felter()) {
            if (f.form != felt::E2000::Dato)
                l.append({konkludert.value(QLatin1StringView(f.navn), f.kolonne), fra, f.bredde});
            // The date's width counts although the date gets no entry, or the fields after it
            // would be read too early. Widths of 3, 10 and 1 would give the starts 1, 4 and 14.
            fra += f.bredde;
        }
        return l;
    }();
    return p;
}

// The 1-based position of the date (DDMMYYYY).
int datoPlass()
{
    int fra = 1;
    for (const felt::Euring2000Felt &f : felt::Euring2000Felter()) {
        if (f.form == felt::E2000::Dato)
            return fra;
        fra += f.bredde;
    }
    return fra;
}

// A text that ends before the field gives a shorter or empty result. The key loop in
// ImporterEURING2000 needs this, as it reads lines whose length is not yet tested.
QString pos(const QString &post, int fra, int lengde) { return post.mid(fra - 1, lengde); }

// The field of a column in a record (the first, for the species, sex and age read twice).
QString feltAv(const QString &post, felt::Kolonne k)
{
    for (const Plass &p : plasser())
        if (p.kolonne == k)
            return pos(post, p.fra, p.lengde);
    return {};
}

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
    // With 94 characters to a record: 90 characters and 4 blanks pass, and so do 94 characters and
    // 6 blanks. A line of 90 whose closing blanks were cut off is refused, as is one with text
    // beyond position 94.
    if (t.isEmpty())
        return EURING2000Form::Tom;
    // A record may end in blanks of its own: its last field then stands in blanks.
    return linje.size() >= kLengde && t.size() <= kLengde ? EURING2000Form::Post : EURING2000Form::FeilLengde;
}

std::optional<QStringList> LesEURING2000(const QString &post, const QDate &idag)
{
    // The eight digits are taken apart as day, month and year: "05062019" is tested, and later
    // stored, as "05.06.2019".
    const int d = datoPlass();
    const QString dato =
        pos(post, d, 2) + QLatin1Char('.') + pos(post, d + 2, 2) + QLatin1Char('.') + pos(post, d + 4, 4);
    if (!ErGyldigDato(dato, idag, QLatin1Char('.')))
        return std::nullopt;
    // The columns no position fills are stored empty, not null.
    QStringList v(felt::AntallKolonner, QStringLiteral(""));
    for (const Plass &p : plasser())
        v[p.kolonne] = pos(post, p.fra, p.lengde);
    // A mentioned species of zeros is replaced by the concluded one, so this has to follow the
    // loop that fills both columns.
    if (v[felt::EUSpeciesP] == QLatin1String("00000"))
        v[felt::EUSpeciesP] = v[felt::EUSpeciesC];
    // Dashes across the whole field become "-1", the value FormaterAvledetVerdi turns into dashes
    // again on export.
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
    // Codes 0 to 3 are ringings. A code that is no digit has the value 0 and so counts as a
    // ringing too.
    const bool merking = kodeverdi(feltAv(post, felt::EUMetalRi)) <= 3;
    for (int i : lager.AvRing(feltAv(post, felt::EUScheme), feltAv(post, felt::EUIdentnum))) {
        const TBELager::Rad &r = lager.rad(i);
        const bool radMerking = ErMerking(r.metal);
        if (merking && radMerking) {
            // Four of the species' five characters are compared, so 01230 and 01239 pass as the
            // same. A difference is just logged; the ring is still reported as found.
            if (feltAv(post, felt::EUSpeciesP).left(4) != r.species.left(4))
                SkrivTilLoggfil(QStringLiteral("Ringnummer ") + feltAv(post, felt::EUScheme) + QLatin1Char(' ') +
                                feltAv(post, felt::EUIdentnum) +
                                QStringLiteral(" finnes allerede registrert, men med annen art."));
            return true;
        }
        // Characters 5, 6 and the last two of the position, counted from 0, are the seconds and
        // are left out: "+594512+0104530" matches "+594550+0104501". A stored row without a date
        // matches no encounter.
        if (!merking && !radMerking && r.dato &&
            r.dato->toString(QStringLiteral("ddMMyyyy")) == pos(post, datoPlass(), 8) &&
            r.posisjon.left(5) == feltAv(post, felt::EUCoordinates).left(5) &&
            r.posisjon.mid(7, 6) == feltAv(post, felt::EUCoordinates).mid(7, 6))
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
        db::Transaction t(cnRingdata);
        // A batch at a time: its rings' stored rows are loaded, its new rows written before the
        // next batch loads its own, so the look-ups see the rows of the batches before.
        constexpr qsizetype kBatch = 5000;
        // 12000 lines make batches of 5000, 5000 and 2000.
        for (qsizetype start = 0; start < linjer.size(); start += kBatch) {
            const qsizetype slutt = std::min(start + kBatch, linjer.size());
            TBELager lager;
            {
                QList<QStringList> nokler;
                nokler.reserve(slutt - start);
                for (qsizetype n = start; n < slutt; ++n) {
                    // The lager is given rows as wide as the table, with just the scheme and the
                    // ring number filled in.
                    QStringList v(felt::AntallKolonner);
                    v[felt::EUScheme] = feltAv(linjer[n], felt::EUScheme);
                    v[felt::EUIdentnum] = feltAv(linjer[n], felt::EUIdentnum);
                    nokler << v;
                }
                lager.Last(nokler);
            }
            for (qsizetype n = start; n < slutt; ++n) {
                const QString &post = linjer[n];
                const EURING2000Form form = EURING2000FormFor(post);
                // Tested before the length, so a line with a NUL gets its own message whatever its
                // length.
                if (NulILinje(post)) {
                    r.feilliste << NulAvvist(path, n + 1, post);
                } else if (form == EURING2000Form::FeilLengde) {
                    r.feilliste << LinjeIFil(path, n + 1) + QLatin1Char(' ') +
                                       T(QStringLiteral("har ikke 94 tegn og er ikke importert:")) + QLatin1Char(' ') +
                                       post;
                } else if (form == EURING2000Form::Post && !FinnesEURINGPost(lager, post)) {
                    const std::optional<QStringList> v = LesEURING2000(post, idag);
                    if (!v) {
                        r.feilliste << LinjeIFil(path, n + 1) + QLatin1Char(' ') +
                                           T(QStringLiteral("har ugyldig dato og er ikke importert:")) +
                                           QLatin1Char(' ') + post;
                    } else {
                        // The date from TBEDato is used without a test; this relies on
                        // LesEURING2000 having accepted the same text.
                        lager.LeggTil(*v, TBEDato(v->at(felt::EUDate))->toString(Qt::ISODate),
                                      idag.toString(Qt::ISODate));
                        // The same border as in FinnesEURINGPost. The two must move together, or
                        // records would be counted as one kind and looked up as the other.
                        if (kodeverdi(feltAv(post, felt::EUMetalRi)) < 4)
                            ++r.tall.lagt;
                        else
                            ++r.tall.gjenfunn;
                    }
                }
                // Counts refused, blank and known lines as well, so that the progress reaches the
                // total.
                ++r.tall.lest;
                if (vis)
                    vis(r.tall);
            }
            lager.Skriv();
        }
        t.commit();
    } catch (const std::exception &) {
        // The file's transaction is rolled back: none of its records is stored.
        r.tall.lagt = r.tall.gjenfunn = 0;
        // The count of lines read and the error list gathered so far stay in the result.
        r.utfall = Utfall::mislykket(
            T(QStringLiteral("Det har oppstått en feil ved importen som dessverre må avbrytes.")), msg::vbInformation);
        return r;
    }
    r.utfall.tekst = T(QStringLiteral("Importen av EURING-file er ferdig."));
    r.utfall.knapper = msg::vbInformation;
    return r;
}

}  // namespace tj
