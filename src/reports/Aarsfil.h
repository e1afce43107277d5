#pragma once
// The year's records in exchange form: the year's TBE file of the quick menu ("TB&E-format"),
// sent to the centre on the reporting road when the user asks for it, and the transfer
// database of a selection (GenererTBEDatabase). The jobs ask through their caller and show
// nothing.
#include "common/Sporsmal.h"
#include "exchange/Rapportering.h"
#include "platform/net/Ftp.h"

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

namespace tj {

struct Aarsfilhjelp {
    Sporsmal spor;
    // The base name of the file ("yyyymmddhhnnss_code"); nothing or "" when no sender was chosen.
    std::function<std::optional<QString>()> velgAvsenderFilnavn;
    // Whether the machine is online (automatic sending is then offered).
    std::function<bool()> tilkoblet;
    // The save dialog with the file type's filter and the base name proposed; nothing on cancel.
    std::function<std::optional<QString>(const QString &forslag)> lagreSom;
    TBEFremdriftsmelding fremdrift;
    net::Fremdrift opplasting;  // the upload's progress; none: the program's progress display
};

// The rows of a year that the TBE file takes, of the ticked kinds: first those not reported
// (an empty or null status counts as not reported), in the order they were stored; `alle`
// also the reported ones, by date.
QString AarsfilSql(bool merkinger, bool gjenfunn, bool alle);

// "TB&E-format": the year's records not yet reported as a TBE file. With automatic sending the
// file goes to the folder Rapporter, is uploaded with the account of the scheme (the mail is
// offered when the upload fails) and its rows are marked reported only once it reached the
// centre; without, the user names the file and the writer offers the mail and the marks.
TBEJobbresultat SkrivAarsfil(int aar, bool merkinger, bool gjenfunn, const Aarsfilhjelp &hjelp);

// A TBE file name as chosen: ".TBE" added unless it ends so in any letter case.
QString MedTBEEndelse(const QString &fil);

struct TBEDatabasehjelp {
    Sporsmal spor;
    std::function<std::optional<QString>()> velgAvsenderFilnavn;
    // The save dialog ("*.db-filer (*.db)|*.db") with the base name proposed; nothing on cancel.
    std::function<std::optional<QString>(const QString &forslag)> lagreSom;
};

// Copies the RingingData rows of a selection into a new database file as the table TBE, owner
// only, through a connection of its own: cnRingdata stays open and nothing is made in it.
// `SQLStreng` is a select on ringingdata whose condition begins with "where "; `verdier` are
// its bound values. An existing file is refused and left as it is.
Utfall GenererTBEDatabase(const QString &SQLStreng, const QVariantList &verdier, const TBEDatabasehjelp &hjelp);

}  // namespace tj
