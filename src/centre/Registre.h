#pragma once
// The centre's three registers (groups, ringers, foreign centres) without their windows: what
// differs between them as one table, the list and the row they read, and the save that keeps the
// licence table in step. The registers lie in the centre database, `license` in the reference
// database: two connections, so the save mends the licence row by hand when the register write
// fails after it.
#include "common/Utfall.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

namespace tj {

enum class Register { Grupper, Ringmerkere, Sentraler };

// One field of a register window, top to bottom.
struct Registerfelt {
    int tekstboks;        // the number of its text box (Text1 ...)
    const char *etikett;  // its label
    const char *kolonne;  // its column
    bool apenVedEdit;     // unlocked by "&Editer" (the licence code never is)
};

// How a register differs from its sisters.
struct Registeroppsett {
    Register reg;
    const char *vindu;   // the window's name
    const char *tittel;  // caption
    const char *ramme;   // frame caption
    const char *tabell;
    QList<Registerfelt> felter;
    const char *nyKnapp;   // caption of the new-entry button
    const char *listeSql;  // the list's query, in the list's order
    const char *kreves;    // the column a new entry must have filled
    const char *mangler;   // the notice when it is empty (information icon)
    bool harLisens;        // groups and ringers hold a licence code
    const char *iBruk;     // the notice for a licence code in use
    int iBrukIkon;
    // The design shows a few of these windows' texts in Norwegian whatever the language.
    bool lagreOversattVedEdit;
    bool lagreOversattVedNy;
    bool editerOversattVedLas;
    bool strykOversatt;
};
const Registeroppsett &Oppsett(Register r);

// One row of a register: its key and the texts of its columns ("" for a missing value).
struct Registerpost {
    qint64 id = 0;  // 0: not stored yet
    QHash<QString, QString> verdier;
    QString verdi(const QString &kolonne) const { return verdier.value(kolonne); }
};

// A list entry: its text and the key of its row.
struct Registeroppforing {
    QString tekst;
    qint64 id = 0;
};

// The entry of a row: a group's name, a ringer's "surname, first name", a centre's "name,
// country" (just its key in brackets when either is missing), each followed by " [key]".
QString Registertekst(Register r, const Registerpost &p);
// The licence name of a group's or ringer's row: the name, or "surname, first name".
QString Lisensnavn(Register r, const Registerpost &p);

// The register's entries in alphabetical order of their text.
QList<Registeroppforing> LesRegisterliste(Register r);
// The row with that key; nothing when it is gone.
std::optional<Registerpost> LesRegisterpost(Register r, qint64 id);

struct Registerlagring {
    Utfall utfall;
    qint64 id = 0;  // the stored row's key
};
// Stores a new row (`ny`) or the row of `p.id`, the licence row first: a new entry needs its
// name (the register's notice), and its code must be free in `license`; an edited entry's code
// row is rewritten, or made again when missing. A register write that fails puts the licence row
// back as it was and hands back the standard message; so does an edit of a row gone meanwhile.
Registerlagring LagreRegisterpost(Register r, const Registerpost &p, bool ny);
// Deletes the row; its licence row stays. A row gone meanwhile gives the standard message.
Utfall StrykRegisterpost(Register r, qint64 id);

// The licence table as list entries "LicenseText [LicenseCode]", the values as stored, with the
// code beside each; in the table's order by name.
struct Lisensoppforing {
    QString tekst;
    QString kode;
};
QList<Lisensoppforing> LesLisensliste();

}  // namespace tj
