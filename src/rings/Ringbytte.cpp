/*
 * Tests whether a typed ring can replace a record's ring and carries out the exchange in the table
 * rings. The test converts the ring to its stored form; the functions that change the stock bind
 * the ring as given, so their callers must pass that form.
 */
#include "rings/Ringbytte.h"

#include "common/Globals.h"
#include "common/Ringnummer.h"

namespace tj {

Ringbytteprove ProvRingbytte(const QString &ordning, const QString &ring, const QString &postOrdning,
                             const QString &postRing10)
{
    const QString ring10 = EURINGRingnummer(ring);
    // Tested before the stock is asked, so the record's own ring gives Uendret whether or not the
    // stock holds it.
    if (ordning == postOrdning && ring10 == postRing10)
        return Ringbytteprove::Uendret;
    const bool iBeholdning =
        cnRingdata
            .Scalar(QStringLiteral("Select count(*) from rings where NoInst = ? and NoNumber = ?"), {ordning, ring10})
            .toLongLong() > 0;
    return iBeholdning ? Ringbytteprove::Ok : Ringbytteprove::IkkeIBeholdning;
}

QString UttakFraBeholdning() { return QStringLiteral("Delete from rings where NoInst = ? and NoNumber = ?"); }

void TaUtAvBeholdning(const QString &ordning, const QString &ring10)
{
    cnRingdata.Execute(UttakFraBeholdning(), {ordning, ring10});
}

void LeggTilbakeIBeholdning(const QString &ordning, const QString &ring10, const QString &lisens, const QDate &dato)
{
    // A ring already back in the stock is not put there a second time.
    cnRingdata.Execute(QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate) "
                                      "Select ?, ?, ?, ?, ? Where not exists "
                                      "(Select 1 from rings where NoInst = ? and NoNumber = ?)"),
                       {ordning, SerieFraRingnummer(FjernPunktum(ring10)), ring10, lisens, dato.toString(Qt::ISODate),
                        ordning, ring10});
}

void ByttRingIBeholdning(const QString &nyOrdning, const QString &nyRing10, const QString &gammelOrdning,
                         const QString &gammelRing10, const QString &lisens, const QDate &dato)
{
    // Delete before insert: should both rings be the same, the row ends up in the stock with the
    // new holder and date, where the reverse order would leave it deleted.
    TaUtAvBeholdning(nyOrdning, nyRing10);
    LeggTilbakeIBeholdning(gammelOrdning, gammelRing10, lisens, dato);
}

}  // namespace tj
