/*
 * Drives the real desktop for tests: a message pump with a deadline, keyboard chords and mouse
 * clicks through SendInput, and a probe of whether a hotkey chord is taken. Each input routine
 * builds its whole sequence first and sends it in a single SendInput call, so the events of one
 * chord or click arrive together.
 */
#include "support/TestDesktop.h"

#include "platform/Form.h"

#include <vector>

// The queue is drained before each check, so a condition that a dispatched message makes true is
// seen at once. When time is up the condition is checked one last time.
bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) forms::ProcessMessage(msg);
        if (condition()) return true;
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps.
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= timeoutMs) return condition();
        // Sleeps at most 50 ms, or less when less time remains, and wakes early on any new input.
        // For example, with a bound of 5000 and 4980 ms gone, it waits 20.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, timeoutMs - elapsed < 50 ? timeoutMs - elapsed : 50,
                                  QS_ALLINPUT);
    }
}

// Presses Ctrl, Alt and Shift in that order, then the key, and releases them in reverse, so the
// key goes up while its modifiers are still down.
void PressChord(UINT modifiers, UINT virtualKey)
{
    std::vector<WORD> keys;
    if (modifiers & MOD_CONTROL) keys.push_back(VK_CONTROL);
    if (modifiers & MOD_ALT) keys.push_back(VK_MENU);
    if (modifiers & MOD_SHIFT) keys.push_back(VK_SHIFT);
    keys.push_back(static_cast<WORD>(virtualKey));

    std::vector<INPUT> inputs;
    auto key = [&](WORD vk, DWORD flags) {
        INPUT in{};
        in.type = INPUT_KEYBOARD;
        in.ki.wVk = vk;
        in.ki.wScan = static_cast<WORD>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC));
        in.ki.dwFlags = flags;
        inputs.push_back(in);
    };
    for (WORD vk : keys) key(vk, 0);
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) key(*it, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void ClickAt(POINT at, bool right, int clicks)
{
    // Absolute positions count in 65536ths of the screen; rounded up, they
    // come back as the same pixel.
    const LONG width = GetSystemMetrics(SM_CXSCREEN), height = GetSystemMetrics(SM_CYSCREEN);
    // Example: on a 1920-pixel-wide screen, x = 400 gives (26214400 + 1919) / 1920 = 13654, where
    // truncation would give 13653.
    const LONG dx = (at.x * 65536 + width - 1) / width, dy = (at.y * 65536 + height - 1) / height;
    std::vector<INPUT> inputs;
    for (int i = 0; i < clicks; ++i)
        for (DWORD button : {right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN,
                             right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP}) {
            INPUT in{};
            in.type = INPUT_MOUSE;
            in.mi.dx = dx;
            in.mi.dy = dy;
            in.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | button;
            inputs.push_back(in);
        }
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

// A registration without a window fails when the chord is taken. A successful probe is undone at
// once and reports the chord as free. Any failure, whatever its cause, counts as held.
bool ChordIsHeld(UINT modifiers, UINT virtualKey)
{
    constexpr int ProbeId = 0xBEEF;
    if (RegisterHotKey(nullptr, ProbeId, modifiers, virtualKey)) {
        UnregisterHotKey(nullptr, ProbeId);
        return false;
    }
    return true;
}
