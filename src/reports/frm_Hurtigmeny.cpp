/*
 * Lets the user pick a year, a day and the kinds of record, and starts the reports and file
 * exports for that choice. The year has no field of its own: it is the text of Command10, written
 * by settAar and read by Aar. Most handlers take the same path: slag turns the ticks into a
 * Postslag, a selection is built, finnesPoster tells the user if it is empty, and only then is a
 * report shown or a file written. The larger file jobs get their questions, file dialogs and
 * connection test as callbacks. An event filter over the whole window adds keyboard stepping and
 * the double click on the day.
 */
#include "reports/frm_Hurtigmeny.h"

#include "common/DatoTid.h"
#include "common/Oversett.h"
#include "common/frm_FinnRingmerker.h"
#include "common/frm_VelgAvsender.h"
#include "common/ui/VisUtfall.h"
#include "exchange/TekstfilEksport.h"
#include "platform/db/Strom.h"
#include "platform/msg/Dialogs.h"
#include "platform/sys/Tilkobling.h"
#include "platform/ui/Forms.h"
#include "reports/Aarsfil.h"
#include "reports/Aarsrapport.h"
#include "reports/Rutetotaler.h"
#include "reports/frm_Statistikk.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

// Text1_DblClick cuts the day, month and year out of the text by position, so a change of this
// form must be followed there.
const QString kDatoform = QStringLiteral("dd.MM.yyyy");

// Gives the message box a plain function with two parameters, whose address the export and report
// jobs take as their way to ask the user.
int sporBoks(const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); }

QString tittel(int aar)
{
    return T(QStringLiteral("Oversikter og utskrifter for")) + QLatin1Char(' ') + QString::number(aar);
}

}  // namespace

