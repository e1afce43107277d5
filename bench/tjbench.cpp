// tjbench: the core's operations on large stocks and record tables, each timed against its floor
// (the least the storage or a reference library needs for the same result), on SQLite and on
// PostgreSQL. See docs/benchmark.md.
#include "Floor.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "centre/Gjenfunnsrapport.h"
#include "centre/Koblinger.h"
#include "centre/Norgestabell.h"
#include "centre/TBEfiler.h"
#include "common/Felttabell.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "entry/Registrering.h"
#include "exchange/Euring2000.h"
#include "exchange/GisDbase.h"
#include "exchange/GisEksport.h"
#include "exchange/KobletTBE.h"
#include "exchange/Rapportering.h"
#include "exchange/TBE.h"
#include "exchange/TBEImport.h"
#include "exchange/TekstfilEksport.h"
#include "places/Geodesi.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"
#include "reports/Aarsfil.h"
#include "reports/Aarsrapport.h"
#include "reports/Merkingsoversikt.h"
#include "reports/Rutetotaler.h"
#include "reports/Statistikk.h"
#include "rings/Ringbeholdning.h"
#include "rings/Ringoppslag.h"
#include "rings/Ringoversikt.h"
#include "station/Fangststatistikk.h"
#include "station/Sisteregistreringer.h"
#include "station/Stasjonsdata.h"
#include "station/Stasjonsregistrering.h"
#include "toolbox/Gruppeendring.h"
#include "toolbox/Sokeuttrykk.h"

#include <GeographicLib/Geodesic.hpp>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <optional>
#include <random>
#include <shapefil.h>
#include <string>
#include <vector>

using namespace tj;

namespace {

// The timed runs of each side. main keeps it at 1 or more, which measurePair and startOps need to
// have a median to pick.
int g_runs = 3;
// The parts of the work on a record table that run (--work).
QStringList g_work{QStringLiteral("import"), QStringLiteral("export"), QStringLiteral("save"),
                   QStringLiteral("search")};
// The calls of a short operation (a save, the exact search) timed as one run: see measurePair.
constexpr int kShortBatch = 50;
// The calls of a strike or transfer timed as one run, each with the range put back after it.
constexpr int kChangeBatch = 10;
volatile long long g_sink = 0;  // keeps the reads from being optimised away

// A steady clock isn't moved by changes of the system time. Its zero point means nothing, so only
// differences between two calls are of use.
double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Peak resident memory of the process (VmHWM, kB); the peak is reset before each timed run, so
// it is the peak of that run (the data the process already holds included).
long peakKb()
{
    // atol skips the blanks after the six characters of "VmHWM:" and stops at the unit. Where the
    // file or the line is missing the result is 0, and the peak columns then show 0.0.
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}
void resetPeak()
{
    // Freed heap goes back to the system first, else the peak of a run starts at the last one's.
    malloc_trim(0);
    // Writing 5 here makes Linux set the high-water mark back to the current resident size. Where
    // the file can't be written nothing is reported, and the mark goes on from its earlier height.
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

// One side's result: the median time in milliseconds and the highest peak in kB.
struct Mal {
    double ms = 0;
    long peak = 0;
};

// The operation and its floor, run by turns so that a drift (caches, the server's own work)
// does not favour either. With a batch, a run is the mean of that many calls in a row (each
// with its own untimed before and after): one call of well under a millisecond is timed mostly
// by the scheduler, and the first few on the server by its planning of a statement not yet
// kept, which a session of saves pays once.
std::pair<Mal, Mal> measurePair(const std::function<void()> &op, const std::function<void()> &floor,
                                const std::function<void()> &before = {}, const std::function<void()> &after = {},
                                int batch = 1)
{
    // Index 0 is the operation and index 1 its floor. Each gets one time per run, the mean of its
    // batch, but a single peak, the highest of all its calls.
    std::vector<double> t[2];
    long peak[2] = {0, 0};
    for (int i = 0; i < g_runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            double sum = 0;
            for (int b = 0; b < batch; ++b) {
                // The preparation runs ahead of resetPeak and the clock, so neither its time nor
                // memory it has freed again is charged to the call. It runs for the floor as well,
                // so both sides start from the same rows.
                if (before)
                    before();
                resetPeak();
                const double a = nowMs();
                (k == 0 ? op : floor)();
                // The clock stops before the peak is read and before the clean-up runs. If the
                // call throws, the clean-up is skipped and the exception ends the measurement.
                sum += nowMs() - a;
                peak[k] = std::max(peak[k], peakKb());
                if (after)
                    after();
            }
            // With 3 runs and a batch of 10, each side is called 30 times and leaves 3 means here.
            t[k].push_back(sum / batch);
        }
    }
    for (auto &v : t)
        std::sort(v.begin(), v.end());
    // The middle of the sorted times: the second of 3, and for an even number the upper of the two
    // middle ones, so index 2 of 4.
    return {{t[0][t[0].size() / 2], peak[0]}, {t[1][t[1].size() / 2], peak[1]}};
}

// Picks the unit by size: 1500 gives "1.50 s", 12.34 gives "12.3 ms", 0.25 gives "250.00 us" and
// 0.0005 gives "500.0 ns".
QString tid(double ms)
{
    if (ms >= 1000)
        return QString::number(ms / 1000, 'f', 2) + QStringLiteral(" s");
    if (ms >= 1)
        return QString::number(ms, 'f', 1) + QStringLiteral(" ms");
    if (ms >= 0.001)
        return QString::number(ms * 1000, 'f', 2) + QStringLiteral(" us");
    return QString::number(ms * 1e6, 'f', 1) + QStringLiteral(" ns");
}

void header()
{
    // The widths are the same as in line(); change both together or the columns no longer stand
    // under their headings.
    std::printf("%-34s %9s %-7s %11s %11s %7s %9s %9s  %s\n", "operation", "size", "backend", "time", "floor", "ratio",
                "peak MB", "floor MB", "check");
    std::fflush(stdout);
}

void line(const char *op, long long size, const QString &backend, const Mal &m, const Mal &f, const QString &check)
{
    // The ratio is the operation's time divided by the floor's, 2.00 for twice the floor, and 0.00
    // where the floor's time is 0. Peaks come in kB and are shown in MB.
    std::printf("%-34s %9lld %-7s %11s %11s %7.2f %9.1f %9.1f  %s\n", op, size, qPrintable(backend),
                qPrintable(tid(m.ms)), qPrintable(tid(f.ms)), f.ms > 0 ? m.ms / f.ms : 0.0, m.peak / 1024.0,
                f.peak / 1024.0, qPrintable(check));
    // Flushed for each row, so a finished result is visible, also in a pipe, while the next
    // operation runs for minutes.
    std::fflush(stdout);
}

// Compares what both sides counted. A mismatch is only printed; the run goes on and the exit code
// stays as it is. Several operations below give -1 when they fail, which no row count equals, so a
// failure shows up here too.
QString check(long long a, long long b)
{
    return a == b ? QStringLiteral("ok (%1)").arg(a) : QStringLiteral("MISMATCH %1 vs %2").arg(a).arg(b);
}

// ---- Backends and program folders -----------------------------------------------------------

db::ServerLogin pgLogin() { return db::ServerLogin::fromKeywords(qEnvironmentVariable("TJ_TEST_PG")); }

// Points to the directory object in main, which is set before the first Folder is made and
// outlives them all.
QTemporaryDir *g_root = nullptr;
// Counted up for each Folder, so that neither a path nor a server database name comes twice in one
// process.
int g_folders = 0;

// A program folder as the program's first start makes it (on the server: settings naming new
// databases, which the first opening makes and fills).
struct Folder {
    bool server = false;
    QString path;
    // The server databases this folder named, kept so that the destructor can drop them; empty on
    // SQLite.
    QStringList databases;

    explicit Folder(bool onServer) : server(onServer)
    {
        path = g_root->filePath(QStringLiteral("f%1").arg(++g_folders));
        if (!QDir().mkpath(path))
            throw std::runtime_error("cannot make the program folder " + path.toStdString());
        // The settings have to be on disk before start(), which opens them again from the same
        // path. For SQLite nothing is written here.
        if (server) {
            settings::open(path);
            const db::ServerLogin l = pgLogin();
            settings::setValue(QLatin1String(settings::ServerVert), l.host);
            settings::setValue(QLatin1String(settings::ServerPort), l.port);
            settings::setValue(QLatin1String(settings::ServerBruker), l.user);
            settings::setValue(QLatin1String(settings::ServerPassord), l.password);
            // Process number and folder number keep runs side by side on one server apart: process
            // 4321 and folder 2 give the prefix "tjb4321_2_", followed by the name in lower case.
            // The settings key keeps the name's own case.
            const QString prefix = QStringLiteral("tjb%1_%2_").arg(QCoreApplication::applicationPid()).arg(g_folders);
            for (const QString &name : app::Databasenavn()) {
                databases << prefix + name.toLower();
                settings::setValue(QStringLiteral("Server/Database_") + name, databases.last());
            }
            settings::sync();
        }
    }
    // First start and every later start alike.
    void start()
    {
        // The order matters: the folder and AppPath come first, then the settings opened from it,
        // and the connections last. startOps times this whole sequence twice on one folder, with
        // stop() in between.
        app::lagProgrammappe(path);
        AppPath = path;
        settings::open(path);
        app::settOppstartsverdier();
        app::velgLagringsmate();
        app::apneForbindelser();
    }
    void stop() { app::lukkForbindelser(); }
    ~Folder()
    {
        // The program's connections go first, as they are open on the databases and files removed
        // below. A Floor in the same function is declared after its Folder and so has already been
        // destroyed.
        stop();
        if (server) {
            try {
                // PostgreSQL can't drop the database a session is connected to, so the drops run
                // from "postgres". FORCE ends sessions that are still open on the database
                // dropped.
                db::Connection a = db::Connection::openPostgres(pgLogin(), QStringLiteral("postgres"),
                                                                QStringLiteral("tjbench_admin"));
                for (const QString &d : databases)
                    a.Execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(d));
                // A database error stops here, since an exception that leaves a destructor would
                // end the program. The folder is still removed afterwards.
                a.Close();
            } catch (const db::DbError &) {
            }
        }
        // Only a folder of the run's own root is removed, never an empty path (the current directory).
        if (!path.isEmpty() && path.startsWith(g_root->path() + QLatin1Char('/')))
            QDir(path).removeRecursively();
        NullstillGlobaler();
    }
    bench::Floor floor() const
    {
        // A second connection to the Ringdata database the program has open, with no share in the
        // program's transactions: it sees their rows only after commit. Call it after start(),
        // since the SQLite file has to exist by then.
        if (!server)
            return bench::Floor::sqlite(QDir(path).filePath(QStringLiteral("Ringdata.db")).toStdString());
        return bench::Floor::postgres(
            (qEnvironmentVariable("TJ_TEST_PG") + QStringLiteral(" dbname=") + settings::serverDatabase("Ringdata"))
                .toStdString());
    }
    QString backend() const { return server ? QStringLiteral("pg") : QStringLiteral("sqlite"); }
};

// ---- Generated rows ---------------------------------------------------------------------------

// The numbers 0..n-1 as column I: a recursive CTE on SQLite, generate_series on the server.
QString genWith(bool server, long long n)
{
    // This text goes ahead of the INSERT and pairs with genFrom, which names the source g; both
    // need the same n. For n = 3 the recursion stops at I < 2 and gives 0, 1, 2. n must be at
    // least 1, as the recursive form starts with row 0 in any case.
    return server ? QString()
                  : QStringLiteral("WITH RECURSIVE g(I) AS (SELECT 0 UNION ALL SELECT I + 1 FROM g "
                                   "WHERE I < %1) ")
                        .arg(n - 1);
}
QString genFrom(bool server, long long n)
{
    return server ? QStringLiteral("generate_series(0, %1) AS g(I)").arg(n - 1) : QStringLiteral("g");
}
QString dateExpr(bool server, const char *from, int days)
{
    // The doubled percent sign becomes the SQL remainder operator once the arguments are in. Both
    // forms give text as YYYY-MM-DD: from 2019-01-01 with 2000 days, row 2001 gives remainder 1
    // and so 2019-01-02.
    return server ? QStringLiteral("to_char(DATE '%1' + CAST(I %% %2 AS INTEGER), 'YYYY-MM-DD')")
                        .arg(QLatin1String(from))
                        .arg(days)
                        .replace(QStringLiteral("%%"), QStringLiteral("%"))
                  : QStringLiteral("date('%1', '+' || (I %% %2) || ' days')")
                        .arg(QLatin1String(from))
                        .arg(days)
                        .replace(QStringLiteral("%%"), QStringLiteral("%"));
}

