/*
 * Keeps the user's profile type, language and licence codes in Profiltabell, and moves the picture
 * files that the station links point to. Profile type and language live in the row with the lowest
 * ID_Nummer, while licences are spread one to a row over the same table. So the first row can hold
 * both a choice and a licence, and adding or removing a licence has to leave the choice alone. The
 * picture copying works on cnStasjoner instead, files first and links afterwards.
 */
#include "app/Profil.h"

#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace tj::app {

namespace {

// `kolonne` is one of the two choice columns, never outside text.
void lagreIProfiltabell(const QString &kolonne, const QString &verdi)
{
    // min() over an empty table gives null, so the first choice saved creates the row and later
    // ones update it. It is the row LesProfilvalg reads, since that sorts by ID_Nummer and looks
    // at the first.
    const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
    if (forste.isNull())
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (%1) values (?)").arg(kolonne), {verdi});
    else
        cnProfil.Execute(QStringLiteral("Update Profiltabell Set %1 = ? where ID_Nummer = ?").arg(kolonne),
                         {verdi, forste});
}

// Links written on Windows carry backslashes; both kinds separate folders here.
bool harMappeskille(const QString &sti) { return sti.contains(QLatin1Char('/')) || sti.contains(QLatin1Char('\\')); }

// The canonical path resolves links and "..", so two spellings of one folder compare equal. It is
// empty for a folder that does not exist; the cleaned absolute path then stands in.
QString sammeMappeNavn(const QString &mappe)
{
    const QString kanonisk = QDir(mappe).canonicalPath();
    return kanonisk.isEmpty() ? QDir::cleanPath(QDir(mappe).absolutePath()) : kanonisk;
}

}  // namespace

// An empty table or a missing column gives the defaults of Profilvalg. A stored language other
// than NOR or ENG, compared without regard to case, leaves the default language standing.
Profilvalg LesProfilvalg()
{
    Profilvalg v;
    db::Recordset rs(cnProfil, QStringLiteral("Select * from Profiltabell order by ID_Nummer"));
    if (rs.eof() || !rs.HasField(QStringLiteral("Profiltype")) || !rs.HasField(QStringLiteral("Spraak")))
        return v;
    v.profil = ProfilFraNavn(rs.text(QStringLiteral("Profiltype")).trimmed());
    const QString sprak = rs.text(QStringLiteral("Spraak")).trimmed().toUpper();
    if (sprak == QLatin1String("NOR") || sprak == QLatin1String("ENG"))
        v.spraak = sprak;
    return v;
}

void LagreProfiltype(Profil profil) { lagreIProfiltabell(QStringLiteral("Profiltype"), Profilnavn(profil)); }

void LagreSpraak(const QString &sprak) { lagreIProfiltabell(QStringLiteral("Spraak"), sprak); }

// Rows with a blank code are passed over; the code itself is returned untrimmed, as stored.
QList<Profillisens> ProfilLisenser()
{
    QList<Profillisens> l;
    db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, lisenskode from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            l.append({rs.value(QStringLiteral("ID_Nummer")), kode});
    }
    return l;
}

// Gives the ID_Nummer of the row that took the code, or nullopt when the code is already stored,
// character for character. The loop runs on after a free row is found because the duplicate may
// come later: with "A", blank, "B" in rows 1 to 3, adding "B" is refused at row 3, while "C" goes
// into row 2. Nothing has been written when a duplicate returns early.
std::optional<QVariant> LeggTilLisens(const QString &kode)
{
    db::Transaction t(cnProfil);
    db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, lisenskode from Profiltabell order by ID_Nummer"));
    QVariant id;
    for (; !rs.eof(); rs.MoveNext()) {
        const QString lagret = rs.text(QStringLiteral("lisenskode"));
        if (lagret == kode)
            return std::nullopt;
        // The first row without a licence takes it; rows are added only when none is free.
        if (!id.isValid() && lagret.trimmed().isEmpty())
            id = rs.value(QStringLiteral("ID_Nummer"));
    }
    if (id.isValid()) {
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ? where ID_Nummer = ?"), {kode, id});
    } else {
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode) values (?)"), {kode});
        // Relies on a new row getting the highest ID_Nummer; read before the commit, in the
        // insert's own transaction.
        id = cnProfil.Scalar(QStringLiteral("Select max(ID_Nummer) from Profiltabell"));
    }
    t.commit();
    return id;
}

