#include "app/ProgramFolder.h"

#include "common/Globals.h"
#include "common/Settings.h"
#include "exchange/GisDbase.h"
#include "platform/db/Strom.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTextStream>
#include <algorithm>
#include <future>
#include <map>

namespace tj::app {

using db::Connection;
using db::DbError;

const QStringList &Databasenavn()
{
    static const QStringList names{QStringLiteral("Profil"),     QStringLiteral("Ringdata"),
                                   QStringLiteral("Basisdata"),  QStringLiteral("Localities"),
                                   QStringLiteral("Stasjoner"),  QStringLiteral("Languages"),
                                   QStringLiteral("Sentraldata")};
    return names;
}

QString finnProgrammappe(const QString &dirOption)
{
    if (!dirOption.isEmpty())
        return QDir(dirOption).absolutePath();
    const QString env = qEnvironmentVariable("TJELDBOK_DIR");
    if (!env.isEmpty())
        return QDir(env).absolutePath();
    return QDir::home().filePath(QStringLiteral(".local/share/Tjeldbok"));
}

namespace {

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        throw DbError(3044, QStringLiteral("Finner ikke ") + path);
    return QString::fromUtf8(f.readAll());
}

QString forBackend(QString sql, const Connection &cn)
{
    static const QRegularExpression counter(QStringLiteral(R"(\bCOUNTER\b)"));
    return sql.replace(counter, cn.isServer() ? QStringLiteral("SERIAL PRIMARY KEY")
                                              : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT"));
}

// The statements of a schema script, each with the comments before it, split after the lines
// that end in ";".
QStringList setninger(const QString &skjema)
{
    QStringList ut;
    QString setning;
    for (const QString &linje : skjema.split(QLatin1Char('\n'))) {
        setning += linje + QLatin1Char('\n');
        if (linje.trimmed().endsWith(QLatin1Char(';'))) {
            ut << setning;
            setning.clear();
        }
    }
    if (!setning.trimmed().isEmpty())
        ut << setning;
    return ut;
}

// Loads the rows of a file into its table; gives the table and the columns filled. A table with
// a counter (`tellere`, by upper-case table name) that the file does not fill gets it numbered
// from 1 in the file's order, as the database would number it.
std::pair<QString, QStringList> loadRows(const Connection &cn, QString table, const QString &file,
                                         const QHash<QString, QString> &tellere)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw DbError(3044, QStringLiteral("Finner ikke ") + file);
    QTextStream in(&f);
    in.setEncoding(QStringConverter::Utf8);
    QString first = in.readLine();
    // "#table NAME" names the table when the file's own name does not.
    if (first.startsWith(QLatin1String("#table "))) {
        table = first.mid(7).trimmed();
        first = in.readLine();
    }
    QStringList columns = first.split(QLatin1Char('\t'));
    const QString teller = tellere.value(table.toUpper());
    const bool nummerer = !teller.isEmpty() && !columns.contains(teller, Qt::CaseInsensitive);
    QList<QVariantList> rows;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty())
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        QVariantList values;
        values.reserve(columns.size() + 1);
        if (nummerer)
            values << qint64(rows.size() + 1);
        for (int i = 0; i < columns.size(); ++i) {
            const QString cell = cells.value(i);
            values << (cell == QLatin1String("\\N") ? QVariant(QMetaType::fromType<QString>()) : QVariant(cell));
        }
        rows << values;
    }
    if (nummerer)
        columns.prepend(teller);
    // Code lists rely on the stored order. The server keeps it because the table was made in
    // this same transaction: COPY into it then fills the pages in turn, never an earlier gap.
    try {
        cn.LoadRows(table, columns, rows);
    } catch (const DbError &e) {
        throw DbError(3146, table + QStringLiteral(": ") + e.description());
    }
    return {table, columns};
}

}  // namespace

