#pragma once
// The register of foreign ringing centres.
#include "centre/ui/Registervindu.h"

namespace tj {

class frm_Sentraler : public Registervindu {
    Q_OBJECT
public:
    explicit frm_Sentraler(QWidget *parent = nullptr);
};

}  // namespace tj
