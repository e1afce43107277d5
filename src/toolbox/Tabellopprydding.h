#pragma once
// The table clean-up: eight tasks over the user's own tables, run in their numbers' order. Each
// task is one transaction; its log lines are written once it has committed, so a failed task
// leaves neither rows nor lines, and the run stops there.
#include "common/Utfall.h"

#include <QList>
#include <functional>
#include <optional>

namespace tj {

struct Oppryddingshjelp {
    // How many of the n duplicate ringing groups the centre treats; nothing (cancel) ends the run.
    std::function<std::optional<int>(int n)> antallSomRettes;
    // The task at work and the rows done of the total.
    std::function<void(int oppgave, qint64 gjort, qint64 totalt)> fremdrift;
    // A task begins (ferdig false) and ends.
    std::function<void(int oppgave, bool ferdig)> oppgavestatus;
};

// One task (1 to 8); avbrutt only from task 2's question at the centre.
Utfall Oppryddingsoppgave(int oppgave, const Oppryddingshjelp &hjelp = {});

// The run: the start line, the tasks ticked in number order, the end line. Stops at the first
// task that fails or is cancelled (no end line then). No task ticked: avbrutt with "Du har ikke
// valgt noen oppgaver." and nothing logged.
Utfall KjorOpprydding(QList<int> oppgaver, const Oppryddingshjelp &hjelp = {});

}  // namespace tj
