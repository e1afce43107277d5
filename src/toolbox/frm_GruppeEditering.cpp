/*
 * Changes one field in all records of a selection, or deletes the selection. A click in List1
 * picks the parameter and fills List2; the new value then comes from List2, a place window or a
 * typed answer, depending on the parameter's form. settVerdi and ingenVerdi keep the shown text,
 * the value to be written and the save button in step. Command2_Click hands parameter, value and
 * text to LagreGruppeendring and leaves the window open, while Command3_Click deletes and closes.
 */
#include "toolbox/frm_GruppeEditering.h"

#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "places/frm_Lokaliteter.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "toolbox/Gruppeendring.h"
#include "toolbox/frm_Sokevariabel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

// A null reference is replaced by TomtUtvalg(), because the save and delete handlers dereference
// m_utvalg without a test.
frm_GruppeEditering::frm_GruppeEditering(Utvalgsref utvalg, QWidget *parent)
        : Skjema(parent), m_utvalg(utvalg ? std::move(utvalg) : TomtUtvalg())
{
    setObjectName(QStringLiteral("frm_GruppeEditering"));
    setWindowTitle(QStringLiteral("UtvalgsEditering"));
    Frame1 = new QGroupBox(this);
    Frame1->setFixedHeight(8);
    Frame2 = new QGroupBox(QStringLiteral("Parametere"), this);
    List1 = new QListWidget(Frame2);
    // The list sorts by the text shown, which is translated, so a row number says nothing about a
    // parameter's place in Gruppeparametere().
    List1->setSortingEnabled(true);
    (new QVBoxLayout(Frame2))->addWidget(List1);
    Frame3 = new QGroupBox(QStringLiteral("Verdier"), this);
    List2 = new QListWidget(Frame3);
    (new QVBoxLayout(Frame3))->addWidget(List2);
    Frame4 = new QGroupBox(QStringLiteral("Erstatningsverdi"), this);
    Text1 = new QLineEdit(Frame4);
    Text1->setReadOnly(true);
    (new QVBoxLayout(Frame4))->addWidget(Text1);
    Command3 = new QPushButton(QStringLiteral("&Fjern alle utvalgte"), this);
    ui::setStateColour(Command3, ui::State::Closed);
    Command2 = new QPushButton(QStringLiteral("&Lagre endring"), this);
    Command1 = new QPushButton(QStringLiteral("&Avslutt"), this);
    Navngi({{Frame1, "Frame1"},
            {Frame2, "Frame2"},
            {List1, "List1"},
            {Frame3, "Frame3"},
            {List2, "List2"},
            {Frame4, "Frame4"},
            {Text1, "Text1"},
            {Command3, "Command3"},
            {Command2, "Command2"},
            {Command1, "Command1"}});

    auto *v = new QVBoxLayout(this);
    v->addWidget(Frame1);
    auto *lister = new QHBoxLayout;
    lister->addWidget(Frame2);
    lister->addWidget(Frame3, 2);
    v->addLayout(lister);
    v->addWidget(Frame4);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command2);
    knapper->addWidget(Command1);
    v->addLayout(knapper);
    resize(560, 400);

    Koble(List1, &QListWidget::itemClicked, &frm_GruppeEditering::List1_Click);
    Koble(List1, &QListWidget::itemDoubleClicked, &frm_GruppeEditering::List1_DblClick);
    Koble(List2, &QListWidget::itemClicked, &frm_GruppeEditering::List2_Click);
    Koble(Command1, &QPushButton::clicked, &frm_GruppeEditering::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_GruppeEditering::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_GruppeEditering::Command3_Click);
}

void frm_GruppeEditering::Form_Load()
{
    for (const QString &p : Gruppeparametere()) {
        auto *i = new QListWidgetItem(T(p));
        // The Norwegian name is the key the jobs take. It travels beside the translated text, so
        // the program's language does not affect which field is changed.
        i->setData(Qt::UserRole, p);
        List1->addItem(i);
    }
    Command2->setEnabled(false);
}

// Without a current item the key is an empty string.
QString frm_GruppeEditering::norsk() const
{
    return List1->currentItem() ? List1->currentItem()->data(Qt::UserRole).toString() : QString();
}

// The text is for the user and the value is what gets saved; they often differ, as when the text
// shows a whole list entry and the value only its bracket content. The save button opens here and
// nowhere else.
void frm_GruppeEditering::settVerdi(const QString &tekst, const QString &verdi)
{
    Text1->setText(tekst);
    m_verdi = verdi;
    Command2->setEnabled(true);
}

// Counterpart of settVerdi for a cancelled or refused answer: the old value is dropped and the
// save closed, so that an earlier value is not written by mistake.
void frm_GruppeEditering::ingenVerdi(const QString &tekst)
{
    Text1->setText(tekst);
    m_verdi.clear();
    Command2->setEnabled(false);
}