// Row I as a ring: eight institution/series pairs in turn, in blocks of 50 numbers with gaps of
// 0 or 3 between blocks, a holder per block; the 10-character form as the program stores it.
QString ringRows(bool server, long long n)
{
    // gr picks the institution and series, and I / 8 is the place within that pair. With place
    // 100, which is block 2, num is 100 + 4 + 2 = 106. From one block to the next the added part
    // grows by 3, 3 and 0 in turn, which makes the gaps.
    const QString inner =
        QStringLiteral("SELECT I, I % 8 AS gr, (I / 8) + ((I / 8) / 50) * 2 + ((I / 8) / 50) % 3 AS num, "
                       "((I / 8) / 50) % 12 AS holder FROM ") +
        genFrom(server, n);
    // inst and serie are the columns as stored, while pre is the letters in front of the number.
    // They differ for series '1', which has no letters: its 7-digit numbers begin with the series
    // digit itself.
    const QString mid =
        QStringLiteral("SELECT I, holder, "
                       "CASE gr WHEN 4 THEN 'ZAB' WHEN 5 THEN 'ZAB' WHEN 6 THEN 'ZAS' ELSE 'ZAN' END AS inst, "
                       "CASE gr WHEN 0 THEN 'JA' WHEN 1 THEN 'HA' WHEN 2 THEN '1' WHEN 3 THEN 'AB' "
                       "WHEN 4 THEN 'JA' WHEN 5 THEN 'CX' WHEN 6 THEN 'E' ELSE 'V' END AS serie, "
                       "CASE gr WHEN 0 THEN 'JA' WHEN 1 THEN 'HA' WHEN 2 THEN '' WHEN 3 THEN 'AB' "
                       "WHEN 4 THEN 'JA' WHEN 5 THEN 'CX' WHEN 6 THEN 'E' ELSE 'V' END AS pre, "
                       "CAST(CASE gr WHEN 2 THEN 1000000 + num WHEN 6 THEN 100000 + num ELSE 10000 + num END "
                       "AS TEXT) AS d FROM (") +
        inner + QStringLiteral(") a");
    // Dots fill the space between letters and digits up to 10 characters. Row 800 gives 'JA' and
    // 10106 and so 'JA...10106'; row 2 gives '...1000000'. Letters and digits together must not
    // pass 10 characters.
    return QStringLiteral("SELECT I, holder, inst, serie, pre || substr('..........', 1, 10 - length(pre) - "
                          "length(d)) || d AS ring FROM (") +
           mid + QStringLiteral(") b");
}

// After the bulk load: statistics, and the rows where a reader finds them (SQLite: out of the
// write-ahead log; the server: visibility hints set), so the first timed run does not pay for it.
void settle(const Folder &f)
{
    // Runs on a connection of its own and after the load has been committed: PostgreSQL refuses
    // VACUUM inside a transaction, and uncommitted rows would be missing from the statistics.
    bench::Floor fl = f.floor();
    fl.exec(f.server ? "VACUUM ANALYZE" : "PRAGMA wal_checkpoint(TRUNCATE); ANALYZE");
}

