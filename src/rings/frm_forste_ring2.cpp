/*
 * Takes a scheme and a typed ring, checks them on OK and hands them over as a Ring. The handlers
 * only record in m_bekreftet how the dialog ended and hide it; Valgt builds the ring from the
 * fields afterwards, so they must still hold what was confirmed. VelgRingUtenforBeholdning runs
 * the dialog and reports the outcome both as its return value and in the global Avbrutt.
 */
#include "rings/frm_forste_ring2.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/msg/Dialogs.h"
#include "rings/Ringvalg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_forste_ring2::frm_forste_ring2()
{
    setObjectName(QStringLiteral("frm_forste_ring2"));
    setWindowTitle(QStringLiteral("Oppgi ringserie"));
    Label1 = new QLabel(QStringLiteral("Oppgi første ring"), this);
    Combo1 = new QComboBox(this);
    Text1 = new QLineEdit(this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Label1, "Label1"}, {Combo1, "Combo1"}, {Text1, "Text1"}, {Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(Combo1);
    l->addWidget(Text1);
    l->addLayout(Knapperad({Command2, Command1}));
    resize(360, 160);

    Koble(Command2, &QPushButton::clicked, &frm_forste_ring2::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_forste_ring2::Command1_Click);
}

void frm_forste_ring2::Form_Load()
{
    const QStringList oppforinger = Ordningsoppforinger();
    Combo1->addItems(oppforinger);
    // Starts with no scheme, because adding items to an empty combo box selects the first one. If
    // no entry has the code in Ordning, the box stays blank and Command2_Click insists on a
    // choice.
    Combo1->setCurrentIndex(-1);
    for (qsizetype i = 0; i < oppforinger.size(); ++i)
        if (KodeFraListetekst(oppforinger[i]) == Ordning) {
            Combo1->setCurrentIndex(int(i));
            break;
        }
}

std::optional<Ring> frm_forste_ring2::Valgt() const
{
    if (!m_bekreftet)
        return std::nullopt;
    return Ring::fraTastet(KodeFraListetekst(Combo1->currentText()), Text1->text());
}

void frm_forste_ring2::Command2_Click()
{
    if (Combo1->currentText().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Oppgi institusjon")), msg::vbInformation);
        return;
    }
    Text1->setText(Text1->text().toUpper());
    // The ring goes to EUIdentnum as it stands: one that cannot be stored is refused here.
    const QString tastet = Text1->text().trimmed();
    // An empty field skips the check and is confirmed as an empty ring.
    if (!tastet.isEmpty() && !Ring::fraTastet(KodeFraListetekst(Combo1->currentText()), tastet).gyldig()) {
        msg::MsgBox(T(QStringLiteral("Ugyldig ringnummer")) + QStringLiteral(": ") + tastet, msg::vbInformation);
        return;
    }
    m_bekreftet = true;
    hide();
}

void frm_forste_ring2::Command1_Click()
{
    m_bekreftet = false;
    hide();
}

// Going through Command1_Click clears m_bekreftet, so Valgt gives nothing after this way out too.
void frm_forste_ring2::reject() { Command1_Click(); }

std::optional<Ring> VelgRingUtenforBeholdning()
{
    const std::optional<Ring> ring = VisVelger<frm_forste_ring2>();
    // Set before the empty ring is turned into nothing: confirming without a ring returns nothing
    // but leaves Avbrutt at 0, which sets it apart from cancelling.
    Avbrutt = ring ? 0 : -1;
    if (!ring || ring->tom())
        return std::nullopt;
    return ring;
}

}  // namespace tj
