/*
 * Shows ready-made text lines in a list under a heading, and lets the user resize the font, save
 * the lines to a file or print them. Saving and printing take their lines from the list itself
 * through Linjer, so they give what is listed at that moment. The two free functions at the end
 * read the activity log and open the same window on today's lines. In the day-by-day form the date
 * box holds the current day: the buttons, Enter and leaving the box all end in visLoggForDato,
 * which reads the log again and refills the list.
 */
#include "reports/frm_Rapport.h"

#include "common/DatoTid.h"
#include "common/Oversett.h"
#include "common/SkrivListe.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/Rapportfil.h"

#include <QApplication>
#include <QDate>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Writing and reading the date box must agree: datoIBoks picks day, month and year out by
// position, so another pattern here would break it.
const QString kDatoform = QStringLiteral("dd.MM.yyyy");

// The date in the date box (DD.MM.YYYY in places 1-2, 4-5 and 7-10); invalid when it is none.
QDate datoIBoks(const QString &tekst)
{
    // The length must be exactly ten, so "1.3.2024" is refused. The characters in places 3 and 6
    // are not looked at: "01-03-2024" reads as 1 March 2024.
    if (tekst.size() != 10)
        return {};
    bool okD = false, okM = false, okA = false;
    const int d = tekst.left(2).toInt(&okD), m = tekst.mid(3, 2).toInt(&okM), a = tekst.mid(6, 4).toInt(&okA);
    if (!okD || !okM || !okA)
        return {};
    // Three numbers need not make a date: "31.02.2024" gets this far and comes back as an invalid
    // QDate, which is why the step buttons test isValid.
    return QDate(a, m, d);
}

}  // namespace

