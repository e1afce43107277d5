#pragma once
// "&Årsrapport": the annual report of one licence holder (a ringer or a group) for a year: the
// rings still in stock as runs, the runs of rings used in the year and two age tables, written
// as a text file of the program folder and, when the machine is online, uploaded to the centre.
// The centre reads the stock lines back to find who held a ring, so their layout is fixed.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "platform/net/Ftp.h"

#include <QDate>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj {

// The lines of the report of the holder `kode` for the year, dated `dato` (DD.MM.YYYY). The
// centre's profile has no stock lines. Ringer or group is told by the licence's name.
QStringList Aarsrapportlinjer(const QString &kode, int aar, const QString &dato);

// Writes the report onto the device as Windows-1252 lines ended by CR LF; throws when the
// device refuses a write.
void SkrivAarsrapport(QIODevice &ut, const QString &kode, int aar, const QString &dato);

// The report's file: the program folder's "Annual_Report_", the base name and ".TXT".
QString Aarsrapportfil(const QString &basisnavn);

struct Aarsrapporthjelp {
    Sporsmal spor;
    // The base name "yyyymmddhhnnss_code"; nothing or "" when no licence was chosen.
    std::function<std::optional<QString>()> velgAvsenderFilnavn;
    std::function<bool()> tilkoblet;  // whether the machine is online
    net::Fremdrift opplasting;        // the upload's progress; none: the program's progress display
    QDate idag;                       // none: today
};

struct Aarsrapportresultat {
    Utfall utfall;       // skrevet once the file is written; avbrutt when the user stopped first
    int aar = 0;         // the year the report is for (the user may have stepped it back)
    QString path;        // the file written
    bool sendt = false;  // the upload reached the centre
};

// The whole job of the button: the year check of January and February, the questions, the
// licence, the file (whole or none: a failure leaves no file and uploads nothing), the upload
// offer when online, and the closing notice with its log lines. The centre's profile never uploads.
Aarsrapportresultat LagAarsrapport(int aar, const Aarsrapporthjelp &hjelp);

}  // namespace tj
