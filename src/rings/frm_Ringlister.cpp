/*
 * Lists the stock rows it is given and sends that list to a printer or a text file. Form_Load has
 * Ringliste turn the rows into lines once; both outputs then read the lines back from List1, so
 * what is printed or saved is what is on the screen. The two outputs treat failure differently:
 * printing logs the exception, while writing throws a Feil out of the slot.
 */
#include "rings/frm_Ringlister.h"

#include "common/Feilmelding.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/SkrivListe.h"
#include "common/Tekstfil.h"
#include "common/ui/Listekontroller.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "rings/ui/Ventepeker.h"

#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Ringlister::frm_Ringlister(const QList<Beholdningsrad> &rader, QWidget *parent) : Skjema(parent), m_rader(rader)
{
    setObjectName(QStringLiteral("frm_Ringlister"));
    setWindowTitle(QStringLiteral("Utskrift av ringarkivet"));
    // The white palette colour shows only where the widget fills its own background.
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Label1 = new QLabel(QStringLiteral("Ringoversikt pr. "), this);
    QFont f = Label1->font();
    f.setBold(true);
    Label1->setFont(f);
    Label2 = new QLabel(QStringLiteral("Dato"), this);
    List1 = new QListWidget(this);
    Command3 = new QPushButton(QStringLiteral("Skriv til &fil"), this);
    Command2 = new QPushButton(QStringLiteral("&Skriv til printer"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Combo1 = new QComboBox(this);
    Combo2 = new QComboBox(this);
    Combo1->hide();
    Combo2->hide();
    Navngi({{Label1, "Label1"},
            {Label2, "Label2"},
            {List1, "List1"},
            {Command3, "Command3"},
            {Command2, "Command2"},
            {Command1, "Command1"},
            {Combo1, "Combo1"},
            {Combo2, "Combo2"}});
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    // A fixed-width font keeps characters in line from row to row. The style hint has Qt look for
    // another monospaced font where Courier New is missing.
    QFont fast(QStringLiteral("Courier New"));
    fast.setStyleHint(QFont::Monospace);
    List1->setFont(fast);

    auto *topp = new QHBoxLayout;
    topp->addWidget(Label1);
    topp->addWidget(Label2);
    topp->addStretch();
    auto *knapper = Knapperad({Command3, Command2, Command1});
    auto *l = new QVBoxLayout(this);
    l->addLayout(topp);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(620, 480);

    Koble(Command1, &QPushButton::clicked, &frm_Ringlister::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Ringlister::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Ringlister::Command3_Click);
}

void frm_Ringlister::Form_Load()
{
    // Without rows nothing is filled in: the list stays empty, with no total line, and Label2
    // keeps its caption "Dato".
    if (m_rader.isEmpty())
        return;
    // Filled by Ringliste through the pointers, next to the lines it returns.
    QStringList nokler;
    QList<qint64> antall;
    List1->addItems(
        Ringliste(m_rader, RingMetall, T(QStringLiteral("Totalt antall ringer i utvalget")), &nokler, &antall));
    // The two combos run in parallel: index i holds a series key in Combo1 and its count in
    // Combo2. The loop is bounded by the keys alone, so antall must have at least as many entries.
    for (qsizetype i = 0; i < nokler.size(); ++i) {
        Combo1->addItem(nokler[i]);
        Combo2->addItem(QString::number(antall[i]));
    }
    Label2->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
}

void frm_Ringlister::Command2_Click()
{
    try {
        int kopier = 1;
        // The dialog changes kopier by reference; false means that nothing is to be printed.
        if (!msg::PrinterDialog(kopier))
            return;
        VisUtfall(SkrivListeTilSkriver(QStringLiteral("Ringbeholdning"), Oppforinger(List1), kopier));
    } catch (const std::exception &e) {
        qWarning("Printing the ring list failed: %s", e.what());
    }
}

// An empty file name ends the job before Steg or the wait pointer is touched. A chosen name is
// written with the list's current lines.
void frm_Ringlister::Command3_Click()
{
    const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)"));
    if (fil.isEmpty())
        return;
    Steg = 10;
    // Created after the file dialog, so it covers only the reading and writing of the lines, and
    // it is released when the slot is left, by the throw as well.
    Ventepeker v(Command2);
    const QStringList linjer = Oppforinger(List1);
    Steg = 20;
    // skrivLinjer reports failure by returning false; the exception adds the path, so the message
    // names the file.
    if (!skrivLinjer(fil, linjer))
        throw Feil(75, QStringLiteral("Feil ved tilgang til bane/fil: ") + fil);
}

void frm_Ringlister::Command1_Click() { close(); }

}  // namespace tj
