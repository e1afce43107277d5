/*
 * Builds the window with the import and export buttons, runs the chosen job directly from the
 * click handler and shows its counts. A handler that starts a job refuses while m_opptatt is set,
 * gets its file names, marks the window busy through settOpptatt and leaves the release to a local
 * guard object. The running import reports through callbacks that refresh the labels and the bar
 * and let the event loop paint without taking user input. The outcome ends in a message, and
 * several of the imports then show their refused lines in the error list, after the guard has
 * released the window.
 */
#include "exchange/frm_Import_Eksport.h"

#include "common/Feilliste.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/frm_Feilmeldinger.h"
#include "common/frm_VelgRingInnehaver.h"
#include "common/ui/Apnere.h"
#include "common/ui/Kontrollbygger.h"
#include "common/ui/VisUtfall.h"
#include "exchange/EURING2000Import.h"
#include "exchange/Gamlefiler.h"
#include "exchange/Lokalitetsfil.h"
#include "exchange/Ringfil.h"
#include "exchange/TBEImport.h"
#include "exchange/frm_TBE_Import.h"
#include "exchange/frm_TBE_Utvalg_II.h"
#include "exchange/frm_VelgFiler.h"
#include "platform/msg/Dialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Import_Eksport::frm_Import_Eksport()
{
    setObjectName(QStringLiteral("frm_Import_Eksport"));
    setWindowTitle(QStringLiteral("Import og eksport av data"));
    const ui::Kontrollbygger b(this);
    Frame2 = new QGroupBox(QStringLiteral("Import *DT,  EURING etc."), this);
    Command2 = b.knapp({"Command2", "&MDT/FDT/RDT-fil", "Import av MDT-, FDT- og RDT-filer"}, Frame2);
    Command1 = b.knapp({"Command1", "&Lokalitetsfil", "Import av lokalitetsfiler fra VADE"}, Frame2);
    Command4 = b.knapp({"Command4", "E&URING 2000", "Import av EURING-format"}, Frame2);
    Command12 = b.knapp({"Command12", "Excel til TBE-fil", "Import av EURING-format"}, Frame2);
    Frame3 = new QGroupBox(QStringLiteral("Import fra Tjeldbok-format"), this);
    Command6 = b.knapp({"Command6", "M&erkinger/gjenfunn (*.TBE)", "Import av TBE-filer (*.TBE)"}, Frame3);
    Command7 = b.knapp({"Command7", "L&okaliteter (*.TBL)", "Import av lokalitetsfiler fra Tjeldbok (*.TBL)"}, Frame3);
    Command8 =
        b.knapp({"Command8", "R&ingbeholdning (*.TBA)", "Import av ringbeholdning fra Tjeldbok (*.TBA)"}, Frame3);
    Frame4 = new QGroupBox(QStringLiteral("Eksport fra Tjeldbok"), this);
    Command5 = b.knapp({"Command5", "Mer&kinger/gjenfunn", "Ikke i bruk"}, Frame4);
    Command11 = b.knapp({"Command11", "Lok&aliteter", "Eksport av lokalitetsfil fra Tjeldbok"}, Frame4);
    Command3 = b.knapp({"Command3", "Rin&gbeholdning", "Eksport av ringbeholdning fra Tjeldbok"}, Frame4);
    Command10 = b.knapp({"Command10", "&Dagens loggfil", "Se dagens loggfil"}, this);
    Command14 = b.knapp({"Command14", "&Avslutt", nullptr}, this);
    Frame1 = new QFrame(this);
    Command9 = b.knapp({"Command9", "Import NY_TBE", nullptr}, Frame1);
    Command9->setVisible(false);
    Frame5 = new QFrame(this);
    ProgressBar1 = new QProgressBar(this);
    Label2 = b.etikett({"Label2", "Antall poster sjekket:"});
    Label1 = b.etikett({"Label1", "0"}, nullptr, Qt::AlignRight | Qt::AlignVCenter);
    Label3 = b.etikett({"Label3", "Antall merkinger importert:"});
    Label5 = b.etikett({"Label5", "0"}, nullptr, Qt::AlignRight | Qt::AlignVCenter);
    Label4 = b.etikett({"Label4", "Antall gjenfunn/kontroller importert:"});
    Label6 = b.etikett({"Label6", "0"}, nullptr, Qt::AlignRight | Qt::AlignVCenter);
    Navngi({{Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {Frame3, "Frame3"},
            {Frame4, "Frame4"},
            {Frame5, "Frame5"},
            {ProgressBar1, "ProgressBar1"}});

    // Nothing reaches the spreadsheet conversion.
    Command12->setEnabled(false);

    auto grupper = new QHBoxLayout;
    // The lists give the order on screen: groups from left to right, buttons from top to bottom.
    // The stretch after the buttons keeps them at the top, so a group of three lines up with the
    // group of four.
    for (auto [ramme, knapper] : {std::pair{Frame2, QList<QPushButton *>{Command2, Command1, Command4, Command12}},
                                  std::pair{Frame3, QList<QPushButton *>{Command6, Command7, Command8}},
                                  std::pair{Frame4, QList<QPushButton *>{Command5, Command11, Command3}}}) {
        auto *l = new QVBoxLayout(ramme);
        for (QPushButton *b : knapper)
            l->addWidget(b);
        l->addStretch();
        grupper->addWidget(ramme);
    }
    auto *tall = new QGridLayout;
    // The label numbers do not follow the pairs: Label3 is the caption of the count in Label5, and
    // Label4 of the one in Label6.
    const QList<std::pair<QLabel *, QLabel *>> linjer{{Label2, Label1}, {Label3, Label5}, {Label4, Label6}};
    for (int i = 0; i < linjer.size(); ++i) {
        tall->addWidget(linjer[i].first, i, 0);
        tall->addWidget(linjer[i].second, i, 1);
    }
    auto *nede = new QHBoxLayout;
    nede->addLayout(tall);
    nede->addStretch();
    auto *knapper = new QVBoxLayout;
    knapper->addWidget(Command10);
    knapper->addWidget(Command14);
    nede->addLayout(knapper);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(grupper);
    l->addLayout(nede);
    l->addWidget(ProgressBar1);
    l->addWidget(Frame5);

    Koble(Command6, &QPushButton::clicked, &frm_Import_Eksport::Command6_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Import_Eksport::Command2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Import_Eksport::Command1_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Import_Eksport::Command4_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Import_Eksport::Command7_Click);
    Koble(Command8, &QPushButton::clicked, &frm_Import_Eksport::Command8_Click);
    Koble(Command11, &QPushButton::clicked, &frm_Import_Eksport::Command11_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Import_Eksport::Command3_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Import_Eksport::Command5_Click);
    Koble(Command10, &QPushButton::clicked, &frm_Import_Eksport::Command10_Click);
    Koble(Command14, &QPushButton::clicked, &frm_Import_Eksport::Command14_Click);
}

void frm_Import_Eksport::Form_Load()
{
    // These two are disabled one by one and not through their frame. Qt keeps such a setting when
    // the parent is disabled and enabled again, so settOpptatt(false) after a job does not open
    // them.
    if (Ordning != QLatin1String("ZAN")) {
        Command1->setEnabled(false);
        Command2->setEnabled(false);
    }
    ProgressBar1->setVisible(false);
}

void frm_Import_Eksport::settOpptatt(bool opptatt)
{
    m_opptatt = opptatt;
    for (QWidget *w : std::initializer_list<QWidget *>{Frame2, Frame3, Frame4, Command10, Command14})
        w->setEnabled(!opptatt);
    // The bar and Frame5 trade places with the busy state. Handlers that do not yet know a total
    // therefore hide the bar again right after settOpptatt(true), and the order of those calls
    // matters.
    ProgressBar1->setVisible(opptatt);
    Frame5->setVisible(!opptatt);
    if (opptatt)
        setCursor(Qt::WaitCursor);
    else
        unsetCursor();
}

void frm_Import_Eksport::Command6_Click()
{
    // A run lets the event loop work while it goes on, so a handler could be entered a second
    // time; this turns the second start away.
    if (m_opptatt)
        return;
    const std::optional<QStringList> filer = VelgFiler(QStringLiteral("*.TBE (*.TBE)|*.TBE"));
    if (!filer)
        return;
    settOpptatt(true);
    ProgressBar1->setVisible(false);
    // Called back by the import with its overview of the chosen files. The wait cursor is off
    // while the user picks groups and comes back only if a choice was made. An empty answer goes
    // back to the import as it is, and the bar stays hidden.
    auto velg = [this](const TBEOversikt &o) {
        unsetCursor();
        const std::optional<std::array<bool, 12>> valgt = VelgTBEGrupper(o);
        if (valgt) {
            setCursor(Qt::WaitCursor);
            // The bar counts in int while the lines are 64-bit. Three billion lines give a range
            // ending at 2147483647, and the value is cut the same way in visTall, so the bar
            // stands full from there on instead of wrapping.
            ProgressBar1->setRange(0, int(std::min<qint64>(o.linjer, INT_MAX)));
            ProgressBar1->setValue(0);
            ProgressBar1->setVisible(true);
            Frame5->setVisible(false);
            Label3->setText(QStringLiteral("Antall merkinger importert"));
        }
        return valgt;
    };
    // Keeps the newest report, also when vis does not paint it, so the visTall after the import
    // shows the end counts and not those of the last repaint.
    TBEFremdrift siste;
    auto visTall = [this, &siste] {
        Label1->setText(QString::number(siste.lest) + QStringLiteral(" av totalt ") + QString::number(siste.totalt));
        ProgressBar1->setValue(int(std::min<qint64>(siste.lest, INT_MAX)));
        Label5->setText(QString::number(siste.merkinger));
        Label6->setText(QString::number(siste.gjenfunn));
    };
    QElapsedTimer sist;
    sist.start();
    auto vis = [&](const TBEFremdrift &f) {
        // Painting a few times a second is enough; the window takes no commands meanwhile.
        siste = f;
        if (sist.elapsed() < 100)
            return;
        sist.restart();
        visTall();
        // Painting and timers get through; clicks and keys stay queued until the loop accepts user
        // input again.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
    {
        // The destructor releases the window also when the import throws. The block ends before
        // the error list is shown, so the busy state is gone by then.
        struct Ferdig {
            frm_Import_Eksport *w;
            ~Ferdig() { w->settOpptatt(false); }
        } ferdig{this};
        const std::optional<TBEResultat> r = ImporterTBE(
            *filer, velg, vis, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); },
            [](const QString &tekst, const QString &tittel) { return msg::InputBox(tekst, tittel); });
        if (r) {
            visTall();
            feilliste::Tom();
            for (const QString &linje : r->avvist)
                feilliste::LeggTil(linje);
        }
    }
    frm_Feilmeldinger::VisHvisFeil();
}

