/*
 * Lists the form's values with a tick box each and writes the ticked ones as one line of the user
 * template file. Form_Load labels and ticks the boxes; Command2_Click checks the ticks, reads the
 * whole file, asks for a name, then adds or replaces the line and saves the file again. Box
 * numbers and value positions differ in two places, so both methods go through Posisjon.
 */
#include "entry/frm_Mal.h"

#include "common/Oversett.h"
#include "entry/Maler.h"
#include "platform/msg/Dialogs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace tj {

frm_Mal::frm_Mal(const QStringList &verdier, const QStringList &visning) : m_verdier(verdier), m_visning(visning)
{
    setObjectName(QStringLiteral("frm_Mal"));
    setWindowTitle(QStringLiteral("Oppsett av mal"));
    Frame1 = new QGroupBox(QStringLiteral("Velg parametere som skal lagres i malen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *v1 = new QVBoxLayout(Frame1);
    for (int i = 0; i < AntallMalfelt; ++i) {
        auto *c = new QCheckBox(Frame1);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        v1->addWidget(c);
        Check1 << c;
    }
    Command3 = new QPushButton(QStringLiteral("&Merk alle"), this);
    Command4 = new QPushButton(QStringLiteral("&Merk ingen"), this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Command3, "Command3"}, {Command4, "Command4"}, {Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2, Command3, Command4})
        b->setAutoDefault(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    v->addLayout(Knapperad({Command3, Command4, Command2, Command1}));
    Koble(Command3, &QPushButton::clicked, [this] { MerkAlle(true); });
    Koble(Command4, &QPushButton::clicked, [this] { MerkAlle(false); });
    Koble(Command2, &QPushButton::clicked, &frm_Mal::Command2_Click);
    Koble(Command1, &QPushButton::clicked, [this] { close(); });
}

// Swaps 16 and 17 and leaves other numbers alone: box 16 gives 17, box 17 gives 16, box 5 gives 5.
// Labels and saved values must both use it, or a tick would save another value than the one shown
// beside it.
int frm_Mal::Posisjon(int boks) { return boks == 16 ? 17 : boks == 17 ? 16 : boks; }

void frm_Mal::Form_Load()
{
    for (int i = 0; i < AntallMalfelt; ++i) {
        const int p = Posisjon(i);
        const QString skille = p == 3 ? QStringLiteral(":  ") : QStringLiteral(": ");
        Check1.at(i)->setText(T(Malfeltnavn().at(p)) + skille + m_visning.value(p));
    }
    MerkAlle(true);
}

void frm_Mal::MerkAlle(bool merket)
{
    for (QCheckBox *c : Check1)
        c->setChecked(merket);
}

void frm_Mal::Command2_Click()
{
    // Counts ticked boxes, not filled values, so a ticked box with an empty value is part of the
    // number reported at the end.
    const int n = int(std::count_if(Check1.begin(), Check1.end(), [](const QCheckBox *c) { return c->isChecked(); }));
    if (n == 0) {
        msg::MsgBox(QStringLiteral("Ingen parametere valgt."), msg::vbInformation);
        return;
    }
    QStringList liste = LesMalfil(BrukermalSti());
    const auto sorter = [&liste] {
        std::stable_sort(liste.begin(), liste.end(),
                         [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    };
    sorter();
    const QString navn = RensMalverdi(msg::InputBox(T(QStringLiteral("Angi malnavn")), T(QStringLiteral("Malnavn"))));
    // A name with nothing left after RensMalverdi stops the save, and the window stays open with
    // its ticks.
    if (navn.isEmpty())
        return;
    // One slot for each position, all empty at first, so an unticked field reaches Mallinje as an
    // empty text in its own place.
    QStringList verdier(AntallMalfelt);
    for (int i = 0; i < AntallMalfelt; ++i)
        if (Check1.at(i)->isChecked())
            verdier[Posisjon(i)] = m_verdier.value(Posisjon(i));
    const QString linje = Mallinje(navn, verdier);
    // The index belongs to the list as sorted above, so nothing may reorder the list before
    // liste[i] is replaced; only an added line calls for a new sort.
    const int i = ForekommerIListe(navn, liste);
    if (i < 0) {
        liste << linje;
        sorter();
    } else if (msg::MsgBox(T(QStringLiteral("Malen")) + QLatin1Char(' ') + navn + QLatin1Char(' ') +
                               T(QStringLiteral("er allerede registrert. Vil du overskrive denne?")),
                           msg::vbQuestion | msg::vbYesNo) == msg::vbYes) {
        liste[i] = linje;
    } else {
        // A no to overwriting gives up the whole template: the window closes and the file is not
        // written.
        close();
        return;
    }
    if (!LagreMaler(liste))
        return;
    msg::MsgBox(T(QStringLiteral("Malen er lagret med navnet")) + QLatin1Char(' ') + navn + QStringLiteral(", ") +
                    T(QStringLiteral("og det er registrert")) + QLatin1Char(' ') + QString::number(n) +
                    QLatin1Char(' ') + T(QStringLiteral("lagrede verdier.")),
                msg::vbInformation);
    close();
}

}  // namespace tj
