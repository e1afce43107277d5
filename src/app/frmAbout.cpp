/*
 * Builds the about box in two stages: the constructor makes and lays out the widgets, and
 * Form_Load fills in the version, folder and storage texts from the program's settings. Those
 * three labels are therefore blank until the form is loaded.
 */
#include "app/frmAbout.h"

#include "app/Oppstart.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "platform/ui/Forms.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

frmAbout::frmAbout()
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("Om Tjeldbok"));
    lblTitle = new QLabel(QStringLiteral("Tjeldbok"), this);
    // font() is copied here, so the new size and weight count only once setFont hands them back; a
    // 10 point font becomes 18 points.
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    lblTitle->setFont(f);
    lblVersion = new QLabel(this);
    lblFolder = new QLabel(this);
    // Lets the user mark the path with the mouse and copy it.
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStorage = new QLabel(this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    Navngi({{lblTitle, "lblTitle"},
            {lblVersion, "lblVersion"},
            {lblFolder, "lblFolder"},
            {lblStorage, "lblStorage"},
            {cmdOK, "cmdOK"}});
    auto *l = new QVBoxLayout(this);
    for (QLabel *x : {lblTitle, lblVersion, lblFolder, lblStorage})
        l->addWidget(x);
    auto *b = Knapperad({cmdOK});
    l->addLayout(b);
    Koble(cmdOK, &QPushButton::clicked, &frmAbout::cmdOK_Click);
}

void frmAbout::Form_Load()
{
    lblVersion->setText(T(QStringLiteral("Versjon")) + QLatin1Char(' ') + Versjon);
    lblFolder->setText(T(QStringLiteral("Programmappe:")) + QLatin1Char(' ') + QDir::toNativeSeparators(AppPath));
    // Any mode but 0 means a database server, whose name is then shown too.
    lblStorage->setText(SqlServerModus != 0
                            ? T(QStringLiteral("Lagring: databaseserver")) + QLatin1Char(' ') + app::servernavn()
                            : QStringLiteral("Lagring: databasefiler i programmappa"));
}

void frmAbout::cmdOK_Click()
{
    hide();
    ui::Forms::unload(this);
}

}  // namespace tj
