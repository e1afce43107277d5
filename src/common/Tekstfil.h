#pragma once
// The program's text files are Windows-1252 with CR LF line ends; readers also take UTF-8.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace tj {

// Windows-1252 bytes; a character it lacks becomes the nearest letters it holds ("Ł" "L", "Ő" "O"),
// else "?".
QByteArray tilAnsi(const QString &tekst);
// Decodes a file's bytes: UTF-8 when they are valid UTF-8 (or carry its byte-order mark), else Windows-1252.
QString fraFilbytes(const QByteArray &bytes);
// Decodes bytes the program wrote itself: Windows-1252, or UTF-8 after its byte-order mark only.
QString fraAnsibytes(const QByteArray &bytes);
// The lines of a text file (without line ends); false when the file cannot be read.
bool lesLinjer(const QString &path, QStringList &linjer);
// The same for a file the program writes in Windows-1252, whose bytes may also be valid UTF-8.
bool lesAnsiLinjer(const QString &path, QStringList &linjer);
// Writes lines ended by CR LF, owner-only, whole or not at all (SkrivHeleFila of common/Filer).
bool skrivLinjer(const QString &path, const QStringList &linjer);

}  // namespace tj
