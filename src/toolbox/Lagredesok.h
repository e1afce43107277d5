#pragma once
// The saved search terms of the toolbox: Søkekriterier.txt in the program folder, one term a
// line (Windows-1252, CR LF), read whole at opening and only ever appended to.
#include <QString>
#include <QStringList>

namespace tj {

// The file's path in the program folder.
QString Sokekriteriefil();

struct Lagredesok {
    bool finnes = false;  // the file exists
    QStringList linjer;   // its lines, empty ones and repeats included
    QString feil;         // a file that exists but cannot be read: the message, translated
};
// Read as Windows-1252 even where the bytes are valid UTF-8; after a UTF-8 byte-order mark as UTF-8.
Lagredesok LesLagredesok(const QString &fil);

// Adds the terms of an expression to the list: it is split at each "og" or "eller" that follows
// a value (not one after a ")", nor "and" or "or"), its brackets dropped, and each piece without
// leading blanks is added unless the list holds it already.
void DelSøkeuttrykk(const QString &uttrykk, QStringList &liste);

// The entries of the list that the file does not hold yet: one entry is taken off for each line.
QStringList NyeSok(const QStringList &liste, const QStringList &fillinjer);

// Appends the entries, each as one line without its leading blanks. "" when done, else the
// message naming the cause, translated.
QString LagreNyeSok(const QString &fil, const QStringList &nye);

// The sorted list as the window shows it.
void SorterLagredesok(QStringList &liste);

}  // namespace tj