namespace {

QString veienTilRegisteret()
{
    return T(QStringLiteral("Hent referansedataene fra sentralen med «Hent basisdata» under «Oppdateringer» i "
                            "hovedmenyen (det krever adressen til sentralens oppdateringsserver som %1 i %2), eller "
                            "ta inn referansefilene du har fått fra sentralen med «Importer databaser» på en mappe "
                            "som har Basisdata.db."))
        .arg(QLatin1String(settings::OppdateringServer), QDir::toNativeSeparators(settings::filePath()));
}

}  // namespace

bool LisensregisteretErTomt()
{
    return cnBasisdata.Scalar(QStringLiteral("Select count(*) from license")).toLongLong() == 0;
}

QString TomtLisensregister()
{
    return T(QStringLiteral("Lisensregisteret er tomt, så ingen lisens kan velges ennå.")) + QLatin1Char('\n') +
           veienTilRegisteret();
}

QString IngenLisensFunnet()
{
    return T(QStringLiteral("Ingen lisens i registeret passer. Mangler lisensen i registeret, er det eldre enn "
                            "sentralens.")) +
           QLatin1Char('\n') + veienTilRegisteret();
}

// The code is cleared first, and the row is deleted only if it is not the first, which carries the
// profile choice, and its Biometri is blank. An id without a row changes nothing.
void FjernLisens(const QVariant &id)
{
    db::Transaction t(cnProfil);
    cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = Null where ID_Nummer = ?"), {id});
    const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
    db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, Biometri from Profiltabell where ID_Nummer = ?"),
                     {id});
    if (!rs.eof() && rs.value(QStringLiteral("ID_Nummer")).toLongLong() != forste.toLongLong() &&
        rs.text(QStringLiteral("Biometri")).trimmed().isEmpty())
        cnProfil.Execute(QStringLiteral("Delete from Profiltabell where ID_Nummer = ?"), {id});
    t.commit();
}

// Returns the files that could not be copied, each with its reason; their links stay as they were.
// The originals are not removed, so a link not yet rewritten still finds its picture.
QStringList KopierBildefiler(const QString &mappe)
{
    const QString til = MedMappeskille(mappe);
    const QString nyMappe = sammeMappeNavn(til);
    QList<std::pair<QVariant, QString>> nyeLenker;
    QHash<QString, QString> kopiert;  // source file -> its copy, for links that share a file
    QStringList ikkeKopiert;
    db::Recordset rs(cnStasjoner, QStringLiteral("Select ID, Link from linker order by ID"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString link = rs.text(QStringLiteral("Link"));
        if (!harMappeskille(link))
            continue;
        // Outside Windows a backslash is an ordinary character in a file name, so QFileInfo would
        // not see the folders.
        const QString sti = QString(link).replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo fi(sti);
        if (fi.isRelative() || !fi.isFile() || sammeMappeNavn(fi.absolutePath()) == nyMappe)
            continue;
        // Keyed by the canonical path, so links that spell one file differently share one copy.
        // Without the table the second link would meet the first one's copy at the target and be
        // reported as a name clash.
        const QString kilde = fi.canonicalFilePath();
        // Only the file name is kept: a/1.jpg and b/1.jpg have the same target, and the second is
        // reported, not copied.
        const QString mal = til + fi.fileName();
        if (!kopiert.contains(kilde)) {
            // A file of that name already there may be another picture: never overwrite it.
            if (QFileInfo::exists(mal)) {
                ikkeKopiert << sti + QStringLiteral(" (") + T(QStringLiteral("fila finnes allerede i den nye mappa")) +
                                   QLatin1Char(')');
                continue;
            }
            if (!QFile::copy(sti, mal)) {
                ikkeKopiert << sti + QStringLiteral(" (") + T(QStringLiteral("kopieringen feilet")) + QLatin1Char(')');
                continue;
            }
            QFile::setPermissions(mal, BareEier);
            kopiert.insert(kilde, mal);
        }
        nyeLenker.append({rs.value(QStringLiteral("ID")), kopiert.value(kilde)});
    }

    // The links change together, after the copying is over, so no transaction stays open while
    // files are copied.
    db::Transaction t(cnStasjoner);
    for (const auto &[id, nyLink] : nyeLenker)
        cnStasjoner.Execute(QStringLiteral("Update linker set Link = ? where ID = ?"), {nyLink, id});
    t.commit();
    return ikkeKopiert;
}

}  // namespace tj::app
