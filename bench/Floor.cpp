/*
 * Runs SQL straight through the sqlite3 C API or libpq. A Floor owns one open handle, m_lite or
 * m_pg, set by sqlite() or postgres(), and its methods choose their branch by whether m_lite is
 * set. Commands go through exec, which loadLines also uses for BEGIN and COMMIT and exportRows for
 * its closing statement. Reads on the server run in single-row mode and fetch results until libpq
 * returns null, since the connection takes no new query before that. countRuns hands its rows in
 * order to a RunCounter, which compares each one with the row before.
 */
#include "Floor.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <libpq-fe.h>
#include <sqlite3.h>
#include <stdexcept>

namespace tj::bench {

Floor Floor::sqlite(const std::string &file)
{
    Floor f;
    // SQLITE_OPEN_CREATE is not given, so a missing file is an error instead of a new empty
    // database. A handle that comes back from a failed open sits in f, whose destructor closes it
    // as the exception leaves.
    if (sqlite3_open_v2(file.c_str(), &f.m_lite, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        throw std::runtime_error("sqlite3_open " + file);
    // A statement that meets another connection's lock waits up to 5000 ms before it fails as
    // busy.
    sqlite3_busy_timeout(f.m_lite, 5000);
    return f;
}

Floor Floor::postgres(const std::string &conninfo)
{
    Floor f;
    f.m_pg = PQconnectdb(conninfo.c_str());
    // PQconnectdb returns an object for a failed login too, so the status has to be asked. The
    // message is copied into the exception before f's destructor calls PQfinish.
    if (PQstatus(f.m_pg) != CONNECTION_OK)
        throw std::runtime_error(std::string("PQconnectdb: ") + PQerrorMessage(f.m_pg));
    return f;
}

Floor::Floor(Floor &&o) noexcept : m_lite(o.m_lite), m_pg(o.m_pg)
{
    // The source lets go of its handles, or both destructors would close the same connection.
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
    // Text and count are taken before PQclear frees them. For a command without a count, such as
    // BEGIN, PQcmdTuples gives an empty string, which atoll turns into 0.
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
            // A NULL column comes back as a null pointer; RunCounter::row calls strlen and
            // compares strings, so it gets "" instead.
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
    // Each row arrives as its own PGRES_SINGLE_TUPLE, and a result without rows and with
    // PGRES_TUPLES_OK ends the set. Another status is an error, whose text is copied before
    // PQclear.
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

namespace {

// Rearranges by position: "31.12.2020" becomes "2020-12-31". A text of another length or without
// dots at places 2 and 5, the empty one included, passes unchanged.
std::string isoDate(const std::string &d)
{
    if (d.size() != 10 || d[2] != '.' || d[5] != '.')
        return d;
    return d.substr(6, 4) + '-' + d.substr(3, 2) + '-' + d.substr(0, 2);
}

// The values of a line: split at ";", the part after the last ";" dropped, as many as asked.
std::vector<std::string> split(const std::string &line, std::size_t n)
{
    // Gives exactly n values. "a;b;" with n = 2 stops after b and never looks at the empty rest;
    // "a;b" with n = 3 takes b as the rest and resize adds one empty value.
    std::vector<std::string> v;
    v.reserve(n);
    std::size_t a = 0;
    while (v.size() < n) {
        const std::size_t b = line.find(';', a);
        if (b == std::string::npos) {
            v.push_back(line.substr(a));
            break;
        }
        v.push_back(line.substr(a, b - a));
        a = b + 1;
    }
    v.resize(n);
    return v;
}

// Takes ownership of r and clears it on both outcomes, so the message is copied first. A null r
// counts as failure, with the text taken from the connection.
void pgCheck(PGresult *r, int want, pg_conn *pg)
{
    const bool ok = r && PQresultStatus(r) == want;
    const std::string e = r ? PQresultErrorMessage(r) : PQerrorMessage(pg);
    PQclear(r);
    if (!ok)
        throw std::runtime_error("libpq: " + e);
}

}  // namespace

long long Floor::readRows(const std::string &sql)
{
    long long rows = 0, len = 0;
    if (m_lite) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_lite, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_lite));
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++rows;
            for (int i = 0; i < n; ++i)
                len += sqlite3_column_bytes(st, i);
        }
        sqlite3_finalize(st);
        // The volatile sum gives the lengths a visible use, so the compiler can't drop the reads
        // that produced them.
        static volatile long long sink = 0;
        sink = sink + len;
        return rows;
    }
    if (!PQsendQuery(m_pg, sql.c_str()) || !PQsetSingleRowMode(m_pg))
        throw std::runtime_error(PQerrorMessage(m_pg));
    while (PGresult *r = PQgetResult(m_pg)) {
        if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
            ++rows;
            for (int i = 0; i < PQnfields(r); ++i)
                len += PQgetlength(r, 0, i);
        } else if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            const std::string e = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error(e);
        }
        PQclear(r);
    }
    static volatile long long sink = 0;
    sink = sink + len;
    return rows;
}