void frm_Import_Eksport::visTall(const Importtall &t)
{
    // A total of 0 means that it is not known: 12 read of 340 shows both numbers, 12 read with
    // total 0 shows just "12".
    Label1->setText(t.totalt > 0 ? QString::number(t.lest) + QLatin1Char(' ') + T(QStringLiteral("av totalt")) +
                                       QLatin1Char(' ') + QString::number(t.totalt)
                                 : QString::number(t.lest));
    Label5->setText(QString::number(t.lagt));
    Label6->setText(QString::number(t.gjenfunn));
    // A hidden bar has been given no range for this run, so its value is left alone.
    if (ProgressBar1->isVisible())
        ProgressBar1->setValue(int(std::min<qint64>(t.lest, INT_MAX)));
}

Importvisning frm_Import_Eksport::lopendeVisning()
{
    // Held by a shared pointer because the clock must outlive this call and be the same one for
    // copies of the callback.
    auto sist = std::make_shared<QElapsedTimer>();
    sist->start();
    return [this, sist](const Importtall &t) {
        // The first record is painted at once, later ones when 100 ms have passed since the last
        // painting: record 2 after 40 ms is dropped, record 900 after 120 ms is shown. A dropped
        // report is not painted later, so the handlers write the final counts themselves when the
        // job returns.
        if (t.lest > 1 && sist->elapsed() < 100)
            return;
        sist->restart();
        visTall(t);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    };
}