// On the server, rows that bring their own key leave the counter behind: every counter of a
// filled column is moved past them, all in one statement. (Read first: the server's driver drops
// an open read when another statement runs.)
void flyttTellere(const Connection &cn, const QList<std::pair<QString, QStringList>> &fylt)
{
    QStringList flytt;
    QVariantList sekvenser;
    for (db::Strom s(cn, QStringLiteral("SELECT c.relname, a.attname, pg_get_serial_sequence(c.relname, a.attname) "
                                        "FROM pg_class c JOIN pg_attribute a ON a.attrelid = c.oid "
                                        "WHERE c.relnamespace = CAST(current_schema() AS regnamespace) "
                                        "AND c.relkind = 'r' AND a.attnum > 0 AND NOT a.attisdropped "
                                        "AND pg_get_serial_sequence(c.relname, a.attname) IS NOT NULL"));
         s.next();) {
        for (const auto &[table, columns] : fylt)
            if (table.compare(s.text(0), Qt::CaseInsensitive) == 0 &&
                columns.contains(s.text(1), Qt::CaseInsensitive)) {
                flytt << QStringLiteral("setval(?, (SELECT coalesce(max(%1), 0) + 1 FROM %2), false)")
                             .arg(s.text(1), s.text(0));
                sekvenser << s.text(2);
            }
    }
    if (!flytt.isEmpty())
        cn.Scalar(QStringLiteral("SELECT ") + flytt.join(QStringLiteral(", ")), sekvenser);
}