long long Floor::loadLines(const std::string &path, const std::string &table, const std::vector<std::string> &columns,
                           const std::vector<int> &dateColumns)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path);
    std::string cols;
    for (std::size_t i = 0; i < columns.size(); ++i)
        cols += (i ? ", " : "") + columns[i];
    // dateColumns holds places counted from 0 in columns, each below columns.size(), as they index
    // this vector directly.
    std::vector<bool> isDate(columns.size(), false);
    for (int c : dateColumns)
        isDate[std::size_t(c)] = true;
    long long rows = 0;
    std::string line;
    if (m_lite) {
        std::string marks;
        for (std::size_t i = 0; i < columns.size(); ++i)
            marks += i ? ", ?" : "?";
        exec("BEGIN");
        sqlite3_stmt *st = nullptr;
        const std::string sql = "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")";
        if (sqlite3_prepare_v2(m_lite, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_lite));
        while (std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            std::vector<std::string> v = split(line, columns.size());
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (isDate[i])
                    v[i] = isoDate(v[i]);
                // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, as v lives
                // only for this line of the file.
                sqlite3_bind_text(st, int(i + 1), v[i].data(), int(v[i].size()), SQLITE_TRANSIENT);
            }
            if (sqlite3_step(st) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(m_lite));
            // The statement must be reset before it can take new values and run again.
            sqlite3_reset(st);
            ++rows;
        }
        sqlite3_finalize(st);
        exec("COMMIT");
        return rows;
    }
    exec("BEGIN");
    pgCheck(PQexec(m_pg, ("COPY " + table + " (" + cols + ") FROM STDIN").c_str()), PGRES_COPY_IN, m_pg);
    std::string chunk;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> v = split(line, columns.size());
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i)
                chunk += '\t';
            chunk += isDate[i] ? isoDate(v[i]) : v[i];
        }
        chunk += '\n';
        ++rows;
        // Rows are gathered and sent in pieces of just over 64 KiB, so memory stays level however
        // long the file is.
        if (chunk.size() > (1 << 16)) {
            if (PQputCopyData(m_pg, chunk.data(), int(chunk.size())) != 1)
                throw std::runtime_error(PQerrorMessage(m_pg));
            chunk.clear();
        }
    }
    if ((!chunk.empty() && PQputCopyData(m_pg, chunk.data(), int(chunk.size())) != 1) ||
        PQputCopyEnd(m_pg, nullptr) != 1)
        throw std::runtime_error(PQerrorMessage(m_pg));
    // The outcome of the COPY comes first after its end; the rest is read until null before COMMIT
    // is sent.
    pgCheck(PQgetResult(m_pg), PGRES_COMMAND_OK, m_pg);
    while (PGresult *rest = PQgetResult(m_pg))
        PQclear(rest);
    exec("COMMIT");
    return rows;
}

long long Floor::exportRows(const std::string &sql, const std::string &path, const std::string &then)
{
    std::FILE *out = std::fopen(path.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write " + path);
    long long rows = 0;
    if (m_lite) {
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(m_lite, sql.c_str(), -1, &st, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(m_lite));
        const int n = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            for (int i = 0; i < n; ++i) {
                // Text is asked for before the byte count, so that the count is that of the
                // converted text. NULL writes nothing but its ";".
                const auto *p = sqlite3_column_text(st, i);
                if (p)
                    std::fwrite(p, 1, std::size_t(sqlite3_column_bytes(st, i)), out);
                std::fputc(';', out);
            }
            std::fputs("\r\n", out);
            ++rows;
        }
        sqlite3_finalize(st);
    } else {
        if (!PQsendQuery(m_pg, sql.c_str()) || !PQsetSingleRowMode(m_pg))
            throw std::runtime_error(PQerrorMessage(m_pg));
        while (PGresult *r = PQgetResult(m_pg)) {
            if (PQresultStatus(r) == PGRES_SINGLE_TUPLE) {
                for (int i = 0; i < PQnfields(r); ++i) {
                    std::fwrite(PQgetvalue(r, 0, i), 1, std::size_t(PQgetlength(r, 0, i)), out);
                    std::fputc(';', out);
                }
                std::fputs("\r\n", out);
                ++rows;
            } else if (PQresultStatus(r) != PGRES_TUPLES_OK) {
                const std::string e = PQresultErrorMessage(r);
                PQclear(r);
                std::fclose(out);
                throw std::runtime_error(e);
            }
            PQclear(r);
        }
    }
    // Closed before the last statement, so that the rows have left the buffer when they are
    // marked.
    std::fclose(out);
    exec(then);
    return rows;
}

// "JA...10100" has its last letter at 1 and its last dot at 4, which gives series "JA" and number
// 10100; "...1000000" has no letter and gives series "1" and number 1000000.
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
    // A row carries the run on when institution and series match and its number is one higher. The
    // series column is compared with the series derived from the number that opened the run.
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