void frm_Import_Eksport::visFeilliste(const QStringList &linjer)
{
    // Emptied first, so that lines from an earlier run do not mix with these. An empty `linjer`
    // thus leaves an empty list behind.
    feilliste::Tom();
    for (const QString &linje : linjer)
        feilliste::LeggTil(linje);
    frm_Feilmeldinger::VisHvisFeil();
}

void frm_Import_Eksport::visSlutt(const Utfall &u)
{
    // An outcome that is neither a failure nor carries a text ends without a message.
    if (u.erFeil())
        VisUtfall(u);
    else if (!u.tekst.isEmpty())
        msg::MsgBox(u.tekst, u.knapper);
}

void frm_Import_Eksport::importerFil(const QString &filter, const QString &overskrift, bool nullstill,
                                     const std::function<Importresultat(const QString &, const Importvisning &)> &jobb)
{
    if (m_opptatt)
        return;
    const QString path = msg::OpenFileName(QString(), QString(), filter);
    if (path.isEmpty())
        return;
    Label3->setText(overskrift);
    // Without `nullstill` the first count keeps the figure of the previous run until this job
    // reports.
    if (nullstill)
        Label1->setText(QStringLiteral("0"));
    Label5->setText(QStringLiteral("0"));
    Label4->setVisible(false);
    Label6->setVisible(false);
    // Made before the window is marked busy, so every way out, an exception included, brings back
    // the third count line and releases the window. The line is hidden because these jobs fill
    // just the first two counts.
    struct Ferdig {
        frm_Import_Eksport *w;
        ~Ferdig()
        {
            w->Label4->setVisible(true);
            w->Label6->setVisible(true);
            w->settOpptatt(false);
        }
    } ferdig{this};
    settOpptatt(true);
    // settOpptatt has just shown the bar and hidden Frame5. Both are turned back, as no range is
    // set for these imports.
    ProgressBar1->setVisible(false);
    Frame5->setVisible(true);
    const Importresultat r = jobb(path, lopendeVisning());
    // Replaces a running text such as "12 av totalt 340" with the plain number read. The message
    // that follows comes while the guard still holds the window busy.
    Label1->setText(QString::number(r.tall.lest));
    Label5->setText(QString::number(r.tall.lagt));
    visSlutt(r.utfall);
}

