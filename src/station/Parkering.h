#pragma once
// A parked bird of the station form as one line: every field followed by ";", the biometric
// values from field 19 on. A ";" or "\" inside a field is written with a "\" before it, so
// every field comes back as it went in; a line without either reads as the plain fields.
#include <QString>
#include <QStringList>

namespace tj {

struct Parkertfugl {
    QString art;  // the species entry, as shown
    bool nymerking = true;
    QString ring;                                                      // the ring text
    QString pim, mri, omi, lokke, fangstmetode, kjonn, alder, status;  // codes
    QString dato, tid, fangstplass, kommentar;
    QString ringmerker;  // licence code
    QString gruppe;      // not put back
    QString fargekode;   // the colour-code button's caption
    QStringList biometri;
};

QString ParkertLinje(const Parkertfugl &f);
Parkertfugl LesParkertLinje(const QString &linje);

// The parked button's caption: the species name (the entry before its "(", trimmed), " (",
// "Nymerking" or "Kontroll" (translated), " ", the ring and ")".
QString ParkertKnappetekst(const Parkertfugl &f);

}  // namespace tj