QList<std::pair<QString, QStringList>> Skjematabeller(const QString &baseName)
{
    static const QRegularExpression tabell(QStringLiteral(R"(CREATE TABLE (\S+) \((.*?)\n\);)"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QList<std::pair<QString, QStringList>> ut;
    const QString skjema = readResource(QStringLiteral(":/data/schema/%1.sql").arg(baseName));
    for (auto it = tabell.globalMatch(skjema); it.hasNext();) {
        const auto m = it.next();
        QStringList kolonner;
        for (const QString &linje : m.captured(2).split(QLatin1Char('\n'))) {
            const QString l = linje.trimmed();
            if (!l.isEmpty() && !l.startsWith(QLatin1String("--")))
                kolonner << l.section(QLatin1Char(' '), 0, 0).remove(QLatin1Char(','));
        }
        ut << std::pair{m.captured(1), kolonner};
    }
    return ut;
}

void byggDatabase(const Connection &cn, const QString &baseName)
{
    if (cn.isServer())
        cn.ExecuteScript(readResource(QStringLiteral(":/data/schema/pg_functions.sql")), QStringLiteral(";;"));
    // The indexes come after the rows, built once over them instead of a row at a time.
    static const QRegularExpression indeks(QStringLiteral(R"(^\s*CREATE\s+(UNIQUE\s+)?INDEX\b)"),
                                           QRegularExpression::MultilineOption);
    static const QRegularExpression tabell(QStringLiteral(R"(CREATE TABLE (\S+) \()"));
    static const QRegularExpression teller(QStringLiteral(R"(^\s*(\w+)\s+COUNTER\b)"),
                                           QRegularExpression::MultilineOption);
    QStringList tabeller, indekser;
    QHash<QString, QString> tellere;  // table (upper case), its counter column
    for (const QString &setning : setninger(readResource(QStringLiteral(":/data/schema/%1.sql").arg(baseName)))) {
        (indeks.match(setning).hasMatch() ? indekser : tabeller) << setning;
        const auto navn = tabell.match(setning), kolonne = teller.match(setning);
        if (navn.hasMatch() && kolonne.hasMatch())
            tellere.insert(navn.captured(1).toUpper(), kolonne.captured(1));
    }
    db::Transaction t(cn);
    cn.ExecuteScript(forBackend(tabeller.join(QString()), cn));
    QDir rows(QStringLiteral(":/data/rows/") + baseName);
    QStringList files = rows.entryList({QStringLiteral("*.tsv")}, QDir::Files, QDir::Name);
    QList<std::pair<QString, QStringList>> fylt;
    for (const QString &file : files)
        fylt << loadRows(cn, QFileInfo(file).completeBaseName(), rows.filePath(file), tellere);
    cn.ExecuteScript(indekser.join(QString()));
    if (cn.isServer())
        flyttTellere(cn, fylt);
    t.commit();
}

namespace {

// The database files carry no password: they and their logs are the owner's alone.
void begrensDatabasefiler(const QDir &dir)
{
    const QStringList filer = dir.entryList({QStringLiteral("*.db"), QStringLiteral("*.db-wal"),
                                             QStringLiteral("*.db-shm"), QStringLiteral("*.db-journal")},
                                            QDir::Files | QDir::Hidden);
    for (const QString &f : filer)
        QFile::setPermissions(dir.filePath(f), BareEier);
    // The log names ringers and records as the databases do; a folder of an older version may
    // hold one readable by others.
    if (QFile::exists(dir.filePath(QStringLiteral("loggfil.txt"))))
        QFile::setPermissions(dir.filePath(QStringLiteral("loggfil.txt")), BareEier);
}

// A folder the program cannot write to fails at the first save with a driver's words: it is
// named here, at start, instead. The probe file and each database file are opened for writing.
void kanSkrive(const QDir &dir)
{
    bool kan = false;
    {
        QTemporaryFile proeve(dir.filePath(QStringLiteral(".skrivetest-XXXXXX")));
        kan = proeve.open();
    }
    for (const QString &f : dir.entryList({QStringLiteral("*.db"), QStringLiteral("Tjeldbok.ini")}, QDir::Files))
        if (kan && !QFile(dir.filePath(f)).open(QIODevice::ReadWrite | QIODevice::ExistingOnly))
            kan = false;
    if (!kan)
        throw DbError(75, QStringLiteral("Tjeldbok kan ikke skrive i programmappa %1. Gi deg selv skrivetilgang til "
                                         "mappa og filene i den, eller start med --dir og en annen mappe.")
                              .arg(QDir::toNativeSeparators(dir.absolutePath())));
}

// Removes what an interrupted build leaves behind ("<name>.db.ny" and its log files); true when
// there was any.
bool fjernHalvferdige(const QDir &dir)
{
    const QStringList filer = dir.entryList({QStringLiteral("*.db.ny"), QStringLiteral("*.db.ny-wal"),
                                             QStringLiteral("*.db.ny-shm"), QStringLiteral("*.db.ny-journal")},
                                            QDir::Files | QDir::Hidden);
    for (const QString &f : filer)
        QFile::remove(dir.filePath(f));
    return !filer.isEmpty();
}

void byggDatabasefil(const QDir &dir, const QString &name)
{
    const QString file = dir.filePath(name + QStringLiteral(".db"));
    // Built under a temporary name so an interrupted start leaves no half database.
    const QString tmp = file + QStringLiteral(".ny");
    QFile::remove(tmp);
    {
        Connection cn = Connection::openSqlite(tmp, QStringLiteral("tj_build_") + name);
        try {
            byggDatabase(cn, name);
        } catch (...) {
            cn.Close();
            QFile::remove(tmp);
            throw;
        }
        cn.Execute(QStringLiteral("PRAGMA journal_mode=DELETE"));
        cn.Close();
    }
    QFile::setPermissions(tmp, BareEier);
    if (!QFile::rename(tmp, file))
        throw DbError(75, QStringLiteral("Kan ikke lage ") + file);
}

}  // namespace

void lagProgrammappe(const QString &folder)
{
    QDir dir(folder);
    if (!dir.exists()) {
        if (!QDir().mkpath(folder))
            throw DbError(76, QStringLiteral("Finner ikke banen: ") + folder);
        QFile::setPermissions(folder, BareEierMappe);
    }
    kanSkrive(dir);
    const bool harInnstillinger = QFile::exists(dir.filePath(QStringLiteral("Tjeldbok.ini")));
    const bool harRingdata = QFile::exists(dir.filePath(QStringLiteral("Ringdata.db")));
    const bool avbrutt = fjernHalvferdige(dir);
    begrensDatabasefiler(dir);
    QStringList mangler;
    for (const QString &name : Databasenavn())
        if (!QFile::exists(dir.filePath(name + QStringLiteral(".db"))))
            mangler << name;
    // The settings file is written last, so a first start that did not finish is started over.
    // A folder with settings and without Ringdata.db runs on the server and gets no files, unless
    // an earlier start was stopped while building them.
    const bool fyll = !harInnstillinger || avbrutt || harRingdata;
    if (fyll) {
        for (const QString &name : mangler)
            byggDatabasefil(dir, name);
    }
    if (fyll && (!harInnstillinger || !mangler.isEmpty())) {
        QDirIterator it(QStringLiteral(":/data/files"), QDir::Files);
        while (it.hasNext()) {
            const QString src = it.next();
            const QString dst = dir.filePath(it.fileName());
            if (!QFile::exists(dst) && QFile::copy(src, dst))
                QFile::setPermissions(dst, BareEier);
        }
    }
    // The GIS export's dBase template, made again wherever it is missing.
    const QString mal = dir.filePath(QLatin1String(GisMalnavn));
    if (!QFile::exists(mal)) {
        QString feil;
        if (!LagGisMal(mal, &feil))
            qWarning("%s", qPrintable(feil));
    }
    settings::open(folder);
}

db::ServerLogin serverLogin()
{
    db::ServerLogin l;
    l.host = settings::text(QLatin1String(settings::ServerVert));
    l.port = settings::value(QLatin1String(settings::ServerPort)).toInt();
    if (l.port <= 0)
        l.port = 5432;
    l.user = settings::text(QLatin1String(settings::ServerBruker));
    l.password = settings::text(QLatin1String(settings::ServerPassord));
    const int grense = settings::value(QLatin1String(settings::ServerTidsgrense)).toInt();
    if (grense > 0)
        l.connectTimeout = grense;
    return l;
}

namespace {

QString lagetNavn(const QString &database) { return QString(database).remove(QLatin1Char('"')); }

// The server databases being made, by name: an opening waits for its own database only, so the
// first databases open while the reference database is still being filled.
QMutex g_lagesLock;
std::map<QString, std::shared_future<void>> g_lages;
QSet<QString> g_laget;  // of those, the ones already made: their connection need not wait

bool erLaget(const QString &database)
{
    QMutexLocker lock(&g_lagesLock);
    return g_laget.contains(database);
}

void ventPaLaging(const QString &database)
{
    std::shared_future<void> laging;
    {
        QMutexLocker lock(&g_lagesLock);
        const auto it = g_lages.find(database);
        if (it == g_lages.end())
            return;
        laging = it->second;
        g_lages.erase(it);
        g_laget.remove(database);
    }
    laging.wait();
}

// On the server: makes and fills the databases of `baseNames` that it lacks, side by side (each
// is a CREATE DATABASE and its tables, mostly the server's own waiting). It reports nothing:
// what fails here, apneDatabase tries again and reports with its own messages.
void lagServerdatabaser(const Connection &admin, const QStringList &baseNames)
{
    const db::ServerLogin login = serverLogin();
    QList<std::pair<QString, QString>> mangler;  // base name, server database
    QStringList finnes;
    try {
        QVariantList navn;
        for (const QString &name : baseNames)
            navn << settings::serverDatabase(name);
        const QStringList merker(navn.size(), QStringLiteral("?"));
        for (db::Strom s(admin,
                         QStringLiteral("SELECT datname FROM pg_database WHERE datname IN (%1)")
                             .arg(merker.join(QStringLiteral(", "))),
                         navn);
             s.next();)
            finnes << s.text(0);
    } catch (const DbError &) {
        return;
    }
    for (const QString &name : baseNames)
        if (!finnes.contains(settings::serverDatabase(name)))
            mangler << std::pair{name, settings::serverDatabase(name)};
    // Each on a connection of its own thread, as the driver wants. The reference database, the
    // longest to fill, is made here on the connection at hand while the others are made, which
    // spares its thread a connection before it can begin.
    const auto lag = [&login](const QString &name, const QString &database, bool laget) {
        return std::async(std::launch::async,
                          [login, name, database, laget] {
                              const QString tag = QStringLiteral("tj_lag_") + name;
                              try {
                                  if (!laget) {
                                      Connection admin = Connection::openPostgres(login, QStringLiteral("postgres"),
                                                                                  tag + QStringLiteral("_admin"));
                                      admin.Execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(lagetNavn(database)));
                                      admin.Close();
                                  }
                                  Connection cn = Connection::openPostgres(login, database, tag);
                                  try {
                                      byggDatabase(cn, name);
                                  } catch (...) {
                                      cn.Close();
                                      throw;
                                  }
                                  cn.Close();
                              } catch (const std::exception &e) {
                                  // The start that waits for this database reports it missing.
                                  qWarning("Building the server database %s failed: %s", qPrintable(name), e.what());
                              }
                          })
            .share();
    };
    const auto forst = std::find_if(mangler.cbegin(), mangler.cend(),
                                    [](const auto &m) { return m.first == QLatin1String("Basisdata"); });
    for (auto m = mangler.cbegin(); m != mangler.cend(); ++m)
        if (m != forst) {
            auto laging = lag(m->first, m->second, false);
            QMutexLocker lock(&g_lagesLock);
            g_lages[m->second] = std::move(laging);
        }
    if (forst != mangler.cend()) {
        try {
            admin.Execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(lagetNavn(forst->second)));
        } catch (const DbError &) {
            return;
        }
        auto laging = lag(forst->first, forst->second, true);
        QMutexLocker lock(&g_lagesLock);
        g_lages[forst->second] = std::move(laging);
        g_laget.insert(forst->second);
    }
}

}  // namespace