frm_Rapport::frm_Rapport()
{
    setObjectName(QStringLiteral("frm_Rapport"));
    setWindowTitle(QStringLiteral("Sammendrag merkedata"));
    Label1 = new QLabel(QStringLiteral("Label1"), this);
    QFont overskrift(QStringLiteral("MS Sans Serif"));
    overskrift.setPointSizeF(9.75);
    overskrift.setBold(true);
    Label1->setFont(overskrift);
    List1 = new QListWidget(this);
    QFont fast(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint steers Qt to another typewriter face, so that
    // columns padded with blanks still line up.
    fast.setStyleHint(QFont::TypeWriter);
    fast.setFixedPitch(true);
    fast.setPointSizeF(7.5);
    List1->setFont(fast);
    Command4 = new QPushButton(QStringLiteral("Mindre skrift"), this);
    Command6 = new QPushButton(QStringLiteral("Større skrift"), this);
    Command7 = new QPushButton(QStringLiteral("-"), this);
    Text1 = new QLineEdit(QStringLiteral("Text1"), this);
    QFont boks(QStringLiteral("MS Sans Serif"));
    boks.setPointSizeF(9.75);
    Text1->setFont(boks);
    Text1->setAlignment(Qt::AlignCenter);
    Text1->setFixedWidth(89);
    Command5 = new QPushButton(QStringLiteral("+"), this);
    Command3 = new QPushButton(QStringLiteral("&Skriv til fil"), this);
    Command2 = new QPushButton(QStringLiteral("S&kriv til printer"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command7, Command5})
        b->setFixedSize(25, 25);
    // Enter in the date box lists its day and clicks no button.
    for (QPushButton *b : {Command4, Command6, Command7, Command5, Command3, Command2, Command1})
        b->setAutoDefault(false);
    // The date controls belong to the log view alone and stay hidden until VisSomLoggvisning shows
    // them. Their being hidden is also what keeps eventFilter quiet for an ordinary report.
    Command7->hide();
    Text1->hide();
    Command5->hide();
    Navngi({{Label1, "Label1"},
            {List1, "List1"},
            {Command4, "Command4"},
            {Command6, "Command6"},
            {Command7, "Command7"},
            {Text1, "Text1"},
            {Command5, "Command5"},
            {Command3, "Command3"},
            {Command2, "Command2"},
            {Command1, "Command1"}});

    auto *l = new QVBoxLayout(this);
    l->addWidget(Label1);
    l->addWidget(List1, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command4);
    knapper->addWidget(Command6);
    knapper->addStretch();
    knapper->addWidget(Command7);
    knapper->addWidget(Text1);
    knapper->addWidget(Command5);
    knapper->addSpacing(40);
    knapper->addWidget(Command3);
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    l->addLayout(knapper);
    // 15150 x 9750 twips.
    resize(1010, 650);

    Koble(Command1, &QPushButton::clicked, &frm_Rapport::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Rapport::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Rapport::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Rapport::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Rapport::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Rapport::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Rapport::Command7_Click);
    Text1->installEventFilter(this);
}

void frm_Rapport::Fyll(const QString &overskrift, const QStringList &linjer)
{
    Label1->setText(overskrift);
    // addItems appends, so without the clearing a new day would be listed below the previous one.
    // The clearing also drops the selection, which is why VelgSisteLinje has to come after Fyll.
    List1->clear();
    List1->addItems(linjer);
}

double frm_Rapport::ListFontSize() const { return List1->font().pointSizeF(); }

void frm_Rapport::setListFontSize(double punkter)
{
    QFont f = List1->font();
    f.setPointSizeF(punkter);
    // Bold is switched off at every change of size, so the list stays in normal weight whatever
    // font it had before.
    f.setBold(false);
    List1->setFont(f);
}

void frm_Rapport::VelgSisteLinje()
{
    // An empty list has no last line; the row asked for would be -1.
    if (List1->count() == 0)
        return;
    List1->setCurrentRow(List1->count() - 1);
    List1->scrollToBottom();
}

QStringList frm_Rapport::Linjer() const
{
    QStringList linjer;
    for (int i = 0; i < List1->count(); ++i)
        linjer << List1->item(i)->text();
    return linjer;
}

// Sets the date and the heading but lists nothing. The caller must already have filled the list
// with the lines of the same day, and must call this after Fyll, which would otherwise replace the
// heading.
void frm_Rapport::VisSomLoggvisning(const QDate &dato)
{
    Text1->setText(dato.toString(kDatoform));
    Text1->show();
    Command5->show();
    Command7->show();
    Label1->setText(T(QStringLiteral("Utskrift av loggfila fra")) + QLatin1Char(' ') + dato.toString(kDatoform));
}

void frm_Rapport::showEvent(QShowEvent *e)
{
    // Centred on the window that opens it.
    if (QWidget *eier = QApplication::activeWindow(); eier && eier != this && eier->isVisible())
        move(eier->frameGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void frm_Rapport::Command1_Click()
{
    hide();
    ui::Forms::unload(this);
}

void frm_Rapport::reject() { Command1_Click(); }

void frm_Rapport::Command2_Click()
{
    try {
        int kopier = 1;
        // The dialog hands back the number of copies through its argument; when it returns false
        // nothing is printed.
        if (!msg::PrinterDialog(kopier))
            return;
        // Each copy is printed whole, pages numbered from 1, with an empty title.
        VisUtfall(SkrivListeTilSkriver(QString(), Linjer(), kopier));
    } catch (const std::exception &e) {
        // Nothing else is said to the user.
        qWarning("Printing the report failed: %s", e.what());
    }
}

void frm_Rapport::Command3_Click()
{
    try {
        const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)"));
        if (fil.isEmpty())
            return;
        // A file that cannot be written ends the save without a word, as a cancelled dialog does.
        if (!SkrivTabellfil(fil, Linjer()))
            return;
        // The confirmation is not translated, as designed.
        msg::MsgBox(QStringLiteral("Tabellen er skrevet til fila ") + fil + QLatin1Char('.'), msg::vbInformation);
    } catch (const std::exception &e) {
        // A failure by exception goes to the program's debug output only, as with printing; the
        // user sees no confirmation.
        qWarning("Saving the report table failed: %s", e.what());
    }
}

void frm_Rapport::Command4_Click()
{
    // The list keeps its place in the layout whatever its font.
    setListFontSize(qMax(4.0, ListFontSize() - 1));
}

// The ceiling is 48 points: 47.5 goes to 48 and stays there.
void frm_Rapport::Command6_Click() { setListFontSize(qMin(48.0, ListFontSize() + 1)); }

void frm_Rapport::Command5_Click()
{
    const QDate dato = datoIBoks(Text1->text());
    if (!dato.isValid()) {
        visLoggForDato();  // rejects the box's text and puts today in it
        return;
    }
    const QDate neste = dato.addDays(1);
    // Written as year, month and day, the texts sort in date order. If today is 10.03.2024,
    // stepping on compares 20240311 with 20240310, so it beeps and leaves both box and list alone.
    if (neste.toString(QStringLiteral("yyyyMMdd")) > QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))) {
        QApplication::beep();
        return;
    }
    Text1->setText(neste.toString(kDatoform));
    visLoggForDato();
}

