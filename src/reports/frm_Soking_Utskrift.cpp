#include "reports/frm_Soking_Utskrift.h"

#include "platform/ui/Forms.h"
#include "reports/Merkingsoversikt.h"
#include "reports/frm_Display.h"
#include "reports/frm_Statistikk.h"

#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>
#include <utility>

namespace tj {

frm_Soking_Utskrift::frm_Soking_Utskrift() : frm_Soking_Utskrift(UtvalgSQL, rsUtvalg ? rsUtvalg->ider : QList<qint64>())
{
}

frm_Soking_Utskrift::frm_Soking_Utskrift(Utvalg utvalg, QList<qint64> ider)
        : m_utvalg(std::move(utvalg)), m_ider(std::move(ider))
{
    setObjectName(QStringLiteral("frm_Søking_Utskrift"));
    setWindowTitle(QStringLiteral("Utskrifter"));
    Frame1 = new QGroupBox(QStringLiteral("Velg oppgave"), this);
    const auto knapp = [this](const char *tekst) {
        auto *b = new QPushButton(QString::fromUtf8(tekst), Frame1);
        b->setAutoDefault(false);
        return b;
    };
    Command6 = knapp("Se utvalgte");
    Command1 = knapp("Utskrift av merkedata");
    Command2 = knapp("Utskrift av kontroll/gjenfunn");
    Command7 = knapp("Gruppe-editering");
    Command3 = knapp("Sammendrag");
    Command5 = knapp("Eksportformater");
    Command4 = knapp("Avslutt");
    Navngi({{Frame1, "Frame1"},
            {Command6, "Command6"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command7, "Command7"},
            {Command3, "Command3"},
            {Command5, "Command5"},
            {Command4, "Command4"}});
    auto *f = new QVBoxLayout(Frame1);
    for (QPushButton *b : {Command6, Command1, Command2, Command7, Command3, Command5, Command4})
        f->addWidget(b);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    // The tab order of the design: Command1 to Command7.
    setTabOrder(Command1, Command2);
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
