/*
 * Walks a recordset from its first row to count rows, find an ID or read a sex, moving the
 * caller's own cursor as it goes. An empty recordset is turned away before any move. AntallPoster
 * ends on the first row, while TellPoster looks up the row it started from.
 */
#include "common/Poster.h"

#include "common/Felttabell.h"

namespace tj {

namespace {

const QString kID = QStringLiteral("ID");

// Compares as numbers when both convert, so the text "007" matches 7; otherwise as text.
bool sammeID(const QVariant &a, const QVariant &b)
{
    bool okA = false, okB = false;
    const qlonglong x = a.toLongLong(&okA), y = b.toLongLong(&okB);
    if (okA && okB)
        return x == y;
    return db::Tekst(a) == db::Tekst(b);
}

bool tom(const db::Recordset &rs) { return rs.bof() && rs.eof(); }

}  // namespace

int TellPoster(db::Recordset &rs)
{
    if (tom(rs))
        return 0;
    const bool påRad = !rs.bof() && !rs.eof();
    const bool harID = rs.HasField(kID);
    const QVariant id = påRad && harID ? rs.value(kID) : QVariant();
    const int plass = påRad && !harID ? rs.AbsolutePosition() : -1;
    int n = 0;
    rs.MoveFirst();
    while (!rs.eof()) {
        ++n;
        rs.MoveNext();
    }
    // Off a row the ID is a null variant, which converts to 0, so no search is made.
    if (harID && id.toLongLong() > 0) {
        rs.MoveFirst();
        while (!rs.eof() && !sammeID(rs.value(kID), id))
            rs.MoveNext();
    } else if (plass > 0) {
        rs.setAbsolutePosition(plass);
    }
    return n;
}

int AntallPoster(db::Recordset &rs)
{
    if (tom(rs))
        return 0;
    int n = 0;
    rs.MoveFirst();
    while (!rs.eof()) {
        ++n;
        rs.MoveNext();
    }
    rs.MoveFirst();
    return n;
}

void GåTilPostMedID(db::Recordset &rs, const QVariant &id)
{
    if (tom(rs))
        return;
    rs.MoveFirst();
    while (!rs.eof()) {
        if (sammeID(rs.value(kID), id))
            return;
        rs.MoveNext();
    }
    // No match: the cursor goes to the first row rather than staying past the end.
    rs.MoveFirst();
}

int KjønnFraHistorikk(db::Recordset &rs)
{
    if (tom(rs))
        return 0;
    rs.MoveFirst();
    while (!rs.eof()) {
        // The first M or F decides and other values are passed over: "", F, M gives 2.
        const QString kjønn = rs.text(felt::Navn(felt::EUSexP));
        if (kjønn == QLatin1String("M"))
            return 1;
        if (kjønn == QLatin1String("F"))
            return 2;
        rs.MoveNext();
    }
    return 0;
}

}  // namespace tj
