#include "rings/frm_Nye_Ringer.h"

#include "centre/frm_FinnRingmerker.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Loggfil.h"
#include "common/Oversett.h"
#include "common/Ringnummer.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Fokusfelt.h"
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringbeholdning.h"
#include "common/ui/OversettSkjema.h"
#include "common/ui/Listekontroller.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

namespace tj {

namespace {

void leggTilSortert(QComboBox *c, const QString &tekst)
{
    int i = 0;
    while (i < c->count() && QString::compare(c->itemText(i), tekst, Qt::CaseInsensitive) <= 0)
        ++i;
    c->insertItem(i, tekst);
}

void melding(const QString &tekst, int ikon = msg::vbInformation) { msg::MsgBox(T(tekst), ikon); }

}  // namespace

frm_Nye_Ringer::frm_Nye_Ringer()
{
    setObjectName(QStringLiteral("frm_Nye_Ringer"));
    setWindowTitle(QStringLiteral("Nye ringer i arkivet"));

    Label3 = new QLabel(QStringLiteral("Institusjon:"), this);
    Combo1 = new QComboBox(this);
    Label4 = new QLabel(QStringLiteral("Første ring:"), this);
    Text1 = new Fokusfelt(this);
    Label2 = new QLabel(QStringLiteral("Siste ring:"), this);
    Text2 = new Fokusfelt(this);
    Command3 = new QPushButton(QStringLiteral("100"), this);
    Command4 = new QPushButton(QStringLiteral("500"), this);
    Command5 = new QPushButton(QStringLiteral("1000"), this);
    Label1 = new ui::ClickLabel(QStringLiteral("Ringmerker:"), this);
    Combo2 = new QComboBox(this);
    Command1 = new QPushButton(QStringLiteral("&Lagre serie"), this);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Combo1, "Combo1"}, {Text1, "Text1"}, {Text2, "Text2"}, {Command3, "Command3"}, {Command4, "Command4"},
        {Command5, "Command5"}, {Label1, "Label1"}, {Combo2, "Combo2"}, {Command1, "Command1"}, {Command2, "Command2"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5})
        b->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->addWidget(Label3, 0, 0);
    g->addWidget(Combo1, 0, 1);
    g->addWidget(Label4, 1, 0);
    g->addWidget(Text1, 1, 1);
    g->addWidget(Label2, 2, 0);
    g->addWidget(Text2, 2, 1);
    auto *antall = new QHBoxLayout;
    for (QPushButton *b : {Command3, Command4, Command5})
        antall->addWidget(b);
    g->addLayout(antall, 3, 1);
    g->addWidget(Label1, 4, 0);
    g->addWidget(Combo2, 4, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command1);
    knapper->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addStretch();
    l->addLayout(knapper);
    resize(420, 260);

    connect(Command1, &QPushButton::clicked, this, &frm_Nye_Ringer::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Nye_Ringer::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, [this] { BeregnSisteRing(100); });
    connect(Command4, &QPushButton::clicked, this, [this] { BeregnSisteRing(500); });
    connect(Command5, &QPushButton::clicked, this, [this] { BeregnSisteRing(1000); });
    connect(Text2, &QLineEdit::textChanged, this, &frm_Nye_Ringer::Text2_Change);
    connect(Text2, &Fokusfelt::gotFocus, this, [this](Qt::FocusReason r) {
        // Coming back from a message box or another window is not the user entering the field.
        if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
            Text2_GotFocus();
    });
    connect(Label1, &ui::ClickLabel::clicked, this, &frm_Nye_Ringer::Label1_Click);

    db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            leggTilSortert(Combo2, LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'));
    }
    Command1->setEnabled(false);
    if (Ordning == QLatin1String("ZAN"))
        Combo1->addItems({QStringLiteral("ZAN"), QStringLiteral("ZAB"), QStringLiteral("ZAC")});
    else
        Combo1->addItem(Ordning);
    Combo1->setCurrentIndex(0);
    setTabOrder(Combo1, Text1);
    setTabOrder(Text1, Text2);
    setTabOrder(Text2, Command3);
    Combo2->setCurrentIndex(Combo2->count() > 0 ? 0 : -1);
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Nye_Ringer::Label1_Click()
{
    const QString kode = VelgRingmerker().trimmed();
    if (kode.isEmpty())
        return;
    const QString oppforing = LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']');
    if (!FinnesIKombo(oppforing, Combo2))
        leggTilSortert(Combo2, oppforing);
    Combo2->setCurrentIndex(Combo2->findText(oppforing));
}

void frm_Nye_Ringer::Text2_Change() { Command1->setEnabled(!Text2->text().trimmed().isEmpty()); }

void frm_Nye_Ringer::Text2_GotFocus() { BeregnSisteRing(ForslagAntall(Text1->text())); }

