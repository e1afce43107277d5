/*
 * Stores a finder in the centre database and writes the same reference on a record in the records
 * database. The two writes lie on different connections and share no transaction, so the first is
 * undone by a delete when the second fails. The questions to the user come before the reference is
 * issued, so a refusal leaves no trace.
 */
#include "centre/Finnerinformasjon.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/PostID.h"
#include "common/Settings.h"

#include <QHash>

namespace tj {

std::optional<QString> LandFraPoststed(const QString &poststed)
{
    // The table is built at the first call and kept. Its keys are upper case, which is why the
    // beginning is raised before the lookup: "se-75" gives "SE" and then "Sweden". Nothing after
    // the two characters is tested, and a shorter text finds nothing.
    static const QHash<QString, QString> land{
        {"DK", "Denmark"}, {"PL", "Poland"},   {"GR", "Greece"},    {"GB", "Great Britain"},
        {"CA", "Canada"},  {"HR", "Croatia"},  {"NO", "Norge"},     {"CH", "Switserland"},
        {"HU", "Hungary"}, {"FR", "France"},   {"AU", "Austria"},   {"IE", "Ireland"},
        {"DE", "Germany"}, {"EE", "Estonia"},  {"JP", "Japan"},     {"NL", "The Netherlands"},
        {"ES", "Spain"},   {"PK", "Pakistan"}, {"IC", "Iceland"},   {"FO", "Faraoe Islands"},
        {"SE", "Sweden"},  {"IT", "Italy"},    {"GL", "Greenland"}, {"RU", "Russia"},
        {"FI", "Finland"},
    };
    const auto it = land.constFind(poststed.left(2).toUpper());
    if (it == land.constEnd())
        return std::nullopt;
    return *it;
}

QString Standardland()
{
    // The scheme decides, and the country setting is read for ZUK and ZEK alone.
    if (Ordning == QLatin1String("ZAN"))
        return QStringLiteral("Norge");
    if (Ordning == QLatin1String("ZUK") || Ordning == QLatin1String("ZEK"))
        return settings::text(QLatin1String(settings::Land));
    return {};
}

Jobbresultat<QString> LagreFinnerinformasjon(const Finner &f, qint64 postId, const QDate &idag, const Sporsmal &spor)
{
    Jobbresultat<QString> r;
    // The separator is a fixed full stop here, because FinnerdatoIso further down reads dd.MM.yyyy
    // and nothing else.
    if (!ErGyldigDato(f.dato, idag, QLatin1Char('.'))) {
        Spor(spor, T(QStringLiteral("Ulovlig rapporteringsdato!")), msg::vbInformation);
        r.utfall = Utfall::stoppet();
        return r;
    }
    // The question is put just when one of these four fields is empty; a missing country,
    // telephone or e-mail does not raise it. An answer other than Yes stops the save.
    if ((f.fornavn.isEmpty() || f.etternavn.isEmpty() || f.adresse.isEmpty() || f.poststed.isEmpty()) &&
        Spor(spor, T(QStringLiteral("Det mangler adresseinformasjon. Vil du likevel lagre?")),
             msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        r.utfall = Utfall::stoppet();
        return r;
    }
    int steg = 10;
    qint64 id = 0;
    QString ref;
    try {
        // The insert stores the reference, so it must be issued first. `steg` tells Standardfeil
        // which of the two failed: 10 the reference, 20 the insert.
        ref = LagreNyReferanse(idag);
        steg = 20;
        // Turns a null string into an empty one, so an untouched field is bound as empty text.
        auto t = [](const QString &v) { return v.isNull() ? QStringLiteral("") : v; };
        // The twelve values must keep the order of the first twelve columns. Yes is stored as -1
        // and no as 0. The returned ID is kept because the delete below needs it.
        id =
            cnSentraldata
                .Scalar(QString::fromUtf8("Insert into finnere (Fornavn, Etternavn, Adresse, Poststed, Land, Telefon, "
                                          "Mobil, e_mail, Dato_Rapportert, Referanse, Følges_Opp, Sak_Avsluttet, "
                                          "Gruppe, Ringmerker) values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '', '') "
                                          "returning ID"),
                        {t(f.fornavn), t(f.etternavn), t(f.adresse), t(f.poststed), t(f.land), t(f.telefon), t(f.mobil),
                         t(f.epost), FinnerdatoIso(f.dato), ref, f.folgesOpp ? -1 : 0, f.sakAvsluttet ? -1 : 0})
                .toLongLong();
    } catch (const std::exception &e) {
        r.utfall = Standardfeil(e, steg);
        return r;
    }
    Spor(spor, T(QStringLiteral("Dette gjenfunnet/kontrollen har fått referansenummer")) + QLatin1Char(' ') + ref,
         msg::vbOKOnly);
    const Utfall skrevet = SkrivReferanse(postId, ref);
    if (!skrevet) {
        // A case without its record would stand in the register for nothing.
        try {
            cnSentraldata.Execute(QStringLiteral("Delete from finnere where ID = ?"), {id});
        } catch (const std::exception &) {
            // The record's failure is the one to tell.
        }
        // `verdi` stays empty here; it gets the reference just when both writes have succeeded.
        // The message ends with the text of the record's own failure.
        r.utfall = Utfall::mislykket(T(QStringLiteral("Gjenfunnet/kontrollen fikk ikke referansenummeret")) +
                                     QLatin1Char(' ') + ref + QStringLiteral(". ") +
                                     T(QStringLiteral("Finneren er ikke lagret.")) + QLatin1Char(' ') + skrevet.tekst);
        return r;
    }
    r.verdi = ref;
    return r;
}

}  // namespace tj
