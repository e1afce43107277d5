#pragma once
// The one maker of a window's controls: buttons, labels, code lists and fields, each with the
// design's object name (tests and translation find them by it), and the rows of label, field,
// lock and "?" that the entry forms and the other windows lay out in a grid.
#include <QString>
#include <Qt>

#include <initializer_list>

class QComboBox;
class QGridLayout;
class QLabel;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tj::ui {

// A control named in a table: its object name, caption and tooltip (UTF-8; null for none).
struct Kontrollspes {
    const char *navn;
    const char *tekst = nullptr;
    const char *tips = nullptr;
};

// Where a field row's parts stand in its grid; -1 leaves a part out.
struct Feltkolonner {
    int hjelp = -1;
    int etikett = 0;
    int felt = 1;
    int spenn = 1;
    int ekstra = -1;
    int laas = -1;
};

// One row: a "?" button, a label, the field and what stands beside it, its lock button.
struct Feltrad {
    QWidget *etikett = nullptr;
    QWidget *felt = nullptr;
    QWidget *hjelp = nullptr;
    QWidget *laas = nullptr;
    QWidget *ekstra = nullptr;
    int spenn = 0;  // 0: the columns' own span
};

class Kontrollbygger {
public:
    // `standardknapp`: the buttons may take Enter as a dialog's default button; windows that
    // handle Enter themselves leave it off.
    explicit Kontrollbygger(QWidget *eier, bool standardknapp = false) : m_eier(eier), m_standard(standardknapp) {}

    // `inn`: the layout the button goes into, when it has one.
    QPushButton *knapp(const Kontrollspes &s, QWidget *eier = nullptr, QLayout *inn = nullptr) const;
    QPushButton *knapp(const QString &tekst, QWidget *eier = nullptr, QLayout *inn = nullptr) const;
    // A quick button or stepper as wide as its caption, outside the tab order.
    QPushButton *smalknapp(const Kontrollspes &s, QWidget *eier = nullptr) const;
    QLabel *etikett(const Kontrollspes &s, QWidget *eier = nullptr, Qt::Alignment justering = {}) const;
    // A button or label whose text is set while the window is open: as wide as its design text,
    // a longer text cut with "…" and whole in its tooltip.
    QPushButton *tekstknapp(const Kontrollspes &s, QWidget *eier = nullptr) const;
    QLabel *tekstetikett(const Kontrollspes &s, QWidget *eier = nullptr) const;
    // A code list as wide as `tegn` characters; it shows its entries whole when it opens.
    QComboBox *liste(const char *navn, int tegn, QWidget *eier = nullptr) const;
    QLineEdit *felt(const char *navn, QWidget *eier = nullptr) const;
    // Controls side by side as one grid cell.
    QWidget *rad(std::initializer_list<QWidget *> kontroller) const;

    // A field row into `g` at `rad`.
    static void leggTil(QGridLayout *g, int rad, const Feltrad &r, const Feltkolonner &k);

private:
    QWidget *m_eier;
    bool m_standard;
};

// Gives a quick button the width of its caption (again when the caption is translated).
void Smal(QPushButton *k);

}  // namespace tj::ui
