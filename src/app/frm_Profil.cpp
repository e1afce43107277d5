/*
 * Edits the licence list, the documentation folder and the biometric choice, and leaves the
 * storing to functions outside the window. Each line of List1 carries the ID of its row as user
 * data, which ties the line to the database. Licences are stored or removed there first and the
 * list is changed afterwards, so it does not get ahead of the stored profile. Closing has nothing
 * to save and only unloads the window.
 */
#include "app/frm_Profil.h"

#include "app/Profil.h"
#include "common/Filer.h"
#include "common/Finn.h"
#include "common/Oversett.h"
#include "common/frm_FinnRingmerker.h"
#include "marks/frm_Valg_Biometri.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_Profil::frm_Profil()
{
    setObjectName(QStringLiteral("frm_Profil"));
    setWindowTitle(QStringLiteral("Profilskjema"));

    List1 = new QListWidget(this);
    Command1 = new QPushButton(QStringLiteral("Søk lisens"), this);
    Command2 = new QPushButton(QStringLiteral("Fjern lisens"), this);
    Command7 = new QPushButton(QStringLiteral("&Ny dokumentasjonsmappe"), this);
    Command3 = new QPushButton(QStringLiteral("&Biometri"), this);
    Command4 = new QPushButton(QStringLiteral("&Lukk"), this);
    Navngi({{List1, "List1"},
            {Command1, "Command1"},
            {Command2, "Command2"},
            {Command7, "Command7"},
            {Command3, "Command3"},
            {Command4, "Command4"}});
    // In a Qt dialog Enter presses an auto-default button; with this off, Enter in the list sets
    // none of them off.
    for (QPushButton *b : {Command1, Command2, Command7, Command3, Command4})
        b->setAutoDefault(false);

    auto *lisensknapper = new QVBoxLayout;
    lisensknapper->addWidget(Command1);
    lisensknapper->addWidget(Command2);
    lisensknapper->addStretch();
    auto *lisenser = new QHBoxLayout;
    lisenser->addWidget(List1, 1);
    lisenser->addLayout(lisensknapper);
    auto *knapper = new QHBoxLayout;
    knapper->addWidget(Command7);
    knapper->addWidget(Command3);
    knapper->addStretch();
    knapper->addWidget(Command4);
    auto *l = new QVBoxLayout(this);
    l->addLayout(lisenser, 1);
    l->addLayout(knapper);
    resize(480, 320);

    Koble(Command1, &QPushButton::clicked, &frm_Profil::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_Profil::Command2_Click);
    Koble(Command7, &QPushButton::clicked, &frm_Profil::Command7_Click);
    Koble(Command3, &QPushButton::clicked, &frm_Profil::Command3_Click);
    Koble(Command4, &QPushButton::clicked, &frm_Profil::Command4_Click);
}

void frm_Profil::Form_Load()
{
    // Adds to List1 without clearing it, and so counts on running once, on a new window.
    for (const app::Profillisens &l : app::ProfilLisenser()) {
        auto *i = new QListWidgetItem(Lisenslinje(l.kode), List1);
        i->setData(Qt::UserRole, l.id);
    }
}

void frm_Profil::Command1_Click()
{
    Steg = 5;
    // A fresh folder has no register yet: say so, and where it comes from.
    if (app::LisensregisteretErTomt()) {
        msg::MsgBox(app::TomtLisensregister(), msg::vbInformation);
        return;
    }
    Steg = 10;
    // A licence of the profile must be a real one.
    FinnRingmerkerValg valg;
    valg.utenLisens = false;
    valg.ingenTreff = app::IngenLisensFunnet();
    const std::optional<QString> kode = VelgRingmerker(valg);
    // Neither a missing choice nor an empty code is stored.
    if (!kode || kode->isEmpty())
        return;
    Steg = 30;
    const std::optional<QVariant> id = app::LeggTilLisens(*kode);
    if (!id)
        return;  // in the profile already
    Steg = 50;
    // The new line goes last and carries the ID just given, so Command2_Click can remove it
    // without the list being read again.
    auto *i = new QListWidgetItem(Lisenslinje(*kode), List1);
    i->setData(Qt::UserRole, *id);
    List1->setCurrentItem(i);
}

void frm_Profil::Command2_Click()
{
    const QList<QListWidgetItem *> valgt = List1->selectedItems();
    if (valgt.isEmpty()) {
        msg::MsgBox(T(QStringLiteral("Du må velge en lisens.")), msg::vbInformation);
        return;
    }
    QListWidgetItem *item = valgt.first();
    if (msg::MsgBox(T(QStringLiteral("Vil du fjerne")) + QLatin1Char(' ') + item->text() + QLatin1Char(' ') +
                        T(QStringLiteral("fra profilen?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 10;
    // The row is found by its ID, not by the text shown; if the removal throws, the line stays in
    // the list.
    app::FjernLisens(item->data(Qt::UserRole));
    // Deleting the item also takes it out of its QListWidget.
    delete item;
}

void frm_Profil::Command7_Click()
{
    Steg = 10;
    const QString valgt = msg::ExistingFolder(T(QStringLiteral("Ny dokumentasjonsmappe")), HentDokumentasjonsMappe());
    if (valgt.isEmpty())
        return;
    Steg = 20;
    // The new folder is stored before the question about the pictures, so answering No changes the
    // folder but copies nothing. The returned path, not the one chosen, is the target of the
    // copying.
    const QString mappe = LagreDokumentasjonsmappe(valgt);
    Steg = 30;
    if (msg::MsgBox(T(QStringLiteral("Skal bildefilene som dokumentasjonen lenker til, kopieres til den nye mappa?")),
                    msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
        return;
    Steg = 40;
    QStringList ikkeKopiert;
    {
        ui::Hourglass h;
        ikkeKopiert = app::KopierBildefiler(mappe);
    }
    Steg = 60;
    // Silent when nothing is left over; otherwise the files are listed one per line.
    if (!ikkeKopiert.isEmpty())
        msg::MsgBox(T(QStringLiteral("Disse filene ble ikke kopiert, og lenkene til dem er ikke endret:")) +
                        QLatin1Char('\n') + ikkeKopiert.join(QLatin1Char('\n')),
                    msg::vbInformation);
}

void frm_Profil::Command3_Click()
{
    // A local form, gone when this method returns.
    frm_Valg_Biometri f;
    f.Vis();
}

void frm_Profil::Command4_Click()
{
    hide();
    ui::Forms::unload(this);
}

// Qt also calls reject for Esc, so that key, too, unloads the window.
void frm_Profil::reject() { Command4_Click(); }

}  // namespace tj
