/*
 * Shows the species in one list, the documentation of the chosen species in a second, and a
 * preview of the chosen entry beside them. Work is driven by row changes: a new row in List1
 * rebuilds m_oppforinger and List2 together, and a new row in List2 looks up the entry's file and
 * previews it. The row number is the link between List2 and m_oppforinger, so the two must hold
 * the same entries in the same order. The buttons act on the current rows, and the list is rebuilt
 * after documentation is registered, changed or removed.
 */
#include "places/frm_Dokumentasjon.h"

#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "places/frm_Bilde.h"
#include "places/frm_RegDokumentasjon.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/ClickLabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Dokumentasjon::frm_Dokumentasjon(const QString &art, QWidget *parent) : Skjema(parent), m_art(art)
{
    setObjectName(QStringLiteral("frm_Dokumentasjon"));
    setWindowTitle(QStringLiteral("Artsdokumentasjon"));

    Frame1 = new QGroupBox(QStringLiteral("Arter"), this);
    List1 = new QListWidget(Frame1);
    (new QVBoxLayout(Frame1))->addWidget(List1);
    Frame2 = new QGroupBox(QStringLiteral("Dokumentasjon"), this);
    List2 = new QListWidget(Frame2);
    (new QVBoxLayout(Frame2))->addWidget(List2);
    Frame3 = new QGroupBox(QStringLiteral("Bilde/tekst"), this);
    Image1 = new ui::ClickLabel(Frame3);
    Image1->setFrameShape(QFrame::Box);
    Image1->setScaledContents(true);
    Image1->setFixedSize(Piksler(3492), Piksler(3492));
    auto *f3 = new QVBoxLayout(Frame3);
    f3->addWidget(Image1, 0, Qt::AlignCenter);
    f3->addStretch();

    Command1 = new QPushButton(QStringLiteral("&Ny dokumentasjon"), this);
    Command2 = new QPushButton(QStringLiteral("&Editer"), this);
    Command3 = new QPushButton(QStringLiteral("&Stryk"), this);
    Command5 = new QPushButton(QStringLiteral("&Vis dokumentasjon"), this);
    Command4 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command1, Command2, Command3, Command5, Command4})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {List1, "List1"},
            {Frame2, "Frame2"},
            {List2, "List2"},
            {Frame3, "Frame3"},
            {Image1, "Image1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"},
            {Command4, "Command4"},
            {Command5, "Command5"}});

    auto *kolonner = new QHBoxLayout;
    kolonner->addWidget(Frame1, 1);
    kolonner->addWidget(Frame2, 1);
    kolonner->addWidget(Frame3);
    auto *l = new QVBoxLayout(this);
    l->addLayout(kolonner, 1);
    l->addLayout(Knapperad({Command1, Command2, Command3, Command5, Command4}));
    // 12180 x 4725 twips; the preview may grow to 3500 twips wide.
    resize(Piksler(12180), Piksler(4725));

    // currentRowChanged also comes from setCurrentRow in code, which is how Form_Load and the
    // picture viewer set off these handlers without calling them.
    Koble(List1, &QListWidget::currentRowChanged, &frm_Dokumentasjon::SettOppDokumentasjonsListe);
    Koble(List2, &QListWidget::currentRowChanged, &frm_Dokumentasjon::List2_Click);
    Koble(List2, &QListWidget::itemDoubleClicked, &frm_Dokumentasjon::Command5_Click);
    Koble(Image1, &ui::ClickLabel::clicked, &frm_Dokumentasjon::Command5_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Dokumentasjon::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Dokumentasjon::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Dokumentasjon::Command3_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Dokumentasjon::Command5_Click);
    Koble(Command4, &QPushButton::clicked, [this] { close(); });
}

void frm_Dokumentasjon::Form_Load()
{
    const QStringList arter = Dokumentasjonsarter();
    {
        // The block ends with the brace, so filling List1 is silent while setCurrentRow below
        // still emits and fills List2. If m_art matches no entry, no species is selected here.
        const QSignalBlocker b(List1);
        List1->addItems(arter);
    }
    if (!m_art.isEmpty()) {
        for (int i = 0; i < arter.size(); ++i) {
            if (KodeFraListetekst(arter[i]) == m_art) {
                List1->setCurrentRow(i);
                break;
            }
        }
    }
}

QString frm_Dokumentasjon::valgtArt() const
{
    const QListWidgetItem *i = List1->currentItem();
    return i ? KodeFraListetekst(i->text()) : QString();
}

std::optional<Dokumentasjonsoppforing> frm_Dokumentasjon::valgtOppforing() const
{
    // Row -1 means nothing is selected. The result is a copy, so it outlives a rebuild of
    // m_oppforinger.
    const int i = List2->currentRow();
    if (i < 0 || i >= m_oppforinger.size())
        return std::nullopt;
    return m_oppforinger.at(i);
}

