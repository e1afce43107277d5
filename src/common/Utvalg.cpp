/*
 * Builds the SQL for a selection of RingingData rows and keeps the shared references through which
 * one search's selection reaches later readers. sporring reuses the stored statement from its word
 * "where" on with another column list and tail, and the values travel beside the text in the order
 * of the question marks. The Publiser functions replace the shared references and the Nullstill
 * functions reset them.
 */
#include "common/Utvalg.h"

#include "common/Felttabell.h"
#include "common/Globals.h"

#include <QStringList>
#include <QVariant>

namespace tj {

Utvalg UtvalgSQL;
Utvalgsref rsUtvalg, rsUtvalgMerkinger, rsUtvalgGjenfunn;

QString Utvalg::fraWhere() const
{
    const int i = sql.indexOf(QLatin1String("where"), 0, Qt::CaseInsensitive);
    return i < 0 ? QString() : sql.mid(i);
}

Sporring Utvalg::sporring(const QString &kolonner, const QString &hale, const QVariantList &mer) const
{
    const QString forst = QStringLiteral("Select ") + kolonner + QStringLiteral(" from RingingData ");
    const QString vilkar = fraWhere();
    // The stored condition lacks its last bracket, so hale must begin with ")". Without a
    // condition there is nothing to close: mid(1) turns ") order by ID" into " order by ID", and
    // mer alone is bound. Otherwise verdier go before mer, since hale follows the condition in the
    // text.
    if (vilkar.isEmpty())
        return {forst + hale.mid(1), mer};
    return {forst + vilkar + hale, verdier + mer};
}

QList<qint64> Utvalg::lesIder(const QString &hale) const
{
    QList<qint64> ut;
    db::Strom s = sporring(QLatin1String(felt::ID), hale).strom(cnRingdata);
    while (s.next())
        ut.append(s.value(0).toLongLong());
    return ut;
}

QString Utvalg::lesbar() const
{
    QString ut;
    int v = 0;
    for (const QChar c : sql) {
        if (c != QLatin1Char('?') || v >= verdier.size()) {
            ut += c;
            continue;
        }
        const QVariant &x = verdier[v++];
        if (x.typeId() == QMetaType::QString)
            ut += QLatin1Char('\'') + x.toString() + QLatin1Char('\'');
        else
            ut += x.toString();
    }
    return ut;
}

Sporring KobletSporring(const Utvalg &merkinger, const Utvalg &gjenfunn, const QString &kolonner, const QString &inne,
                        const QString &hale)
{
    // Both subqueries take the default tail ")". inne must name EUScheme and EUIdentnum, because
    // the join reads them from m and g. The values of m go first, as its subquery does.
    const Sporring m = merkinger.sporring(inne), g = gjenfunn.sporring(inne);
    return {QStringLiteral("Select ") + kolonner + QStringLiteral(" from (") + m.sql +
                QStringLiteral(") m inner join (") + g.sql +
                QStringLiteral(") g on g.EUScheme = m.EUScheme and g.EUIdentnum = m.EUIdentnum") + hale,
            m.verdier + g.verdier};
}

Sporring IdVilkar(const db::Connection &cn, const QList<qint64> &bit)
{
    if (cn.isServer())
        return {QStringLiteral("ID = any(cast(? as bigint[]))"),
                {db::ArrayTekst(QVariantList(bit.cbegin(), bit.cend()))}};
    // Every block the same count of values, the last padded with its own last key, so each
    // block runs the one kept statement.
    QVariantList id;
    id.reserve(IdBlokk);
    for (qint64 i : bit)
        id << i;
    // A repeated key does not return its row twice: three keys are followed by 497 copies of the
    // third. The empty test guards last().
    while (!bit.isEmpty() && id.size() < IdBlokk)
        id << bit.last();
    return {QStringLiteral("ID in (") + QStringList(id.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                QLatin1Char(')'),
            id};
}

Sporring IdSporring(const db::Connection &cn, const QString &kolonner, const QList<qint64> &bit, const QString &hale)
{
    const Sporring v = IdVilkar(cn, bit);
    return {QStringLiteral("Select ") + kolonner + QStringLiteral(" from RingingData where ") + v.sql + hale,
            v.verdier};
}

Utvalgsref TomtUtvalg()
{
    static const Utvalgsref tomt = [] {
        auto u = std::make_shared<Utvalg>();
        u->sql = QStringLiteral("Select * from ringingdata where (id = -1");
        return u;
    }();
    return tomt;
}

void NullstillUtvalg()
{
    UtvalgSQL = Utvalg();
    rsUtvalg.reset();
    rsUtvalgMerkinger.reset();
    rsUtvalgGjenfunn.reset();
}

void NullstillUtvalgsdeler() { rsUtvalgMerkinger = rsUtvalgGjenfunn = TomtUtvalg(); }

void PubliserUtvalgSQL(Utvalg utvalg)
{
    // The parameter is a copy, so dropping the rows here leaves those of the selection in rsUtvalg
    // in place.
    utvalg.ider.clear();
    utvalg.lest = false;
    UtvalgSQL = std::move(utvalg);
}

void DelUtvalg(const Utvalgsref &utvalg, Utvalgsref &merkinger, Utvalgsref &gjenfunn)
{
    if (utvalg->merkinger && utvalg->kontroller && utvalg->gjenfunn)
        return;
    // Controls count with encounters. Ringings mixed with either other kind leave both references
    // as they were.
    if (utvalg->merkinger && !utvalg->kontroller && !utvalg->gjenfunn)
        merkinger = utvalg;
    else if (!utvalg->merkinger && (utvalg->kontroller || utvalg->gjenfunn))
        gjenfunn = utvalg;
}

void PubliserUtvalg(const Utvalgsref &utvalg)
{
    PubliserUtvalgSQL(*utvalg);
    rsUtvalg = utvalg;
    DelUtvalg(utvalg, rsUtvalgMerkinger, rsUtvalgGjenfunn);
}

}  // namespace tj
