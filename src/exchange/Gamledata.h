#pragma once
// The data files of the previous national program (MDT, FDT, RDT): a ringing ("1", "8", "9") or
// an encounter ("2" to "7") a fixed-width line. Their old codes, species numbers, dates and
// positions become RingingData's; a kind "8" line moves the rows of the bird's older ring to its
// new ring. Positions in the comments are 1-based, as the layouts count them.
#include "common/Sporsmal.h"
#include "exchange/Filimport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// Apostrophes become "." and ";" ":", one character for one, so positions hold.
QString RensGammelLinje(const QString &linje);

// DDMMYY as DD.MM.YYYY; an "A" in place 5 is the decade 2000.
QString GammelDato(const QString &seks);
// 26-27: the time ("HH--", "----" for none) and the date accuracy.
std::pair<QString, QString> GammelTid(const QString &to);
// 52-60: the EURING position text and its accuracy; a "-" minutes digit is mended.
std::pair<QString, QString> GammelPosisjon(const QString &ni);

// The code tables.
QString GammeltKjonn(QChar kode);
QString GammelStatus(QChar kode);
QString GammelKullstorrelse(QChar kode);  // "" for none
QString GammelFlytting(QChar kode);
// The old species numbers of hybrids that have no row of their own.
bool ErHybridnummer(const QString &nummer);

// The remark parts (nothing when the part is not there). `raa` is the line as read: its ";"
// separate the parts, which are cut from `renset` at the same places.
std::optional<QString> HentMerknad(const QString &raa, const QString &renset);
std::optional<QString> HentMerknadEtterStjerne(const QString &raa, const QString &renset);
std::optional<QString> HentMerknadFraKolonne96(const QString &raa, const QString &renset);

// The kinds of line a run takes.
struct Gamlevalg {
    bool merkinger = true, kontroller = true, gjenfunn = true;
};

// The whole import of the files: their line count is put to `spor` first (No cancels). Each file
// is one transaction; a row the database refuses stops the run at its line with the standard
// message, and the lines before stay. Problems come back for the error list (and the log).
Importresultat ImporterGamleData(const QStringList &filer, const Gamlevalg &valg,
                                 const QDate &idag = QDate::currentDate(), const Sporsmal &spor = {},
                                 const Importvisning &vis = {});

}  // namespace tj
