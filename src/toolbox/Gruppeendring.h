#pragma once
// Group editing of the toolbox's selection: one field gets a new value in every selected record,
// the rings are renumbered through the selection, or the selection is deleted. Every save and
// every deletion is one transaction over the rows the search read (a selection never read: the
// rows its condition finds then); a change of column values runs as one Postendring.
#include "common/Utfall.h"
#include "common/Utvalg.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tj {

// The 24 parameters by their Norwegian keys, in the design's order (the window sorts them).
const QStringList &Gruppeparametere();

// How a parameter's value is given.
enum class Gruppeverdiform { Liste, Skrevet, Lokalitet, Kommentar };
Gruppeverdiform GruppeverdiformFor(const QString &norsk);

// The entries "text [code]" of a picked parameter, in the order read; none for the others.
QStringList GruppeVerdiliste(const QString &norsk);

// A typed value ("Dato", "Tidspunkt-dato"; others pass as they are): the value to store, or the
// refusal ("Ulovlig dato", "Ulovlig tid angitt") to show, translated.
struct Gruppeverdiprove {
    QString verdi;
    QString avvisning;
    bool ok() const { return avvisning.isEmpty(); }
};
Gruppeverdiprove ProvGruppeverdi(const QString &norsk, const QString &verdi);

struct Gruppeendring {
    QString parameter;    // the Norwegian key
    QString verdi;        // the code picked, or the value as typed (checked by ProvGruppeverdi)
    QString beskrivelse;  // the replacement line, for the closing message
};

struct Gruppeutfall {
    Utfall utfall;                    // skrevet: tekst is the closing message, already logged
    int endret = 0;                   // rows the change wrote
    bool beholdningsmerknad = false;  // a renumbering: the stock notice follows
};

// The re-flagging question's answer (vbYes, vbNo, vbCancel); never asked at the centre.
using Reflaggsporsmal = std::function<int()>;

// One save: the re-flagging (Yes), the change and, for a renumbering, the stock rows of the new
// rings, in one transaction. Cancel at the question changes nothing and gives avbrutt.
Gruppeutfall LagreGruppeendring(const Utvalg &utvalg, const Gruppeendring &endring, const Reflaggsporsmal &sporsmal);

// The number of rows a change or the deletion acts on: the rows read that are still there (a
// selection never read: the rows its condition finds now).
int TellUtvalg(const Utvalg &utvalg);

// Deletes every row of the selection in one transaction; skrevet with "Totalt n poster er
// fjernet." (n the rows deleted) once they are gone, logged with the selection's statement.
Gruppeutfall FjernUtvalg(const Utvalg &utvalg);

}  // namespace tj
