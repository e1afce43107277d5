#pragma once
// The register of groups.
#include "centre/ui/Registervindu.h"

namespace tj {

class frm_Merkingsgrupper : public Registervindu {
    Q_OBJECT
public:
    explicit frm_Merkingsgrupper(QWidget *parent = nullptr);
};

}  // namespace tj