void loadRings(const Folder &f, long long n)
{
    db::Transaction t(cnRingdata);
    // arg() applies only to the literal in the middle; the row source with its own percent signs
    // is added after it. Dates run over 2000 days from 2019-01-01, and holders 0 to 11 become
    // licences 1001 to 1012.
    cnRingdata.Execute(genWith(f.server, n) +
                       QStringLiteral("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                                      "SELECT inst, serie, ring, %1, CAST(1001 + holder AS TEXT) FROM (")
                           .arg(dateExpr(f.server, "2019-01-01", 2000)) +
                       ringRows(f.server, n) + QStringLiteral(") c"));
    t.commit();
    settle(f);
}

void loadRingingData(const Folder &f, long long n)
{
    db::Transaction t(cnRingdata);
    // Each value follows from the row number, so both backends get the same table. Of every ten
    // rows the first eight are ringings, '2', and the last two encounters, '4'. Row 0 lies at
    // +571000+0101000. Every row has a ring of its own here, so no encounter has its ringing until
    // linkEncounters has run.
    cnRingdata.Execute(
        genWith(f.server, n) +
        QStringLiteral(
            "INSERT INTO RingingData (EUScheme, EUIdentMet, EUIdentnum, EUVerification, EUMetalRi, EUSpeciesP, "
            "EUSexP, EUAgeP, EUDate, EUTime, EUPLaceCode, EUCoordinates, EUAccCoordinates, EUCondition, "
            "EUCircumstances, NOLicense, NOInDate, NOReported, NOID) "
            "SELECT inst, 'A', ring, '0', CASE WHEN I % 10 < 8 THEN '2' ELSE '4' END, "
            "CAST(10000 + (I % 700) * 20 AS TEXT), CASE I % 3 WHEN 0 THEN 'U' WHEN 1 THEN 'M' ELSE 'F' END, "
            "CAST(1 + I % 6 AS TEXT), %1, CAST(1000 + I % 1200 AS TEXT), 'NO' || CAST(10 + I % 80 AS TEXT), "
            "'+' || CAST(57 + I % 13 AS TEXT) || CAST(10 + (I / 13) % 50 AS TEXT) || '00+0' || "
            "CAST(10 + (I / 7) % 20 AS TEXT) || CAST(10 + (I / 3) % 50 AS TEXT) || '00', '0', "
            "CASE WHEN I % 10 < 8 THEN '8' ELSE CAST(I % 10 AS TEXT) END, '0', CAST(1001 + holder AS TEXT), %2, "
            "CASE I % 3 WHEN 0 THEN 'X' WHEN 1 THEN 'R' ELSE 'E' END, 'B' || CAST(I AS TEXT) FROM (")
            .arg(dateExpr(f.server, "1990-01-01", 12000), dateExpr(f.server, "2000-01-01", 9000)) +
        ringRows(f.server, n) + QStringLiteral(") c"));
    t.commit();
    settle(f);
}

// ---- The operations ---------------------------------------------------------------------------

// The range the strike and the transfer work on: ZAN JA 10100-11099 (same width at every size).
const char *kRange = "NoInst = 'ZAN' AND NoSerie = 'JA' AND NoNumber BETWEEN 'JA...10100' AND 'JA...11099'";

void stockOps(bool server, long long n)
{
    // The order of declaration counts: fl is destroyed before f, so the bare connection is closed
    // when the folder and its databases are removed.
    Folder f(server);
    f.start();
    loadRings(f, n);
    bench::Floor fl = f.floor();
    const QString be = f.backend();

    // Opening the overview.
    long long runs = 0, floorRuns = 0;
    // Both sides go through the whole stock and must agree on the number of runs: the program in
    // its own overview, the floor by one ordered read through RunCounter.
    const auto [m, fm] = measurePair([&] { runs = LesBeholdning(Beholdningsfilter{}).runs.size(); },
                                     [&] { floorRuns = fl.countRuns(); });
    line("ring stock opening (LesBeholdning)", n, be, m, fm, check(runs, floorRuns));

    // A series stored with leading zeros (XA..004001 to XA..006000), for the strike and transfer
    // below: its stored width is wider than the numbers'.
    fl.exec((genWith(server, 2000) +
             QStringLiteral("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                            "SELECT 'ZAN', 'XA', 'XA..00' || CAST(4001 + I AS TEXT), '2026-01-01', '1001' FROM ") +
             genFrom(server, 2000))
                .toStdString());
    fl.exec(server ? "ANALYZE rings" : "ANALYZE rings");

    // A new series of 10 000 rings.
    const std::string newRange = "NoInst = 'ZAN' AND NoSerie = 'JA' AND NoNumber BETWEEN 'JA..500000' AND 'JA..509999'";
    // Run after each call, so that the next one finds the numbers free again. The generated JA
    // numbers stay below this range: at 1 000 000 rows the highest is about 140 000.
    const auto undoNew = [&] { fl.exec("DELETE FROM rings WHERE " + newRange); };
    long long written = 0, floorWritten = 0;
    // The same 10 000 rows as one INSERT, with the numbers already in stored form, so the floor
    // does none of the program's parsing of "JA500000".
    const std::string ins = (genWith(server, 10000) +
                             QStringLiteral("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                                            "SELECT 'ZAN', 'JA', 'JA..' || CAST(500000 + I AS TEXT), '2026-12-27', "
                                            "'9999' FROM ") +
                             genFrom(server, 10000))
                                .toStdString();
    const auto [nm, nf] = measurePair(
        [&] {
            // The test of the series is timed together with the save. A refusal throws, as a save
            // that never ran would otherwise be measured as a very fast one.
            if (!SjekkNySerie(QStringLiteral("JA500000"), QStringLiteral("JA509999")).isEmpty())
                throw std::runtime_error("series refused");
            written = LagreNySerie(QStringLiteral("ZAN"), QStringLiteral("JA500000"), QStringLiteral("JA509999"),
                                   QStringLiteral("Bench Mottaker [9999]"));
        },
        [&] { floorWritten = fl.exec(ins); }, {}, undoNew);
    line("new series 10000 (LagreNySerie)", n, be, nm, nf, check(written, floorWritten));

    // Strike and transfer of a range; the rows are kept aside and put back after each run.
    const std::string keep = std::string("CREATE TABLE bench_keep AS SELECT * FROM rings WHERE ") + kRange;
    // Serves strike and transfer alike. After a strike the DELETE finds nothing; after a transfer
    // it removes the rows with the new holder, or the kept ones would be added beside them. The
    // copy is dropped because the next call creates it again under the same name.
    const auto putBack = [&] {
        fl.exec(std::string("DELETE FROM rings WHERE ") + kRange);
        fl.exec("INSERT INTO rings SELECT * FROM bench_keep");
        fl.exec("DROP TABLE bench_keep");
    };
    // The strike and the transfer are told which run they work in; it spans more than the range,
    // so both take a part out of the middle of a run.
    Ringserielinje run = DelRingserielinje(QStringLiteral("ZAN JA10000 - JA99999"));
    long long struck = 0, floorStruck = 0;
    // Each call strikes the same rows, kept aside before it and put back after it, both untimed.
    // Without that the second call would find nothing to delete.
    const auto [sm, sf] =
        measurePair([&] { struck = FjernRinger(run, QStringLiteral("JA10100"), QStringLiteral("JA11099"), QString()); },
                    [&] { floorStruck = fl.exec(std::string("DELETE FROM rings WHERE ") + kRange); },
                    [&] { fl.exec(keep); }, putBack, kChangeBatch);
    line("strike range (FjernRinger)", n, be, sm, sf, check(struck, floorStruck));

    Overforing o;
    o.run = run;
    // 1000 rings from JA10100 end at JA11099, the upper end of kRange, so the program and the
    // floor's UPDATE meet the same numbers.
    o.start = QStringLiteral("JA10100");
    o.antall = QStringLiteral("1000");
    o.mottaker = QStringLiteral("Bench Mottaker [9999]");
    long long moved = 0, floorMoved = 0;
    // The new holder is another than the generated ones, 1001 to 1012, so each call really moves
    // its rows. putBack gives them their old holder again.
    const auto [om, of] = measurePair(
        [&] { moved = Overfor(o); },
        [&] { floorMoved = fl.exec(std::string("UPDATE rings SET NoLicenseCode = '9999' WHERE ") + kRange); },
        [&] { fl.exec(keep); }, putBack, kChangeBatch);
    line("transfer range (Overfor)", n, be, om, of, check(moved, floorMoved));

    // The same in the series stored with leading zeros.
    const char *zRange = "NoInst = 'ZAN' AND NoSerie = 'XA' AND NoNumber BETWEEN 'XA..004501' AND 'XA..005500'";
    // Stored as 'XA..004501' while the program is given XA4501: it has to find the stored width on
    // its own, and the floor is handed it ready. The range covers 1000 of the 2000 rings added
    // above.
    const std::string zKeep = std::string("CREATE TABLE bench_keep AS SELECT * FROM rings WHERE ") + zRange;
    const auto zBack = [&] {
        fl.exec(std::string("DELETE FROM rings WHERE ") + zRange);
        fl.exec("INSERT INTO rings SELECT * FROM bench_keep");
        fl.exec("DROP TABLE bench_keep");
    };
    Ringserielinje zRun = DelRingserielinje(QStringLiteral("ZAN XA4001 - XA6000"));
    // Uses the counters of the earlier strike again; both are written anew in every call, so
    // nothing of the old values reaches the check.
    const auto [zm, zf] =
        measurePair([&] { struck = FjernRinger(zRun, QStringLiteral("XA4501"), QStringLiteral("XA5500"), QString()); },
                    [&] { floorStruck = fl.exec(std::string("DELETE FROM rings WHERE ") + zRange); },
                    [&] { fl.exec(zKeep); }, zBack, kChangeBatch);
    line("strike, leading zeros", n, be, zm, zf, check(struck, floorStruck));
    Overforing z;
    z.run = zRun;
    z.start = QStringLiteral("XA4501");
    // From XA4501 a count of 1000 reaches XA5500, the end of zRange.
    z.antall = QStringLiteral("1000");
    z.mottaker = QStringLiteral("Bench Mottaker [9999]");
    const auto [zom, zof] = measurePair(
        [&] { moved = Overfor(z); },
        [&] { floorMoved = fl.exec(std::string("UPDATE rings SET NoLicenseCode = '9999' WHERE ") + zRange); },
        [&] { fl.exec(zKeep); }, zBack, kChangeBatch);
    line("transfer, leading zeros", n, be, zom, zof, check(moved, floorMoved));
}

// The one statement that the stream, the recordset and the bare query all run, so that their rows
// and columns are the same and only the way of reading differs.
const QString kStreamSql = QStringLiteral("SELECT EUScheme, EUIdentnum, EUDate, EUCoordinates FROM RingingData");

// The bare query the program's readers are compared with.
long long bareQuery()
{
    QSqlQuery q(cnRingdata.database());
    // Must be set before exec. The query then needn't keep the rows already passed, which would
    // show up both as time and as memory in the floor.
    q.setForwardOnly(true);
    if (!q.exec(kStreamSql))
        throw std::runtime_error("bare query failed");
    long long rows = 0, len = 0;
    while (q.next()) {
        // Each value is turned into text and its length summed, the same work the two readers
        // below do, so a driver that converts only on demand can't skip it.
        ++rows;
        for (int i = 0; i < 4; ++i)
            len += q.value(i).toString().size();
    }
    g_sink = g_sink + len;
    return rows;
}

void recordOps(bool server, long long n)
{
    // Nothing is put back between the runs below: the reads change nothing, and the group edit
    // writes the same value each time.
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    const QString be = f.backend();
    long long rows = 0, bare = 0;
    const auto strom = [&] {
        db::Strom s(cnRingdata, kStreamSql);
        // The places of the columns are looked up once before the loop, so a row costs no search
        // by name.
        const int c[4] = {s.kolonne(QStringLiteral("EUScheme")), s.kolonne(QStringLiteral("EUIdentnum")),
                          s.kolonne(QStringLiteral("EUDate")), s.kolonne(QStringLiteral("EUCoordinates"))};
        long long r = 0, len = 0;
        while (s.next()) {
            ++r;
            for (int i : c)
                len += s.text(i).size();
        }
        rows = r;
        g_sink = g_sink + len;
    };
    const auto [sm, fm] = measurePair(strom, [&] { bare = bareQuery(); });
    line("stream 4 columns (db::Strom)", n, be, sm, fm, check(rows, bare));
    const auto recordset = [&] {
        // The same rows as with the stream, but each value is asked for by column name, which is
        // part of what is measured.
        db::Recordset rs(cnRingdata, kStreamSql);
        static const QString names[4] = {QStringLiteral("EUScheme"), QStringLiteral("EUIdentnum"),
                                         QStringLiteral("EUDate"), QStringLiteral("EUCoordinates")};
        long long r = 0, len = 0;
        for (; !rs.eof(); rs.MoveNext()) {
            ++r;
            for (const QString &c : names)
                len += rs.text(c).size();
        }
        rows = r;
        g_sink = g_sink + len;
    };
    const auto [rm, rf] = measurePair(recordset, [&] { bare = bareQuery(); });
    line("read 4 columns (db::Recordset)", n, be, rm, rf, check(rows, bare));

    // The toolbox's search: the expression translated and the selection's IDs read in its
    // order, against the same condition in the storage's own SQL.
    long long treff = 0, golv = 0;
    // Translation and reading are timed together, from the search text to the list of IDs. The
    // floor starts from finished SQL with the same conditions, year above 2005 included.
    const auto sok = [&] {
        const Sokeoversettelse o =
            OversettSok(QStringLiteral("Art =  'x [10020]' og År > '[2005]' "), true, false, false);
        treff = LesUtvalg(o.utvalg)->ider.size();
    };
    // The IDs are counted and not converted, so the floor is the storage's own cost of finding and
    // sorting them.
    const auto naken = [&] {
        QSqlQuery q(cnRingdata.database());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("SELECT ID FROM RingingData WHERE (EUMetalRi < '4') AND (EUSpeciesP LIKE '10020' "
                                   "AND CAST(substr(EUDate, 1, 4) AS INTEGER) > 2005) "
                                   "ORDER BY EUScheme, EUIdentnum, EUDate")))
            throw std::runtime_error("bare search failed");
        long long r = 0;
        while (q.next())
            ++r;
        golv = r;
    };
    const auto [tm, tf] = measurePair(sok, naken);
    line("toolbox search (LesUtvalg)", n, be, tm, tf, check(treff, golv));

    // Group editing: one field over a licence's rows (1 in 12), against one bare UPDATE.
    Utvalg lisens;
    // The text ends inside an open parenthesis. Whoever completes a selection adds a tail that
    // closes it, as the grouping in statsOps does with its leading ")". A condition added here
    // must leave it open.
    lisens.sql = QStringLiteral("Select * from ringingdata where (") + Artsvilkar(true, true, true) +
                 QStringLiteral(") and (NOLicense like ?");
    lisens.verdier = {QStringLiteral("1001")};
    long long endret = 0, golvEndret = 0;
    // The callback answers vbNo to whatever is asked, so no run waits for a person.
    const auto gruppe = [&] {
        endret = LagreGruppeendring(lisens, {QStringLiteral("Kjønn"), QStringLiteral("F"), QString()}, [] {
                     return int(msg::vbNo);
                 }).endret;
    };
    const auto bar = [&] {
        // UPDATE counts the rows it matches even when they already hold 'F', so the count is the
        // same in every run without any reset.
        golvEndret =
            cnRingdata.Execute(QStringLiteral("UPDATE RingingData SET EUSexP = 'F' WHERE NOLicense LIKE '1001'"));
    };
    const auto [gm, gf] = measurePair(gruppe, bar);
    line("group edit (LagreGruppeendring)", n, be, gm, gf, check(endret, golvEndret));
}

// ---- Imports, exports, saves and searches on a record table ----------------------------------

// A TBE file of new ringings on rings no record holds (series KX), dates in the past.
QString writeTbe(const QString &path, long long lines)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the TBE file");
    // One value for each TBE column, addressed by the felt constants. The list is emptied for
    // every line, so nothing is carried over from the line before.
    QStringList v(felt::TBEAntall);
    for (long long i = 0; i < lines; ++i) {
        v.fill(QString());
        const QString num = QString::number(100000 + i);
        v[felt::EUScheme] = QStringLiteral("ZAN");
        v[felt::EUIdentMet] = QStringLiteral("A");
        v[felt::EUIdentnum] = QStringLiteral("KX") + QString(8 - num.size(), QLatin1Char('.')) + num;
        v[felt::EUVerification] = QStringLiteral("0");
        v[felt::EUMetalRi] = QStringLiteral("2");
        v[felt::EUOtherMI] = QStringLiteral("ZZ");
        v[felt::EUSpeciesP] = QString::number(10000 + (i % 700) * 20);
        v[felt::EUSexP] = QStringLiteral("U");
        v[felt::EUAgeP] = QString::number(1 + i % 6);
        // Written as dd.MM.yyyy, like NOInDate below. Both columns are therefore named to
        // loadLines, which turns them into ISO dates for the floor.
        v[felt::EUDate] = QDate(2000, 1, 1).addDays(i % 9000).toString(QStringLiteral("dd.MM.yyyy"));
        v[felt::EUAccDate] = QStringLiteral("0");
        v[felt::EUTime] = QStringLiteral("1200");
        v[felt::EUPLaceCode] = QStringLiteral("NO35");
        v[felt::EUCoordinates] = QStringLiteral("+591000+0101000");
        v[felt::EUAccCoordinates] = QStringLiteral("0");
        v[felt::EUCondition] = QStringLiteral("8");
        v[felt::EUCircumstances] = QStringLiteral("20");
        v[felt::NOPlace] = QStringLiteral("Benkestad");
        v[felt::NOLicense] = QStringLiteral("1001");
        v[felt::NOInDate] = QDate(2020, 1, 1).addDays(i % 2000).toString(QStringLiteral("dd.MM.yyyy"));
        v[felt::NOReported] = QStringLiteral("X");
        v[felt::NOID] = QStringLiteral("KX") + num;
        // Every value ends with ";", the last one too, and the line with CR LF; loadLines takes
        // the CR off again.
        f.write((v.join(QLatin1Char(';')) + QStringLiteral(";\r\n")).toLatin1());
    }
    return path;
}

// Shared by the program's count, its export and the floor, so that all of them choose the same
// rows. It contains an "or", so it needs parentheses if another condition is joined to it with
// "and".
const QString kUnreported = QStringLiteral("NOReported is null or NOReported <> 'R'");

