#pragma once
// Data-entry templates: named values for twenty fields of the entry form. A line is the name,
// " {", each of the twenty values followed by ";" (empty for a field the template leaves), and
// "}". Users keep theirs in BrukerMaler.txt; SystemMaler.txt, supplied and never written, holds
// a kind letter, a list digit, three unread characters and then a template line.
#include <QString>
#include <QStringList>

namespace tj {

// The twenty positions: 0 species caption; 1-14 list positions (identification method, metal
// ring, other marks, manipulated, moved, lures, catching method, condition, circumstances,
// circumstances presumed, sex, age, status, date accuracy; "-1" for no entry); 15 locality
// caption; 16 colour code; 17 comment; 18 ringer and 19 group as the lists show them.
constexpr int AntallMalfelt = 20;
// The editor's label of each position.
const QStringList &Malfeltnavn();

// A name or value as a line can hold it: ";", "{" and "}" would break the line and become ",",
// "(" and ")".
QString RensMalverdi(QString verdi);
// A template line of the name and values, each cleaned.
QString Mallinje(const QString &navn, const QStringList &verdier);
// The twenty values of a line (after its first "{", the "}" removed); missing ones empty.
QStringList Malverdier(const QString &linje);
// The name of a line: the text before the blank in front of its first "{" (all without one).
QString Malnavn(const QString &linje);

// The index of the first entry whose name (before its first "{"), upper-cased and trimmed,
// equals the name so compared; -1 for none.
int ForekommerIListe(const QString &navn, const QStringList &liste);

// Whether a user template fits the metal ring code the form shows: its metal-ring position and
// the code both 2 or less, or both 3 or more (empty reading as 0).
bool PasserMetall(const QString &linje, const QString &metallkode);

// The picker list (2-5) that shows a system line in the form's state; 0 when it is not listed.
int Systemmalliste(const QString &linje, bool nymerking, bool gjenfunnsmodus);
// The template of a system line (from its sixth character on).
QString Systemmal(const QString &linje);

QString BrukermalSti();
QString SystemmalSti();
// The lines of a template file; none when it is missing.
QStringList LesMalfil(const QString &sti);
// Rewrites BrukerMaler.txt with the lines in their order; false when it cannot be written.
bool LagreMaler(const QStringList &linjer);

}  // namespace tj
