#include "rings/frm_Fjern_Ringer.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringbeholdning.h"
#include "common/ui/OversettSkjema.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

Ringserielinje valgtRun()
{
    if (!ui::Forms::isLoaded<Frm_Ringbeholdning>())
        return {};
    return DelRingserielinje(ui::Forms::get<Frm_Ringbeholdning>()->ValgtRingserie());
}

}  // namespace

frm_Fjern_Ringer::frm_Fjern_Ringer()
{
    setObjectName(QStringLiteral("frm_Fjern_Ringer"));
    setWindowTitle(QStringLiteral("Stryk  ringer"));
    Label2 = new QLabel(QStringLiteral("Første ring:"), this);
    Text1 = new QLineEdit(this);
    Label3 = new QLabel(QStringLiteral("Siste ring:"), this);
    Text2 = new QLineEdit(this);
    Command1 = new QPushButton(QStringLiteral("&Fjern"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text2->setObjectName(QStringLiteral("Text2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Text2, 1, 1);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(Command1);
    b->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addLayout(b);
    connect(Command1, &QPushButton::clicked, this, &frm_Fjern_Ringer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Fjern_Ringer::Command2_Click);

    const Ringserielinje run = valgtRun();
    Text1->setText(run.forste);
    Text2->setText(run.siste);
    m_skille = run.skille;
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Fjern_Ringer::Command1_Click()
{
    const Ringserielinje run = valgtRun();
    const auto advarsel = [](const char *tekst) { msg::MsgBox(T(QString::fromUtf8(tekst)), msg::vbExclamation); };
    if (!run.gyldig())
        return;
    const QString t1 = Text1->text().trimmed();
    const QString t2 = Text2->text().trimmed();
    if (SerieFraRingnummer(t1) != SerieFraRingnummer(run.forste) || SerieFraRingnummer(t2) != SerieFraRingnummer(run.siste)) {
        advarsel("Ikke lovlig å oppgi forskjellige ringserier");
        return;
    }
    bool ok1 = false, ok2 = false;
    const qint64 a = Ringtall(t1, &ok1);
    const qint64 b = Ringtall(t2, &ok2);
    if (!ok1 || a < Ringtall(run.forste)) {
        advarsel("Ikke lovlig å oppgi så lavt ringnummer");
        return;
    }
    if (!ok2 || b > Ringtall(run.siste)) {
        advarsel("Ikke lovlig å oppgi så høyt ringnummer");
        return;
    }
    // A first ring above the last names no ring; refuse it rather than ask about a count below one.
    if (b < a) {
        advarsel("Ulovlige ringnummer oppgitt");
        return;
    }
    const qint64 n = b - a + 1;
    const QString sporsmal = T(QStringLiteral("Fjerne fra ringnummer")) + QLatin1Char(' ') + t1 + QLatin1Char(' ') +
                             T(QStringLiteral("til")) + QLatin1Char(' ') + t2 + QStringLiteral(", ") +
                             T(QStringLiteral("totalt")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                             T(QStringLiteral("ringer")) + QLatin1Char('?');
    if (msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) == msg::vbYes) {
        int steg = 10;
        try {
            // Only the rings of the run's institution and series, and of the holder chosen in the
            // overview when one is chosen there.
            const QString innehaver = ui::Forms::get<Frm_Ringbeholdning>()->ValgtInnehaver();
            const int fjernet = StrykRinger(run.inst, SerieFraRingnummer(t1), innehaver, a, b);
            SkrivTilLoggfil(T(QStringLiteral("Ringer")) + QLatin1Char(' ') + t1 + QStringLiteral(" - ") + t2 +
                            QStringLiteral(", ") + T(QStringLiteral("totalt")) + QLatin1Char(' ') +
                            QString::number(fjernet) + QLatin1Char(' ') +
                            T(QStringLiteral("fjernet fra ringbeholdningen.")));
            steg = 20;
            rsRingbeholdning.Open(cnRingdata, AlleRingerSQL());
        } catch (const std::exception &e) {
            VisStandardFeil(e, steg);
        }
    }
    ui::Forms::unload<frm_Fjern_Ringer>();
}

void frm_Fjern_Ringer::Command2_Click() { ui::Forms::unload<frm_Fjern_Ringer>(); }

void frm_Fjern_Ringer::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_Fjern_Ringer>();
}

}  // namespace tj
