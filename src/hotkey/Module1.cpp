/*
 * Turns the stored Ctrl, Alt, Shift and Key settings into a modifier mask and virtual-key code,
 * and registers that chord as the window's lock hotkey. The window is then subclassed so that
 * WM_HOTKEY reaches the hotkey form. StoredHotkeyChord builds the chord through ModifierIsOn,
 * VirtualKeyOf and ChordOf. RegisterChord is the only place that registers, and it unregisters
 * first. HookWindow should run before the first registration, and UnhookWindow after the last one
 * is dropped.
 */
#include "hotkey/Module1.h"

#include "hotkey/SettingsLayout.h"
#include "hotkey/frmHotKeys.h"
#include "platform/Conversions.h"
#include "platform/RuntimeError.h"

namespace Module1 {

WNDPROC PrevWindowProc = nullptr;
HWND HookedWindow = nullptr;

bool ModifierIsOn(std::string_view text)
{
    const double value = forms::Val(text);
    if (!forms::FitsInt32(value)) return true;
    return forms::CLng(value) != 0;
}

UINT VirtualKeyOf(std::string_view text)
{
    if (text.empty()) return 0;
    const char first = text.front();
    if (IsDBCSLeadByte(static_cast<BYTE>(first))) return 0;
    char upper[2] = {first, '\0'};
    CharUpperBuffA(upper, 1);  // the ANSI code page's own upper case
    // Letters and digits have virtual-key codes equal to their upper-case ANSI codes, so "l" gives
    // 'L', 0x4C.
    return static_cast<BYTE>(upper[0]);
}

HotkeyChord ChordOf(bool ctrl, bool alt, bool shift, std::string_view key)
{
    UINT modifiers = 0;
    if (ctrl) modifiers |= MOD_CONTROL;
    if (alt) modifiers |= MOD_ALT;
    if (shift) modifiers |= MOD_SHIFT;
    return {modifiers, VirtualKeyOf(key)};
}

HotkeyChord StoredHotkeyChord()
{
    const bool ctrl = ModifierIsOn(settings::Read(settings::Ctrl));
    const bool alt = ModifierIsOn(settings::Read(settings::Alt));
    const bool shift = ModifierIsOn(settings::Read(settings::Shift));
    return ChordOf(ctrl, alt, shift, settings::Read(settings::Key));
}

std::string ChordName(HotkeyChord chord)
{
    struct Modifier {
        UINT bit;
        const char* name;
    };
    static constexpr Modifier Modifiers[] = {{MOD_CONTROL, "Ctrl"}, {MOD_ALT, "Alt"}, {MOD_SHIFT, "Shift"}};
    std::string name;
    for (const Modifier& m : Modifiers)
        if (chord.modifiers & m.bit) name += std::string(m.name) + "+";
    return name + static_cast<char>(chord.virtualKey);
}

namespace {

// The old registration goes first, whatever the chord, so a refused one
// leaves the window without any hotkey. False only when the system refused.
bool RegisterChord(HWND hwnd, HotkeyChord chord)
{
    UnregisterHotKey(hwnd, LockHotkeyId);
    // With no modifier or no key, nothing is registered, and this still counts as success. For
    // example, Key "L" with all three modifiers off leaves the window with no hotkey.
    if (chord.modifiers == 0 || chord.virtualKey == 0) return true;
    return RegisterHotKey(hwnd, LockHotkeyId, chord.modifiers, chord.virtualKey) != FALSE;
}

}  // namespace

void ApplyHotkeySettings(HWND hwnd) { RegisterChord(hwnd, StoredHotkeyChord()); }

bool TryHotkeyChord(HWND hwnd, HotkeyChord chord)
{
    if (RegisterChord(hwnd, chord)) return true;
    // The refused attempt has already dropped the old registration, so the stored chord is
    // registered again.
    ApplyHotkeySettings(hwnd);
    return false;
}

void HookWindow(HWND hwnd)
{
    HookedWindow = hwnd;
    PrevWindowProc = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&HotkeyWindowProc)));
}

void UnhookWindow()
{
    // Without this guard, a second unhook would install a null window procedure.
    if (!PrevWindowProc) return;
    SetWindowLongPtrA(HookedWindow, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(PrevWindowProc));
    PrevWindowProc = nullptr;
}

LRESULT CALLBACK HotkeyWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The press runs through RunEntryPoint, as Form::WindowProc runs its handlers.
    if (message == WM_HOTKEY && wParam == static_cast<WPARAM>(LockHotkeyId))
        forms::RunEntryPoint([] { frmHotKeys.HotkeyPressed(LockHotkeyId); });
    // Every message, the hotkey included, still goes to the form's own procedure.
    return CallWindowProcA(PrevWindowProc, hwnd, message, wParam, lParam);
}

}  // namespace Module1
