/*
 * Runs fixed SQL statements against the ring database and turns the result into an outcome, with a
 * closing message for some jobs. Plain updates and deletes go through utfor, which hands its list
 * of statements to kjor; jobs that read rows pass kjor a body of their own. kjor is where
 * exceptions become outcomes, so a notice is shown after it returns and only on success.
 */
#include "devjobs/Utviklerknapper.h"

#include "common/Globals.h"
#include "platform/db/Recordset.h"

namespace tj {

namespace {

// The body raises steg through the reference, so when it throws, the catch still sees the last
// step set and can put it in the standard message.
Utfall kjor(const char *jobb, const std::function<void(int &steg)> &kropp)
{
    int steg = 0;
    try {
        kropp(steg);
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QLatin1String(jobb));
    }
    return Utfall::ferdig();
}

Utfall utfor(const char *jobb, const QStringList &setninger)
{
    return kjor(jobb, [&](int &steg) {
        for (const QString &s : setninger) {
            // Counted up before the statement runs: if the second of two is refused, the message
            // names step 20 and the first one's change stands.
            steg += 10;
            cnRingdata.Execute(s);
        }
    });
}

}  // namespace

Utfall MerkAlleRapportert()
{
    return utfor("MerkAlleRapportert", {QStringLiteral("Update RingingData Set NOReported = 'R'")});
}

Utfall TrimTidsrom()
{
    return utfor("TrimTidsrom", {QStringLiteral("Update ringingdata set EUElapsedTime = trim(EUELapsedTime)")});
}

Utfall RettDatonoyaktighet(const Sporsmal &spor)
{
    // EUMetalRi is compared as text here, by its characters and not as a number.
    Utfall u = utfor("RettDatonoyaktighet", {QStringLiteral("Update Ringingdata Set EUAccDate = '9' "
                                                            "where EUAccDate = '-' and EUMetalRi >= '4'")});
    if (u)
        Spor(spor, QStringLiteral("Oppdateringen er ferdig."), msg::vbInformation);
    return u;
}

Utfall StrykRingerOverNokkel()
{
    return utfor("StrykRingerOverNokkel", {QStringLiteral("Delete from Rings where ID > 120000")});
}

Utfall StrykFraListe()
{
    return utfor("StrykFraListe", {QStringLiteral("Delete from RingingData where ID = 1540107"),
                                   QStringLiteral("Delete from RingingData where ID = 4585333")});
}

Utfall TabellopprettingSentralen(const Vedlikeholdshjelp &h)
{
    Utfall u = kjor("TabellopprettingSentralen", [&](int &steg) {
        steg = 10;
        // Must come before the select below; otherwise '3100014' would still be among the distinct
        // codes and could be listed as unknown.
        cnRingdata.Execute(QStringLiteral("Update RingingData Set EUCondition = '0' where EUCondition = '3100014'"));
        steg = 20;
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select distinct EUCondition from Ringingdata order by EUCondition"));
        for (; !rs.eof(); rs.MoveNext()) {
            steg = 30;
            const QVariant kode = rs.value(QStringLiteral("EUCondition"));
            // One lookup for each distinct code, because the codes in use and the code table are
            // reached through two different connections and are not joined in one statement.
            db::Recordset tabell(cnBasisdata,
                                 QStringLiteral("Select ConditionCode from Condition where ConditionCode = ?"), {kode});
            if (tabell.eof() && h.list2.legg)
                h.list2.legg(kode.toString());
        }
    });
    if (u)
        Spor(h.spor, QString::number(h.list2.antall ? h.list2.antall() : 0), msg::vbOKOnly);
    return u;
}

Utfall SjekkSentraldatabasen(const Sporsmal &spor)
{
    QString total;
    Utfall u = kjor("SjekkSentraldatabasen", [&](int &steg) {
        steg = 10;
        total = cnRingdata.Scalar(QStringLiteral("Select count(*) as Total from Ringingdata where ID <= 6933454"))
                    .toString();
    });
    if (u)
        Spor(spor, total, msg::vbOKOnly);
    return u;
}

Utfall NyesteErfugl(const Sporsmal &spor)
{
    QString tekst;
    Utfall u = kjor("NyesteErfugl", [&](int &steg) {
        steg = 10;
        // With no record of the species max(ID) is NULL, which equals no ID, so the recordset
        // comes back empty and the eof branch below gives the notice.
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from ringingdata where ID = (Select max(ID) from "
                                                    "ringingdata where EUSpeciesP = '01580')"));
        if (rs.eof())
            tekst = QStringLiteral("Ingen poster av arten 01580.");
        else
            tekst = rs.text(QStringLiteral("EUIdentnum")) + QLatin1Char(' ') + rs.text(QStringLiteral("EUDate")) +
                    QLatin1Char(' ') + rs.text(QStringLiteral("NOPlace"));
    });
    if (u)
        Spor(spor, tekst, msg::vbOKOnly);
    return u;
}

}  // namespace tj
