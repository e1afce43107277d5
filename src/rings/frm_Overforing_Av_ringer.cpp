#include "rings/frm_Overforing_Av_ringer.h"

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
#include "rings/Frm_Ringbeholdning.h"
#include "rings/Ringbeholdning.h"
#include "common/ui/OversettSkjema.h"
#include "common/ui/Listekontroller.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

QString avsenderTekst()
{
    return ui::Forms::isLoaded<Frm_Ringbeholdning>() ? ui::Forms::get<Frm_Ringbeholdning>()->Combo2->currentText()
                                                     : QString();
}

void advarsel(const QString &tekst) { msg::MsgBox(T(tekst), msg::vbExclamation); }

}  // namespace

frm_Overforing_Av_ringer::frm_Overforing_Av_ringer()
{
    setObjectName(QStringLiteral("frm_Overforing_Av_ringer"));
    setWindowTitle(QStringLiteral("Overføring av ringer"));
    Label2 = new QLabel(QStringLiteral("Første ring i serien:"), this);
    Label6 = new QLabel(this);
    Label3 = new QLabel(QStringLiteral("Siste ring:"), this);
    Label7 = new QLabel(this);
    Label7->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1 = new QLabel(QStringLiteral("Overføring fra ring:"), this);
    Text1 = new QLineEdit(this);
    Label4 = new QLabel(QStringLiteral("Antall ringer:"), this);
    Text2 = new QLineEdit(this);
    Text2->setAlignment(Qt::AlignRight);
    Command1 = new QPushButton(QStringLiteral("50"), this);
    Command4 = new QPushButton(QStringLiteral("100"), this);
    Command5 = new QPushButton(QStringLiteral("500"), this);
    Command6 = new QPushButton(QStringLiteral("1000"), this);
    Label5 = new ui::ClickLabel(QStringLiteral("Til ringmerker:"), this);
    Combo1 = new QComboBox(this);
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Command3 = new QPushButton(QStringLiteral("&Overfør"), this);
    Command2 = new QPushButton(QStringLiteral("&Avbryt"), this);
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {Label6, "Label6"}, {Label7, "Label7"}, {Text1, "Text1"}, {Text2, "Text2"}, {Command1, "Command1"},
        {Command4, "Command4"}, {Command5, "Command5"}, {Command6, "Command6"}, {Label5, "Label5"},
        {Combo1, "Combo1"}, {Command3, "Command3"}, {Command2, "Command2"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6})
        b->setAutoDefault(false);

    auto *g = new QGridLayout;
    g->addWidget(Label2, 0, 0);
    g->addWidget(Label6, 0, 1);
    g->addWidget(Label3, 1, 0);
    g->addWidget(Label7, 1, 1);
    g->addWidget(Label1, 2, 0);
    g->addWidget(Text1, 2, 1);
    g->addWidget(Label4, 3, 0);
    g->addWidget(Text2, 3, 1);
    auto *antall = new QHBoxLayout;
    for (QPushButton *b : {Command1, Command4, Command5, Command6})
        antall->addWidget(b);
    g->addLayout(antall, 4, 1);
    g->addWidget(Label5, 5, 0);
    g->addWidget(Combo1, 5, 1);
    auto *knapper = new QHBoxLayout;
    knapper->addStretch();
    knapper->addWidget(Command3);
    knapper->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addLayout(g);
    l->addStretch();
    l->addLayout(knapper);
    resize(440, 280);

    connect(Command3, &QPushButton::clicked, this, &frm_Overforing_Av_ringer::Command3_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Overforing_Av_ringer::Command2_Click);
    connect(Label5, &ui::ClickLabel::clicked, this, &frm_Overforing_Av_ringer::Label5_Click);
    for (QPushButton *b : {Command1, Command4, Command5, Command6})
        connect(b, &QPushButton::clicked, this, [this, b] { Text2->setText(b->text()); });

    const Ringserielinje run = DelRingserielinje(
        ui::Forms::isLoaded<Frm_Ringbeholdning>() ? ui::Forms::get<Frm_Ringbeholdning>()->ValgtRingserie() : QString());
    m_inst = run.inst;
    Label6->setText(run.forste);
    Label7->setText(run.siste);
    Text1->setText(run.forste);

    db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    const auto oppforing = [](const QString &kode) { return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'); };
    const QString forsteRad = rs.eof() ? QString() : oppforing(rs.text(QStringLiteral("lisenskode")));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            Combo1->addItem(oppforing(kode));
    }
    Combo1->setEditText(forsteRad);
    Text2->setText(QString::number(Ringtall(run.siste) - Ringtall(run.forste) + 1));
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Overforing_Av_ringer::Label5_Click()
{
    // Trimmed, so that a code stored with trailing blanks gives the same entry as the profile's.
    const QString kode = VelgRingmerker().trimmed();
    if (kode.isEmpty())
        return;
    const QString oppforing = LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']');
    if (!FinnesIKombo(oppforing, Combo1))
        Combo1->addItem(oppforing);
    Combo1->setCurrentIndex(Combo1->findText(oppforing));
}

