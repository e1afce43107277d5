#include "app/VelgAvsender.h"

#include "centre/frm_VelgAvsender.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Forms.h"

#include <QLineEdit>
#include <QListWidget>

namespace tj {

namespace {

// The chosen sender's code, trimmed; "" when none was chosen.
QString VelgAvsenderkode()
{
    auto *f = ui::Forms::get<frm_VelgAvsender>();
    db::Recordset rs(cnProfil, QStringLiteral("Select lisenskode from Profiltabell order by ID_Nummer"));
    for (; !rs.eof(); rs.MoveNext()) {
        const QString kode = rs.text(QStringLiteral("lisenskode"));
        if (!kode.trimmed().isEmpty())
            f->List1->addItem(LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'));
    }
    f->exec();
    const QString kode = f->Text1->text().trimmed();
    ui::Forms::unload<frm_VelgAvsender>();
    return kode;
}

QString Filnavn(const QDateTime &tidspunkt, const QString &kode)
{
    return kode.isEmpty() ? QString() : tidspunkt.toString(QStringLiteral("yyyyMMddHHmmss")) + QLatin1Char('_') + kode;
}

}  // namespace

// The time stamp is the moment the name is made, after the user has chosen.
QString VelgAvsenderFilnavn()
{
    const QString kode = VelgAvsenderkode();
    return Filnavn(QDateTime::currentDateTime(), kode);
}

QString VelgAvsenderFilnavn(const QDateTime &tidspunkt) { return Filnavn(tidspunkt, VelgAvsenderkode()); }

}  // namespace tj
