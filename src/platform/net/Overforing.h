#pragma once
// What an FTP upload, a mail or a download over libcurl reports, and how its caller follows it.
#include <QString>
#include <functional>

namespace tj::net {

// Called while a transfer runs (bytes done, bytes in all; 0 while unknown), often enough to keep
// the windows alive; false cancels the transfer.
using Fremdrift = std::function<bool(qint64 ferdig, qint64 totalt)>;

// Seconds a transfer may take to connect, and may wait for the server: no byte moving, or no
// reply to a command (an FTP server that never answers STOR).
struct Tidsgrenser {
    int tilkobling = 20;
    int stille = 60;
};

struct Resultat {
    bool ok = false;
    bool avbrutt = false;  // cancelled through the progress callback
    QString feil;          // libcurl's description of a failure; never holds a password
    // The server's last reply code (an HTTP status, an FTP or SMTP reply); 0 when no server
    // answered at all.
    long svarkode = 0;
    explicit operator bool() const { return ok; }
};

}  // namespace tj::net
