/*
 * Edits one locality: its name, position, accuracy and place. visRedigering drives a session: it
 * loads the form, whose Form_Load fills the lists, has Bruk put the locality in, runs the window
 * and reads the saved line before unloading. The place lists form a chain in which a country fills
 * the regions and a region the municipalities, so selections must be made in that order. The
 * conversions carry a position between the latitude and longitude boxes and the UTM boxes, and a
 * refused one leaves latitude and longitude as they were. Saving hands the boxes to
 * LagreLokalitet, and an empty line back keeps the window open.
 */
#include "places/frm_Lokalitet.h"

#include "common/Globals.h"
#include "common/Listetekst.h"
#include "common/ui/Listekontroller.h"
#include "places/Stedkode.h"
#include "places/frm_LandValg.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

QLineEdit *boks(QWidget *forelder, int lengde, const QString &hint = {})
{
    auto *t = new QLineEdit(forelder);
    t->setMaxLength(lengde);
    t->setToolTip(hint);
    return t;
}

// Selects an entry of a list by its text; false when the list lacks it. A place entry is found by
// its code, as the list may name the place in the interface language.
bool velgOppforing(QComboBox *c, const QString &tekst)
{
    int i = c->findText(tekst);
    // Falls back on the bracketed code at the end: if "Norway [NO--]" is not in the list, "[NO--]"
    // is searched for and the first entry ending in it is taken. lastIndexOf keeps brackets within
    // the name out of the code. The first search is exact and heeds case, while MatchEndsWith
    // alone ignores case.
    if (i < 0 && tekst.endsWith(QLatin1Char(']')) && tekst.contains(QLatin1Char('[')))
        i = c->findText(tekst.mid(tekst.lastIndexOf(QLatin1Char('['))), Qt::MatchEndsWith);
    // Without a match the list keeps the selection it had.
    if (i >= 0)
        c->setCurrentIndex(i);
    return i >= 0;
}

// Qt selects the first entry when items are added to an empty combo box, so a filled list starts
// on row 0 unless the caller changes it.
void fyll(QComboBox *c, const QStringList &oppforinger)
{
    c->clear();
    c->addItems(oppforinger);
}

}  // namespace

