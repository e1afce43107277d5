#pragma once
// The list procedures of common/Listetekst on the entries of a combo box or list control.
#include "common/Listetekst.h"

class QComboBox;
class QListWidget;

namespace tj {

QString KomboTekstForKode(const QString &kode, const QComboBox *liste);
int IndeksIKombo(const QString &tekst, const QComboBox *liste);
bool FinnesIKombo(const QString &tekst, const QComboBox *liste);
bool FinnesIListe(const QString &tekst, const QListWidget *liste);
bool HarDuplikatIListe(const QString &tekst, const QListWidget *liste);

// The entries of a control, in order; a null control has none.
QStringList Oppforinger(const QComboBox *liste);
QStringList Oppforinger(const QListWidget *liste);

}  // namespace tj