void frm_Import_Eksport::Command1_Click()
{
    if (m_opptatt)
        return;
    const QString path = msg::OpenFileName(QString(), QString(), QStringLiteral("TXT-filer (*.TXT)"));
    if (path.isEmpty())
        return;
    // Declared outside the block because the refused lines are needed after the guard has released
    // the window.
    Importresultat r;
    {
        struct Ferdig {
            frm_Import_Eksport *w;
            ~Ferdig() { w->settOpptatt(false); }
        } ferdig{this};
        settOpptatt(true);
        ProgressBar1->setVisible(false);
        Frame5->setVisible(true);
        r = ImporterGammelLokalitetsfil(path, lopendeVisning());
        visTall(r.tall);
        visSlutt(r.utfall);
    }
    visFeilliste(r.feilliste);
}

void frm_Import_Eksport::Command2_Click()
{
    if (m_opptatt)
        return;
    const std::optional<QStringList> filer = VelgFiler(QStringLiteral("*.*DT (*.*DT)|*.*DT"));
    // An empty list is treated like a cancelled dialog; the question about groups is not reached.
    if (!filer || filer->isEmpty())
        return;
    // The dialog starts from the options kept from a declined run, or from the defaults.
    const std::optional<Gamlevalg> valg = VelgGamleImportgrupper(m_gamlevalg);
    if (!valg)
        return;
    Importresultat r;
    {
        struct Ferdig {
            frm_Import_Eksport *w;
            ~Ferdig() { w->settOpptatt(false); }
        } ferdig{this};
        settOpptatt(true);
        ProgressBar1->setVisible(false);
        Frame5->setVisible(true);
        const Importvisning lopende = lopendeVisning();
        bool startet = false;
        r = ImporterGamleData(
            *filer, *valg, QDate::currentDate(),
            [this](const QString &tekst, int knapper) {
                // The wait cursor is lifted while the question waits for its answer and set again
                // for the work that follows.
                unsetCursor();
                const int svar = msg::MsgBox(tekst, knapper);
                setCursor(Qt::WaitCursor);
                return svar;
            },
            [&](const Importtall &t) {
                // The labels are reset at the first report and not before the job, so a run
                // declined at its question leaves the previous counts standing. The total that
                // sets the bar's range also arrives here. The bar must be visible before `lopende`
                // runs, since visTall skips a hidden one.
                if (!startet) {
                    startet = true;
                    Label1->setText(QStringLiteral("0"));
                    Label5->setText(QStringLiteral("0"));
                    Label6->setText(QStringLiteral("0"));
                    ProgressBar1->setRange(0, int(std::min<qint64>(t.totalt, INT_MAX)));
                    ProgressBar1->setVisible(true);
                    Frame5->setVisible(false);
                }
                lopende(t);
            });
        // Declined at the question, the options wait for the next run.
        m_gamlevalg = r.utfall.erAvbrutt() ? *valg : Gamlevalg{};
        // A declined run has no counts of its own to show.
        if (!r.utfall.erAvbrutt())
            visTall(r.tall);
        // Done before the message, so a finished bar does not stand behind it; the guard would not
        // take it down until the message was closed.
        ProgressBar1->setVisible(false);
        Frame5->setVisible(true);
        visSlutt(r.utfall);
    }
    visFeilliste(r.feilliste);
}