frm_Hurtigmeny::frm_Hurtigmeny()
{
    setObjectName(QStringLiteral("frm_Hurtigmeny"));
    setWindowTitle(QStringLiteral("Oversikter og utskrifter "));
    Frame3 = new QGroupBox(QStringLiteral("Angi året"), this);
    Command4 = new QPushButton(QStringLiteral("-"), Frame3);
    // Placeholder texts here and in Text1 last until Form_Load puts in the current year and date.
    Command10 = new QPushButton(QStringLiteral("2006"), Frame3);
    QFont aarsfont(QStringLiteral("MS Sans Serif"));
    aarsfont.setPointSize(12);
    aarsfont.setBold(true);
    Command10->setFont(aarsfont);
    Command11 = new QPushButton(QStringLiteral("+"), Frame3);
    Check1 = new QCheckBox(QStringLiteral("Merkinger"), Frame3);
    Check2 = new QCheckBox(QStringLiteral("Kontroller/gjenfunn"), Frame3);
    // Both kinds start ticked, so the reports work at once; slag refuses when neither is.
    Check1->setChecked(true);
    Check2->setChecked(true);
    Frame1 = new QGroupBox(QStringLiteral("Merkinger, kontroller og gjenfunn"), this);
    Command8 = new QPushButton(QStringLiteral("Art &og alder"), Frame1);
    Command9 = new QPushButton(QStringLiteral("&Grupper og lisenser"), Frame1);
    Command12 = new QPushButton(QStringLiteral("An&vendte ringserier"), Frame1);
    Command7 = new QPushButton(QStringLiteral("Ar&t og år"), Frame1);
    Command1 = new QPushButton(QStringLiteral("&Merkingsdata (til fil)"), Frame1);
    Command5 = new QPushButton(QStringLiteral("Art og &måneder"), Frame1);
    Command2 = new QPushButton(QStringLiteral("TB&E-format"), Frame1);
    Command6 = new QPushButton(QStringLiteral("&Art og dag"), Frame1);
    Command15 = new QPushButton(QStringLiteral("&Utskrift til Vingebrevet"), Frame1);
    Command14 = new QPushButton(QStringLiteral("-"), Frame1);
    Text1 = new QLineEdit(QStringLiteral("Text1"), Frame1);
    QFont boks(QStringLiteral("MS Sans Serif"));
    boks.setPointSizeF(9.75);
    Text1->setFont(boks);
    Text1->setAlignment(Qt::AlignCenter);
    Command13 = new QPushButton(QStringLiteral("+"), Frame1);
    Command18 = new QPushButton(QStringLiteral("Island totals"), Frame1);
    List1 = new QListWidget(Frame1);
    List1->hide();
    Command16 = new QPushButton(QStringLiteral("Ta&b-Datafil"), this);
    Command17 = new QPushButton(QStringLiteral("&Årsrapport"), this);
    Command3 = new QPushButton(QStringLiteral("Av&slutt"), this);
    // Disabled as designed: the year's TBE file goes to the centre through "Status og rapportering".
    Command2->setEnabled(false);
    for (QPushButton *b : {Command4, Command11, Command14, Command13})
        b->setFixedSize(25, 25);
    Text1->setFixedWidth(95);
    // The search goes down into the frames as well, but finds only buttons that already exist, so
    // it has to follow the creation of the last one.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);
    Navngi({{Frame3, "Frame3"},       {Command4, "Command4"},   {Command10, "Command10"}, {Command11, "Command11"},
            {Check1, "Check1"},       {Check2, "Check2"},       {Frame1, "Frame1"},       {Command8, "Command8"},
            {Command9, "Command9"},   {Command12, "Command12"}, {Command7, "Command7"},   {Command1, "Command1"},
            {Command5, "Command5"},   {Command2, "Command2"},   {Command6, "Command6"},   {Command15, "Command15"},
            {Command14, "Command14"}, {Text1, "Text1"},         {Command13, "Command13"}, {Command18, "Command18"},
            {List1, "List1"},         {Command16, "Command16"}, {Command17, "Command17"}, {Command3, "Command3"}});

    auto *aaret = new QHBoxLayout(Frame3);
    aaret->addWidget(Command4);
    aaret->addWidget(Command10, 1);
    aaret->addWidget(Command11);
    aaret->addSpacing(20);
    auto *slagene = new QVBoxLayout;
    slagene->addWidget(Check1);
    slagene->addWidget(Check2);
    aaret->addLayout(slagene);

    auto *knapper = new QGridLayout(Frame1);
    knapper->addWidget(Command8, 0, 0);
    knapper->addWidget(Command9, 0, 1);
    knapper->addWidget(Command12, 1, 0);
    knapper->addWidget(Command7, 1, 1);
    knapper->addWidget(Command1, 2, 0);
    knapper->addWidget(Command5, 2, 1);
    knapper->addWidget(Command2, 3, 0);
    knapper->addWidget(Command6, 3, 1);
    knapper->addWidget(Command15, 4, 0);
    // The day and its step buttons share one grid cell. A double click on the day opens the hour
    // table, which has no button of its own.
    auto *dagen = new QHBoxLayout;
    dagen->addWidget(Command14);
    dagen->addWidget(Text1);
    dagen->addWidget(Command13);
    knapper->addLayout(dagen, 4, 1);
    knapper->addWidget(Command18, 5, 0);

    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame3);
    l->addWidget(Frame1);
    auto *nederst = new QGridLayout;
    nederst->addWidget(Command16, 0, 0);
    nederst->addWidget(Command17, 0, 1);
    // The closing button spans both columns.
    nederst->addWidget(Command3, 1, 0, 1, 2);
    l->addLayout(nederst);
    // 4815 x 5115 twips.
    resize(330, 345);

    Koble(Command1, &QPushButton::clicked, &frm_Hurtigmeny::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Hurtigmeny::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Hurtigmeny::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Hurtigmeny::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Hurtigmeny::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Hurtigmeny::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Hurtigmeny::Command7_Click);
    Koble(Command8, &QPushButton::clicked, &frm_Hurtigmeny::Command8_Click);
    Koble(Command9, &QPushButton::clicked, &frm_Hurtigmeny::Command9_Click);
    Koble(Command10, &QPushButton::clicked, &frm_Hurtigmeny::Command10_Click);
    Koble(Command11, &QPushButton::clicked, &frm_Hurtigmeny::Command11_Click);
    Koble(Command12, &QPushButton::clicked, &frm_Hurtigmeny::Command12_Click);
    Koble(Command13, &QPushButton::clicked, &frm_Hurtigmeny::Command13_Click);
    Koble(Command14, &QPushButton::clicked, &frm_Hurtigmeny::Command14_Click);
    Koble(Command15, &QPushButton::clicked, &frm_Hurtigmeny::Command15_Click);
    Koble(Command16, &QPushButton::clicked, &frm_Hurtigmeny::Command16_Click);
    Koble(Command17, &QPushButton::clicked, &frm_Hurtigmeny::Command17_Click);
    Koble(Command18, &QPushButton::clicked, &frm_Hurtigmeny::Command18_Click);
    // The window sees every key before the control with the focus.
    installEventFilter(this);
    // Only widgets that exist now get the filter. A control added after this loop would not pass
    // its keys through eventFilter first.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