void workOps(bool server, long long n, const QList<long long> &lines)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    loadRings(f, 100000);
    bench::Floor fl = f.floor();
    // Every row starts as reported. The export test can then mark exactly the rows it wants to
    // have written, whatever loadRingingData put in the column.
    fl.exec("UPDATE RingingData SET NOReported = 'R'");
    settle(f);
    const QString be = f.backend();
    // The highest ID of the generated rows. What a run adds lies above it, so one DELETE on the ID
    // removes the import's and the saves' rows and leaves the table as loaded.
    const long long maxId = cnRingdata.Scalar(QStringLiteral("SELECT max(ID) FROM RingingData")).toLongLong();
    const std::string dropNew = "DELETE FROM RingingData WHERE ID > " + std::to_string(maxId);
    // The rows of a run are gone before the next: on the server their dead index entries hold
    // the very keys the next run looks up and inserts, which no real file meets.
    const auto dropRun = [&] {
        // The VACUUM goes as a command of its own, as PostgreSQL doesn't allow it in a transaction
        // or together with other statements.
        fl.exec(dropNew);
        if (server)
            fl.exec("VACUUM RingingData");
    };
    // The floor inserts into the same columns in the same order as the file has them, since
    // loadLines pairs values and columns by place alone.
    std::vector<std::string> columns;
    for (const QString &c : felt::TBEKolonner())
        columns.push_back(c.toStdString());

    // The import of a file of new ringings.
    for (long long l : g_work.contains(QLatin1String("import")) ? lines : QList<long long>()) {
        // The file is written once for each size, outside the timing, and both sides read the same
        // one.
        const QString path = writeTbe(QDir(f.path).filePath(QStringLiteral("bench%1.TBE").arg(l)), l);
        long long taken = 0, floorTaken = 0;
        TBEValg valg;
        valg.avkrysset.fill(true);
        // Reading the file and importing it are timed together. A refused file or an import that
        // reports an error throws, so that a run without work isn't measured. Ringings and
        // encounters taken are added up against the lines the floor loaded.
        const auto [im, ifl] = measurePair(
            [&] {
                QList<TBEFil> innhold;
                if (!LesTBEFiler({path}, innhold))
                    throw std::runtime_error("file refused");
                const TBEResultat r = ImporterTBEFiler(innhold, valg, [](const TBEFremdrift &) {});
                if (!r.feilmelding.isEmpty())
                    throw std::runtime_error(r.feilmelding.toStdString());
                taken = r.merkinger + r.gjenfunn;
            },
            [&] {
                floorTaken = fl.loadLines(path.toStdString(), "RingingData", columns, {felt::EUDate, felt::NOInDate});
            },
            {}, dropRun);
        line(qPrintable(QStringLiteral("TBE import %1 lines").arg(l)), n, be, im, ifl, check(taken, floorTaken));
    }

    // The export of the rows not reported, with their marks.
    for (long long l : g_work.contains(QLatin1String("export")) ? lines : QList<long long>()) {
        // Marks the rows with the lowest IDs, l of them if the table has that many, as not
        // reported. Both sides end by setting them to 'R' again, so this has to run before every
        // call.
        const std::string mark = "UPDATE RingingData SET NOReported = 'X' WHERE ID <= " + std::to_string(l);
        const QString path = QDir(f.path).filePath(QStringLiteral("ut.TBE"));
        long long written = 0, floorWritten = 0;
        // The floor does the same work in one go: exportRows writes the rows and then sets the
        // marks with a single UPDATE.
        const auto [em, ef] = measurePair(
            [&] {
                // As the report to the centre runs it: counted, written, then marked.
                const qint64 rows =
                    cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where ") + kUnreported)
                        .toLongLong();
                const TBEJobbresultat r =
                    SkrivTBEFil(Sporring{QStringLiteral("Select * from RingingData where ") + kUnreported +
                                         QStringLiteral(" order by ID")},
                                rows, path, -1, {[](const QString &, int) { return msg::vbOK; }, {}});
                if (r.utfall != Jobbutfall::skrevet)
                    throw std::runtime_error("export failed");
                // Only rows that were written are marked, and their number is what the check
                // compares with the floor's.
                MerkRapportert(r.skrevet);
                written = r.skrevet.size();
            },
            [&] {
                floorWritten = fl.exportRows(
                    ("SELECT * FROM RingingData WHERE " + kUnreported + " ORDER BY ID").toStdString(),
                    path.toStdString(), ("UPDATE RingingData SET NOReported = 'R' WHERE " + kUnreported).toStdString());
            },
            [&] {
                fl.exec(mark);
                // As after the import: the marks of the runs before leave dead rows under the
                // very rows the next marks update, and the server's own vacuum lands on either.
                if (server)
                    fl.exec("VACUUM RingingData");
            });
        line(qPrintable(QStringLiteral("TBE export %1 rows, marks").arg(l)), n, be, em, ef,
             check(written, floorWritten));
    }

    // One new ringing saved, its ring out of the stock.
    if (g_work.contains(QLatin1String("save"))) {
        Registrering r;
        // One ringing in the form's own notation. The floor's INSERT holds the same in stored
        // form: "KY100000" is 'KY..100000', "01.06.2024" is '2024-06-01', and the locality line is
        // split into name, coordinates, accuracy and place code.
        r.ordning = QStringLiteral("ZAN");
        r.ring = QStringLiteral("KY100000");
        r.identMet = QStringLiteral("A");
        r.metall = QStringLiteral("2");
        r.art = QStringLiteral("01840");
        r.kjonn = QStringLiteral("U");
        r.alder = QStringLiteral("3");
        r.dato = QStringLiteral("01.06.2024");
        r.tid = QStringLiteral("1200");
        r.lokalitet = QStringLiteral("Benkestad +591000+0101000 0 NO35");
        r.forhold = QStringLiteral("8");
        r.omstendigheter = QStringLiteral("20");
        r.ringmerker = QStringLiteral("1001");
        Lagring lg;
        lg.art = Lagringsart::NyMerking;
        long long saved = 0, floorSaved = 0;
        const auto [sm, sf] = measurePair(
            [&] {
                // A save that wasn't written throws with the program's own text, so the 1 below
                // always stands for a row written.
                const Lagringsresultat res = LagreRegistrering(r, lg);
                if (!res.skrevet)
                    throw std::runtime_error("save failed: " + res.utfall.tekst.toStdString());
                saved = 1;
            },
            [&] {
                // The three steps are sent one by one, so that the INSERT's own row count can be
                // read and not that of the DELETE or the COMMIT.
                fl.exec("BEGIN");
                floorSaved = fl.exec(
                    "INSERT INTO RingingData (EUScheme, EUIdentMet, EUIdentnum, EUVerification, EUMetalRi, "
                    "EUSpeciesP, EUSexP, EUAgeP, EUDate, EUTime, EUPLaceCode, EUCoordinates, EUAccCoordinates, "
                    "EUCondition, EUCircumstances, NOPlace, NOLicense, NOInDate, NOReported, NOID) VALUES ('ZAN', "
                    "'A', 'KY..100000', '0', '2', '01840', 'U', '3', '2024-06-01', '1200', 'NO35', "
                    "'+591000+0101000', '0', '8', '20', 'Benkestad', '1001', '2026-12-28', 'X', 'KYBENCH')");
                fl.exec("DELETE FROM rings WHERE NoInst = 'ZAN' AND NoNumber = 'KY..100000'");
                fl.exec("COMMIT");
            },
            [&] {
                // Each save takes its ring out of the stock, so it is put there again before every
                // call, for the floor as well. The saved row is removed afterwards, or the next
                // save would meet a ring already in use.
                fl.exec("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) VALUES ('ZAN', 'KY', "
                        "'KY..100000', '2026-01-01', '1001')");
            },
            [&] { fl.exec(dropNew); }, kShortBatch);
        // The time shown is that of one save: the median over runs that are each the mean of 50.
        line("record saved (LagreRegistrering)", n, be, sm, sf, check(saved, floorSaved));
    }

    // One station ringing saved: the duplicate test, the row, its ring out of the stock, the
    // backup line and the species' next ring.
    if (g_work.contains(QLatin1String("save"))) {
        Registrering r;
        r.ordning = QStringLiteral("ZAN");
        // Another number than in the save above, so that the two tests can't meet each other's
        // ring.
        r.ring = QStringLiteral("KY100001");
        r.metall = QStringLiteral("2");
        r.andreMerker = QStringLiteral("ZZ");
        r.art = QStringLiteral("01840");
        r.fangstmetode = QStringLiteral("M");
        r.lokkemetode = QStringLiteral("N");
        r.kjonn = QStringLiteral("U");
        r.alder = QStringLiteral("3");
        r.status = QStringLiteral("U");
        SettStasjonsverdier(r);
        r.dato = QStringLiteral("01.06.2024");
        r.tid = QStringLiteral("1200");
        r.lokalitet = QStringLiteral("Benkestad +591000+0101000 0 NO35");
        r.ringmerker = QStringLiteral("1001");
        r.gruppe = QStringLiteral("9001");
        r.fangstplass = QStringLiteral("Nett 1");
        Stasjonslagring sl;
        sl.gruppe = QStringLiteral("9001");
        // The backup line goes into the folder under test and disappears together with it.
        sl.backupfil = QDir(f.path).filePath(QStringLiteral("TJ_Backup.TBE"));
        long long saved = 0, floorSaved = 0;
        const auto [sm, sf] = measurePair(
            [&] {
                // The time is taken afresh for each call, as it would be when a person saves one
                // bird after another.
                sl.naa = QDateTime::currentDateTime();
                const Stasjonsresultat res = LagreStasjonsregistrering(r, sl);
                // A failed backup counts as a failed save here, since writing it is part of the
                // work measured.
                if (!res.lagret.skrevet || !res.backupfeil.isEmpty())
                    throw std::runtime_error("station save failed: " + res.lagret.utfall.tekst.toStdString());
                saved = 1;
            },
            [&] {
                fl.exec("BEGIN");
                // The floor is only the row and the ring's removal from stock. The duplicate test,
                // the backup line and the next ring are left out and so are part of the distance
                // between the two times.
                floorSaved = fl.exec(
                    "INSERT INTO RingingData (EUScheme, EUIdentMet, EUIdentnum, EUVerification, EUMetalRi, "
                    "EUSpeciesP, EUSexP, EUAgeP, EUDate, EUTime, EUPLaceCode, EUCoordinates, EUAccCoordinates, "
                    "EUCondition, EUCircumstances, NOPlace, NOLicense, NOInDate, NOReported, NOID) VALUES ('ZAN', "
                    "'A0', 'KY..100001', '0', '2', '01840', 'U', '3', '2024-06-01', '1200', 'NO35', "
                    "'+591000+0101000', '0', '8', '20', 'Benkestad', '1001', '2026-12-28', 'X', 'KYBENCH1')");
                fl.exec("DELETE FROM rings WHERE NoInst = 'ZAN' AND NoNumber = 'KY..100001'");
                fl.exec("COMMIT");
            },
            [&] {
                fl.exec("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) VALUES ('ZAN', 'KY', "
                        "'KY..100001', '2026-01-01', '1001')");
            },
            [&] { fl.exec(dropNew); }, kShortBatch);
        line("station save (LagreStasjonsreg.)", n, be, sm, sf, check(saved, floorSaved));
    }

    // The ring searches: a free text and an exact ring.
    if (g_work.contains(QLatin1String("search"))) {
        // Both counters serve both searches; each call sets them anew.
        long long found = 0, floorFound = 0;
        const auto [fm, ff] = measurePair(
            [&] { found = FriSok(QStringLiteral("ZAN"), QStringLiteral("ja1234")).RecordCount(); },
            [&] {
                // The free text "ja1234" corresponds to two conditions, letters and digits each
                // found somewhere in the ring whatever the case. Only the name of the search
                // function differs between the backends, strpos on the server and instr on SQLite.
                floorFound = fl.readRows(
                    server ? "SELECT * FROM RingingData WHERE EUScheme LIKE 'ZAN' AND strpos(lower(EUIdentnum), "
                             "lower('JA')) > 0 AND strpos(lower(EUIdentnum), lower('1234')) > 0 ORDER BY EUScheme, "
                             "EUIdentnum, EUDate"
                           : "SELECT * FROM RingingData WHERE EUScheme LIKE 'ZAN' AND instr(lower(EUIdentnum), "
                             "lower('JA')) > 0 AND instr(lower(EUIdentnum), lower('1234')) > 0 ORDER BY EUScheme, "
                             "EUIdentnum, EUDate");
            });
        line("free ring search (FriSok)", n, be, fm, ff, check(found, floorFound));
        // "JA12345" is stored as 'JA...12345', so the floor can compare the column directly. The
        // search is short and therefore timed in batches of 50; nothing changes in the table, so
        // nothing is put back.
        const auto [xm, xf] =
            measurePair([&] { found = EksaktSok(QStringLiteral("ZAN"), QStringLiteral("JA12345")).RecordCount(); },
                        [&] {
                            floorFound =
                                fl.readRows("SELECT * FROM RingingData WHERE EUScheme LIKE 'ZAN' AND EUIdentnum = "
                                            "'JA...12345' ORDER BY EUScheme, EUIdentnum, EUDate");
                        },
                        {}, {}, kShortBatch);
        line("exact ring search (EksaktSok)", n, be, xm, xf, check(found, floorFound));
    }
}

// First start (the databases made and filled) against a warm start (the same opened again).
void startOps(bool server)
{
    std::vector<double> cold, warm;
    long coldPeak = 0, warmPeak = 0;
    for (int i = 0; i < g_runs; ++i) {
        // A new folder in each round, or only the first round would be a first start. It is
        // removed at the end of the round, outside both timings.
        Folder f(server);
        resetPeak();
        double a = nowMs();
        f.start();
        cold.push_back(nowMs() - a);
        coldPeak = std::max(coldPeak, peakKb());
        // Closed in between, so that the second start opens everything again and finds the
        // databases already made.
        f.stop();
        resetPeak();
        a = nowMs();
        f.start();
        warm.push_back(nowMs() - a);
        warmPeak = std::max(warmPeak, peakKb());
    }
    std::sort(cold.begin(), cold.end());
    std::sort(warm.begin(), warm.end());
    // The warm start stands in the floor's columns, so the ratio tells how many times longer the
    // first start takes.
    line("first start vs warm start", app::Databasenavn().size() - 1, server ? "pg" : "sqlite",
         {cold[cold.size() / 2], coldPeak}, {warm[warm.size() / 2], warmPeak}, QStringLiteral("floor = warm start"));
}

