#pragma once
// What a job of the program folder's upkeep ends in. The job shows nothing: the window that
// called it shows the text.
#include <QString>

namespace tj::app {

struct Utfall {
    enum Status { skrevet, avbrutt, feil };
    Status status = skrevet;
    QString tekst;  // translated; "" when there is nothing to tell
    QString sti;    // the file or folder the job made, when it made one

    static Utfall ferdig(const QString &tekst = {}, const QString &sti = {}) { return {skrevet, tekst, sti}; }
    static Utfall stoppet() { return {avbrutt, {}, {}}; }
    static Utfall mislykket(const QString &tekst) { return {feil, tekst, {}}; }
    bool ok() const { return status == skrevet; }
};

}  // namespace tj::app