// Going back has no limit, and QDate handles the month ends: 01.03.2024 becomes 29.02.2024. A text
// that is no date is left as it stands for visLoggForDato to reject.
void frm_Rapport::Command7_Click()
{
    const QDate dato = datoIBoks(Text1->text());
    if (dato.isValid())
        Text1->setText(dato.addDays(-1).toString(kDatoform));
    visLoggForDato();
}

void frm_Rapport::Text1_KeyPress(int keyAscii)
{
    if (keyAscii == 13)
        visLoggForDato();
}

// Leaving the box lists its day even when the date was not changed. Where a click gives a button
// the focus, "+" and "-" therefore list the day in the box first and the neighbouring day
// afterwards.
void frm_Rapport::Text1_LostFocus() { visLoggForDato(); }

bool frm_Rapport::eventFilter(QObject *o, QEvent *e)
{
    // In an ordinary report the box still holds its initial "Text1", which must not be checked as
    // a date.
    if (o == Text1 && Text1->isVisible()) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                Vakt([this] { Text1_KeyPress(13); });
        } else if (e->type() == QEvent::FocusOut) {
            // Focus that leaves with the window (a message box, another program) is no lost focus
            // of the box itself.
            const Qt::FocusReason grunn = static_cast<QFocusEvent *>(e)->reason();
            if (grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason)
                Vakt([this] { Text1_LostFocus(); });
        }
    }
    // The filter only listens: after the handlers have run, the event goes on to the base class as
    // usual.
    return QDialog::eventFilter(o, e);
}

void frm_Rapport::visLoggForDato()
{
    const QString tekst = Text1->text();
    // Today is put in the box before the message opens, so the box holds a valid date while the
    // message is up. The list and heading are not refilled here; they keep the day shown before.
    if (!ErGyldigDato(tekst)) {
        Text1->setText(QDate::currentDate().toString(kDatoform));
        msg::MsgBox(T(QStringLiteral("Ulovlig dato")), msg::vbExclamation);
        return;
    }
    ui::Hourglass timeglass;
    const QDate dag = datoIBoks(tekst);
    // The log is read anew for each listing, so lines added while the window is open turn up the
    // next time their day is listed.
    QStringList logg;
    // A log that has gone missing while the window was open lists nothing.
    LesLoggfil(logg);
    Fyll(T(QStringLiteral("Utskrift av loggfila fra")) + QLatin1Char(' ') + dag.toString(kDatoform),
         LogglinjerForDag(logg, dag));
}

namespace {

void visLogg(bool dagForDag)
{
    QStringList logg;
    // The log is read before the window is fetched, so a missing or unreadable log ends with its
    // message and no report window.
    switch (LesLoggfil(logg)) {
    case Loggfil::Mangler: msg::MsgBox(T(QStringLiteral("Ingen loggfil funnet!"))); return;
    case Loggfil::Uleselig:
        msg::MsgBox(T(QStringLiteral("Det er sannsynligvis for mange linjer! Kan ikke vise loggen.")));
        return;
    case Loggfil::Lest: break;
    }
    const QDate idag = QDate::currentDate();
    auto *w = ui::Forms::get<frm_Rapport>();
    if (w->Last()) {
        w->setWindowTitle(QStringLiteral("Loggfil"));
        w->Fyll(T(QStringLiteral("Utskrift av loggfil fra")) + QLatin1Char(' ') + idag.toString(kDatoform),
                LogglinjerForDag(logg, idag));
        // The log opens at 10 points instead of the window's own 7.5.
        w->setListFontSize(10);
        w->VelgSisteLinje();
        if (dagForDag)
            w->VisSomLoggvisning(idag);
        w->Vis();
    }
    // Reached also when Last returns false, so the form is unloaded whether or not it was shown.
    ui::Forms::unload<frm_Rapport>();
}

}  // namespace

void VisDagensLoggfil() { visLogg(false); }

void VisLoggfil() { visLogg(true); }

}  // namespace tj
