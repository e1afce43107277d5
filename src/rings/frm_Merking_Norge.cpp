/*
 * Shows the values of one ringing beside their names and notes whether the user takes it over. The
 * constructor builds the rows and keeps its own copy of the data, so the caller may pass a
 * temporary; Form_Load then puts in the texts. Both buttons set m_registrert before hiding the
 * dialog, and the caller reads Registrert() after Vis has returned.
 */
#include "rings/frm_Merking_Norge.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Merking_Norge::frm_Merking_Norge(const MerkingNorge &merking, QWidget *parent) : Skjema(parent), m_merking(merking)
{
    setObjectName(QStringLiteral("frm_Merking_Norge"));
    setWindowTitle(QStringLiteral("Merkedata for "));
    frm_Merkedata_Norgestabellen = new QGroupBox(QStringLiteral("Merkedata"), this);
    auto *g = new QGridLayout(frm_Merkedata_Norgestabellen);
    Line1 = new QFrame(frm_Merkedata_Norgestabellen);
    Line1->setFrameShape(QFrame::VLine);
    // Adds one row and sets both label members through the references. The name goes in column 0
    // and the value in column 2, leaving column 1 for the line. An empty QGridLayout already
    // counts one row, so the first pair lands in row 1 and the last of the thirteen in row 13.
    const auto rad = [&](QLabel *&navn, const char *tekst, QLabel *&verdi) {
        const int r = g->rowCount();
        navn = new QLabel(QString::fromUtf8(tekst), frm_Merkedata_Norgestabellen);
        verdi = new QLabel(QStringLiteral("Label11"), frm_Merkedata_Norgestabellen);
        g->addWidget(navn, r, 0);
        g->addWidget(verdi, r, 2);
    };
    rad(Label1, "Institusjon + ringnummer", Label11);
    rad(Label2, "Art", Label12);
    rad(Label21, "Dato", Label22);
    rad(Label3, "Kjønn", Label13);
    rad(Label4, "Alder", Label14);
    rad(Label5, "Status", Label15);
    rad(Label6, "Kommune", Label16);
    rad(Label7, "Fylke/område", Label17);
    rad(Label8, "Land", Label18);
    rad(Label23, "Vingelengde (mm)", Label25);
    rad(Label24, "Vekt (g)", Label26);
    rad(Label9, "Ringmerker", Label19);
    rad(Label10, "Gruppe", Label20);
    // Has to follow the last row, since the line spans the rows counted at this moment: 14, from
    // row 0 to row 13. A row added after it would lie below the end of the line.
    g->addWidget(Line1, 0, 1, g->rowCount(), 1);
    g->setColumnStretch(2, 1);

    Command2 = new QPushButton(QStringLiteral("&Registrer som kontroll/gjenfunn"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    // Enter could otherwise press one of these buttons and so take over or leave the ringing
    // unintended.
    for (QPushButton *k : {Command2, Command1})
        k->setAutoDefault(false);

    Frame1 = new QGroupBox(QStringLiteral("Biometriske data"), this);
    QFont fet = Frame1->font();
    fet.setPointSizeF(8.25);
    fet.setBold(true);
    Frame1->setFont(fet);
    Label27 = new QLabel(QString::fromUtf8("Biometriske data må ikke publiseres uten samtykke fra ringmerkeren. Du "
                                           "kan eventuelt kontakte sentralen hvis du ønsker nøyaktig "
                                           "adresse/e-mail/telefon til ringmerkeren."),
                         Frame1);
    // Without wrapping, the long note would force the dialog as wide as the whole text on one
    // line.
    Label27->setWordWrap(true);
    Label27->setFont(fet);
    (new QVBoxLayout(Frame1))->addWidget(Label27);

    Navngi({{frm_Merkedata_Norgestabellen, "frm_Merkedata_Norgestabellen"},
            {Line1, "Line1"},
            {Label1, "Label1"},
            {Label2, "Label2"},
            {Label21, "Label21"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Label5, "Label5"},
            {Label6, "Label6"},
            {Label7, "Label7"},
            {Label8, "Label8"},
            {Label23, "Label23"},
            {Label24, "Label24"},
            {Label9, "Label9"},
            {Label10, "Label10"},
            {Label11, "Label11"},
            {Label12, "Label12"},
            {Label22, "Label22"},
            {Label13, "Label13"},
            {Label14, "Label14"},
            {Label15, "Label15"},
            {Label16, "Label16"},
            {Label17, "Label17"},
            {Label18, "Label18"},
            {Label25, "Label25"},
            {Label26, "Label26"},
            {Label19, "Label19"},
            {Label20, "Label20"},
            {Command2, "Command2"},
            {Command1, "Command1"},
            {Frame1, "Frame1"},
            {Label27, "Label27"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(frm_Merkedata_Norgestabellen);
    l->addLayout(Knapperad({Command2, Command1}));
    l->addWidget(Frame1);

    Koble(Command1, &QPushButton::clicked, &frm_Merking_Norge::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Merking_Norge::Command2_Click);
}

void frm_Merking_Norge::Form_Load()
{
    const MerkingNorge &m = m_merking;
    setWindowTitle(m.tittel);
    // Pairs each value label with a pointer to its text in m_merking, which outlives the loop.
    // Only the first entry spells out std::pair, and it settles the type of the list; an entry
    // moved to the front must do the same.
    for (const auto &[l, t] : {std::pair{Label11, &m.ring},
                               {Label12, &m.art},
                               {Label22, &m.dato},
                               {Label13, &m.kjonn},
                               {Label14, &m.alder},
                               {Label15, &m.status},
                               {Label16, &m.kommune},
                               {Label17, &m.fylke},
                               {Label18, &m.land},
                               {Label25, &m.vinge},
                               {Label26, &m.vekt},
                               {Label19, &m.ringmerker},
                               {Label20, &m.gruppe}})
        l->setText(*t);
}

void frm_Merking_Norge::Command1_Click()
{
    // Set explicitly, so that leaving counts as no even if the same dialog was registered the last
    // time it was shown.
    m_registrert = false;
    hide();
}

void frm_Merking_Norge::Command2_Click()
{
    m_registrert = true;
    hide();
}

// Esc and the close box take the same way as Command1, so they cannot leave an earlier yes
// standing.
void frm_Merking_Norge::reject() { Command1_Click(); }

}  // namespace tj
