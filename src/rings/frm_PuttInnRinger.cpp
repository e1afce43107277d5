/*
 * Runs the import of the national ring series and shows its progress in the same window.
 * ImporterRingserier reports back through a callback that updates the bar and the count and lets
 * events through. Since the window stays alive during the run, m_kjorer and the disabled buttons
 * keep it from being closed or started again until the import ends.
 */
#include "rings/frm_PuttInnRinger.h"

#include "rings/ui/Ventepeker.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_PuttInnRinger::frm_PuttInnRinger(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_PuttInnRinger"));
    setWindowTitle(QStringLiteral("Ringer"));
    List3 = new QListWidget(this);
    List3->hide();
    Command1 = new QPushButton(QStringLiteral("Start import"), this);
    Command2 = new QPushButton(QStringLiteral("Avslutt"), this);
    Label1 = new QLabel(this);
    ProgressBar1 = new QProgressBar(this);
    Navngi({{List3, "List3"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Label1, "Label1"},
            {ProgressBar1, "ProgressBar1"}});
    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(ProgressBar1);
    l->addLayout(Knapperad({Command1, Command2}));
    Koble(Command1, &QPushButton::clicked, &frm_PuttInnRinger::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_PuttInnRinger::Command2_Click);
}

void frm_PuttInnRinger::Form_Load() { List3->addItems(NasjonaleSerier()); }

void frm_PuttInnRinger::Command1_Click()
{
    // The count runs while the events pass, so nothing else may start meanwhile.
    m_kjorer = true;
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Label1->setText(QStringLiteral("0"));
    // Ends the running state in a destructor, so that the buttons come back and the window can be
    // closed even if the import throws.
    struct Ferdig {
        frm_PuttInnRinger *w;
        ~Ferdig()
        {
            w->m_kjorer = false;
            w->Command1->setEnabled(true);
            w->Command2->setEnabled(true);
        }
    } ferdig{this};
    Ventepeker v(this);
    m_resultat = ImporterRingserier([&](const Ringimport &hittil, qint64 gjort, qint64 totalt) {
        // The bar takes int, so both numbers are capped: a total of 3000000000 is set as
        // 2147483647.
        ProgressBar1->setMaximum(int(std::min<qint64>(totalt, INT_MAX)));
        ProgressBar1->setValue(int(std::min<qint64>(gjort, INT_MAX)));
        Label1->setText(QString::number(hittil.lagtTil));
        // Lets the label and bar repaint between steps. Mouse and key events are held back, while
        // a close request from the window system can still arrive and is met by closeEvent.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    Label1->setText(QString::number(m_resultat.lagtTil));
    QString merknad;
    if (m_resultat.iBeholdningen > 0)
        merknad += QStringLiteral("%1 ringer fantes allerede i ringbeholdningen. ").arg(m_resultat.iBeholdningen);
    if (m_resultat.avvisteRader > 0)
        merknad += QStringLiteral("%1 serier uten kjent antall siffer er hoppet over.").arg(m_resultat.avvisteRader);
    // The notes follow the count in brackets: 1200 added and 30 already in stock gives "1200 (30
    // ringer fantes allerede i ringbeholdningen.)". Trimming removes the blank that the first note
    // ends with when no second one follows.
    if (!merknad.isEmpty())
        Label1->setText(Label1->text() + QStringLiteral(" (") + merknad.trimmed() + QLatin1Char(')'));
}

void frm_PuttInnRinger::Command2_Click() { close(); }

void frm_PuttInnRinger::closeEvent(QCloseEvent *e)
{
    if (m_kjorer) {
        e->ignore();
        return;
    }
    Skjema::closeEvent(e);
}

// Escape reaches a dialog through reject(), not through closeEvent, so the running state has to be
// tested here too.
void frm_PuttInnRinger::reject()
{
    if (!m_kjorer)
        Skjema::reject();
}

}  // namespace tj