void frm_Overforing_Av_ringer::Command3_Click()
{
    const QString start = Text1->text();
    const QString mottakerTekst = Combo1->currentText();
    const QString avsender = avsenderTekst();
    if (SerieFraRingnummer(start) != SerieFraRingnummer(Label6->text())) {
        advarsel(QStringLiteral("Endret serieangivelse ikke lovlig"));
        return;
    }
    const qint64 antall = TallVerdi(Text2->text().trimmed());
    if (!erSentralen()) {
        if (Ringtall(start) < Ringtall(Label6->text())) {
            advarsel(QStringLiteral("Ikke lovlig å angi et lavere nummer enn den første ringen i serien"));
            return;
        }
        const qint64 m = Ringtall(Label7->text()) - Ringtall(start) + 1;
        if (antall > m) {
            msg::MsgBox(T(QStringLiteral("Ikke mulig å overføre mer enn")) + QLatin1Char(' ') + QString::number(m) +
                           QLatin1Char(' ') + T(QStringLiteral("ringer fra denne serien")),
                       msg::vbInformation);
            return;
        }
        if (KodeFraListetekst(mottakerTekst) == KodeFraListetekst(avsender)) {
            advarsel(QStringLiteral("Det er vel liten vits å overføre ringene tilbake til avsender."));
            return;
        }
    }
    // The statement needs an end number and a receiver's code: an empty count or a receiver
    // typed without "[code]" would move nothing or leave rings without a holder.
    bool tallOk = false;
    Ringtall(start, &tallOk);
    if (!tallOk || antall < 1) {
        advarsel(QStringLiteral("Oppgi første ring og antall ringer som skal overføres."));
        return;
    }
    const QString kode = TekstIKlammer(mottakerTekst);
    if (kode.trimmed().isEmpty()) {
        advarsel(QStringLiteral("Mottakeren må velges fra lista eller skrives med lisenskoden i klammer: navn [kode]."));
        return;
    }

    const QString fast = QLatin1Char(' ') + Text2->text() + QLatin1Char(' ') + T(QStringLiteral("ringer fra")) +
                         QLatin1Char(' ') + avsender + QLatin1Char(' ') + T(QStringLiteral("til")) + QLatin1Char(' ') +
                         mottakerTekst + QLatin1Char(' ') + T(QStringLiteral("som begynner med")) + QLatin1Char(' ') + start;
    if (msg::MsgBox(T(QStringLiteral("Overføre totalt")) + fast + QLatin1Char('?'), msg::vbYesNo | msg::vbQuestion) ==
        msg::vbYes) {
        int steg = 10;
        try {
            ui::Hourglass h;
            const qint64 a = Ringtall(start);
            const qint64 b = a + antall - 1;
            // Only the rings of the run's institution and series, held by the sender when one is chosen.
            const int flyttet =
                OverforRinger(m_inst, SerieFraRingnummer(start), KodeFraListetekst(avsender), a, b, kode);
            steg = 20;
            SkrivTilLoggfil(T(QStringLiteral("Det er overført totalt")) + QLatin1Char(' ') + QString::number(flyttet) +
                            QLatin1Char(' ') + T(QStringLiteral("ringer fra")) + QLatin1Char(' ') + avsender +
                            QLatin1Char(' ') + T(QStringLiteral("til")) + QLatin1Char(' ') + mottakerTekst +
                            QLatin1Char(' ') + T(QStringLiteral("som begynner med")) + QLatin1Char(' ') + start);
        } catch (const std::exception &e) {
            VisStandardFeil(e, steg);
        }
    }
    ui::Forms::unload<frm_Overforing_Av_ringer>();
}

void frm_Overforing_Av_ringer::Command2_Click() { ui::Forms::unload<frm_Overforing_Av_ringer>(); }

void frm_Overforing_Av_ringer::closeEvent(QCloseEvent *e)
{
    QDialog::closeEvent(e);
    ui::Forms::unload<frm_Overforing_Av_ringer>();
}

}  // namespace tj
