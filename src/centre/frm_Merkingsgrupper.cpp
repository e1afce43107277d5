/*
 * Opens the shared Registervindu on Register::Grupper, adding nothing else.
 */
#include "centre/frm_Merkingsgrupper.h"

namespace tj {

frm_Merkingsgrupper::frm_Merkingsgrupper(QWidget *parent) : Registervindu(Register::Grupper, parent) {}

}  // namespace tj
