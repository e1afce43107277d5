#pragma once
// The register of ringers.
#include "centre/ui/Registervindu.h"

namespace tj {

class frm_Ringmerkere : public Registervindu {
    Q_OBJECT
public:
    explicit frm_Ringmerkere(QWidget *parent = nullptr);
};

}  // namespace tj
