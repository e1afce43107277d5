/*
 * Lets the user give the single ring of a neck collar, either on the slot button or as text in the
 * box NC. HentHalsringKode puts the old ring in the box, which the base class reads into slot 0; a
 * change made on the slot comes back to the box through ByggHalskode. Manuell tells which side is
 * the source, so the two do not overwrite each other.
 */
#include "marks/frm_Fargemerking_Hals.h"

#include "platform/ui/ClickLabel.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Fargemerking_Hals::frm_Fargemerking_Hals() : Fargeredigering(AntallFarger, 1, 1, "Ingen farge")
{
    setObjectName(QStringLiteral("frm_Fargemerking_Hals"));
    setWindowTitle(QStringLiteral("Angivelse av fargekoder på hals"));
    Text1[0]->setToolTip(QStringLiteral("LeftAbove"));

    auto *Frame1 = new QGroupBox(QStringLiteral("Halsringkombinasjon"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *hals = new QGridLayout(Frame1);
    hals->addWidget(new QLabel(QStringLiteral("Halsring"), Frame1), 0, 0, 1, 2);
    hals->addWidget(Command2[0], 1, 0, 1, 2);
    hals->addWidget(new QLabel(QStringLiteral("NC"), Frame1), 2, 0);
    hals->addWidget(Text1[0], 2, 1);
    hals->setRowStretch(3, 1);

    auto *Frame2 = new QGroupBox(QStringLiteral("Farger"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *farger = new QGridLayout(Frame2);
    for (int i = 0; i < AntallFarger; ++i) {
        // Columns of seven colours, each button beside its name: colour 8 lands in row 1, grid
        // columns 2 and 3.
        farger->addWidget(Command1[i], i % 7, 2 * (i / 7));
        farger->addWidget(Label1[i], i % 7, 2 * (i / 7) + 1);
    }
    auto *over = new QHBoxLayout;
    over->addWidget(Frame1, 1);
    over->addWidget(Frame2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(over, 1);
    l->addLayout(Knapperad({Command3, Command4}));

    Koble(Command3, &QPushButton::clicked, &frm_Fargemerking_Hals::Command3_Click);
}

void frm_Fargemerking_Hals::Form_Load()
{
    Farge = -1;
    FargeSatt = false;
    Manuell = true;
}

void frm_Fargemerking_Hals::showEvent(QShowEvent *e)
{
    Fargeredigering::showEvent(e);
    Manuell = true;
    Text1[0]->setFocus();
}

void frm_Fargemerking_Hals::ByggHalskode()
{
    // A rebuild while the box is the source would replace what is being typed. Past this test
    // Manuell is false, so the box changes below are not read back into the slot.
    if (Manuell)
        return;
    Text1[0]->clear();
    if (m_plass[0].tekst.isEmpty())
        return;
    Ringplass p = m_plass[0];
    // A collar never carries a flag mark.
    if (p.tekst.endsWith(QLatin1Char('F'))) {
        p.tekst.chop(1);
        // Stored back so that slot button and box agree: "GF" becomes "G" in both.
        SettPlass(0, p);
    }
    Text1[0]->setText(p.tekst);
}

void frm_Fargemerking_Hals::Command3_Click()
{
    if (!Avvis(SjekkHalsboks(Text1[0]->text())))
        Godta();
}

std::optional<QString> HentHalsringKode(const QString &kode)
{
    frm_Fargemerking_Hals f;
    if (!f.Last())
        return std::nullopt;
    // Must be true before setText, or Text1_Change would ignore the old code and leave the slot
    // empty.
    f.Manuell = true;
    f.Text1[0]->setText(DelHalskode(kode));
    f.exec();
    if (!f.Godtatt())
        return std::nullopt;
    return LagHalskode(f.Text1[0]->text());
}

}  // namespace tj
