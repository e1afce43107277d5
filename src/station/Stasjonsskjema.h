#pragma once
// The station entry form's own core: its lock letters and where the locks are kept, its
// favourite species, its ringer buttons with their file, and its state (the form model).
#include "common/Ringnummer.h"
#include "entry/Laasbokser.h"
#include "entry/Skjemamodell.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace tj {

// The lock rows "A" to "L"; the date (I), time (J) and comment (L) keep their texts. A catch
// place (K) is written when its list stood disabled but never applied.
const Laasformat &StasjonLaasformat();
// låsbokser of the first Profil row of Stasjoner; nothing is written while it has no row.
Laastabell StasjonLaastabell();
// The stored locks to apply: in control mode the metal-ring information (B) locks at the
// position it shows (`mriNaa`) rather than the stored one.
QList<Laas> LesStasjonslaaser(const QString &tekst, const std::function<int(QChar)> &antall, bool kontroll, int mriNaa);

// The favourites: room for 21, labelled "A" to "U".
constexpr int AntallFavoritter = 21;
const QStringList &Favorittmerker();
QString FavorittfilSti();  // Arter_Stasjoner.txt
// Every line of the file (no limit).
QStringList LesFavoritter();
QStringList LeggTilFavoritt(const QStringList &liste, const QString &art);
QStringList Favorittetiketter(const QStringList &liste);

// The four ringer buttons: the licence codes of ValgteRingmerkere.TXT, line n for button n (the
// first four lines; missing lines are empty).
constexpr int AntallRingmerkerknapper = 4;
QString RingmerkerfilSti();
std::array<QString, AntallRingmerkerknapper> LesValgteRingmerkere();
bool SkrivValgteRingmerkere(const std::array<QString, AntallRingmerkerknapper> &koder);
// The caption of a button with a code: name, " [", code, "]"; "" for no code.
QString Ringmerkertekst(const QString &kode);
// The button that shows a stored record's ringer: its own, else the first free one, else the
// last one, which then takes the code (the file is not rewritten).
int PlasserRingmerker(std::array<QString, AntallRingmerkerknapper> &koder, const QString &kode);

// The page of the EURING code manual that each "?" button of the form opens: the species, the
// ring, the eight code lists and the date.
const QList<int> &StasjonManualsider();

// The station form's state: the form model of both entry forms in its station kind (a new
// ringing, a control, a stored record changed in its own kind) with what only the station keeps.
// The window paints from it and never reads a colour back.
class Stasjonsmodell : public Skjemamodell {
public:
    Stasjonsmodell() : Skjemamodell(Skjemaart::Stasjon) {}
    QString art;  // the species entry on "Hent 'art"; "" for none
    std::array<QString, AntallRingmerkerknapper> ringmerkere;
    int valgtRingmerker = -1;     // the yellow ringer button; -1 for none
    int aktivRingmerker = 0;      // the one selected at the last reset
    bool autoTid = true;          // "Automatisk dato/tid" ticked
    bool fargemerket = false;     // the other marks ask for a colour code ("Fargekode" yellow)
    bool backup = true;           // the running backup file is written
    QList<qint64> ringensPoster;  // after a control look-up: the ring's rows, shown by "'Nymerking"
    // The licence code of the ringer in force: the selected button's, else button 0's.
    QString HentAktivRingmerker() const;
    // Whether the clock writes the date or the time now: ticked, and (while a record is open)
    // the field is not locked alone.
    bool klokkeSkriverDato() const;
    bool klokkeSkriverTid() const;
};

}  // namespace tj
