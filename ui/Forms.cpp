/*
 * Defines the three window pointers, each null until assigned.
 */
#include "ui/Forms.h"

namespace velomat {

TFrmMain* FrmMain = nullptr;
TFrmVisitePhone* FrmVisitePhone = nullptr;
TAboutBox* AboutBox = nullptr;

} // namespace velomat
