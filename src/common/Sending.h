#pragma once
// Files and mail to and from the centre: the FTP upload of the installation's account and the
// mail through the installation's SMTP server. Both take the caller's progress callback (false
// cancels); without one the program's progress display shows the transfer, with its cancel
// button. Neither shows a message: a failure comes back with its text for the caller to show.
#include "common/Utfall.h"
#include "platform/net/Ftp.h"
#include "platform/net/Smtp.h"

#include <QString>
#include <QStringList>

namespace tj {

// The centre's FTP server, incoming directory and TLS choice of the settings, with the account
// of a scheme code: "ZAN" and "ZUK" their own users, any other none (the upload then fails).
net::FtpKonto FtpKontoForOrdning(const QString &ordning);

// Puts the file into the account's directory under its own name; the local file stays. A
// failure gives "Det skjedde en feil ved oppkoblinga mot serveren. Prøv senere." (an
// exclamation); a transfer the user cancelled gives avbrutt.
Utfall LastOppFilMedFtp(const net::FtpKonto &konto, const QString &fil, const net::Fremdrift &fremdrift = {});

// The installation's SMTP server and login of the settings.
net::SmtpServer SmtpServerFraInnstillinger();

// Sends one mail from the sender of the settings, with the attachments that are not blank. A
// mail that went through is logged ("EMail sendt til ..."), one that failed gives "E-posten kunne
// ikke sendes: " and the reason.
Utfall SendEmailFraSentralen(const QString &MottagerNavn, const QString &EmailAdresse, const QStringList &Vedlegg,
                             const QString &Emne, const QString &Melding, const net::Fremdrift &fremdrift = {});

// True when the settings name an SMTP server; sends nothing.
bool FinnesDetEMail();

}  // namespace tj
