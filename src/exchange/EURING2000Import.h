#pragma once
// Reading records of the EURING exchange code 2000 (94 fixed characters a record) into
// RingingData as new rows, every one counted as reported. The reader keeps its own positions.
#include "common/Sporsmal.h"
#include "exchange/Filimport.h"
#include "exchange/TBEImport.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

enum class EURING2000Form { Post, Tom, FeilLengde };
// A record of 94 characters (blanks after them are passed over), an empty or blank line, or
// another length.
EURING2000Form EURING2000FormFor(const QString &linje);

// The 48 values of the new row (the field table's order; EUDate DD.MM.YYYY, NOInDate `idag`),
// or nothing when the record's date is no day or lies after `idag`.
std::optional<QStringList> LesEURING2000(const QString &post, const QDate &idag);

// Whether RingingData holds the record (`lager` loaded for its ring): a ringing meets any stored
// ringing of the ring (a log line when the species differs), an encounter a stored encounter of
// the same day and the same position to the minute.
bool FinnesEURINGPost(const TBELager &lager, const QString &post);

// The whole import of one file: the count of its lines is put to `spor` first (No cancels); the
// records are told through `vis`. Refused lines (another length, a date that is no day) come
// back for the error list. One transaction: a failure stores nothing of the file.
Importresultat ImporterEURING2000(const QString &path, const QDate &idag = QDate::currentDate(),
                                  const Sporsmal &spor = {}, const Importvisning &vis = {});

}  // namespace tj
