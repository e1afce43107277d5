/*
 * ForeslåStedkode gathers the candidate lines of a position, has the window list them, and cuts
 * the code out of the line a double-click left in m_valgt, where an empty m_valgt means no choice.
 */
#include "places/frm_LandValg.h"

#include "common/Listetekst.h"
#include "places/Stedkode.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_LandValg::frm_LandValg()
{
    setObjectName(QStringLiteral("frm_LandValg"));
    setWindowTitle(QStringLiteral("Land/Regioner/fylker"));
    Frame1 = new QGroupBox(QStringLiteral("Velg område"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Command1->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"}, {List1, "List1"}, {Command1, "Command1"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    l->addLayout(Knapperad({Command1}));
    resize(480, 320);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_LandValg::List1_DblClick);
    Koble(Command1, &QPushButton::clicked, &frm_LandValg::Command1_Click);
}

void frm_LandValg::Bruk(const QStringList &linjer) { List1->addItems(linjer); }

void frm_LandValg::List1_DblClick()
{
    // Keeps the whole line, as the code is taken out of it later. The window is hidden rather than
    // destroyed, so Valgt() can still be read.
    if (List1->currentItem())
        m_valgt = List1->currentItem()->text();
    hide();
}

void frm_LandValg::Command1_Click()
{
    // Drops any line chosen earlier, so that leaving by the button counts as no choice.
    m_valgt.reset();
    hide();
}

std::optional<QString> ForeslåStedkode(const QString &breddegrad, const QString &lengdegrad)
{
    const QStringList linjer = ForeslåStedkodeLinjer(breddegrad, lengdegrad);
    if (linjer.isEmpty())
        return std::nullopt;
    const std::optional<QString> valgt = VisVelger<frm_LandValg>([&](frm_LandValg &f) { f.Bruk(linjer); });
    if (!valgt)
        return std::nullopt;
    return KodeFraListetekst(*valgt);
}

}  // namespace tj
