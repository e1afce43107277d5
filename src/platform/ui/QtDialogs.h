#pragma once
// The Qt dialogs that answer the program's questions (platform/msg) in the real program.
#include <QString>

namespace tj::ui {

// Installs the Qt dialogs as the answer to every message, input, file, folder and printer
// request, and the real printers as the printer object's devices. File dialogs open in
// `startFolder` until the user has chosen a folder.
void installQtDialogs(const QString &startFolder);
// Long jobs show a modal progress dialog with a cancel button (part of installQtDialogs).
void installQtProgress();

// "Tekst (*.tbe *.txt)" becomes "Tekst (*.[tT][bB][eE] *.[tT][xX][tT])", so that a file matches
// whatever the letter case of its extension; the first extension of the filter (e.g. "tbe").
QString caseInsensitiveFilter(const QString &filter);
QString firstExtension(const QString &filter);

}  // namespace tj::ui
