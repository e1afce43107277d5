#include "exchange/Filimport.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"

namespace tj {

void MeldImportert(Importresultat &r, const QString &hva, const QString &path)
{
    r.utfall.tekst = T(QStringLiteral("Det ble importert")) + QLatin1Char(' ') + QString::number(r.tall.lagt) +
                     QLatin1Char(' ') + T(hva) + QLatin1Char(' ') + path;
    r.utfall.knapper = msg::vbInformation;
    SkrivTilLoggfil(r.utfall.tekst + QLatin1Char('.'));
}

QString LinjeIFil(const QString &path, qint64 n)
{
    return T(QStringLiteral("Linje")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
           T(QStringLiteral("i fila")) + QLatin1Char(' ') + path;
}

bool NulILinje(const QString &linje) { return linje.contains(QChar(u'\0')); }

QString NulAvvist(const QString &path, qint64 n, const QString &linje)
{
    QString vist = linje;
    vist.replace(QChar(u'\0'), QStringLiteral("<NUL>"));
    return LinjeIFil(path, n) + QLatin1Char(' ') + T(QStringLiteral("har et NUL-tegn og er ikke importert:")) +
           QLatin1Char(' ') + vist;
}

Utfall KanIkkeLese(const QString &path)
{
    return Utfall::mislykket(StandardFeiltekst({}, 53, QStringLiteral("Fila kan ikke leses: ") + path, 10));
}

std::optional<Utfall> ImporterLinjer(const db::Connection &cn, const QString &path, qint64 antall,
                                     const Linjejobb &linje)
{
    db::Transaction t(cn);
    for (qint64 n = 0; n < antall; ++n) {
        int steg = 0;
        try {
            db::Savepoint s(cn);
            std::optional<Utfall> stopp = linje(n, steg);
            s.release();
            if (stopp) {
                t.commit();
                return stopp;
            }
        } catch (const std::exception &e) {
            // The line is undone by now; the lines before it stay.
            t.commit();
            return Utfall::mislykket(StandardFeiltekst(
                {}, Feilnummer(e),
                Feilbeskrivelse(e) + QStringLiteral(" (") + LinjeIFil(path, n + 1) + QLatin1Char(')'), steg));
        }
    }
    t.commit();
    return std::nullopt;
}

Utfall SkrivAnsiLinjer(const QString &path, const QStringList &linjer)
{
    QByteArray b;
    for (const QString &l : linjer)
        b += tilAnsi(l + QStringLiteral("\r\n"));
    const Utfall u = SkrivHeleFila(path, b);
    if (u)
        return u;
    return Utfall::mislykket(StandardFeiltekst({}, 75, u.tekst, 30));
}

}  // namespace tj
