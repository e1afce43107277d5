// The national ring series and the centre's side of the stock: the series imported into the
// stock, the ring search of a scheme, and the transfer of rings to a receiver at the centre.
#include "rings/Ringbeholdning.h"

#include "common/Felttabell.h"
#include "platform/db/Strom.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"

#include <QDate>
#include <QHash>

#include <algorithm>
#include <limits>

namespace tj {

// Each entry holds the series in its first two characters and the count of digits after it in
// brackets. SifferISerie depends on both positions, so a new entry must keep this layout.
QStringList NasjonaleSerier()
{
    static const QStringList serier{"AA [4]", "VA [5]", "UA [5]", "TB [5]", "TA [5]", "SA [5]", "PB [5]", "PA [5]",
                                    "OB [5]", "OA [5]", "NB [5]", "NA [5]", "MB [5]", "LB [5]", "KB [5]", "KA [5]",
                                    "JB [5]", "JA [5]", "HB [5]", "H [6]",  "FA [5]", "F [6]",  "EB [5]", "EA [5]",
                                    "E [5]",  "DB [5]", "DA [5]", "CC [5]", "CB [5]", "CA [5]", "BA [5]", "AF [4]",
                                    "AD [4]", "AC [4]", "AB [4]", "A [5]"};
    return serier;
}

// The blank is removed so that one-letter series match too: "H [6]" is compared as "H" and gives
// 6. Letter case counts, and an unknown series gives 0, which NasjonalRing takes as having no
// valid ring.
int SifferISerie(const QString &serie)
{
    const QString s = serie.trimmed();
    for (const QString &oppforing : NasjonaleSerier())
        if (oppforing.left(2).remove(QLatin1Char(' ')) == s)
            return KodeFraListetekst(oppforing).toInt();
    return 0;
}

// Pads the number to the width of its series before the 10-character form is made: AA with 45
// becomes AA0045, and H with 123 becomes H000123. A series of digits only adds nothing to the
// number. An empty or unknown series gives an empty text.
QString NasjonalRing(const QString &serie, qint64 n)
{
    if (baresiffer(serie.trimmed()) && !serie.trimmed().isEmpty())
        return EURINGRingnummer(QString::number(n));
    const int siffer = SifferISerie(serie);
    if (siffer == 0)
        return {};
    return EURINGRingnummer(serie.trimmed() + QStringLiteral("%1").arg(n, siffer, 10, QLatin1Char('0')));
}

// Goes through the table twice, first to total the rings for the progress report and then to
// insert them. All inserts share one transaction, which is committed after the last row.
Ringimport ImporterRingserier(const std::function<void(const Ringimport &, qint64, qint64)> &fremdrift)
{
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select Serie, Fra_Nummer, Til_Nummer, Inst, Merker, Dato from Ringer"));
    const auto fra = [&] { return rs.value(QStringLiteral("Fra_Nummer")).toLongLong(); };
    const auto til = [&] { return rs.value(QStringLiteral("Til_Nummer")).toLongLong(); };
    // Both ends belong to the series, so 100 to 104 counts 5. A row whose last number is below its
    // first counts 0, which agrees with the insert loop, where it runs no rounds.
    const auto iRaden = [&] { return std::max<qint64>(0, til() - fra() + 1); };
    qint64 totalt = 0;
    for (; !rs.eof(); rs.MoveNext())
        totalt += iRaden();
    Ringimport r;
    qint64 gjort = 0;
    db::Transaction t(cnRingdata);
    // The counting pass left the set at its end, so it must go back to the first row.
    for (rs.MoveFirst(); !rs.eof(); rs.MoveNext()) {
        const QString serie = rs.text(QStringLiteral("Serie"));
        // A series without digits of its own gives no valid ring.
        if (NasjonalRing(serie, 0).isEmpty()) {
            ++r.avvisteRader;
            // The rings of a refused row are counted as done, since they are part of the total;
            // otherwise the progress would stop short of it.
            gjort += iRaden();
            continue;
        }
        const QString inst = rs.text(QStringLiteral("Inst"));
        const QVariant merker = rs.value(QStringLiteral("Merker"));
        const QVariant dato = rs.value(QStringLiteral("Dato"));
        for (qint64 n = fra(), siste = til(); n <= siste; ++n) {
            const QString ring10 = NasjonalRing(serie, n);
            // A ring is recognised by institution and number, so one already in stock keeps its
            // holder and date. An import can therefore be repeated, and overlapping rows add a
            // ring once. The count of rows written tells the two outcomes apart.
            const int skrevet = cnRingdata.Execute(
                QStringLiteral("Insert into rings (NoInst, NoSerie, NoNumber, NoLicenseCode, NoDate) "
                               "Select ?, ?, ?, ?, ? Where not exists "
                               "(Select 1 from rings where NoInst = ? and NoNumber = ?)"),
                {inst, serie, ring10, merker, dato, inst, ring10});
            r.lagtTil += skrevet;
            if (skrevet == 0)
                ++r.iBeholdningen;
            if (fremdrift)
                fremdrift(r, ++gjort, totalt);
        }
    }
    t.commit();
    return r;
}

QStringList Sokeordninger()
{
    if (Ordning == QLatin1String("ZAN"))
        return {QStringLiteral("ZAN"), QStringLiteral("ZAB"), QStringLiteral("ZAC")};
    return {Ordning};
}

QString SokRingnummer(const QString &ordning, const QString &ring)
{
    if (ring.isEmpty())
        return T(QStringLiteral("Ingen ringnummer oppgitt"));
    const QString vist = ring.trimmed().toUpper();
    // The search uses the 10-character form, while the answer shows the ring as typed, in
    // capitals.
    db::Recordset rs(cnRingdata,
                     QStringLiteral("Select NoLicenseCode, NoDate from rings where NoInst = ? and NoNumber = ?"),
                     {ordning, EURINGRingnummer(ring)});
    if (rs.eof())
        return T(QStringLiteral("Ingen ring funnet med nummer")) + QLatin1Char(' ') + ordning + QLatin1Char(' ') +
               vist + QLatin1Char(' ') + T(QStringLiteral("i ringbeholdningen."));
    const QDate dato = rs.value(QStringLiteral("NoDate")).toDate();
    return T(QStringLiteral("Ring med nummer")) + QLatin1Char(' ') + ordning + QLatin1Char(' ') + vist +
           QLatin1Char(' ') + T(QStringLiteral("er registrert på")) + QLatin1Char(' ') +
           LisensTekst(rs.text(QStringLiteral("NoLicenseCode"))) + QStringLiteral(". ") +
           T(QStringLiteral("Registrert den")) + QLatin1Char(' ') +
           dato.toString(QStringLiteral("dd%1MM%1yyyy").arg(Datoskilletegn()));
}

// Gives the first objection as an untranslated text, or an empty text when the transfer may go
// ahead. The same ring as first and last passes, which transfers a single ring.
QString SjekkSentralOverforing(const QString &forsteRing, const QString &sisteRing, const QString &mottaker)
{
    if (EURINGRingnummer(forsteRing) > EURINGRingnummer(sisteRing))
        return QStringLiteral("Ulovlige ringnumre.");
    // Letter case aside, as the stored forms are compared.
    if (SerieFraRingnummer(forsteRing).toUpper() != SerieFraRingnummer(sisteRing).toUpper())
        return QStringLiteral("Ulike ringserier oppgitt.");
    if (KodeFraListetekst(mottaker).isEmpty())
        return QStringLiteral("Ingen mottager oppgitt.");
    return {};
}

// Uses the same range and institution conditions as SentralOverfor, so it tells beforehand how
// many rings that would change. Keep the two in step.
int TellSentralOverforing(const QString &ordning, const QString &forsteRing, const QString &sisteRing)
{
    return cnRingdata
        .Scalar(QStringLiteral("Select count(*) from rings where NoNumber >= ? and NoNumber <= ? and NoInst = ?"),
                {EURINGRingnummer(forsteRing), EURINGRingnummer(sisteRing), ordning})
        .toInt();
}

// Moves the rings of the range to the receiver whoever holds them now, and dates them today.
// Nothing is checked here, so SjekkSentralOverforing must come first: without it a receiver with
// no code would be written as the holder. The limits are compared as text, which relies on the
// 10-character form.
int SentralOverfor(const QString &ordning, const QString &forsteRing, const QString &sisteRing, const QString &mottaker)
{
    return cnRingdata.Execute(QStringLiteral("Update rings set NoLicenseCode = ?, NoDate = ? "
                                             "where NoNumber >= ? and NoNumber <= ? and NoInst = ?"),
                              {KodeFraListetekst(mottaker), QDate::currentDate().toString(Qt::ISODate),
                               EURINGRingnummer(forsteRing), EURINGRingnummer(sisteRing), ordning});
}

QStringList SentraleMottakere()
{
    QStringList ut;
    // Only licences with a numeric code can receive rings here. The code goes last in brackets,
    // where KodeFraListetekst finds it when the chosen entry comes back.
    db::Recordset rs(cnBasisdata,
                     QStringLiteral("Select LicenseCode, LicenseText from license where isnumeric(LicenseCode) = true "
                                    "order by LicenseText"));
    for (; !rs.eof(); rs.MoveNext())
        ut << rs.text(QStringLiteral("LicenseText")) + QStringLiteral("  [") + rs.text(QStringLiteral("LicenseCode")) +
                  QLatin1Char(']');
    return ut;
}

}  // namespace tj
