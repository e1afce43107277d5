/*
 * Fixes the register to Sentraler; Registervindu supplies all other behaviour.
 */
#include "centre/frm_Sentraler.h"

namespace tj {

frm_Sentraler::frm_Sentraler(QWidget *parent) : Registervindu(Register::Sentraler, parent) {}

}  // namespace tj
