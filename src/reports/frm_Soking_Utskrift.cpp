/*
 * Offers tasks on one selection, held in two forms: the condition in m_utvalg feeds the ringing
 * summary, and the row ids in m_ider feed the record display. Both are fixed at construction, so
 * the two tasks concern the same rows only if the caller passes a matching pair.
 */
#include "reports/frm_Soking_Utskrift.h"

#include "common/ui/Kontrollbygger.h"
#include "platform/ui/Forms.h"
#include "reports/Merkingsoversikt.h"
#include "reports/frm_Display.h"
#include "reports/frm_Statistikk.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tj {

// Without a row set in rsUtvalg the id list is empty, while the condition is still taken from
// UtvalgSQL.
frm_Soking_Utskrift::frm_Soking_Utskrift() : frm_Soking_Utskrift(UtvalgSQL, rsUtvalg ? rsUtvalg->ider : QList<qint64>())
{
}

frm_Soking_Utskrift::frm_Soking_Utskrift(Utvalg utvalg, QList<qint64> ider)
        : m_utvalg(std::move(utvalg)), m_ider(std::move(ider))
{
    setObjectName(QStringLiteral("frm_Søking_Utskrift"));
    setWindowTitle(QStringLiteral("Utskrifter"));
    Frame1 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    const ui::Kontrollbygger b(this);
    Command6 = b.knapp({"Command6", "Se utvalgte"}, Frame1);
    Command1 = b.knapp({"Command1", "Utskrift av merkedata"}, Frame1);
    Command2 = b.knapp({"Command2", "Utskrift av kontroll/gjenfunn"}, Frame1);
    Command7 = b.knapp({"Command7", "Gruppe-editering"}, Frame1);
    Command3 = b.knapp({"Command3", "Sammendrag"}, Frame1);
    Command5 = b.knapp({"Command5", "Eksportformater"}, Frame1);
    Command4 = b.knapp({"Command4", "Avslutt"}, Frame1);
    Navngi({{Frame1, "Frame1"}});
    auto *f = new QVBoxLayout(Frame1);
    // The order from top to bottom differs from the tab order set below.
    for (QPushButton *b : {Command6, Command1, Command2, Command7, Command3, Command5, Command4})
        f->addWidget(b);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    // The tab order of the design: Command1 to Command7.
    setTabOrder(Command1, Command2);
    // Each call places its second button right after its first, so the chain has to be built in
    // sequence.
    setTabOrder(Command2, Command3);
    setTabOrder(Command3, Command4);
    setTabOrder(Command4, Command5);
    setTabOrder(Command5, Command6);
    setTabOrder(Command6, Command7);
    // 2685 x 4125 twips.
    resize(179, 275);
    Koble(Command1, &QPushButton::clicked, &frm_Soking_Utskrift::Command1_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Soking_Utskrift::Command4_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Soking_Utskrift::Command6_Click);
}

void frm_Soking_Utskrift::Command1_Click()
{
    Tabellrapport r;
    {
        // The inner block ends the hourglass before VisRapport opens its modal window; r is
        // declared outside to outlive it.
        ui::Hourglass timeglass;
        r = LagUtskriftAvMerkedata(m_utvalg);
    }
    VisRapport(r);
}

void frm_Soking_Utskrift::Command4_Click()
{
    hide();
    ui::Forms::unload(this);
}

void frm_Soking_Utskrift::Command6_Click() { VisPoster(this, m_ider, 0); }

}  // namespace tj
