#pragma once
// The storage without the program: the sqlite3 C API or libpq on the same database, for the
// floors the program's operations are compared with.
#include <string>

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
