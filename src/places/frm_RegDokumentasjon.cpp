/*
 * Edits one picture link of a species: a description and the path of a picture file. The
 * constructor fixes the mode from the given ID, and the hidden check1 carries it to the save.
 * Command3_Click fills the path and the preview, and Command1_Click checks the fields, stores the
 * link and calls m_lagret so that the opener can refresh. After that a new link leaves an empty
 * form, while a changed one closes the window.
 */
#include "places/frm_RegDokumentasjon.h"

#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "places/Artsdokumentasjon.h"
#include "places/frm_Bilde.h"
#include "platform/msg/Dialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_RegDokumentasjon::frm_RegDokumentasjon(const QString &artsoppforing, qint64 endre, std::function<void()> lagret,
                                           QWidget *parent)
        : Skjema(parent), m_art(KodeFraListetekst(artsoppforing)), m_id(endre), m_lagret(std::move(lagret))
{
    setObjectName(QStringLiteral("frm_RegDokumentasjon"));
    setWindowTitle(endre ? QStringLiteral("Editering av artsdokumentasjon")
                         : QStringLiteral("Registrering av ny artsdokumentasjon"));

    Frame1 = new QGroupBox(artsoppforing, this);
    Label1 = new QLabel(QStringLiteral("Beskrivelse:"), Frame1);
    Text1 = new QLineEdit(Frame1);
    Label2 = new QLabel(Frame1);
    Label2->setTextFormat(Qt::PlainText);
    Command3 = new QPushButton(QStringLiteral("Browse"), Frame1);
    Image1 = new QLabel(Frame1);
    Image1->setFrameShape(QFrame::Box);
    // The picture is stretched to fill the label, so the label's own size has to carry the right
    // proportions; Command3_Click sees to that.
    Image1->setScaledContents(true);
    Image1->setFixedSize(Piksler(1452), Piksler(1212));
    check1 = new QCheckBox(QStringLiteral("Ny post"), this);
    // Agrees with m_id: checked means ID 0 and an insert, unchecked means an update of the row
    // m_id.
    check1->setChecked(endre == 0);
    check1->hide();
    Command1 = new QPushButton(QStringLiteral("&Lagre"), this);
    Command2 = new QPushButton(QStringLiteral("&Avslutt"), this);
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    Navngi({{Frame1, "Frame1"},
            {Label1, "Label1"},
            {Text1, "Text1"},
            {Label2, "Label2"},
            {Command3, "Command3"},
            {Image1, "Image1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {check1, "check1"}});

    auto *g = new QGridLayout(Frame1);
    g->addWidget(Label1, 0, 0);
    g->addWidget(Text1, 0, 1);
    g->addWidget(Image1, 0, 2, 3, 1, Qt::AlignTop);
    g->addWidget(Label2, 1, 0, 1, 2);
    g->addWidget(Command3, 2, 0, Qt::AlignLeft);
    g->setColumnStretch(1, 1);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command1, Command2}));
    resize(Piksler(7860), Piksler(2055));

    Koble(Command3, &QPushButton::clicked, &frm_RegDokumentasjon::Command3_Click);
    Koble(Command1, &QPushButton::clicked, &frm_RegDokumentasjon::Command1_Click);
    Koble(Command2, &QPushButton::clicked, [this] { close(); });
}

void frm_RegDokumentasjon::Form_Load()
{
    if (m_id == 0)
        return;
    // If the link has gone meanwhile, the fields stay empty; a later save then finds no row and
    // says so.
    if (const auto l = LesDokumentasjonslenke(m_id)) {
        Text1->setText(l->beskrivelse);
        Label2->setText(l->link);
    }
}

// Puts back the starting size as well, because a preview changes the label's height.
void frm_RegDokumentasjon::tomForhandsvisning()
{
    Image1->clear();
    Image1->setFixedSize(Piksler(1452), Piksler(1212));
}

void frm_RegDokumentasjon::Command3_Click()
{
    const QString fil = msg::OpenFileName(QString(), QString(),
                                          QStringLiteral("JPEG (*.JPG);;JPEG (*.JPEG);;Bitmap (*.BMP);;Graphics Int. "
                                                         "Format (*.GIF);;Windows Meta File (*.WMF)"));
    // Only a picture file of the filter's kinds becomes a link.
    if (!fil.isEmpty() && ErBildefil(fil))
        Label2->setText(fil);
    // A stored link is previewed only when it still names a picture file.
    if (!ErBildefil(Label2->text()))
        return;
    const QImage bilde = LesDokumentasjonsbilde(Label2->text());
    // Height over width, with the cast to avoid whole-number division. The width stays at 1452 and
    // the height follows: a picture of 800 x 600 gives 0.75 and a height of 1089, one of 600 x 800
    // gives about 1936.
    const double r = double(bilde.height()) / bilde.width();
    Image1->setFixedSize(Piksler(1452), Piksler(1452 * r));
    Image1->setPixmap(QPixmap::fromImage(bilde));
}

void frm_RegDokumentasjon::Command1_Click()
{
    // Trimming serves the test alone: a description of blanks is refused, but an accepted one is
    // stored as typed.
    if (Text1->text().trimmed().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må angi en beskrivelse av dokumentasjonen")), msg::vbInformation);
        return;
    }
    if (Label2->text().isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må angi en snarvei til en bildefil")), msg::vbInformation);
        return;
    }
    // Copies the fields before they are cleared further down. For a new link m_id is 0.
    const Dokumentasjonslenke l{m_id, m_art, Text1->text(), Label2->text()};
    if (check1->isChecked()) {
        LeggTilDokumentasjonslenke(l);
    } else if (!OppdaterDokumentasjonslenke(l)) {
        msg::MsgBox(T(QStringLiteral("Dokumentasjonen finnes ikke lenger. Ingenting er lagret.")), msg::vbExclamation);
        return;
    }
    tomForhandsvisning();
    // The callback may be left out, and calling an empty std::function throws.
    if (m_lagret)
        m_lagret();
    Text1->clear();
    Label2->clear();
    // In new mode the cleared form stays for the next link of the same species, as m_art is
    // unchanged.
    if (!check1->isChecked())
        close();
}

}  // namespace tj
