/*
 * Lets the user set species, sex, age and verification of one record and saves their codes under
 * m_g.id. Form_Load shows the current values as texts, the controls alone hold the choices while
 * the window is open, and Command3_Click takes the codes back out of those texts. An empty code,
 * or one its list lacks, shows as no choice. Saving sets m_lagret, while Command2 closes without
 * touching it.
 */
#include "entry/frm_SentralData.h"

#include "common/Oversett.h"
#include "common/frm_Arter.h"
#include "common/ui/Listekontroller.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_SentralData::frm_SentralData(const Sentralgrunnlag &g, const QStringList &kjonn, const QStringList &alder,
                                 const QString &artVedAvslutt)
        : m_g(g), m_kjonn(kjonn), m_alder(alder), m_artVedAvslutt(artVedAvslutt)
{
    setObjectName(QStringLiteral("frm_SentralData"));
    setWindowTitle(QStringLiteral("Sentraldata"));
    Frame1 = new QGroupBox(QStringLiteral("Angi sentraldata"), this);
    Label1 = new QLabel(QStringLiteral("Art"), Frame1);
    Label2 = new QLabel(QStringLiteral("Kjønn"), Frame1);
    Label3 = new QLabel(QStringLiteral("Alder"), Frame1);
    Label4 = new QLabel(QStringLiteral("Verifisert"), Frame1);
    Command1 = new QPushButton(Frame1);
    Combo1 = new QComboBox(Frame1);
    Combo2 = new QComboBox(Frame1);
    Combo3 = new QComboBox(Frame1);
    Command3 = new QPushButton(QStringLiteral("&Lagre"), this);
    Command2 = new QPushButton(QStringLiteral("&Exit"), this);
    Navngi({{Frame1, "Frame1"},
            {Label1, "Label1"},
            {Label2, "Label2"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Command1, "Command1"},
            {Combo1, "Combo1"},
            {Combo2, "Combo2"},
            {Combo3, "Combo3"},
            {Command3, "Command3"},
            {Command2, "Command2"}});
    auto *g_ = new QGridLayout(Frame1);
    int rad = 0;
    // Label and control share a row because only the second addWidget steps rad.
    for (auto [l, w] :
         {std::pair<QLabel *, QWidget *>{Label1, Command1}, {Label2, Combo1}, {Label3, Combo2}, {Label4, Combo3}}) {
        ui::setStateColour(w, ui::State::Active);
        g_->addWidget(l, rad, 0);
        g_->addWidget(w, rad++, 1);
    }
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command3, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_SentralData::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_SentralData::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_SentralData::Command3_Click);
}

void frm_SentralData::Form_Load()
{
    Command1->setText(m_g.artslinje);
    // The boxes must be filled before the search, as findText looks through their own items. Qt
    // makes the first item current when an empty box receives items, so an empty code has to set
    // -1 explicitly; findText also gives -1 for a text it does not find.
    for (auto [c, liste, kode] : {std::tuple{Combo1, &m_kjonn, m_g.kjonn}, std::tuple{Combo2, &m_alder, m_g.alder}}) {
        c->addItems(*liste);
        c->setCurrentIndex(kode.isEmpty() ? -1 : c->findText(KomboTekstForKode(kode, c)));
    }
    const QString fyll(20, QLatin1Char(' '));
    // The twenty blanks push the bracketed code away from the word, but it stays in the text for
    // Command3_Click to read. The order Nei, Ja must match the indexes 0 and 1 chosen below.
    Combo3->addItems({T(QStringLiteral("Nei")) + fyll + QStringLiteral("[0]"),
                      T(QStringLiteral("Ja")) + fyll + QStringLiteral("[1]")});
    Combo3->setCurrentIndex(m_g.verifisering == QLatin1String("0")   ? 0
                            : m_g.verifisering == QLatin1String("1") ? 1
                                                                     : -1);
}

// The caption is the only place the chosen species is kept; saving reads its code from there.
void frm_SentralData::Command1_Click() { Command1->setText(VelgArtFraListe(m_artVedAvslutt)); }

void frm_SentralData::Command2_Click() { close(); }

void frm_SentralData::Command3_Click()
{
    auto valgt = [](const QComboBox *c) {
        // Index -1 becomes nullopt, which keeps a box without a choice apart from one whose code
        // was read.
        return c->currentIndex() < 0 ? std::nullopt : std::optional<QString>(KodeFraListetekst(c->currentText()));
    };
    LagreSentralkoder(m_g.id, {KodeFraListetekst(Command1->text()), valgt(Combo1), valgt(Combo2), valgt(Combo3)});
    m_lagret = true;
    close();
}

}  // namespace tj