// The rows of a statement read bare (a forward-only QSqlQuery, the values bound) and written with
// no formatting, each value followed by ";"; the rows.
long long bareRows(const QString &sql, const QVariantList &verdier, QIODevice &ut)
{
    QSqlQuery q(cnRingdata.database());
    q.setForwardOnly(true);
    bool ok;
    // A statement without values runs directly; one with values is prepared and gets them in the
    // order of its question marks.
    if (verdier.isEmpty()) {
        ok = q.exec(sql);
    } else {
        q.prepare(sql);
        for (const QVariant &v : verdier)
            q.addBindValue(v);
        ok = q.exec();
    }
    if (!ok)
        throw std::runtime_error("bare statement failed");
    long long rows = 0;
    // Asked once, after the statement has run, since the number of columns is the same for every
    // row.
    const int kolonner = q.record().count();
    while (q.next()) {
        QByteArray l;
        for (int i = 0; i < kolonner; ++i)
            l += q.value(i).toString().toLatin1() + ';';
        // The row is built in memory and written in one call. The device must already be open and
        // is left open, so several statements can be written to one file one after the other.
        ut.write(l + "\r\n");
        ++rows;
    }
    return rows;
}

// A statement read bare (a forward-only QSqlQuery, the values bound), every value taken as text.
void bareRead(const db::Connection &cn, const QString &sql, const QVariantList &verdier)
{
    // Takes the connection as an argument because stationOps reads from two databases. Unlike
    // bareRows it writes nothing and returns no count; the lengths go to g_sink so that the reads
    // stay.
    QSqlQuery q(cn.database());
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant &v : verdier)
        q.addBindValue(v);
    if (!q.exec())
        throw std::runtime_error("bare statement failed");
    long long len = 0;
    const int k = q.record().count();
    while (q.next())
        for (int i = 0; i < k; ++i)
            len += q.value(i).toString().size();
    g_sink = g_sink + len;
}

// A statement without values read bare into a new file; the rows.
long long bareWrite(const QString &sql, const QString &path)
{
    // Opened for writing, which empties an earlier run's file. It is closed as the function
    // returns, so the last flush belongs to the floor's time.
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the floor's file");
    return bareRows(sql, {}, f);
}

long long linesOf(const QString &path)
{
    QFile f(path);
    // A missing file gives -1 and not 0, so that it can't pass for an empty one in the check.
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    long long n = 0;
    // Counts only lines that end with a line feed; a last line broken off in the middle is left
    // out and shows as a difference.
    while (!f.atEnd())
        n += f.readLine().endsWith('\n') ? 1 : 0;
    return n;
}

// Every encounter (a fifth of the rows) takes the ring of the ringing two rows before it, so
// every ring with an encounter has its ringing.
void linkEncounters()
{
    db::Transaction t(cnRingdata);
    // The IDs must follow one another in the order of loading. Rows 9 and 10 of each ten are
    // encounters and take the rings of rows 7 and 8, which are ringings and stay unchanged, so it
    // doesn't matter in which order the rows are updated. ID > 2 keeps out rows with none two
    // places before them.
    cnRingdata.Execute(QStringLiteral(
        "UPDATE RingingData SET EUScheme = (SELECT p.EUScheme FROM RingingData p WHERE p.ID = RingingData.ID - 2), "
        "EUIdentnum = (SELECT p.EUIdentnum FROM RingingData p WHERE p.ID = RingingData.ID - 2) "
        "WHERE EUMetalRi = '4' AND ID > 2"));
    t.commit();
}

// The export writers, each against the same rows read by one bare streaming query and written
// to a file without formatting.
void exportOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    linkEncounters();
    // After the linking as well, since that rewrote a fifth of the rows and changed what the
    // statistics say about the rings.
    settle(f);
    const QString be = f.backend();
    const QString ut = QDir(f.path).filePath(QStringLiteral("ut.txt"));
    const QString gulv = QDir(f.path).filePath(QStringLiteral("gulv.txt"));
    long long skrevet = 0, bare = 0;

    // All rows of the rings that have an encounter, the ringing before its encounters. With the
    // linked table that is two rows for each encounter: 100 000 rows have 20 000 encounters and
    // give 40 000 lines.
    const QString euringSql = QStringLiteral(
        "SELECT r.* FROM RingingData r WHERE substr(r.EUScheme, 1, 2) = 'ZA' AND r.EUMetalRi IS NOT NULL AND EXISTS "
        "(SELECT 1 FROM RingingData e WHERE e.EUScheme = r.EUScheme AND e.EUIdentnum = r.EUIdentnum AND "
        "e.EUMetalRi >= '4') ORDER BY r.EUScheme, r.EUIdentnum, CASE WHEN r.EUMetalRi >= '4' THEN 1 ELSE 0 END, "
        "coalesce(r.EUDate, ''), r.ID");
    const auto [em, ef] = measurePair(
        [&] {
            // An incomplete file or a rejected record gives -1, so the check reports it and
            // doesn't compare lines of a partial file.
            const Eksportutfall u = SkrivHelFil(ut, [](QIODevice &d) {
                return SkrivEuring2000Gjenfunn(d, {QStringLiteral("ZAN"), std::nullopt, false});
            });
            skrevet = u.hel && u.avviste.isEmpty() ? linesOf(ut) : -1;
        },
        [&] { bare = bareWrite(euringSql, gulv); });
    line("EURING 2000 file", n, be, em, ef, check(skrevet, bare));

    const QString alle = QStringLiteral("SELECT * FROM RingingData ORDER BY ID");
    const auto [tm, tf] = measurePair(
        [&] {
            // The stream is opened inside the timed call, as the floor also runs its query within
            // its own time.
            db::Strom s(cnRingdata, alle);
            const Eksportutfall u = SkrivHelFil(ut, [&s](QIODevice &d) { return SkrivTekst(s, d); });
            skrevet = u.hel ? u.antall : -1;
        },
        [&] { bare = bareWrite(alle, gulv); });
    line("tab text file", n, be, tm, tf, check(skrevet, bare));

    // Ringing-led: every ringing of the table in ring order heads its group. The selection is
    // the caller's, open before the writer starts.
    const QString merkinger =
        QStringLiteral("SELECT * FROM RingingData WHERE EUMetalRi < '4' ORDER BY EUScheme, EUIdentnum, EUDate, ID");
    // Holds the open selection between the untimed steps. Being optional, it can be opened before
    // each call and closed after it, so the call always starts at the first row.
    std::optional<db::Recordset> utvalg;
    // The selection is opened ahead of the floor's calls too, though the floor doesn't use it,
    // since before and after run for both sides.
    const auto [km, kf] = measurePair(
        [&] {
            const Eksportutfall u = SkrivHelFil(ut, [&utvalg](QIODevice &d) { return SkrivKobletTBE(*utvalg, d); });
            skrevet = u.hel ? u.linjer : -1;
        },
        [&] { bare = bareWrite(alle, gulv); }, [&] { utvalg.emplace(cnRingdata, merkinger); }, [&] { utvalg.reset(); });
    // The lines are linked pairs or single ringings while the floor writes table rows, so the two
    // numbers are shown side by side and not compared.
    line("linked TBE file (ringing-led)", n, be, km, kf,
         QStringLiteral("%1 lines, floor %2 rows").arg(skrevet).arg(bare));

    // The same selection as the toolbox gives it: a query of its keys, read first, and its rows
    // a block at a time by key, the reads timed.
    const QString nokler =
        QStringLiteral("SELECT ID FROM RingingData WHERE EUMetalRi < '4' ORDER BY EUScheme, EUIdentnum, EUDate, ID");
    // Counted once outside the timing and handed to the writer along with the keys; it is the
    // number of rows that the query of keys returns.
    const qint64 ringinger =
        cnRingdata.Scalar(QStringLiteral("SELECT count(*) FROM RingingData WHERE EUMetalRi < '4'")).toLongLong();
    const auto [qm, qf] = measurePair(
        [&] {
            const Eksportutfall u = SkrivHelFil(ut, [&](QIODevice &d) {
                // A new stream for each call, as it can be read through only once. Here, unlike in
                // the measurement above, opening and reading the selection are timed.
                db::Strom rader(cnRingdata, nokler);
                return SkrivKobletTBE(rader, ringinger, d);
            });
            skrevet = u.hel ? u.linjer : -1;
        },
        [&] { bare = bareWrite(alle, gulv); });
    line("linked TBE file, from its query", n, be, qm, qf,
         QStringLiteral("%1 lines, floor %2 rows").arg(skrevet).arg(bare));
}

