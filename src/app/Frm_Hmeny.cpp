#include "app/Frm_Hmeny.h"

#include "app/Oppstart.h"
#include "app/frmAbout.h"
#include "app/frm_Profil.h"
#include "common/Feilmelding.h"
#include "common/Globals.h"
#include "common/Loggfil.h"
#include "common/Oppgrader.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "places/frm_Retning_Avstand.h"
#include "rings/Frm_Ringbeholdning.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

Frm_Hmeny::Frm_Hmeny()
{
    setObjectName(QStringLiteral("Frm_Hmeny"));
    setWindowTitle(QStringLiteral("Tjeldbok"));
    auto *central = new QWidget(this);
    setCentralWidget(central);

    Image1 = new ui::ClickLabel(QStringLiteral("Tjeldbok"), central);
    Image1->setObjectName(QStringLiteral("Image1"));
    QFont lf = Image1->font();
    lf.setPointSizeF(lf.pointSizeF() * 2.2);
    lf.setBold(true);
    Image1->setFont(lf);
    Image1->setStyleSheet(QStringLiteral("color: #1b3a5c; padding: 6px;"));
    Image1->setCursor(Qt::PointingHandCursor);

    Option.resize(7);
    Frame1 = new QGroupBox(QStringLiteral("Profil"), central);
    auto *pl = new QVBoxLayout(Frame1);
    for (int i = 1; i <= 4; ++i) {
        Option[i] = new QRadioButton(Profilnavn(Profiltyper().at(i - 1)), Frame1);
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        pl->addWidget(Option[i]);
    }
    Frame2 = new QGroupBox(QStringLiteral("Språk"), central);
    auto *sl = new QVBoxLayout(Frame2);
    Option[5] = new QRadioButton(QStringLiteral("Norsk"), Frame2);
    Option[6] = new QRadioButton(QStringLiteral("English"), Frame2);
    for (int i = 5; i <= 6; ++i) {
        Option[i]->setObjectName(QStringLiteral("Option%1").arg(i));
        sl->addWidget(Option[i]);
    }
    sl->addStretch();

    Frame3 = new QGroupBox(QStringLiteral("Registreringer"), central);
    auto *cl = new QVBoxLayout(Frame3);
    Label3 = new ui::ClickLabel(Frame3);
    Label4 = new ui::ClickLabel(Frame3);
    Label5 = new ui::ClickLabel(Frame3);
    Label6 = new ui::ClickLabel(Frame3);
    Label2 = new ui::ClickLabel(Frame3);
    for (auto *l : {Label3, Label4, Label5, Label6, Label2})
        cl->addWidget(l);
    Label2->setObjectName(QStringLiteral("Label2"));

    auto button = [&](const char *name, const QString &caption) {
        auto *b = new QPushButton(caption, central);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    Command1 = button("Command1", QStringLiteral("&Merkinger/gjenfunn/kontroller"));
    Command9 = button("Command9", QStringLiteral("M&erkinger på fast lokalitet"));
    Command3 = button("Command3", QStringLiteral("&Ringbeholdning"));
    Command10 = button("Command10", QStringLiteral("&Lokaliteter"));
    Command11 = button("Command11", QStringLiteral("&Avstand og vinkel mellom to punkter"));
    Command4 = button("Command4", QStringLiteral("&Import/eksport av data"));
    Command12 = button("Command12", QStringLiteral("&Verktøykasse"));
    Command14 = button("Command14", QStringLiteral("Arter og stedfesting"));
    Command17 = button("Command17", QStringLiteral("Informasjon fra sentralen"));
    Command27 = button("Command27", QStringLiteral("Status og rapportering"));
    Command5 = button("Command5", QStringLiteral("&Brukerprofil"));
    Command36 = button("Command36", QStringLiteral("Vedlikehold"));
    Command8 = button("Command8", QStringLiteral("&Avslutt"));
    Label8 = new ui::ClickLabel(QStringLiteral("F2 - Hurtigmeny for eksport og statistikk"), central);
    Label8->setObjectName(QStringLiteral("Label8"));
    List1 = new QListWidget(central);
    List2 = new QListWidget(central);

    // Windows that later work brings; their buttons wait until then.
    for (QWidget *w : std::initializer_list<QWidget *>{Command1, Command9, Command10, Command4,
                                                       Command12, Command14, Command17, Command27, Label8})
        w->setEnabled(false);
    // Developer and maintenance controls are never shown.
    for (QWidget *w : std::initializer_list<QWidget *>{Command36, List1, List2})
        w->setVisible(false);

    auto *tasks = new QGridLayout;
    const QList<QPushButton *> order{Command1, Command9, Command3, Command10, Command11, Command4,
                                     Command12, Command14, Command17, Command27, Command5};
    for (int i = 0; i < order.size(); ++i)
        tasks->addWidget(order[i], i / 2, i % 2);

    auto *side = new QVBoxLayout;
    side->addWidget(Frame1);
    side->addWidget(Frame2);
    side->addWidget(Frame3);
    side->addStretch();

    auto *mainCol = new QVBoxLayout;
    mainCol->addWidget(Image1);
    mainCol->addLayout(tasks);
    mainCol->addWidget(Label8);
    mainCol->addStretch();
    auto *exitRow = new QHBoxLayout;
    exitRow->addStretch();
    exitRow->addWidget(Command8);
    mainCol->addLayout(exitRow);

    auto *top = new QHBoxLayout(central);
    top->addLayout(mainCol, 3);
    top->addLayout(side, 1);

    for (int i = 1; i <= 6; ++i)
        connect(Option[i], &QRadioButton::clicked, this, [this, i] { Option_Click(i); });
    connect(Image1, &ui::ClickLabel::clicked, this, &Frm_Hmeny::Image1_Click);
    connect(Command8, &QPushButton::clicked, this, &Frm_Hmeny::Command8_Click);
    connect(Command3, &QPushButton::clicked, this, &Frm_Hmeny::Command3_Click);
    connect(Label2, &ui::ClickLabel::clicked, this, &Frm_Hmeny::Command3_Click);
    // The profile window unloads itself, so each opening reads the database afresh.
    connect(Command5, &QPushButton::clicked, this, [] { ui::Forms::get<frm_Profil>()->exec(); });
    // The calculator stays loaded between uses, so its last figures show again.
    connect(Command11, &QPushButton::clicked, this, [] { ui::Forms::get<frm_Retning_Avstand>()->exec(); });

    for (QWidget *w : findChildren<QWidget *>()) {
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            m_norsk.insert(b, b->text());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            m_norsk.insert(g, g->title());
        else if (auto *l = qobject_cast<QLabel *>(w))
            m_norsk.insert(l, l->text());
    }
    resize(760, 460);
}

int Frm_Hmeny::Form_Load()
{
    int steg = 10;
    try {
        app::settOppstartsverdier();
        steg = 20;
        app::velgLagringsmate();
        steg = 30;
        app::apneForbindelser();
        steg = 40;
        db::Recordset rs(cnProfil, QStringLiteral("Select * from Profiltabell order by ID_Nummer"));
        Profil profil = Profiltyper().first();
        // A profile file from before the stored choices has neither column until the upgrade.
        if (!rs.eof() && rs.HasField(QStringLiteral("Profiltype")) && rs.HasField(QStringLiteral("Spraak"))) {
            const Profil lagret = ProfilFraNavn(rs.text(QStringLiteral("Profiltype")).trimmed());
            if (lagret != Profil::Ingen)
                profil = lagret;
            const QString sprak = rs.text(QStringLiteral("Spraak")).trimmed().toUpper();
            if (sprak == QLatin1String("NOR") || sprak == QLatin1String("ENG"))
                Spraak = sprak;
        }
        Option[Spraak == QLatin1String("ENG") ? 6 : 5]->setChecked(true);
        oversettVindu();
        Option[Profiltyper().indexOf(profil) + 1]->setChecked(true);
        Option_Click(Profiltyper().indexOf(profil) + 1);
        steg = 50;
        if (SqlServerModus == 0 && !erSentralen()) {
            OppgraderDatabaser();
            TellOpp();
        }
        steg = 60;
        settCaption();
        steg = 70;
        SkrivTilLoggfil(QStringLiteral("Programmet startet."));
        steg = 80;
        // News and updates from the centre's web server come with their own work; nothing to do yet.
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
        settCaption();
    }
    m_lastet = true;
    return steg;
}

void Frm_Hmeny::settCaption()
{
    QString c = QStringLiteral("Tjeldbok ") + Versjon;
    if (AktivProfil != Profil::Ingen)
        c += QStringLiteral(" - ") + Profilnavn(AktivProfil);
    if (SqlServerModus != 0)
        c += QStringLiteral(" - ") + T(QStringLiteral("server")) + QLatin1Char(' ') + app::servernavn();
    setWindowTitle(c);
}

void Frm_Hmeny::TellOpp()
{
    auto tell = [](const QString &where) {
        return cnRingdata.Scalar(QStringLiteral("Select count(*) from RingingData where ") + where).toLongLong();
    };
    const qlonglong merkinger = tell(QStringLiteral("EUMetalRi < '4'"));
    const qlonglong kontroller = tell(QStringLiteral("EUMetalRi >= '4' and EUCondition > '3'"));
    const qlonglong gjenfunn = tell(QStringLiteral("EUMetalRi >= '4' and (EUCondition <= '3' or EUCondition is null)"));
    // Not reported: everything but "R", empty and null included.
    const qlonglong urapportert = tell(QStringLiteral("NOReported is null or NOReported <> 'R'"));
    const qlonglong ringer = cnRingdata.Scalar(QStringLiteral("Select count(*) from rings")).toLongLong();
    Label3->setText(T(QStringLiteral("Merkinger")) + QStringLiteral(": ") + QString::number(merkinger));
    Label4->setText(T(QStringLiteral("Kontroller")) + QStringLiteral(": ") + QString::number(kontroller));
    Label5->setText(T(QStringLiteral("Gjenfunn")) + QStringLiteral(": ") + QString::number(gjenfunn));
    Label6->setText(T(QStringLiteral("Ikke rapportert")) + QStringLiteral(": ") + QString::number(urapportert));
    Label2->setText(T(QStringLiteral("Ubrukte ringer")) + QStringLiteral(": ") + QString::number(ringer));
}

void Frm_Hmeny::Option_Click(int index)
{
    if (index == 5 || index == 6) {
        const QString sprak = index == 6 ? QStringLiteral("ENG") : QStringLiteral("NOR");
        if (sprak == Spraak)
            return;
        Spraak = sprak;
        lagreIProfiltabell(QStringLiteral("Spraak"), Spraak);
        oversettVindu();
        if (cnRingdata.isOpen())
            TellOpp();
        return;
    }
    const Profil ny = Profiltyper().value(index - 1, Profil::Ingen);
    if (ny == Profil::Ingen || (ny == AktivProfil && m_lastet))
        return;
    if (ny == Profil::Sentralen) {
        bool ok = sjekkSentralpassord();
        if (ok) {
            try {
                app::apneSentraldata();
            } catch (const std::exception &e) {
                VisStandardFeil(e, 10);
                ok = false;
            }
        }
        if (!ok) {
            // A refused choice leaves the previous profile (the first kind at start-up).
            const Profil forrige = AktivProfil == Profil::Ingen || erSentralen() ? Profiltyper().first() : AktivProfil;
            Option[Profiltyper().indexOf(forrige) + 1]->setChecked(true);
            visProfil(forrige);
            return;
        }
    }
    visProfil(ny);
    if (m_lastet)
        lagreIProfiltabell(QStringLiteral("Profiltype"), Profilnavn(ny));
}

void Frm_Hmeny::visProfil(Profil profil)
{
    AktivProfil = profil;
    Command27->setVisible(profil != Profil::Sentralen);
    settCaption();
}

bool Frm_Hmeny::sjekkSentralpassord()
{
    const QString tittel = T(QStringLiteral("Sentralens passord"));
    if (!settings::hasCentrePassword()) {
        const QString p1 = msg::InputBox(T(QStringLiteral("Det er ikke satt noe passord for sentralen. Skriv inn et nytt passord:")),
                                        tittel, {}, true);
        if (p1.isEmpty())
            return false;
        const QString p2 = msg::InputBox(T(QStringLiteral("Skriv inn det nye passordet en gang til:")), tittel, {}, true);
        if (p1 != p2) {
            msg::MsgBox(T(QStringLiteral("Passordene er ikke like. Passordet er ikke lagret.")), msg::vbExclamation);
            return false;
        }
        settings::setCentrePassword(p1);
        return true;
    }
    bool avbrutt = false;
    const QString p = msg::InputBox(T(QStringLiteral("Skriv inn sentralens passord:")), tittel, {}, true, &avbrutt);
    if (avbrutt)
        return false;
    if (!settings::checkCentrePassword(p)) {
        msg::MsgBox(T(QStringLiteral("Feil passord.")), msg::vbExclamation);
        return false;
    }
    return true;
}

void Frm_Hmeny::lagreIProfiltabell(const QString &column, const QString &value)
{
    try {
        const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
        if (forste.isNull())
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (%1) values (?)").arg(column), {value});
        else
            cnProfil.Execute(QStringLiteral("Update Profiltabell Set %1 = ? where ID_Nummer = ?").arg(column),
                             {value, forste});
    } catch (const std::exception &e) {
        VisStandardFeil(e, 10);
    }
}

void Frm_Hmeny::oversettVindu()
{
    for (auto it = m_norsk.cbegin(); it != m_norsk.cend(); ++it) {
        if (auto *b = qobject_cast<QAbstractButton *>(it.key()))
            b->setText(it.value());
        else if (auto *g = qobject_cast<QGroupBox *>(it.key()))
            g->setTitle(it.value());
        else if (auto *l = qobject_cast<QLabel *>(it.key()))
            l->setText(it.value());
    }
    // The profile names are the profile kinds themselves; they stay as they are.
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
    for (int i = 1; i <= 4; ++i)
        Option[i]->setText(Profilnavn(Profiltyper().at(i - 1)));
    settCaption();
}

void Frm_Hmeny::Image1_Click()
{
    if (erSentralen())
        return;  // the centre's task menu comes with the centre's work
    ui::Forms::get<frmAbout>()->exec();
    ui::Forms::unload<frmAbout>();
    if (cnRingdata.isOpen())
        TellOpp();
}

void Frm_Hmeny::Command3_Click()
{
    setCursor(Qt::WaitCursor);
    ui::Forms::get<Frm_Ringbeholdning>()->exec();
    ui::Forms::unload<Frm_Ringbeholdning>();
    unsetCursor();
}

void Frm_Hmeny::Command8_Click() { close(); }

void Frm_Hmeny::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && m_lastet && cnRingdata.isOpen()) {
        // No message here: a box would take and give back the focus, and count again.
        try {
            TellOpp();
        } catch (const std::exception &) {
        }
    }
}

void Frm_Hmeny::closeEvent(QCloseEvent *e)
{
    if (!m_avsluttet) {
        m_avsluttet = true;
        SkrivTilLoggfil(QStringLiteral("Programmet avsluttet."));
    }
    e->accept();
    QApplication::quit();
}

}  // namespace tj
