/*
 * Copies the entries of a combo box or list widget into a string list and passes them to the
 * overload of the same name that works on such a list. Each call copies afresh, so an index found
 * holds only until the control's entries change.
 */
#include "common/ui/Listekontroller.h"

#include <QComboBox>
#include <QListWidget>

namespace tj {

QString KomboTekstForKode(const QString &kode, const QComboBox *liste)
{
    // The string list argument picks the other overload, so this is no recursion; a null control
    // is searched as an empty list.
    return KomboTekstForKode(kode, Oppforinger(liste));
}

int IndeksIKombo(const QString &tekst, const QComboBox *liste) { return IndeksIKombo(tekst, Oppforinger(liste)); }

bool FinnesIKombo(const QString &tekst, const QComboBox *liste) { return FinnesIKombo(tekst, Oppforinger(liste)); }

bool FinnesIListe(const QString &tekst, const QListWidget *liste) { return FinnesIListe(tekst, Oppforinger(liste)); }

bool HarDuplikatIListe(const QString &tekst, const QListWidget *liste)
{
    return HarDuplikatIListe(tekst, Oppforinger(liste));
}

QStringList Oppforinger(const QComboBox *liste)
{
    QStringList ut;
    if (!liste)
        return ut;
    ut.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        ut << liste->itemText(i);
    return ut;
}

QStringList Oppforinger(const QListWidget *liste)
{
    QStringList ut;
    if (!liste)
        return ut;
    ut.reserve(liste->count());
    for (int i = 0; i < liste->count(); ++i)
        ut << liste->item(i)->text();
    return ut;
}

}  // namespace tj
