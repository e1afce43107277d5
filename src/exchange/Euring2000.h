#pragma once
// The EURING 2000 code: the record of one encounter (for the recovery letters) and the file of
// the scheme's re-encountered birds, each bird's ringing followed by its encounters. Every
// record is 94 characters, each field at its width (common/Felttabell.h); a value too long for
// its field is never cut: the record is refused, naming the row and the field.
#include "common/Sporsmal.h"
#include "exchange/Eksportfil.h"

#include <QDate>
#include <QString>
#include <optional>

class QIODevice;

namespace tj {

// The text with "0" in front up to `bredde` characters; a text as long or longer as it is.
QString FyllMedNullerForan(const QString &tekst, int bredde);

// A derived-data field (distance 5, direction 3, elapsed time 5): the whole number with zeros in
// front, a fraction to the nearest (halves away from zero), a longer number with all its digits;
// hyphens where nothing was computed: "-1", a negative value, an empty text or one that does
// not begin with a number.
QString FormaterAvledetVerdi(const QString &tekst, int bredde);

// A record, or why the row cannot give one.
struct Euring2000Post {
    QString tekst;   // 94 characters, no line end
    QString avvist;  // the row's ID, the field and the value, for the error list
    explicit operator bool() const { return avvist.isEmpty(); }
};

// Which record a row gives: the record of one encounter, or a line of the recovery file (a
// ringing line ends with 13 hyphens; an encounter line has "0" as the ring's verification).
enum class Euring2000Linje { Post, Merking, Gjenfunn };

// The record of a stored row. With `generaliser` the position of a
// sensitive species is coarsened and every accuracy of position is "5".
Euring2000Post LagEuring2000Post(const Ringingrad &rad, bool generaliser,
                                 Euring2000Linje linje = Euring2000Linje::Post);

struct Euring2000Valg {
    QString ordning;             // the birds of the schemes that share its first two letters
    std::optional<QString> art;  // only the birds with an encounter of this species number
    bool generaliser = false;
};

// Writes the file's lines into `ut`: for every bird of the schemes with an encounter stored
// (birds by scheme and ring), the line of its first ringing and the lines of all its encounters
// (by date, then ID). A bird without a stored ringing, or whose ringing line is refused, is left
// out; a refused encounter line alone. `antall` counts the encounter lines; `fremdrift` gets it
// after each bird.
Eksportutfall SkrivEuring2000Gjenfunn(QIODevice &ut, const Euring2000Valg &valg,
                                      const Eksportfremdrift &fremdrift = {});

struct Euring2000Spor {
    Sporsmal spor;        // the question whether one species only, and the closing text
    Tekstsporsmal tekst;  // the species number
    Eksportfremdrift fremdrift;
};

// "EURING fil (gjenfunn)" and the export menu's EURING 2000 file: asks whether one species only
// (and which; no answer ends it with nothing written), writes the installation's file at
// `path`, replaced only by a whole file, then tells and logs the count. The refused rows come
// back for the error list; a failure comes back as the standard message, nothing told or logged.
Eksportjobb EksporterEuring2000Gjenfunn(const QString &path, bool generaliser, const Euring2000Spor &s = {});

// The centre's file of the day in the program folder: "Euring", the date as YYYYMMDD, ".txt".
QString EuringfilForSentralen(const QDate &dag = QDate::currentDate());

}  // namespace tj
