#include "rings/frm_Merking_Norge.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Merking_Norge::frm_Merking_Norge(const MerkingNorge &merking, QWidget *parent) : Skjema(parent), m_merking(merking)
{
    setObjectName(QStringLiteral("frm_Merking_Norge"));
    auto *g = new QGridLayout;
    const auto rad = [&](QGridLayout *i, const char *navn, const char *objekt) {
        auto *verdi = new QLabel(this);
        verdi->setObjectName(QLatin1String(objekt));
        const int r = i->rowCount();
        i->addWidget(new QLabel(QString::fromUtf8(navn), this), r, 0);
        i->addWidget(verdi, r, 1);
        return verdi;
    };
    Label11 = rad(g, "Institusjon + ringnummer", "Label11");
    Label12 = rad(g, "Art", "Label12");
    Label22 = rad(g, "Dato", "Label22");
    Label13 = rad(g, "Kjønn", "Label13");
    Label14 = rad(g, "Alder", "Label14");
    Label15 = rad(g, "Status", "Label15");
    Label16 = rad(g, "Kommune", "Label16");
    Label17 = rad(g, "Fylke/område", "Label17");
    Label18 = rad(g, "Land", "Label18");
    Label19 = rad(g, "Ringmerker", "Label19");
    Label20 = rad(g, "Gruppe", "Label20");
    Frame1 = new QGroupBox(QStringLiteral("Biometriske data"), this);
    auto *b = new QGridLayout(Frame1);
    Label25 = rad(b, "Vingelengde (mm)", "Label25");
    Label26 = rad(b, "Vekt (g)", "Label26");
    Command1 = new QPushButton(QStringLiteral("&Registrer som kontroll/gjenfunn"), this);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"}, {Command1, "Command1"}, {Command2, "Command2"}});
    for (QPushButton *k : {Command1, Command2})
        k->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2}));

    Koble(Command1, &QPushButton::clicked, &frm_Merking_Norge::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Merking_Norge::Command2_Click);
}

void frm_Merking_Norge::Form_Load()
{
    const MerkingNorge &m = m_merking;
    setWindowTitle(m.tittel);
    for (const auto &[l, t] : {std::pair{Label11, &m.ring},
                               {Label12, &m.art},
                               {Label22, &m.dato},
                               {Label13, &m.kjonn},
                               {Label14, &m.alder},
                               {Label15, &m.status},
                               {Label16, &m.kommune},
                               {Label17, &m.fylke},
                               {Label18, &m.land},
                               {Label19, &m.ringmerker},
                               {Label20, &m.gruppe},
                               {Label25, &m.vinge},
                               {Label26, &m.vekt}})
        l->setText(*t);
}

void frm_Merking_Norge::Command1_Click()
{
    m_registrert = true;
    hide();
}

void frm_Merking_Norge::Command2_Click()
{
    m_registrert = false;
    hide();
}

void frm_Merking_Norge::reject() { Command2_Click(); }

}  // namespace tj
