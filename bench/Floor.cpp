#include "Floor.h"

#include <cstdlib>
#include <cstring>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdexcept>

namespace tj::bench {

Floor Floor::sqlite(const std::string &file)
{
    Floor f;
    if (sqlite3_open_v2(file.c_str(), &f.m_lite, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("sqlite3_open " + file);
    sqlite3_busy_timeout(f.m_lite, 5000);
    return f;
}

Floor Floor::postgres(const std::string &conninfo)
{
    Floor f;
    f.m_pg = PQconnectdb(conninfo.c_str());
    if (PQstatus(f.m_pg) != CONNECTION_OK)
        throw std::runtime_error(std::string("PQconnectdb: ") + PQerrorMessage(f.m_pg));
    return f;
}

Floor::Floor(Floor &&o) noexcept : m_lite(o.m_lite), m_pg(o.m_pg)
{
    o.m_lite = nullptr;
    o.m_pg = nullptr;
}

Floor::~Floor()
{
    if (m_lite)
        sqlite3_close(m_lite);
    if (m_pg)
        PQfinish(m_pg);
}

long long Floor::exec(const std::string &sql)
{
    if (m_lite) {
        char *err = nullptr;
        if (sqlite3_exec(m_lite, sql.c_str(), nullptr, nullptr, &err) != SQLITE_OK) {
            const std::string e = err ? err : "?";
            sqlite3_free(err);
            throw std::runtime_error("sqlite3: " + e + " in " + sql);
        }
        return sqlite3_changes64(m_lite);
    }
    PGresult *r = PQexec(m_pg, sql.c_str());
    const auto st = PQresultStatus(r);
    const std::string e = PQresultErrorMessage(r);
    const long long n = std::atoll(PQcmdTuples(r));
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error("libpq: " + e + " in " + sql);
    return n;
}

long long Floor::countRuns()
{
    static const char *sql = "SELECT NoInst, NoSerie, NoNumber FROM rings ORDER BY NoInst, NoNumber";
    RunCounter c;
    if (m_lite) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_lite, sql, -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_lite));
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto t = [&](int i) {
                const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
                return p ? p : "";
            };
            c.row(t(0), t(1), t(2));
        }
        sqlite3_finalize(st);
        return c.runs();
    }
    // Row by row, as a forward-only read would: the whole result is never held.
    if (!PQsendQuery(m_pg, sql) || !PQsetSingleRowMode(m_pg))
        throw std::runtime_error(PQerrorMessage(m_pg));
    while (PGresult *r = PQgetResult(m_pg)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE)
            c.row(PQgetvalue(r, 0, 0), PQgetvalue(r, 0, 1), PQgetvalue(r, 0, 2));
        else if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            const std::string e = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(e);
        }
        PQclear(r);
    }
    return c.runs();
}

void RunCounter::row(const char *inst, const char *serie, const char *n)
{
    // Series: up to the last character that is neither digit nor dot; without one, the first digit.
    const std::size_t len = std::strlen(n);
    std::ptrdiff_t p = -1;
    std::ptrdiff_t lastNonDigit = -1;
    for (std::size_t i = 0; i < len; ++i) {
        if (n[i] < '0' || n[i] > '9') {
            lastNonDigit = std::ptrdiff_t(i);
            if (n[i] != '.')
                p = std::ptrdiff_t(i);
        }
    }
    const char *digits = n + lastNonDigit + 1;
    const long long v = std::strtoll(digits, nullptr, 10);
    if (m_runs > 0 && m_inst == inst && m_serie == serie && v == m_prev + 1) {
        ++m_prev;
        return;
    }
    ++m_runs;
    m_inst = inst;
    m_serie = p >= 0 ? std::string(n, std::size_t(p + 1)) : std::string(digits, *digits ? 1 : 0);
    m_prev = v;
}

}  // namespace tj::bench