void frm_Nye_Ringer::BeregnSisteRing(int antall)
{
    const QString forste = Text1->text();
    if (forste.size() > 10 || forste.size() < 4) {
        // The focus goes back first, so that closing the message does not re-enter the last-ring field.
        Text1->setFocus();
        melding(forste.size() > 10 ? QStringLiteral("Et ringnummer kan bestå av maksimum 10 tegn")
                                   : QStringLiteral("Et ringnummer må bestå av minst fire siffer"));
        return;
    }
    if (forste.trimmed().isEmpty())
        return;
    Text1->setText(forste.toUpper());
    const QString siste = ForeslaSisteRing(Text1->text(), antall);
    if (siste.isEmpty())
        return;
    Text2->setText(siste);
    if (siste.size() >= 4)
        Text2->setSelection(int(siste.size()) - 2, 2);
}

void frm_Nye_Ringer::Command1_Click()
{
    const QString inst = Combo1->currentText().trimmed();
    const QString t1 = Text1->text();
    const QString t2 = Text2->text();

    if (RingMetall(inst, t1) == QLatin1String("Ukjent") &&
        msg::MsgBox(T(QStringLiteral("Det er ikke registrert noen metalltype for de angitte ringene. Er du sikker på at "
                                    "du har angitt riktig institusjon og ringnummer?")),
                   msg::vbYesNo | msg::vbQuestion) == msg::vbNo)
        return;
    const QString feil = SjekkNySerie(t1, t2);
    if (!feil.isEmpty()) {
        melding(feil);
        return;
    }
    const QString innehaver = Combo2->currentText();
    const QString kode = TekstIKlammer(innehaver);
    if (kode.trimmed().isEmpty()) {
        melding(QStringLiteral("Du må velge en ringmerker."));
        return;
    }

    const QString serie = SerieFraRingnummer(t1.trimmed().toUpper());
    const qint64 a = Ringtall(t1);
    const qint64 b = Ringtall(t2);
    const qint64 n = b - a + 1;
    const QString sporsmal = T(QStringLiteral("Lagre ringserie")) + QLatin1Char(' ') + serie + QLatin1Char(' ') +
                             T(QStringLiteral("fra nummer")) + QLatin1Char(' ') + QString::number(a) + QLatin1Char(' ') +
                             T(QStringLiteral("til")) + QLatin1Char(' ') + QString::number(b) + QStringLiteral(", ") +
                             T(QStringLiteral("totalt")) + QLatin1Char(' ') + QString::number(n) + QLatin1Char(' ') +
                             T(QStringLiteral("ringer registrert på")) + QLatin1Char(' ') + innehaver +
                             QLatin1Char('?');
    if (msg::MsgBox(sporsmal, msg::vbYesNo | msg::vbQuestion) == msg::vbNo) {
        Text1->clear();
        Text2->clear();
        return;
    }

    int steg = 10;
    try {
        auto vent = std::make_unique<ui::Hourglass>();
        const QString fra = EURINGRingnummer(t1);
        const QString til = EURINGRingnummer(t2);
        rsRingbeholdning.Open(cnRingdata,
                              QStringLiteral("Select * from rings where NoInst = ? and NoNumber >= ? and NoNumber <= ?"),
                              {inst, fra, til});
        if (!rsRingbeholdning.eof()) {
            rsRingbeholdning.Open(cnRingdata, AlleRingerSQL());
            vent.reset();
            melding(QStringLiteral("Identiske ringer funnet i ringbeholdningen - sjekk opp!"), msg::vbExclamation);
            return;
        }
        steg = 20;
        db::Recordset merket(cnRingdata,
                             QStringLiteral("Select EUIdentnum from RingingData where EUScheme = ? and EUIdentnum >= ? "
                                            "and EUIdentnum <= ? and val(EUMetalRi) <= 3"),
                             {inst, fra, til});
        if (!merket.eof()) {
            vent.reset();
            msg::MsgBox(merket.text(QStringLiteral("EUIdentnum")));
            melding(QStringLiteral("Identiske ringer allerede registrert som merket! Sjekk opp."), msg::vbExclamation);
            return;
        }
        steg = 30;
        const int skrevet = LagreRingserie(inst, t1, t2, kode);
        // Logged as soon as the rows are committed, whatever the refresh below meets.
        SkrivTilLoggfil(QStringLiteral("Ringserie ") + serie + QStringLiteral(" lagret fra nummer ") + QString::number(a) +
                        QStringLiteral(" til ") + QString::number(b) + QStringLiteral(", totalt ") +
                        QString::number(skrevet) + QStringLiteral(" ringer registrert på ") + innehaver);
        steg = 40;
        rsRingbeholdning.Open(cnRingdata, AlleRingerSQL());
        if (!erSentralen() && ui::Forms::isLoaded<Frm_Ringbeholdning>())
        {
            auto *liste = ui::Forms::get<Frm_Ringbeholdning>()->List1;
            liste->clear();
            liste->addItems(Ringintervaller(rsRingbeholdning));
        }
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
        return;
    }
    Text1->clear();
    Text2->clear();
}

void frm_Nye_Ringer::Command2_Click() { ui::Forms::unload<frm_Nye_Ringer>(); }

void frm_Nye_Ringer::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_Nye_Ringer>();
}

}  // namespace tj
