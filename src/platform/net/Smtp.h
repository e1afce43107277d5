#pragma once
// One mail with attachments over libcurl SMTP.
#include "platform/net/Overforing.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tj::net {

struct SmtpServer {
    QString vert;      // host, or "host:port"
    int port = 25;     // when `vert` names none
    bool tls = false;  // STARTTLS, required
    QString bruker;    // empty: no login
    QString passord;   // secret
};

struct Epost {
    QString fraAdresse, fraNavn;
    QString tilAdresse, tilNavn;
    QString emne;
    QString tekst;        // lines joined by single line feeds
    QStringList vedlegg;  // paths of files to attach
};

// The message as it goes on the wire (MIME, CR LF): text and attachments base64, names in
// RFC 2047 words where they are not plain ASCII. Throws std::runtime_error for an unreadable
// attachment.
QByteArray lagMelding(const Epost &e, const QDateTime &tid = QDateTime::currentDateTime());

Resultat send(const SmtpServer &server, const Epost &e, const Fremdrift &fremdrift = {});

}  // namespace tj::net
