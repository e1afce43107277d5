/*
 * Offers two texts as buttons and returns the one clicked. VelgRingSerier builds the dialog, shows
 * it and reads Valgt after Vis has returned; the click handlers either pass a caption to Velg or
 * call Avbryt.
 */
#include "rings/frm_VelgRingSerier.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frm_VelgRingSerier::frm_VelgRingSerier(const QString &serie1, const QString &serie2)
{
    setObjectName(QStringLiteral("frm_VelgRingSerier"));
    setWindowTitle(QStringLiteral("Ringserier"));
    Frame1 = new QGroupBox(QStringLiteral("Velg ringserie"), this);
    // The caption is also the value: Command1_Click and Command2_Click read it back with text(),
    // so a prefix or shortcut mark added here would end up in the result.
    Command1 = new QPushButton(serie1, Frame1);
    Command2 = new QPushButton(serie2, Frame1);
    Command3 = new QPushButton(QStringLiteral("&Avbryt"), this);
    Navngi({{Frame1, "Frame1"}, {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}});
    // With autoDefault off, Enter does not pick a series merely because its button comes first.
    for (QPushButton *b : {Command1, Command2, Command3})
        b->setAutoDefault(false);
    auto *f = new QHBoxLayout(Frame1);
    f->addWidget(Command1);
    f->addWidget(Command2);
    auto *l = new QVBoxLayout(this);
    l->addWidget(Frame1);
    l->addLayout(Knapperad({Command3}));

    Koble(Command1, &QPushButton::clicked, &frm_VelgRingSerier::Command1_Click);
    Koble(Command2, &QPushButton::clicked, &frm_VelgRingSerier::Command2_Click);
    Koble(Command3, &QPushButton::clicked, &frm_VelgRingSerier::Command3_Click);
}

void frm_VelgRingSerier::Command1_Click() { Velg(Command1->text()); }

void frm_VelgRingSerier::Command2_Click() { Velg(Command2->text()); }

void frm_VelgRingSerier::Command3_Click() { Avbryt(); }

std::optional<QString> VelgRingSerier(const QString &serie1, const QString &serie2)
{
    frm_VelgRingSerier f(serie1, serie2);
    f.Vis();
    return f.Valgt();
}

}  // namespace tj
