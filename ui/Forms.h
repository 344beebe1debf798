#pragma once
// The program-wide references to the three windows, set by start-up in creation order.

namespace velomat {

class TFrmMain;
class TFrmVisitePhone;
class TAboutBox;

extern TFrmMain* FrmMain;
extern TFrmVisitePhone* FrmVisitePhone;
extern TAboutBox* AboutBox;

} // namespace velomat
