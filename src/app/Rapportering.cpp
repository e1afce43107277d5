/*
 * Reports the ringing records not yet sent to the centre: it counts them, writes them to a TBE
 * file in the report folder, uploads that file by FTP and offers e-mail when the upload fails. The
 * ids gathered while writing are the ones passed on for marking, and only after the upload or the
 * mail has succeeded. Once an upload has been tried, the other ways out go through IkkeMerket.
 */
#include "app/Rapportering.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "exchange/TBE.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"

#include <QDir>

namespace tj::app {

namespace {

// In SQL a null compared with 'R' gives null, not true, so rows never marked need the "is null"
// test. The OR has no parentheses: add them before joining another condition with AND.
const QString kUrapportert = QStringLiteral("NOReported is null or NOReported <> 'R'");

QString sentralensAdresse() { return settings::text(QLatin1String(settings::SentralEpost)).trimmed(); }

}  // namespace

QString Rapportmappe() { return iProgrammappa(QStringLiteral("Rapporter")); }

void StatusOgRapportering(const Rapporteringshjelp &hjelp)
{
    const qlonglong n =
        cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where ") + kUrapportert).toLongLong();
    if (n == 0) {
        msg::MsgBox(T(QStringLiteral("Alle poster er rapportert.")), msg::vbInformation);
        return;
    }
    if (msg::MsgBox(T(QStringLiteral("Det er")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                        T(QStringLiteral("poster som ikke er rapportert til sentralen. Vil du sende dem nå?")),
                    msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return;
    const std::optional<QString> navn = hjelp.velgAvsenderFilnavn();
    if (!navn || navn->isEmpty())
        return;
    QDir().mkpath(Rapportmappe());
    const QString path = QDir(Rapportmappe()).filePath(*navn + QStringLiteral(".TBE"));
    const bool tilkoblet = hjelp.tilkoblet();

    // Later steps use this list instead of asking for unreported rows again, so a record added
    // after the file was written is not marked as sent.
    QList<QVariant> id;
    {
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from RingingData where ") + kUrapportert +
                                         QStringLiteral(" order by ID"));
        if (!SkrivTBEFil(rs, path, tilkoblet ? -1 : 0, &id))
            return;
    }
    // Offline the writer has told where the file is and offered the marks itself.
    if (!tilkoblet || Avbrutt != 0)
        return;

    const Utfall opp = LastOppFilMedFtp(FtpKontoForOrdning(Ordning), path);
    if (opp) {
        SkrivTilLoggfil(T(QStringLiteral("Fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                        T(QStringLiteral("ble sendt til sentralen via ftp-server")));
        MerkSendt(id, path);
        return;
    }
    // A cancelled upload ends here, without the failure message or the e-mail offer.
    if (opp.erAvbrutt()) {
        IkkeMerket(path);
        return;
    }
    VisUtfall(opp);
    SkrivTilLoggfil(T(QStringLiteral("Opplastingen av fila")) + QLatin1Char(' ') + path + QLatin1Char(' ') +
                    T(QStringLiteral("mislyktes. Du må sende fila til sentralen som vedlegg til en mail til")) +
                    QLatin1Char(' ') + sentralensAdresse() + QLatin1Char('.'));
    // The order matters: the question comes only when mail and an address exist, and sending only
    // after a yes.
    if (FinnesDetEMail() && !sentralensAdresse().isEmpty() &&
        msg::MsgBox(T(QStringLiteral("Vil du sende fila som vedlegg i en e-post til sentralen i stedet?")),
                    msg::vbQuestion | msg::vbYesNo) == msg::vbYes &&
        SendTBEFilMedEpost(path, id.size())) {
        MerkSendt(id, path);
        return;
    }
    IkkeMerket(path);
}

}  // namespace tj::app
