/*
 * Renders one stored row into the display's numbered texts. LesPostverdier fetches the row and
 * hands it to Postverdier, which fills verdier by fixed index; the index decides which label shows
 * a value, so entries can't be moved without changing the display. Coded values are looked up in
 * the language Spraak, and the last three texts are filled only when a distance is known.
 */
#include "reports/Postvisning.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "places/Stedkode.h"

#include <QDate>
#include <cmath>

namespace tj {

namespace {

// Only the first ten characters are read, so a time stored after the date does not disturb the
// parsing.
QDate isoDato(const QString &lagret) { return QDate::fromString(lagret.left(10), Qt::ISODate); }

}  // namespace

Postvisning Postverdier(const Ringingrad &rad)
{
    auto t = [&rad](felt::Kolonne k) { return rad.tekst(k); };
    auto kode = [&t](felt::Kolonne k) { return EURINGKodeTekst(t(k), k, Spraak); };
    Postvisning p;
    auto &v = p.verdier;

    QString ring = t(felt::EUScheme) + QLatin1Char(' ') + FjernPunktum(t(felt::EUIdentnum));
    const QString gammel = t(felt::NOLastRingnumber).trimmed();
    // The earlier ring is stored as one text: its first three characters are shown as a separate
    // part, followed by the rest, trimmed and passed through FjernPunktum.
    if (!gammel.isEmpty())
        ring += QStringLiteral(" (") + gammel.left(3) + QLatin1Char(' ') + FjernPunktum(gammel.mid(3).trimmed()) +
                QLatin1Char(')');
    QString farge = t(felt::NOColorRing);
    // Only blanks at the end are cut; leading ones are kept as stored. A value of nothing but
    // blanks adds no part.
    if (!farge.trimmed().isEmpty()) {
        while (farge.endsWith(QLatin1Char(' ')))
            farge.chop(1);
        ring += QStringLiteral(" (") + T(QStringLiteral("Fargering")) + QStringLiteral(": ") + farge + QLatin1Char(')');
    }
    v[0] = ring;
    v[1] = ArtsnavnFraEUNr(t(felt::EUSpeciesP), Spraak);
    v[2] = kode(felt::EUIdentMet);
    v[3] = kode(felt::EUMetalRi);
    v[4] = kode(felt::EUOtherMI);
    v[5] = kode(felt::EUManipulated);
    v[6] = kode(felt::EUMoved);
    v[7] = kode(felt::EUCatchingLur);
    v[8] = kode(felt::EUCatchingMet);
    v[9] = kode(felt::EUCondition);
    v[10] = kode(felt::EUCircumstances);
    v[11] = kode(felt::EUCircumstancesPres);
    v[12] = kode(felt::EUSexP);
    v[13] = kode(felt::EUAgeP);
    v[14] = kode(felt::EUStatus);

    const QString lagretDato = t(felt::EUDate);
    const QDate dato = isoDato(lagretDato);
    // A date that can't be parsed is shown as stored rather than left out.
    v[15] = (dato.isValid() ? dato.toString(QStringLiteral("dd.MM.yyyy")) : lagretDato) + QStringLiteral(" kl. ") +
            t(felt::EUTime);
    v[16] = kode(felt::EUAccDate);
    v[17] = t(felt::NOPlace);
    const QString sted = t(felt::EUPLaceCode);
    v[18] = LandFraStedkode(sted.right(4)) + QStringLiteral(", ") + FylkeFraStedkode(sted) + QStringLiteral(", ") +
            KommuneFraStedkode(sted.right(4));
    v[19] = FormaterKoordinater(t(felt::EUCoordinates), false);
    v[20] = kode(felt::EUAccCoordinates);
    v[21] = t(felt::Free);
    const QString lisens = t(felt::NOLicense), gruppe = t(felt::NOGroup);
    v[22] = lisens.isEmpty() ? QString() : LisensTekst(lisens);
    v[23] = gruppe.isEmpty() ? QString() : LisensTekst(gruppe);

    // Ringings and unlinked encounters store "-1"; a missing distance hides the three as well.
    bool tall = false;
    const QString avstand = t(felt::EUDistance).trimmed();
    const double km = avstand.toDouble(&tall);
    p.visAvstand = tall && km >= 0;
    if (p.visAvstand) {
        const QString dager = t(felt::EUElapsedTime).trimmed();
        v[24] = avstand + QLatin1Char(' ') + T(QStringLiteral("kilometer"));
        v[25] = t(felt::EUDirection).trimmed();
        // The days appear as stored, but the time span takes whole days: 12.6 is passed on as 13,
        // and text that is no number as 0.
        v[26] = dager + QLatin1Char(' ') + T(QStringLiteral("dager")) + QStringLiteral(" (") +
                FormaterTidsrom(dato, static_cast<int>(std::lround(dager.toDouble())), Spraak) + QLatin1Char(')');
    }
    return p;
}

std::optional<Postvisning> LesPostverdier(qint64 id)
{
    const db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return Postverdier(rs);
}

}  // namespace tj
