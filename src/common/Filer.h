#pragma once
// Small file helpers (Windows-1252 text, CR LF) and two look-ups of the station database.
#include "common/Utfall.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>

class QSaveFile;

namespace tj {

// The files of the program folder hold ringers' names and records: they are the owner's alone,
// and so are its folders.
inline constexpr QFileDevice::Permissions BareEier = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
inline constexpr QFileDevice::Permissions BareEierMappe = BareEier | QFileDevice::ExeOwner;
// Makes the folder (and those above it) when missing and gives it to the owner alone; false
// when it cannot be made.
bool LagEgenMappe(const QString &mappe);

// Every file the program writes goes through these, so it is owner-only and whole or not there.
// Replaces the file by `bytes`: each write and the flush are checked before the commit, and a
// failure leaves the older file byte for byte; the failure names the file and the cause (also
// given alone in `aarsak`).
Utfall SkrivHeleFila(const QString &path, const QByteArray &bytes, QString *aarsak = nullptr);
// Appends `bytes` whole or not at all (a short write is cut off again), creating the file.
Utfall LeggTilFil(const QString &path, const QByteArray &bytes, QString *aarsak = nullptr);
// For writers that stream more than they hold: opens the save file owner-only...
bool ÅpneLagring(QSaveFile &f);
// ...and commits it only when every buffered byte reached the disk (commit alone reports a
// failed last flush as success). "" when whole; else the cause, the save file dropped.
QString FullførLagring(QSaveFile &f);
// "Fila kan ikke skrives: path (cause)".
QString Skrivefeiltekst(const QString &path, const QString &aarsak);

bool FilFinnes(const QString &path);
// A text made fit to stand inside a file name of the folder it is put in: what a file name cannot
// hold (path separators, ":*?"<>|", control characters) and ".." become "_".
QString Filnavndel(const QString &tekst);
// The file's first line; "" when the file is missing or empty.
QString LesFørsteLinje(const QString &path);
// Creates or replaces the file with the value as its only line. Throws tj::Feil (the file and the
// cause) when it cannot.
void SkrivLinjeTilFil(const QString &path, const QString &verdi);
// Appends the value as one line, creating the file when missing. Throws tj::Feil when it cannot.
void LeggLinjeTilFil(const QString &path, const QString &verdi);

// The folder of the species documentation (DokumentasjonsMappe of the first station profile row,
// as stored); the program folder when none is stored.
QString HentDokumentasjonsMappe();
// Stores the folder, ended by a folder separator, in the first station row (an installation
// without stations gets a row that is never active); returns the text stored.
QString LagreDokumentasjonsmappe(const QString &mappe);
// The folder ended by a folder separator.
QString MedMappeskille(QString mappe);
// Net area in m² of a catch place of a station locality: length times height of its
// Fangstplasser row (decimal comma or point); 0 when there is no row, or when the length or the
// height is not above 0.
float HentNettareal(int stasjonslokalitet, const QString &fangstplass);

}  // namespace tj