void frm_Import_Eksport::Command4_Click()
{
    if (m_opptatt)
        return;
    const QString path = msg::OpenFileName(QString(), QString(), QStringLiteral("*txt-filer (*.txt)"));
    if (path.isEmpty())
        return;
    Importresultat r;
    {
        struct Ferdig {
            frm_Import_Eksport *w;
            ~Ferdig() { w->settOpptatt(false); }
        } ferdig{this};
        settOpptatt(true);
        ProgressBar1->setVisible(false);
        Frame5->setVisible(true);
        const Importvisning lopende = lopendeVisning();
        bool startet = false;
        r = ImporterEURING2000(
            path, QDate::currentDate(),
            [this](const QString &tekst, int knapper) {
                unsetCursor();
                const int svar = msg::MsgBox(tekst, knapper);
                setCursor(Qt::WaitCursor);
                return svar;
            },
            [&](const Importtall &t) {
                // As in the import of the older data files, the first report brings the bar's
                // range, but here Frame5 stays visible beside the bar and the labels are left to
                // `lopende`.
                if (!startet) {
                    startet = true;
                    ProgressBar1->setRange(0, int(std::min<qint64>(t.totalt, INT_MAX)));
                    ProgressBar1->setVisible(true);
                }
                lopende(t);
            });
        if (!r.utfall.erAvbrutt())
            visTall(r.tall);
        ProgressBar1->setVisible(false);
        visSlutt(r.utfall);
    }
    visFeilliste(r.feilliste);
}

void frm_Import_Eksport::Command7_Click()
{
    // The false keeps the earlier first count on screen until the import reports.
    importerFil(QStringLiteral("*.TBL-fil (*.TBL)"), QStringLiteral("Antall lokaliteter importert"), false,
                [](const QString &path, const Importvisning &vis) { return ImporterTBL(path, vis); });
}

void frm_Import_Eksport::Command8_Click()
{
    importerFil(
        QStringLiteral("*.TBA-fil (*.TBA)"), T(QStringLiteral("Antall ringer importert")), true,
        [](const QString &path, const Importvisning &vis) { return ImporterTBA(path, QDate::currentDate(), vis); });
}

