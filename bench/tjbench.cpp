// tjbench: the core's operations on large stocks and record tables, each timed against its floor
// (the least the storage or a reference library needs for the same result), on SQLite and on
// PostgreSQL. See docs/benchmark.md.
#include "Floor.h"

#include "app/Oppstart.h"
#include "app/ProgramFolder.h"
#include "common/Globals.h"
#include "common/Settings.h"
#include "places/Geodesi.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"
#include "rings/Ringbeholdning.h"
#include "rings/Ringoversikt.h"
#include "toolbox/Gruppeendring.h"
#include "toolbox/Sokeuttrykk.h"

#include <GeographicLib/Geodesic.hpp>
#include <QCoreApplication>
#include <QDir>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

using namespace tj;

namespace {

int g_runs = 3;
volatile long long g_sink = 0;  // keeps the reads from being optimised away

double nowMs()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Peak resident memory of the process (VmHWM, kB); the peak is reset before each timed run, so
// it is the peak of that run (the data the process already holds included).
long peakKb()
{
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
    std::ofstream f("/proc/self/clear_refs");
    f << "5";
}

struct Mal {
    double ms = 0;
    long peak = 0;
};

// The operation and its floor, run by turns so that a drift (caches, the server's own work)
// does not favour either.
std::pair<Mal, Mal> measurePair(const std::function<void()> &op, const std::function<void()> &floor,
                                const std::function<void()> &before = {}, const std::function<void()> &after = {})
{
    std::vector<double> t[2];
    long peak[2] = {0, 0};
    for (int i = 0; i < g_runs; ++i) {
        for (int k = 0; k < 2; ++k) {
            if (before)
                before();
            resetPeak();
            const double a = nowMs();
            (k == 0 ? op : floor)();
            t[k].push_back(nowMs() - a);
            peak[k] = std::max(peak[k], peakKb());
            if (after)
                after();
        }
    }
    for (auto &v : t)
        std::sort(v.begin(), v.end());
    return {{t[0][t[0].size() / 2], peak[0]}, {t[1][t[1].size() / 2], peak[1]}};
}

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
    std::printf("%-34s %9s %-7s %11s %11s %7s %9s %9s  %s\n", "operation", "size", "backend", "time", "floor", "ratio",
                "peak MB", "floor MB", "check");
    std::fflush(stdout);
}

void line(const char *op, long long size, const QString &backend, const Mal &m, const Mal &f, const QString &check)
{
    std::printf("%-34s %9lld %-7s %11s %11s %7.2f %9.1f %9.1f  %s\n", op, size, qPrintable(backend),
                qPrintable(tid(m.ms)), qPrintable(tid(f.ms)), f.ms > 0 ? m.ms / f.ms : 0.0, m.peak / 1024.0,
                f.peak / 1024.0, qPrintable(check));
    std::fflush(stdout);
}

QString check(long long a, long long b)
{
    return a == b ? QStringLiteral("ok (%1)").arg(a) : QStringLiteral("MISMATCH %1 vs %2").arg(a).arg(b);
}

// ---- Backends and program folders -----------------------------------------------------------

db::ServerLogin pgLogin() { return db::ServerLogin::fromKeywords(qEnvironmentVariable("TJ_TEST_PG")); }

QTemporaryDir *g_root = nullptr;
int g_folders = 0;

// A program folder as the program's first start makes it (on the server: settings naming new
// databases, which the first opening makes and fills).
struct Folder {
    bool server = false;
    QString path;
    QStringList databases;