void frm_GruppeEditering::List1_Click()
{
    if (!List1->currentItem())
        return;
    // norsk() already answers for the newly clicked parameter, so the entries and the value
    // belonging to the previous one go before the new list is fetched.
    List2->clear();
    Command2->setEnabled(false);
    m_verdi.clear();
    Steg = 10;
    List2->addItems(GruppeVerdiliste(norsk()));
    // The list must be filled first: for a typed parameter the next method asks for a value only
    // when List2 is empty.
    List1_DblClick();
}

void frm_GruppeEditering::List1_DblClick()
{
    if (!List1->currentItem())
        return;
    const QString p = norsk();
    const QString start = List1->currentItem()->text() + QStringLiteral(" = ");
    Text1->setText(start);
    switch (GruppeverdiformFor(p)) {
    case Gruppeverdiform::Lokalitet: {
        // The whole line from the place window becomes the value; the brackets are added for
        // display only. An empty or blank line counts as cancelled and also clears the parameter
        // name from Text1.
        const QString linje = VelgLokalitet();
        if (linje.trimmed().isEmpty())
            ingenVerdi(QString());
        else
            settVerdi(start + u'[' + linje + u']', linje);
        return;
    }
    case Gruppeverdiform::Kommentar: {
        const QString svar = msg::InputBox(T(QStringLiteral("Angi ny kommentar")), T(QStringLiteral("Kommentar")));
        if (svar.isEmpty())
            ingenVerdi(start);
        else
            settVerdi(start + QStringLiteral(" [") + svar + u']', svar);
        return;
    }
    case Gruppeverdiform::Skrevet: {
        // Where there are entries to pick from, the value comes through List2_Click instead of the
        // input window.
        if (List2->count() > 0)
            return;
        const QString svar = HentSøkeverdi(List1->currentItem()->text(), this);
        if (svar.isEmpty()) {
            ingenVerdi(start);
            return;
        }
        // Only the bracket content of the answer is tested. The value saved is the one
        // ProvGruppeverdi returns, while Text1 shows the answer as it was given.
        const Gruppeverdiprove prove = ProvGruppeverdi(p, KlammeInnhold(svar));
        if (!prove.ok()) {
            msg::MsgBox(prove.avvisning, msg::vbInformation);
            ingenVerdi(start);
            return;
        }
        settVerdi(start + svar, prove.verdi);
        return;
    }
    // Text1 now holds the name and " = ", which List2_Click needs to build its text on.
    case Gruppeverdiform::Liste: return;
    }
}

void frm_GruppeEditering::List2_Click()
{
    if (!List2->currentItem())
        return;
    // Everything after the first "= " is replaced, so picking again does not pile up entries. With
    // "Alder = " the sign is at 6 and left(8) keeps "Alder = " before the new entry is added.
    // Without a "=" no parameter has been started and the click is ignored.
    const QString tekst = Text1->text();
    const int lik = tekst.indexOf(u'=');
    if (lik < 0)
        return;
    const QString valgt = List2->currentItem()->text();
    settVerdi(tekst.left(lik + 2) + valgt, KlammeInnhold(valgt));
}

void frm_GruppeEditering::Command1_Click() { close(); }

void frm_GruppeEditering::Command2_Click()
{
    Gruppeutfall u;
    {
        ui::Hourglass vent;
        Steg = 10;
        // The question is passed as a callback, so the job decides whether and when to put it. It
        // has a Cancel answer as well as Yes and No.
        u = LagreGruppeendring(*m_utvalg, {norsk(), m_verdi, Text1->text()}, [] {
            return msg::MsgBox(T(QStringLiteral("Skal data som tidligere er merket som 'Rapportert' merkes for ny "
                                                "innsending til sentralen?")),
                               msg::vbYesNoCancel | msg::vbQuestion);
        });
    }
    // A cancelled job ends without a message; this test therefore stands before VisUtfall.
    if (u.utfall.erAvbrutt())
        return;
    if (!VisUtfall(u.utfall))
        return;
    if (u.beholdningsmerknad)
        msg::MsgBox(T(QStringLiteral("NB! Ringbeholdningen er ikke oppdatert mhp. nye ringer.")), msg::vbInformation);
    msg::MsgBox(u.utfall.tekst, msg::vbInformation);
}

void frm_GruppeEditering::Command3_Click()
{
    Steg = 10;
    // Counted at the moment of the click, so the question names the number of records the
    // selection covers now.
    const int n = TellUtvalg(*m_utvalg);
    if (msg::MsgBox(T(QStringLiteral("Vil du virkelig fjerne")) + u' ' + QString::number(n) + u' ' +
                        T(QStringLiteral("poster fra databasen")) + u'?',
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 20;
    const Gruppeutfall u = FjernUtvalg(*m_utvalg);
    if (!VisUtfall(u.utfall))
        return;
    msg::MsgBox(u.utfall.tekst);
    // Set only after a successful deletion, and before close(), so that an opener reading
    // Fjernet() once the window has closed gets the right answer.
    m_fjernet = true;
    close();
}

}  // namespace tj
