#include "entry/Laasbokser.h"

#include "common/Globals.h"

#include <utility>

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
                tekst +=
                    b +
                    (ErTekstlaas(b) ? QString(l.verdi).replace(QStringLiteral(";"), QStringLiteral(";;")) : l.verdi) +
                    QLatin1Char(';');
                break;
            }
    return tekst;
}

QList<Laas> LesLaastekst(const QString &tekst, const std::function<int(QChar)> &antall)
{
    QList<Laas> laste;
    QString item;
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const QChar c = tekst.at(i);
        if (c != QLatin1Char(';')) {
            item += c;
            continue;
        }
        // In a caption ";;" is a ";" of the caption. Older texts wrote a caption's ";" as it
        // stood; they read as they did unless a caption ended in one.
        if (!item.isEmpty() && ErTekstlaas(item.at(0)) && i + 1 < tekst.size() && tekst.at(i + 1) == QLatin1Char(';')) {
            item += c;
            ++i;
            continue;
        }
        const QString ferdig = std::exchange(item, QString());
        if (ferdig.isEmpty() || !LagresLaas(ferdig.at(0)))
            continue;
        const QChar b = ferdig.at(0);
        const QString verdi = ferdig.mid(1);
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