// Sets the year that Aar() reads from the button, so it has to run before any report is asked for.
void frm_Hurtigmeny::Form_Load()
{
    Command10->setText(QString::number(QDate::currentDate().year()));
    Text1->setText(QDate::currentDate().toString(kDatoform));
}

// Reads the year back from the button's caption, so whatever is written there becomes the year of
// the next report.
int frm_Hurtigmeny::Aar() const { return Command10->text().toInt(); }

// VisHurtigmeny calls this between Last() and Vis(), so the window opens with today's date and a
// title for the current year.
void frm_Hurtigmeny::Apne()
{
    setWindowTitle(tittel(QDate::currentDate().year()));
    Text1->setText(QDate::currentDate().toString(kDatoform));
}

void frm_Hurtigmeny::settAar(int aar) { Command10->setText(QString::number(aar)); }

// A function held in m_tilkoblet answers in place of the system's own connection test.
bool frm_Hurtigmeny::tilkoblet() const { return m_tilkoblet ? m_tilkoblet() : sys::ErTilkoblet(); }

// ---- The year and the day -------------------------------------------------------------------

void frm_Hurtigmeny::visAaret() { setWindowTitle(tittel(Aar())); }

// Goes through settAar alone; the title and the day stay as they were.
void frm_Hurtigmeny::Command10_Click() { settAar(QDate::currentDate().year()); }

// StegAar changes aar in place and returns false for a step it refuses; then nothing in the window
// changes. The button is set before the title, since visAaret takes the year from the button. The
// day text is then recomputed for the new year.
void frm_Hurtigmeny::Command11_Click()
{
    int aar = Aar();
    if (!StegAar(aar, 1, QDate::currentDate())) {
        QApplication::beep();
        return;
    }
    settAar(aar);
    visAaret();
    Text1->setText(DatoMedAar(Text1->text(), aar, true, QDate::currentDate()));
}

// Steps the other way, with -1 for StegAar and false where Command11_Click gives DatoMedAar true.
// The button must again be set before the title.
void frm_Hurtigmeny::Command4_Click()
{
    int aar = Aar();
    if (!StegAar(aar, -1, QDate::currentDate()))
        QApplication::beep();
    settAar(aar);
    visAaret();
    Text1->setText(DatoMedAar(Text1->text(), aar, false, QDate::currentDate()));
}

// The text is replaced by what StegDag returns in either case; the flag only decides whether to
// beep.
void frm_Hurtigmeny::Command13_Click()
{
    bool forSent = false;
    Text1->setText(StegDag(Text1->text(), 1, QDate::currentDate(), &forSent));
    if (forSent)
        QApplication::beep();
}

// Stepping back passes no flag, so this direction never beeps.
void frm_Hurtigmeny::Command14_Click() { Text1->setText(StegDag(Text1->text(), -1, QDate::currentDate(), nullptr)); }

// Reached from eventFilter, so plus and minus step the year whichever control has the focus, the
// day box included.
void frm_Hurtigmeny::Form_KeyPress(const QString &tegn)
{
    if (tegn == QLatin1String("+"))
        Command11_Click();
    else if (tegn == QLatin1String("-"))
        Command4_Click();
}

// An invalid day is reported and replaced by today, so the box does not keep it once the focus has
// moved on.
void frm_Hurtigmeny::Text1_LostFocus()
{
    if (!ErGyldigDato(Text1->text())) {
        msg::MsgBox(T(QStringLiteral("Ulovlig dato!")), msg::vbExclamation);
        Text1->setText(QDate::currentDate().toString(kDatoform));
    }
}

