/*
 * Fetches a RingingData row by case reference or by ring, and turns a row into the texts a case
 * window shows. LagPostrader fills a fixed array whose positions are the row captions, with
 * Radform choosing between two treatments of ring, place, comment and distance. While it works it
 * keeps a step number in the caller's variable; after an exception that number can be given to
 * PostraderFeiltekst, which puts it in the message.
 */
#include "centre/Postrader.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "places/Stedkode.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QRegularExpression>

namespace tj {

namespace {

QString datotekst(const QString &lagret)
{
    // "2004-05-17 00:00:00" becomes "17.05.2004"; text that does not start with an ISO date is
    // shown as stored.
    const QDate d = QDate::fromString(lagret.left(10), Qt::ISODate);
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : lagret;
}

// A leading number as the design reads it: none gives 0.
double ledendeTall(const QString &t)
{
    // "12.5 km" gives 12.5 and "-1" gives -1. A comma ends the number, so "3,5" gives 3.
    static const QRegularExpression tall(QStringLiteral("^\\s*[-+]?(\\d+\\.?\\d*|\\.\\d+)"));
    const auto m = tall.match(t);
    return m.hasMatch() ? m.captured(0).trimmed().toDouble() : 0.0;
}

}  // namespace

Postrader LagPostrader(const Ringingrad &rad, Radform form, int *stegUt)
{
    int lokal = 0;
    // A reference to the caller's variable, because an exception leaves no return value to carry
    // the step. Each number is set before its work begins, so after a throw it names the step that
    // failed.
    int &steg = stegUt ? *stegUt : lokal;
    auto t = [&rad](felt::Kolonne k) { return rad.tekst(k); };
    auto kode = [&t](felt::Kolonne k) { return EURINGKodeTekst(t(k), k, Spraak); };
    const bool kobling = form == Radform::Kobling;
    Postrader p;
    auto &v = p.verdier;

    steg = 10;
    const QString lisens = t(felt::NOLicense), gruppe = t(felt::NOGroup);
    steg = 30;
    // The index is the caption's place in Postradtekster (17 is "Lokalitet"), not the order of
    // filling. Positions 24 to 26 lie past those 24 captions and hold distance, direction and
    // days.
    v[17] = t(felt::NOPlace);
    steg = 50;
    v[22] = lisens.isEmpty() ? QString() : LisensTekst(lisens);
    steg = 100;
    v[23] = gruppe.isEmpty() ? QString() : LisensTekst(gruppe);
    steg = 140;
    v[0] = t(felt::EUScheme) + QLatin1Char(' ') + FjernPunktum(t(felt::EUIdentnum));
    if (kobling) {
        steg = 150;
        // The first three characters are set apart from the rest, as the scheme is in the row's
        // main ring.
        const QString gammel = t(felt::NOLastRingnumber).trimmed();
        if (!gammel.isEmpty())
            v[0] += QStringLiteral(" (") + gammel.left(3) + QLatin1Char(' ') + FjernPunktum(gammel.mid(3)) +
                    QLatin1Char(')');
        steg = 180;
        QString farge = t(felt::NOColorRing);
        if (!farge.trimmed().isEmpty()) {
            // Just the trailing blanks go; the trimmed copy above serves only to tell whether
            // there is a mark at all.
            while (farge.endsWith(QLatin1Char(' ')))
                farge.chop(1);
            v[0] +=
                QStringLiteral(" (") + T(QStringLiteral("Fargering")) + QStringLiteral(": ") + farge + QLatin1Char(')');
        }
    }
    steg = 210;
    v[1] = ArtsnavnFraEUNr(t(felt::EUSpeciesP), Spraak);
    // The order must match captions 2 to 14, since the loop places them by index: i = 10 puts
    // EUSexP in row 12, "Kjønn", at step 320.
    static const felt::Kolonne koder[] = {
        felt::EUIdentMet,    felt::EUMetalRi,     felt::EUOtherMI,   felt::EUManipulated,   felt::EUMoved,
        felt::EUCatchingLur, felt::EUCatchingMet, felt::EUCondition, felt::EUCircumstances, felt::EUCircumstancesPres,
        felt::EUSexP,        felt::EUAgeP,        felt::EUStatus};
    for (int i = 0; i < 13; ++i) {
        steg = 220 + 10 * i;
        v[2 + i] = kode(koder[i]);
    }
    steg = 350;
    v[15] = datotekst(t(felt::EUDate)) + QStringLiteral(" kl. ") + t(felt::EUTime);
    steg = 360;
    v[16] = kode(felt::EUAccDate);
    steg = 370;
    const QString sted = t(felt::EUPLaceCode);
    // The county look-up below gets the whole code in both forms; just country and municipality
    // use the shortened one.
    const QString kort = kobling ? sted.right(4) : sted;
    v[18] = LandFraStedkode(kort) + QStringLiteral(", ") + FylkeFraStedkode(sted) + QStringLiteral(", ") +
            KommuneFraStedkode(kort);
    steg = 380;
    v[19] = FormaterKoordinater(t(felt::EUCoordinates), false);
    steg = 390;
    v[20] = kode(felt::EUAccCoordinates);
    steg = 430;
    v[21] = kobling ? QString() : t(felt::Free);
    steg = 460;
    if (kobling) {
        // An empty distance reads as 0, so a candidate holding "" shows the headings.
        p.visAvstand = ledendeTall(t(felt::EUDistance)) >= 0;
        steg = 600;
    } else {
        // Stricter than the link form: the whole text must be a number. "12 km" or an empty
        // distance hides the rows here, while the link form reads 12 and 0 and shows them.
        bool tall = false;
        const double km = t(felt::EUDistance).trimmed().toDouble(&tall);
        p.visAvstand = tall && km >= 0;
        if (p.visAvstand) {
            v[24] = t(felt::EUDistance) + QStringLiteral(" kilometer");
            v[25] = t(felt::EUDirection) + QStringLiteral(" grader");
            v[26] = t(felt::EUElapsedTime) + QStringLiteral(" dag(er)");
        }
    }
    return p;
}

QString PostraderFeiltekst(const std::exception &e, int steg)
{
    int nummer = 0;
    QString beskrivelse = QString::fromLocal8Bit(e.what());
    // Database errors carry their own number and description; other exceptions are reported as
    // number 0 with their what() text.
    if (const auto *d = dynamic_cast<const db::DbError *>(&e)) {
        nummer = d->number();
        beskrivelse = d->description();
    }
    return T(QStringLiteral("Det er registrert en feil i programmet (SettInnData). Det er feilnummer")) +
           QLatin1Char(' ') + QString::number(nummer) + QStringLiteral(" - ") + beskrivelse + QStringLiteral(" - ") +
           T(QStringLiteral("linjenummer")) + QStringLiteral(": ") + QString::number(steg) + QLatin1Char(' ') +
           T(QStringLiteral("Bruk denne meldingen hvis du rapporterer feilen."));
}

std::optional<Ringingrad> LesGjenfunnForReferanse(const QString &referanse)
{
    // When several rows share the reference, the one with the lowest ID is taken.
    const db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where NOReference = ? order by ID"),
                           {referanse});
    if (rs.eof())
        return std::nullopt;
    return Ringingrad(rs);
}

std::optional<Ringingrad> LesMerkingForRing(const QString &skjema, const QString &ring)
{
    // Both values are compared as given, so the ring must be in its stored form and not the one
    // FjernPunktum makes for display.
    const db::Recordset rs(cnRingdata,
                           QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? and "
                                          "val(EUMetalRi) < 4 order by ID"),
                           {skjema, ring});
    if (rs.eof())
        return std::nullopt;
    return Ringingrad(rs);
}

}  // namespace tj
