#pragma once
// Keys of list and combo entries. An entry carries its key as "code = text" or "text [code]"
// (species: "name (scientific name) [number]", licence holders: "name [licence code]").
// The logic works on the entries as text; common/ui/Listekontroller reads them from controls.
#include <QString>
#include <QStringList>

namespace tj {

// The key of an entry or caption: "" for two characters or fewer; with a "[" the text between
// the last "[" and the last "]"; otherwise the text before the first "=" less the character in
// front of it (the blank of " = "); "" when there is neither. Never fails.
QString KodeFraListetekst(const QString &oppforing);

// The first entry that carries the code ("code = text" or "text [code]"), exact comparison; "".
QString KomboTekstForKode(const QString &kode, const QStringList &liste);

// Position of the first entry equal to the text; 0 also when none is (and for an empty list).
int IndeksIKombo(const QString &tekst, const QStringList &liste);

// Whether an entry equals the text exactly (letter case counts).
bool FinnesIKombo(const QString &tekst, const QStringList &liste);
bool FinnesIListe(const QString &tekst, const QStringList &liste);

// Whether more than one entry has a key whose first four characters are those of the text.
bool HarDuplikatIListe(const QString &tekst, const QStringList &liste);

// The text between the last "[" and the last "]"; "" for two characters or fewer, when a
// bracket is missing or the "]" stands before the "[".
QString KlammeInnhold(const QString &tekst);
QString TekstIKlammer(const QString &tekst);

// The text before its first "(" (all of it when there is none).
QString TekstFørParentes(const QString &tekst);

// The letters "A" to "Z", "Æ", "Ø" and "Å" that mark the lines of the short lists.
const QStringList &Alfabet();
// A short list holds this many lettered lines ("A" to "T").
constexpr int AntallBokstavlinjer = 20;
// Line i of a short list: its letter, " - " and the entry.
QString Bokstavlinje(int i, const QString &oppforing);
// The entry of a lettered line (without the letter, blank, dash and blank).
QString UtenBokstav(const QString &bokstavlinje);

}  // namespace tj
