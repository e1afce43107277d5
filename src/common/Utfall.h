#pragma once
// What a job hands back to its caller: done, cancelled, or failed with the message to show. The
// job itself shows nothing; the window that called it shows a failure (`VisUtfall`), a batch run
// logs it, a test reads it.
#include "platform/msg/Dialogs.h"

#include <QString>
#include <exception>

namespace tj {

enum class Jobbutfall { skrevet, avbrutt, feil };

struct Utfall {
    Jobbutfall utfall = Jobbutfall::skrevet;
    QString tekst;                // feil: the message, translated
    int knapper = msg::vbOKOnly;  // the icon it is shown with

    explicit operator bool() const { return utfall == Jobbutfall::skrevet; }
    bool erAvbrutt() const { return utfall == Jobbutfall::avbrutt; }
    bool erFeil() const { return utfall == Jobbutfall::feil; }
};

Utfall Feilet(const QString &tekst, int knapper = msg::vbOKOnly);
// The standard error message of a job that numbers its steps: the text the guard would show.
Utfall Standardfeil(const std::exception &e, int steg, const QString &prosedyre = {});

// Shows the message of a failed outcome through the message interface (nothing else is shown);
// true when the job was done. For the caller that shows: a window, or a procedure of the design
// that speaks.
bool VisUtfall(const Utfall &u);

}  // namespace tj
