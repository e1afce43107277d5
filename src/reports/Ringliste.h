#pragma once
// Ring lists of a set of RingingData rows read in ring order (EUScheme, EUIdentnum): the runs of
// rings used, the printed lists (a page per run inside a block of fifty numbers) and the list
// file (RES: one line of readable values per record, Windows-1252, CR LF).
#include "common/Utfall.h"
#include "reports/Statistikk.h"

#include <QIODevice>
#include <optional>

namespace tj {

// Runs of rings used, from ring texts ("ZAN 1234501") given in ring order: a ring that follows
// the previous one by the successor rule, or repeats it, continues its run and is counted again.
class Brukteruner {
public:
    void legg(const QString &ringtekst);
    // "ZAN 1234501 - ZAN 1234560 Antall ringer: 60", one line per run.
    QStringList ferdig();
    qint64 totalt() const { return m_totalt; }

private:
    QStringList m_linjer;
    QString m_forste, m_forrige;
    qint64 m_iRun = 0, m_totalt = 0;
};

// "Anvendte ringserier": a line per run of consecutive rings with its count of records, then the
// total. Reads EUScheme and EUIdentnum.
QStringList AnvendteRingserier(db::Strom &rader);
// The same as a report with the caller's heading, 10 points.
Tabellrapport LagAnvendteRingserier(const Utvalg &u, const QString &overskrift,
                                    const QString &rekkefolge = RingRekkefolge);

// The 54 lines of a ring-list page: the column header, the fifty rows of its block (numbers
// only, or a record's line), three empty lines.
struct Ringlisteside {
    QStringList linjer;
    QString forste, siste;  // ring texts (scheme, blank, stored form)
};
// The pages of the rows, in order (for the printer; a test reads them without one).
class Ringlistebygger {
public:
    Ringlistebygger();
    // One record; returns the page it finished, if it started a new one.
    std::optional<Ringlisteside> legg(const QString &ordning, const QString &identnum, const QString &linje);
    // The last page; nothing when no record came.
    std::optional<Ringlisteside> ferdig();

private:
    void startSide(const QString &ringtekst);
    Ringlisteside m_side;
    bool m_aktiv = false;
    int m_rad = 0;
    QString m_forrigeIdent;
};
// Prints the ring lists of the rows on the program's printer, one page for each run. "Side", the
// stamp and "RingSerie" are translated on the last page only. A printer failure ends the job with
// the printer message; the pages printed stay.
Utfall SkrivMerkelisterTilSkriver(db::Strom &rader);
Utfall SkrivMerkelisterTilSkriver(const Utvalg &u, const QString &rekkefolge = RingRekkefolge);

// Writes one RES line per row into the device; the number of lines. Throws when a line cannot be
// written.
qint64 SkrivMerkelinjer(QIODevice &ut, db::Strom &rader);
// The RES file of the selection, written whole or not at all: ferdig with "Det ble skrevet n
// forekomster til fila ..." (and its log line) once the file is complete; a failure names the
// file and leaves an earlier file of the name as it was. No file name: stoppet.
Utfall SkrivMerkedataTilFil(const Utvalg &u, const QString &fil, const QString &rekkefolge = RingRekkefolge);

}  // namespace tj
