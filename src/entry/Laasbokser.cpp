/*
 * Turns the locks of a form into one stored text and back, and moves that text to and from the
 * database. Laastekst writes and LesLaastekst reads by the same Laasformat, so a text has to be
 * read with the format it was written in. LesLagredeLaaser and LagreLaaser both look up the lowest
 * key of the table first, which keeps reading and writing on the same row.
 */
#include "entry/Laasbokser.h"

#include "common/Globals.h"

#include <utility>

namespace tj {

const Laasformat &MerkedataLaasformat()
{
    // ikkeBrukt is not given and stays empty, so reading passes over none of the stored letters.
    static const Laasformat f{QStringLiteral("ABCDEFGHIJKLMNQST"), QStringLiteral("AQ"), true};
    return f;
}

bool LagresLaas(QChar bokstav, const Laasformat &f) { return f.lagrede.contains(bokstav); }

bool ErTekstlaas(QChar bokstav, const Laasformat &f) { return f.tekstlaaser.contains(bokstav); }

QString Laastekst(const QList<Laas> &laste, const Laasformat &f)
{
    QString tekst;
    // The format's letters drive the outer loop, so the order of `laste` does not matter; the
    // break keeps the first lock of a letter given twice.
    for (QChar b : f.lagrede)
        for (const Laas &l : laste)
            if (l.bokstav == b) {
                // A caption "x;y" on row A becomes "Ax;;y;", while a list position is written as
                // it is.
                const bool dobbel = f.dobbelSemikolon && ErTekstlaas(b, f);
                tekst += b + (dobbel ? QString(l.verdi).replace(QStringLiteral(";"), QStringLiteral(";;")) : l.verdi) +
                         QLatin1Char(';');
                break;
            }
    return tekst;
}

QList<Laas> LesLaastekst(const QString &tekst, const std::function<int(QChar)> &antall, const Laasformat &f)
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
        if (f.dobbelSemikolon && !item.isEmpty() && ErTekstlaas(item.at(0), f) && i + 1 < tekst.size() &&
            tekst.at(i + 1) == QLatin1Char(';')) {
            // Takes both characters and keeps one, so "Ax;;y;" gives the item "Ax;y". The item
            // must already hold its letter; otherwise ";;" is just two item ends.
            item += c;
            ++i;
            continue;
        }
        // Empties `item` before any test below can skip, so a rejected item never runs into the
        // next.
        const QString ferdig = std::exchange(item, QString());
        if (ferdig.isEmpty() || !LagresLaas(ferdig.at(0), f) || f.ikkeBrukt.contains(ferdig.at(0)))
            continue;
        const QChar b = ferdig.at(0);
        const QString verdi = ferdig.mid(1);
        if (!ErTekstlaas(b, f)) {
            bool ok = true;
            const int n = verdi.isEmpty() ? 0 : verdi.toInt(&ok);
            // An empty value counts as position 0 and is still refused when the list has no
            // entries.
            if (!ok || n < 0 || n >= antall(b))
                continue;
            // Written anew from the number, so "007" comes back as "7".
            laste.append({b, QString::number(n)});
        } else {
            laste.append({b, verdi});
        }
    }
    return laste;
}

Laastabell MerkedataLaastabell() { return {&cnProfil, QStringLiteral("Profiltabell"), QStringLiteral("ID_Nummer")}; }

// The table and key names are the fixed ones of the forms, never input.
QString LesLagredeLaaser(const Laastabell &t)
{
    const QVariant forste = t.cn->Scalar(QStringLiteral("Select min(%1) from %2").arg(t.nokkel, t.tabell));
    // min() over a table without rows gives null, which is how a missing row shows.
    if (forste.isNull())
        return {};
    return db::Tekst(
        t.cn->Scalar(QStringLiteral("Select låsbokser from %1 where %2 = ?").arg(t.tabell, t.nokkel), {forste}));
}

void LagreLaaser(const QString &tekst, const Laastabell &t)
{
    const QVariant forste = t.cn->Scalar(QStringLiteral("Select min(%1) from %2").arg(t.nokkel, t.tabell));
    if (forste.isNull()) {
        // Names just the one column; the others get the table's defaults.
        if (t.nyRad)
            t.cn->Execute(QStringLiteral("Insert into %1 (låsbokser) values (?)").arg(t.tabell), {tekst});
    } else
        t.cn->Execute(QStringLiteral("Update %1 set låsbokser = ? where %2 = ?").arg(t.tabell, t.nokkel),
                      {tekst, forste});
}

}  // namespace tj
