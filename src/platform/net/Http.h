#pragma once
// Downloads of one file over HTTP(S) with libcurl: redirects followed, a time limit, progress
// and cancel as the other transfers have them.
#include "platform/net/Overforing.h"

#include <QByteArray>
#include <QString>

class QIODevice;

namespace tj::net {

struct Nedlasting {
    // Seconds the whole download may take; 0: no limit (a large file on a slow line), only the
    // limit on a server that stops sending.
    int tidsgrense = 0;
    // Seconds a server may send nothing before the download is given up.
    int stille = 60;
};

// Writes the body of an http:// or https:// address to `ut`. A status of 400 or above, a
// connection that ends before the announced length, or a time limit reached is a failure; what
// was written by then is left to the caller.
Resultat hent(const QString &adresse, QIODevice &ut, const Nedlasting &valg = {}, const Fremdrift &fremdrift = {});

// The body of a small file (a list, a notice) in memory.
Resultat hentTekst(const QString &adresse, QByteArray &ut, const Nedlasting &valg = {});

}  // namespace tj::net
