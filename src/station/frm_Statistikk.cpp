/*
 * Lets the user choose a period and makes the catch statistics for it. Check1 decides which half
 * of the dialog counts: ticked, the date in Text1; cleared, the five lists together. Picking from
 * a list clears it and the date's step buttons tick it, so the half last used that way is the one
 * in force. Command2_Click gets the period as text from Periodetekst, has the report made for the
 * shared AktivStasjonslokalitet and passes it to the report window's opener.
 */
#include "station/frm_Statistikk.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/ui/Apnere.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "station/Fangststatistikk.h"
#include "station/Stasjonsdata.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Used both to write Text1 and to read it back, so the step buttons can parse what the dialog
// itself has put there.
const QString Datoform = QStringLiteral("dd.MM.yyyy");

}  // namespace

frm_Statistikk::frm_Statistikk(const QString &lokalitetslinje, QWidget *parent)
        : Skjema(parent), m_lokalitet(lokalitetslinje)
{
    setObjectName(QStringLiteral("frm_Statistikk"));
    setWindowTitle(QStringLiteral("Velg tidsintervall"));
    Frame1 = new QGroupBox(QStringLiteral("Velg tidsintervall. Siste ....."), this);
    Frame2 = new QGroupBox(QStringLiteral("Dato"), this);
    auto *g = new QGridLayout(Frame1);
    const QList<std::pair<QLabel **, QString>> etiketter{{&Label1, QStringLiteral("Minutter")},
                                                         {&Label2, QStringLiteral("Timer")},
                                                         {&Label3, QStringLiteral("Dager")},
                                                         {&Label4, QStringLiteral("Måneder")},
                                                         {&Label5, QStringLiteral("År")}};
    // Both tables hold the addresses of the members, so the loop below creates the widgets
    // straight into Label1 to Label5 and Combo1 to Combo5. The two must stay in the same order, or
    // a list ends up under the wrong heading.
    QComboBox **lister[] = {&Combo1, &Combo2, &Combo3, &Combo4, &Combo5};
    for (int i = 0; i < 5; ++i) {
        *etiketter[i].first = new QLabel(etiketter[i].second, Frame1);
        *lister[i] = new QComboBox(Frame1);
        g->addWidget(*etiketter[i].first, 0, i);
        g->addWidget(*lister[i], 1, i);
        // A pick from a list counts the lists again.
        Koble(*lister[i], &QComboBox::activated, [this] { Check1->setChecked(false); });
    }
    List1 = new QListWidget(Frame1);
    List1->hide();
    Check1 = new QCheckBox(Frame2);
    Command4 = new QPushButton(QStringLiteral("-"), Frame2);
    Text1 = new QLineEdit(Frame2);
    Text1->setAlignment(Qt::AlignCenter);
    // Room for eleven characters, one more than the ten of a date such as 05.03.2024, and 12
    // pixels for the frame and margins.
    Text1->setMinimumWidth(Text1->fontMetrics().horizontalAdvance(QStringLiteral("00.00.00000")) + 12);
    Command3 = new QPushButton(QStringLiteral("+"), Frame2);
    auto *d = new QHBoxLayout(Frame2);
    d->addWidget(Check1);
    d->addWidget(Command4);
    d->addWidget(Text1);
    d->addWidget(Command3);
    Command2 = new QPushButton(QStringLiteral("&Vis statistikk"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {Label1, "Label1"},
            {Label2, "Label2"},
            {Label3, "Label3"},
            {Label4, "Label4"},
            {Label5, "Label5"},
            {Combo1, "Combo1"},
            {Combo2, "Combo2"},
            {Combo3, "Combo3"},
            {Combo4, "Combo4"},
            {Combo5, "Combo5"},
            {List1, "List1"},
            {Check1, "Check1"},
            {Command4, "Command4"},
            {Text1, "Text1"},
            {Command3, "Command3"},
            {Command2, "Command2"},
            {Command1, "Command1"}});
    for (QPushButton *b : {Command4, Command3, Command2, Command1})
        b->setAutoDefault(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    auto *nede = new QHBoxLayout;
    nede->addWidget(Frame2);
    nede->addStretch();
    nede->addWidget(Command2);
    nede->addWidget(Command1);
    v->addLayout(nede);
    Text1->installEventFilter(this);
    Koble(Command2, &QPushButton::clicked, &frm_Statistikk::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Statistikk::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Statistikk::Command4_Click);
    Koble(Command1, &QPushButton::clicked, [this] { accept(); });
}

void frm_Statistikk::Form_Load()
{
    // The item's text is the value, not its index: Combo1 runs 0, 5, 10 up to 60, so index 3 means
    // 15 minutes. Periodetekst therefore reads currentText.
    auto fyll = [](QComboBox *c, int fra, int til, int steg) {
        for (int n = fra; n <= til; n += steg)
            c->addItem(QString::number(n));
        c->setCurrentIndex(0);
    };
    fyll(Combo1, 0, 60, 5);
    fyll(Combo2, 0, 24, 1);
    fyll(Combo3, 0, 31, 1);
    fyll(Combo4, 0, 12, 1);
    fyll(Combo5, 0, 10, 1);
    Text1->setText(QDate::currentDate().toString(Datoform));
    // The dialog starts on today's date. Filling the lists does not clear the tick, because
    // activated is sent for the user's picks and not for setCurrentIndex.
    Check1->setChecked(true);
}

bool frm_Statistikk::eventFilter(QObject *o, QEvent *e)
{
    // Only looks on: the event goes on to the base class, so the line edit still handles its own
    // loss of focus.
    if (o == Text1 && e->type() == QEvent::FocusOut)
        Vakt([this] { Text1_LostFocus(); });
    return Skjema::eventFilter(o, e);
}

void frm_Statistikk::Text1_LostFocus()
{
    // Both tests must pass. The second asks for the exact form the step buttons parse, with two
    // digits for day and month: 05.03.2024, not 5.3.2024.
    if (ErGyldigDato(Text1->text(), QDate::currentDate(), QLatin1Char('.')) &&
        QDate::fromString(Text1->text(), Datoform).isValid())
        return;
    // Today's date is put in before the message opens, so the field holds a usable date while the
    // box has the focus.
    Text1->setText(QDate::currentDate().toString(Datoform));
    msg::MsgBox(T(QStringLiteral("Ulovlig dato")), msg::vbExclamation);
}

void frm_Statistikk::Command3_Click()
{
    const QDate d = QDate::fromString(Text1->text(), Datoform);
    if (d.isValid()) {
        // Today is the last day allowed. On today's date the button beeps and leaves the text, on
        // yesterday's it moves to today. A text that is no date is left alone, but the date option
        // is ticked all the same.
        if (d.addDays(1) > QDate::currentDate())
            QApplication::beep();
        else
            Text1->setText(d.addDays(1).toString(Datoform));
    }
    Check1->setChecked(true);
}

void frm_Statistikk::Command4_Click()
{
    const QDate d = QDate::fromString(Text1->text(), Datoform);
    if (d.isValid())
        Text1->setText(d.addDays(-1).toString(Datoform));
    // Stepping back has no lower limit, and like stepping forward it makes the date count instead
    // of the lists.
    Check1->setChecked(true);
}

QString frm_Statistikk::Periodetekst()
{
    if (Check1->isChecked())
        return Text1->text();
    // The result has two forms that the report tells apart by the text alone: a date such as
    // 05.03.2024, or a bare number of minutes such as 90. With every list on 0 there is no period,
    // and the user is told so here.
    const qint64 m =
        MinutterAvValg(Combo1->currentText().toInt(), Combo2->currentText().toInt(), Combo3->currentText().toInt(),
                       Combo4->currentText().toInt(), Combo5->currentText().toInt());
    if (m <= 0) {
        msg::MsgBox(T(QStringLiteral("Du må angi en tidsperiode.")), msg::vbInformation);
        return {};
    }
    return QString::number(m);
}

void frm_Statistikk::Command2_Click()
{
    // Steg is set ahead of each stage, so its value shows how far the work has come.
    Steg = 10;
    const QString periode = Periodetekst();
    if (periode.isEmpty())
        return;
    Steg = 20;
    Fangstrapport r;
    {
        // The inner block ends the hourglass as soon as the report is made, before a message box
        // or the report window can open.
        ui::Hourglass timeglass;
        r = LagFangstStatistikk(periode, AktivStasjonslokalitet, m_lokalitet, QDateTime::currentDateTime(), Spraak,
                                QLocale().decimalPoint());
    }
    List1->clear();
    List1->addItem(QStringLiteral("All"));
    List1->addItems(Fangstplassnavn(AktivStasjonslokalitet));
    Steg = 30;
    // A message from the report takes its place: it is shown alone and no window opens. List1 has
    // been refilled by then in either case.
    if (!r.melding.isEmpty()) {
        msg::MsgBox(r.melding, msg::vbInformation);
        return;
    }
    // The opener is an entry in a table and may be unset; then nothing is shown.
    if (const auto &vis = Apnertabell().VisRapport)
        vis(r.overskrift, r.linjer);
}

}  // namespace tj