void frm_Import_Eksport::Command11_Click()
{
    if (m_opptatt)
        return;
    struct Ferdig {
        frm_Import_Eksport *w;
        ~Ferdig() { w->settOpptatt(false); }
    } ferdig{this};
    // The window becomes busy inside the callback, once a path is chosen. Cancelling the save
    // dialog returns an empty path and leaves the window idle, and the guard's settOpptatt(false)
    // then merely repeats the idle state. The guard stands outside the call because it must last
    // through the export and its closing message.
    visSlutt(EksporterTBL([this] {
        const QString path = msg::SaveFileName(QString(), QString(), QStringLiteral("*.TBL-filer (*.TBL)"));
        if (!path.isEmpty()) {
            settOpptatt(true);
            ProgressBar1->setVisible(false);
            Frame5->setVisible(true);
        }
        return path;
    }));
}

void frm_Import_Eksport::Command3_Click()
{
    if (m_opptatt)
        return;
    const QStringList innehavere = TBAInnehavere();
    // With no holders there is nothing to choose between or write, so the command ends without a
    // message.
    if (innehavere.isEmpty())
        return;
    const std::optional<QString> valgt = VelgRingInnehaver(innehavere);
    if (!valgt)
        return;
    struct Ferdig {
        frm_Import_Eksport *w;
        ~Ferdig() { w->settOpptatt(false); }
    } ferdig{this};
    visSlutt(EksporterTBA(*valgt, [this] {
        // The time down to the second keeps suggested names apart: at 14:07:09 the name ends in
        // 140709.TBA. Two exports within the same second get the same suggestion.
        const QString forslag = QStringLiteral("Ringbeholdning_") +
                                QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")) +
                                QStringLiteral(".TBA");
        const QString path = msg::SaveFileName(QString(), forslag, QStringLiteral("*.TBA-filer (*.TBA)"));
        if (!path.isEmpty()) {
            settOpptatt(true);
            ProgressBar1->setVisible(false);
            Frame5->setVisible(true);
        }
        return path;
    }));
}

void frm_Import_Eksport::Command5_Click()
{
    // Starts no export and needs no busy check; it tells where selection and reporting are found.
    msg::MsgBox(T(QStringLiteral("Utvalg og rapportering av data skjer nå via verktøykassa eller via hurtigmenyen "
                                 "(trykk F2).")),
                msg::vbInformation);
}

void frm_Import_Eksport::Command10_Click()
{
    // The log view lies in a later folder: opened through the main window's table.
    Apne(Apnertabell().DagensLoggfil, this);
}

void frm_Import_Eksport::Command14_Click() { close(); }

void frm_Import_Eksport::closeEvent(QCloseEvent *e)
{
    // A running job calls back into this window, so it must not close until settOpptatt(false) has
    // run. The exit button comes this way too, through close().
    if (m_opptatt) {
        e->ignore();
        return;
    }
    Skjema::closeEvent(e);
}

// Esc is the ring-stock export's key, as the window's cancel button; F2 opens the quick menu.
void frm_Import_Eksport::keyPressEvent(QKeyEvent *e)
{
    // Esc is taken here also while the export is barred, so it does not reach the base class.
    // isEnabled() is false as well when the surrounding Frame4 is disabled.
    if (e->key() == Qt::Key_Escape) {
        if (Command3->isEnabled() && !m_opptatt)
            Command3->click();
        return;
    }
    // F2: the year quick menu, which lies in a later folder.
    if (e->key() == Qt::Key_F2 && e->modifiers() == Qt::NoModifier) {
        // F2 is swallowed during a run without opening the menu; F2 with Shift or another modifier
        // goes on to the base class.
        if (!m_opptatt)
            Vakt([this] { Apne(Apnertabell().Hurtigmeny, this); });
        return;
    }
    Skjema::keyPressEvent(e);
}

}  // namespace tj
