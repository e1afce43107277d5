#pragma once
// The standard error message of procedures that trap errors and number their steps 10, 20, 30 ...
#include <QString>
#include <exception>
#include <stdexcept>

namespace tj {

// An error raised by the program's own procedures (file, network, printing ...).
class Feil : public std::runtime_error {
public:
    Feil(int nummer, const QString &beskrivelse)
            : std::runtime_error(beskrivelse.toStdString()), m_nummer(nummer), m_beskrivelse(beskrivelse)
    {
    }
    int nummer() const { return m_nummer; }
    QString beskrivelse() const { return m_beskrivelse; }

private:
    int m_nummer;
    QString m_beskrivelse;
};

// "Det er registrert en feil i programmet[ (prosedyre)]. Det er feilnummer N - beskrivelse -
// linjenummer: steg Bruk denne meldingen hvis du rapporterer feilen."
QString StandardFeiltekst(const QString &prosedyre, int nummer, const QString &beskrivelse, int steg);
// Shows the standard message: OK button, no icon, no title. The window guard's and the start's
// own; a job hands the text back instead (`Standardfeil`, common/Utfall.h).
void VisStandardFeil(const QString &prosedyre, int nummer, const QString &beskrivelse, int steg);
// Number and description of a caught error.
void VisStandardFeil(const std::exception &e, int steg, const QString &prosedyre = {});
int Feilnummer(const std::exception &e);
QString Feilbeskrivelse(const std::exception &e);

}  // namespace tj
