/*
 * Prepares the centre's database for a test and offers helpers to fill and read it. The base class
 * gets the code and name pairs and the profile; the constructor then opens the central data and
 * inserts a group and a ringer whose lisenskode match those pairs. The helpers work on the global
 * connections, so a Sentraloppsett has to exist before they are called.
 */
#pragma once
// The centre's registers for a test: a group "Stor" (RG7) and a ringer "Ola Nordmann" (1001), each
// with its licence row, on a fresh program folder in the centre's profile.
#include "Fixture.h"

#include "app/Oppstart.h"
#include "common/Globals.h"
#include "platform/db/Recordset.h"

#include <QStringList>
#include <QVariantMap>

namespace tj::test {

// A register row with these columns; returns its key.
inline qint64 leggInnRegisterrad(const QString &tabell, const QVariantMap &verdier)
{
    // keys() and values() of a QVariantMap follow the same key order, so each mark binds its own
    // column's value: Navn and Adresse give "(Adresse, Navn) values (?, ?)". Table and column
    // names go into the statement as text.
    QStringList merker(verdier.size(), QStringLiteral("?"));
    return cnSentraldata
        .Scalar(QStringLiteral("Insert into %1 (%2) values (%3) returning ID")
                    .arg(tabell, verdier.keys().join(QStringLiteral(", ")), merker.join(QStringLiteral(", "))),
                verdier.values())
        .toLongLong();
}

// The licence rows as "code|name", sorted.
inline QStringList lisensrader()
{
    QStringList rader;
    for (db::Recordset rs(cnBasisdata, QStringLiteral("Select LicenseCode, LicenseText from license")); !rs.eof();
         rs.MoveNext())
        rader << rs.text(QStringLiteral("LicenseCode")) + QLatin1Char('|') + rs.text(QStringLiteral("LicenseText"));
    // Sorted here and not in the query, so a comparison does not depend on the order in which the
    // database returns the rows.
    rader.sort();
    return rader;
}

inline int antallRader(const QString &tabell)
{
    return cnSentraldata.Scalar(QStringLiteral("Select count(*) from %1").arg(tabell)).toInt();
}

struct Sentraloppsett : Vindusoppsett {
    explicit Sentraloppsett(bool medRader = true)
            : Vindusoppsett(medRader ? QList<std::pair<QString, QString>>{{"RG7", "Stor"}, {"1001", "Nordmann, Ola"}}
                                     : QList<std::pair<QString, QString>>{},
                            {}, Profil::Sentralen)
    {
        // Comes before the early return, so a test without rows still has the central data open.
        app::apneSentraldata();
        if (!medRader)
            return;
        gruppe = leggInnRegisterrad(QStringLiteral("grupper"), {{"Navn", "Stor"},
                                                                {"Adresse", "Postboks 1"},
                                                                {"Poststed", "0101 Oslo"},
                                                                {"e_mail", "stor@example.org"},
                                                                {"lisenskode", "RG7"}});
        ringer = leggInnRegisterrad(QStringLiteral("ringmerkere"), {{"Fornavn", "Ola"},
                                                                    {"Etternavn", "Nordmann"},
                                                                    {"Adresse", "Vei 2"},
                                                                    {"Poststed", "7000 Trondheim"},
                                                                    {"Land", "Norge"},
                                                                    {"e_mail", ""},
                                                                    {"lisenskode", "1001"}});
    }
    // Keys of the two inserted rows; both stay 0 when medRader is false.
    qint64 gruppe = 0, ringer = 0;
};

}  // namespace tj::test
