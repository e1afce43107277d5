/*
 * Wraps two long jobs for the maintenance window. Questions go to the user through kSpor, the work
 * runs under an hourglass, and the resulting Utfall goes to VisUtfall once the hourglass is gone.
 * The TBE repair needs just a file name and ignores its callbacks. The table builder opens a
 * connection of its own, to a SQLite file or a PostgreSQL server by SqlServerModus, and reports
 * progress through the callbacks packed into Oversettelsesvisning.
 */
#include "devjobs/ui/Utviklerjobber.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "common/ui/VisUtfall.h"
#include "devjobs/Oversettelsesbygger.h"
#include "devjobs/TBEReparasjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QFile>

namespace tj {

namespace {

const Sporsmal kSpor = [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); };

// The builder's own connection, as start-up opens the language database; throws when it cannot.
db::Connection apneSprakdatabase()
{
    const QString navn = QStringLiteral("tj_oversettelsesbygger");
    if (SqlServerModus == 0) {
        const QString fil = iProgrammappa(QStringLiteral("Languages.db"));
        // Opening a missing file would make an empty database.
        if (!QFile::exists(fil))
            throw Feil(53, QStringLiteral("Finner ikke filen ") + QDir::toNativeSeparators(fil));
        return db::Connection::openSqlite(fil, navn);
    }
    db::ServerLogin l;
    l.host = settings::text(QLatin1String(settings::ServerVert));
    // A missing or unreadable port reads as 0 and takes PostgreSQL's usual 5432.
    l.port = settings::value(QLatin1String(settings::ServerPort)).toInt();
    if (l.port <= 0)
        l.port = 5432;
    l.user = settings::text(QLatin1String(settings::ServerBruker));
    l.password = settings::text(QLatin1String(settings::ServerPassord));
    const int grense = settings::value(QLatin1String(settings::ServerTidsgrense)).toInt();
    if (grense > 0)
        l.connectTimeout = grense;
    return db::Connection::openPostgres(l, settings::serverDatabase(QStringLiteral("Languages")), navn);
}

}  // namespace

void KjorTBEReparasjon(QWidget *, const std::function<void(const QString &)> &,
                       const std::function<void(const QString &)> &, const std::function<void(const QString &)> &)
{
    const QString kilde = msg::OpenFileName(QString());
    if (kilde.isEmpty())
        return;
    // Declared outside the inner block, so that the hourglass ends before VisUtfall may open a
    // message.
    Utfall u;
    {
        ui::Hourglass vent;
        u = ReparerTBEFil(kilde, AppPath, kSpor);
    }
    VisUtfall(u);
}

void KjorOversettelsesbygger(QWidget *, const std::function<void(const QString &)> &liste1,
                             const std::function<void(const QString &)> &liste2,
                             const std::function<void(const QString &)> &tekst, const std::function<void()> &tomListe2)
{
    QString mappe = settings::text(QLatin1String(settings::UtviklerFRM));
    // A relative folder is resolved from the program folder, an absolute one is kept as it is.
    mappe = mappe.isEmpty() ? AppPath : QDir(AppPath).absoluteFilePath(mappe);
    Oversettelsesvisning vis;
    vis.spor = kSpor;
    vis.list1 = liste1;
    vis.list2 = liste2;
    vis.tomList2 = tomListe2;
    // DoEvents lets the window repaint after each line. It also lets clicks through, so the
    // window's job guard has to be held while the job runs.
    vis.linje = [tekst](const QString &l) {
        if (tekst)
            tekst(l);
        ui::DoEvents();
    };
    Utfall u;
    {
        ui::Hourglass vent;
        db::Connection cn;
        try {
            // Opened inside the try, so that a missing language file becomes an Utfall too and
            // cn.Close() below is still reached.
            cn = apneSprakdatabase();
            u = ByggOversettelsestabell(cn, mappe, vis);
        } catch (const std::exception &e) {
            u = Standardfeil(e, 10);
        }
        cn.Close();
    }
    VisUtfall(u);
}

}  // namespace tj
