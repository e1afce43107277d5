/*
 * Lists, reads and edits the documentation of a species, which comes from two sources: rows of the
 * table linker and .jpg files in a documentation folder. ArtensDokumentasjon merges both into one
 * sorted list of entries, and FinnBildefil later takes such an entry and resolves it to a file
 * path or to a reason why there is none. The entry's lenke flag decides which source is consulted.
 * Folder names pass the same checks when listed and when opened, and stored paths are normalised
 * before use.
 */
#include "places/Artsdokumentasjon.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

namespace tj {

namespace {

// The species number goes into a file-name match: letters and digits only.
bool erArtsnummer(const QString &art)
{
    // The + makes an empty number fail; it would otherwise match every .jpg in the folder.
    // Characters such as * or ? fail too, since they would act as wildcards in the folder listing.
    static const QRegularExpression tegn(QStringLiteral("^[A-Za-z0-9]+$"));
    return tegn.match(art).hasMatch();
}

// A stored path in the platform's form: the design's backslashes, doubled separators gone.
QString plattformsti(const QString &sti) { return QDir::cleanPath(QString(sti).replace(QLatin1Char('\\'), u'/')); }

// The number may stand anywhere in the name and letter case is ignored: with art 1522 both
// "1522_a.JPG" and "ute1522.jpg" match.
bool erMappebildenavn(const QString &navn, const QString &art)
{
    return navn.contains(art, Qt::CaseInsensitive) && navn.endsWith(QStringLiteral(".jpg"), Qt::CaseInsensitive);
}

// Needs the recordset to stand on a row. The values are listed in the member order of
// Dokumentasjonslenke, so reordering that struct means reordering them here.
Dokumentasjonslenke fraRad(const db::Recordset &rs)
{
    return {rs.value(QStringLiteral("ID")).toLongLong(), rs.text(QStringLiteral("art")),
            rs.text(QStringLiteral("Beskrivelse")), rs.text(QStringLiteral("Link"))};
}

}  // namespace

QStringList Dokumentasjonsarter()
{
    QStringList arter;
    // Species names come from cnBasisdata, while the links live in cnStasjoner, so the two cannot
    // be joined in one query here.
    db::Recordset rs(cnBasisdata, QStringLiteral("Select spcNor, spcLat, EUnr from species where NolXL = 'L'"));
    for (; !rs.eof(); rs.MoveNext())
        arter << rs.text(QStringLiteral("spcNor")) + QStringLiteral(" (") + rs.text(QStringLiteral("spcLat")) +
                     QStringLiteral(") [") + rs.text(QStringLiteral("EUnr")) + QLatin1Char(']');
    // The database's own order puts Å before Æ and Ø, and on a server follows its locale.
    NorskSorter(arter);
    return arter;
}

QList<Dokumentasjonsoppforing> ArtensDokumentasjon(const QString &art)
{
    QList<Dokumentasjonsoppforing> ut;
    db::Recordset rs(cnStasjoner, QStringLiteral("Select ID, Beskrivelse from linker where art = ?"), {art});
    for (; !rs.eof(); rs.MoveNext()) {
        const QString id = rs.text(QStringLiteral("ID"));
        // The ID in brackets tells links with the same description apart: "Hann" in row 12 is
        // listed as "Hann [12]". The key is also kept as a number, so nobody has to parse the
        // text.
        ut.append({rs.text(QStringLiteral("Beskrivelse")) + QStringLiteral(" [") + id + QLatin1Char(']'),
                   id.toLongLong(), true});
    }
    if (erArtsnummer(art)) {
        const QDir mappe(plattformsti(HentDokumentasjonsMappe()));
        // Plain files only: no folders, hidden or system files.
        const QFileInfoList filer =
            mappe.entryInfoList({QLatin1Char('*') + art + QStringLiteral("*.jpg")}, QDir::Files, QDir::NoSort);
        // The file-system filter is followed by the same predicate that FinnBildefil applies, so a
        // name accepted here is accepted there as well.
        for (const QFileInfo &fi : filer) {
            if (erMappebildenavn(fi.fileName(), art))
                ut.append({fi.fileName(), 0, false});
        }
    }
    // Stable, so entries with equal order keep their places from above: links stand before folder
    // pictures.
    std::stable_sort(ut.begin(), ut.end(), [](const auto &a, const auto &b) { return NorskFor(a.tekst, b.tekst); });
    return ut;
}

std::optional<Dokumentasjonslenke> LesDokumentasjonslenke(qint64 id)
{
    // The whole row is fetched because fraRad reads four of its columns by name.
    db::Recordset rs(cnStasjoner, QStringLiteral("Select * from linker where ID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return fraRad(rs);
}

void LeggTilDokumentasjonslenke(const Dokumentasjonslenke &l)
{
    // The ID is not among the columns written, so l.id is ignored here.
    cnStasjoner.Execute(QStringLiteral("Insert into linker (art, Beskrivelse, Link) values (?, ?, ?)"),
                        {l.art, l.beskrivelse, l.link});
}

bool OppdaterDokumentasjonslenke(const Dokumentasjonslenke &l)
{
    // The species is written too, so an update can move a link to another species. The row is
    // found by ID alone.
    return cnStasjoner.Execute(QStringLiteral("Update linker set art = ?, Beskrivelse = ?, Link = ? where ID = ?"),
                               {l.art, l.beskrivelse, l.link, l.id}) > 0;
}

bool FinnesDokumentasjonslenke(const QString &art, qint64 id)
{
    // Both keys must match: an ID that belongs to another species counts as not found.
    return !db::Recordset(cnStasjoner, QStringLiteral("Select ID from linker where art = ? and ID = ?"), {art, id})
                .eof();
}

bool StrykDokumentasjonslenke(const QString &art, qint64 id)
{
    // Requiring the species as well keeps a wrong ID from deleting another species' link.
    return cnStasjoner.Execute(QStringLiteral("Delete from linker where art = ? and ID = ?"), {art, id}) > 0;
}

const QStringList &Bildetyper()
{
    // Written without the dot because ErBildefil compares them with QFileInfo::suffix(), which
    // gives the text after the last dot.
    static const QStringList typer{QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("bmp"),
                                   QStringLiteral("gif"), QStringLiteral("wmf")};
    return typer;
}

bool ErBildefil(const QString &sti)
{
    // The path is normalised just for this test; the caller's text is left unchanged. A relative
    // path fails even if such a file exists.
    const QFileInfo fi(plattformsti(sti));
    return !sti.isEmpty() && fi.isAbsolute() && fi.isFile() && Bildetyper().contains(fi.suffix(), Qt::CaseInsensitive);
}

Bildefil FinnBildefil(const QString &art, const Dokumentasjonsoppforing &o)
{
    QString sti;
    if (o.lenke) {
        // The path is read again by ID instead of being carried in the entry, so a link changed or
        // deleted after the list was made is seen as it is now.
        db::Recordset rs(cnStasjoner, QStringLiteral("Select link from linker where id = ?"), {o.id});
        if (rs.eof())
            return {Bildefil::IngenRad, {}};
        sti = plattformsti(rs.text(QStringLiteral("Link")));
    } else {
        // The entry's text is a bare name of a picture of this species; anything else is no entry.
        if (!erArtsnummer(art) || o.tekst.contains(u'/') || o.tekst.contains(u'\\') || !erMappebildenavn(o.tekst, art))
            return {Bildefil::Ukjent, {}};
        sti = QDir(plattformsti(HentDokumentasjonsMappe())).filePath(o.tekst);
    }
    // A link is a full path; a relative one would be read from wherever the program runs.
    if (!QFileInfo(sti).isAbsolute() || !FilFinnes(sti))
        return {Bildefil::Borte, {}};
    // Tested after existence, because ErBildefil is false for a missing file as well. In the
    // opposite order a moved picture would come out as Ukjent instead of Borte.
    if (!ErBildefil(sti))
        return {Bildefil::Ukjent, {}};
    return {Bildefil::Fil, sti};
}

QString BorteMelding()
{
    return T(QStringLiteral("Denne dokumentasjonen er ikke lenger tilgjengelig. Fila er enten flyttet eller fjernet."));
}

}  // namespace tj
