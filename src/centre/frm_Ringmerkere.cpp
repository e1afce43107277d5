/*
 * Opens the shared Registervindu on Register::Ringmerkere, adding nothing else.
 */
#include "centre/frm_Ringmerkere.h"

namespace tj {

frm_Ringmerkere::frm_Ringmerkere(QWidget *parent) : Registervindu(Register::Ringmerkere, parent) {}

}  // namespace tj
