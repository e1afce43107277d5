/*
 * Shows a finder form, takes the text of its Text3 and unloads it, giving "" when that text is
 * empty or the shared Avbrutt is -1.
 */
#include "centre/Valg.h"

#include "centre/frm_FinnInstitusjon.h"
#include "centre/frm_FinnRingmerker.h"
#include "common/Globals.h"
#include "platform/ui/Forms.h"

#include <QLineEdit>

namespace tj {

QString VelgRingmerker()
{
    auto *f = ui::Forms::get<frm_FinnRingmerker>();
    f->exec();
    // Copied before the unload, after which the form must not be touched.
    const QString kode = f->Text3->text();
    ui::Forms::unload<frm_FinnRingmerker>();
    return !kode.isEmpty() && Avbrutt != -1 ? kode : QString();
}

QString VelgInstitusjon()
{
    auto *f = ui::Forms::get<frm_FinnInstitusjon>();
    f->exec();
    const QString linje = f->Text3->text();
    ui::Forms::unload<frm_FinnInstitusjon>();
    return !linje.isEmpty() && Avbrutt != -1 ? linje : QString();
}

}  // namespace tj
