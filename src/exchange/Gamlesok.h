#pragma once
// The search for a ring in the data files of the previous national program (*.MDT): the ringing
// files and the files of controls and recoveries each lie in a folder of their own, named in the
// settings relative to the program folder.
#include "common/Utfall.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace tj {

// Which folders a search reads.
enum class Gamlefilvalg { Merkefiler, Gjenfunnsfiler, Alle };

// The folders of the choice, the ringing folder first: the settings' paths, a relative one taken
// from the program folder.
QStringList Gamlefilmapper(Gamlefilvalg valg);

// A line that names the ring: the line as read and its first fields.
struct Gammeltreff {
    QString linje;
    QString postart;      // position 1
    QString institusjon;  // 2-4
    QString ring;         // 5-12, trimmed
    QString art;          // the species name of the old species number in 17-20
};

struct Gamlesokresultat {
    Utfall utfall;  // feil: a file that could not be read (the lines found before it are kept)
    QList<Gammeltreff> treff;
};

// Reads the *.MDT files of the folders (any letter case of the extension; by name) for ringing
// lines (kind "1") of the institution ("*": any) and the ring (compared trimmed, in capitals). A
// folder that does not exist has no files.
Gamlesokresultat SokIGamleFiler(const QStringList &mapper, const QString &institusjon, const QString &ring);

}  // namespace tj
