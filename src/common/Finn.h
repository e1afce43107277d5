#pragma once
// The searches of the finders and pickers: licences (Basisdata, license), ringing schemes
// (Basisdata, scheme) and the licences of this installation's profile (Profil, Profiltabell).
// Each returns list lines ready to show, sorted as common/Sortering.h sorts; a failing query is
// thrown to the caller.
#include <QString>
#include <QStringList>

namespace tj {

// "LicenseText [code]": the holder's name from the licence register ("" when it has none).
QString Lisenslinje(const QString &kode);

enum class Lisensfelt { Navn, Kode };
// Licence lines "LicenseText [LicenseCode]" whose name, or code, begins with the text (letter
// case ignored, letter by letter as the database's ucase), ordered by name (NorskSorter's order),
// then code.
QStringList FinnLisenser(Lisensfelt felt, const QString &begynnelse);

// The countries of the schemes, each once, in the Norwegian order.
QStringList Ordningsland();
// Scheme lines "SchemeID - schemena - schemeco", sorted: those of a country, and those whose
// code, name or country holds the text anywhere (letter case ignored).
QStringList InstitusjonerILand(const QString &land);
QStringList FinnInstitusjoner(const QString &del);

// The species picker's searches in the table species. Each gives species lines "name (scientific
// name) [EURING number]" in name order, the name in the interface language (English names as
// StoreForbokstaver writes them); outside Norwegian a species without an English name is left out.
// A name search finds the text anywhere in the name or the scientific name, letter case ignored
// (æ, ø and å too); the default set is class "L" without the obsolete codes.
enum class Artsutvalg { Standard, Alle, Flaggermus };
QStringList FinnArterMedNavn(const QString &del, Artsutvalg utvalg);
// The species whose older four-digit number (EUONr) or EURING number (EUNr) begins with the text;
// with `bareL` only those of class "L".
enum class Artsnummer { Gammelt, Euring };
QStringList FinnArterMedNummer(Artsnummer felt, const QString &begynnelse, bool bareL);
QStringList ArtMedEuringnummer(const QString &nummer);
// "Spcnor [EUNr]" of the undetermined taxa (" sp." in the Norwegian name), by name; Norwegian in
// every language.
QStringList UbestemteArter();

// The profile's licences as lines, in row order: the senders of a file (codes of blanks left
// out), and the installation's ringers (every code of one character or more).
QStringList Avsenderlinjer();
QStringList ProfilensRingmerkere();

}  // namespace tj