frm_Lokalitet::frm_Lokalitet()
{
    setObjectName(QStringLiteral("frm_Lokalitet"));
    setWindowTitle(QStringLiteral("Stedsnavn/Land/fylker/kommuner"));

    Frame1 = new QGroupBox(QStringLiteral("Lokalitetsnavn og posisjon"), this);
    Label1 = new QLabel(QStringLiteral("Lokalitet"), Frame1);
    Label2 = new QLabel(QStringLiteral("Breddegrad"), Frame1);
    Label3 = new QLabel(QStringLiteral("(f.eks. 693000N)"), Frame1);
    Label4 = new QLabel(QStringLiteral("Lengdegrad"), Frame1);
    Label5 = new QLabel(QStringLiteral("(f.eks. 0192345E)"), Frame1);
    Label6 = new QLabel(QStringLiteral("UTM-meter"), Frame1);
    Label7 = new QLabel(QStringLiteral("UTM-koordinat"), Frame1);
    Label7->setToolTip(QStringLiteral("(f.eks. 27V WH 7958 1388)"));
    Label8 = new QLabel(QStringLiteral("Nøyaktighet"), Frame1);
    Text1 = boks(Frame1, 50);
    // The length limits fit the forms shown in the labels: 693000N is 7 characters and 0192345E is
    // 8.
    Text2 = boks(Frame1, 7);
    Text3 = boks(Frame1, 8);
    Text5 = boks(Frame1, 3);
    Text6 = boks(Frame1, 6);
    Text7 = boks(Frame1, 8);
    Text8 = boks(Frame1, 3, QStringLiteral("f.eks. 27V"));
    Text9 = boks(Frame1, 2, QStringLiteral("f.eks. WH"));
    Text10 = boks(Frame1, 5, QStringLiteral("f.eks.  7958"));
    Text11 = boks(Frame1, 5, QStringLiteral("f.eks.  7958"));
    Combo4 = new QComboBox(Frame1);
    Command4 = new QPushButton(QStringLiteral("Konverter lengde/bredde til UTM"), Frame1);
    Command6 = new QPushButton(QStringLiteral("Konverter til bredde/lengdegrad"), Frame1);
    Command5 = new QPushButton(QStringLiteral("Konverter til bredde/lengdegrad"), Frame1);
    Command7 = new QPushButton(QStringLiteral("Lokalitetstips"), Frame1);

    auto *g = new QGridLayout(Frame1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1, 1, 4);
    g->addWidget(Label2, 1, 0);
    g->addWidget(Text2, 1, 1);
    g->addWidget(Label3, 1, 2, 1, 3);
    g->addWidget(Label4, 2, 0);
    g->addWidget(Text3, 2, 1);
    g->addWidget(Label5, 2, 2, 1, 3);
    g->addWidget(Label6, 3, 0);
    g->addWidget(Text5, 3, 1);
    g->addWidget(Text6, 3, 2);
    g->addWidget(Text7, 3, 3);
    g->addWidget(Command6, 3, 5);
    g->addWidget(Label7, 4, 0);
    g->addWidget(Text8, 4, 1);
    g->addWidget(Text9, 4, 2);
    g->addWidget(Text10, 4, 3);
    g->addWidget(Text11, 4, 4);
    g->addWidget(Command5, 4, 5);
    g->addWidget(Command4, 5, 1, 1, 3);
    g->addWidget(Command7, 5, 5);
    g->addWidget(Label8, 6, 0);
    g->addWidget(Combo4, 6, 1, 1, 5);

    // Takes the member pointer by reference, so one call both sets the combo box member and
    // returns its frame.
    auto ramme = [this](const QString &tittel, QComboBox *&c) {
        auto *f = new QGroupBox(tittel, this);
        c = new QComboBox(f);
        (new QVBoxLayout(f))->addWidget(c);
        return f;
    };
    Frame2 = ramme(QStringLiteral("Land"), Combo1);
    Frame3 = ramme(QStringLiteral("Regioner/fylker/"), Combo2);
    Frame4 = ramme(QStringLiteral("Kommuner"), Combo3);

    Command1 = new QPushButton(QStringLiteral("&Lagre lokalitet"), this);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Command3 = new QPushButton(QStringLiteral("&Fjern lokalitet"), this);
    Command3->setVisible(false);  // removal belongs to the upkeep window
    Check1 = new QCheckBox(QStringLiteral("Ny registrering"), this);
    Check1->setVisible(false);
    for (QPushButton *b : {Command1, Command2, Command3, Command4, Command5, Command6, Command7})
        b->setAutoDefault(false);

    Navngi({{Frame1, "Frame1"},     {Text1, "Text1"},       {Text2, "Text2"},       {Text3, "Text3"},
            {Text5, "Text5"},       {Text6, "Text6"},       {Text7, "Text7"},       {Text8, "Text8"},
            {Text9, "Text9"},       {Text10, "Text10"},     {Text11, "Text11"},     {Combo4, "Combo4"},
            {Frame2, "Frame2"},     {Frame3, "Frame3"},     {Frame4, "Frame4"},     {Combo1, "Combo1"},
            {Combo2, "Combo2"},     {Combo3, "Combo3"},     {Command1, "Command1"}, {Command2, "Command2"},
            {Command3, "Command3"}, {Command4, "Command4"}, {Command5, "Command5"}, {Command6, "Command6"},
            {Command7, "Command7"}, {Check1, "Check1"}});

    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    auto *steder = new QHBoxLayout;
    steder->addWidget(Frame2);
    steder->addWidget(Frame3);
    steder->addWidget(Frame4);
    l->addLayout(steder);
    l->addWidget(Check1);
    l->addLayout(Knapperad({Command3, Command1, Command2}));
    resize(720, 360);

    // Enter moves on as Tab does.
    for (QLineEdit *t : {Text1, Text2, Text3})
        connect(t, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
    // editingFinished comes on Enter as well as on loss of focus, so the boxes are filled out in
    // both cases. setText does not emit it, so the handlers do not set themselves off again.
    Koble(Text2, &QLineEdit::editingFinished, &frm_Lokalitet::Text2_LostFocus);
    Koble(Text3, &QLineEdit::editingFinished, &frm_Lokalitet::Text3_LostFocus);
    Koble(Text10, &QLineEdit::editingFinished, &frm_Lokalitet::Text10_LostFocus);
    Koble(Text11, &QLineEdit::editingFinished, &frm_Lokalitet::Text11_LostFocus);
    for (QLineEdit *t : {Text5, Text8, Text9})
        Koble(t, &QLineEdit::editingFinished, [t] { t->setText(t->text().toUpper()); });
    // activated comes from the user's own choice, not from setCurrentIndex. Code that selects a
    // country or region must therefore call Combo1_Click or Combo2_Click itself, as Form_Load and
    // VelgSted do.
    Koble(Combo1, &QComboBox::activated, &frm_Lokalitet::Combo1_Click);
    Koble(Combo2, &QComboBox::activated, &frm_Lokalitet::Combo2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_Lokalitet::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Lokalitet::Command2_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Lokalitet::Command4_Click);
    Koble(Command5, &QPushButton::clicked, &frm_Lokalitet::Command5_Click);
    Koble(Command6, &QPushButton::clicked, &frm_Lokalitet::Command6_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Lokalitet::Command7_Click);
}

void frm_Lokalitet::Form_Load()
{
    Steg = 10;
    fyll(Combo4, Noyaktighetsliste(Spraak));
    Steg = 20;
    const QStringList land = Landliste();
    fyll(Combo1, land);
    // Undoes the selection of the first country that filling the list made.
    Combo1->setCurrentIndex(-1);
    // Before a country is chosen the regions are Norway's.
    QStringList norske = Regionliste(QStringLiteral("NO--"));
    norske.removeAll(QStringLiteral("--"));
    fyll(Combo2, norske);
    Steg = 30;
    // A standard country found in the list replaces the Norwegian regions with its own; otherwise
    // they stay and no country is selected.
    if (velgOppforing(Combo1, Standardland(land)))
        Combo1_Click();
}

// Needs the lists from Form_Load, as both the place and the accuracy are selected among their
// entries. A new locality takes just the name and the id, and keeps the country and accuracy that
// loading set.
void frm_Lokalitet::Bruk(const Lokalitet &l, bool ny)
{
    Check1->setChecked(ny);
    m_id = l.id;
    Text1->setText(l.navn);
    if (ny)
        return;
    Text2->setText(BreddeFraKoordinater(l.koordinater));
    Text3->setText(LengdeFraKoordinater(l.koordinater));
    VelgSted(l.stedkode);
    velgOppforing(Combo4, KomboTekstForKode(l.noyaktighet, Combo4));
}

// Each level is selected only after the one above has refilled its list, since the Click handlers
// replace the entries below. An unknown country changes nothing. With an unknown region the
// country stands with its first region, and with an unknown municipality the region stands with
// its first municipality.
void frm_Lokalitet::VelgSted(const QString &stedkode)
{
    if (!velgOppforing(Combo1, LandFraStedkode(stedkode) + LandkodeFraStedkode(stedkode)))
        return;
    Combo1_Click();
    const QString fylke = FylkeFraStedkode(stedkode) + FylkeskodeFraStedkode(stedkode);
    if (Combo2->count() == 0 || fylke.isEmpty() || !velgOppforing(Combo2, fylke))
        return;
    Combo2_Click();
    const QString kommune = KommuneFraStedkode(stedkode) + KommunekodeFraStedkode(stedkode);
    if (Combo3->count() > 0 && !kommune.isEmpty())
        velgOppforing(Combo3, kommune);
}

void frm_Lokalitet::Combo1_Click()
{
    fyll(Combo2, Regionliste(KodeFraListetekst(Combo1->currentText())));
    // Emptied here because a country without regions never reaches Combo2_Click, and the
    // municipalities of the former country would otherwise remain.
    Combo3->clear();
    if (Combo2->count() > 0) {
        Combo2->setCurrentIndex(0);
        Combo2_Click();
    }
}

void frm_Lokalitet::Combo2_Click()
{
    fyll(Combo3, Kommuneliste(KodeFraListetekst(Combo2->currentText())));
    // On an empty list this leaves nothing selected.
    Combo3->setCurrentIndex(0);
}

void frm_Lokalitet::Text2_LostFocus() { Text2->setText(UtfyltBreddegrad(Text2->text())); }

void frm_Lokalitet::Text3_LostFocus() { Text3->setText(UtfyltLengdegrad(Text3->text())); }

void frm_Lokalitet::Text10_LostFocus() { Text10->setText(UtfyltRutesiffer(Text10->text())); }

void frm_Lokalitet::Text11_LostFocus() { Text11->setText(UtfyltRutesiffer(Text11->text())); }

Lokalitetsfelt frm_Lokalitet::felt() const
{
    // The values are matched to the fields by position. As they are all strings, a swapped pair
    // would compile and go unnoticed; the same holds for utmFelt.
    return {Text1->text(),         Text2->text(),         Text3->text(),        Combo4->currentText(),
            Combo1->currentText(), Combo2->currentText(), Combo3->currentText()};
}

UTMFelt frm_Lokalitet::utmFelt() const
{
    return {Text5->text(), Text6->text(), Text7->text(), Text8->text(), Text9->text(), Text10->text(), Text11->text()};
}

void frm_Lokalitet::visUTM(const UTMFelt &utm)
{
    const QList<std::pair<QLineEdit *, QString>> verdier{
        {Text5, utm.sone},          {Text6, utm.ost},      {Text7, utm.nord},     {Text8, utm.ruteSone},
        {Text9, utm.ruteBokstaver}, {Text10, utm.ruteOst}, {Text11, utm.ruteNord}};
    for (const auto &[t, v] : verdier)
        t->setText(v);
}

bool frm_Lokalitet::avvist(const Lokalitetsmelding &m)
{
    // A message that converts to false means there is nothing to refuse. The button pressed is
    // ignored here, unlike in Command1_Click, where the answer goes back to LagreLokalitet.
    if (m)
        msg::MsgBox(m.tekst, m.knapper);
    return static_cast<bool>(m);
}

void frm_Lokalitet::Command1_Click()
{
    // LagreLokalitet puts its messages and questions through the callback, which returns the
    // button pressed. An empty line means nothing was saved, so the window stays open with the
    // input intact.
    const QString linje = LagreLokalitet(felt(), Check1->isChecked(), m_id,
                                         [](const Lokalitetsmelding &m) { return msg::MsgBox(m.tekst, m.knapper); });
    if (linje.isEmpty())
        return;
    // Set before hiding, as visRedigering reads it once exec() has returned.
    m_lagret = linje;
    hide();
}

// Leaves m_lagret untouched, so a session closed this way without a save gives "".
void frm_Lokalitet::Command2_Click() { hide(); }

void frm_Lokalitet::Command4_Click()
{
    // Starts from what the boxes hold, so a field the conversion does not set is written back
    // unchanged by visUTM.
    UTMFelt utm = utmFelt();
    if (!avvist(KonverterTilUTM(Text2->text(), Text3->text(), utm)))
        visUTM(utm);
}

void frm_Lokalitet::Command6_Click()
{
    // The results go to locals first, so a refusal leaves the latitude and longitude boxes alone.
    QString bredde, lengde;
    if (avvist(KonverterFraUTM(Text5->text(), Text6->text(), Text7->text(), bredde, lengde)))
        return;
    Text2->setText(bredde);
    Text3->setText(lengde);
}

void frm_Lokalitet::Command5_Click()
{
    UTMFelt utm = utmFelt();
    QString bredde, lengde;
    // The message is kept for later instead of tested at once, because utm has to be shown whether
    // or not the conversion succeeded.
    const Lokalitetsmelding m = KonverterFraRute(utm, bredde, lengde);
    visUTM(utm);  // the metres stand also when the metre row's conversion refuses
    if (avvist(m))
        return;
    Text2->setText(bredde);
    Text3->setText(lengde);
}

void frm_Lokalitet::Command7_Click()
{
    // The position is checked before any candidates are sought. If no candidate exists or none is
    // picked, the chosen place stays as it was.
    if (avvist(SjekkTipsposisjon(Text2->text(), Text3->text())))
        return;
    if (const std::optional<QString> kode = ForeslåStedkode(Text2->text(), Text3->text()))
        VelgSted(*kode);
}

namespace {

QString visRedigering(const Lokalitet &l, bool ny)
{
    // A QPointer turns null if the form is deleted while exec() runs, hence the test before
    // Lagret() is read. The line must be fetched before unload, which is reached also when Last()
    // fails and the result is "".
    QPointer<frm_Lokalitet> f = ui::Forms::get<frm_Lokalitet>();
    QString linje;
    if (f->Last()) {
        f->Bruk(l, ny);
        f->exec();
        if (f)
            linje = f->Lagret();
    }
    ui::Forms::unload<frm_Lokalitet>();
    return linje;
}

}  // namespace

// Id 0 goes with a locality that has no register row yet. The empty fields are never shown, as
// Bruk returns after the name when `ny` is true.
QString NyLokalitet(const QString &navn) { return visRedigering(Lokalitet{0, navn, {}, {}, {}}, true); }

QString RedigerLokalitet(const Lokalitet &lokalitet) { return visRedigering(lokalitet, false); }

}  // namespace tj
