/*
 * Goes through the records, localities and ring stock row by row, or with one statement, to
 * repair, list or count them. A job wraps its database work in kjor, which turns an exception into
 * an outcome, and reaches the window only through the callbacks in Vedlikeholdshjelp. Those
 * callbacks may be unset, so calls go through small helpers or a test first. Closing notices come
 * after kjor has returned, and the loops that write have by then already changed their rows one at
 * a time.
 */
#include "devjobs/Vedlikeholdsjobber.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Loggfil.h"
#include "common/PostID.h"
#include "common/Ringnummer.h"
#include "platform/db/Recordset.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStorageInfo>
#include <QStringEncoder>

namespace tj {

namespace {

// A callback that was not set is passed over, so a job can run without a window; the same holds
// for legg, antall and pip below.
void tell(const Vedlikeholdshjelp &h, qint64 n)
{
    if (h.teller)
        h.teller(n);
}
void legg(const Listesluk &l, const QString &linje)
{
    if (l.legg)
        l.legg(linje);
}
int antall(const Listesluk &l) { return l.antall ? l.antall() : 0; }
void si(const Vedlikeholdshjelp &h, const QString &tekst) { Spor(h.spor, tekst, msg::vbOKOnly); }
void pip(const Vedlikeholdshjelp &h)
{
    if (h.pip)
        h.pip();
}

// Runs the job's body; a failure gives the standard message with the step the body reached.
Utfall kjor(const char *jobb, const std::function<void(int &steg)> &kropp)
{
    // Kept outside the try block so that the step the body reached is still readable in the catch.
    int steg = 0;
    try {
        kropp(steg);
    } catch (const std::exception &e) {
        return Standardfeil(e, steg, QLatin1String(jobb));
    }
    return Utfall::ferdig();
}

// A stored registration date written as "YYYYMMDD" ("" when there is none).
QString datoTekst(const QVariant &v)
{
    if (v.isNull())
        return {};
    // A driver may hand the date over as a date or as text. Both end the same way: "2008-12-10
    // 00:00:00" is cut to its first ten characters, "2008-12-10", and loses its hyphens to become
    // "20081210". Dates in this form sort correctly as plain text.
    QString s = v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime
                    ? v.toDate().toString(QStringLiteral("yyyy-MM-dd"))
                    : v.toString();
    return s.left(10).remove(QLatin1Char('-'));
}

// The date as the list shows it.
QString visDato(const QVariant &v)
{
    // "20081210" is shown as "10.12.2008"; a value that does not parse as a date is shown as it is
    // stored.
    const QDate d = QDate::fromString(datoTekst(v), QStringLiteral("yyyyMMdd"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : v.toString();
}

bool erTall(const QString &s)
{
    bool ok = false;
    s.trimmed().toDouble(&ok);
    return ok;
}

}  // namespace

// ---- duplicates and checking lists -----------------------------------------------------------

Utfall Opprydding(const Vedlikeholdshjelp &h)
{
    // Finds rings with more than one ringing row of the same code, then deletes all of that ring's
    // ringing rows but the one with the highest ID. This happens only when that newest row was
    // entered on 10 December 2008 or later; otherwise the ring is left untouched.
    qint64 n = 0;
    Utfall u = kjor("Opprydding", [&](int &steg) {
        steg = 10;
        db::Recordset grupper(cnRingdata,
                              QStringLiteral("Select EUScheme, EUIdentNum, EUMetalRi, count(EUIdentnum) as Total "
                                             "from ringingdata group by EUScheme, EUIdentNum, EUMetalRi "
                                             "having EUMetalRi < '4' order by EUScheme, EUIdentNum, EUMetalRi"));
        for (; !grupper.eof(); grupper.MoveNext()) {
            // The count is for one metal ring code: a ring with one row of code '1' and one of
            // code '2' forms two groups of 1 and is passed over here. Once a group does qualify,
            // the query below takes in rows of the other codes too.
            if (grupper.value(QStringLiteral("Total")).toInt() <= 1)
                continue;
            steg = 20;
            // Every ringing row of the ring, whatever its code, the newest first.
            db::Recordset rader(
                cnRingdata,
                QStringLiteral("Select ID, EUScheme, EUIdentnum, NOInDate, EUMetalRi from RingingData "
                               "where EUScheme = ? and EUIdentnum = ? and val(EUMetalRi) < 4 "
                               "order by ID desc"),
                {grupper.value(QStringLiteral("EUScheme")), grupper.value(QStringLiteral("EUIdentNum"))});
            // Compares dates as eight-digit text. A newest row without a date gives "", which
            // sorts before "20081210", so its ring is skipped.
            if (rader.eof() || datoTekst(rader.value(QStringLiteral("NOInDate"))) < QLatin1String("20081210"))
                continue;
            // The first MoveNext steps past the newest row, which is the one kept. With IDs 30, 20
            // and 10, row 30 stays while 20 and 10 go. If the ring turns up again in a later
            // group, the fresh query finds only row 30 and the loop does not run.
            for (rader.MoveNext(); !rader.eof(); rader.MoveNext()) {
                steg = 30;
                tell(h, ++n);
                // The line is written before the delete, while the job still has the row's values
                // at hand; the list is the record of what was removed.
                legg(h.list2, QStringList{rader.text(QStringLiteral("ID")), rader.text(QStringLiteral("EUScheme")),
                                          rader.text(QStringLiteral("EUIdentnum")),
                                          visDato(rader.value(QStringLiteral("NOInDate"))),
                                          rader.text(QStringLiteral("EUMetalRi"))}
                                  .join(QLatin1Char(' ')));
                cnRingdata.Execute(QStringLiteral("Delete from RingingData where ID = ?"),
                                   {rader.value(QStringLiteral("ID"))});
            }
        }
    });
    if (!u)
        return u;
    // The number shown is the length of List2, which can include lines from earlier jobs, and not
    // the count n of this run.
    si(h, QString::number(antall(h.list2)));
    si(h, QStringLiteral("Ferdig"));
    return u;
}

Utfall Duplikater(const Vedlikeholdshjelp &h)
{
    // Counts the groups with more than one ringing row and changes no data. The grouping includes
    // the metal ring code, so a ring doubled under two codes counts twice. With no such group the
    // job ends without any message.
    int grupper = 0;
    Utfall u = kjor("Duplikater", [&](int &steg) {
        steg = 10;
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select EUScheme, EUidentNum, count(EUIdentnum) as Total from ringingdata "
                                        "group by EUScheme, EUIdentNum, EUMetalRi Having val(EUMetalRi) <= 3"));
        for (; !rs.eof(); rs.MoveNext())
            if (rs.value(QStringLiteral("Total")).toInt() > 1)
                ++grupper;
    });
    if (!u || grupper == 0)
        return u;
    // Only the centre is asked; the answer changes nothing.
    if (erSentralen() && h.inndata)
        h.inndata(QStringLiteral("Antall som rettes opp:"), QString::number(grupper));
    return u;
}

Utfall Dubletter(const Vedlikeholdshjelp &h)
{
    Utfall u = kjor("Dubletter", [&](int &steg) {
        steg = 10;
        // Grouping without a count serves to give each ring once: a ring with a single row of code
        // 4 or above is listed as well as one with several.
        db::Recordset rs(cnRingdata,
                         QStringLiteral("Select EUScheme, EUIdentnum from ringingdata where val(EUMetalRi) >= 4 "
                                        "group by EUScheme, EUIdentnum order by EUScheme, EUIdentnum"));
        for (; !rs.eof(); rs.MoveNext())
            legg(h.list1,
                 rs.text(QStringLiteral("EUScheme")) + QLatin1Char(' ') + rs.text(QStringLiteral("EUIdentnum")));
    });
    if (u)
        si(h, QString::number(antall(h.list1)));
    return u;
}

Utfall GyldigeNummer(const Vedlikeholdshjelp &h)
{
    return kjor("GyldigeNummer", [&](int &steg) {
        steg = 10;
        // Lists the licences that have at least one record whose ring number contains a blank,
        // each licence once.
        db::Recordset rs(cnRingdata, QStringLiteral("Select Distinct NOLicense from Ringingdata "
                                                    "where instr(1, EUIdentnum, ' ') > 0 order by NOLicense"));
        for (; !rs.eof(); rs.MoveNext())
            legg(h.list2, LisensTekst(rs.text(QStringLiteral("NOLicense"))));
    });
}

Utfall Kongeorn(const Vedlikeholdshjelp &)
{
    return kjor("Kongeorn", [&](int &steg) {
        steg = 10;
        // The findings go to the log file as "licence (group)", one line for each distinct pair,
        // and nothing is shown in the window.
        db::Recordset rs(cnRingdata, QStringLiteral("Select distinct NOLicense, NOGroup from Ringingdata "
                                                    "where EUSpeciesP = '02960' and val(EUMetalRI) < 4 "
                                                    "order by NOLicense, NOGroup"));
        for (; !rs.eof(); rs.MoveNext())
            SkrivTilLoggfil(LisensTekst(rs.text(QStringLiteral("NOLicense"))) + QStringLiteral(" (") +
                            LisensTekst(rs.text(QStringLiteral("NOGroup"))) + QLatin1Char(')'));
    });
}

Utfall SettStedsnoyaktighet(const Vedlikeholdshjelp &h)
{
    QString total;
    // Despite its name the job sets nothing; it shows how many records have metal ring code '0'
    // and a species other than '99999'.
    Utfall u = kjor("SettStedsnoyaktighet", [&](int &steg) {
        steg = 10;
        total = cnRingdata
                    .Scalar(QStringLiteral("Select count(EUScheme) as total from ringingdata "
                                           "where EUMetalRi = '0' And EUSpeciesP <> '99999'"))
                    .toString();
    });
    if (u)
        si(h, total);
    return u;
}

Diskplass LesDiskplass(const QString &mappe)
{
    const QStorageInfo disk(mappe);
    // The block size is tested because it is the divisor below. The division drops any part of a
    // block: 10000 free bytes in blocks of 4096 count as 2.
    if (!disk.isValid() || !disk.isReady() || disk.blockSize() <= 0)
        return {};
    return {disk.bytesFree() / disk.blockSize(), disk.bytesTotal() / disk.blockSize()};
}

Utfall Harddiskplass(const Vedlikeholdshjelp &h, const QString &mappe)
{
    // Shows two notices in turn, free and then total; when the file system cannot be read both say
    // 0 and the outcome is still a success.
    const Diskplass d = LesDiskplass(mappe);
    si(h, QString::number(d.ledige));
    si(h, QString::number(d.totalt));
    return Utfall::ferdig();
}

// ---- record and register repairs ---------------------------------------------------------------

Utfall TrimGruppekoder(const Vedlikeholdshjelp &h)
{
    qint64 n = 0;
    Utfall u = kjor("TrimGruppekoder", [&](int &steg) {
        steg = 10;
        // Only rows whose length shrinks when trimmed are fetched, so the running count is the
        // number of rows changed and a second run finds nothing to do.
        db::Recordset rs(cnRingdata, QStringLiteral("Select ID, NOGroup from RingingData "
                                                    "where len(NOGroup) > len(trim(NOGroup)) order by ID"));
        for (; !rs.eof(); rs.MoveNext()) {
            steg = 20;
            cnRingdata.Execute(QStringLiteral("Update RingingData set NOGroup = ? where ID = ?"),
                               {rs.text(QStringLiteral("NOGroup")).trimmed(), rs.value(QStringLiteral("ID"))});
            tell(h, ++n);
        }
    });
    if (u)
        si(h, QString::number(n));
    return u;
}

Utfall TrimStedsnavn(const Vedlikeholdshjelp &)
{
    return kjor("TrimStedsnavn", [&](int &steg) {
        steg = 10;
        // ltrim takes blanks off the front only; blanks at the end of the name stay.
        cnRingdata.Execute(QStringLiteral("Update Ringingdata set NOPlace = ltrim(Noplace)"));
    });
}

Utfall SettID(const Vedlikeholdshjelp &)
{
    return kjor("SettID", [&](int &steg) {
        steg = 10;
        db::Recordset rs(cnRingdata, QStringLiteral("Select ID from RingingData order by ID"));
        for (; !rs.eof(); rs.MoveNext()) {
            steg = 20;
            // LagPostID is called once for each row, in ID order, and NOID is overwritten even
            // where it already had a value, so running the job again renumbers everything.
            cnRingdata.Execute(QStringLiteral("Update RingingData set NOID = ? where ID = ?"),
                               {LagPostID(PostIDTeller, QStringLiteral("1029")), rs.value(QStringLiteral("ID"))});
        }
    });
}

Utfall KoordinaterFraLokaliteter(const Vedlikeholdshjelp &h)
{
    Utfall u = kjor("KoordinaterFraLokaliteter", [&](int &steg) {
        steg = 10;
        db::Recordset rs(cnRingdata, QStringLiteral("Select ID, NOPlace, EUCoordinates from RingingData order by ID"));
        for (; !rs.eof(); rs.MoveNext()) {
            // A record is filled in only when the second character of its coordinates is a blank.
            // An empty field has no second character and is therefore skipped, as is one with a
            // digit there.
            if (rs.text(QStringLiteral("EUCoordinates")).mid(1, 1) != QLatin1String(" "))
                continue;
            steg = 20;
            // Several localities may share a name; the one with the lowest ID supplies the
            // coordinates. A place name not found leaves the record as it was.
            db::Recordset lok(cnLocalities,
                              QStringLiteral("Select EUCoordinates from localities where NOPlace = ? order by ID"),
                              {rs.value(QStringLiteral("NOPlace"))});
            if (lok.eof())
                continue;
            steg = 30;
            cnRingdata.Execute(QStringLiteral("Update RingingData set EUCoordinates = ? where ID = ?"),
                               {lok.value(QStringLiteral("EUCoordinates")), rs.value(QStringLiteral("ID"))});
        }
    });
    if (u)
        si(h, QStringLiteral("Ferdig!"));
    return u;
}

Utfall EuringOppretting(const Vedlikeholdshjelp &h)
{
    Utfall u = kjor("EuringOppretting", [&](int &steg) {
        // Region "00" of a country becomes "--", region not given.
        const char *land[] = {"IS", "FA", "GD"};
        for (int i = 0; i < 3; ++i) {
            // The step tells which country failed: 10 for IS, 20 for FA, 30 for GD. For the first,
            // "IS00" becomes "IS--".
            steg = 10 * (i + 1);
            const QString l = QLatin1String(land[i]);
            cnRingdata.Execute(QStringLiteral("Update Ringingdata set EUPLaceCode = ? where EUPLaceCode = ?"),
                               {l + QStringLiteral("--"), l + QStringLiteral("00")});
        }
    });
    if (u)
        pip(h);
    return u;
}

QString NyLokalitetskoordinat(const QString &c)
{
    if (c.size() == 15)
        return c.left(7) + QStringLiteral("+00") + c.mid(9, 5);
    return c.left(7) + QStringLiteral("+0") + c.mid(9, 6);
}

Utfall Lokaliteter(const Vedlikeholdshjelp &)
{
    return kjor("Lokaliteter", [&](int &steg) {
        steg = 10;
        db::Recordset rs(cnLocalities, QStringLiteral("Select ID, EUCoordinates from localities order by ID"));
        for (; !rs.eof(); rs.MoveNext()) {
            const QString c = rs.text(QStringLiteral("EUCoordinates"));
            // An empty field is left alone; the rewriting would otherwise turn it into "+0".
            if (c.isEmpty())
                continue;
            steg = 20;
            cnLocalities.Execute(QStringLiteral("Update localities set EUCoordinates = ? where ID = ?"),
                                 {NyLokalitetskoordinat(c), rs.value(QStringLiteral("ID"))});
        }
    });
}

Utfall Polarmake(const Vedlikeholdshjelp &h)
{
    // Fills in Year and Age on each row of SAS from the ring's first ringing record. The rows are
    // edited through the open recordset, so the values set on a row reach the table with Update
    // and must be followed by it before MoveNext.
    return kjor("Polarmake", [&](int &steg) {
        steg = 10;
        db::Recordset sas(cnRingdata, QStringLiteral("Select * from SAS"));
        for (; !sas.eof(); sas.MoveNext()) {
            steg = 20;
            const QString ring = sas.text(QStringLiteral("RingNummer"));
            // The ring number is converted with EURINGRingnummer before the search, while the list
            // shows it as SAS holds it. If the ring has several ringing rows, the lowest ID is
            // used.
            db::Recordset rs(cnRingdata,
                             QStringLiteral("Select EUDate, EUAgeP from RingingData where EUIdentnum = ? "
                                            "and EUMetalRi < '4' order by ID"),
                             {EURINGRingnummer(ring)});
            steg = 30;
            // A ring without a ringing record is marked with year -1 and age "--" and gives a
            // beep; it gets no line in the list.
            if (rs.eof()) {
                sas.setValue(QStringLiteral("Year"), -1);
                sas.setValue(QStringLiteral("Age"), QStringLiteral("--"));
                sas.Update();
                pip(h);
                continue;
            }
            // Only the first ten characters are parsed, so a time after the date does no harm. A
            // date that cannot be parsed gives the year 0, which differs from the -1 used above.
            const int aar = QDate::fromString(rs.text(QStringLiteral("EUDate")).left(10), Qt::ISODate).year();
            legg(h.list1, ring + QLatin1Char(' ') + QString::number(aar));
            sas.setValue(QStringLiteral("Year"), aar);
            sas.setValue(QStringLiteral("Age"), rs.value(QStringLiteral("EUAgeP")));
            sas.Update();
        }
    });
}

Utfall OppdaterRingmerkere(const Vedlikeholdshjelp &h)
{
    return kjor("OppdaterRingmerkere", [&](int &steg) {
        steg = 10;
        // The distinct codes are read once, and each one absent from the licence table is put to
        // the user, so a code is asked about once however many rows carry it.
        db::Recordset koder(cnRingdata, QStringLiteral("Select distinct merker from Ringer order by merker"));
        for (; !koder.eof(); koder.MoveNext()) {
            steg = 20;
            const QVariant kode = koder.value(QStringLiteral("merker"));
            db::Recordset lisens(cnBasisdata, QStringLiteral("Select LicenseCode from license where LicenseCode = ?"),
                                 {kode});
            if (!lisens.eof())
                continue;
            steg = 30;
            // An unset callback counts as a cancelled choice. The return below leaves only the
            // body, so stopping early is a normal outcome and the codes already replaced stay
            // replaced.
            const std::optional<QString> ny = h.velgRingmerker ? h.velgRingmerker(kode.toString()) : std::nullopt;
            if (!ny || ny->isEmpty())
                return;  // the codes not yet handled stay as they are
            steg = 40;
            cnRingdata.Execute(QStringLiteral("Update Ringer set Merker = ? where Merker = ?"), {*ny, kode});
        }
    });
}

// Joins series, filler dots and at least five digits. If the digits taken from the number are
// "123", they are padded to "00123", and series "L" gives "L....00123" while "2E" gives
// "2E...00123", both 10 characters. More than five digits are kept whole and make the result
// longer; no digits at all leave the part after the dots empty.
std::optional<QString> NyttBeholdningsnummer(const QString &inst, const QString &serie, const QString &nummer)
{
    QString tall = TallFraRingnummer(nummer);
    if (!tall.isEmpty() && tall.size() < 5)
        tall = QString(5 - tall.size(), QLatin1Char('0')) + tall;
    // For ZAB any series of two characters that does not read as a number qualifies; for ZAN below
    // only "2E" and "L" do.
    if (inst == QLatin1String("ZAB") && !erTall(serie) && serie.size() == 2)
        return serie + QStringLiteral("...") + tall;
    if (inst == QLatin1String("ZAN") && (serie == QLatin1String("2E") || serie == QLatin1String("L")))
        return serie + (serie.size() == 2 ? QStringLiteral("...") : QStringLiteral("....")) + tall;
    return std::nullopt;
}

Utfall Ringnummerform(const Vedlikeholdshjelp &h)
{
    qint64 i = 0;
    Utfall u = kjor("Ringnummerform", [&](int &steg) {
        steg = 10;
        db::Recordset rs(cnRingdata, QStringLiteral("Select ID, NoInst, NoSerie, NoNumber from Rings order by ID"));
        for (; !rs.eof(); rs.MoveNext()) {
            const QString inst = rs.text(QStringLiteral("NoInst"));
            const std::optional<QString> ny =
                NyttBeholdningsnummer(inst, rs.text(QStringLiteral("NoSerie")), rs.text(QStringLiteral("NoNumber")));
            if (ny) {
                steg = 20;
                cnRingdata.Execute(QStringLiteral("Update Rings set NoNumber = ? where ID = ?"),
                                   {*ny, rs.value(QStringLiteral("ID"))});
                // Only the ZAN numbers are listed, each followed by its length, so that one which
                // did not come out at 10 characters stands out.
                if (inst == QLatin1String("ZAN"))
                    legg(h.list1, *ny + QLatin1Char(' ') + QString::number(ny->size()));
                ++i;
            }
            // Called for unchanged rows too, so the caption is refreshed throughout, though the
            // number it shows is that of rows rewritten.
            tell(h, i);
        }
    });
    if (u)
        si(h, QStringLiteral("Ferdig"));
    return u;
}

Utfall SkrivTilFil(const QString &fil, const QString &streng)
{
    if (fil.isEmpty())
        return Utfall::ferdig();
    return kjor("SkrivTilFil", [&](int &steg) {
        steg = 10;
        QFile f(QDir(AppPath).filePath(fil));
        // Opened for appending, which creates the file if needed, and without text translation, so
        // the CR LF below is written exactly as given on every platform.
        if (!f.open(QIODevice::Append))
            throw Feil(53, f.errorString());
        QStringEncoder enc("windows-1252");
        const QByteArray b = enc.encode(streng + QStringLiteral("\r\n"));
        // A short write counts as a failure and reaches the caller as an outcome through kjor,
        // like a file that would not open.
        if (f.write(b) != b.size())
            throw Feil(57, f.errorString());
    });
}

}  // namespace tj
