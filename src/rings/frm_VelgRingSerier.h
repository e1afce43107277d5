#pragma once
// "Ringserier": a choice between two ring series, each the caption of a button; the clicked
// caption is the choice. No window of the program opens it yet.
#include "common/ui/Vindu.h"

#include <QString>
#include <optional>

class QGroupBox;
class QPushButton;

namespace tj {

class frm_VelgRingSerier : public Velger<QString> {
    Q_OBJECT
public:
    // The two series the buttons offer.
    explicit frm_VelgRingSerier(const QString &serie1 = {}, const QString &serie2 = {});

    QGroupBox *Frame1;      // "Velg ringserie"
    QPushButton *Command1;  // the first series
    QPushButton *Command2;  // the second series
    QPushButton *Command3;  // "&Avbryt"

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
};

// The series chosen of the two; nothing when cancelled.
std::optional<QString> VelgRingSerier(const QString &serie1, const QString &serie2);

}  // namespace tj
