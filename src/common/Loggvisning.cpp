/*
 * Both entry points run one routine, which reads the whole log into memory, fills the report
 * form's list with today's lines and then waits in exec until the window is closed. The flag only
 * adds the switch to the day-by-day view, made after the list is filled and before the form is
 * shown.
 */
#include "common/Loggvisning.h"

#include "common/Globals.h"
#include "common/Oversett.h"
#include "common/Tekstfil.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "reports/frm_Rapport.h"

#include <QDate>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>

namespace tj {

namespace {

void visLogg(bool dagForDag)
{
    const QString fil = iProgrammappa(QStringLiteral("loggfil.txt"));
    if (!QFileInfo(fil).isFile()) {
        ui::MsgBox(T(QStringLiteral("Ingen loggfil funnet!")));
        return;
    }
    QStringList linjer;
    if (!lesLinjer(fil, linjer)) {
        ui::MsgBox(T(QStringLiteral("Det er sannsynligvis for mange linjer! Kan ikke vise loggen.")));
        return;
    }
    const QDate idag = QDate::currentDate();
    const QString dato = idag.toString(QStringLiteral("dd.MM.yyyy"));
    auto *w = ui::Forms::get<frm_Rapport>();
    w->setWindowTitle(QStringLiteral("Loggfil"));
    w->Label1->setText(QStringLiteral("Utskrift av loggfil fra ") + dato);
    w->setListFontSize(10);
    // A line counts as today's when its first ten characters equal the date, zeros included, as in
    // 05.03.2024.
    for (const QString &linje : linjer)
        if (linje.left(10) == dato)
            w->List1->addItem(linje);
    w->VelgSisteLinje();
    if (dagForDag)
        w->VisSomLoggvisning(idag);
    w->exec();
    ui::Forms::unload<frm_Rapport>();
}

}  // namespace

void VisDagensLoggfil() { visLogg(false); }

void VisLoggfil() { visLogg(true); }

}  // namespace tj
