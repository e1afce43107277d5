/*
 * Builds a Registrering from the one row of RingingData with the given ID, fetched through
 * LesPost. Most columns are copied as text, but the ring, date, locality line and catch place are
 * first brought back to the shape the form uses. A column added to the save needs its line here
 * too, or the field comes back empty.
 */
#include "entry/Registrering.h"

#include "common/DatoTid.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "entry/Merkedata.h"
#include "platform/db/Recordset.h"

namespace tj {

// The reader's half of the writer's value: each column goes back to the field the writer takes
// it from.
std::optional<Registrering> LesRegistrering(qint64 id)
{
    db::Recordset rs = LesPost(id);
    if (rs.eof())
        return std::nullopt;
    auto t = [&rs](felt::Kolonne k) { return rs.text(felt::Navn(k)); };
    Registrering r;
    // The save stores the number as EURINGRingnummer gives it, so scheme and number go through
    // Ring to get back the form's spelling.
    const Ring ring = Ring::fraLagret(t(felt::EUScheme), t(felt::EUIdentnum));
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    r.identMet = t(felt::EUIdentMet);
    r.metall = t(felt::EUMetalRi);
    r.andreMerker = t(felt::EUOtherMI);
    r.art = t(felt::EUSpeciesP);
    r.manipulert = t(felt::EUManipulated);
    r.flyttet = t(felt::EUMoved);
    r.fangstmetode = t(felt::EUCatchingMet);
    r.lokkemetode = t(felt::EUCatchingLur);
    r.kjonn = t(felt::EUSexP);
    r.alder = t(felt::EUAgeP);
    r.status = t(felt::EUStatus);
    r.kullstorrelse = t(felt::EUBroodSize);
    r.ungealder = t(felt::EUPullusAge);
    r.ungealderNoyaktighet = t(felt::EUAccPullusAge);
    r.forhold = t(felt::EUCondition);
    r.omstendigheter = t(felt::EUCircumstances);
    r.omstendigheterAntatt = t(felt::EUCircumstancesPres);
    // Ten characters hold yyyy-MM-dd, so a time behind the date is cut off. A null or unreadable
    // date becomes an empty text.
    const QDate dato = QDate::fromString(t(felt::EUDate).left(10), Qt::ISODate);
    r.dato = dato.isValid() ? Datotekst(dato, Datoskilletegn()) : QString();
    r.datoNoyaktighet = t(felt::EUAccDate);
    r.tid = t(felt::EUTime);
    // Joins name, coordinates, accuracy and place code in one line; the save takes the same four
    // parts out of it with DelLokalitetslinje, so their order matters.
    r.lokalitet = t(felt::NOPlace).trimmed() + QLatin1Char(' ') + t(felt::EUCoordinates) + QLatin1Char(' ') +
                  t(felt::EUAccCoordinates) + QLatin1Char(' ') + t(felt::EUPLaceCode);
    r.biometri = t(felt::EUBiometrical);
    r.kommentar = t(felt::Free);
    r.ringmerker = t(felt::NOLicense);
    r.ringmerkerNavn = t(felt::NORingerFinder);
    r.gruppe = t(felt::NOGroup);
    r.fargekode = t(felt::NOColorRing).trimmed();
    // "-" is the stored form of no catch place.
    r.fangstplass = t(felt::NOCatchingsite).trimmed();
    if (r.fangstplass == QLatin1String("-"))
        r.fangstplass.clear();
    return r;
}

}  // namespace tj
