#include "entry/Registrering.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Ringnummer.h"
#include "entry/Datofelt.h"
#include "platform/db/Recordset.h"

namespace tj {

// The reader's half of the writer's value: each column goes back to the field the writer takes
// it from.
std::optional<Registrering> LesRegistrering(qint64 id)
{
    db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    auto t = [&rs](const char *kolonne) { return rs.text(QLatin1String(kolonne)); };
    Registrering r;
    const Ring ring = Ring::fraLagret(t("EUScheme"), t("EUIdentnum"));
    r.ordning = ring.ordning();
    r.ring = ring.utenPunktum();
    r.identMet = t("EUIdentMet");
    r.metall = t("EUMetalRi");
    r.andreMerker = t("EUOtherMI");
    r.art = t("EUSpeciesP");
    r.manipulert = t("EUManipulated");
    r.flyttet = t("EUMoved");
    r.fangstmetode = t("EUCatchingMet");
    r.lokkemetode = t("EUCatchingLur");
    r.kjonn = t("EUSexP");
    r.alder = t("EUAgeP");
    r.status = t("EUStatus");
    r.kullstorrelse = t("EUBroodSize");
    r.ungealder = t("EUPullusAge");
    r.ungealderNoyaktighet = t("EUAccPullusAge");
    r.forhold = t("EUCondition");
    r.omstendigheter = t("EUCircumstances");
    r.omstendigheterAntatt = t("EUCircumstancesPres");
    const QDate dato = QDate::fromString(t("EUDate").left(10), Qt::ISODate);
    r.dato = dato.isValid() ? Datotekst(dato, Datoskilletegn()) : QString();
    r.datoNoyaktighet = t("EUAccDate");
    r.tid = t("EUTime");
    r.lokalitet = t("NOPlace").trimmed() + QLatin1Char(' ') + t("EUCoordinates") + QLatin1Char(' ') +
                  t("EUAccCoordinates") + QLatin1Char(' ') + t("EUPLaceCode");
    r.biometri = t("EUBiometrical");
    r.kommentar = t("Free");
    r.ringmerker = t("NOLicense");
    r.ringmerkerNavn = t("NORingerFinder");
    r.gruppe = t("NOGroup");
    r.fargekode = t("NOColorRing").trimmed();
    return r;
}

}  // namespace tj