// Sees the events of the window and of each control. Plus and minus step the year, a double click
// on the day opens its hour table, and a real loss of focus checks the day.
bool frm_Hurtigmeny::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::KeyRelease) {
        // m_sisteTast is only compared, never followed. Clearing it on release matters because a
        // later key event may lie at the same address and would then be taken for one already
        // handled.
        m_sisteTast = nullptr;
    } else if (e->type() == QEvent::KeyPress) {
        // The key still goes on to the control with the focus; one its control leaves reaches
        // the parents too and is taken once.
        const QString tegn = static_cast<QKeyEvent *>(e)->text();
        if (e != m_sisteTast && (tegn == QLatin1String("+") || tegn == QLatin1String("-"))) {
            // Qt offers an unaccepted key to the parents as the same event object. Remembering its
            // address keeps one press of + in a nested control from stepping the year once per
            // level.
            m_sisteTast = e;
            Vakt([this, tegn] { Form_KeyPress(tegn); });
        }
    } else if (o == Text1 && e->type() == QEvent::MouseButtonDblClick) {
        Vakt([this] { Text1_DblClick(); });
        // The double click ends here, so the line edit does not also select a word. Keys and focus
        // changes go on to the base class below.
        return true;
    } else if (o == Text1 && e->type() == QEvent::FocusOut) {
        // Focus that leaves with the window (a message box) is no lost focus of the box itself.
        const Qt::FocusReason grunn = static_cast<QFocusEvent *>(e)->reason();
        if (grunn != Qt::ActiveWindowFocusReason && grunn != Qt::PopupFocusReason)
            Vakt([this] { Text1_LostFocus(); });
    }
    return Skjema::eventFilter(o, e);
}

// ---- The reports ----------------------------------------------------------------------------

bool frm_Hurtigmeny::slag(bool fil, Postslag &s) const
{
    // s is written even when the answer is false, and is then Postslag::ingen, so callers must
    // stop on false. The fil argument only chooses between the wording for writing and for
    // searching.
    s = PostslagAv(Check1->isChecked(), Check2->isChecked());
    if (s != Postslag::ingen)
        return true;
    msg::MsgBox(fil ? T(QStringLiteral("Du må angi om du skal skrive ut merkinger og/eller kontroller og gjenfunn."))
                    : T(QStringLiteral("Du må angi om du skal søke blant merkinger og/eller kontroller og gjenfunn.")),
                msg::vbInformation);
    return false;
}

// Whether the selection has a row; else the user is told that there is nothing for the year or day.
bool frm_Hurtigmeny::finnesPoster(const Utvalg &u, const QString &melding, const QString &hva) const
{
    bool finnes = false;
    {
        // The inner block ends the hourglass before the message box can open, so the user does not
        // answer under a wait cursor.
        ui::Hourglass timeglass;
        finnes = HarPoster(u);
    }
    if (!finnes)
        msg::MsgBox(melding + QLatin1Char(' ') + hva + QLatin1Char('.'), msg::vbInformation);
    return finnes;
}

// Common path of the four species tables. vis is called only when a kind of record is ticked and
// the year has at least one row; otherwise the user has already been told why nothing opens.
void frm_Hurtigmeny::artsrapport(const std::function<void(const Utvalg &)> &vis)
{
    Postslag s;
    if (!slag(false, s))
        return;
    const Utvalg u = AaretsUtvalg(Aar(), s);
    if (!finnesPoster(u, T(QStringLiteral("Ingen forekomster å vise for")), QString::number(Aar())))
        return;
    vis(u);
}

void frm_Hurtigmeny::Command5_Click()
{
    // Artstabell lists species in the order they are first counted, so the reading order decides
    // the order of the lines. ArtsRekkefolge sorts by EUSpeciesP first, which puts 00040 above
    // 00070 even if 00070 has the earlier date. The three handlers below pass it for the same
    // reason.
    artsrapport([](const Utvalg &u) { VisMånedsfordeling(u, QLatin1String(ArtsRekkefolge)); });
}

void frm_Hurtigmeny::Command6_Click()
{
    artsrapport([](const Utvalg &u) { VisDagsfordeling(u, QLatin1String(ArtsRekkefolge)); });
}

void frm_Hurtigmeny::Command7_Click()
{
    artsrapport([](const Utvalg &u) { VisÅrsfordeling(u, QLatin1String(ArtsRekkefolge)); });
}

void frm_Hurtigmeny::Command8_Click()
{
    artsrapport([](const Utvalg &u) { VisAldersfordeling(u, QLatin1String(ArtsRekkefolge)); });
}

// Takes the year but not the two ticks, and makes no row test first, since a Tabellrapport can
// carry its own message for having nothing to show. The report is built under the hourglass and
// shown after it is gone.
void frm_Hurtigmeny::AldersfordelingKontrollerForÅret()
{
    Tabellrapport r;
    {
        ui::Hourglass timeglass;
        r = LagAldersfordelingKontrollerForÅret(Aar());
    }
    VisRapport(r);
}

