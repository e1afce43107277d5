#pragma once
// Translation of a whole window: its caption and the captions and tooltips of its controls.
#include <QString>

class QWidget;

namespace tj {

void OversettSkjema(QWidget *skjema, const QString &sprak);

}  // namespace tj
