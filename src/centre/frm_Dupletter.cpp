/*
 * Finds records entered twice, lists them in groups, and lets the user remove extras from one
 * group at a time. The first window asks for the kind of record when it loads, and each search
 * fills m_grupper and List1 together, so the index stored in a row leads back to its group. A
 * double click hands that group to the second window, which deletes the marked records and reports
 * through Fjernet() whether it did. The first window then searches again, since its groups no
 * longer match the records.
 */
#include "centre/frm_Dupletter.h"

#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_Dupletter::frm_Dupletter(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Dupletter"));
    setWindowTitle(QStringLiteral("Dubletter"));
    Option1 = new QRadioButton(QStringLiteral("Merkinger"), this);
    Option2 = new QRadioButton(QStringLiteral("Kontroller/gjenfunn"), this);
    Option1->setChecked(true);
    Frame1 = new QGroupBox(this);
    List1 = new QListWidget(Frame1);
    Command1 = new QPushButton(QStringLiteral("Avslutt"), this);
    Command1->setAutoDefault(false);
    Navngi({{Option1, "Option1"}, {Option2, "Option2"}, {Frame1, "Frame1"}, {List1, "List1"}, {Command1, "Command1"}});

    auto *valg = new QHBoxLayout;
    valg->addWidget(Option1);
    valg->addWidget(Option2);
    valg->addStretch();
    auto *ramme = new QVBoxLayout(Frame1);
    ramme->addWidget(List1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(valg);
    l->addWidget(Frame1, 1);
    l->addLayout(Knapperad({Command1}));
    resize(760, 480);

    // Qt emits clicked for a press but not for setChecked, so Form_Load can set the buttons
    // without starting a search and has to run it itself. Pressing the button already chosen
    // searches again.
    Koble(Option1, &QRadioButton::clicked, &frm_Dupletter::Option1_Click);
    Koble(Option2, &QRadioButton::clicked, &frm_Dupletter::Option2_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_Dupletter::List1_DblClick);
    Koble(Command1, &QPushButton::clicked, &frm_Dupletter::Command1_Click);
}

void frm_Dupletter::Form_Load()
{
    if (msg::MsgBox(T(QStringLiteral("Vil du jobbe med merkinger? (alternativ er kontroller/gjenfunn)")),
                    msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        // The button must be set before the search, because art() reads the kind from the buttons.
        Option1->setChecked(true);
        FinnDubletter();
    } else {
        Option2->setChecked(true);
        Option2_Click();
    }
}

// Looking at Option2 alone is enough: the two buttons share a parent, so Qt keeps them exclusive.
Dublettart frm_Dupletter::art() const { return Option2->isChecked() ? Dublettart::Kontroller : Dublettart::Merkinger; }

void frm_Dupletter::FinnDubletter(bool tell)
{
    // List and groups are emptied together, so a search that throws leaves no row pointing at a
    // missing group.
    List1->clear();
    m_grupper.clear();
    {
        ui::Hourglass vent;
        Steg = 10;
        // The tj:: is needed, as this member function hides the free function of the same name.
        m_grupper = tj::FinnDubletter(art());
        for (qsizetype i = 0; i < m_grupper.size(); ++i) {
            auto *post = new QListWidgetItem(m_grupper[i].linje(), List1);
            // The group is found again by its place in the list, never by parsing the line.
            post->setData(Qt::UserRole, QVariant::fromValue(i));
        }
    }
    ui::DoEvents();
    if (tell)
        msg::MsgBox(FunnetTekst(m_grupper.size()), msg::vbOKOnly);
}

void frm_Dupletter::Option1_Click() { FinnDubletter(); }

void frm_Dupletter::Option2_Click() { FinnDubletter(); }

void frm_Dupletter::List1_DblClick()
{
    const QListWidgetItem *post = List1->currentItem();
    if (!post)
        return;
    // With three groups the rows hold 0, 1 and 2; an index outside the current groups is ignored.
    const qsizetype i = post->data(Qt::UserRole).value<qsizetype>();
    if (i < 0 || i >= m_grupper.size())
        return;
    frm_DublettListe liste(m_grupper[i], art(), this);
    liste.Vis();
    // No count this time, because the second window has already shown the result of the removal.
    if (liste.Fjernet())
        FinnDubletter(false);
}

void frm_Dupletter::Command1_Click() { close(); }

// The group is copied, so this window does not depend on the opener's list, which a new search
// clears.
frm_DublettListe::frm_DublettListe(const Dublettgruppe &gruppe, Dublettart art, QWidget *parent)
        : Skjema(parent), m_gruppe(gruppe), m_art(art)
{
    setObjectName(QStringLiteral("frm_DublettListe"));
    setWindowTitle(QStringLiteral("Dubletter"));
    List1 = new QListWidget(this);
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    Command2 = new QPushButton(QStringLiteral("Fjern merkede poster"), this);
    Command1 = new QPushButton(QStringLiteral("Avslutt"), this);
    for (QPushButton *b : {Command2, Command1})
        b->setAutoDefault(false);
    Navngi({{List1, "List1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(List1, 1);
    l->addLayout(Knapperad({Command2, Command1}));
    resize(860, 360);

    Koble(Command2, &QPushButton::clicked, &frm_DublettListe::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_DublettListe::Command1_Click);
}

void frm_DublettListe::Form_Load()
{
    Steg = 10;
    for (const Dublettpost &p : LesDublettgruppe(m_gruppe, m_art)) {
        auto *post = new QListWidgetItem(p.linje, List1);
        // The id is what removal works with; the line is only for display.
        post->setData(Qt::UserRole, p.id);
    }
}

// Without marks nothing happens, and any answer but yes leaves the records alone.
void frm_DublettListe::Command2_Click()
{
    QList<qint64> ider;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected())
            ider << List1->item(i)->data(Qt::UserRole).toLongLong();
    if (ider.isEmpty())
        return;
    if (msg::MsgBox(FjerneSporsmal(ider.size()), msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 10;
    const Utfall u = FjernDubletter(ider, m_gruppe.ordning + QLatin1Char(' ') + FjernPunktum(m_gruppe.ring));
    // A failed removal keeps the window open with its marks, and Fjernet() stays false.
    if (!VisUtfall(u))
        return;
    m_fjernet = true;
    msg::MsgBox(u.tekst, msg::vbOKOnly);
    close();
}

void frm_DublettListe::Command1_Click() { close(); }

}  // namespace tj
