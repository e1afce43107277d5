/*
 * Lets the user tick clean-up tasks and runs them in one go. Command2_Click turns the ticked boxes
 * into task numbers and gives them to KjorOpprydding together with a set of callbacks, through
 * which the run asks for a count, marks the task at work and moves the progress bar. The callbacks
 * work on this window's controls and let events through, so the controls that could disturb the
 * run are disabled until it returns. The outcome is shown last, with an offer to open today's log.
 */
#include "toolbox/frm_TabellOppdatering.h"

#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"
#include "toolbox/Tabellopprydding.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_TabellOppdatering::frm_TabellOppdatering(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_TabellOppdatering"));
    setWindowTitle(QStringLiteral("Tabellopprydding og vedlikehold"));
    Frame1 = new QGroupBox(QStringLiteral("Velg oppgaver"), this);
    Check1 = new QCheckBox(QStringLiteral("Fjern duplikater i ringbeholdningen"), Frame1);
    Check2 = new QCheckBox(QStringLiteral("Fjern duplikater av merkinger "), Frame1);
    Check3 = new QCheckBox(QStringLiteral("Fjern duplikater av kontroller og gjenfunn"), Frame1);
    Check4 = new QCheckBox(QStringLiteral("Oppdater ringbeholdningen mot ringmerkede fugler"), Frame1);
    Check5 = new QCheckBox(QStringLiteral("Sjekk lokalitetsregistreringene"), Frame1);
    Check6 = new QCheckBox(QStringLiteral("Oppdater avstand, retning og tid (kontroller og gjenfunn)"), Frame1);
    Check8 = new QCheckBox(QStringLiteral("Rett opp Æ, Ø og Å i lokalitetsnavn"), Frame1);
    Check7 = new QCheckBox(QStringLiteral("Sett alle postene som rapportert"), Frame1);
    List1 = new QListWidget(Frame1);
    List1->setSortingEnabled(true);
    List1->hide();
    auto *f = new QVBoxLayout(Frame1);
    // The order on screen puts Check8 before Check7. The task numbers follow the names of the
    // boxes instead, as boks() gives them.
    for (auto *c : {Check1, Check2, Check3, Check4, Check5, Check6, Check8, Check7})
        f->addWidget(c);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setMinimum(0);
    ProgressBar1->setValue(0);
    Combo1 = new QComboBox(this);
    Combo1->hide();
    Combo1->setEnabled(false);
    Command2 = new QPushButton(QStringLiteral("&Start sjekk"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"},
            {Check1, "Check1"},
            {Check2, "Check2"},
            {Check3, "Check3"},
            {Check4, "Check4"},
            {Check5, "Check5"},
            {Check6, "Check6"},
            {Check8, "Check8"},
            {Check7, "Check7"},
            {List1, "List1"},
            {ProgressBar1, "ProgressBar1"},
            {Combo1, "Combo1"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    auto *rad = new QHBoxLayout;
    rad->addWidget(ProgressBar1, 1);
    rad->addWidget(Combo1);
    rad->addWidget(Command2);
    rad->addWidget(Command1);
    v->addLayout(rad);

    Koble(Command1, &QPushButton::clicked, &frm_TabellOppdatering::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_TabellOppdatering::Command2_Click);
}

void frm_TabellOppdatering::Form_Load()
{
    for (const char *p : {"Siste dag", "Siste uke", "Siste måned", "Siste år", "Alle registrerte"})
        Combo1->addItem(T(QString::fromUtf8(p)));
    Combo1->setCurrentIndex(4);
}

// Maps a task number to its box: 1 gives Check1 and 8 gives Check8, while 0 or 9 gives null. The
// status callback uses the result without a test, so the tasks reported there must lie in 1 to 8.
QCheckBox *frm_TabellOppdatering::boks(int oppgave) const
{
    const QList<QCheckBox *> b{Check1, Check2, Check3, Check4, Check5, Check6, Check7, Check8};
    return oppgave >= 1 && oppgave <= 8 ? b[oppgave - 1] : nullptr;
}

void frm_TabellOppdatering::Command1_Click() { close(); }

void frm_TabellOppdatering::Command2_Click()
{
    // The numbers are gathered in rising order, so task 7 comes before task 8 in the list although
    // its box stands below.
    QList<int> oppgaver;
    for (int i = 1; i <= 8; ++i)
        if (boks(i)->isChecked())
            oppgaver << i;
    if (oppgaver.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du har ikke valgt noen oppgaver.")), msg::vbInformation);
        return;
    }
    Oppryddingshjelp h;
    // The count n is proposed in the input box and the user may change it. An answer that is no
    // whole number, such as an empty one or "12a", gives nullopt instead of a count.
    h.antallSomRettes = [](int n) -> std::optional<int> {
        bool ok = false;
        const int svar =
            msg::InputBox(T(QStringLiteral("Antall som rettes opp:")), {}, QString::number(n)).trimmed().toInt(&ok);
        return ok ? std::optional<int>(svar) : std::nullopt;
    };
    h.oppgavestatus = [this](int oppgave, bool ferdig) {
        // Task 7 changes no colour and leaves the bar alone.
        if (oppgave == 7)
            return;
        // The task's text is red while it runs, and the empty style sheet gives it back its normal
        // colour.
        boks(oppgave)->setStyleSheet(ferdig ? QString() : QStringLiteral("color: red"));
        if (ferdig)
            ProgressBar1->setValue(0);
        // The run holds the event loop, so the window is repainted only when events are let
        // through here. Clicks come through as well, which is why the buttons and the frame are
        // disabled during the run.
        QApplication::processEvents();
    };
    h.fremdrift = [this](int oppgave, qint64 gjort, qint64 totalt) {
        // A range of 0 to 0 would turn the bar into a busy indicator. With a total of 0 the
        // maximum becomes 1 and the bar just stays empty.
        ProgressBar1->setMaximum(int(std::max<qint64>(totalt, 1)));
        ProgressBar1->setValue(int(gjort));
        // The duplicate ringings and the figures show their count on the button.
        if (oppgave == 2 || oppgave == 6)
            Command2->setText(QString::number(gjort));
        QApplication::processEvents();
    };
    // The progress callback writes its count over this text for tasks 2 and 6, so the label is
    // kept here and put back after the run.
    const QString knapp = Command2->text();  // as translated
    // Declared outside the block so that the outcome outlives the hourglass, which is gone before
    // the message boxes below appear.
    Utfall u;
    {
        // The run takes no other command while it works.
        ui::Hourglass vent;
        // Disabling the frame disables the task boxes in it too, so the ticks cannot change under
        // the run.
        Frame1->setEnabled(false);
        Command1->setEnabled(false);
        Command2->setEnabled(false);
        u = KjorOpprydding(oppgaver, h);
        Frame1->setEnabled(true);
        Command1->setEnabled(true);
        Command2->setEnabled(true);
        Command2->setText(knapp);
    }
    // The closing question is asked only when VisUtfall returns true and the run was not
    // cancelled.
    if (!VisUtfall(u) || u.erAvbrutt())
        return;
    if (msg::MsgBox(T(QStringLiteral("Oppdateringen er ferdig! Alle endringer og oppdagede feil er skrevet til "
                                     "loggfila (Loggfil.txt). Vil du se hva som er gjort nå?")),
                    msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        VisDagensLoggfil();
}

}  // namespace tj
