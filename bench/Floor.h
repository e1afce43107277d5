#pragma once
// The storage without the program: the sqlite3 C API or libpq on the same database, for the
// floors the program's operations are compared with.
#include <string>
#include <vector>

struct sqlite3;
struct pg_conn;

namespace tj::bench {

class Floor {
public:
    static Floor sqlite(const std::string &file);
    static Floor postgres(const std::string &conninfo);
    Floor(Floor &&o) noexcept;
    Floor &operator=(Floor &&) = delete;
    ~Floor();

    // One statement (or several for SQLite); returns the rows the last one changed.
    // Throws std::runtime_error on failure.
    long long exec(const std::string &sql);
    // The runs of consecutive rings in the stock, from a bare ordered read of its three columns.
    long long countRuns();
    // Reads every value of every row of a query; returns the rows.
    long long readRows(const std::string &sql);
    // A TBE file loaded the least way: split at ";", the date columns (by place) turned from
    // DD.MM.YYYY into ISO, one prepared insert in one transaction (SQLite) or COPY (PostgreSQL).
    long long loadLines(const std::string &path, const std::string &table, const std::vector<std::string> &columns,
                        const std::vector<int> &dateColumns);
    // The rows of a query written to a file (values joined by ";", lines ended by CR LF), then
    // one statement; returns the rows written.
    long long exportRows(const std::string &sql, const std::string &path, const std::string &then);

private:
    Floor() = default;
    sqlite3 *m_lite = nullptr;
    pg_conn *m_pg = nullptr;
};

// The run counter shared by both readers: rows in the order of NoInst, NoNumber.
class RunCounter {
public:
    void row(const char *inst, const char *serie, const char *number10);
    long long runs() const { return m_runs; }

private:
    long long m_runs = 0;
    std::string m_inst, m_serie;
    long long m_prev = 0;
};

}  // namespace tj::bench
