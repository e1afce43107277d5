/*
 * Gathers server, account and sender from the settings, hands a file or a mail to the net layer
 * and turns its result into an Utfall. Both transfers go the same way: fremdriftEllerVisning picks
 * the progress callback, the net call runs, and utfall() maps the outcome. The settings are read
 * anew at each call, so a changed setting counts from the next mail or account look-up.
 */
#include "common/Sending.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/msg/Dialogs.h"

#include <QFileInfo>
#include <memory>

namespace tj {

namespace {

// On for "1", "-1" and "true" in any case; everything else, a blank setting included, is off.
bool paa(const char *key)
{
    const QString v = settings::text(QLatin1String(key)).trimmed();
    return v == QLatin1String("1") || v == QLatin1String("-1") ||
           v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The caller's callback, else the program's progress display with the text (shown while the
// callback lives).
net::Fremdrift fremdriftEllerVisning(const net::Fremdrift &fremdrift, const QString &tekst)
{
    if (fremdrift)
        return fremdrift;
    // The lambda holds the display through a shared pointer, so copies of the callback drive one
    // and the same display, which goes away with the last of them.
    auto f = std::make_shared<msg::Fremdrift>(tekst);
    return [f](qint64 ferdig, qint64 totalt) { return (*f)(ferdig, totalt); };
}

// Cancelling is tested before failure, so a transfer the user stopped does not come back with the
// error text.
Utfall utfall(const net::Resultat &r, const QString &feiltekst)
{
    if (r.ok)
        return {};
    if (r.avbrutt)
        return Utfall::stoppet();
    return Utfall::mislykket(feiltekst, msg::vbExclamation);
}

}  // namespace

net::FtpKonto FtpKontoForOrdning(const QString &ordning)
{
    net::FtpKonto k;
    k.katalog = settings::text(QLatin1String(settings::FtpKatalog));
    k.tls = paa(settings::FtpTls);
    // toInt gives 0 for a blank or unreadable limit.
    k.grenser.tilkobling = settings::text(QLatin1String(settings::FtpTilkobling)).toInt();
    k.grenser.stille = settings::text(QLatin1String(settings::FtpStille)).toInt();
    // For other codes server, user and password keep their defaults, while directory, TLS choice
    // and limits are still filled in.
    if (ordning == QLatin1String("ZAN") || ordning == QLatin1String("ZUK")) {
        k.server = settings::text(QLatin1String(settings::FtpServer));
        k.bruker = settings::text(settings::ftpBrukerKey(ordning));
        k.passord = settings::text(settings::ftpPassordKey(ordning));
    }
    return k;
}

Utfall LastOppFilMedFtp(const net::FtpKonto &konto, const QString &fil, const net::Fremdrift &fremdrift)
{
    const net::Resultat r =
        net::lastOpp(konto, fil,
                     fremdriftEllerVisning(fremdrift, T(QStringLiteral("Sender fila")) + QLatin1Char(' ') +
                                                          QFileInfo(fil).fileName()));
    return utfall(r, T(QStringLiteral("Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere.")));
}

net::SmtpServer SmtpServerFraInnstillinger()
{
    net::SmtpServer s;
    s.vert = settings::text(QLatin1String(settings::SmtpVert));
    const int port = settings::text(QLatin1String(settings::SmtpPort)).toInt();
    // A blank, unreadable or negative port setting falls back to 25, the standard SMTP port.
    s.port = port > 0 ? port : 25;
    s.tls = paa(settings::SmtpTls);
    s.bruker = settings::text(QLatin1String(settings::SmtpBruker));
    s.passord = settings::text(QLatin1String(settings::SmtpPassord));
    return s;
}

Utfall SendEmailFraSentralen(const QString &MottagerNavn, const QString &EmailAdresse, const QStringList &Vedlegg,
                             const QString &Emne, const QString &Melding, const net::Fremdrift &fremdrift)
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
    const net::Resultat r = net::send(
        SmtpServerFraInnstillinger(), e,
        fremdriftEllerVisning(fremdrift, T(QStringLiteral("Sender e-post til")) + QLatin1Char(' ') + EmailAdresse));
    // The log line names only the first entry of the list as the caller passed it; value(0) gives
    // "" when the list is empty.
    if (r.ok)
        SkrivTilLoggfil(T(QStringLiteral("EMail sendt til")) + QLatin1Char(' ') + MottagerNavn + QStringLiteral(" (") +
                        EmailAdresse + QStringLiteral(") Vedlegg: ") + Vedlegg.value(0));
    // The text is put together in any case, but utfall() uses it only for a failure.
    return utfall(r, T(QStringLiteral("E-posten kunne ikke sendes:")) + QLatin1Char(' ') + r.feil);
}

bool FinnesDetEMail() { return !settings::text(QLatin1String(settings::SmtpVert)).trimmed().isEmpty(); }

}  // namespace tj