// Uses two selections of the same year and kinds: the one from AaretsUtvalgSQL is published and
// shown, while the one from AaretsUtvalg serves only to test for rows.
void frm_Hurtigmeny::Command9_Click()
{
    Postslag s;
    if (!slag(false, s))
        return;
    // Replaced also for a year without records.
    const Utvalg u = AaretsUtvalgSQL(Aar(), s);
    // Has to stand before the row test, which may return early.
    PubliserUtvalgSQL(u);
    if (!finnesPoster(AaretsUtvalg(Aar(), s), T(QStringLiteral("Ingen forekomster å vise for")),
                      QString::number(Aar())))
        return;
    VisMerkingsoversikt(u);
}

// The selection is made from the year alone, so the ticks play no part and slag is not called.
void frm_Hurtigmeny::Command12_Click()
{
    const Utvalg u = AaretsMerkinger(Aar());
    if (!finnesPoster(u, T(QStringLiteral("Ingen forekomster å vise for")), QString::number(Aar())))
        return;
    VisAnvendteRingserier(u, QStringLiteral("Anvendte ringer i ") + QString::number(Aar()));
}

void frm_Hurtigmeny::Command15_Click()
{
    Steg = 10;
    // A profile with one group code uses it without asking, and one with several opens the picker.
    // No codes and a cancelled picker both leave kode empty, which ends the handler without a
    // message.
    const QStringList koder = ProfilensGruppekoder();
    QString kode;
    if (koder.size() == 1)
        kode = koder.first();
    else if (koder.size() > 1)
        kode = VelgRingmerker(FinnRingmerkerValg{}).value_or(QString());
    if (kode.isEmpty())
        return;
    Steg = 20;
    const QStringList arter = ArterMerketAvGruppe(Aar(), kode);
    if (arter.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Ingen arter merket i det angitte året for det angitte utvalget.")),
                    msg::vbInformation);
        return;
    }
    VisGruppeoversikt(arter, QString::number(Aar()), kode);
}

// Checks the day itself, because a double click can come while the box still has the focus, before
// Text1_LostFocus has run. Unlike there, an invalid text is left in place.
void frm_Hurtigmeny::Text1_DblClick()
{
    Postslag s;
    if (!slag(false, s))
        return;
    const QString dato = Text1->text();
    if (!ErGyldigDato(dato)) {
        msg::MsgBox(T(QStringLiteral("Ulovlig dato.")), msg::vbInformation);
        return;
    }
    // Cut by position: "05.11.2006" gives year 2006 from index 6, month 11 from index 3 and day 5
    // from the first two characters.
    const QDate dag(dato.mid(6, 4).toInt(), dato.mid(3, 2).toInt(), dato.left(2).toInt());
    const Utvalg u = DagensUtvalg(Aar(), dag, s);
    if (!finnesPoster(u, T(QStringLiteral("Ingen forekomster å vise for")), dato))
        return;
    VisTimesfordeling(u, dato, QLatin1String(ArtsRekkefolge));
}

// ---- The files ------------------------------------------------------------------------------

void frm_Hurtigmeny::skrivFil(bool tekstfil)
{
    // The ticks and the row test come before the file dialog, so nobody is asked to name a file
    // for an empty selection. tekstfil selects the wording, the file type and which of the two
    // writers runs.
    Postslag s;
    if (!slag(true, s))
        return;
    const Utvalg u = AaretsUtvalg(Aar(), s);
    if (!finnesPoster(u,
                      tekstfil ? T(QStringLiteral("Ingen forekomster å skrive ut for"))
                               : T(QStringLiteral("Ingen forekomster å vise for")),
                      QString::number(Aar())))
        return;
    const QString fil = msg::SaveFileName(
        QString(), QString(), tekstfil ? QStringLiteral("*.TXT-filer (*.TXT)") : QStringLiteral("*.RES-filer (*.RES)"));
    // A cancelled dialog does nothing.
    if (fil.isEmpty())
        return;
    // Lets the closed dialog be painted away before the long work starts. Clicks and keys are held
    // back, so no second job can be started from here.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!tekstfil) {
        VisMerkedataTilFil(u, fil);
        return;
    }
    // Declared outside the block so that the result outlives the hourglass and is shown after the
    // wait cursor is gone.
    Eksportjobb jobb;
    {
        ui::Hourglass timeglass;
        // The text file takes all columns, ordered by scheme, ring number and ID.
        db::Strom rader = u.sporring(QStringLiteral("*"), QLatin1String(RingRekkefolge)).strom(cnRingdata);
        jobb = SkrivTekstfil(rader, fil, &sporBoks);
    }
    VisUtfall(jobb.utfall);
}

