#include "entry/Laasbokser.h"

#include "common/Globals.h"

namespace tj {

namespace {

const QString Lagrede = QStringLiteral("ABCDEFGHIJKLMNQST");

}  // namespace

bool LagresLaas(QChar bokstav) { return Lagrede.contains(bokstav); }

bool ErTekstlaas(QChar bokstav) { return bokstav == QLatin1Char('A') || bokstav == QLatin1Char('Q'); }

QString Laastekst(const QList<Laas> &laste)
{
    QString tekst;
    for (QChar b : Lagrede)
        for (const Laas &l : laste)
            if (l.bokstav == b) {
                tekst += b + l.verdi + QLatin1Char(';');
                break;
            }
    return tekst;
}

QList<Laas> LesLaastekst(const QString &tekst, const std::function<int(QChar)> &antall)
{
    QList<Laas> laste;
    qsizetype start = 0;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        if (tekst.at(i) != QLatin1Char(';'))
            continue;
        const QString item = tekst.mid(start, i - start);
        start = i + 1;
        if (item.isEmpty() || !LagresLaas(item.at(0)))
            continue;
        const QChar b = item.at(0);
        const QString verdi = item.mid(1);
        if (!ErTekstlaas(b)) {
            bool ok = true;
            const int n = verdi.isEmpty() ? 0 : verdi.toInt(&ok);
            if (!ok || n < 0 || n >= antall(b))
                continue;
            laste.append({b, QString::number(n)});
        } else {
            laste.append({b, verdi});
        }
    }
    return laste;
}

QString LesLagredeLaaser()
{
    const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
    if (forste.isNull())
        return {};
    return db::Tekst(
        cnProfil.Scalar(QStringLiteral("Select låsbokser from Profiltabell where ID_Nummer = ?"), {forste}));
}

void LagreLaaser(const QString &tekst)
{
    const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
    if (forste.isNull())
        cnProfil.Execute(QStringLiteral("Insert into Profiltabell (låsbokser) values (?)"), {tekst});
    else
        cnProfil.Execute(QStringLiteral("Update Profiltabell set låsbokser = ? where ID_Nummer = ?"), {tekst, forste});
}

}  // namespace tj
