#include "rings/frm_Ringlister.h"

#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/SkrivListe.h"
#include "rings/Ringbeholdning.h"
#include "common/ui/OversettSkjema.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Ringlister::frm_Ringlister()
{
    setObjectName(QStringLiteral("frm_Ringlister"));
    setWindowTitle(QStringLiteral("Utskrift av ringarkivet"));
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
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Label1, "Label1"}, {Label2, "Label2"}, {List1, "List1"},   {Command3, "Command3"},
        {Command2, "Command2"}, {Command1, "Command1"}, {Combo1, "Combo1"}, {Combo2, "Combo2"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    QFont fast(QStringLiteral("Courier New"));
    fast.setStyleHint(QFont::Monospace);
    List1->setFont(fast);

    auto *topp = new QHBoxLayout;
    topp->addWidget(Label1);
    topp->addWidget(Label2);
    topp->addStretch();
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command3);
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addLayout(topp);
    l->addWidget(List1, 1);
    l->addLayout(knapper);
    resize(620, 480);

    connect(Command1, &QPushButton::clicked, this, &frm_Ringlister::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Ringlister::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frm_Ringlister::Command3_Click);

    if (rsRingbeholdning.RecordCount() > 0) {
        QList<Beholdningsrad> rader;
        for (rsRingbeholdning.MoveFirst(); !rsRingbeholdning.eof(); rsRingbeholdning.MoveNext())
            rader.append({rsRingbeholdning.text(QStringLiteral("NoInst")), rsRingbeholdning.text(QStringLiteral("NoSerie")),
                          rsRingbeholdning.text(QStringLiteral("NoNumber")),
                          rsRingbeholdning.text(QStringLiteral("NoLicenseCode"))});
        QStringList nokler;
        QList<qint64> antall;
        List1->addItems(Ringliste(rader, RingMetall, T(QStringLiteral("Totalt antall ringer i utvalget")), &nokler, &antall));
        for (qsizetype i = 0; i < nokler.size(); ++i) {
            Combo1->addItem(nokler[i]);
            Combo2->addItem(QString::number(antall[i]));
        }
        Label2->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
    }
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Ringlister::Command2_Click()
{
    // SkrivListeTilSkriver reports printer failures itself.
    try {
        int kopier = 1;
        if (!msg::PrinterDialog(kopier))
            return;
        QStringList linjer;
        for (int i = 0; i < List1->count(); ++i)
            linjer << List1->item(i)->text();
        SkrivListeTilSkriver(QStringLiteral("Ringbeholdning"), linjer, kopier);
    } catch (const std::exception &) {
    }
}

void frm_Ringlister::Command3_Click()
{
    const QString fil = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TXT-filer (*.TXT)"));
    if (fil.isEmpty())
        return;
    int steg = 10;
    try {
        Command2->setCursor(Qt::WaitCursor);
        QStringList linjer;
        for (int i = 0; i < List1->count(); ++i)
            linjer << List1->item(i)->text();
        steg = 20;
        if (!skrivLinjer(fil, linjer))
            throw Feil(75, QStringLiteral("Feil ved tilgang til bane/fil: ") + fil);
        Command2->unsetCursor();
    } catch (const std::exception &e) {
        Command2->unsetCursor();
        VisStandardFeil(e, steg);
    }
}

void frm_Ringlister::Command1_Click() { ui::Forms::unload<frm_Ringlister>(); }

void frm_Ringlister::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_Ringlister>();
}

}  // namespace tj
