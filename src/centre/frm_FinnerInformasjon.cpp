/*
 * Takes down who found a bird and saves it for the record whose id the constructor was given.
 * Form_Load sets the starting values, and leaving the Text3 field may fill in the country from the
 * place typed. OK gathers the fields into a Finner and hands it to LagreFinnerinformasjon,
 * together with a callback for questions during the save. Only a successful save sets m_referanse
 * and closes the window; cancelling asks first and saves nothing.
 */
#include "centre/frm_FinnerInformasjon.h"

#include "common/Oversett.h"
#include "common/ui/VisUtfall.h"
#include "platform/msg/Dialogs.h"

#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_FinnerInformasjon::frm_FinnerInformasjon(qint64 postId, QWidget *parent) : Skjema(parent), m_postId(postId)
{
    setObjectName(QStringLiteral("frm_FinnerInformasjon"));
    setWindowTitle(QStringLiteral("FinnerInformasjon"));
    auto *ramme = new QGroupBox(QStringLiteral("Finner"), this);
    ramme->setObjectName(QStringLiteral("Frame1"));
    auto *skjema = new QFormLayout(ramme);
    // Makes a label and its field and adds them as the next row, so the order of the calls below
    // is the order on screen. The numbers in the names do not follow it: Text12 is the third row.
    auto boks = [&](const char *tekst, const char *navn, const char *etikettnavn) {
        auto *t = new QLineEdit(ramme);
        t->setObjectName(QLatin1String(navn));
        auto *l = new QLabel(QString::fromUtf8(tekst), ramme);
        l->setObjectName(QLatin1String(etikettnavn));
        l->setBuddy(t);
        skjema->addRow(l, t);
        return t;
    };
    Text1 = boks("Fornavn", "Text1", "Label1");
    Text2 = boks("Etternavn", "Text2", "Label2");
    Text12 = boks("Adresse", "Text12", "Label12");
    // The field itself stops typed and pasted text at 100 characters.
    Text12->setMaxLength(100);
    Text3 = boks("Poststed", "Text3", "Label3");
    Text4 = boks("Land", "Text4", "Label4");
    Text5 = boks("Telefon", "Text5", "Label5");
    Text6 = boks("Mobil", "Text6", "Label6");
    Text7 = boks("E-mail", "Text7", "Label7");
    Text8 = boks("Rapp. dato", "Text8", "Label8");
    Text11 = boks("Referanse", "Text11", "Label11");

    // Each pair of buttons gets a group box of its own as parent. Qt makes radio buttons exclusive
    // among siblings, so with a shared parent answering one question would undo the other. The
    // buttons come back through the reference parameters.
    auto valg = [ramme](const QString &tittel, const char *navn, QRadioButton *&ja, QRadioButton *&nei,
                        const char *janavn, const char *neinavn) {
        auto *g = new QGroupBox(tittel, ramme);
        g->setObjectName(QLatin1String(navn));
        ja = new QRadioButton(QStringLiteral("Ja"), g);
        nei = new QRadioButton(QStringLiteral("Nei"), g);
        ja->setObjectName(QLatin1String(janavn));
        nei->setObjectName(QLatin1String(neinavn));
        auto *l = new QHBoxLayout(g);
        l->addWidget(ja);
        l->addWidget(nei);
        return g;
    };
    auto *valgrad = new QHBoxLayout;
    valgrad->addWidget(valg(QString::fromUtf8("Følges opp"), "Frame2", Option1, Option2, "Option1", "Option2"));
    valgrad->addWidget(valg(QStringLiteral("Avsluttet sak"), "Frame3", Option3, Option4, "Option3", "Option4"));
    skjema->addRow(valgrad);

    Command2 = new QPushButton(QStringLiteral("OK"), this);
    Command1 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Command2, "Command2"}, {Command1, "Command1"}});
    for (QPushButton *b : {Command2, Command1})
        b->setAutoDefault(false);
    auto *v = new QVBoxLayout(this);
    v->addWidget(ramme, 1);
    v->addLayout(Knapperad({Command2, Command1}));

    Koble(Command1, &QPushButton::clicked, &frm_FinnerInformasjon::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_FinnerInformasjon::Command2_Click);
    // Lets this window's eventFilter see the field lose focus without a subclass of QLineEdit.
    Text3->installEventFilter(this);
}

void frm_FinnerInformasjon::Form_Load()
{
    // Not for typing: the reference is filled in by Command2_Click after a save.
    Text11->setEnabled(false);
    Text8->setText(idag.toString(QStringLiteral("dd.MM.yyyy")));
    Text4->setText(Standardland());
    // The starting answers are yes to following up and no to the case being closed.
    Option1->setChecked(true);
    Option4->setChecked(true);
}

bool frm_FinnerInformasjon::eventFilter(QObject *o, QEvent *e)
{
    if (o == Text3 && e->type() == QEvent::FocusOut)
        Vakt([this] { Text3_LostFocus(); });
    // The event is passed on, because the field must still handle its own loss of focus. FocusOut
    // also comes when another window takes over, so the lookup can run several times for the same
    // place.
    return Skjema::eventFilter(o, e);
}

void frm_FinnerInformasjon::Text3_LostFocus()
{
    // A place with no known country leaves Text4 as it is; a known one replaces whatever stands
    // there.
    if (const std::optional<QString> land = LandFraPoststed(Text3->text()))
        Text4->setText(*land);
}

void frm_FinnerInformasjon::Command1_Click()
{
    if (msg::MsgBox(T(QString::fromUtf8("Vil du avslutte uten å legge inn finnerinfomasjon?")),
                    msg::vbYesNo | msg::vbQuestion) == msg::vbYes)
        close();
}

void frm_FinnerInformasjon::Command2_Click()
{
    Finner f;
    f.fornavn = Text1->text();
    f.etternavn = Text2->text();
    f.adresse = Text12->text();
    f.poststed = Text3->text();
    f.land = Text4->text();
    f.telefon = Text5->text();
    f.mobil = Text6->text();
    f.epost = Text7->text();
    f.dato = Text8->text();
    // Only the two "Ja" buttons are read, so anything else counts as no.
    f.folgesOpp = Option1->isChecked();
    f.sakAvsluttet = Option3->isChecked();
    Steg = 10;
    // The callback returns the button pressed, so the save can ask and go on without knowing this
    // window. The day is passed separately from f.dato, which holds the text of a field the user
    // may have changed.
    const Jobbresultat<QString> r = LagreFinnerinformasjon(
        f, m_postId, idag, [](const QString &tekst, int knapper) { return msg::MsgBox(tekst, knapper); });
    // Stopped or failed: the window stays with what was typed.
    if (!VisUtfall(r.utfall) || !r)
        return;
    // Reached only after a successful save, so a stopped one leaves m_referanse as it was.
    m_referanse = r.verdi;
    Text11->setText(r.verdi);
    close();
}

}  // namespace tj
