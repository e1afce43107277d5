/*
 * Mails a receipt to the holder of the licence code found in the name of each imported file. For
 * one file the code is cut from the name, its holder looked up in the centre's registers, the
 * address settled and the mail sent with the number of records taken. The look-ups and the storing
 * of a new address go through the same connection, cnSentraldata. A step that comes up empty ends
 * that file with a stopped outcome, and the loop goes on to the next.
 */
#include "exchange/TBEBekreftelse.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Sending.h"
#include "common/Settings.h"
#include "platform/db/Connection.h"

#include <QFileInfo>

namespace tj {

QString LisenskodeFraFilnavn(const QString &path)
{
    // Folders are dropped first, so an "_" in one of them does not count: "inn_2/0131_ABC.TBE"
    // leaves "0131_ABC.TBE", with "_" at 4 and "." at 8, and gives the 3 characters from 5, "ABC".
    const QString navn = QFileInfo(path).fileName();
    const qsizetype start = navn.indexOf(QLatin1Char('_'));
    if (start < 0)
        return {};
    const qsizetype slutt = navn.indexOf(QLatin1Char('.'), start + 1);
    return navn.mid(start + 1, slutt < 0 ? -1 : slutt - start - 1);
}

namespace {

// `tabell` names the register the row was read from, so that a new address is stored in that same
// table under `id`.
struct Mottaker {
    QString tabell;
    QVariant id;
    QString navn, epost, kode;
};

std::optional<Mottaker> finnMottaker(const QString &kode)
{
    {
        // Ringers go before groups. If several rows share a code, the lowest ID wins. The block
        // lets go of this result before the second query runs.
        db::Resultat q = cnSentraldata.run(QStringLiteral("Select ID, Fornavn, Etternavn, e_mail, lisenskode from "
                                                          "ringmerkere where lisenskode = ? order by ID"),
                                           {kode});
        if (q.next())
            return Mottaker{QStringLiteral("ringmerkere"), q.value(0),
                            db::Tekst(q.value(1)) + QLatin1Char(' ') + db::Tekst(q.value(2)), db::Tekst(q.value(3)),
                            db::Tekst(q.value(4))};
    }
    db::Resultat q = cnSentraldata.run(
        QStringLiteral("Select ID, Navn, e_mail, lisenskode from grupper where lisenskode = ? order by ID"), {kode});
    if (q.next())
        return Mottaker{QStringLiteral("grupper"), q.value(0), db::Tekst(q.value(1)), db::Tekst(q.value(2)),
                        db::Tekst(q.value(3))};
    return std::nullopt;
}

// The mail of one file; passed over when no one holds its code or no address is given.
Utfall bekreftelse(const QString &path, qint64 antall, const Tekstsporsmal &sporAdresse)
{
    const QString kode = LisenskodeFraFilnavn(path);
    if (kode.isEmpty())
        return Utfall::stoppet();
    std::optional<Mottaker> m = finnMottaker(kode);
    if (!m)
        return Utfall::stoppet();
    if (m->epost.isEmpty()) {
        m->epost = SporTekst(sporAdresse,
                             T(QStringLiteral("Oppgi e-mailadresse for")) + QLatin1Char(' ') + m->navn +
                                 QStringLiteral(" (") + m->kode + QLatin1Char(')'),
                             T(QStringLiteral("E-mail adresse")));
        if (m->epost.isEmpty())
            return Utfall::stoppet();
        // The table name is one of the two literals set in finnMottaker; the address and ID are
        // bound as values.
        cnSentraldata.Execute(QStringLiteral("Update ") + m->tabell + QStringLiteral(" set e_mail = ? where ID = ?"),
                              {m->epost, m->id});
    }
    const QString adresse = m->epost.trimmed();
    if (adresse.isEmpty())
        return Utfall::stoppet();
    const QString melding =
        T(QStringLiteral("Sentralen har mottatt og importert poster fra en TBE-fil som er påført din lisenskode.")) +
        QLatin1Char('\n') + T(QStringLiteral("Antall poster importert fra fila:")) + QLatin1Char(' ') +
        QString::number(antall) + QStringLiteral("\n\n") + T(QStringLiteral("Hilsen")) + QLatin1Char('\n') +
        T(settings::text(QLatin1String(settings::SentralNavn)));
    return SendEmailFraSentralen(
        m->navn, adresse, {QString()},
        T(QStringLiteral("Bekreftelse på innsendte merkingsdata med lisensnummer")) + QLatin1Char(' ') + kode, melding);
}

}  // namespace

QList<Utfall> SendBekreftelseTilRingmerkere(const QList<std::pair<QString, qint64>> &filer,
                                            const Tekstsporsmal &adresse)
{
    QList<Utfall> utfall;
    for (const auto &[path, antall] : filer)
        utfall << bekreftelse(path, antall, adresse);
    return utfall;
}

}  // namespace tj
