#pragma once
// The station's localities (the Profil rows of Stasjoner), their catch places and the opening
// periods of those, as the station windows read and write them. Every text is bound.
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

struct Stasjonslokalitet {
    int id = 0;
    QString lokalitet;  // the locality line
    bool aktiv = false;
    QString gruppe;  // licence code; "" for none
};

// Every locality in stored order (by ID); a row without a locality line is passed over.
QList<Stasjonslokalitet> LesStasjonslokaliteter();
// The first active row; nothing when none is active.
std::optional<Stasjonslokalitet> AktivStasjon();
// Whether a row holds the line (its trailing blanks removed).
bool FinnesStasjonslokalitet(const QString &linje);
// Adds a locality with its trailing blanks removed; the main window's first locality is active
// and has no group. Returns the new row.
Stasjonslokalitet LeggTilStasjonslokalitet(const QString &linje, const QString &gruppe, bool aktiv);
// Makes the rows holding the line active and every other row inactive, in one transaction;
// the last matching row (nothing when none matches).
std::optional<Stasjonslokalitet> GjorAktiv(const QString &linje);
// Removes the first row holding the line and its catch places (by its own ID). The settings kept
// in the first row move to the row that becomes first. False when no row holds the line.
bool StrykStasjonslokalitet(const QString &linje);
// Sets the group of every row holding the line.
void SettGruppe(const QString &linje, const QString &gruppe);

// A catch place of a locality.
struct Fangstplass {
    QString navn, redskap, lengde, hoyde, kommentar;
};
// The gear a catch place may have, in the list's order.
const QStringList &Fangstredskaper();
// The names of a locality's catch places in stored order.
QStringList Fangstplassnavn(int stasjon);
std::optional<Fangstplass> LesFangstplass(int stasjon, const QString &navn);
// Saves a catch place from the editor: a new one is refused when the name is taken or the name
// or gear is missing; a change rewrites the row of the old name, with "." in length and height
// written ",". The refusal text; "" when saved (or nothing to change).
QString LagreFangstplass(int stasjon, bool ny, const QString &gammeltNavn, const Fangstplass &fp);
// Deletes every catch place of the locality with the name; false when there was none.
bool StrykFangstplass(int stasjon, const QString &navn);

// "-" and the catch place of every open period of the active locality, in stored order.
QStringList FyllÅpneFangstplasser();
// "-" and every catch place of the active locality.
QStringList FyllAlleFangstplasser();
// Whether the active locality has an open period.
bool HarÅpneFangstperioder();
// Closes every open period of every station locality at the present time.
void StengAlleFangstplasser();

// Time stamps as the station windows show them ("dd.MM.yyyy HH:mm:ss").
QString Tidsstempel(const QDateTime &t);
QDateTime FraTidsstempel(const QString &s);
// Time stamps as they are stored (ISO text), and read back.
QString LagretTid(const QDateTime &t);
QDateTime LesLagretTid(const QVariant &v);

}  // namespace tj
