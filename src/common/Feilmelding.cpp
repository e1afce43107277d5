/*
 * Turns a caught exception into the standard error message. The exception overload of
 * VisStandardFeil gets number and description from two functions that test for the same types in
 * the same order, and passes them on to the overload that builds and shows the text.
 */
#include "common/Feilmelding.h"

#include "common/Oversett.h"
#include "platform/db/Connection.h"
#include "platform/msg/Dialogs.h"

namespace tj {

// With procedure "Lagre", number 5 and step 20 the untranslated text begins "Det er registrert en
// feil i programmet (Lagre). Det er feilnummer 5 - " and has "linjenummer: 20" after the
// description.
QString StandardFeiltekst(const QString &prosedyre, int nummer, const QString &beskrivelse, int steg)
{
    // The procedure's name stands inside the sentence: the two halves are translated apart.
    const QString start = prosedyre.isEmpty()
                              ? T(QStringLiteral("Det er registrert en feil i programmet. Det er feilnummer"))
                              : T(QStringLiteral("Det er registrert en feil i programmet")) + QStringLiteral(" (") +
                                    prosedyre + QStringLiteral("). ") + T(QStringLiteral("Det er feilnummer"));
    return start + QLatin1Char(' ') + QString::number(nummer) + QStringLiteral(" - ") + beskrivelse +
           QStringLiteral(" - ") + T(QStringLiteral("linjenummer")) + QStringLiteral(": ") + QString::number(steg) +
           QLatin1Char(' ') + T(QStringLiteral("Bruk denne meldingen hvis du rapporterer feilen."));
}

void VisStandardFeil(const QString &prosedyre, int nummer, const QString &beskrivelse, int steg)
{
    msg::MsgBox(StandardFeiltekst(prosedyre, nummer, beskrivelse, steg), msg::vbOKOnly);
}

int Feilnummer(const std::exception &e)
{
    // A dynamic_cast of a pointer gives null for another type instead of throwing, so the tests
    // can follow one another.
    if (auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->number();
    if (auto *f = dynamic_cast<const Feil *>(&e))
        return f->nummer();
    return 5;  // the design's "invalid procedure call"
}

QString Feilbeskrivelse(const std::exception &e)
{
    if (auto *d = dynamic_cast<const db::DbError *>(&e))
        return d->description();
    if (auto *f = dynamic_cast<const Feil *>(&e))
        return f->beskrivelse();
    // Feil stores its what() text as UTF-8, while this line decodes the system's 8-bit encoding.
    // Feil must therefore be handled above, or letters such as "ø" could come out wrong.
    return QString::fromLocal8Bit(e.what());
}

void VisStandardFeil(const std::exception &e, int steg, const QString &prosedyre)
{
    VisStandardFeil(prosedyre, Feilnummer(e), Feilbeskrivelse(e), steg);
}

}  // namespace tj
