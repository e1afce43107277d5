#pragma once
// Upload of one file to an FTP server over libcurl.
#include "platform/net/Overforing.h"

#include <QString>

namespace tj::net {

struct FtpKonto {
    QString server;    // host, "host:port", or an ftp:// address
    QString bruker;    // empty: anonymous
    QString passord;   // secret: given to libcurl alone, never put in an address or a message
    QString katalog;   // directory on the server, relative to the login's own or absolute ("/inn")
    bool tls = false;  // explicit TLS (AUTH TLS) for the login and the data
    Tidsgrenser grenser;
};

// The address the file goes to: the server, the directory and the file's own name, escaped.
QString ftpAdresse(const FtpKonto &konto, const QString &filnavn);

// Puts the local file into the account's directory under its own name. The local file stays.
Resultat lastOpp(const FtpKonto &konto, const QString &lokalFil, const Fremdrift &fremdrift = {});

}  // namespace tj::net
