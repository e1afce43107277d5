#pragma once
// The installation's profile (Profil.db, Profiltabell): the stored profile kind and language,
// the licence codes of its rows, and the documentation folder kept with the stations.
#include "common/Globals.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace tj::app {

// The choices stored in the first row; Ingen and "" for what is not stored (a profile file from
// before the stored choices has neither column until the upgrade).
struct Profilvalg {
    Profil profil = Profil::Ingen;
    QString spraak;  // "NOR", "ENG" or ""
};
Profilvalg LesProfilvalg();

// Store the choice in the first row (a row is made when there is none). A failure is thrown;
// the caller has made the choice for this session first.
void LagreProfiltype(Profil profil);
void LagreSpraak(const QString &sprak);

struct Profillisens {
    QVariant id;  // ID_Nummer of the row
    QString kode;
};
// The licence codes of the rows in row order; rows without one (blank or null) left out.
QList<Profillisens> ProfilLisenser();
// Gives the licence to the first row without one, or to a new row when none is free, in one
// transaction; returns that row's ID_Nummer. Nothing when a row holds the code already.
std::optional<QVariant> LeggTilLisens(const QString &kode);
// Whether the licence register of the reference data holds no licence (a fresh folder's does
// not: the register comes with the centre's reference data).
bool LisensregisteretErTomt();
// What the licence search says when the register is empty, and when it holds no match: each
// ends with the way to the centre's register (the update, with the setting it needs, or the
// import of the reference files).
QString TomtLisensregister();
QString IngenLisensFunnet();

// Takes the licence from the row. A row left with nothing (no biometric variable) goes too, but
// never the first: it holds the profile kind and the settings.
void FjernLisens(const QVariant &id);

// Copies the picture files that the documentation's links name in other folders into `mappe`
// and points those links at the copies (one transaction). A file of the same name already in
// `mappe` is never overwritten; such a file, and one that fails to copy, keeps its link and
// gives a line "path (reason)" in the result.
QStringList KopierBildefiler(const QString &mappe);

}  // namespace tj::app
