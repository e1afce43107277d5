#pragma once
// The files of the previous national program: fixed-width lines of single bytes whose capital
// letters Å, Ø and Æ stand as the DOS Nordic bytes 143, 157 and 146. The locality file gives a
// place a line; its positions are whole minutes with a hemisphere letter at the end.
#include "exchange/Filimport.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace tj {

// A line's bytes as text, one byte one character: in the name's places (from index `fra`, `antall`
// bytes) 143, 157 and 146 become Å, Ø and Æ; every other byte is the character Windows-1252 gives.
QString GammelLinje(const QByteArray &bytes, qsizetype fra = 0, qsizetype antall = -1);
// The lines of a file so read (without line ends); false when it cannot be read.
bool LesGamleLinjer(const QString &path, QStringList &linjer, qsizetype navnFra = 0, qsizetype navnAntall = -1);

// The signs and the hundreds digit of the longitude that a hemisphere letter gives.
struct Halvkule {
    QChar bredde, lengde, hundre;
};
// E, C, W, H, S, A, U, P; nothing for any other character.
std::optional<Halvkule> HalvkuleFor(QChar bokstav);

// Minutes as the file writes them: two digits, "--" for none, a digit and "-" for the tens only.
// The minutes stored and the accuracy that asks for: "--" 30 and "5", "4-" 45 and "5", else as
// read and "3".
std::pair<QString, QString> GamleMinutter(const QString &minutter);

struct Gammellokalitet {
    QString navn, stedkode, posisjon, noyaktighet;
};
// A line of the locality file: name (1-20), place code (21-24), position (25-32 with the last
// character's hemisphere letter). Nothing for a line shorter than 33 characters or one that ends
// in another character.
std::optional<Gammellokalitet> LesGammelLokalitet(const QString &linje);

// Adds the localities the register lacks (same name and position); the other lines are read and
// counted. Refused lines come back for the error list; a row the database refuses stops the file
// with the standard message naming the line.
Importresultat ImporterGammelLokalitetsfil(const QString &path, const Importvisning &vis = {});

}  // namespace tj
