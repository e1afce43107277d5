#pragma once
// Reporting to the centre: a set of RingingData rows written as a TBE file, sent by FTP or mail,
// and marked reported only when the file reached the centre. The jobs ask and tell through the
// caller's `spor` and show nothing themselves; a failure comes back in the outcome for the
// window's guard to show.
#include "common/Sending.h"
#include "common/Sporsmal.h"
#include "common/Utvalg.h"
#include "exchange/TBE.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <functional>
#include <optional>

namespace tj {

struct TBEJobbresultat {
    Jobbutfall utfall = Jobbutfall::feil;
    int feilnummer = 0;
    QString feil;             // with `feil`: the error's text
    QString path;             // the file written, when one was
    QList<QVariant> skrevet;  // the ID of every row written
    bool merket = false;      // the rows are marked reported
};

// What the TBE jobs are given by their caller.
struct TBESpor {
    Sporsmal spor;
    TBEFremdriftsmelding fremdrift;  // after each line; false cancels the write
};

// Writes the set as a TBE file at `path`, whole or not at all and readable by its owner only,
// and finishes as the profile asks: outside the centre the count is told, and with `sendeflagg`
// not 0 (the caller sends the file itself) leave to send is asked (refused: `avbrutt`); with 0 the user may send it by
// mail at once, and only then are the rows marked reported. The centre of the national scheme may coarsen the positions
// of a small file. A cancelled write is `avbrutt` and leaves no file; a failure is `feil` with its text, and nothing is
// then marked or logged.
TBEJobbresultat SkrivTBEFil(db::Recordset &rs, const QString &path, int16_t sendeflagg, const TBESpor &s = {});
// The same for the rows a composed query gives (`totalt` of them, for the progress), read a row
// at a time, so a large set is never held.
TBEJobbresultat SkrivTBEFil(const Sporring &rader, qint64 totalt, const QString &path, int16_t sendeflagg,
                            const TBESpor &s = {});

// Marks the rows with these IDs reported ("R"), all in one transaction; the value is the rows
// marked. A failing statement throws to the job around it, which gives the standard message.
Jobbresultat<qint64> MerkRapportert(const QList<QVariant> &id);

// Mails a written TBE file to the centre of the settings: done when it went, `avbrutt` when no
// mail is set up, the mail's failure to show otherwise.
Utfall SendTBEFilMedEpost(const QString &path, qsizetype antall);

// Sends the written file `r.path` to the centre: the upload with the scheme's account, and after a
// failed upload the mail when one is set up and wanted. The rows of `r.skrevet` are marked
// reported (`r.merket`) only when one of them went; the notices and questions go through `spor`.
// Done when the file went, `avbrutt` when it stays here unmarked.
Utfall SendTBEFilTilSentralen(TBEJobbresultat &r, const Sporsmal &spor, const net::Fremdrift &opplasting = {});

struct Rapporteringshjelp {
    // The base name of the file ("yyyymmddhhnnss_code"), nothing when no sender was chosen.
    std::function<std::optional<QString>()> velgAvsenderFilnavn;
    // Whether the machine is online (the file is then sent at once).
    std::function<bool()> tilkoblet;
    TBESpor spor;
};

// The folder of the reporting files in the program folder.
QString Rapportmappe();

// "Status og rapportering": the installation's records not yet reported go to the centre in a
// TBE file of the folder Rapporter, by FTP or, when the upload fails, by mail. `skrevet` when a
// file was written, `avbrutt` when the user stopped before one was or refused to send it.
TBEJobbresultat StatusOgRapportering(const Rapporteringshjelp &hjelp);

}  // namespace tj
