/*
 * Reads and writes the localities (Profil), their catch places (Fangstplasser) and the opening
 * periods (Fangstperioder) through cnStasjoner. A locality is looked up by its line of text, but
 * places and periods refer to its ID, which is why the place functions take a number. The lists of
 * open and of all places, and the test for open periods, take that number from the global
 * AktivStasjonslokalitet, which must be set before they are called. Changes that need several
 * statements run in a transaction and end with a commit.
 */
#include "station/Stasjonsdata.h"

#include "common/Globals.h"

namespace tj {

namespace {

// Active rows are written with -1, so the flag is read as anything other than zero.
Stasjonslokalitet fraRad(const db::Recordset &rs)
{
    return {rs.value(QStringLiteral("ID")).toInt(), rs.text(QStringLiteral("Lokalitet")),
            rs.value(QStringLiteral("Aktiv")).toInt() != 0, rs.text(QStringLiteral("Gruppe"))};
}

QString utenHale(const QString &s)
{
    // Only the end is trimmed; leading blanks stay part of the line and count when lines are
    // compared.
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

QString komma(QString s) { return s.replace(QLatin1Char('.'), QLatin1Char(',')); }

}  // namespace

// Stored times are ISO text; a server column may hand back a date-time.
QDateTime LesLagretTid(const QVariant &v)
{
    if (v.typeId() == QMetaType::QDateTime)
        return v.toDateTime();
    const QString s = db::Tekst(v).trimmed();
    // Three forms are tried: ISO with a blank, ISO with "T", then the day-first form the windows
    // show. Cutting to 19 characters drops fractions, so "2023-05-01 06:30:00.000" still reads.
    // When none fits, the result is invalid and the caller has to test it.
    QDateTime t = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!t.isValid())
        t = QDateTime::fromString(s.left(19), QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (!t.isValid())
        t = FraTidsstempel(s);
    return t;
}

QString LagretTid(const QDateTime &t) { return t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")); }

QString Tidsstempel(const QDateTime &t) { return t.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss")); }
QDateTime FraTidsstempel(const QString &s) { return QDateTime::fromString(s, QStringLiteral("dd.MM.yyyy HH:mm:ss")); }

QList<Stasjonslokalitet> LesStasjonslokaliteter()
{
    QList<Stasjonslokalitet> l;
    for (db::Recordset rs(cnStasjoner, QStringLiteral("Select * from Profil order by ID")); !rs.eof(); rs.MoveNext()) {
        // The row the documentation folder makes in an empty table holds no locality.
        Stasjonslokalitet s = fraRad(rs);
        if (!s.lokalitet.trimmed().isEmpty())
            l << std::move(s);
    }
    return l;
}

std::optional<Stasjonslokalitet> AktivStasjon()
{
    db::Recordset rs(cnStasjoner, QStringLiteral("Select * from Profil where Aktiv <> 0 order by ID"));
    if (rs.eof())
        return std::nullopt;
    return fraRad(rs);
}

bool FinnesStasjonslokalitet(const QString &linje)
{
    // Trimmed in the same way as LeggTilStasjonslokalitet trims before it stores, so a line with
    // blanks at its end still finds its row. GjorAktiv, StrykStasjonslokalitet and SettGruppe
    // compare the line as given.
    return !cnStasjoner.Scalar(QStringLiteral("Select ID from Profil where Lokalitet = ?"), {utenHale(linje)}).isNull();
}

Stasjonslokalitet LeggTilStasjonslokalitet(const QString &linje, const QString &gruppe, bool aktiv)
{
    const QString l = utenHale(linje);
    // No group is stored as a typed null, not as empty text; the returned struct keeps the empty
    // string.
    const QVariant g = gruppe.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(gruppe);
    cnStasjoner.Execute(QStringLiteral("Insert into Profil (Lokalitet, Aktiv, Gruppe) values (?, ?, ?)"),
                        {l, aktiv ? -1 : 0, g});
    // The line is not checked for duplicates here, and several rows may hold it. The highest ID
    // picks the row just added, as long as IDs rise.
    const int id = cnStasjoner.Scalar(QStringLiteral("Select max(ID) from Profil where Lokalitet = ?"), {l}).toInt();
    return {id, l, aktiv, gruppe};
}

std::optional<Stasjonslokalitet> GjorAktiv(const QString &linje)
{
    db::Transaction t(cnStasjoner);
    // One statement sets both sides, so no earlier active row is left over. A line that matches
    // nothing makes every row inactive, and the caller sees this only from the empty result.
    cnStasjoner.Execute(QStringLiteral("Update Profil set Aktiv = (case when Lokalitet = ? then -1 else 0 end)"),
                        {linje});
    std::optional<Stasjonslokalitet> valgt;
    for (db::Recordset rs(cnStasjoner, QStringLiteral("Select * from Profil where Lokalitet = ? order by ID"), {linje});
         !rs.eof(); rs.MoveNext())
        valgt = fraRad(rs);
    t.commit();
    return valgt;
}

bool StrykStasjonslokalitet(const QString &linje)
{
    const QVariant id = cnStasjoner.Scalar(QStringLiteral("Select min(ID) from Profil where Lokalitet = ?"), {linje});
    if (id.isNull())
        return false;
    db::Transaction t(cnStasjoner);
    const QVariant forste = cnStasjoner.Scalar(QStringLiteral("Select min(ID) from Profil"));
    // The folder and låsbokser settings live in the row with the lowest ID and must be copied
    // before that row is deleted. With rows 3, 5 and 8, removing 3 copies them to 5, while
    // removing 5 copies nothing. When the row is the only one, they go with it.
    if (forste == id) {
        const QVariant neste = cnStasjoner.Scalar(QStringLiteral("Select min(ID) from Profil where ID <> ?"), {id});
        if (!neste.isNull()) {
            db::Recordset rs(cnStasjoner,
                             QStringLiteral("Select DokumentasjonsMappe, låsbokser from Profil where ID = ?"), {id});
            cnStasjoner.Execute(
                QStringLiteral("Update Profil set DokumentasjonsMappe = ?, låsbokser = ? where ID = ?"),
                {rs.value(QStringLiteral("DokumentasjonsMappe")), rs.value(QStringLiteral("låsbokser")), neste});
        }
    }
    cnStasjoner.Execute(QStringLiteral("Delete from Profil where ID = ?"), {id});
    // Places go by the ID of the deleted row, so another row with the same line keeps its own.
    cnStasjoner.Execute(QStringLiteral("Delete from Fangstplasser where Fangstlokalitet = ?"), {id.toInt()});
    t.commit();
    return true;
}

void SettGruppe(const QString &linje, const QString &gruppe)
{
    cnStasjoner.Execute(QStringLiteral("Update Profil set Gruppe = ? where Lokalitet = ?"), {gruppe, linje});
}

const QStringList &Fangstredskaper()
{
    // Built once and returned by reference, which stays valid for the rest of the program.
    static const QStringList l{QStringLiteral("Mistnett"), QStringLiteral("Vaderruse"), QStringLiteral("Kråkefelle"),
                               QStringLiteral("Helgolandsruse"), QStringLiteral("Annen redskap")};
    return l;
}

QStringList Fangstplassnavn(int stasjon)
{
    QStringList l;
    for (db::Recordset rs(cnStasjoner,
                          QStringLiteral("Select Fangstplass from Fangstplasser where Fangstlokalitet = ?"), {stasjon});
         !rs.eof(); rs.MoveNext())
        l << rs.text(QStringLiteral("Fangstplass"));
    return l;
}

std::optional<Fangstplass> LesFangstplass(int stasjon, const QString &navn)
{
    db::Recordset rs(cnStasjoner,
                     QStringLiteral("Select * from Fangstplasser where Fangstlokalitet = ? and Fangstplass = ?"),
                     {stasjon, navn});
    if (rs.eof())
        return std::nullopt;
    return Fangstplass{rs.text(QStringLiteral("Fangstplass")), rs.text(QStringLiteral("Fangstredskap")),
                       rs.text(QStringLiteral("Lengde_Nett")), rs.text(QStringLiteral("Høyde_Nett")),
                       rs.text(QStringLiteral("Kommentar"))};
}

QString LagreFangstplass(int stasjon, bool ny, const QString &gammeltNavn, const Fangstplass &fp)
{
    if (ny) {
        // The taken name is tested before the missing fields, so a duplicate name without gear is
        // reported as a duplicate.
        if (LesFangstplass(stasjon, fp.navn))
            return QStringLiteral("Fangstplassen er allerede registrert!");
        if (fp.navn.isEmpty() || fp.redskap.isEmpty())
            return QStringLiteral("Ingen ny fangstplass lagret. Du må fylle ut navn og fangstredskap.");
        cnStasjoner.Execute(QStringLiteral("Insert into Fangstplasser (Fangstlokalitet, Fangstplass, Fangstredskap, "
                                           "Lengde_Nett, Høyde_Nett, Kommentar) values (?, ?, ?, ?, ?, ?)"),
                            {stasjon, fp.navn, fp.redskap, fp.lengde, fp.hoyde, fp.kommentar});
        return {};
    }
    // The row is found by the old name because the new one may differ. Neither the name nor the
    // gear is tested on this path, and a change that hits no row also returns an empty text.
    cnStasjoner.Execute(QStringLiteral("Update Fangstplasser set Fangstplass = ?, Fangstredskap = ?, Lengde_Nett = ?, "
                                       "Høyde_Nett = ?, Kommentar = ? where Fangstlokalitet = ? and Fangstplass = ?"),
                        {fp.navn, fp.redskap, komma(fp.lengde), komma(fp.hoyde), fp.kommentar, stasjon, gammeltNavn});
    return {};
}

bool StrykFangstplass(int stasjon, const QString &navn)
{
    return cnStasjoner.Execute(
               QStringLiteral("Delete from Fangstplasser where Fangstlokalitet = ? and Fangstplass = ?"),
               {stasjon, navn}) > 0;
}

QStringList FyllÅpneFangstplasser()
{
    // "-" is the choice of no place; Stasjonsfeil skips its test for an open place when it meets
    // it.
    QStringList l{QStringLiteral("-")};
    for (db::Recordset rs(cnStasjoner,
                          QStringLiteral("Select Fangstplass from Fangstperioder where Fangstlokalitet = ? and "
                                         "Lukket IS NULL order by ID"),
                          {AktivStasjonslokalitet});
         !rs.eof(); rs.MoveNext())
        l << rs.text(QStringLiteral("Fangstplass"));
    return l;
}

QStringList FyllAlleFangstplasser()
{
    return QStringList{QStringLiteral("-")} + Fangstplassnavn(AktivStasjonslokalitet);
}

bool HarÅpneFangstperioder()
{
    return !cnStasjoner
                .Scalar(
                    QStringLiteral("Select min(ID) from Fangstperioder where Fangstlokalitet = ? and Lukket IS NULL"),
                    {AktivStasjonslokalitet})
                .isNull();
}

void StengAlleFangstplasser()
{
    db::Transaction t(cnStasjoner);
    // The IDs are collected first and updated afterwards, because the update changes the very
    // column the query selects on.
    QList<QVariant> ider;
    // Takes in every locality, not only the active one, and counts an empty Lukket as open as well
    // as a null one.
    for (db::Recordset rs(cnStasjoner,
                          QStringLiteral("Select ID from Fangstperioder where Lukket IS NULL or len(Lukket) = 0"));
         !rs.eof(); rs.MoveNext())
        ider << rs.value(QStringLiteral("ID"));
    // The clock is read for each row, so the closing times in one run may differ slightly.
    for (const QVariant &id : ider)
        cnStasjoner.Execute(QStringLiteral("Update Fangstperioder set Lukket = ? where ID = ?"),
                            {LagretTid(QDateTime::currentDateTime()), id});
    t.commit();
}

}  // namespace tj
