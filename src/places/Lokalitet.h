#pragma once
// The locality register (table localities of cnLocalities) and the locality line, the text in
// which a locality travels between windows: the name, a blank, the 15-character coordinates, a
// blank, the accuracy code, a blank and the 4-character place code, read from its right end.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

struct Lokalitet {
    int id = 0;           // the register row; 0 for none
    QString navn;         // NOPlace
    QString koordinater;  // EUCoordinates
    QString noyaktighet;  // EUAccCordinates
    QString stedkode;     // EUPlaceCode
};

// The locality line: the name trimmed and the three codes as they stand.
QString Lokalitetslinje(const Lokalitet &l);
// The fields of a line, taken from its right end; nothing for a line of fewer than 23 characters.
std::optional<Lokalitet> DelLokalitetslinje(const QString &linje);
// Whether the fields can stand in the register and be read back from a line: a name of 1 to 50
// characters once trimmed, coordinates of 15 characters, accuracy of 1 and place code of 4.
bool HarRegisterform(const Lokalitet &l);

// The localities whose name holds the text (blanks around it ignored, letter case ignored for
// every letter), in name order. A blank text gives every locality.
QList<Lokalitet> FinnLokaliteter(const QString &tekst);
// The row with the key; nothing when there is none.
std::optional<Lokalitet> LesLokalitet(int id);

// Adds the locality as a new row (no test for a twin), the name trimmed.
void LeggTilLokalitet(const Lokalitet &l);
// Writes the fields over the row with the key l.id; false when there is no such row.
bool OppdaterLokalitet(const Lokalitet &l);
// Deletes the row with the key; false when there is none.
bool StrykLokalitet(int id);

struct Tabelloppdatering {
    int poster = 0;  // the distinct places of the records read
    int lagtTil = 0;
    int utelatt = 0;  // record places without the register's shape
};
// Adds, in one transaction, every position of RingingData (coordinates, accuracy and place code
// together) that the register lacks, named by the first record met with it. A record's place
// whose fields lack the register's shape (HarRegisterform) is left out and counted.
Tabelloppdatering OppdaterFraRegistreringer();

}  // namespace tj
