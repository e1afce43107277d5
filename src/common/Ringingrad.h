#pragma once
// One stored RingingData row as a value: every column by its key in the field table, as the
// driver gave it, so a null stays apart from "". A row is filled by one reader, which finds the
// columns of its source once and then reads row after row; a column the query did not read is
// absent, and asking for it is the error a set gives for an unknown field.
#include "common/Felttabell.h"
#include "platform/db/Recordset.h"
#include "platform/db/Strom.h"

#include <QString>
#include <QVariant>
#include <array>
#include <bitset>
#include <functional>

namespace tj {

class Ringingrad {
public:
    Ringingrad() = default;
    // The set's current row (a one-row read: a reader serves a walk over many).
    Ringingrad(const db::Recordset &rs);

    // The key and the centre's arrival date beside the 48 exchange columns.
    static constexpr int IdPlass = felt::AntallKolonner;
    static constexpr int SentralPlass = felt::AntallKolonner + 1;
    static constexpr int Antall = felt::AntallKolonner + 2;

    // The value as stored; throws DbError 3265 for a column the read did not carry.
    const QVariant &verdi(felt::Kolonne k) const { return plass(k); }
    // Null gives "".
    QString tekst(felt::Kolonne k) const { return db::Tekst(verdi(k)); }
    bool erNull(felt::Kolonne k) const { return verdi(k).isNull(); }
    bool har(felt::Kolonne k) const { return m_har[k]; }
    // The key; null when the read carries none.
    QVariant id() const { return m_verdier[IdPlass]; }
    bool harId() const { return m_har[IdPlass]; }
    // NOInRingingCentre; null when the read carries none.
    QVariant iSentralen() const { return m_verdier[SentralPlass]; }

    void sett(felt::Kolonne k, const QVariant &v) { settPlass(k, v); }
    void settId(const QVariant &v) { settPlass(IdPlass, v); }

    // The same columns, each null in both or equal in both (a null text and "" differ).
    friend bool operator==(const Ringingrad &a, const Ringingrad &b);

    // The reader of one source. It keeps a reference to the source, which must outlive it; `les`
    // reads the source's current row.
    class Leser {
    public:
        explicit Leser(const db::Recordset &rs);
        // With `alle`, a query that lacks one of the 48 columns is refused here (Feil 3265).
        explicit Leser(const db::Strom &s, bool alle = false);
        Ringingrad les() const;
        // A writer that needs a few columns reads only those (and the key): the others are
        // absent from its rows, as if the query lacked them.
        void lesBare(const std::bitset<felt::AntallKolonner> &kolonner);
        // The column's position in the source; -1 when the query does not read it.
        int plass(felt::Kolonne k) const { return m_plass[k]; }
        int idPlass() const { return m_plass[IdPlass]; }

    private:
        void finn(const std::function<int(const QString &)> &kolonne);
        const db::Recordset *m_rs = nullptr;
        const db::Strom *m_strom = nullptr;
        std::array<int, Antall> m_plass{};
        std::array<int, Antall> m_les{};  // the positions `les` reads; -1 for none
    };

private:
    const QVariant &plass(felt::Kolonne k) const;
    void settPlass(int i, const QVariant &v)
    {
        m_verdier[i] = v;
        m_har[i] = true;
    }
    std::array<QVariant, Antall> m_verdier;
    std::bitset<Antall> m_har;
};

}  // namespace tj
