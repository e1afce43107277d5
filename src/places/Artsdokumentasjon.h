#pragma once
// The species documentation of a bird station: links (rows of linker in the station database, a
// description and the path of a picture anywhere on disk) and folder pictures (.jpg files of the
// documentation folder whose names hold the species' EURING number). Both are listed together;
// an entry knows its kind, so a folder picture whose name holds brackets is never taken for a link.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

struct Dokumentasjonsoppforing {
    QString tekst;       // a link: its description, " [", the ID and "]"; a folder picture: its file name
    qint64 id = 0;       // the link's row
    bool lenke = false;  // false: a folder picture
};

struct Dokumentasjonslenke {
    qint64 id = 0;
    QString art;  // EURING species number
    QString beskrivelse;
    QString link;  // full path of the picture file
};

// The species offered in the documentation window (NoLXL "L"): "name (scientific name) [EUNr]",
// in Norwegian name order (NorskSorter).
QStringList Dokumentasjonsarter();

// The documentation of a species: its links and its folder pictures, in the Norwegian order of
// their texts (letter case ignored, Æ Ø Å after Z). A species number that is not plain letters and digits finds no
// pictures.
QList<Dokumentasjonsoppforing> ArtensDokumentasjon(const QString &art);

std::optional<Dokumentasjonslenke> LesDokumentasjonslenke(qint64 id);
void LeggTilDokumentasjonslenke(const Dokumentasjonslenke &l);
// Writes species, description and link over the row l.id; false when there is no such row.
bool OppdaterDokumentasjonslenke(const Dokumentasjonslenke &l);
bool FinnesDokumentasjonslenke(const QString &art, qint64 id);
// Deletes the row of the species with the key (the picture file stays); false when none.
bool StrykDokumentasjonslenke(const QString &art, qint64 id);

// The picture types a link may name (the registration's file filter).
const QStringList &Bildetyper();
// Whether a path names an existing plain file of one of those types, given in full.
bool ErBildefil(const QString &sti);

struct Bildefil {
    enum Funn {
        Fil,       // `sti` is the picture to show
        IngenRad,  // a link whose row is gone: nothing new is shown
        Borte,     // the file was moved or removed: the caller says so (`BorteMelding`)
        Ukjent,    // a path that is no picture file of the documentation: shown as unreadable
    } funn = IngenRad;
    QString sti;
};
// The picture of an entry of the species. A folder picture must still be one of the species in
// the documentation folder; a link must name a picture file. A missing file gives Borte and the
// row is left as it is. Shows nothing.
Bildefil FinnBildefil(const QString &art, const Dokumentasjonsoppforing &o);
// "Denne dokumentasjonen er ikke lenger tilgjengelig. …", shown with vbInformation.
QString BorteMelding();

}  // namespace tj
