#include "reports/frm_Rapport.h"

#include "reports/SkrivListe.h"

#include "common/DatoTid.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"
#include "platform/print/Printer.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QDate>
#include <QFileInfo>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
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

const QString kDatoform = QStringLiteral("dd.MM.yyyy");

// The date in the date box (DD.MM.YYYY in places 1-2, 4-5 and 7-10); invalid when it is none.
QDate datoIBoks(const QString &tekst)
{
    if (tekst.size() != 10)
        return {};
    bool okD = false, okM = false, okA = false;
    const int d = tekst.left(2).toInt(&okD), m = tekst.mid(3, 2).toInt(&okM), a = tekst.mid(6, 4).toInt(&okA);
    if (!okD || !okM || !okA)
        return {};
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
    Command7->hide();
    Text1->hide();
    Command5->hide();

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

    connect(Command1, &QPushButton::clicked, this, &frm_Rapport::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Rapport::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_Rapport::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_Rapport::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &frm_Rapport::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &frm_Rapport::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &frm_Rapport::Command7_Click);
    Text1->installEventFilter(this);

    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

double frm_Rapport::ListFontSize() const { return List1->font().pointSizeF(); }

void frm_Rapport::setListFontSize(double punkter)
{
    QFont f = List1->font();
    f.setPointSizeF(punkter);
    f.setBold(false);
    List1->setFont(f);
}

void frm_Rapport::VelgSisteLinje()
{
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

void frm_Rapport::VisSomLoggvisning(const QDate &dato)
{
    Text1->setText(dato.toString(kDatoform));
    Text1->show();
    Command5->show();
    Command7->show();
    Label1->setText(QStringLiteral("Utskrift av loggfila fra ") + dato.toString(kDatoform));
}

QStringList frm_Rapport::Tabellinjer(const QStringList &linjer)
{
    QStringList ut;
    for (const QString &linje : linjer) {
        if (linje.startsWith(QLatin1Char('-')))
            continue;
        QString rad;
        for (const QString &bit : linje.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            rad += bit + QLatin1Char('\t');
        rad.replace(QLatin1Char('-'), QLatin1Char('0'));
        ut << rad;
    }
    return ut;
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
    if (ui::Forms::isLoaded<frm_Rapport>() && ui::Forms::get<frm_Rapport>() == this)
        ui::Forms::unload<frm_Rapport>();
    else
        hide();
}

void frm_Rapport::reject() { Command1_Click(); }

void frm_Rapport::closeEvent(QCloseEvent *e)
{
    e->accept();
    Command1_Click();
}

void frm_Rapport::Command2_Click()
{
    try {
        int kopier = 1;
        if (!msg::PrinterDialog(kopier))
            return;
        // Each copy is printed whole, pages numbered from 1, with an empty title.
        SkrivListeTilSkriver(QString(), Linjer(), kopier);
    } catch (const std::exception &) {
        // The printout reports its own failures; nothing else is said.
    }
}

void frm_Rapport::Command3_Click()
{
    try {
        const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)"));
        if (fil.isEmpty())
            return;
        // A file that cannot be written ends the save without a word, as a cancelled dialog does.
        if (!skrivLinjer(fil, Tabellinjer(Linjer())))
            return;
        msg::MsgBox(QStringLiteral("Tabellen er skrevet til fila ") + fil + QLatin1Char('.'), msg::vbInformation);
    } catch (const std::exception &) {
    }
}

void frm_Rapport::Command4_Click()
{
    // The list keeps its place in the layout whatever its font.
    setListFontSize(qMax(4.0, ListFontSize() - 1));
}

void frm_Rapport::Command6_Click() { setListFontSize(qMin(48.0, ListFontSize() + 1)); }

void frm_Rapport::Command5_Click()
{
    const QDate dato = datoIBoks(Text1->text());
    if (!dato.isValid()) {
        visLoggForDato();  // rejects the box's text and puts today in it
        return;
    }
    const QDate neste = dato.addDays(1);
    if (neste.toString(QStringLiteral("yyyyMMdd")) > QDate::currentDate().toString(QStringLiteral("yyyyMMdd"))) {
        QApplication::beep();
        return;
    }
    Text1->setText(neste.toString(kDatoform));
    visLoggForDato();
}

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

void frm_Rapport::Text1_LostFocus() { visLoggForDato(); }

bool frm_Rapport::eventFilter(QObject *o, QEvent *e)
{
    if (o == Text1 && Text1->isVisible()) {
        if (e->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(e)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                Text1_KeyPress(13);
        } else if (e->type() == QEvent::FocusOut) {
            // Focus that leaves with the window (a message box, another program) is no lost focus
            // of the box itself.
            const Qt::FocusReason grunn = static_cast<QFocusEvent *>(e)->reason();
            if (grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason)
                Text1_LostFocus();
        }
    }
    return QDialog::eventFilter(o, e);
}

void frm_Rapport::visLoggForDato()
{
    const QString tekst = Text1->text();
    if (!ErGyldigDato(tekst)) {
        Text1->setText(QDate::currentDate().toString(kDatoform));
        msg::MsgBox(T(QStringLiteral("Ulovlig dato")), msg::vbExclamation);
        return;
    }
    ui::Hourglass timeglass;
    List1->clear();
    const QString dato = datoIBoks(tekst).toString(kDatoform);
    QStringList linjer;
    // A log that has gone missing while the window was open lists nothing.
    if (lesLinjer(iProgrammappa(QStringLiteral("loggfil.txt")), linjer)) {
        for (const QString &linje : linjer)
            if (linje.left(10) == dato)
                List1->addItem(linje);
    }
    Label1->setText(QStringLiteral("Utskrift av loggfila fra ") + dato);
}

namespace {

void visLogg(bool dagForDag)
{
    const QString fil = iProgrammappa(QStringLiteral("loggfil.txt"));
    if (!QFileInfo(fil).isFile()) {
        msg::MsgBox(T(QStringLiteral("Ingen loggfil funnet!")));
        return;
    }
    QStringList linjer;
    if (!lesLinjer(fil, linjer)) {
        msg::MsgBox(T(QStringLiteral("Det er sannsynligvis for mange linjer! Kan ikke vise loggen.")));
        return;
    }
    const QDate idag = QDate::currentDate();
    const QString dato = idag.toString(QStringLiteral("dd.MM.yyyy"));
    auto *w = ui::Forms::get<frm_Rapport>();
    w->setWindowTitle(QStringLiteral("Loggfil"));
    w->Label1->setText(QStringLiteral("Utskrift av loggfil fra ") + dato);
    w->setListFontSize(10);
    for (const QString &linje : linjer)
        if (linje.left(10) == dato)
            w->List1->addItem(linje);
    w->VelgSisteLinje();
    if (dagForDag)
        w->VisSomLoggvisning(idag);
    w->exec();
    ui::Forms::unload<frm_Rapport>();
}

}  // namespace

void VisDagensLoggfil() { visLogg(false); }

void VisLoggfil() { visLogg(true); }

}  // namespace tj
