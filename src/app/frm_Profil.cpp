#include "app/frm_Profil.h"

#include "centre/frm_FinnRingmerker.h"
#include "common/Feilmelding.h"
#include "common/Filer.h"
#include "common/Globals.h"
#include "common/Kodetekst.h"
#include "common/Listetekst.h"
#include "common/Oversett.h"
#include "platform/db/Recordset.h"
#include "platform/msg/Dialogs.h"
#include "platform/ui/Forms.h"
#include "common/ui/OversettSkjema.h"
#include "common/ui/Listekontroller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace tj {

namespace {

QString lisensOppforing(const QString &kode) { return LisensTekst(kode) + QStringLiteral(" [") + kode + QLatin1Char(']'); }

// Links written on Windows carry backslashes; both kinds separate folders here.
bool harMappeskille(const QString &sti)
{
    return sti.contains(QLatin1Char('/')) || sti.contains(QLatin1Char('\\'));
}

QString sammeMappeNavn(const QString &mappe)
{
    const QString kanonisk = QDir(mappe).canonicalPath();
    return kanonisk.isEmpty() ? QDir::cleanPath(QDir(mappe).absolutePath()) : kanonisk;
}

}  // namespace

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
    const std::initializer_list<std::pair<QWidget *, const char *>> navn{
        {List1, "List1"},       {Command1, "Command1"}, {Command2, "Command2"},
        {Command7, "Command7"}, {Command3, "Command3"}, {Command4, "Command4"}};
    for (const auto &[w, n] : navn)
        w->setObjectName(QLatin1String(n));
    for (QPushButton *b : {Command1, Command2, Command7, Command3, Command4})
        b->setAutoDefault(false);
    // The choice of biometric variables is not built yet.
    Command3->setEnabled(false);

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

    connect(Command1, &QPushButton::clicked, this, &frm_Profil::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frm_Profil::Command2_Click);
    connect(Command7, &QPushButton::clicked, this, &frm_Profil::Command7_Click);
    connect(Command4, &QPushButton::clicked, this, &frm_Profil::Command4_Click);

    FyllLisenser();
    if (Spraak != QLatin1String("NOR"))
        OversettSkjema(this, Spraak);
}

void frm_Profil::FyllLisenser()
{
    int steg = 10;
    try {
        db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, lisenskode from Profiltabell order by ID_Nummer"));
        steg = 20;
        for (; !rs.eof(); rs.MoveNext()) {
            const QString kode = rs.text(QStringLiteral("lisenskode"));
            if (kode.trimmed().isEmpty())
                continue;
            auto *i = new QListWidgetItem(lisensOppforing(kode), List1);
            i->setData(Qt::UserRole, rs.value(QStringLiteral("ID_Nummer")));
        }
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
    }
}

void frm_Profil::Command1_Click()
{
    int steg = 10;
    try {
        // A licence of the profile must be a real one.
        FinnRingmerkerValg valg;
        valg.utenLisens = false;
        const QString kode = VelgRingmerker(valg).value_or(QString());
        if (kode.isEmpty())
            return;
        steg = 20;
        const QString oppforing = lisensOppforing(kode);
        if (FinnesIListe(oppforing, List1))
            return;

        steg = 30;
        db::Transaction t(cnProfil);
        // The first row without a licence takes it; rows are added only when none is free.
        db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, lisenskode from Profiltabell order by ID_Nummer"));
        QVariant id;
        for (; !rs.eof(); rs.MoveNext()) {
            if (rs.text(QStringLiteral("lisenskode")).trimmed().isEmpty()) {
                id = rs.value(QStringLiteral("ID_Nummer"));
                break;
            }
        }
        steg = 40;
        if (id.isValid()) {
            cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = ? where ID_Nummer = ?"), {kode, id});
        } else {
            cnProfil.Execute(QStringLiteral("Insert into Profiltabell (lisenskode) values (?)"), {kode});
            id = cnProfil.Scalar(QStringLiteral("Select max(ID_Nummer) from Profiltabell"));
        }
        steg = 50;
        t.commit();
        auto *i = new QListWidgetItem(oppforing, List1);
        i->setData(Qt::UserRole, id);
        List1->setCurrentItem(i);
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
    }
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

    int steg = 10;
    try {
        const QVariant id = item->data(Qt::UserRole);
        db::Transaction t(cnProfil);
        cnProfil.Execute(QStringLiteral("Update Profiltabell set lisenskode = Null where ID_Nummer = ?"), {id});
        steg = 20;
        // A row left empty goes, but never the first: it holds the profile kind and the settings.
        const QVariant forste = cnProfil.Scalar(QStringLiteral("Select min(ID_Nummer) from Profiltabell"));
        db::Recordset rs(cnProfil, QStringLiteral("Select ID_Nummer, Biometri from Profiltabell where ID_Nummer = ?"),
                         {id});
        steg = 30;
        if (!rs.eof() && rs.value(QStringLiteral("ID_Nummer")).toLongLong() != forste.toLongLong() &&
            rs.text(QStringLiteral("Biometri")).trimmed().isEmpty())
            cnProfil.Execute(QStringLiteral("Delete from Profiltabell where ID_Nummer = ?"), {id});
        steg = 40;
        t.commit();
        delete item;
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
    }
}

