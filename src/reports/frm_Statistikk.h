#pragma once
// The statistics and ring lists as the windows show them: a report fills the report window and
// shows it modally; a job's outcome is shown by its message. The callers (the year quick menu,
// the export menu of the selection) pass the selection, the year and the date text.
#include "common/Utfall.h"
#include "reports/Merkingsoversikt.h"
#include "reports/Ringliste.h"
#include "reports/Statistikk.h"

namespace tj {

// Fills the report window with the report (heading, lines, font size) and shows it modally; a
// report that carries a message shows it (information icon) and no window.
void VisRapport(const Tabellrapport &r);

void VisMånedsfordeling(const Utvalg &u, const QString &rekkefolge = ArtsRekkefolge);
void VisDagsfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
void VisÅrsfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
void VisAldersfordeling(const Utvalg &u, const QString &rekkefolge = DatoRekkefolge);
void VisTimesfordeling(const Utvalg &u, const QString &dato, const QString &rekkefolge = ArtsRekkefolge);
void VisMerkingsoversikt(const Utvalg &u);
void VisGruppeoversikt(const QStringList &arter, const QString &ar, const QString &gruppe);
void VisAnvendteRingserier(const Utvalg &u, const QString &overskrift);
// The printed ring lists; a printer failure shows its message.
void VisMerkelisterTilSkriver(const Utvalg &u);
// The RES file: "Det ble skrevet ..." once it is written, the failure with the file's name.
void VisMerkedataTilFil(const Utvalg &u, const QString &fil);

}  // namespace tj