// The centre's licence TBE files, the year's recovery report and the national table, each against its statements
// run bare through a forward read and the rows written unformatted.
void centreOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    {
        db::Transaction t(cnRingdata);
        // The recovery report's condition asks for a distance of 0 or more, so each encounter gets
        // one, from 0 to 899 by its ID.
        cnRingdata.Execute(QStringLiteral("UPDATE RingingData SET EUDistance = CAST(ID % 900 AS TEXT), "
                                          "EUDirection = '45', EUElapsedTime = '400' WHERE EUMetalRi = '4'"));
        t.commit();
    }
    linkEncounters();
    settle(f);
    // Set after start() and the loading, and before the first of the centre's jobs.
    AktivProfil = Profil::Sentralen;
    const QString be = f.backend();
    const QString gulv = QDir(f.path).filePath(QStringLiteral("gulv.txt"));
    const QString kode = QStringLiteral("1001");
    // Stands in for the person at the dialogs. The lowest four bits say which buttons there are,
    // so an icon or default button in the higher bits doesn't disturb the test. Yes is the answer
    // to yes/no and OK to the rest.
    const auto tom = [](const QString &, int knapper) {
        return (knapper & 0xF) == msg::vbYesNo ? int(msg::vbYes) : int(msg::vbOK);
    };
    const auto fjernTBE = [&] {
        // The job writes into AppPath, and the count below takes every TBE file there. Those of
        // the run before must go first or their lines would be counted again.
        for (const QString &fil : QDir(AppPath).entryList({QStringLiteral("*.TBE")}))
            QFile::remove(QDir(AppPath).filePath(fil));
    };
    long long linjer = 0, bare = 0;
    const auto [lm, lf] = measurePair(
        [&] {
            fjernTBE();
            LagLisensfiler({QStringLiteral("Ringmerker [1001]")}, Sentraljobbhjelp{tom, {}, {}});
            linjer = 0;
            for (const QString &fil : QDir(AppPath).entryList({QStringLiteral("*.TBE")}))
                linjer += linesOf(QDir(AppPath).filePath(fil));
        },
        [&] {
            // One file takes both reads: the licence's own rows, and then the encounters reported
            // by others of rings that the licence put on. The second asks for the code twice, once
            // to leave the licence's own rows out and once to find its ringings.
            QFile fil(gulv);
            if (!fil.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write the floor's file");
            bare = bareRows(QStringLiteral("Select * from RingingData where NOLicense = ? order by ID"), {kode}, fil);
            bare += bareRows(QStringLiteral("Select * from RingingData e where e.EUMetalri >= '4' and (e.NOLicense is "
                                            "null or e.NOLicense not in (?)) and exists (Select 1 from RingingData m "
                                            "where m.EUScheme = e.EUScheme and m.EUIdentnum = e.EUIdentnum and "
                                            "m.EUMetalri < '4' and m.NOLicense = ?) order by e.ID"),
                             {kode, kode}, fil);
        });
    line("licence TBE files (LagLisensfiler)", n, be, lm, lf, check(linjer, bare));

    const int aar = 2000;
    const QString ut = QDir(f.path).filePath(QStringLiteral("gjenfunn.txt"));
    long long rader = 0;
    // The report is written in full for every run and its lines are counted within the same timed
    // call.
    const auto [rm, rf] = measurePair(
        [&] {
            SkrivGjenfunnsrapport(aar, ut, tom);
            linjer = linesOf(ut);
        },
        [&] {
            QFile fil(gulv);
            if (!fil.open(QIODevice::WriteOnly))
                throw std::runtime_error("cannot write the floor's file");
            // Two question marks for the year, so each statement that contains this text binds the
            // year twice and in the right place. val() and year() are built into neither SQLite
            // nor PostgreSQL, so these statements need the program's own connection.
            const QString aaret = QStringLiteral(
                "val(EUMetalRi) >= 4 and (year(EUDate) = ? or year(NOInDate) = ?) and val(EUDistance) >= 0");
            QStringList arter;
            {
                // The inner block closes the stream as soon as the species are listed, before the
                // statements for each of them start.
                db::Strom a(cnRingdata,
                            QStringLiteral("Select EUSpeciesP from RingingData where ") + aaret +
                                QStringLiteral(" group by EUSpeciesP order by EUSpeciesP"),
                            {aar, aar});
                while (a.next())
                    arter << a.text(0);
            }
            rader = 0;
            for (const QString &art : arter) {
                // For each species one read of the distances, and then one read for each of its
                // rings. That is many small statements, so the floor contains the cost of starting
                // them and not just that of the rows.
                rader +=
                    bareRows(QStringLiteral("Select EUDistance from RingingData where EUSpeciesP = ? and ") + aaret +
                                 QStringLiteral(" and (isnumeric(\"left\"(EUPlaceCode, 2)) or "
                                                "\"left\"(EUPlaceCode, 2) = 'NO')"),
                             {art, aar, aar}, fil);
                QList<QVariantList> ringer;
                {
                    // The rings are gathered first and the stream closed, then their rows are read
                    // one ring at a time in the loop below.
                    db::Strom r(cnRingdata,
                                QStringLiteral("Select EUScheme, EUIdentnum from RingingData where EUSpeciesP = ? and "
                                               "val(EUMetalRi) >= 4 and year(EUDate) = ? group by EUScheme, "
                                               "EUIdentnum"),
                                {art, aar});
                    while (r.next())
                        ringer.append({r.text(0), r.text(1)});
                }
                for (const QVariantList &ring : ringer)
                    rader += bareRows(QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? "
                                                     "order by val(EUMetalRi), format(EUDate, 'YYYYMMDD'), ID"),
                                      ring, fil);
            }
        });
    line("recovery report (SkrivGjenfunnsrapport)", n, be, rm, rf,
         QStringLiteral("%1 lines, floor %2 rows").arg(linjer).arg(rader));

    // The national table against its one read, written unformatted: the floor neither sorts nor
    // lays out the lines.
    const QString tabell = QDir(f.path).filePath(QStringLiteral("Norge.TBN"));
    // All ringings in the order of their IDs, with just the columns named here. The encounters are
    // kept out by the test below 4.
    const QString nsql =
        QStringLiteral("Select ID, EUScheme, EUIdentnum, EUSpeciesP, EUDate, EUSexP, EUAgeP, EUStatus, "
                       "EUPlaceCode, NOGroup, NOLicense, EUBiometrical from RingingData where "
                       "val(EUMetalRi) < 4 order by ID");
    long long tabellinjer = 0;
    const auto [nm, nf] = measurePair([&] { tabellinjer = SkrivNorgestabell(tabell, QDate(2001, 1, 1)).linjer; },
                                      [&] { bare = bareWrite(nsql, gulv); });
    line("national table (SkrivNorgestabell)", n, be, nm, nf,
         QStringLiteral("%1 lines, floor %2 rows").arg(tabellinjer).arg(bare));

    // The link list and the approval of its pairs, against the same reads run bare and one bound
    // update a pair. Before each run every encounter waits for its link again, on both sides.
    const auto venter = [] {
        // Puts the distance of each encounter back to '-1', one of the values kandidatSql looks
        // for. The approval writes a distance, so without this the second run would find no pair
        // waiting.
        db::Transaction t(cnRingdata);
        cnRingdata.Execute(QStringLiteral("UPDATE RingingData SET EUDistance = '-1' WHERE EUMetalRi = '4'"));
        t.commit();
    };
    // Used three times: for the floor's list, for the pairs to approve and, by its column order,
    // for the values at 0, 1 and 2. Keep ID, scheme and ring in front if columns are added.
    const QString kandidatSql = QStringLiteral(
        "Select ID, EUScheme, EUIdentnum, EUSpeciesP, EUDate from RingingData where EUMetalRi >= '4' and "
        "(rtrim(EUDistance) = '-1' or len(rtrim(EUDistance)) = 0) order by ID desc");
    const QString merkingSql = QStringLiteral("Select * from RingingData where EUScheme = ? and EUIdentnum = ? and "
                                              "EUMetalRi < '4' order by ID");
    app::apneSentraldata();  // the cases the approval closes, as the centre's profile opens it
    // Once is enough for the list, which is measured next and only read; the approval below gets
    // it before every call.
    venter();
    long long kandidater = 0, bareKandidater = 0;
    const auto [km, kf] =
        measurePair([&] { kandidater = FyllKoblingsliste(Koblingsvalg::MedFeil).verdi.linjer.size(); },
                    [&] {
                        // The waiting encounters are read to the end first, then each one's
                        // ringing is looked up by its ring. Only encounters with a ringing are
                        // counted, and just the first row of each lookup is fetched.
                        QList<QVariantList> ringer;
                        {
                            db::Strom k(cnRingdata, kandidatSql);
                            while (k.next())
                                ringer.append({k.text(1), k.text(2)});
                        }
                        bareKandidater = 0;
                        for (const QVariantList &r : ringer) {
                            db::Strom m(cnRingdata, merkingSql, r, db::Lesing::Kort);
                            bareKandidater += m.next() ? 1 : 0;
                        }
                    });
    line("link list (FyllKoblingsliste)", n, be, km, kf,
         QStringLiteral("%1 lines, floor %2 pairs").arg(kandidater).arg(bareKandidater));

    // The newest encounters come first, as the query sorts by descending ID, and at most 10 000 of
    // them are taken. The stream lives only in the loop, so it is closed before the approval
    // begins to write.
    QList<qint64> par;
    for (db::Strom k(cnRingdata, kandidatSql); k.next() && par.size() < 10000;)
        par << k.value(0).toLongLong();
    long long koblet = 0;
    QString avvist;
    const auto [gm, gf] = measurePair(
        [&] {
            // The count of approved pairs and one reason go into the table's last column: the
            // first rejected pair if there is one, else the text of the job's outcome.
            const Jobbresultat<Koblingsresultat> r = GodkjennKoblinger(par, Mottakervalg{}, nullptr);
            koblet = r.verdi.koblet;
            avvist = r.verdi.avviste.isEmpty() ? r.utfall.tekst : r.verdi.avviste.first();
        },
        [&] {
            // All pairs in one transaction, or the floor would mostly measure commits.
            db::Transaction t(cnRingdata);
            for (const qint64 id : par) {
                QVariantList ring;
                {
                    // Reads the encounter for its ring, then the ringing with that ring, and
                    // writes one row. The values written are fixed, so the floor has no
                    // calculation of distance or direction in it.
                    db::Strom g(cnRingdata, QStringLiteral("Select * from RingingData where ID = ?"), {id},
                                db::Lesing::Kort);
                    if (g.next())
                        ring = {g.text(g.kolonne(QStringLiteral("EUScheme"))),
                                g.text(g.kolonne(QStringLiteral("EUIdentnum")))};
                }
                db::Strom m(cnRingdata, merkingSql, ring, db::Lesing::Kort);
                m.next();
                cnRingdata.Execute(QStringLiteral("Update RingingData set EUDistance = ?, EUDirection = ?, "
                                                  "EUElapsedTime = ? where ID = ?"),
                                   {QStringLiteral("  111"), QStringLiteral("045"), QStringLiteral("400"), id});
            }
            t.commit();
        },
        venter);
    line("link approval (GodkjennKoblinger)", n, be, gm, gf,
         QStringLiteral("%1 of %2 pairs %3").arg(koblet).arg(par.size()).arg(avvist));
}

// The pairs of ringings and encounters of one ring as a bare join, each of the 47 dBase columns
// read as the column it comes from (a fixed value as a constant), written by shapelib straight
// into a copy of the template: the least the dBase export needs.
long long bareDbf(const QString &path)
{
    // Builds the SELECT list from the table of dBase columns, in its order, so that column i of
    // the query belongs to field i of the file. The variable has the same name as the namespace,
    // which does no harm: before "::" only namespaces and types are looked up.
    QStringList felt;
    for (const felt::Dbasekolonne &k : felt::GisDbaseKolonner())
        felt << (k.post == felt::Gispost::Ingen
                     ? QStringLiteral("'%1'").arg(QLatin1String(k.fast))
                     : (k.post == felt::Gispost::Merking ? QStringLiteral("m.") : QStringLiteral("g.")) +
                           felt::Navn(k.kolonne));
    QSqlQuery q(cnRingdata.database());
    q.setForwardOnly(true);
    // An inner join, so ringings without an encounter give no row, and a ring with one ringing and
    // two encounters gives two.
    if (!q.exec(QStringLiteral("SELECT ") + felt.join(QStringLiteral(", ")) +
                QStringLiteral(" FROM RingingData m JOIN RingingData g ON g.EUScheme = m.EUScheme AND "
                               "g.EUIdentnum = m.EUIdentnum WHERE m.EUMetalRi < '4' AND g.EUMetalRi >= '4' "
                               "ORDER BY m.EUScheme, m.EUIdentnum, m.ID, g.EUDate, g.ID")))
        throw std::runtime_error("bare pair query failed");
    // QFile::copy doesn't write over an existing file, so the one from the run before has to go
    // first.
    QFile::remove(path);
    if (!QFile::copy(GisMal(), path))
        throw std::runtime_error("cannot copy the template");
    DBFHandle h = DBFOpen(QFile::encodeName(path).constData(), "rb+");
    if (!h)
        throw std::runtime_error("cannot open the floor's table");
    long long rows = 0;
    while (q.next()) {
        // Records count from 0, so the present number of records is the place of the next one;
        // writing a field there adds the record.
        const int r = DBFGetRecordCount(h);
        for (int i = 0; i < felt::GisDbaseAntall; ++i) {
            // Numeric fields are written as numbers and the rest as Latin-1 text, by the type in
            // the same column table.
            if (felt::GisDbaseKolonner()[i].type == 'N')
                DBFWriteDoubleAttribute(h, r, i, q.value(i).toDouble());
            else
                DBFWriteStringAttribute(h, r, i, q.value(i).toString().toLatin1().constData());
        }
        ++rows;
    }
    // Closing writes the last record and the header with the final count, so it belongs to the
    // floor's time.
    DBFClose(h);
    return rows;
}

// The GIS exports of a selection's two parts: the text files against a bare read written to a
// file, the dBase table against shapelib writing the bare pairs. Every fifth row is an
// encounter of the ring two rows before it.
void gisOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    linkEncounters();
    settle(f);
    const QString be = f.backend();
    const QString ut = QDir(f.path).filePath(QStringLiteral("gis.txt"));
    const QString gulv = QDir(f.path).filePath(QStringLiteral("gulv.txt"));
    long long skrevet = 0, bare = 0;
    Utvalg merkinger, gjenfunn;
    // Both selections end in an open parenthesis, which the order text added by sporring() closes.
    // Together they cover the whole table, split at '4'.
    merkinger.sql = QStringLiteral("Select * from ringingdata where (EUMetalRi < ?");
    merkinger.verdier = {QStringLiteral("4")};
    gjenfunn.sql = QStringLiteral("Select * from ringingdata where (EUMetalRi >= ?");
    gjenfunn.verdier = {QStringLiteral("4")};

    for (const bool gj : {false, true}) {
        const Utvalg &u = gj ? gjenfunn : merkinger;
        // The floor runs the statement of the selection itself. bareWrite binds no values, so the
        // question mark is replaced by the literal '4'.
        const QString sql = u.sporring(QStringLiteral("*"), QLatin1String(GisRekkefolge))
                                .sql.replace(QStringLiteral("?"), QStringLiteral("'4'"));
        const auto [m, fl] = measurePair(
            [&] {
                // A job that didn't succeed gives -1 and so shows as a mismatch.
                const Eksportjobb j = gj ? EksporterGisGjenfunn(u, ut) : EksporterGisMerkinger(u, ut);
                skrevet = j.utfall.ok() ? j.antall : -1;
            },
            [&] { bare = bareWrite(sql, gulv); });
        line(gj ? "GIS text, encounters" : "GIS text, ringings", n, be, m, fl, check(skrevet, bare));
    }

    const QString dbf = QDir(f.path).filePath(QStringLiteral("GIS.DBF"));
    const QString gulvDbf = QDir(f.path).filePath(QStringLiteral("GULV.DBF"));
    // Both write one record for each pair of ringing and encounter. With the linked table each
    // encounter has one ringing, so there are n / 5 of them, less any at the very start of the
    // table.
    const auto [dm, df] = measurePair(
        [&] {
            const Eksportjobb j = EksporterGisDbase(merkinger, gjenfunn, dbf);
            skrevet = j.utfall.ok() ? j.antall : -1;
        },
        [&] { bare = bareDbf(gulvDbf); });
    line("GIS dBase pairs", n, be, dm, df, check(skrevet, bare));
}

