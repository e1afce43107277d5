#pragma once
// The finder register: one row of `finnere` per finder, that is per recovery case, and the case
// reference that ties the case to its control or recovery in RingingData (`NOReference`). The
// finders lie in the centre database and the records in the records database, so a link is a
// write of its own on the other connection.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace tj {

// One finder as the windows show it: the report date as DD.MM.YYYY ("" for none).
struct Finner {
    qint64 id = 0;  // 0: not stored yet
    QString fornavn, etternavn, adresse, poststed, land, telefon, mobil, epost, dato, referanse;
    bool folgesOpp = true;
    bool sakAvsluttet = false;
};

// A list entry: "first last, town, country, reference [ID]" with its key.
struct Finneroppforing {
    QString tekst;
    qint64 id = 0;
};
QString Finnertekst(const Finner &f);

// The newest finder reported in the year of `idag`; nothing when there is none.
std::optional<Finner> NyesteFinnerIAr(const QDate &idag);
// The first finder of the whole register; nothing when it is empty.
std::optional<Finner> ForsteFinner();
std::optional<Finner> LesFinner(qint64 id);

// The finders in which the text occurs in a name, the address, the town, the country or the
// reference, without regard to blanks around it or to letter case; newest first.
QList<Finneroppforing> SokFinnere(const QString &tekst);

// The linked record as the register's labels show it.
struct Kobletpost {
    qint64 id = 0;
    QString art;   // the species name in the interface language
    QString ring;  // scheme, a blank and the ring number without filler dots
    QString dato;  // DD.MM.YYYY
    bool merking = false;
};
// The first record carrying the reference; nothing when none does (or the reference is empty).
std::optional<Kobletpost> PostMedReferanse(const QString &referanse);
// How many records carry the reference.
int AntallMedReferanse(const QString &referanse);

// The record a link was asked for: refused for a ringing ("Du kan ikke koble referansen mot en
// merking."), asked "Vil du oppdatere referansen ..." through `spor`. Done with the record when
// the link may be written; stopped without it when the row is gone or the answer was No.
Jobbresultat<std::optional<Kobletpost>> ProvKobling(qint64 postId, const Sporsmal &spor);
// Writes the reference into the record's NOReference.
Utfall SkrivReferanse(qint64 postId, const QString &referanse);

struct Finnerlagring {
    Utfall utfall;
    bool lagret = false;  // the finder row was written (a waiting link may still have failed)
    Finner finner;        // as stored (the reference issued, the stored date where the typed one was refused)
};
// Stores a new finder (`ny`: it needs a first name and a reference, the one proposed) or the
// finder `f.id`. A report date refused by the date test is told and the stored one kept; the rest
// is saved. A finder without a stored reference gets one issued; a stored one is never replaced.
// `kobling`, when given, is the record that waits for the issued reference: it is written only
// once the finder is stored.
Finnerlagring LagreFinner(const Finner &f, bool ny, const QDate &idag, const Sporsmal &spor,
                          std::optional<qint64> kobling = std::nullopt);

// The case closed: Sak_Avsluttet yes, Følges_Opp no.
Utfall AvsluttSak(qint64 id);
Utfall StrykFinner(qint64 id);

// The report date as stored (ISO) from the shown form, and back; "" when it is no date.
QString FinnerdatoIso(const QString &dato);
QString FinnerdatoVist(const QString &iso);

}  // namespace tj