void frm_Profil::Command7_Click()
{
    int steg = 10;
    try {
        QString mappe = msg::ExistingFolder(T(QStringLiteral("Ny dokumentasjonsmappe")), HentDokumentasjonsMappe());
        if (mappe.isEmpty())
            return;
        if (!mappe.endsWith(QLatin1Char('/')) && !mappe.endsWith(QLatin1Char('\\')))
            mappe += QDir::separator();

        steg = 20;
        // The setting lives in the first station row; an installation without stations gets one
        // that is never active.
        {
            db::Transaction t(cnStasjoner);
            db::Recordset rs(cnStasjoner, QStringLiteral("Select ID from Profil order by ID"));
            if (rs.eof())
                cnStasjoner.Execute(QStringLiteral("Insert into Profil (Aktiv, DokumentasjonsMappe) values (0, ?)"),
                                    {mappe});
            else
                cnStasjoner.Execute(QStringLiteral("Update Profil set DokumentasjonsMappe = ? where ID = ?"),
                                    {mappe, rs.value(QStringLiteral("ID"))});
            t.commit();
        }

        steg = 30;
        if (msg::MsgBox(T(QStringLiteral("Skal bildefilene som dokumentasjonen lenker til, kopieres til den nye mappa?")),
                       msg::vbYesNo | msg::vbQuestion) != msg::vbYes)
            return;

        steg = 40;
        const QString nyMappe = sammeMappeNavn(mappe);
        QList<std::pair<QVariant, QString>> nyeLenker;
        QHash<QString, QString> kopiert;  // source file -> its copy, for links that share a file
        QStringList ikkeKopiert;
        {
            ui::Hourglass h;
            db::Recordset rs(cnStasjoner, QStringLiteral("Select ID, Link from linker order by ID"));
            for (; !rs.eof(); rs.MoveNext()) {
                const QString link = rs.text(QStringLiteral("Link"));
                if (!harMappeskille(link))
                    continue;
                const QString sti = QString(link).replace(QLatin1Char('\\'), QLatin1Char('/'));
                const QFileInfo fi(sti);
                if (fi.isRelative() || !fi.isFile() || sammeMappeNavn(fi.absolutePath()) == nyMappe)
                    continue;
                const QString kilde = fi.canonicalFilePath();
                const QString mal = mappe + fi.fileName();
                if (!kopiert.contains(kilde)) {
                    // A file of that name already there may be another picture: never overwrite it.
                    if (QFileInfo::exists(mal)) {
                        ikkeKopiert << sti + QStringLiteral(" (") + T(QStringLiteral("fila finnes allerede i den nye mappa")) +
                                           QLatin1Char(')');
                        continue;
                    }
                    if (!QFile::copy(sti, mal)) {
                        ikkeKopiert << sti + QStringLiteral(" (") + T(QStringLiteral("kopieringen feilet")) + QLatin1Char(')');
                        continue;
                    }
                    kopiert.insert(kilde, mal);
                }
                nyeLenker.append({rs.value(QStringLiteral("ID")), kopiert.value(kilde)});
            }
        }

        steg = 50;
        {
            db::Transaction t(cnStasjoner);
            for (const auto &[id, nyLink] : nyeLenker)
                cnStasjoner.Execute(QStringLiteral("Update linker set Link = ? where ID = ?"), {nyLink, id});
            t.commit();
        }

        steg = 60;
        if (!ikkeKopiert.isEmpty())
            msg::MsgBox(T(QStringLiteral("Disse filene ble ikke kopiert, og lenkene til dem er ikke endret:")) +
                           QLatin1Char('\n') + ikkeKopiert.join(QLatin1Char('\n')),
                       msg::vbInformation);
    } catch (const std::exception &e) {
        VisStandardFeil(e, steg);
    }
}

void frm_Profil::Command4_Click() { ui::Forms::unload<frm_Profil>(); }

void frm_Profil::reject() { Command4_Click(); }

}  // namespace tj
