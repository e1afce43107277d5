#pragma once
// The toolbox's expression builder without its window: the readable expression, which frames
// may take the next element (parameters, operators, values, connectives, brackets, saved
// searches), the result buttons and the undo. The window paints these and passes its clicks on.
#include "toolbox/Sokeuttrykk.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tj {

// Which frames are enabled.
struct Rammer {
    bool parametere = true;   // "Parametere"
    bool operatorer = false;  // "Operatorer"
    bool verdier = false;     // "Registrerte verdier"
    bool bindeord = false;    // "Bindeord"
    bool parenteser = true;   // "Parenteser"
    bool lagrede = false;     // the saved searches
    bool operator==(const Rammer &) const = default;
};

// What a click on a value of the list did.
enum class Verdivalg { LagtTil, Erstattet, UtenKode, Ingenting };

class Sokebygger {
public:
    QString tekst;  // the expression (Text1)
    Rammer rammer;
    bool resultat = false;   // the four result buttons
    QStringList parametere;  // the parameter list as shown (List1)
    QString valgtParameter;  // its selection, as shown
    QStringList verdiliste;  // the value list (List2)
    QStringList lagrede;     // the saved searches (Combo1)
    Parentestekster parenteser{QStringLiteral("("), QStringLiteral(")")};

    // The state at opening: the saved searches on when the file exists.
    void Apne(bool filFinnes);
    // "&Nullstill".
    void Nullstill();
    // A parameter chosen (as shown): it takes the place of what follows the last "(" or
    // connective. The window fills the value list afterwards (SettVerdiliste).
    void VelgParameter(const QString &vist);
    void SettVerdiliste(const QStringList &liste) { verdiliste = liste; }
    // An operator button (0 to 5); true when the value is to be typed (the value list is empty).
    bool Operator(int indeks);
    // The typed value as the expression takes it (see Skrevetverdi).
    void LeggTilSkrevetVerdi(const QString &verdi);
    // A value of the list chosen; `alleUnderarter` is asked for a species with sub-species.
    Verdivalg VelgVerdi(const QString &oppforing, const std::function<bool()> &alleUnderarter);
    // A saved search appended.
    void LagretTerm(const QString &term);
    // "og", "eller" (the shown word).
    void Bindeord(const QString &ord);
    // "(" and ")": false when the moment is wrong (the window beeps).
    bool Startparentes();
    bool Sluttparentes();
    // "< ---": takes back the last element. Returns the parameter the list is to select when
    // its selection changes (the window then runs the parameter choice), else "".
    QString Angre();
    // Something changed the expression.
    void Endret() { resultat = false; }

    // The Norwegian name of the selected parameter.
    QString NorskParameter() const;

private:
    void AktiverParametere();
    void oppdaterParenteser() { parenteser = VisParentesbalanse(tekst); }
};

// The typed value of a parameter (Norwegian name) as the expression takes it: "'[" ... "]' "
// shaped by the parameter (ring number form, wildcards, date YYYYMMDD). `feil` gets
// "Ugyldig dato" for a date that is none or lies after today, and nothing is returned.
QString Skrevetverdi(const QString &norskParameter, const QString &verdi, QString *feil = nullptr);

// The dialog's input length for a parameter as the list shows it; 0 for no limit.
int Inputlengde(const QString &vistParameter);

// The text from its last apostrophe to its end; "" without one.
QString TekstFraSisteApostrof(const QString &tekst);

}  // namespace tj
