#pragma once
// The developers' one-off jobs on the records, the localities, the ring stock and the registers.
// Each runs over the program-wide connections without a question first, writes every row the
// moment it handles it (no transaction: a job stopped half-way keeps what it wrote), reports its
// running count and its findings through the caller and returns an outcome; a failing statement
// gives the standard message with the step reached.
#include "common/Sporsmal.h"
#include "common/Utfall.h"

#include <QString>
#include <functional>
#include <optional>

namespace tj {

// One of the window's two lists: add a line, and how many lines it holds now (lines of earlier
// jobs included).
struct Listesluk {
    std::function<void(const QString &linje)> legg;
    std::function<int()> antall;
};

// What a job is given by its caller.
struct Vedlikeholdshjelp {
    Sporsmal spor;                       // the closing notices
    std::function<void(qint64)> teller;  // the running count, shown as the button's caption
    Listesluk list1, list2;              // List1 (right) and List2 (left)
    std::function<void()> pip;           // the beep of a job that beeps
    // The input box of "Duplikater": the prompt and the proposed answer; nothing when cancelled.
    std::function<std::optional<QString>(const QString &tekst, const QString &forslag)> inndata;
    // The ringer finder of "Oppdater ringmerker": captioned with the unknown code; nothing or ""
    // when the user cancelled or chose nothing.
    std::function<std::optional<QString>(const QString &kode)> velgRingmerker;
};

// Duplicates and checking lists.
Utfall Opprydding(const Vedlikeholdshjelp &h);
Utfall Duplikater(const Vedlikeholdshjelp &h);
Utfall Dubletter(const Vedlikeholdshjelp &h);
Utfall GyldigeNummer(const Vedlikeholdshjelp &h);
Utfall Kongeorn(const Vedlikeholdshjelp &h);
Utfall SettStedsnoyaktighet(const Vedlikeholdshjelp &h);
// The free and the total clusters of the file system that holds `mappe`; 0 and 0 when unknown.
struct Diskplass {
    qint64 ledige = 0, totalt = 0;
};
Diskplass LesDiskplass(const QString &mappe);
Utfall Harddiskplass(const Vedlikeholdshjelp &h, const QString &mappe);

// Record and register repairs.
Utfall TrimGruppekoder(const Vedlikeholdshjelp &h);
Utfall TrimStedsnavn(const Vedlikeholdshjelp &h);
Utfall SettID(const Vedlikeholdshjelp &h);
Utfall KoordinaterFraLokaliteter(const Vedlikeholdshjelp &h);
Utfall EuringOppretting(const Vedlikeholdshjelp &h);
// The longitude part of a locality's stored coordinates, rewritten.
QString NyLokalitetskoordinat(const QString &c);
Utfall Lokaliteter(const Vedlikeholdshjelp &h);
Utfall Polarmake(const Vedlikeholdshjelp &h);
Utfall OppdaterRingmerkere(const Vedlikeholdshjelp &h);
// The stored ring number of a stock row in its series' 10-character form; nothing when the row's
// series is not one the job rewrites.
std::optional<QString> NyttBeholdningsnummer(const QString &inst, const QString &serie, const QString &nummer);
Utfall Ringnummerform(const Vedlikeholdshjelp &h);

// Appends `streng` and CR LF to the file `fil` of the program folder (Windows-1252), made when
// missing; an empty name writes nothing.
Utfall SkrivTilFil(const QString &fil, const QString &streng);

}  // namespace tj
