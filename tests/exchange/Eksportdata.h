#pragma once
// The export tests' data set (tests/fixtures/exports/rader.tsv) and what it needs around it.
#include "Fixture.h"

#include "common/Globals.h"
#include "platform/db/Connection.h"

#include <QFile>
#include <QVariantMap>

namespace tj::test {

// The rows of a fixture: a header of column names, one row a line, tab-separated, UTF-8; "\N"
// stands for null, and "\t", "\r" and "\n" for a TAB, CR and LF inside a value.
inline QList<QVariantMap> lesEksportrader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QList<QVariantMap> rader;
    const QStringList linjer = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QStringList navn = linjer.value(0).split(QLatin1Char('\t'));
    for (qsizetype i = 1; i < linjer.size(); ++i) {
        const QStringList v = linjer[i].split(QLatin1Char('\t'));
        QVariantMap m;
        for (qsizetype k = 0; k < navn.size(); ++k) {
            QString s = v.value(k);
            if (s == QLatin1String("\\N")) {
                m.insert(navn[k], QVariant(QMetaType::fromType<QString>()));
                continue;
            }
            s.replace(QStringLiteral("\\t"), QStringLiteral("\t"))
                .replace(QStringLiteral("\\r"), QStringLiteral("\r"))
                .replace(QStringLiteral("\\n"), QStringLiteral("\n"));
            m.insert(navn[k], s);
        }
        rader << m;
    }
    return rader;
}

// The data set in a fresh program folder: its rows in file order (IDs 1, 2 ...), the golden
// eagle (02960) marked sensitive, the municipality 2701 "Bodø" and two licences in the register.
struct Eksportoppsett {
    Eksportoppsett()
            : o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                 {QStringLiteral("1002"), QStringLiteral("Kari Fjellstad")},
                 {QStringLiteral("G12"), QStringLiteral("Tjeldgruppa")}})
    {
        cnBasisdata.Execute(QStringLiteral("Update species set MusLocAcc = 'R' where EUNr = '02960'"));
        cnBasisdata.Execute(QStringLiteral("Insert into place (CodePlace, Place) values ('2701', 'Bodø')"));
        for (const QVariantMap &m : lesEksportrader(fixture(QStringLiteral("exports/rader.tsv"))))
            leggInnRingingData(m);
    }
    Vindusoppsett o;
};

}  // namespace tj::test
