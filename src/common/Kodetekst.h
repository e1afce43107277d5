#pragma once
// Texts of EURING codes, species names, licence holders and ring metals from the reference
// database (cnBasisdata), and two small readers of the profile and the biometric text.
#include "common/Felttabell.h"

#include <QString>

namespace tj {

// The text of a code of a RingingData field in a language ("NOR", "ENG"); an empty language
// means Spraak, which `brukt` then receives. "" when the field has no code table or no row matches.
QString EURINGKodeTekst(const QString &kode, const QString &felt, const QString &sprak, QString *brukt = nullptr);
// The same by the column itself.
QString EURINGKodeTekst(const QString &kode, felt::Kolonne kolonne, const QString &sprak, QString *brukt = nullptr);

// Sextxt / AgeText of the code in the language; "Feil kode" without a row. A failing query is
// thrown to the caller.
QString KjønnTekst(const QString &kode, const QString &sprak);
QString AlderTekst(const QString &kode, const QString &sprak);

// The species name in "NOR", "ENG", "LAT", "GER", "DAN", "SWE" or "FIN"; "" for no row, an
// empty name or another language. English names are capitalised by StoreForbokstaver.
QString ArtsnavnFraEUNr(const QString &artsnummer, const QString &sprak);
// The same by the older four-digit number (EUONr).
QString ArtsnavnFraEUONr(const QString &gammeltNummer, const QString &sprak);

// Every word after the first with a capital first letter and small letters after it, when the
// interface language is "ENG" and the name has more than one word; otherwise the name as it is.
QString StoreForbokstaver(const QString &navn);
QString StoreForbokstaver(const QString &navn, const QString &grensesnittsprak);

// LicenseText of the licence code (compared with the stored code right-trimmed); "" for none.
// A failing query is thrown to the caller.
QString LisensTekst(const QString &lisenskode);

// True unless the text names the centre, a group or a station ("Sentralen" or "RG" anywhere,
// "FS" or "OS" from the third character on; letter case counts).
bool ErRingmerker(const QString &tekst);
// Group editing's own split of the profile's licences: a group, a station or the centre when the
// name holds "RG", "OS" or "FS" from its third character on, or "Sentralen" anywhere.
bool ErGruppeEllerSentral(const QString &navn);

// "Stål", "Aluminium", "Ukjent" or "" for an institution code and a ring without filler dots (its
// series in any letter case).
QString RingMetall(const QString &institusjon, const QString &ring);

// The value of the variable whose code stands in brackets in the label, read from a biometric
// text ("VE:31.5!VL:120!"): the first item that begins with the code and ":"; "" when none does.
QString HentBiometriVerdi(const QString &etikett, const QString &biometri);

// The short category of an encounter ("+f", "Xg", "S", "Vk", "Other" ...) from its condition and
// circumstances codes, by the first rule that fits.
QString GjenfunnsKategori(const QString &tilstand, const QString &omstendigheter);

// Whether the profile asks for the large-data behaviour (MyeData "Ja" in the first row).
bool ErMyeData();

}  // namespace tj
