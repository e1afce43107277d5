/*
 * Shows the pairs awaiting approval, or those with errors, and lets the user approve or delete the
 * ticked ones. FyllKoblingsliste() fills List1 with a line per pair, its id kept in Qt::UserRole;
 * moving to a line makes List1_Click read that pair by id and lay it out in Label8. The ticks are
 * the only record of what is chosen: Command2_Click and Command3_Click collect the ids through
 * avmerkede(), hand them to the job, and call fjernAvmerkede() to take the lines out without
 * reading the list again.
 */
#include "centre/frm_Koblinger.h"
#include "centre/Postrader.h"

#include "common/Feilliste.h"
#include "common/Oversett.h"
#include "common/frm_Feilmeldinger.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tj {

frm_Koblinger::frm_Koblinger(QWidget *parent) : Skjema(parent)
{
    setObjectName(QStringLiteral("frm_Koblinger"));
    setWindowTitle(QStringLiteral("Koblinger"));
    Frame1 = new QGroupBox(QStringLiteral("Godkjenning av koblede merkinger/gjenfunn/kontroller"), this);
    List1 = new QListWidget(Frame1);
    Frame2 = new QGroupBox(Frame1);
    Frame3 = new QGroupBox(QStringLiteral("Merkedata"), Frame1);
    Frame4 = new QGroupBox(QStringLiteral("Kontroll/Gjenfunnsdata"), Frame1);
    // Both have Frame1 as parent, which is what makes Qt treat them as mutually exclusive. With
    // the first checked below, the first fill asks for TilGodkjenning.
    Option1 = {new QRadioButton(QStringLiteral("Til godkjennning"), Frame1),
               new QRadioButton(QStringLiteral("Med feil"), Frame1)};
    Option1[0]->setChecked(true);
    Command2 = new QPushButton(QStringLiteral("&Godkjenn merkede koblinger"), Frame1);
    Command3 = new QPushButton(QStringLiteral("&Fjern merkede kontroller/gjenfunn"), Frame1);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);

    // One fixed height for captions and values, with the same spacing of 2 in all three frames,
    // keeps each caption level with its value even when a value is empty.
    const int hoyde = fontMetrics().height() + 4;
    auto *overskrifter = new QVBoxLayout(Frame2);
    overskrifter->setSpacing(2);
    for (const char *t : Postradtekster) {
        auto *rad = new QHBoxLayout;
        rad->setSpacing(0);
        rad->addStretch();
        // The date row's caption is two texts, as elsewhere.
        for (const QString &del : QString::fromUtf8(t) == QLatin1String("Dato")
                                      ? QStringList{QStringLiteral("Dato"), QStringLiteral("/Tid")}
                                      : QStringList{QString::fromUtf8(t)}) {
            // The row has no spacing, so the two pieces of the date caption read as one,
            // "Dato/Tid".
            auto *l = new QLabel(del, Frame2);
            l->setFixedHeight(hoyde);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            rad->addWidget(l);
        }
        overskrifter->addLayout(rad);
    }
    Label4 = new QLabel(QStringLiteral("Avstand"), Frame2);
    Label5 = new QLabel(QStringLiteral("Retning"), Frame2);
    Label6 = new QLabel(QStringLiteral("Tid"), Frame2);
    for (QLabel *l : {Label4, Label5, Label6}) {
        l->setFixedHeight(hoyde);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        overskrifter->addWidget(l);
    }
    overskrifter->addStretch();
    for (QGroupBox *ramme : {Frame3, Frame4}) {
        auto *kolonne = new QVBoxLayout(ramme);
        kolonne->setSpacing(2);
        for (int i = 0; i < Postrader::Antall; ++i) {
            auto *l = new QLabel(ramme);
            // The size before the push is the label's own index, so the names run on across both
            // frames: Label8_0 to Label8_26 in Frame3, Label8_27 to Label8_53 in Frame4. The fixed
            // indexes 27 and 51 used further down rest on Postrader::Antall being 27.
            l->setObjectName(QStringLiteral("Label8_%1").arg(Label8.size()));
            l->setFixedHeight(hoyde);
            // A value holding "<" or "&" is shown as it stands and not read as markup.
            l->setTextFormat(Qt::PlainText);
            // The width of the text is ignored, so a long value cannot widen its column and shift
            // the layout from one pair to the next.
            l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
            kolonne->addWidget(l);
            Label8.push_back(l);
        }
        kolonne->addStretch();
    }
    // The first row of each column becomes bold. The same font object then gets italic as well, so
    // the second row (1 and 28) is both bold and italic.
    for (int k : {0, 27}) {
        QFont f = Label8[k]->font();
        f.setBold(true);
        Label8[k]->setFont(f);
        f.setItalic(true);
        Label8[k + 1]->setFont(f);
    }
    // The last three rows of the encounter column: distance, direction and days, filled by
    // List1_Click.
    for (int k = 51; k <= 53; ++k) {
        QFont f = Label8[k]->font();
        f.setBold(true);
        Label8[k]->setFont(f);
        Label8[k]->setStyleSheet(QStringLiteral("color: red"));
    }
    Navngi({{Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {Frame3, "Frame3"},
            {Frame4, "Frame4"},
            {List1, "List1"},
            {Option1[0], "Option1_0"},
            {Option1[1], "Option1_1"},
            {Label4, "Label4"},
            {Label5, "Label5"},
            {Label6, "Label6"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"}});

    auto *venstre = new QVBoxLayout;
    venstre->addWidget(List1, 1);
    auto *valg = new QHBoxLayout;
    valg->addWidget(Option1[0]);
    valg->addWidget(Option1[1]);
    venstre->addLayout(valg);
    venstre->addWidget(Command2);
    venstre->addWidget(Command3);
    auto *innhold = new QHBoxLayout(Frame1);
    innhold->addLayout(venstre, 2);
    innhold->addWidget(Frame2);
    innhold->addWidget(Frame3, 2);
    innhold->addWidget(Frame4, 2);
    auto *bunn = new QHBoxLayout;
    bunn->addStretch();
    bunn->addWidget(Command1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1, 1);
    l->addLayout(bunn);
    resize(1100, 640);

    Koble(Option1[0], &QRadioButton::clicked, &frm_Koblinger::Option1_Click);
    Koble(Option1[1], &QRadioButton::clicked, &frm_Koblinger::Option1_Click);
    // currentRowChanged also fires for the arrow keys and for setCurrentRow(), which is how the
    // first pair gets shown after a fill.
    Koble(List1, &QListWidget::currentRowChanged, &frm_Koblinger::List1_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Koblinger::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Koblinger::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Koblinger::Command3_Click);
}

void frm_Koblinger::Form_Load() { FyllKoblingsliste(); }

void frm_Koblinger::showEvent(QShowEvent *e)
{
    Skjema::showEvent(e);
    // With nothing to show the window closes at once.
    if (List1->count() == 0)
        QTimer::singleShot(0, this, &QDialog::reject);
}

void frm_Koblinger::FyllKoblingsliste()
{
    // A refill drops the ticks with the lines; new lines start unticked.
    List1->clear();
    const Koblingsvalg valg = Option1[1]->isChecked() ? Koblingsvalg::MedFeil : Koblingsvalg::TilGodkjenning;
    // The qualification is needed: inside the class the plain name means this method, not the free
    // function that reads the list.
    const auto r = tj::FyllKoblingsliste(valg);
    {
        const QSignalBlocker blokk(List1);
        for (const Koblingslinje &k : r.verdi.linjer) {
            auto *post = new QListWidgetItem(k.tekst, List1);
            post->setData(Qt::UserRole, k.id);
            post->setFlags(post->flags() | Qt::ItemIsUserCheckable);
            post->setCheckState(Qt::Unchecked);
        }
    }
    // A failure shows; the lines read before it stay.
    if (!VisUtfall(r.utfall))
        return;
    // The message depends on `kandidater`; when that is not set, an empty list is left without a
    // word.
    if (List1->count() == 0) {
        if (r.verdi.kandidater)
            msg::MsgBox(T(QStringLiteral("Ingen koblinger å vise.")), msg::vbInformation);
        return;
    }
    // No line is current after the fill, so this changes the row and makes List1_Click read the
    // first pair.
    List1->setCurrentRow(0);
}

// A radio button sends clicked also when it is already checked, so clicking the current choice
// reads the list anew.
void frm_Koblinger::Option1_Click()
{
    ui::Hourglass timeglass;
    FyllKoblingsliste();
}

// Writes one record into its column: `indeks` is 0 for the ringing and 27 for the encounter.
// Label4 to Label6 are shared by both columns, so their visibility follows the last call.
void frm_Koblinger::settInnData(const Postrader &rader, int indeks)
{
    for (int i = 0; i < Postrader::Antall; ++i)
        Label8[indeks + i]->setText(rader.verdier[i]);
    for (QLabel *l : {Label4, Label5, Label6})
        l->setVisible(rader.visAvstand);
    // Rows 24 to 26 are emptied in both columns whichever is being filled, but shown or hidden
    // only in the column of `indeks`. With `indeks` 27 and i = 24, Label8[24] and Label8[51] are
    // cleared and Label8[51] is shown or hidden.
    for (int i = 24; i <= 26; ++i) {
        Label8[i]->clear();
        Label8[27 + i]->clear();
        Label8[indeks + i]->setVisible(rader.visAvstand);
    }
}

void frm_Koblinger::List1_Click()
{
    // There is no current line when the list has been emptied.
    const QListWidgetItem *linje = List1->currentItem();
    if (!linje)
        return;
    // Passed by address so that the step reached is still known in the handler when the read
    // throws; it goes into the error text.
    int steg = 0;
    std::optional<Koblingspar> par;
    try {
        par = LesKoblingspar(linje->data(Qt::UserRole).toLongLong(), &steg);
    } catch (const std::exception &e) {
        msg::MsgBox(PostraderFeiltekst(e, steg), msg::vbOKOnly, QString());
        return;
    }
    if (!par)
        return;
    settInnData(par->merking, 0);
    settInnData(par->gjenfunn, 27);
    // Must follow both settInnData() calls, since each of them clears 51 to 53.
    Label8[51]->setText(par->avstand);
    Label8[52]->setText(par->retning);
    Label8[53]->setText(par->dager);
}

int frm_Koblinger::AntallAvmerket() const { return int(avmerkede().size()); }

QList<qint64> frm_Koblinger::avmerkede() const
{
    QList<qint64> ider;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->checkState() == Qt::Checked)
            ider << List1->item(i)->data(Qt::UserRole).toLongLong();
    return ider;
}

// Goes by the ticks alone, so call it only when the job on the ticked lines is over.
void frm_Koblinger::fjernAvmerkede()
{
    {
        // Without the block, removing the current line would move the selection and read a pair
        // for each line deleted.
        const QSignalBlocker blokk(List1);
        // Backwards, because each removal moves the later rows up. With rows 1 and 2 ticked, a
        // forward loop would take row 1, find the old row 2 in its place and step past it.
        // takeItem() gives up ownership, hence the delete.
        for (int i = List1->count() - 1; i >= 0; --i)
            if (List1->item(i)->checkState() == Qt::Checked)
                delete List1->takeItem(i);
    }
    if (List1->count() == 0) {
        msg::MsgBox(T(QStringLiteral("Ingen flere å koble")), msg::vbInformation);
        return;
    }
    List1->setCurrentRow(0);
    // Called directly as well: if the current row became 0 while the signals were blocked,
    // setCurrentRow(0) changes nothing and sends no signal, and the labels would keep a removed
    // pair.
    List1_Click();
}

void frm_Koblinger::Command2_Click()
{
    const QList<qint64> ider = avmerkede();
    if (ider.isEmpty())
        return;
    if (msg::MsgBox(QString::number(ider.size()) + QLatin1Char(' ') +
                        T(QStringLiteral("avmerket(e). Vil du koble den/disse?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    // Without a letter service the run goes as with every recipient unticked.
    Brevtjeneste *brev = AktivBrevtjeneste();
    Mottakervalg valg = Mottakervalg::ingen();
    if (brev) {
        // An empty answer ends the command before anything has been approved; the ticks stay.
        const auto v = brev->VelgMottagere();
        if (!v)
            return;
        valg = *v;
    }
    Steg = 10;
    // Declared outside the block so that the hourglass is gone before the message boxes below,
    // while the result lives on.
    Jobbresultat<Koblingsresultat> r;
    {
        ui::Hourglass timeglass;
        r = GodkjennKoblinger(ider, valg, brev);
    }
    if (!VisUtfall(r.utfall))
        return;
    for (const QString &a : r.verdi.avviste)
        feilliste::LeggTil(a);
    frm_Feilmeldinger::VisHvisFeil();
    Command2->setText(OversettBildetekst(QStringLiteral("&Kobling merking/gjenfunn"), Spraak));
    msg::MsgBox(T(QStringLiteral("Det ble totalt koblet")) + QLatin1Char(' ') + QString::number(r.verdi.koblet) +
                    QLatin1Char(' ') + T(QStringLiteral("merkinger med kontroller/gjenfunn.")),
                msg::vbInformation);
    if (msg::MsgBox(T(QStringLiteral("Vil du koble flere merkinger og kontroller/gjenfunn?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes) {
        // "No" closes the window, so the list need not be brought up to date; only "Yes" removes
        // the handled lines.
        accept();
        return;
    }
    fjernAvmerkede();
}

void frm_Koblinger::Command3_Click()
{
    const QList<qint64> ider = avmerkede();
    if (ider.isEmpty())
        return;
    if (msg::MsgBox(QString::number(ider.size()) + QLatin1Char(' ') +
                        T(QStringLiteral("avmerket(e). Vil du virkelig fjerne disse fra databasen?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    ui::Hourglass timeglass;
    // When the deletion fails the lines and their ticks stay, so the list does not show as gone
    // what may still be there.
    if (!VisUtfall(FjernGjenfunn(ider)))
        return;
    fjernAvmerkede();
}

void frm_Koblinger::Command1_Click() { accept(); }

}  // namespace tj