void frm_Dokumentasjon::SettOppDokumentasjonsListe()
{
    // The entries are replaced before the rows. Without the blocker, clear() could emit a row
    // change and run List2_Click while the rows and the new entries disagree. Afterwards no row is
    // selected.
    m_oppforinger = ArtensDokumentasjon(valgtArt());
    const QSignalBlocker b(List2);
    List2->clear();
    for (const Dokumentasjonsoppforing &o : m_oppforinger)
        List2->addItem(o.tekst);
}

// Stores the picture before testing it, a null one included, as List2_Click shows m_forhandsvist
// again for IngenRad. Both paths end in show(), since List2_Click hides the label first.
void frm_Dokumentasjon::visForhandsvisning(const QImage &bilde)
{
    m_forhandsvist = bilde;
    if (bilde.isNull() || bilde.width() <= 0) {
        Image1->clear();
        Image1->show();
        return;
    }
    // The shape picks the width: 1000 by 500 gives r 0.5 and 3500 by 1750 twips, 600 by 1200 gives
    // r 2 and 2300 by 4600. A square has r 1 and takes the narrower width. The label stretches its
    // contents, so its size must carry the proportions.
    const double r = double(bilde.height()) / bilde.width();
    const double bredde = r < 1 ? 3500 : 2300;
    Image1->setFixedSize(Piksler(bredde), Piksler(bredde * r));
    Image1->setPixmap(QPixmap::fromImage(bilde));
    Image1->show();
}

void frm_Dokumentasjon::List2_Click()
{
    const auto o = valgtOppforing();
    if (!o)
        return;
    // Hidden before the lookup, so the former picture is not up beside the message about a missing
    // file.
    Image1->hide();
    const Bildefil fil = FinnBildefil(valgtArt(), *o);
    switch (fil.funn) {
    case Bildefil::IngenRad: visForhandsvisning(m_forhandsvist); break;
    case Bildefil::Borte:
        msg::MsgBox(BorteMelding(), msg::vbInformation);
        visForhandsvisning({});
        break;
    default: visForhandsvisning(LesDokumentasjonsbilde(fil.sti)); break;
    }
}

void frm_Dokumentasjon::Command1_Click()
{
    if (!List1->currentItem()) {
        msg::MsgBox(T(QStringLiteral("Du må først velge en art!")), msg::vbInformation);
        return;
    }
    // Id 0 stands where Command2_Click passes the id of an existing link. The callback lets the
    // registration window refresh the list here.
    frm_RegDokumentasjon d(
        List1->currentItem()->text(), 0, [this] { SettOppDokumentasjonsListe(); }, this);
    d.Vis();
}

std::optional<Dokumentasjonsoppforing> frm_Dokumentasjon::valgtLenke(const QString &vedMappebilde) const
{
    const auto o = valgtOppforing();
    if (!o || !o->lenke) {
        msg::MsgBox(o ? vedMappebilde : T(QStringLiteral("Du må først velge en dokumentasjon")), msg::vbInformation);
        return std::nullopt;
    }
    return o;
}

void frm_Dokumentasjon::Command2_Click()
{
    const auto o = valgtLenke(T(QStringLiteral("Denne dokumentasjonen kan ikke endres fra denne menyen.")));
    if (!o)
        return;
    frm_RegDokumentasjon d(
        List1->currentItem()->text(), o->id, [this] { SettOppDokumentasjonsListe(); }, this);
    d.Vis();
}

void frm_Dokumentasjon::Command3_Click()
{
    const auto o = valgtLenke(T(QStringLiteral("Du kan ikke fjerne denne type informasjon! Det er kun mulig med "
                                               "informasjon som man selv har lagt inn som artsdokumentasjon")));
    if (!o)
        return;
    const QString art = valgtArt();
    // The question is asked only while the link still exists, as && skips it otherwise. The list
    // is read afresh below whatever the answer, also when the link was already gone.
    if (FinnesDokumentasjonslenke(art, o->id) && msg::MsgBox(T(QStringLiteral("Vil du fjerne dokumentasjonen:")) +
                                                                 QLatin1Char(' ') + o->tekst + QLatin1Char('?'),
                                                             msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        StrykDokumentasjonslenke(art, o->id);
    SettOppDokumentasjonsListe();
}

void frm_Dokumentasjon::Command5_Click()
{
    const auto o = valgtOppforing();
    if (!o)
        return;
    // The viewer reports its steps by row number, and setCurrentRow then runs List2_Click, so
    // selection and preview follow. The picture is loaded after Last() succeeds and before exec()
    // runs the window.
    frm_Bilde f(
        valgtArt(), m_oppforinger, List2->currentRow(), [this](int i) { List2->setCurrentRow(i); }, this);
    if (!f.Last())
        return;
    f.VisDokumentasjonsbilde(*o);
    f.exec();
}

}  // namespace tj