void frm_Hurtigmeny::Command1_Click() { skrivFil(false); }

void frm_Hurtigmeny::Command16_Click() { skrivFil(true); }

// The constructor disables this button, so a click does not normally get here. The job itself
// opens no windows of its own choosing: questions, sender, connection and file name go through h,
// whose callbacks are used during this call.
void frm_Hurtigmeny::Command2_Click()
{
    Aarsfilhjelp h;
    h.spor = &sporBoks;
    h.velgAvsenderFilnavn = [] { return VelgAvsenderFilnavn(); };
    h.tilkoblet = [this] { return tilkoblet(); };
    h.lagreSom = [](const QString &forslag) -> std::optional<QString> {
        const QString fil = msg::SaveFileName(QString(), forslag, QStringLiteral("*.TBE-filer (*.TBE)"));
        // The file dialog reports a cancel as an empty name; the job gets it as no value.
        return fil.isEmpty() ? std::nullopt : std::optional<QString>(fil);
    };
    // Keeps the window painted during the job without letting input in, and returns true each
    // time.
    h.fremdrift = [](qint64, qint64) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    };
    const TBEJobbresultat r = SkrivAarsfil(Aar(), Check1->isChecked(), Check2->isChecked(), h);
    // Only Jobbutfall::feil becomes an exception; other outcomes end the handler without a word
    // from here.
    if (r.utfall == Jobbutfall::feil)
        throw Feil(r.feilnummer, r.feil);
}

// Runs a caller's own SQL text and its values rather than the year and ticks of the window.
void frm_Hurtigmeny::GenererTBEDatabase(const QString &SQLStreng, const QVariantList &verdier)
{
    TBEDatabasehjelp h;
    h.spor = &sporBoks;
    h.velgAvsenderFilnavn = [] { return VelgAvsenderFilnavn(); };
    h.lagreSom = [](const QString &forslag) -> std::optional<QString> {
        const QString fil = msg::SaveFileName(QString(), forslag, QStringLiteral("*.db-filer (*.db)"));
        return fil.isEmpty() ? std::nullopt : std::optional<QString>(fil);
    };
    // The tj:: is needed: inside the class the plain name finds this member, which hides the free
    // function with three arguments.
    VisUtfall(tj::GenererTBEDatabase(SQLStreng, verdier, h));
}

// The report may come back with another year than the one asked for. That year is stored before
// the outcome is shown, so later reports from this window use it too.
void frm_Hurtigmeny::Command17_Click()
{
    Aarsrapporthjelp h;
    h.spor = &sporBoks;
    h.velgAvsenderFilnavn = [] { return VelgAvsenderFilnavn(); };
    h.tilkoblet = [this] { return tilkoblet(); };
    h.idag = m_idag;
    const Aarsrapportresultat r = LagAarsrapport(Aar(), h);
    // A year stepped back shows on the year button only.
    settAar(r.aar);
    VisUtfall(r.utfall);
}

// Passes on only the year; the ticks are not read. The age table is handed over as a callback,
// with species order as for the button "Art &og alder".
void frm_Hurtigmeny::Command18_Click()
{
    Rutehjelp h;
    h.spor = &sporBoks;
    h.visAldersfordeling = [](const Utvalg &u) { VisAldersfordeling(u, QLatin1String(ArtsRekkefolge)); };
    Rutetotaler(Aar(), h);
}

// The window is taken off the screen before it is unloaded. Keep the unload last, so that no later
// step depends on the form.
void frm_Hurtigmeny::Command3_Click()
{
    hide();
    ui::Forms::unload(this);
}

// Apne and Vis run only if Last() succeeds, but the unload runs in both cases. It goes by type and
// not through w, which may no longer be valid after Command3_Click has unloaded the form.
void VisHurtigmeny()
{
    auto *w = ui::Forms::get<frm_Hurtigmeny>();
    if (w->Last()) {
        w->Apne();
        w->Vis();
    }
    ui::Forms::unload<frm_Hurtigmeny>();
}

}  // namespace tj
