/*
 * Reads and writes the rows of the locality table with parameterised SQL, and packs a locality
 * into a fixed-layout text line and unpacks it again. Rows reach the caller through one reader,
 * fraRad, whether they are searched for by name or by key. Shape and storage are separate steps:
 * the insert and the update write what they are given, so HarRegisterform has to be asked
 * beforehand, as the import from the ringing records does for each place it reads.
 */
#include "places/Lokalitet.h"

#include "common/Globals.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

namespace tj {

namespace {

Lokalitet fraRad(const db::Recordset &rs)
{
    return {rs.value(QStringLiteral("ID")).toInt(), rs.text(QStringLiteral("NOPlace")),
            rs.text(QStringLiteral("EUCoordinates")), rs.text(QStringLiteral("EUAccCordinates")),
            rs.text(QStringLiteral("EUPlaceCode"))};
}

}  // namespace

QString Lokalitetslinje(const Lokalitet &l)
{
    return l.navn.trimmed() + QLatin1Char(' ') + l.koordinater + QLatin1Char(' ') + l.noyaktighet + QLatin1Char(' ') +
           l.stedkode;
}

std::optional<Lokalitet> DelLokalitetslinje(const QString &linje)
{
    const qsizetype n = linje.size();
    if (n < 23)
        return std::nullopt;
    // The tail is 15 + 1 + 1 + 1 + 4 = 22 characters. In a line of 30 the coordinates start at 8,
    // the accuracy stands at 24 and the place code at 26; the first 8 characters are the name and
    // its blank, which the trim drops. The separating blanks are not tested.
    return Lokalitet{0, linje.left(n - 22).trimmed(), linje.mid(n - 22, 15), linje.mid(n - 6, 1), linje.right(4)};
}

bool HarRegisterform(const Lokalitet &l)
{
    const qsizetype navn = l.navn.trimmed().size();
    return navn >= 1 && navn <= 50 && l.koordinater.size() == 15 && l.noyaktighet.size() == 1 && l.stedkode.size() == 4;
}

QList<Lokalitet> FinnLokaliteter(const QString &tekst)
{
    QList<Lokalitet> funnet;
    // instr without a compare argument ignores letter case on both backends, æ, ø and å included;
    // an empty text (bound as null) finds every name.
    db::Recordset rs(cnLocalities,
                     QStringLiteral("Select * from localities where instr(1, NOPlace, coalesce(?, '')) > 0 "
                                    "order by ucase(NOPlace), NOPlace, ID"),
                     {tekst.trimmed()});
    for (; !rs.eof(); rs.MoveNext())
        funnet << fraRad(rs);
    return funnet;
}

std::optional<Lokalitet> LesLokalitet(int id)
{
    db::Recordset rs(cnLocalities, QStringLiteral("Select * from localities where ID = ?"), {id});
    if (rs.eof())
        return std::nullopt;
    return fraRad(rs);
}

void LeggTilLokalitet(const Lokalitet &l)
{
    cnLocalities.Execute(QStringLiteral("Insert into localities (NOPlace, EUCoordinates, EUAccCordinates, EUPlaceCode) "
                                        "values (?, ?, ?, ?)"),
                         {l.navn.trimmed(), l.koordinater, l.noyaktighet, l.stedkode});
}

bool OppdaterLokalitet(const Lokalitet &l)
{
    return cnLocalities.Execute(QStringLiteral("Update localities set NOPlace = ?, EUCoordinates = ?, "
                                               "EUAccCordinates = ?, EUPlaceCode = ? where ID = ?"),
                                {l.navn.trimmed(), l.koordinater, l.noyaktighet, l.stedkode, l.id}) > 0;
}

bool StrykLokalitet(int id)
{
    return cnLocalities.Execute(QStringLiteral("Delete from localities where ID = ?"), {id}) > 0;
}

Tabelloppdatering OppdaterFraRegistreringer()
{
    Tabelloppdatering r;
    // Read forward: the places of the records may be many; the look-ups go to another database.
    db::Strom rs(cnRingdata, QStringLiteral("Select distinct EUPLaceCode, EUCoordinates, EUAccCoordinates, "
                                            "NOPlace from RingingData"));
    db::Transaction t(cnLocalities);
    while (rs.next()) {
        // The column numbers follow the select list above, which has the name last, while the
        // struct has it first.
        const Lokalitet l{0, rs.text(3), rs.text(1), rs.text(2), rs.text(0)};
        ++r.poster;
        if (!HarRegisterform(l)) {
            ++r.utelatt;
            continue;
        }
        // The look-up runs on the connection being written, so a position added earlier in the
        // loop is found too: a new position met under two names counts 2 in poster and 1 in
        // lagtTil.
        const QVariant finnes = cnLocalities.Scalar(
            QStringLiteral("Select ID from localities where EUCoordinates = ? and EUAccCordinates = ? and "
                           "EUPlaceCode = ?"),
            {l.koordinater, l.noyaktighet, l.stedkode});
        if (!finnes.isNull())
            continue;
        LeggTilLokalitet(l);
        ++r.lagtTil;
    }
    t.commit();
    return r;
}

}  // namespace tj
