#include "common/DatoTid.h"

#include "common/Oversett.h"
#include "common/Tegn.h"
#include "platform/msg/Dialogs.h"

#include <QLocale>
#include <cmath>

namespace tj {

namespace {

// Two digits read as a number; -1 when the text is not two digits.
int toSiffer(const QString &s) { return s.size() == 2 && baresiffer(s) ? s.toInt() : -1; }

QString tall(float v)
{
    // Whole numbers that a long long holds print without a point; larger ones as the rest do.
    if (v == std::trunc(v) && std::fabs(v) < 9.2e18f)
        return QString::number(static_cast<long long>(v));
    return QString::number(v, 'g', 7);
}

}  // namespace

QChar Datoskilletegn()
{
    // The default locale is the system's unless set otherwise. Only a mark parts the numbers: a
    // blank (the C locale's form) would give "28 12 2026", a direction mark an invisible one.
    const QString kort = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    for (QChar c : kort)
        if (c.isPunct() || c.isSymbol())
            return c;
    return QLatin1Char('.');
}

bool ErGyldigDato(const QString &dato, QString *omskrevet)
{
    return ErGyldigDato(dato, QDate::currentDate(), Datoskilletegn(), omskrevet);
}

bool ErGyldigDato(const QString &dato, const QDate &idag, QChar skilletegn, QString *omskrevet)
{
    const QString ny = dato.left(2) + skilletegn + dato.mid(3, 2) + skilletegn + dato.mid(6, 4);
    if (omskrevet)
        *omskrevet = ny;
    // A longer text would lose its tail in the rebuild and pass as another date.
    if (dato.size() != 10 || ny.size() != 10)
        return false;
    const QString dag = ny.left(2), maaned = ny.mid(3, 2), aar = ny.mid(6, 4);
    if (!baresiffer(dag) || !baresiffer(maaned) || !baresiffer(aar))
        return false;
    // QDate knows the Gregorian leap years and has no day 0 and no year 0.
    const QDate d(aar.toInt(), maaned.toInt(), dag.toInt());
    if (!d.isValid())
        return false;
    return d.toString(QStringLiteral("yyyyMMdd")) <= idag.toString(QStringLiteral("yyyyMMdd"));
}

bool ErGyldigTid(const QString &tid)
{
    if (tid.size() == 5 && tid.at(2) != QLatin1Char(':'))
        return false;
    const int timer = toSiffer(tid.left(2));
    const int sist = toSiffer(tid.right(2));
    bool ok = timer >= 0 && timer <= 23 && sist >= 0 && sist <= 59;
    // hh:mm:ss: the minutes in the middle count as well as the seconds at the end.
    if (ok && tid.size() == 8 && tid.at(5) == QLatin1Char(':')) {
        const int minutter = toSiffer(tid.mid(3, 2));
        ok = minutter >= 0 && minutter <= 59;
    }
    if (ok)
        return true;
    msg::MsgBox(T(QStringLiteral("Ulovlig tid")), msg::vbExclamation);
    return false;
}

namespace {

struct Tidsrom {
    int aar = 0, maaneder = 0, dager = 0;
};

// Whole calendar years, then whole months, then days from `sluttdato` less `dager` days.
Tidsrom TellTidsrom(const QDate &sluttdato, int dager)
{
    Tidsrom t;
    if (sluttdato.isValid() && dager > 0) {
        QDate d = sluttdato.addDays(-static_cast<qint64>(dager));
        // addYears/addMonths move a missing day to the month's last day, and the running
        // date keeps that shortened day, as the count requires.
        while (d.addYears(1) <= sluttdato) {
            d = d.addYears(1);
            ++t.aar;
        }
        while (d.addMonths(1) <= sluttdato) {
            d = d.addMonths(1);
            ++t.maaneder;
        }
        t.dager = static_cast<int>(d.daysTo(sluttdato));
    }
    return t;
}

}  // namespace

QString FormaterTidsrom(const QDate &sluttdato, int dager, const QString &sprak)
{
    const Tidsrom t = TellTidsrom(sluttdato, dager);
    return QString::number(t.aar) + QLatin1Char(' ') + Oversett(QStringLiteral("år"), sprak) + QStringLiteral(", ") +
           QString::number(t.maaneder) + QLatin1Char(' ') + Oversett(QStringLiteral("måned(er)"), sprak) +
           QLatin1Char(' ') + Oversett(QStringLiteral("og"), sprak) + QLatin1Char(' ') + QString::number(t.dager) +
           QLatin1Char(' ') + Oversett(QStringLiteral("dag(er)"), sprak);
}

QString TidsromSomÅrMånedDag(const QDate &sluttdato, int dager)
{
    const Tidsrom t = TellTidsrom(sluttdato, dager);
    return QString::number(t.aar) + QLatin1Char('-') + QString::number(t.maaneder) + QLatin1Char('-') +
           QString::number(t.dager);
}

QString MinutterSomTekst(float minutter)
{
    float rest = minutter;
    const float dogn = std::trunc(rest / 1440.0f);
    if (dogn > 0)
        rest -= dogn * 1440.0f;
    const float timer = std::trunc(rest / 60.0f);
    if (timer > 0)
        rest -= timer * 60.0f;
    return tall(dogn) + QStringLiteral(" døgn, ") + tall(timer) + QStringLiteral(" time(r) og ") + tall(rest) +
           QStringLiteral(" minutt(er)");
}

QString FormaterÅpningstid(int minutter)
{
    if (minutter < 0)
        return QStringLiteral("Redskapen ble lukket før den ble åpnet!");
    if (minutter > 60)
        return QString::number(minutter / 60) + QStringLiteral(" timer og ") + QString::number(minutter % 60) +
               QStringLiteral(" minutter");
    return QString::number(minutter) + QStringLiteral(" minutter");
}

}  // namespace tj
