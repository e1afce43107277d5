#pragma once
// The biometric text of a record (RingingData.EUBiometrical): for each measured variable its
// code, ":", the value and "!" ("VL:112!VE:23.5!"), in the order of the profile's variables;
// the profile's choice of variables (Profiltabell.Biometri, one list text "Vekt [VE]" a row);
// and the longer variable list of Biometry.txt.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <utility>

namespace tj {

// --- the biometric text ---------------------------------------------------------------------

// The text of the values, one (list text, value) pair per dialog row in order: the code, ":",
// the value without outer blanks and "!" for each value that is not blank.
QString LagBiometritekst(const QList<std::pair<QString, QString>> &verdier);
// A value the text cannot carry: it holds ":" or "!".
bool ErUlovligBiometriverdi(const QString &verdi);
// The pieces of an incoming text that no row shows: those whose first two characters are
// neither blank nor a row's code. They are lost when the dialog writes the text anew.
QStringList SkjulteBiometrideler(const QString &tekst, const QStringList &radkoder);

// --- the profile's choice ---------------------------------------------------------------------

// The fixed variables of the choice, in list order.
const std::array<QString, 11> &FasteBiometrivariabler();
// The variables the dialog of a record shows: the Biometri of the Profiltabell rows that hold one,
// in row order.
QStringList ProfilensBiometrivariabler();

struct Biometrivalg {
    std::array<bool, 11> faste{};
    std::array<QString, 3> frie;  // the free variables' texts ("Tarsus" or "Tarsus [X1]")
    bool operator==(const Biometrivalg &) const = default;
};
// The stored choice: the fixed variables whose code a row holds, and the free ones stored
// under X1, X2 and X3 (the whole stored text).
Biometrivalg LesBiometrivalg();
// The list texts to store, in row order: the ticked fixed ones, then each free text that is
// not blank, with " [X1]" (X2, X3) added when it carries no code of its own.
QStringList Biometrirader(const Biometrivalg &valg);
// Stores the choice in one transaction: the variables fill the rows from the first, rows are
// added when they run out, and a row left with neither a variable nor a licence code is
// deleted, but never the first, which holds the profile and the settings.
void LagreBiometrivalg(const Biometrivalg &valg);

// --- Biometry.txt ------------------------------------------------------------------------------

const std::array<QString, 22> &Biometrilistevariabler();
// Each variable's order number; 0 = not chosen.
using Biometriliste = std::array<int, 22>;
// The fields of the file's line: a field that holds a whole number chooses its variable.
Biometriliste LesBiometrilinje(const QString &linje);
// The line: every variable's number (or nothing) followed by ";".
QString Biometrilinje(const Biometriliste &liste);
// The file's choice; nothing chosen when the file is missing.
Biometriliste LesBiometryfil();
void LagreBiometryfil(const Biometriliste &liste);

}  // namespace tj
