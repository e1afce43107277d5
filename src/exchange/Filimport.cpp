/*
 * Runs the lines of an import file against the database in one transaction and builds the messages
 * that tell how it went. ImporterLinjer hands line numbers to the caller's job; a job that returns
 * an outcome or throws ends the run, and the lines before it are committed either way. The run
 * counts lines from 0, while the texts shown to the user count from 1. SkrivAnsiLinjer goes the
 * other way and writes lines to a file.
 */
#include "exchange/Filimport.h"

#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"

#include <algorithm>

namespace tj {

void MeldImportert(Importresultat &r, const QString &hva, const QString &path)
{
    // The count is read from r.tall.lagt, so it must be final before the call; the encounter count
    // is not part of the text.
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
                                     const Linjejobb &linje, const Linjetilstand &tilstand)
{
    db::Transaction t(cn);
    // One line under its own savepoint: a refusal undoes that line only.
    auto enLinje = [&](qint64 n) -> std::optional<Utfall> {
        // The job raises steg as it goes; it lives outside the try so that the handler can name
        // the last step reached.
        int steg = 0;
        try {
            db::Savepoint s(cn);
            std::optional<Utfall> stopp = linje(n, steg);
            s.release();
            return stopp;
        } catch (const std::exception &e) {
            return Utfall::mislykket(StandardFeiltekst(
                {}, Feilnummer(e),
                Feilbeskrivelse(e) + QStringLiteral(" (") + LinjeIFil(path, n + 1) + QLatin1Char(')'), steg));
        }
    };
    for (qint64 start = 0; start < antall;) {
        // With 2500 lines and a state the batches are 0-999, 1000-1999 and 2000-2499; without a
        // state each pass holds one line and goes straight to enLinje.
        const qint64 slutt = tilstand ? std::min(antall, start + kImportbatch) : start + 1;
        if (tilstand) {
            // A batch under one savepoint costs two statements, not two a line; when a line in it
            // fails the batch is undone and replayed line by line, so the refusal and what stays
            // before it are those of the per-line run.
            const std::function<void()> tilbake = tilstand();
            bool feilet = false;
            std::optional<Utfall> stopp;
            try {
                db::Savepoint s(cn);
                for (qint64 n = start; n < slutt && !stopp; ++n) {
                    int steg = 0;
                    stopp = linje(n, steg);
                }
                s.release();
            } catch (const std::exception &) {
                feilet = true;
            }
            if (!feilet) {
                // An outcome is not a failure: the savepoint is already released, so what the
                // batch wrote up to then stays.
                if (stopp) {
                    t.commit();
                    return stopp;
                }
                start = slutt;
                continue;
            }
            if (tilbake)
                tilbake();
        }
        for (qint64 n = start; n < slutt; ++n) {
            if (std::optional<Utfall> stopp = enLinje(n)) {
                t.commit();
                return stopp;
            }
        }
        start = slutt;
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
    // The writer's own text is carried inside the standard message.
    return Utfall::mislykket(StandardFeiltekst({}, 75, u.tekst, 30));
}

}  // namespace tj
