/*
 * Files are replaced through a QSaveFile, in the order ÅpneLagring, write, FullførLagring, while
 * appending works on the file itself and cuts it back to its old size on failure. Both routes
 * report a failure as an Utfall built by ikkeSkrevet. The line writers add the line end, convert
 * to ANSI and turn a failed Utfall into a thrown Feil. The remaining functions read and store the
 * documentation folder and read net sizes through cnStasjoner.
 */
#include "common/Filer.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Tekstfil.h"
#include "platform/db/Recordset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tj {

namespace {

constexpr int FilTilgangsfeil = 75;  // "Path/File access error"

// The number a measurement text begins with, "," or "." as the decimal point; 0 when none.
double maal(const QString &tekst)
{
    QString s = tekst.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    int n = 0;
    if (n < s.size() && (s.at(n) == QLatin1Char('+') || s.at(n) == QLatin1Char('-')))
        ++n;
    bool punktum = false, siffer = false;
    for (; n < s.size(); ++n) {
        const QChar c = s.at(n);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            siffer = true;
        else if (c == QLatin1Char('.') && !punktum)
            punktum = true;
        else
            break;
    }
    return siffer ? s.left(n).toDouble() : 0.0;
}

}  // namespace

bool LagEgenMappe(const QString &mappe)
{
    // mkpath also succeeds for a folder that exists, so an existing one gets the owner-only mode
    // anew. A mode that cannot be set counts as failure too.
    if (!QDir().mkpath(mappe))
        return false;
    return QFile::setPermissions(mappe, BareEierMappe);
}

QString Skrivefeiltekst(const QString &path, const QString &aarsak)
{
    QString t = QStringLiteral("Fila kan ikke skrives: ") + path;
    if (!aarsak.isEmpty())
        t += QStringLiteral(" (") + aarsak + QLatin1Char(')');
    return t;
}

bool ÅpneLagring(QSaveFile &f)
{
    if (f.fileName().isEmpty() || !f.open(QIODevice::WriteOnly))
        return false;
    // The save file takes an older file's mode; the new one is the owner's whatever it replaces.
    f.setPermissions(BareEier);
    return true;
}

QString FullførLagring(QSaveFile &f)
{
    if (!f.flush()) {
        // The error text is taken before cancelWriting and commit, which could change it.
        const QString aarsak = f.errorString();
        f.cancelWriting();
        f.commit();  // drops the temporary file
        return aarsak;
    }
    if (!f.commit()) {
        const QString aarsak = f.errorString();
        // Callers read an empty text as success, so a failure without a cause must still return
        // some text.
        return aarsak.isEmpty() ? QStringLiteral("Skrivefeil") : aarsak;
    }
    return {};
}

namespace {

Utfall ikkeSkrevet(const QString &path, const QString &aarsak, QString *ut)
{
    if (ut)
        *ut = aarsak;
    return Utfall::mislykket(Skrivefeiltekst(path, aarsak));
}

}  // namespace

Utfall SkrivHeleFila(const QString &path, const QByteArray &bytes, QString *aarsak)
{
    QSaveFile f(path);
    if (!ÅpneLagring(f))
        return ikkeSkrevet(path, f.errorString(), aarsak);
    // Catches both an error (-1) and a short write. Empty `bytes` pass, since 0 equals 0, and
    // leave an empty file.
    if (f.write(bytes) != bytes.size()) {
        const QString grunn = f.errorString();
        f.cancelWriting();
        f.commit();
        return ikkeSkrevet(path, grunn, aarsak);
    }
    if (const QString grunn = FullførLagring(f); !grunn.isEmpty())
        return ikkeSkrevet(path, grunn, aarsak);
    return Utfall::ferdig({}, path);
}

Utfall LeggTilFil(const QString &path, const QByteArray &bytes, QString *aarsak)
{
    QFile f(path);
    // Asked before open, which creates the file; afterwards a new file could not be told from an
    // old one.
    const bool fantes = QFileInfo::exists(path);
    if (path.isEmpty() || !f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered, BareEier))
        return ikkeSkrevet(path, f.errorString(), aarsak);
    if (QFileInfo(path).isFile())
        f.setPermissions(BareEier);  // one made before the rule; never a device
    // The size to return to: if 12 of 30 bytes reach a file of 100, it stands at 112 and is cut
    // back to 100. Opening unbuffered lets the write's count show what the system took.
    const qint64 foer = f.size();
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        const QString grunn = f.errorString();
        f.resize(foer);
        if (!fantes)
            f.remove();  // nothing went in: no empty file left behind
        return ikkeSkrevet(path, grunn, aarsak);
    }
    return Utfall::ferdig({}, path);
}

