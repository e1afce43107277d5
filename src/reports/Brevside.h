#pragma once
// One letter page loaded from its design: the filling routine sets each label's text, hides
// labels and replaces pictures by control name, then prints the whole page. A fresh page starts
// from the design texts, so nothing of an earlier letter is left on it.
#include "reports/Brevoppsett.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

namespace tj::print {
class Printer;
}

namespace tj::brev {

class Brevside {
public:
    // Loads the design: its texts, the letterhead of the settings, and the fixed texts translated
    // into `sprak` when that is not "NOR".
    explicit Brevside(const Brevoppsett &oppsett, const QString &sprak);

    const Brevoppsett &oppsett() const { return *m_oppsett; }

    // Translates the fixed texts that no one has filled into `sprak` (the English letter).
    void Oversett(const QString &sprak);

    // Fill by name; an unknown control name throws, as the design's late-bound call would.
    void SettTekst(const QString &kontroll, const QString &tekst);
    QString Tekst(const QString &kontroll) const;
    void SettSynlig(const QString &kontroll, bool synlig);
    bool Synlig(const QString &kontroll) const;
    // A picture file: a bare name lies in the program folder.
    void SettBilde(const QString &kontroll, const QString &fil);
    QString Bilde(const QString &kontroll) const;

    // Paints the page on the printer's current page, at the design's places from the top left
    // of the printable area (scaled down as a whole when the design is larger than that area).
    void Tegn(print::Printer &p) const;
    // Paints the page as one print job; false when it could not be written or there is no
    // printer to print on.
    bool Skriv(print::Printer &p) const;

private:
    struct Tilstand {
        QString tekst;
        bool synlig = true;
        bool fylt = false;  // set by the filling routine
    };
    const Felt &felt(const QString &kontroll) const;
    Tilstand &tilstand(const QString &kontroll);

    const Brevoppsett *m_oppsett;
    QHash<QString, Tilstand> m_tilstand;
};

// The lines a text takes in its label: cut at its last whole word that fits the width; a label
// that wraps (or has room for more than one line) breaks at the blanks and keeps the lines its
// height holds. A single word wider than the label is cut at the label's edge. `bredde`
// measures a text in the units of `breddeMaks`.
QStringList Brevlinjer(const QString &tekst, double breddeMaks, int maksLinjer,
                       const std::function<double(const QString &)> &bredde);

// The letterhead of the settings: the institution name and the footer line.
QString Institusjonsnavn();
QString Bunntekst(Brevhode hode = Brevhode::Bunntekst);

}  // namespace tj::brev
