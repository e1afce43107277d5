#pragma once
// The GIS exports' data set (tests/fixtures/exports/gis.tsv) and its two parts as the toolbox
// hands them on: the ringings and the controls and recoveries.
#include "Eksportdata.h"

#include "common/Utvalg.h"

#include <QLocale>
#include <QProcess>
#include <clocale>

namespace tj::test {

struct Gisoppsett {
    Gisoppsett()
            : o({{QStringLiteral("1001"), QStringLiteral("Ola Nordmann")},
                 {QStringLiteral("1002"), QStringLiteral("Kari Fjellstad")},
                 {QStringLiteral("G12"), QStringLiteral("Tjeldgruppa")}})
    {
        for (const QVariantMap &m : lesEksportrader(fixture(QStringLiteral("exports/gis.tsv"))))
            leggInnRingingData(m);
        merkinger.sql = QStringLiteral("Select * from ringingdata where (Val(EUMetalRi) < 4");
        merkinger.merkinger = true;
        gjenfunn.sql = QStringLiteral("Select * from ringingdata where (Val(EUMetalRi) >= ?");
        gjenfunn.verdier = {4};
        gjenfunn.kontroller = gjenfunn.gjenfunn = true;
    }
    Vindusoppsett o;
    Utvalg merkinger, gjenfunn;
};

// The C library's and Qt's number format set to a decimal comma while it lives.
class Desimalkomma {
public:
    Desimalkomma() : m_for(std::setlocale(LC_ALL, nullptr)), m_ok(std::setlocale(LC_ALL, "nb_NO.UTF-8") != nullptr)
    {
        m_qfor = QLocale();
        QLocale::setDefault(QLocale(QLocale::NorwegianBokmal, QLocale::Norway));
    }
    ~Desimalkomma()
    {
        std::setlocale(LC_ALL, m_for.constData());
        QLocale::setDefault(m_qfor);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_for;
    QLocale m_qfor;
    bool m_ok;
};

// shapelib's own listing of a table: the fields, then each row a field a line, the values as
// stored.
inline QString dbfdump(const QString &path, const QString &locale = QStringLiteral("C"))
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("dbfdump"), {QStringLiteral("-h"), QStringLiteral("-m"), QStringLiteral("-r"), path});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("dbfdump failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
    return QString::fromLatin1(p.readAllStandardOutput());
}

}  // namespace tj::test
