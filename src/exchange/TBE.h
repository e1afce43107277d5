#pragma once
// The TBE exchange file: one RingingData record a line, its 48 values in column order, each
// followed by ";"; Windows-1252, every line ended by CR LF, no header.
#include "platform/db/Recordset.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstdint>

namespace tj {

// The 48 columns of a line, in their order.
const QStringList &TBEKolonner();

// The line of the set's current row, without its line end. Dates as DD.MM.YYYY; NOPlace, NOID,
// NOLastRingnumber and NOColorRing trimmed of blanks; a null value empty. A ";" inside a value
// becomes ":" and a line break a blank, so every line keeps its 48 fields. With `generaliser`
// a sensitive species gets its coarsened position. Reads the row only; does not move the set.
QString LagTBELinje(const db::Recordset &rs, bool generaliser = false);

// Mails a written TBE file to the centre of the settings; false when no mail is set up or the
// send failed (shown).
bool SendTBEFilMedEpost(const QString &path, qsizetype antall);
// The file has reached the centre: its rows, and only those, become reported (logged, told).
void MerkSendt(const QList<QVariant> &id, const QString &path);
// Tells that the rows stay unreported and where the file is.
void IkkeMerket(const QString &path);

// Writes the set as a TBE file at `path` and finishes as the profile asks: outside the centre
// the count is told, and with `sendeflagg` not 0 (the caller sends the file itself) the user
// is asked for leave to send (Avbrutt -1 when refused); with 0 the user may send it by mail
// at once, and only then are the rows marked reported. The centre of the national scheme may coarsen the positions of a
// small file. Returns whether the file is whole; a failure has shown the standard message, and nothing was marked.
// `skrevet` receives the ID of every row written.
bool SkrivTBEFil(db::Recordset &rs, const QString &path, int16_t sendeflagg, QList<QVariant> *skrevet = nullptr);

// Marks the rows with these IDs reported ("R"), all in one transaction.
void MerkRapportert(const QList<QVariant> &id);

}  // namespace tj
