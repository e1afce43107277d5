#pragma once
// The entry form's recent lists: at most ten species and ten localities, oldest use first, kept
// between sessions in Arter_Innlegging.txt and Lokaliteter_Innlegging.txt of the program folder
// and shown as labels "digit - entry" in Norwegian alphabetical order. Also the two register look-ups of
// a locality line that the form's locality buttons make.
#include "places/Lokalitet.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

constexpr int AntallSistebrukte = 10;

// The list after a species is used: an entry of the same species code leaves (else the oldest
// when the list is full) and the caption, trimmed, comes last.
// `kapasitet` is the room of the list (the station keeps 21).
QStringList LeggTilSisteArt(QStringList liste, const QString &art, int kapasitet = AntallSistebrukte);
// The same for a locality line, entries compared as whole texts and the line taken as it is.
QStringList LeggTilSisteLokalitet(QStringList liste, const QString &lokalitet);

// The label captions: the entries in Norwegian name order (`NorskSorter`), each as its label,
// " - " and the entry; as many as there are labels (the digits 0 to 9 unless given).
QStringList Sisteetiketter(const QStringList &liste, const QStringList &merker = {});
// The entry of a label caption (without its one-character label and " - ").
QString FraSisteetikett(const QString &etikett);

// The files of the two lists.
QString ArtsfilSti();
QString LokalitetsfilSti();
// The entries of a list file: at most `grense` lines (every line for -1), a label's form
// ("7 - entry") taken as the entry; a missing file gives none.
QStringList LesSisteliste(const QString &sti, int grense = AntallSistebrukte);
// Writes the entries, one a line, replacing the file; false when it cannot be written.
bool SkrivSisteliste(const QString &sti, const QStringList &liste);

// The locality of a line that has the register's shape (name, blank, coordinates, blank,
// accuracy, blank, place code); nothing for any other line.
std::optional<Lokalitet> LokalitetIRegisterform(const QString &linje);
// The register row of a locality line: name, coordinates, accuracy and place code all equal;
// nothing when there is none or the line lacks the register's shape.
std::optional<Lokalitet> FinnLokalitetForLinje(const QString &linje);
// Makes sure a locality line stands in the register, adding it when it lacks; false (and no row
// added) for a line without the register's shape.
bool SikreLokalitet(const QString &linje);

}  // namespace tj
