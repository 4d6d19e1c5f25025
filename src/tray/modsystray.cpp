/*
 * Passes the single shared tray record to Shell_NotifyIconA for every change.
 */
#include "tray/modsystray.h"

namespace modsystray {

NotifyIconData TrayIconData{};

bool NotifyTray(DWORD message)
{
    return Shell_NotifyIconA(message, reinterpret_cast<NOTIFYICONDATAA*>(&TrayIconData)) != FALSE;
}

}  // namespace modsystray
