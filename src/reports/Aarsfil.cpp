/*
 * Exports RingingData rows in two ways. SkrivAarsfil takes a year: it puts its questions through
 * the caller's callbacks, counts the rows, settles the path, hands the select to SkrivTBEFil and
 * then sends the file if that was agreed. The count and the select are built on one shared
 * condition text, so they pick the same rows. GenererTBEDatabase copies a selection into a new
 * SQLite file instead, with its columns taken from the schema resource. A cancelled question ends
 * either job before a file is written.
 */
#include "reports/Aarsfil.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>

namespace tj {

namespace {

// The null test is needed because NULL <> 'R' is null in SQL, not true, so rows without a status
// would drop out. The leading space lets the text be appended straight to a condition.
const QString kUrapportert = QStringLiteral(" and (NOReported is null or NOReported <> 'R')");

TBEJobbresultat avbrutt()
{
    TBEJobbresultat r;
    r.utfall = Jobbutfall::avbrutt;
    return r;
}

// The columns of RingingData as the schema makes them, the key kept as a plain integer key.
QStringList tbeKolonner(QStringList *navn)
{
    // The schema is read line by line, so a column counts when its name and type open a line. "ID
    // COUNTER" gives "ID INTEGER PRIMARY KEY", and "X TEXT NOT NULL" gives "X TEXT". Lines that do
    // not match, such as constraints, are passed over.
    QFile f(QStringLiteral(":/data/schema/Ringdata.sql"));
    if (!f.open(QIODevice::ReadOnly))
        throw Feil(53, QStringLiteral("Finner ikke fila: ") + f.fileName());
    const QString sql = QString::fromUtf8(f.readAll());
    const qsizetype start = sql.indexOf(QLatin1String("CREATE TABLE RingingData ("));
    const qsizetype slutt = sql.indexOf(QLatin1String(");"), start);
    if (start < 0 || slutt < 0)
        throw Feil(3265, QStringLiteral("Finner ikke tabellen RingingData i skjemaet"));
    QStringList kolonner;
    static const QRegularExpression rad(QStringLiteral("^\\s*(\\w+)\\s+(COUNTER|INTEGER|DOUBLE PRECISION|TEXT)\\b"));
    const QStringList linjer = sql.mid(start, slutt - start).split(QLatin1Char('\n')).mid(1);
    for (const QString &l : linjer) {
        const QRegularExpressionMatch m = rad.match(l);
        if (!m.hasMatch())
            continue;
        const QString type =
            m.captured(2) == QLatin1String("COUNTER") ? QStringLiteral("INTEGER PRIMARY KEY") : m.captured(2);
        *navn << m.captured(1);
        // The name above and this definition are appended together, so an index means the same
        // column in both lists. The insert in GenererTBEDatabase relies on that.
        kolonner << m.captured(1) + QLatin1Char(' ') + type;
    }
    return kolonner;
}

}  // namespace

namespace {

// The rows of AarsfilSql, from "from" up to its ordering.
QString aarsfilUtvalg(bool merkinger, bool gjenfunn, bool alle)
{
    // The ? is the year, bound by the caller. One kind alone splits at 3: a value of 3 is a
    // ringing, 4 an encounter. With both kinds ticked EUMetalRi is not tested at all.
    QString sql = QStringLiteral("from ringingdata where year(EUDate) = ?");
    if (merkinger && !gjenfunn)
        sql += QStringLiteral(" and val(EUMetalRi) <= 3");
    else if (gjenfunn && !merkinger)
        sql += QStringLiteral(" and val(EUMetalRi) > 3");
    return alle ? sql : sql + kUrapportert;
}

qint64 aarsfilRader(bool merkinger, bool gjenfunn, bool alle, int aar)
{
    return cnRingdata.Scalar(QStringLiteral("Select count(*) ") + aarsfilUtvalg(merkinger, gjenfunn, alle), {aar})
        .toLongLong();
}

}  // namespace

QString AarsfilSql(bool merkinger, bool gjenfunn, bool alle)
{
    // With `alle` the ID breaks ties between rows of the same date, which keeps the order the same
    // from run to run.
    return QStringLiteral("Select * ") + aarsfilUtvalg(merkinger, gjenfunn, alle) +
           (alle ? QStringLiteral(" order by EUDate, ID") : QStringLiteral(" order by ID"));
}

QString MedTBEEndelse(const QString &fil)
{
    // "2024" becomes "2024.TBE", "a.tbe" stays as it is, and "a.txt" becomes "a.txt.TBE", since
    // another extension is not replaced.
    return fil.endsWith(QLatin1String(".TBE"), Qt::CaseInsensitive) ? fil : fil + QStringLiteral(".TBE");
}

TBEJobbresultat SkrivAarsfil(int aar, bool merkinger, bool gjenfunn, const Aarsfilhjelp &h)
{
    const QString aarTekst = QString::number(aar);
    if (!merkinger && !gjenfunn) {
        Spor(h.spor, T(QStringLiteral("Du må angi om du skal eksportere merkinger og/eller kontroller og gjenfunn.")),
             msg::vbInformation);
        return avbrutt();
    }
    // One kind alone needs a yes. With both ticked the comparison is false and the question is not
    // put.
    if (merkinger != gjenfunn &&
        Spor(h.spor,
             T(QStringLiteral("Du har ikke krysset av verken merkinger eller kontroller/gjenfunn. Vil du fortsette?")),
             msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return avbrutt();

    // Counted, then written from a forward read: the year may be most of the table.
    bool alle = false;
    qint64 rader = aarsfilRader(merkinger, gjenfunn, false, aar);
    if (rader == 0) {
        if (Spor(h.spor,
                 T(QStringLiteral("Ingen forekomster å eksportere for")) + QLatin1Char(' ') + aarTekst +
                     QStringLiteral(". ") + T(QStringLiteral("Vil du likevel generere en ny TBE-fil for")) +
                     QLatin1Char(' ') + aarTekst + QLatin1Char('?'),
                 msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
            return avbrutt();
        // From here the reported rows count too, and `alle` must follow into AarsfilSql below.
        // Otherwise the file would be written from the selection just found empty.
        alle = true;
        rader = aarsfilRader(merkinger, gjenfunn, true, aar);
        if (rader == 0) {
            Spor(h.spor,
                 T(QStringLiteral("Det er fortsatt ingen forekomster å eksportere for")) + QLatin1Char(' ') + aarTekst +
                     QLatin1Char('.'),
                 msg::vbInformation);
            return avbrutt();
        }
    }
    if (Spor(h.spor,
             T(QStringLiteral("Vil du eksportere")) + QLatin1Char(' ') + QString::number(rader) + QLatin1Char(' ') +
                 T(QStringLiteral("poster til TBE-fil nå?")),
             msg::vbQuestion | msg::vbYesNo) != msg::vbYes)
        return avbrutt();

    // Evaluated from left to right: without the callback, or offline, the question is not asked
    // and the user names the file.
    const bool automatisk =
        h.tilkoblet && h.tilkoblet() &&
        Spor(h.spor,
             T(QStringLiteral("Din PC'en er tilkoblet internett og du har mulighet for å sende TBE-fila direkte til "
                              "sentralen. Vil du sende TBE-fila automatisk etter at den er generert?")),
             msg::vbQuestion | msg::vbYesNo) == msg::vbYes;

    // A callback that is not set counts as a cancel, here and for lagreSom below.
    const std::optional<QString> navn = h.velgAvsenderFilnavn ? h.velgAvsenderFilnavn() : std::nullopt;
    if (!navn || navn->isEmpty())
        return avbrutt();
    QString path;
    if (automatisk) {
        const QString mappe = Rapportmappe();
        if (!QFileInfo::exists(mappe))
            LagEgenMappe(mappe);
        path = QDir(mappe).filePath(*navn + QStringLiteral(".TBE"));
    } else {
        const std::optional<QString> valgt = h.lagreSom ? h.lagreSom(*navn) : std::nullopt;
        if (!valgt || valgt->isEmpty())
            return avbrutt();
        path = MedTBEEndelse(*valgt);
    }

    // `aar` is the value for the ? of the select, and `rader` is the count the user has just
    // agreed to.
    TBEJobbresultat r = SkrivTBEFil({AarsfilSql(merkinger, gjenfunn, alle), {aar}}, rader, path, automatisk ? -1 : 0,
                                    {h.spor, h.fremdrift});
    // Sending waits for the outcome skrevet, so a job that stopped or failed uploads nothing.
    if (r.utfall == Jobbutfall::skrevet && automatisk)
        SendTBEFilTilSentralen(r, h.spor, h.opplasting);
    return r;
}

Utfall GenererTBEDatabase(const QString &SQLStreng, const QVariantList &verdier, const TBEDatabasehjelp &h)
{
    // Goes to Standardfeil with the exception and tells which stage failed.
    int steg = 10;
    QString path;
    // Set once the database has been opened. The clean-up below deletes by this flag, so a file
    // that was there before and refused is not touched.
    bool laget = false;
    try {
        // Unlike in SkrivAarsfil, a missing sender does not stop the job: the save dialog just
        // gets an empty proposal.
        const std::optional<QString> navn = h.velgAvsenderFilnavn ? h.velgAvsenderFilnavn() : std::nullopt;
        const std::optional<QString> valgt = h.lagreSom ? h.lagreSom(navn.value_or(QString())) : std::nullopt;
        if (!valgt || valgt->isEmpty())
            return Utfall::stoppet();
        path = *valgt;
        Spor(h.spor, path, msg::vbOKOnly);
        steg = 20;
        if (QFileInfo::exists(path)) {
            Spor(h.spor, T(QStringLiteral("TBE-fila eksisterer allerede! Du må endre navnet.")),
                 msg::vbQuestion | msg::vbOKOnly);
            return Utfall::stoppet();
        }
        steg = 30;
        // The condition from its first "where ", as the selection wrote it.
        const qsizetype where = SQLStreng.indexOf(QLatin1String("where "));
        if (where < 0)
            throw Feil(5, QStringLiteral("Ugyldig prosedyrekall eller argument"));
        QStringList navnene;
        const QStringList kolonner = tbeKolonner(&navnene);
        db::Recordset rs(cnRingdata, QStringLiteral("Select * from ringingdata ") + SQLStreng.mid(where), verdier);
        // The rows are read into memory before the new file is opened, so a failing query leaves
        // no file behind.
        QList<QVariantList> rader;
        for (; !rs.eof(); rs.MoveNext()) {
            QVariantList rad;
            rad.reserve(navnene.size());
            for (const QString &k : navnene)
                rad << rs.value(k);
            rader << rad;
        }
        steg = 40;
        {
            // Qt keeps connections by name and replaces one that is added under a name in use,
            // hence a fresh id for each run.
            const QString forbindelse = QStringLiteral("TBEDatabase_") + QUuid::createUuid().toString(QUuid::Id128);
            db::Connection cn = db::Connection::openSqlite(path, forbindelse);
            laget = true;
            // Declared after `cn`, so it is destroyed first and closes the database while an
            // exception unwinds. The files are then closed when the handler removes them, which
            // Windows requires.
            struct Lukk {
                db::Connection &cn;
                ~Lukk()
                {
                    if (cn.isOpen())
                        cn.Close();
                }
            } lukk{cn};
            // Done before the table is made, so the rows are not in the file while others could
            // read it.
            QFile::setPermissions(path, BareEier);
            cn.Execute(QStringLiteral("CREATE TABLE TBE (") + kolonner.join(QStringLiteral(", ")) + QLatin1Char(')'));
            // One ? for each column, in the order in which the values were put into each row.
            QStringList plasser(navnene.size(), QStringLiteral("?"));
            cn.ExecuteMany(QStringLiteral("Insert into TBE (") + navnene.join(QStringLiteral(", ")) +
                               QStringLiteral(") values (") + plasser.join(QStringLiteral(", ")) + QLatin1Char(')'),
                           rader);
            // Leaving write-ahead logging folds the log into the main file, so that the database
            // can be handed over as one file.
            cn.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
            cn.Close();
        }
        steg = 50;
        Spor(h.spor, T(QStringLiteral("Ferdig")), msg::vbOKOnly);
        return Utfall::ferdig({}, path);
    } catch (const std::exception &e) {
        // A file half made is no transfer database.
        if (laget) {
            QFile::remove(path);
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
        }
        return Standardfeil(e, steg, QStringLiteral("GenererTBEDatabase"));
    }
}

}  // namespace tj
