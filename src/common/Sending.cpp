#include "common/Sending.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/msg/Dialogs.h"

#include <QFileInfo>

namespace tj {

namespace {

bool paa(const char *key)
{
    const QString v = settings::text(QLatin1String(key)).trimmed();
    return v == QLatin1String("1") || v == QLatin1String("-1") ||
           v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

net::Fremdrift vis(msg::Fremdrift &f)
{
    return [&f](qint64 ferdig, qint64 totalt) { return f(ferdig, totalt); };
}

}  // namespace

net::FtpKonto FtpKontoForOrdning(const QString &ordning)
{
    net::FtpKonto k;
    k.katalog = settings::text(QLatin1String(settings::FtpKatalog));
    k.tls = paa(settings::FtpTls);
    k.grenser.tilkobling = settings::text(QLatin1String(settings::FtpTilkobling)).toInt();
    k.grenser.stille = settings::text(QLatin1String(settings::FtpStille)).toInt();
    if (ordning == QLatin1String("ZAN") || ordning == QLatin1String("ZUK")) {
        k.server = settings::text(QLatin1String(settings::FtpServer));
        k.bruker = settings::text(settings::ftpBrukerKey(ordning));
        k.passord = settings::text(settings::ftpPassordKey(ordning));
    }
    return k;
}

net::Resultat LastOppFilMedFtp(const net::FtpKonto &konto, const QString &fil)
{
    msg::Fremdrift f(T(QStringLiteral("Sender fila")) + QLatin1Char(' ') + QFileInfo(fil).fileName());
    const net::Resultat r = net::lastOpp(konto, fil, vis(f));
    if (!r.ok && !r.avbrutt)
        msg::MsgBox(T(QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere.")),
                    msg::vbExclamation);
    return r;
}

net::SmtpServer SmtpServerFraInnstillinger()
{
    net::SmtpServer s;
    s.vert = settings::text(QLatin1String(settings::SmtpVert));
    const int port = settings::text(QLatin1String(settings::SmtpPort)).toInt();
    s.port = port > 0 ? port : 25;
    s.tls = paa(settings::SmtpTls);
    s.bruker = settings::text(QLatin1String(settings::SmtpBruker));
    s.passord = settings::text(QLatin1String(settings::SmtpPassord));
    return s;
}

bool SendEmailFraSentralen(const QString &MottagerNavn, const QString &EmailAdresse, const QStringList &Vedlegg,
                           const QString &Emne, const QString &Melding)
{
    net::Epost e;
    e.fraAdresse = settings::text(QLatin1String(settings::AvsenderAdresse));
    e.fraNavn = settings::text(QLatin1String(settings::AvsenderNavn));
    e.tilAdresse = EmailAdresse;
    e.tilNavn = MottagerNavn;
    e.emne = Emne;
    e.tekst = Melding;
    for (const QString &v : Vedlegg)
        if (!v.trimmed().isEmpty())
            e.vedlegg << v.trimmed();
    msg::Fremdrift f(T(QStringLiteral("Sender e-post til")) + QLatin1Char(' ') + EmailAdresse);
    const net::Resultat r = net::send(SmtpServerFraInnstillinger(), e, vis(f));
    EpostSendt = r.ok ? -1 : 0;
    if (r.ok)
        SkrivTilLoggfil(T(QStringLiteral("EMail sendt til")) + QLatin1Char(' ') + MottagerNavn + QStringLiteral(" (") +
                        EmailAdresse + QStringLiteral(") Vedlegg: ") + Vedlegg.value(0));
    else if (!r.avbrutt)
        msg::MsgBox(T(QStringLiteral("E-posten kunne ikke sendes:")) + QLatin1Char(' ') + r.feil, msg::vbExclamation);
    return r.ok;
}

bool FinnesDetEMail() { return !settings::text(QLatin1String(settings::SmtpVert)).trimmed().isEmpty(); }

}  // namespace tj
