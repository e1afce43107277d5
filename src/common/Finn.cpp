#include "common/Finn.h"

#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "platform/db/Recordset.h"

#include <algorithm>

namespace tj {

namespace {

// Letter by letter, as the database's ucase does (so "ß" stays and æ, ø, å become capitals).
QString storeBokstaver(QString tekst)
{
    for (QChar &c : tekst)
        c = c.toUpper();
    return tekst;
}

QStringList institusjonslinjer(const QString &sql, const QVariantList &verdier)
{
    QStringList linjer;
    for (db::Recordset rs(cnBasisdata, sql, verdier); !rs.eof(); rs.MoveNext())
        linjer << rs.text(QStringLiteral("SchemeID")) + QStringLiteral(" - ") + rs.text(QStringLiteral("schemena")) +
                      QStringLiteral(" - ") + rs.text(QStringLiteral("schemeco"));
    std::sort(linjer.begin(), linjer.end());
    return linjer;
}

}  // namespace

QString Lisenslinje(const QString &kode) { return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'); }

QStringList FinnLisenser(Lisensfelt felt, const QString &begynnelse)
{
    const QString kolonne = felt == Lisensfelt::Navn ? QStringLiteral("LicenseText") : QStringLiteral("LicenseCode");
    db::Recordset rs(
        cnBasisdata,
        QStringLiteral("Select * from license where ucase(%1) like ? order by ucase(LicenseText), LicenseCode")
            .arg(kolonne),
        {storeBokstaver(begynnelse) + QLatin1Char('%')});
    QStringList linjer;
    for (; !rs.eof(); rs.MoveNext())
        linjer << rs.text(QStringLiteral("LicenseText")) + QStringLiteral(" [") +
                      rs.text(QStringLiteral("LicenseCode")) + QLatin1Char(']');
    return linjer;
}

QStringList Ordningsland()
{
    QStringList land;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select distinct schemeco from scheme order by schemeco"));
         !rs.eof(); rs.MoveNext())
        land << rs.text(QStringLiteral("schemeco"));
    return land;
}

QStringList InstitusjonerILand(const QString &land)
{
    return institusjonslinjer(QStringLiteral("Select * from scheme where schemeco = ?"), {land});
}

QStringList FinnInstitusjoner(const QString &del)
{
    // Without regard to case on both backends, as the embedded files compared.
    const QString m = QLatin1Char('%') + del + QLatin1Char('%');
    return institusjonslinjer(QStringLiteral("Select * from scheme where ucase(SchemeID) like ucase(?) or "
                                             "ucase(schemena) like ucase(?) or ucase(schemeco) like ucase(?)"),
                              {m, m, m});
}

QStringList Avsenderlinjer()
{
    QStringList linjer;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
         !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            linjer << Lisenslinje(kode);
    }
    return linjer;
}

QStringList ProfilensRingmerkere()
{
    QStringList linjer;
    for (db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell where len(lisenskode) > 0 "
                                                   "order by ID_Nummer"));
         !rs.eof(); rs.MoveNext())
        linjer << Lisenslinje(rs.text(QStringLiteral("lisenskode")));
    return linjer;
}

}  // namespace tj