    explicit Folder(bool onServer) : server(onServer)
    {
        path = g_root->filePath(QStringLiteral("f%1").arg(++g_folders));
        QDir().mkpath(path);
        if (server) {
            settings::open(path);
            const db::ServerLogin l = pgLogin();
            settings::setValue(QLatin1String(settings::ServerVert), l.host);
            settings::setValue(QLatin1String(settings::ServerPort), l.port);
            settings::setValue(QLatin1String(settings::ServerBruker), l.user);
            settings::setValue(QLatin1String(settings::ServerPassord), l.password);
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
        stop();
        if (server) {
            try {
                db::Connection a = db::Connection::openPostgres(pgLogin(), QStringLiteral("postgres"),
                                                                QStringLiteral("tjbench_admin"));
                for (const QString &d : databases)
                    a.Execute(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(d));
                a.Close();
            } catch (const db::DbError &) {
            }
        }
        QDir(path).removeRecursively();
        NullstillGlobaler();
    }
    bench::Floor floor() const
    {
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
    const QString inner =
        QStringLiteral("SELECT I, I % 8 AS gr, (I / 8) + ((I / 8) / 50) * 2 + ((I / 8) / 50) % 3 AS num, "
                       "((I / 8) / 50) % 12 AS holder FROM ") +
        genFrom(server, n);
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
    return QStringLiteral("SELECT I, holder, inst, serie, pre || substr('..........', 1, 10 - length(pre) - "
                          "length(d)) || d AS ring FROM (") +
           mid + QStringLiteral(") b");
}

// After the bulk load: statistics, and the rows where a reader finds them (SQLite: out of the
// write-ahead log; the server: visibility hints set), so the first timed run does not pay for it.
void settle(const Folder &f)
{
    bench::Floor fl = f.floor();
    fl.exec(f.server ? "VACUUM ANALYZE" : "PRAGMA wal_checkpoint(TRUNCATE); ANALYZE");
}

void loadRings(const Folder &f, long long n)
{
    db::Transaction t(cnRingdata);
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
    Folder f(server);
    f.start();
    loadRings(f, n);
    bench::Floor fl = f.floor();
    const QString be = f.backend();

    // Opening the overview.
    long long runs = 0, floorRuns = 0;
    const auto [m, fm] = measurePair([&] { runs = LesBeholdning(Beholdningsfilter{}).runs.size(); },
                                     [&] { floorRuns = fl.countRuns(); });
    line("ring stock opening (LesBeholdning)", n, be, m, fm, check(runs, floorRuns));

    // A new series of 10 000 rings.
    const std::string newRange = "NoInst = 'ZAN' AND NoSerie = 'JA' AND NoNumber BETWEEN 'JA..500000' AND 'JA..509999'";
    const auto undoNew = [&] { fl.exec("DELETE FROM rings WHERE " + newRange); };
    long long written = 0, floorWritten = 0;
    const std::string ins = (genWith(server, 10000) +
                             QStringLiteral("INSERT INTO rings (NoInst, NoSerie, NoNumber, NoDate, NoLicenseCode) "
                                            "SELECT 'ZAN', 'JA', 'JA..' || CAST(500000 + I AS TEXT), '2026-12-27', "
                                            "'9999' FROM ") +
                             genFrom(server, 10000))
                                .toStdString();
    const auto [nm, nf] = measurePair(
        [&] {
            if (!SjekkNySerie(QStringLiteral("JA500000"), QStringLiteral("JA509999")).isEmpty())
                throw std::runtime_error("series refused");
            written = LagreNySerie(QStringLiteral("ZAN"), QStringLiteral("JA500000"), QStringLiteral("JA509999"),
                                   QStringLiteral("Bench Mottaker [9999]"));
        },
        [&] { floorWritten = fl.exec(ins); }, {}, undoNew);
    line("new series 10000 (LagreNySerie)", n, be, nm, nf, check(written, floorWritten));

    // Strike and transfer of a range; the rows are kept aside and put back after each run.
    const std::string keep = std::string("CREATE TABLE bench_keep AS SELECT * FROM rings WHERE ") + kRange;
    const auto putBack = [&] {
        fl.exec(std::string("DELETE FROM rings WHERE ") + kRange);
        fl.exec("INSERT INTO rings SELECT * FROM bench_keep");
        fl.exec("DROP TABLE bench_keep");
    };
    Ringserielinje run = DelRingserielinje(QStringLiteral("ZAN JA10000 - JA99999"));
    long long struck = 0, floorStruck = 0;
    const auto [sm, sf] =
        measurePair([&] { struck = FjernRinger(run, QStringLiteral("JA10100"), QStringLiteral("JA11099"), QString()); },
                    [&] { floorStruck = fl.exec(std::string("DELETE FROM rings WHERE ") + kRange); },
                    [&] { fl.exec(keep); }, putBack);
    line("strike range (FjernRinger)", n, be, sm, sf, check(struck, floorStruck));

    Overforing o;
    o.run = run;
    o.start = QStringLiteral("JA10100");
    o.antall = QStringLiteral("1000");
    o.mottaker = QStringLiteral("Bench Mottaker [9999]");
    long long moved = 0, floorMoved = 0;
    const auto [om, of] = measurePair(
        [&] { moved = Overfor(o); },
        [&] { floorMoved = fl.exec(std::string("UPDATE rings SET NoLicenseCode = '9999' WHERE ") + kRange); },
        [&] { fl.exec(keep); }, putBack);
    line("transfer range (Overfor)", n, be, om, of, check(moved, floorMoved));
}

const QString kStreamSql = QStringLiteral("SELECT EUScheme, EUIdentnum, EUDate, EUCoordinates FROM RingingData");

// The bare query the program's readers are compared with.
long long bareQuery()
{
    QSqlQuery q(cnRingdata.database());
    q.setForwardOnly(true);
    if (!q.exec(kStreamSql))
        throw std::runtime_error("bare query failed");
    long long rows = 0, len = 0;
    while (q.next()) {
        ++rows;
        for (int i = 0; i < 4; ++i)
            len += q.value(i).toString().size();
    }
    g_sink = g_sink + len;
    return rows;
}

void recordOps(bool server, long long n)
{
    Folder f(server);
    f.start();
    loadRingingData(f, n);
    const QString be = f.backend();
    long long rows = 0, bare = 0;
    const auto strom = [&] {
        db::Strom s(cnRingdata, kStreamSql);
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
    const auto sok = [&] {
        const Sokeoversettelse o =
            OversettSok(QStringLiteral("Art =  'x [10020]' og År > '[2005]' "), true, false, false);
        treff = LesUtvalg(o.utvalg)->ider.size();
    };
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
    lisens.sql = QStringLiteral("Select * from ringingdata where (") + Artsvilkar(true, true, true) +
                 QStringLiteral(") and (NOLicense like ?");
    lisens.verdier = {QStringLiteral("1001")};
    long long endret = 0, golvEndret = 0;
    const auto gruppe = [&] {
        endret = LagreGruppeendring(lisens, {QStringLiteral("Kjønn"), QStringLiteral("F"), QString()}, [] {
                     return int(msg::vbNo);
                 }).endret;
    };
    const auto bar = [&] {
        golvEndret =
            cnRingdata.Execute(QStringLiteral("UPDATE RingingData SET EUSexP = 'F' WHERE NOLicense LIKE '1001'"));
    };
    const auto [gm, gf] = measurePair(gruppe, bar);
    line("group edit (LagreGruppeendring)", n, be, gm, gf, check(endret, golvEndret));
}

// First start (the databases made and filled) against a warm start (the same opened again).
void startOps(bool server)
{
    std::vector<double> cold, warm;
    long coldPeak = 0, warmPeak = 0;
    for (int i = 0; i < g_runs; ++i) {
        Folder f(server);
        resetPeak();
        double a = nowMs();
        f.start();
        cold.push_back(nowMs() - a);
        coldPeak = std::max(coldPeak, peakKb());
        f.stop();
        resetPeak();
        a = nowMs();
        f.start();
        warm.push_back(nowMs() - a);
        warmPeak = std::max(warmPeak, peakKb());
    }
    std::sort(cold.begin(), cold.end());
    std::sort(warm.begin(), warm.end());
    line("first start vs warm start", app::Databasenavn().size() - 1, server ? "pg" : "sqlite",
         {cold[cold.size() / 2], coldPeak}, {warm[warm.size() / 2], warmPeak}, QStringLiteral("floor = warm start"));
}

// AvstaRet_Ortho against GeographicLib on the same sphere, per call.
void geodesyOps(long long n)
{
    std::mt19937_64 rnd(20261227);
    std::uniform_int_distribution<int> lat(-89, 89), lon(-179, 179), min(0, 59);
    struct Par {
        double a1, o1, a2, o2;  // degrees-minutes numbers
        double d1, e1, d2, e2;  // decimal degrees
    };
    const auto dm = [&](int deg, double &dec) {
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
    const GeographicLib::Geodesic g(6368000, 0);
    const auto [m, f] = measurePair(
        [&] {
            long long len = 0;
            for (const auto &x : p) {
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
        worst = std::max(worst, int(std::lround(std::abs(r.left(5).trimmed().toDouble() - s12 / 1000))));
    }
    line("distance+direction per call", n, QStringLiteral("-"), {m.ms / n, m.peak}, {f.ms / n, f.peak},
         QStringLiteral("max |km - reference| %1").arg(worst));
}

QList<long long> sizes(const QString &arg)
{
    QList<long long> out;
    for (const QString &s : arg.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << s.toLongLong();
    return out;
}

void usage()
{
    std::puts("tjbench [--sizes 10000,100000,1000000] [--rows 100000,1000000] [--backends sqlite,pg]\n"
              "        [--runs 3] [--pairs 1000000] [--only stock,records,start,geodesy] [--dir DIR]\n"
              "PostgreSQL is used when TJ_TEST_PG is set (scripts/pg-cluster.sh).");
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QList<long long> stock{10000, 100000, 1000000}, rows{100000, 1000000};
    QStringList backends{QStringLiteral("sqlite"), QStringLiteral("pg")};
    QStringList only{QStringLiteral("stock"), QStringLiteral("records"), QStringLiteral("start"),
                     QStringLiteral("geodesy")};
    long long pairs = 1000000;
    QString dir = QDir::tempPath();
    const QStringList a = app.arguments();
    for (int i = 1; i < a.size(); ++i) {
        const QString v = i + 1 < a.size() ? a[i + 1] : QString();
        if (a[i] == QLatin1String("--sizes"))
            stock = sizes(v), ++i;
        else if (a[i] == QLatin1String("--rows"))
            rows = sizes(v), ++i;
        else if (a[i] == QLatin1String("--backends"))
            backends = v.split(QLatin1Char(','), Qt::SkipEmptyParts), ++i;
        else if (a[i] == QLatin1String("--runs"))
            g_runs = std::max(1, v.toInt()), ++i;
        else if (a[i] == QLatin1String("--pairs"))
            pairs = std::max(1LL, v.toLongLong()), ++i;
        else if (a[i] == QLatin1String("--only"))
            only = v.split(QLatin1Char(','), Qt::SkipEmptyParts), ++i;
        else if (a[i] == QLatin1String("--dir"))
            dir = v, ++i;
        else {
            usage();
            return a[i] == QLatin1String("--help") ? 0 : 2;
        }
    }
    if (backends.contains(QLatin1String("pg")) && qEnvironmentVariable("TJ_TEST_PG").isEmpty()) {
        std::fprintf(stderr, "TJ_TEST_PG is not set: PostgreSQL left out\n");
        backends.removeAll(QStringLiteral("pg"));
    }
    // Batch mode: no question is asked, the log lines go to the folder's log file.
    QTemporaryDir root(QDir(dir).filePath(QStringLiteral("tjbench-XXXXXX")));
    g_root = &root;
    std::printf("tjbench: median of %d runs; peak MB = process VmHWM during the run (reset before each run)\n", g_runs);
    header();
    try {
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
        }
        if (only.contains(QLatin1String("geodesy")))
            geodesyOps(pairs);
    } catch (const db::DbError &e) {
        std::fprintf(stderr, "database error %d: %s\n", e.number(), qPrintable(e.description()));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "error: %s\n", e.what());
        return 1;
    }
    return 0;
}