void ventPaServerdatabaser()
{
    std::map<QString, std::shared_future<void>> lages;
    {
        QMutexLocker lock(&g_lagesLock);
        lages.swap(g_lages);
        g_laget.clear();
    }
    for (const auto &[database, laging] : lages)
        laging.wait();
}

Connection apneDatabase(const QString &baseName, const QString &connectionName, bool serverMode,
                        const QStringList &sammen)
{
    if (!serverMode) {
        const QString file = iProgrammappa(baseName + QStringLiteral(".db"));
        if (!QFile::exists(file))
            throw DbError(3024, QStringLiteral("Finner ikke filen ") + file);
        return Connection::openSqlite(file, connectionName);
    }
    const db::ServerLogin login = serverLogin();
    const QString database = settings::serverDatabase(baseName);
    // A database already made connects while it is filled, then waits for the filling.
    const bool laget = erLaget(database);
    if (!laget)
        ventPaLaging(database);
    Connection cn;
    try {
        cn = Connection::openPostgres(login, database, connectionName);
        if (laget)
            ventPaLaging(database);
    } catch (const DbError &feil) {
        // A new server: make the database as the first start makes the files. Whether it is
        // missing is asked of the server, not read from its (translated) message.
        const auto admin = [&] {
            try {
                return Connection::openPostgres(login, QStringLiteral("postgres"),
                                                connectionName + QStringLiteral("_admin"));
            } catch (const DbError &) {
                throw feil;
            }
        };
        Connection a = admin();
        const bool finnes =
            a.Scalar(QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = ?"), {database}).toInt() > 0;
        if (finnes) {
            a.Close();
            throw feil;
        }
        // The others missing with it are made and filled side by side.
        lagServerdatabaser(a, sammen.contains(baseName) ? sammen : QStringList{baseName});
        a.Close();
        ventPaLaging(database);
        try {
            cn = Connection::openPostgres(login, database, connectionName);
        } catch (const DbError &) {
            // Not made there: made here, where a refusal is reported.
            a = admin();
            a.Execute(QStringLiteral("CREATE DATABASE \"%1\"").arg(lagetNavn(database)));
            a.Close();
            cn = Connection::openPostgres(login, database, connectionName);
        }
    }
    const bool tom = cn.Scalar(QStringLiteral("SELECT count(*) FROM information_schema.tables "
                                              "WHERE table_schema = current_schema()"))
                         .toInt() == 0;
    if (tom)
        byggDatabase(cn, baseName);
    return cn;
}

}  // namespace tj::app
