/*
 * Turns a set of new column values into one parameterised update and runs it over the row keys in
 * blocks of IdBlokk, keeping the old values for the caller. KjorPostendring wraps UtforPostendring
 * in a transaction and hands it the step by reference, so the number reached survives an
 * exception. The log line is written only once the commit has succeeded.
 */
#include "common/Postendring.h"

#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Utvalg.h"
#include "platform/db/Strom.h"

#include <QHash>
#include <QStringList>

namespace tj {

Postendringsutfall UtforPostendring(const Postendring &e, int &steg)
{
    Postendringsutfall ut;
    QStringList kolonner, sett;
    QVariantList nye;
    for (const auto &[k, v] : e.nye) {
        kolonner << felt::Navn(k);
        sett << felt::Navn(k) + QStringLiteral(" = ?");
        nye << v;
    }
    QHash<qint64, QVariantList> gamle;
    for (qsizetype fra = 0; fra < e.ider.size(); fra += IdBlokk) {
        const QList<qint64> bit = e.ider.mid(fra, IdBlokk);
        const Sporring hvor = IdVilkar(cnRingdata, bit);
        steg = 10;
        if (e.merkEndret)
            cnRingdata.Execute(QStringLiteral("Update RingingData set NOReported = 'E' where ") + hvor.sql +
                                   QStringLiteral(" and NOReported = 'R'"),
                               hvor.verdier);
        steg = 20;
        // With no new values only the re-flagging above is done, and those rows are not counted in
        // endret.
        if (sett.isEmpty())
            continue;
        {
            // Must come before the update, which overwrites these values. ID is column 0, so the
            // edited columns start at 1.
            db::Strom s =
                IdSporring(cnRingdata,
                           QLatin1String(felt::ID) + QStringLiteral(", ") + kolonner.join(QStringLiteral(", ")), bit)
                    .strom(cnRingdata);
            while (s.next()) {
                QVariantList v;
                for (int i = 1; i <= kolonner.size(); ++i)
                    v << s.value(i);
                gamle.insert(s.value(0).toLongLong(), v);
            }
        }
        // The values bind by position: the new ones first, then the keys of the where clause.
        ut.endret += cnRingdata.Execute(QStringLiteral("Update RingingData set ") + sett.join(QStringLiteral(", ")) +
                                            QStringLiteral(" where ") + hvor.sql,
                                        nye + hvor.verdier);
    }
    // The hash has no order, so walking the keys again restores the caller's.
    for (qint64 id : e.ider)
        if (const auto g = gamle.constFind(id); g != gamle.constEnd())
            ut.gamle.append({id, *g});
    return ut;
}

Postendringsutfall KjorPostendring(const Postendring &e, const QString &prosedyre)
{
    int steg = 0;
    Postendringsutfall ut;
    try {
        db::Transaction t(cnRingdata);
        ut = UtforPostendring(e, steg);
        steg = 40;
        t.commit();
    } catch (const std::exception &x) {
        // A fresh result, so no counts or old values from the undone edit reach the caller.
        Postendringsutfall feil;
        feil.utfall = Standardfeil(x, steg, prosedyre);
        return feil;
    }
    const QString tekst = e.loggtekst ? e.loggtekst(ut.endret) : QString();
    if (!tekst.isEmpty())
        SkrivTilLoggfil(tekst);
    ut.utfall = Utfall::ferdig(tekst);
    return ut;
}

}  // namespace tj
