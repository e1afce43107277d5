/*
 * Reads, checks and rewrites the stored catching periods in Fangstperioder. Text from date and
 * time boxes goes through SjekkPeriode, which writes nothing itself but hands back two moments and
 * their distance in minutes. Those moments are what LagrePeriode stores, and the distance is what
 * PeriodeSporsmal puts into its question, so the check has to come first and its feil be empty.
 * The lists are read anew on each call.
 */
#include "station/Periodeendring.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sortering.h"
#include "platform/msg/Dialogs.h"
#include "station/Stasjonsdata.h"

#include <QSet>

namespace tj {

namespace {

const QString Datoform = QStringLiteral("dd.MM.yyyy");

QDateTime moment(const QString &dato, const QString &tid)
{
    // The added ":00" gives both ends of a period second zero. The result is invalid when either
    // part does not parse, which Varighetstekst tests for.
    return QDateTime::fromString(dato + QLatin1Char(' ') + tid + QStringLiteral(":00"),
                                 QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QTime klokke(const QString &tid) { return QTime::fromString(tid, QStringLiteral("HH:mm")); }

}  // namespace

QStringList Periodear(int stasjon)
{
    // The set folds several periods of one year into a single entry. It has no order of its own,
    // hence the sort below.
    QSet<int> ar;
    for (db::Recordset rs(cnStasjoner, QStringLiteral("Select Åpnet from Fangstperioder where Fangstlokalitet = ?"),
                          {stasjon});
         !rs.eof(); rs.MoveNext()) {
        const QDateTime t = LesLagretTid(rs.value(QStringLiteral("Åpnet")));
        if (t.isValid())
            ar.insert(t.date().year());
    }
    QList<int> l(ar.begin(), ar.end());
    std::sort(l.begin(), l.end());
    QStringList tekst;
    for (int a : l)
        tekst << QString::number(a);
    return tekst;
}

QStringList Periodeplasser(int stasjon)
{
    QStringList l = Fangstplassnavn(stasjon);
    l.removeDuplicates();
    NorskSorter(l);
    return l;
}

QString Periodeoppforing::tekst() const
{
    const QString f = QStringLiteral("dd.MM.yyyy HH:mm");
    return apnet.toString(f) + QStringLiteral(" - ") + lukket.toString(f) + QString(20, QLatin1Char(' ')) +
           QStringLiteral(" [") + QString::number(id) + QLatin1Char(']');
}

QList<Periodeoppforing> LesLukkedePerioder(int stasjon, const QString &plass, const QString &ar)
{
    QList<Periodeoppforing> l;
    bool ok = false;
    const int a = ar.trimmed().toInt(&ok);
    // The upper limit is 9998 because the range needs a + 1 in four digits. Year 9999 would give
    // "10000-01-01", which as text sorts before "9999-01-01" and leaves the range empty.
    if (!ok || a < 1 || a > 9998)
        return l;
    // Stored times are ISO text: the year is a range of texts.
    const QString fra = QStringLiteral("%1-01-01").arg(a, 4, 10, QLatin1Char('0'));
    // The upper bound is exclusive. Year 2023 gives "2023-01-01" and "2024-01-01": "2023-12-31
    // 23:59:00" sorts below the bound, while "2024-01-01 00:00:00" is longer than it and sorts
    // above.
    const QString til = QStringLiteral("%1-01-01").arg(a + 1, 4, 10, QLatin1Char('0'));
    for (db::Recordset rs(cnStasjoner,
                          QStringLiteral("Select ID, Åpnet, Lukket from Fangstperioder where Fangstlokalitet = ? and "
                                         "Fangstplass = ? and Åpnet >= ? and Åpnet < ? and Lukket is not null and "
                                         "len(Lukket) > 0 order by Åpnet, ID"),
                          {stasjon, plass, fra, til});
         !rs.eof(); rs.MoveNext()) {
        Periodeoppforing p{rs.value(QStringLiteral("ID")).toLongLong(), LesLagretTid(rs.value(QStringLiteral("Åpnet"))),
                           LesLagretTid(rs.value(QStringLiteral("Lukket")))};
        // The query only knows that Lukket holds some text. A row where either time cannot be read
        // is left out here.
        if (p.apnet.isValid() && p.lukket.isValid())
            l << p;
    }
    return l;
}

qint64 Minuttgrenser(const QDateTime &fra, const QDateTime &til)
{
    // Both moments are cut to the minute before subtracting, so 10:00:59 to 10:01:00 counts 1
    // although one second passed, and 10:00:00 to 10:00:59 counts 0.
    const QDateTime a(fra.date(), QTime(fra.time().hour(), fra.time().minute()));
    const QDateTime b(til.date(), QTime(til.time().hour(), til.time().minute()));
    return a.secsTo(b) / 60;
}

QString Varighetstekst(const QString &dato1, const QString &tid1, const QString &dato2, const QString &tid2)
{
    const QDateTime a = moment(dato1, tid1), b = moment(dato2, tid2);
    if (!a.isValid() || !b.isValid())
        return {};
    return FormaterÅpningstid(static_cast<int>(Minuttgrenser(a, b)));
}

QString JusterTidspunkt(const QString &tid, int minutter)
{
    const QTime t = klokke(tid);
    if (!t.isValid())
        return tid;
    // QTime knows no date and wraps: "23:55" plus 10 gives "00:05". A caller that means the next
    // day must move the date itself.
    return t.addSecs(60 * minutter).toString(QStringLiteral("HH:mm"));
}

Periodekontroll SjekkPeriode(const QString &dato1, const QString &tid1, const QString &dato2, const QString &tid2,
                             const QDate &idag)
{
    auto feil = [](const char *tekst, int ikon) {
        return Periodekontroll{T(QString::fromUtf8(tekst)), ikon, {}, {}, 0};
    };
    // ErGyldigDato sees only the first ten characters. Parsing the whole text as well refuses a
    // valid date with something after it, such as "01.05.2023x".
    if (!ErGyldigDato(dato1.left(10), idag, QLatin1Char('.')) || !QDate::fromString(dato1, Datoform).isValid())
        return feil("Ugyldig startdato", msg::vbInformation);
    if (!ErGyldigTid(tid1) || !klokke(tid1).isValid())
        return feil("Ugyldig starttidspunkt", msg::vbInformation);
    if (!ErGyldigDato(dato2.left(10), idag, QLatin1Char('.')) || !QDate::fromString(dato2, Datoform).isValid())
        return feil("Ugyldig stoppdato", msg::vbInformation);
    if (!ErGyldigTid(tid2) || !klokke(tid2).isValid())
        return feil("Ugyldig lukketidspunkt", msg::vbInformation);
    const QDateTime start = moment(dato1, tid1), stopp = moment(dato2, tid2);
    // Equal moments pass and give a period of 0 minutes; only a stop before the start is refused.
    if (start > stopp)
        return feil("Nettet kan ikke stenges før åpning", msg::vbExclamation);
    return {{}, 0, start, stopp, Minuttgrenser(start, stopp)};
}

QString PeriodeSporsmal(qint64 minutter)
{
    return QStringLiteral("Er det riktig at fangstredskapen stod oppe i ") +
           FormaterÅpningstid(static_cast<int>(minutter)) + QLatin1Char('?');
}

void LagrePeriode(qint64 id, const QDateTime &start, const QDateTime &stopp)
{
    // Both times go through LagretTid because LesLukkedePerioder selects and sorts Åpnet as ISO
    // text; another format would drop the row from its year.
    cnStasjoner.Execute(QStringLiteral("Update Fangstperioder set Åpnet = ?, Lukket = ? where ID = ?"),
                        {LagretTid(start), LagretTid(stopp), id});
}

void StrykPeriode(qint64 id) { cnStasjoner.Execute(QStringLiteral("Delete from Fangstperioder where ID = ?"), {id}); }

}  // namespace tj
