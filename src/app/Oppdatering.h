#pragma once
// News and updates from the centre's web server (the update server of the settings): the
// version list, the information notice, the reference data and the national ringing table.
#include "common/Utfall.h"
#include "platform/net/Http.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace tj::app {

// The address of a file on the update server; "" when no server is set.
QString Oppdateringsadresse(const QString &fil);

// One line of versjoner.txt: "version;date;text".
struct Versjonslinje {
    QString versjon, dato, tekst;
};
QList<Versjonslinje> LesVersjoner(const QString &tekst);
// Versions compared number by number ("1.10" after "1.9"); a missing number counts as 0.
int SammenlignVersjoner(const QString &a, const QString &b);
// The newest line above `versjon`, if any.
std::optional<Versjonslinje> NyereVersjon(const QList<Versjonslinje> &linjer, const QString &versjon);

// The check start-up makes outside the centre's profile (nothing when no server is set): a
// version newer than Versjon is told once through `fortell` (which and where to get it); an
// Info.txt that differs from the saved copy is saved. A server that cannot be reached is written
// to the log, not told; a server that answers without the version list is still asked for the
// notice. True when a new notice was saved (the caller shows it).
bool SjekkSentralen(const std::function<void(const QString &tekst)> &fortell, const net::Nedlasting &valg = {20, 20});
// Fetches Info.txt and saves it when it differs from the saved copy; true when it did.
bool HentInformasjon(const net::Nedlasting &valg = {20, 20});

// The saved notice: its first line is the title, the rest the lines shown.
struct Informasjon {
    QString tittel;
    QStringList linjer;
};
std::optional<Informasjon> LesInformasjon();

// What to do when no update server is set: the key and the settings file, in a sentence.
QString IngenOppdateringsserver();

// Downloads basisdata.db and takes it in only when SjekkDatabasefil passes it; the old file is
// kept until the new one opens and comes back on any failure (which is thrown). In server mode
// the tables are replaced in one transaction. The data fixes run afterwards. The outcome's text
// is for the user: done, or why the old data were kept.
Utfall HentBasisdata(const net::Nedlasting &valg = {}, const net::Fremdrift &fremdrift = {});

// The national table's smallest size.
inline constexpr qint64 MinsteNorgestabell = 26000000;
// Why the file cannot serve as Norge.TBN ("" when it can): smaller than `minste`, or a line
// that is not a line of the fixed-width layout.
QString SjekkNorgestabell(const QString &fil, qint64 minste = MinsteNorgestabell);
// Downloads Norge.TBN into a temporary file and puts it in place only when complete, passed by
// SjekkNorgestabell and no shorter than the table in use (the table only grows: a shorter one
// is a cut one); the old table is kept as Temp.TBN meanwhile. The outcome's text says why a
// table was refused; a table taken in has none.
Utfall HentNorgestabell(qint64 minste = MinsteNorgestabell, const net::Nedlasting &valg = {},
                        const net::Fremdrift &fremdrift = {});

}  // namespace tj::app