QString Filnavndel(const QString &tekst)
{
    QString ut;
    ut.reserve(tekst.size());
    for (const QChar c : tekst)
        ut += (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c)) ? QLatin1Char('_') : c;
    // Runs after the single characters are replaced, left to right without overlap: "a/b..c"
    // becomes "a_b_c" and "..." becomes "_.", so no ".." remains.
    ut.replace(QStringLiteral(".."), QStringLiteral("_"));
    return ut;
}

bool FilFinnes(const QString &path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

QString LesFørsteLinje(const QString &path)
{
    QStringList linjer;
    // A file that cannot be read gives the same "" as an empty one.
    if (!lesLinjer(path, linjer) || linjer.isEmpty())
        return {};
    return linjer.first();
}

void SkrivLinjeTilFil(const QString &path, const QString &verdi)
{
    const Utfall u = SkrivHeleFila(path, tilAnsi(verdi + QStringLiteral("\r\n")));
    if (!u)
        throw Feil(FilTilgangsfeil, u.tekst);
}

void LeggLinjeTilFil(const QString &path, const QString &verdi)
{
    const Utfall u = LeggTilFil(path, tilAnsi(verdi + QStringLiteral("\r\n")));
    if (!u)
        throw Feil(FilTilgangsfeil, u.tekst);
}

QString HentDokumentasjonsMappe()
{
    // Only the first row counts: when its folder is blank, the program folder is returned without
    // a look at later rows.
    db::Recordset rs(cnStasjoner, QStringLiteral("Select DokumentasjonsMappe from profil order by id"));
    if (!rs.eof()) {
        const QString mappe = rs.text(QStringLiteral("DokumentasjonsMappe"));
        if (!mappe.trimmed().isEmpty())
            return mappe;
    }
    return AppPath;
}

QString MedMappeskille(QString mappe)
{
    if (!mappe.endsWith(QLatin1Char('/')) && !mappe.endsWith(QLatin1Char('\\')))
        mappe += QDir::separator();
    return mappe;
}

QString LagreDokumentasjonsmappe(const QString &mappe)
{
    const QString lagret = MedMappeskille(mappe);
    db::Transaction t(cnStasjoner);
    // The same row order as in HentDokumentasjonsMappe, so the folder stored here is the one read
    // back there.
    db::Recordset rs(cnStasjoner, QStringLiteral("Select ID from Profil order by ID"));
    if (rs.eof())
        cnStasjoner.Execute(QStringLiteral("Insert into Profil (Aktiv, DokumentasjonsMappe) values (0, ?)"), {lagret});
    else
        cnStasjoner.Execute(QStringLiteral("Update Profil set DokumentasjonsMappe = ? where ID = ?"),
                            {lagret, rs.value(QStringLiteral("ID"))});
    t.commit();
    return lagret;
}

float HentNettareal(int stasjonslokalitet, const QString &fangstplass)
{
    db::Recordset rs(cnStasjoner,
                     QStringLiteral("Select Lengde_Nett, Høyde_Nett from Fangstplasser where Fangstlokalitet = ? and "
                                    "Fangstplass = ?"),
                     {stasjonslokalitet, fangstplass.trimmed()});
    if (rs.eof())
        return 0;
    // A place saved with the editor's proposed "-1" by "-1" (a trap) has no net: its product of 1
    // would turn the statistics' rates into birds per square metre.
    const double lengde = maal(rs.text(QStringLiteral("Lengde_Nett")));
    const double hoyde = maal(rs.text(QStringLiteral("Høyde_Nett")));
    // Each factor is tested by itself, because two negative ones have a positive product. "12,5"
    // by "2.5" passes and gives 31.25.
    if (lengde <= 0 || hoyde <= 0)
        return 0;
    return static_cast<float>(lengde * hoyde);
}

}  // namespace tj
