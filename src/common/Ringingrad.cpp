/*
 * Keeps a record as an array of values beside a bit for each column that was read. A Leser looks
 * up the source's column positions once, when it is built, into m_plass; les() then copies the
 * values at the positions in m_les into a new row, setting their bits through settPlass.
 */
#include "common/Ringingrad.h"

#include "common/Feilmelding.h"

namespace tj {

const QVariant &Ringingrad::plass(felt::Kolonne k) const
{
    if (!m_har[k])
        throw db::DbError(3265,
                          QStringLiteral("Finner ikke feltet ") + felt::Navn(k) + QStringLiteral(" i samlingen."));
    return m_verdier[k];
}

Ringingrad::Ringingrad(const db::Recordset &rs) : Ringingrad(Leser(rs).les()) {}

bool operator==(const Ringingrad &a, const Ringingrad &b)
{
    if (a.m_har != b.m_har)
        return false;
    // Nullness is compared by itself because QVariant's own equality may hold a null text and ""
    // equal.
    for (int i = 0; i < Ringingrad::Antall; ++i)
        if (a.m_verdier[i].isNull() != b.m_verdier[i].isNull() || a.m_verdier[i] != b.m_verdier[i])
            return false;
    return true;
}

void Ringingrad::Leser::finn(const std::function<int(const QString &)> &kolonne)
{
    // A column's index is its distance from the table's first entry, so the table must keep the
    // order of felt::Kolonne.
    for (const felt::Felt &f : felt::Felter())
        m_plass[&f - felt::Felter().data()] = kolonne(QLatin1String(f.navn));
    m_plass[IdPlass] = kolonne(QLatin1String(felt::ID));
    m_plass[SentralPlass] = kolonne(QLatin1String(felt::NOInRingingCentre));
    m_les = m_plass;
}

void Ringingrad::Leser::lesBare(const std::bitset<felt::AntallKolonner> &kolonner)
{
    // The loop stops before IdPlass and SentralPlass, so those two stay read.
    for (int i = 0; i < felt::AntallKolonner; ++i)
        m_les[i] = kolonner[i] ? m_plass[i] : -1;
}

Ringingrad::Leser::Leser(const db::Recordset &rs) : m_rs(&rs)
{
    finn([&](const QString &navn) { return rs.kolonne(navn); });
}

Ringingrad::Leser::Leser(const db::Strom &s, bool alle) : m_strom(&s)
{
    finn([&](const QString &navn) { return s.kolonne(navn); });
    if (alle)
        for (const felt::Felt &f : felt::Felter())
            if (m_plass[&f - felt::Felter().data()] < 0)
                throw Feil(3265, QStringLiteral("Finner ikke kolonnen ") + QLatin1String(f.navn));
}

Ringingrad Ringingrad::Leser::les() const
{
    Ringingrad r;
    for (int i = 0; i < Antall; ++i) {
        if (m_les[i] < 0)
            continue;
        r.settPlass(i, m_rs ? m_rs->value(m_les[i]) : m_strom->value(m_les[i]));
    }
    return r;
}

}  // namespace tj
