#pragma once
// What a job hands back to its caller: done, cancelled, or failed with the message to show. The
// job itself shows nothing; the window that called it shows a failure (`VisUtfall` of
// common/ui/VisUtfall.h), a batch run
// logs it, a test reads it.
#include "platform/msg/Dialogs.h"

#include <QString>
#include <QStringList>
#include <exception>

namespace tj {

enum class Jobbutfall { skrevet, avbrutt, feil };

struct Utfall {
    Jobbutfall utfall = Jobbutfall::skrevet;
    QString tekst;                // feil: the message, translated; skrevet: what to tell, if anything
    int knapper = msg::vbOKOnly;  // the icon it is shown with
    QString sti;                  // the file or folder the job made, when it made one

    static Utfall ferdig(const QString &tekst = {}, const QString &sti = {})
    {
        return {Jobbutfall::skrevet, tekst, msg::vbOKOnly, sti};
    }
    static Utfall stoppet(const QString &tekst = {}) { return {Jobbutfall::avbrutt, tekst, msg::vbOKOnly, {}}; }
    static Utfall mislykket(const QString &tekst, int knapper = msg::vbOKOnly)
    {
        return {Jobbutfall::feil, tekst, knapper, {}};
    }

    explicit operator bool() const { return utfall == Jobbutfall::skrevet; }
    bool ok() const { return utfall == Jobbutfall::skrevet; }
    bool erAvbrutt() const { return utfall == Jobbutfall::avbrutt; }
    bool erFeil() const { return utfall == Jobbutfall::feil; }
};

// A job's outcome with the value it made and the lines it refused (for the error list, which the
// window fills).
template <typename T> struct Jobbresultat {
    Utfall utfall;
    T verdi{};
    QStringList avviste;
    explicit operator bool() const { return utfall.ok(); }
};

// The standard error message of a job that numbers its steps: the text the guard would show.
Utfall Standardfeil(const std::exception &e, int steg, const QString &prosedyre = {});

}  // namespace tj
