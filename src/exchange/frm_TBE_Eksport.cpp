/*
 * Asks how exactly positions are to be exported and can show the species concerned in a list. The
 * opener gives the constructor a function that shows such a list; Command1_Click fills a
 * Rapportliste and passes it on. The other two buttons record acceptance or refusal in m_godtatt
 * and hide the window, so the opener can still read Godtatt and the radio buttons afterwards.
 */
#include "exchange/frm_TBE_Eksport.h"

#include "common/Oversett.h"
#include "common/Settings.h"
#include "exchange/Sensitiv.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tj {

frm_TBE_Eksport::frm_TBE_Eksport(std::function<void(const Rapportliste &)> visListe) : m_visListe(std::move(visListe))
{
    setObjectName(QStringLiteral("frm_TBE_Eksport"));
    setWindowTitle(QStringLiteral("Eksport til TBE-fil"));
    Frame1 = new QGroupBox(QStringLiteral("Eksport i forhold til stedfestingskrav (bredde og lengdegrad)"), this);
    Option1 = new QRadioButton(QStringLiteral("Alle arter med angitt nøyaktighet stedfesting"), Frame1);
    Option2 = new QRadioButton(
        QStringLiteral("Alle arter, men redusert nøyaktighet for rødlistearter (f.eks. fil til gruppeleder)."), Frame1);
    // Has no text yet, because its caption includes a setting that Form_Load reads.
    Option3 = new QRadioButton(Frame1);
    // The starting choice is the one with reduced accuracy for red-listed species.
    Option2->setChecked(true);
    auto *valg = new QVBoxLayout(Frame1);
    for (QRadioButton *o : {Option1, Option2, Option3})
        valg->addWidget(o);
    Command1 = new QPushButton(QStringLiteral("&Utvalgte arter"), this);
    Command2 = new QPushButton(QStringLiteral("&OK"), this);
    Command3 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"},
            {Option1, "Option1"},
            {Option2, "Option2"},
            {Option3, "Option3"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command3, "Command3"}});
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2, Command3}));

    Koble(Command1, &QPushButton::clicked, &frm_TBE_Eksport::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_TBE_Eksport::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_TBE_Eksport::Command3_Click);
}

// The centre's name is a setting of the installation.
void frm_TBE_Eksport::Form_Load()
{
    // Only the fixed part goes through T; the name from the settings is appended untranslated,
    // followed by a full stop.
    Option3->setText(T(QStringLiteral("Kun utvalgte arter med krav til nøyaktig stedfesting. Denne fila sendes "
                                      "direkte  til")) +
                     QLatin1Char(' ') + settings::text(QLatin1String(settings::SentralNavn)) + QLatin1Char('.'));
}

void frm_TBE_Eksport::Command1_Click()
{
    // The constructor's default is an empty function, and calling one throws, so the button then
    // does nothing.
    if (!m_visListe)
        return;
    // The point size is not set here and keeps the struct's default of 10.
    Rapportliste l;
    l.tittel = QStringLiteral("Utvalg av arter");
    l.overskrift = QStringLiteral("Arter som kan eksporteres uten nøyaktig stedfesting (kun grader og minutter)");
    l.linjer = SensitiveArtslinjer();
    m_visListe(l);
}

void frm_TBE_Eksport::Command2_Click()
{
    m_godtatt = true;
    setCursor(Qt::WaitCursor);
    hide();
}

void frm_TBE_Eksport::Command3_Click()
{
    // Set explicitly, since an earlier OK on the same window object would have left it true.
    m_godtatt = false;
    hide();
}

// Escape and the window's close box reach a dialog through reject, so both count as Cancel.
void frm_TBE_Eksport::reject() { Command3_Click(); }

}  // namespace tj