// AvstaRet_Ortho against GeographicLib on the same sphere, per call.
void geodesyOps(long long n)
{
    // A fixed seed, so every run of the program measures the same points and results can be
    // compared.
    std::mt19937_64 rnd(20261227);
    std::uniform_int_distribution<int> lat(-89, 89), lon(-179, 179), min(0, 59);
    // Each point is kept in two forms: the program's call takes degrees and minutes in one number,
    // the library decimal degrees.
    struct Par {
        double a1, o1, a2, o2;  // degrees-minutes numbers
        double d1, e1, d2, e2;  // decimal degrees
    };
    const auto dm = [&](int deg, double &dec) {
        // Minus 10 degrees with 30 minutes gives -10.5 in dec and returns -1030. The sign is put
        // on at the end, over degrees and minutes together; adding the minutes to the negative
        // degrees would give -9.5.
        const int m = min(rnd);
        dec = (deg < 0 ? -1 : 1) * (std::abs(deg) + m / 60.0);
        return double((deg < 0 ? -1 : 1) * (std::abs(deg) * 100 + m));
    };
    std::vector<Par> p(n);
    for (auto &x : p) {
        x.a1 = dm(lat(rnd), x.d1);
        x.o1 = dm(lon(rnd), x.e1);
        x.a2 = dm(lat(rnd), x.d2);
        x.o2 = dm(lon(rnd), x.e2);
    }
    // A radius of 6 368 000 metres and a flattening of 0 make the library's ellipsoid a sphere.
    const GeographicLib::Geodesic g(6368000, 0);
    const auto [m, f] = measurePair(
        [&] {
            long long len = 0;
            for (const auto &x : p) {
                // The call gets copies, so the points stay as drawn for the next run whatever it
                // does with its arguments.
                double a1 = x.a1, o1 = x.o1, a2 = x.a2, o2 = x.o2;
                len += AvstaRet_Ortho(a1, o1, a2, o2).size();
            }
            g_sink = g_sink + len;
        },
        [&] {
            double sum = 0;
            for (const auto &x : p) {
                double s12, azi1, azi2;
                g.Inverse(x.d1, x.e1, x.d2, x.e2, s12, azi1, azi2);
                // Both results go into the sum, so the compiler can't leave out the library's
                // calculation.
                sum += s12 + azi1;
            }
            g_sink = g_sink + (long long)sum;
        });
    // How far the rounded distances lie from the reference (untimed).
    int worst = 0;
    for (long long i = 0; i < std::min<long long>(n, 10000); ++i) {
        Par x = p[i];
        const QString r = AvstaRet_Ortho(x.a1, x.o1, x.a2, x.o2);
        double s12, azi1, azi2;
        g.Inverse(p[i].d1, p[i].e1, p[i].d2, p[i].e2, s12, azi1, azi2);
        // The first five characters of the result are the distance in whole kilometres and s12 is
        // in metres. "  111" against 111 320 metres differs by 0.32, which rounds to 0.
        worst = std::max(worst, int(std::lround(std::abs(r.left(5).trimmed().toDouble() - s12 / 1000))));
    }
    // The runs time all n pairs at once, so the time is divided by n for a single call. The peak
    // is that of the whole run.
    line("distance+direction per call", n, QStringLiteral("-"), {m.ms / n, m.peak}, {f.ms / n, f.peak},
         QStringLiteral("max |km - reference| %1").arg(worst));
}

QList<long long> sizes(const QString &arg)
{
    // "10000,,500" gives two numbers, as empty parts are skipped. Entries must be plain numbers,
    // since toLongLong gives 0 for other text.
    QList<long long> out;
    for (const QString &s : arg.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.toLongLong();
    return out;
}

// The statistics of a selection of every row, each against its own statement read bare (the
// same text and values, a forward-only QSqlQuery reading every column as text).
void statsOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    const QString be = f.backend();
    Utvalg u;
    // IDs above 0 take in every row, yet the statement still has a condition and a bound value
    // like any real selection. The parenthesis is left open for the tail.
    u.sql = QStringLiteral("Select * from ringingdata where (ID > ?");
    u.verdier = {0};
    const auto bare = [&](const Sporring &q) { bareRead(cnRingdata, q.sql, q.verdier); };
    // One statistic: kolonner and rekkefolge build the floor's statement and lag runs the
    // program's own. The order given to lag and the one in rekkefolge must be the same, or the two
    // sides would sort differently.
    struct Stat {
        const char *navn;
        QString kolonner, rekkefolge;
        std::function<Tabellrapport()> lag;
    };
    const QString art = QLatin1String(ArtsRekkefolge), dato = QLatin1String(DatoRekkefolge);
    const Stat stats[] = {
        {"species by month", QStringLiteral("EUSpeciesP, EUDate"), art, [&] { return LagManedsfordeling(u, art); }},
        {"species by day", QStringLiteral("EUSpeciesP, EUDate"), dato, [&] { return LagDagsfordeling(u, dato); }},
        {"species by year", QStringLiteral("EUSpeciesP, EUDate"), dato, [&] { return LagArsfordeling(u, dato); }},
        {"species by age", QStringLiteral("EUSpeciesP, EUAgeP"), dato, [&] { return LagAldersfordeling(u, dato); }},
        {"species by hour", QStringLiteral("EUSpeciesP, EUTime"), art,
         [&] { return LagTimesfordeling(u, QStringLiteral("01.01.2000"), art); }},
    };
    for (const Stat &st : stats) {
        long long linjer = 0;
        // Built outside the timing, so the floor is only the reading.
        const Sporring sql = u.sporring(st.kolonner, st.rekkefolge);
        const auto [m, fm] = measurePair([&] { linjer = st.lag().linjer.size(); }, [&] { bare(sql); });
        // A report has its own number of lines, unlike the rows read, so only the lines are shown
        // and nothing is compared.
        line(st.navn, n, be, m, fm, QStringLiteral("%1 lines").arg(linjer));
    }
    long long linjer = 0;
    // The tail begins with the ")" that closes the selection's condition, and the grouping follows
    // after it. The storage does the counting here, so few rows are read.
    const Sporring gruppert =
        u.sporring(QStringLiteral("NOGroup, NOLicense, EUSpeciesP, iif(EUAgeP = '1', 1, 0) as P, count(*) as N"),
                   QStringLiteral(") group by NOGroup, NOLicense, EUSpeciesP, iif(EUAgeP = '1', 1, 0)"));
    const auto [m, fm] = measurePair([&] { linjer = LagMerkingsoversikt(u).linjer.size(); }, [&] { bare(gruppert); });
    line("ringing overview", n, be, m, fm, QStringLiteral("%1 lines").arg(linjer));
}

// The year quick menu's jobs: the annual report of one holder and the box totals over the record
// table, and the year's TBE file; each against its statements run bare, the file unformatted.
void yearOps(bool server, long long n, long long aarsrader)
{
    const int aar = 2000;
    {
        // The block ends this folder's life before the second one starts; the connections are
        // global, so only one folder can be open at a time.
        Folder f(server);
        f.start();
        loadRingingData(f, n);
        // The report lists one holder's rings, so the stock is loaded as well, but with at most
        // 100 000 rows however large the record table is.
        loadRings(f, std::min(n, 100000LL));
        const QString be = f.backend();
        const QString ut = QDir(f.path).filePath(QStringLiteral("rapport.txt"));
        const QString gulv = QDir(f.path).filePath(QStringLiteral("gulv.txt"));
        const QString kode = QStringLiteral("1001");
        long long linjer = 0, bare = 0;
        const auto [am, af] = measurePair(
            [&] {
                QFile fil(ut);
                if (!fil.open(QIODevice::WriteOnly))
                    throw std::runtime_error("cannot write the report");
                SkrivAarsrapport(fil, kode, aar, QStringLiteral("01.01.2001"));
                // Closed before linesOf opens the same path, or lines still in the buffer would be
                // missing from the count.
                fil.close();
                linjer = linesOf(ut);
            },
            [&] {
                QFile fil(gulv);
                if (!fil.open(QIODevice::WriteOnly))
                    throw std::runtime_error("cannot write the floor's file");
                // Three reads in one file: the holder's rings in stock, then the year's ringings
                // and encounters, where "<" and ">=" are set into the same text in turn.
                bare = bareRows(QStringLiteral("Select NoInst, NoSerie, NoNumber from rings where NOLicenseCode = ? "
                                               "order by NoNumber, NoInst"),
                                {kode}, fil);
                for (const char *slag : {"<", ">="})
                    bare += bareRows(QStringLiteral("Select EUScheme, EUIdentnum, EUSpeciesP, EUAgeP from RingingData "
                                                    "where NOLicense = ? and year(EUDate) = ? and EUMetalRi %1 '4' "
                                                    "order by EUScheme, EUIdentnum, ID")
                                         .arg(QLatin1String(slag)),
                                     {kode, aar}, fil);
            });
        line("annual report", n, be, am, af, QStringLiteral("%1 lines, floor %2 rows").arg(linjer).arg(bare));

        const char *grenser[] = {"BreddeFra", "BreddeTil", "LengdeFra", "LengdeTil"};
        // One row for each box: latitude from and to, then longitude from and to, as numbers of
        // degrees, minutes and seconds. In "+581000+0101000" the parts are 581000 and 101000,
        // which fall in the first box.
        const int verdier[4][4] = {{580000, 600000, 100000, 150000},
                                   {600000, 620000, 150000, 200000},
                                   {620000, 640000, 200000, 250000},
                                   {640000, 690000, 250000, 300000}};
        for (int b = 0; b < 4; ++b)
            for (int g = 0; g < 4; ++g)
                settings::setValue(settings::ruteKey(b + 1, grenser[g]), verdier[b][g]);
        // Read back after the four boxes have been stored, so the program's count and the floor
        // use the same limits.
        const QList<Koordinatrute> ruter = Koordinatruter();
        long long talt = 0, bareTalt = 0;
        const auto [rm, rf] = measurePair(
            [&] {
                // The sum is set to 0 in each call, or the runs would add up and the check would
                // compare multiples.
                talt = 0;
                for (const Koordinatrute &r : ruter)
                    talt += TellRute(aar, r);
            },
            [&] {
                bareTalt = 0;
                for (const Koordinatrute &r : ruter) {
                    QSqlQuery q(cnRingdata.database());
                    q.setForwardOnly(true);
                    // mid(…, 2, 6) takes the latitude's digits after the sign and mid(…, 9, 7) the
                    // longitude's after the second sign. Both ends of each interval are included.
                    q.prepare(QStringLiteral(
                        "Select count(*) as Total from ringingdata where year(EUDate) = ? and val(EUMetalRi) < 4 and "
                        "val(mid(EUCoordinates, 2, 6)) >= ? and val(mid(EUCoordinates, 2, 6)) <= ? and "
                        "val(mid(EUCoordinates, 9, 7)) >= ? and val(mid(EUCoordinates, 9, 7)) <= ?"));
                    for (const QVariant &v : QVariantList{aar, double(r.breddeFra), double(r.breddeTil),
                                                          double(r.lengdeFra), double(r.lengdeTil)})
                        q.addBindValue(v);
                    if (!q.exec() || !q.next())
                        throw std::runtime_error("bare count failed");
                    bareTalt += q.value(0).toLongLong();
                }
            });
        line("box totals", n, be, rm, rf, check(talt, bareTalt));
    }
    {
        // Every row in the year, none reported.
        Folder f(server);
        f.start();
        loadRingingData(f, aarsrader);
        {
            db::Transaction t(cnRingdata);
            // Only the year is exchanged: 1995-03-04 becomes 2000-03-04. As 2000 is a leap year,
            // 29 February stays a valid date.
            cnRingdata.Execute(
                QStringLiteral("UPDATE RingingData SET EUDate = '2000' || substr(EUDate, 5), NOReported = 'X'"));
            t.commit();
        }
        settle(f);
        const QString be = f.backend();
        const QString ut = QDir(f.path).filePath(QStringLiteral("aar.TBE"));
        const QString gulv = QDir(f.path).filePath(QStringLiteral("gulv.txt"));
        Aarsfilhjelp h;
        // Answers the job's questions without a person. The one about the ringings gets No; other
        // yes/no questions get Yes and the rest OK. The test is on how the question begins, so it
        // follows the program's wording.
        h.spor = [](const QString &tekst, int knapper) -> int {
            if (tekst.startsWith(QStringLiteral("Skal merkingene")))
                return msg::vbNo;
            return (knapper & 0xF) == msg::vbYesNo ? int(msg::vbYes) : int(msg::vbOK);
        };
        // The remaining answers are fixed too: a ready file name, no connection, and a path inside
        // the folder, so nothing leaves it.
        h.velgAvsenderFilnavn = [] { return std::optional<QString>(QStringLiteral("20000101000000_1001")); };
        h.tilkoblet = [] { return false; };
        h.lagreSom = [&ut](const QString &) { return std::optional<QString>(ut); };
        long long skrevet = 0, bare = 0;
        const auto [tm, tf] = measurePair(
            [&] {
                const TBEJobbresultat r = SkrivAarsfil(aar, true, true, h);
                // The lines are counted in the file itself and compared with the rows of the
                // program's own statement, which the floor runs bare.
                skrevet = r.utfall == Jobbutfall::skrevet ? linesOf(ut) : -1;
            },
            [&] {
                QFile fil(gulv);
                if (!fil.open(QIODevice::WriteOnly))
                    throw std::runtime_error("cannot write the floor's file");
                bare = bareRows(AarsfilSql(true, true, false), {aar}, fil);
            });
        line("year TBE file", aarsrader, be, tm, tf, check(skrevet, bare));
    }
}

