#pragma once
// The values of a TBE import's rows as the import and its store of stored rows both write them.
#include "common/Felttabell.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <functional>

namespace tj::tberad {

inline QString iso(const QDate &d) { return d.toString(Qt::ISODate); }

// Runs `f` on the values a few hundred at a time, with the "?,?,..." of an "in (...)" list.
// Keys a statement: the server's time a key grows past a few hundred.
constexpr qsizetype kBit = 400;

inline void iBiter(const QVariantList &alle, const std::function<void(const QVariantList &, const QString &)> &f)
{
    for (qsizetype a = 0; a < alle.size(); a += kBit) {
        const QVariantList del = alle.mid(a, kBit);
        f(del, QStringList(del.size(), QStringLiteral("?")).join(QLatin1Char(',')));
    }
}

inline QVariantList somVerdier(const QStringList &tekster)
{
    QVariantList v;
    v.reserve(tekster.size());
    for (const QString &t : tekster)
        v << t;
    return v;
}

// The values of a row as written: the dates null when empty; `sentral` (the date it reached the
// centre) last when the table has the column.
inline QVariantList skriveRad(const QStringList &felt, const QString &dato, const QString &innDato,
                              const QString &sentral)
{
    QVariantList p;
    p.reserve(felt::TBEAntall + 1);
    const QVariant ingen(QMetaType::fromType<QString>());
    for (int k = 0; k < felt::TBEAntall; ++k) {
        if (k == felt::EUDate)
            p << (dato.isEmpty() ? ingen : QVariant(dato));
        else if (k == felt::NOInDate)
            p << (innDato.isEmpty() ? ingen : QVariant(innDato));
        else
            p << felt[k];
    }
    if (!sentral.isNull())
        p << sentral;
    return p;
}

// The columns a row is written with (skriveRad).
inline QStringList skriveKolonner(bool sentraldato)
{
    QStringList alle = TBEKolonner();
    if (sentraldato)
        alle << QLatin1String(felt::NOInRingingCentre);
    return alle;
}

}  // namespace tj::tberad
