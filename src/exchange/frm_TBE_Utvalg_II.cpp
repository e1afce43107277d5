/*
 * Shows twelve counts as tick boxes, four kinds under each of three statuses, and returns which
 * groups to import. A single index from 0 to 11 ties everything together: the counts in
 * m_oversikt, the boxes in Check1 and the returned array. VelgTBEGrupper creates the window, shows
 * it and fetches the answer.
 */
#include "exchange/frm_TBE_Utvalg_II.h"

#include "common/Globals.h"
#include "common/Oversett.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// The overview is copied into the member, so Form_Load does not depend on the caller's object.
frm_TBE_Utvalg_II::frm_TBE_Utvalg_II(const TBEOversikt &oversikt) : m_oversikt(oversikt)
{
    setObjectName(QStringLiteral("frm_TBE_Utvalg_II"));
    setWindowTitle(QStringLiteral("Import av TBE-filer"));
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *rammer = new QVBoxLayout(Frame1);
    const char *titler[] = {"Ikke rapporterte", "Rapporterte", "Endret"};
    // The boxes are appended status by status, which gives index = 4 * r + i. Box 6 is thus r = 1,
    // i = 2: "kontroller" under "Rapporterte".
    for (int r = 0; r < 3; ++r) {
        auto *g = new QGroupBox(QString::fromUtf8(titler[r]), Frame1);
        // The inner frames are named Frame2 to Frame4, as Frame1 is the outer one.
        g->setObjectName(QStringLiteral("Frame%1").arg(r + 2));
        auto *l = new QVBoxLayout(g);
        for (int i = 0; i < 4; ++i) {
            auto *c = new QCheckBox(g);
            // The size before the append is the new box's index, so the names run from Check1_0 to
            // Check1_11.
            c->setObjectName(QStringLiteral("Check1_%1").arg(Check1.size()));
            l->addWidget(c);
            Check1 << c;
        }
        rammer->addWidget(g);
        Rammer << g;
    }
    Command2 = new QPushButton(QStringLiteral("&Importer"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command2, Command1}));

    Koble(Command2, &QPushButton::clicked, &frm_TBE_Utvalg_II::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_TBE_Utvalg_II::Command1_Click);
}

void frm_TBE_Utvalg_II::Form_Load()
{
    const char *ord[] = {"merkinger", "gjenfunn", "kontroller", "utenlandske merk/gjenf/kontr."};
    for (int i = 0; i < 12; ++i) {
        // The remainder after division by 4 picks the kind, so box 6 gets word 2, "kontroller". A
        // group with count zero is unticked and disabled, so it cannot be chosen.
        const qint64 n = m_oversikt.antall[i];
        Check1[i]->setText(QString::number(n) + QLatin1Char(' ') + T(QString::fromUtf8(ord[i % 4])));
        Check1[i]->setChecked(n > 0);
        Check1[i]->setEnabled(n > 0);
    }
}

void frm_TBE_Utvalg_II::Command2_Click()
{
    std::array<bool, 12> valgt{};
    for (int i = 0; i < 12; ++i)
        valgt[i] = Check1[i]->isChecked();
    Velg(valgt);
}

void frm_TBE_Utvalg_II::Command1_Click() { Avbryt(); }

std::optional<std::array<bool, 12>> VelgTBEGrupper(const TBEOversikt &oversikt)
{
    frm_TBE_Utvalg_II d(oversikt);
    d.Vis();
    return d.Valgt();
}

}  // namespace tj