// A station at one locality: every 20th row moved there, on its eight nets, dated over the last
// 1000 days up to today; each net open 05:00-12:00 every day, and open since 05:00 today. A day's
// catch statistics and the recent-birds list against their statements read bare.
void stationOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    const QString be = f.backend();
    const QString linje = QStringLiteral("Fuglestasjonen +590600+0102300 0 NO07");
    // The program's own function takes the coordinates from the locality line, so the rows moved
    // below carry exactly the text the statistics look for.
    const QString koord = KoordinaterFraLokalitetslinje(linje);
    const QDate idag = QDate::currentDate();
    {
        db::Transaction t(cnRingdata);
        // The coordinates are bound first and the date second, as their question marks come in
        // that order. Row 20 goes one day back and row 40 two days back; after 1000 such rows the
        // days start again from today.
        cnRingdata.Execute(
            QStringLiteral("UPDATE RingingData SET EUCoordinates = ?, NOCatchingsite = 'Nett ' || CAST(ID %% 8 + 1 "
                           "AS TEXT), EUDate = %1 WHERE ID %% 20 = 0")
                .arg(server
                         ? QStringLiteral("to_char(CAST(? AS DATE) - CAST((ID / 20) % 1000 AS INTEGER), 'YYYY-MM-DD')")
                         : QStringLiteral("date(?, '-' || ((ID / 20) % 1000) || ' days')"))
                .replace(QStringLiteral("%%"), QStringLiteral("%")),
            {koord, idag.toString(Qt::ISODate)});
        t.commit();
    }
    settle(f);
    // The new locality's ID ties the nets and their periods to it, so it has to be made before
    // they are.
    const int id = LeggTilStasjonslokalitet(linje, QString(), true).id;
    QList<QVariantList> plasser, perioder;
    for (int p = 1; p <= 8; ++p) {
        const QString navn = QStringLiteral("Nett %1").arg(p);
        plasser << QVariantList{id, navn, QStringLiteral("Mistnett"), QStringLiteral("12"), QStringLiteral("2,5")};
        for (int d = 0; d < 1000; ++d) {
            // Gives 1000 periods for each net, 8000 in all. For today the closing time is a null
            // value of text type, which is stored as NULL and leaves the period open.
            const QDate dag = idag.addDays(-d);
            perioder << QVariantList{id, navn, LagretTid(QDateTime(dag, QTime(5, 0))),
                                     d == 0 ? QVariant(QMetaType(QMetaType::QString))
                                            : QVariant(LagretTid(QDateTime(dag, QTime(12, 0))))};
        }
    }
    // All rows go in by one call for each table and are loaded once, before any timing.
    cnStasjoner.ExecuteMany(QStringLiteral("Insert into Fangstplasser (Fangstlokalitet, Fangstplass, Fangstredskap, "
                                           "Lengde_Nett, Høyde_Nett) values (?, ?, ?, ?, ?)"),
                            plasser);
    cnStasjoner.ExecuteMany(QStringLiteral("Insert into Fangstperioder (Fangstlokalitet, Fangstplass, Åpnet, Lukket) "
                                           "values (?, ?, ?, ?)"),
                            perioder);
    const auto bare = bareRead;
    const QString dag = idag.toString(QStringLiteral("dd.MM.yyyy"));
    long long linjer = 0;
    const auto [m, fm] = measurePair(
        [&] {
            // The day is the fixed idag, but the time of day is taken in each call, since today's
            // periods are still open and their length depends on it.
            linjer = LagFangstStatistikk(dag, id, linje, QDateTime::currentDateTime(), QStringLiteral("NOR"),
                                         QStringLiteral(","))
                         .linjer.size();
        },
        [&] {
            // Four plain reads: nets, periods, the count for each net and the day's birds. The day
            // is taken as from today up to but not including tomorrow; ISO dates sort as text in
            // the order of time.
            bare(cnStasjoner, QStringLiteral("Select Fangstplass from Fangstplasser where Fangstlokalitet = ?"), {id});
            bare(cnStasjoner,
                 QStringLiteral("Select Fangstplass, Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ?"),
                 {id});
            bare(cnRingdata,
                 QStringLiteral("Select NOCatchingsite, count(*) from RingingData where EUCoordinates = ? "
                                "group by NOCatchingsite"),
                 {koord});
            bare(cnRingdata,
                 QStringLiteral("Select EUSpeciesP, EUAgeP, NOCatchingsite, EUDate, EUTime from RingingData "
                                "where EUCoordinates = ? and EUDate >= ? and EUDate < ?"),
                 {koord, idag.toString(Qt::ISODate), idag.addDays(1).toString(Qt::ISODate)});
        });
    line("station catch statistics (day)", n, be, m, fm, QStringLiteral("%1 lines").arg(linjer));
    long long rader = 0;
    // The floor reads the locality's birds from seven days ago onwards, the newest ID first.
    const auto [m2, fm2] = measurePair(
        [&] { rader = SisteFuglerListe(koord, idag, QStringLiteral("NOR")).size(); },
        [&] {
            bare(cnRingdata,
                 QStringLiteral("Select ID, EUTime, EUScheme, EUIdentnum, EUMetalRi, EUSpeciesP, EUSexP, EUAgeP "
                                "from RingingData where EUCoordinates = ? and EUDate >= ? order by ID desc"),
                 {koord, idag.addDays(-7).toString(Qt::ISODate)});
        });
    line("station recent birds", n, be, m2, fm2, QStringLiteral("%1 rows").arg(rader));
}

void usage()
{
    // Shown for --help and for an unknown option; keep it in step with the options read in main.
    std::puts(
        "tjbench [--sizes 10000,100000,1000000] [--rows 100000,1000000] [--lines 10000,100000]\n"
        "        [--backends sqlite,pg] [--runs 3] [--pairs 1000000]\n"
        "        [--only stock,records,work,exports,stats,start,geodesy,year,station,gis,centre] [--yearfile 100000]\n"
        "        [--work import,export,save,search] [--dir DIR]\n"
        "PostgreSQL is used when TJ_TEST_PG is set (scripts/pg-cluster.sh).");
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<long long> stock{10000, 100000, 1000000}, rows{100000, 1000000};
    QStringList backends{QStringLiteral("sqlite"), QStringLiteral("pg")};
    QList<long long> lines{10000, 100000};
    // The default set doesn't contain "gis", which runs only when --only names it. Naming any
    // group replaces this whole list.
    QStringList only{QStringLiteral("stock"),   QStringLiteral("records"), QStringLiteral("work"),
                     QStringLiteral("exports"), QStringLiteral("stats"),   QStringLiteral("start"),
                     QStringLiteral("geodesy"), QStringLiteral("year"),    QStringLiteral("station"),
                     QStringLiteral("centre")};
    long long pairs = 1000000;
    long long aarsfil = 100000;
    QString dir = QDir::tempPath();
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        // The next argument, or an empty text at the end of the line. In the branches below the
        // comma joins the assignment and the step past that value into one statement; an option
        // without a value would leave that step out.
        const QString v = i + 1 < a.size() ? a[i + 1] : QString();
        if (a[i] == QLatin1String("--sizes"))
            stock = sizes(v), ++i;
        else if (a[i] == QLatin1String("--rows"))
            rows = sizes(v), ++i;
        else if (a[i] == QLatin1String("--lines"))
            lines = sizes(v), ++i;
        else if (a[i] == QLatin1String("--backends"))
            backends = v.split(QLatin1Char(','), Qt::SkipEmptyParts), ++i;
        else if (a[i] == QLatin1String("--runs"))
            g_runs = std::max(1, v.toInt()), ++i;
        else if (a[i] == QLatin1String("--pairs"))
            pairs = std::max(1LL, v.toLongLong()), ++i;
        else if (a[i] == QLatin1String("--only"))
            only = v.split(QLatin1Char(','), Qt::SkipEmptyParts), ++i;
        else if (a[i] == QLatin1String("--work"))
            g_work = v.split(QLatin1Char(','), Qt::SkipEmptyParts), ++i;
        else if (a[i] == QLatin1String("--yearfile"))
            aarsfil = std::max(1LL, v.toLongLong()), ++i;
        else if (a[i] == QLatin1String("--dir"))
            dir = v, ++i;
        else {
            // Anything not recognised ends the run before a folder is made, with 2 for a wrong
            // option and 0 when help was asked for.
            usage();
            return a[i] == QLatin1String("--help") ? 0 : 2;
        }
    }
    if (backends.contains(QLatin1String("pg")) && qEnvironmentVariable("TJ_TEST_PG").isEmpty()) {
        // Not an error: the rest runs on SQLite alone, and the message goes to stderr, so the
        // table on stdout stays clear of it.
        std::fprintf(stderr, "TJ_TEST_PG is not set: PostgreSQL left out\n");
        backends.removeAll(QStringLiteral("pg"));
    }
    // Batch mode: no question is asked, the log lines go to the folder's log file.
    QTemporaryDir root(QDir(dir).filePath(QStringLiteral("tjbench-XXXXXX")));
    // Without its root every folder's path would be empty, and removing it would remove the
    // current directory.
    if (!root.isValid()) {
        std::fprintf(stderr, "tjbench: cannot make a folder in %s\n", qPrintable(QDir(dir).absolutePath()));
        return 2;
    }
    // Set before any Folder is made. The directory removes itself when main returns.
    g_root = &root;
    std::printf("tjbench: median of %d runs; peak MB = process VmHWM during the run (reset before each run)\n", g_runs);
    header();
    try {
        // Each backend runs its groups in a fixed order, whatever order --only gives, and each
        // size gets a new folder of its own.
        for (const QString &b : backends) {
            const bool server = b == QLatin1String("pg");
            if (only.contains(QLatin1String("start")))
                startOps(server);
            if (only.contains(QLatin1String("stock")))
                for (long long n : stock)
                    stockOps(server, n);
            if (only.contains(QLatin1String("records")))
                for (long long n : rows)
                    recordOps(server, n);
            if (only.contains(QLatin1String("exports")))
                for (long long n : rows)
                    exportOps(server, n);
            if (only.contains(QLatin1String("work")))
                for (long long n : rows)
                    workOps(server, n, lines);
            if (only.contains(QLatin1String("stats")))
                for (long long n : rows)
                    statsOps(server, n);
            if (only.contains(QLatin1String("year")))
                for (long long n : rows)
                    yearOps(server, n, aarsfil);
            if (only.contains(QLatin1String("station")))
                for (long long n : rows)
                    stationOps(server, n);
            if (only.contains(QLatin1String("centre")))
                for (long long n : rows)
                    centreOps(server, n);
        }
        // Uses no database, so it runs once and not for each backend.
        if (only.contains(QLatin1String("geodesy")))
            geodesyOps(pairs);
        for (const QString &b : backends)
            if (only.contains(QLatin1String("gis")))
                for (long long n : rows)
                    gisOps(b == QLatin1String("pg"), n);
    } catch (const db::DbError &e) {
        // The first error ends the whole run, and later groups are not started. By now the folder
        // in use has been destroyed on the way out, with its databases dropped, and the rows
        // already printed stand.
        std::fprintf(stderr, "database error %d: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
