#pragma once
// The register of birds found dead at a ringing site (table DødeFugler of Ringdata) and its
// yearly TBD file. The window gathers the fields; the rules, the reads and the writes are here.
#include "common/Sporsmal.h"
#include "common/Utfall.h"
#include "platform/db/Recordset.h"

#include <QChar>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <utility>

class QIODevice;

namespace tj {

// One dead bird as the fields hold it: codes as their lists give them (KodeFraListetekst), the
// date as shown (DD, separator, MM, separator, YYYY), the rest as typed.
struct DodFugl {
    QString art, kjonn, alder, dato, tid, lokalitet, dodsarsak, lufttemperatur, vindstyrke, nedborsforhold,
        tidSisteSjekk, ringmerker, kommentar;
    friend bool operator==(const DodFugl &, const DodFugl &) = default;
};

// The fixed lists, "code = text", the texts translated; the first entry is code 99.
QStringList Dodsarsaker();
QStringList Vindstyrker();
QStringList Nedborsforhold();
// Sex and age of the language, "code = text", in stored order.
QStringList LesKjonnliste(const QString &sprak);
QStringList LesAlderliste(const QString &sprak);
// The profile's single ringers, "name [code as stored]": no group, station or centre.
QStringList LesDodfuglRingmerkere();
// The entry of a stored ringer code: its name, " [", the code and "]".
QString DodfuglRingmerkerlinje(const QString &kode);
// The species button's caption of a stored species number.
QString DodfuglArtslinje(const QString &art);

// The warnings of the fields, in the order the rules are tested; none when they may be saved.
// A time out of range gives "Ulovlig tid" before "Ulovlig tid!". The texts are translated.
QStringList KontrollerDodFugl(const DodFugl &f, const QDate &idag, QChar skilletegn);

// What a step through the records did.
enum class Dodfuglsteg {
    Ingenting,  // no current record (after the last or an empty table)
    Pip,        // past an end: back on the end record
    Vis,        // on another record
};

// The window's set of every row, by date and time, open while the window is; not read again.
class Dodfuglregister {
public:
    void Apne();
    // No current row: the table is empty or every row is gone.
    bool etterSiste() const { return m_rs.eof(); }
    int Antall();
    qint64 Id() const;
    DodFugl Vist(QChar skilletegn) const;
    void Forste();
    Dodfuglsteg Forrige();
    Dodfuglsteg Neste();
    // Stands on the row of the key; false when there is none.
    bool GaTil(qint64 id);
    // A new row from the fields; it stays the current one. Logged before it is saved.
    void LeggTil(const DodFugl &f);
    // The current row from the fields (the minutes trimmed); logged after it is saved.
    void Endre(const DodFugl &f);
    // Logs and deletes the current row, then stands on the first row left.
    void Stryk();

private:
    void settKolonner(const DodFugl &f, bool trimMinutter);
    db::Recordset m_rs;
};

// The record picker's entries, by date: "species, locality, date [ID]"; empty when the table is.
QStringList LesDodfuglplukkliste(QChar skilletegn);

// The year of an answer: the number it begins with, 0 when it begins with none.
int TolkDodfuglaar(const QString &svar);
// Writes the rows of the year as TBD lines (13 values, each followed by ";", CR LF, Windows-1252)
// onto `ut`; returns the lines written. A failed write throws.
int SkrivTBD(int aar, QIODevice &ut, QChar skilletegn);
// Rows dated in the year.
int TellDodfugler(int aar);

// The export behind "&Rapportering": the year from `aarSvar` (an empty answer does nothing),
// "Ingen poster å eksportere" when it has no rows, the file from `fil` ("" cancels), written
// whole; the closing notice through `spor`. A failed write is the standard message, the older
// file left as it was.
Utfall EksporterDodeFugler(const QString &aarSvar, const std::function<QString()> &fil, const Sporsmal &spor,
                           QChar skilletegn);

}  // namespace tj
