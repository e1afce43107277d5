#include "app/frmAbout.h"

#include "app/Oppstart.h"
#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Settings.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"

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
    QFont f = lblTitle->font();
    f.setPointSizeF(f.pointSizeF() * 1.8);
    f.setBold(true);
    lblTitle->setFont(f);
    lblVersion = new QLabel(QStringLiteral("Versjon ") + Versjon, this);
    lblFolder = new QLabel(QStringLiteral("Programmappe: ") + QDir::toNativeSeparators(AppPath), this);
    lblFolder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblStorage = new QLabel(SqlServerModus != 0 ? QStringLiteral("Lagring: databaseserver ") + app::servernavn()
                                                : QStringLiteral("Lagring: databasefiler i programmappa"),
                            this);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    auto *l = new QVBoxLayout(this);
    for (QLabel *x : {lblTitle, lblVersion, lblFolder, lblStorage})
        l->addWidget(x);
    auto *b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(cmdOK);
    l->addLayout(b);
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frmAbout::cmdOK_Click() { ui::Forms::unload<frmAbout>(); }

}  // namespace tj
