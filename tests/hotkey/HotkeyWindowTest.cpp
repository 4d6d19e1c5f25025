/*
 * Unit tests for the hidden hotkey window and Module1. Touching frmHotKeys.hWnd() loads the
 * window, which registers the lock chord under Module1::LockHotkeyId and puts
 * Module1::HotkeyWindowProc in front of the window's own procedure, keeping that procedure in
 * PrevWindowProc and the window in HookedWindow. The tests drive this through ApplyHotkeySettings
 * with stored settings, through real chord presses against a fake LockWorkStation, and by sending
 * messages straight to a window of the test's own. The fixture starts each test with no settings,
 * the form unloaded and Ctrl+Alt+L free, and unloads the form afterwards.
 */
#include "hotkey/Module1.h"
#include "hotkey/SettingsLayout.h"
#include "hotkey/frmHotKeys.h"
#include "platform/App.h"
#include "support/ImportPatch.h"
#include "support/MessageBoxWatcher.h"
#include "support/TestDesktop.h"
#include "support/TestRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr UINT CtrlAlt = MOD_CONTROL | MOD_ALT;
constexpr UINT KeyL = 'L';

// ProcOf reads the procedure now in force, which may be the hook; ClassProcOf reads the one the
// window class was registered with, that is, the window's own procedure before any hook.
WNDPROC ProcOf(HWND hwnd) { return reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hwnd, GWLP_WNDPROC)); }
WNDPROC ClassProcOf(HWND hwnd) { return reinterpret_cast<WNDPROC>(GetClassLongPtrA(hwnd, GCLP_WNDPROC)); }

// Whether the window had the lock hotkey registered; it no longer has it after.
bool TakeLockHotkey(HWND hwnd) { return UnregisterHotKey(hwnd, Module1::LockHotkeyId) != FALSE; }

// Writes under the executable's name, the same store that ForgetSettings clears in the fixture, so
// nothing stored here outlives the test.
void Store(const settings::Entry& entry, const std::string& text)
{
    StoreSetting(forms::App::EXEName(), std::string(entry.section), std::string(entry.key), text);
}

class HotkeyWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ForgetSettings(forms::App::EXEName());
        ASSERT_FALSE(frmHotKeys.IsLoaded());
        // ChordIsHeld only tells whether anyone holds the chord, so a leftover holder would let
        // the held checks pass without this window.
        ASSERT_FALSE(ChordIsHeld(CtrlAlt, KeyL)) << "another window already holds Ctrl+Alt+L";
    }
    void TearDown() override
    {
        frmHotKeys.Unload();
        ForgetSettings(forms::App::EXEName());
    }
};

// A chord registered on the thread, not on a window, as another program would hold it.
class ThreadHotkey {
public:
    // A null window sends the chord's WM_HOTKEY to the thread's queue. held_ records whether the
    // registration worked, and the destructor frees the chord only in that case.
    ThreadHotkey(UINT modifiers, UINT key) : held_(RegisterHotKey(nullptr, Id, modifiers, key) != FALSE) {}
    ~ThreadHotkey() { if (held_) UnregisterHotKey(nullptr, Id); }
    bool Held() const { return held_; }

private:
    static constexpr int Id = 0x7001;
    bool held_;
};

}  // namespace

// --- Registration -------------------------------------------------------------

TEST_F(HotkeyWindow, LoadingWithNothingStoredHoldsControlAltL)
{
    HWND hwnd = frmHotKeys.hWnd();
    EXPECT_TRUE(ChordIsHeld(CtrlAlt, KeyL));
    EXPECT_FALSE(ChordIsHeld(CtrlAlt | MOD_SHIFT, KeyL));  // exactly these modifiers
    EXPECT_TRUE(TakeLockHotkey(hwnd));                     // under the lock id, on this window
    EXPECT_FALSE(frmHotKeys.Visible());
}

TEST_F(HotkeyWindow, SettingsWithoutAChordDropTheOneBefore)
{
    struct Row {
        const char* what;
        std::vector<std::pair<settings::Entry, std::string>> stored;
    };
    // Two ways to store no usable chord: every modifier set to 0, or an empty key.
    const Row rows[] = {
        {"no modifier", {{settings::Ctrl, "0"}, {settings::Alt, "0"}, {settings::Shift, "0"}}},
        {"empty key", {{settings::Key, ""}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the defaults and first holds Ctrl+Alt+L, so that the second apply
        // has a chord to drop.
        ForgetSettings(forms::App::EXEName());
        HWND hwnd = frmHotKeys.hWnd();
        Module1::ApplyHotkeySettings(hwnd);
        ASSERT_TRUE(ChordIsHeld(CtrlAlt, KeyL));

        for (const auto& [entry, text] : row.stored) Store(entry, text);
        Module1::ApplyHotkeySettings(hwnd);
        EXPECT_FALSE(ChordIsHeld(CtrlAlt, KeyL));
        // False shows that nothing at all is left under the lock id on this window, not just that
        // Ctrl+Alt+L is free.
        EXPECT_FALSE(TakeLockHotkey(hwnd));
    }
}

TEST_F(HotkeyWindow, ApplyingNewSettingsReplacesTheChordUnregisteringTheOldOneFirst)
{
    HWND hwnd = frmHotKeys.hWnd();
    Store(settings::Shift, "1");
    Store(settings::Key, "7");
    {
        HotkeyCallRecorder calls;
        Module1::ApplyHotkeySettings(hwnd);
        // Ctrl and Alt keep their defaults and Shift is stored as 1, so the modifiers are MOD_ALT
        // 1 + MOD_CONTROL 2 + MOD_SHIFT 4 = 7, and the key "7" is character code 55. The
        // unregister comes before the register.
        EXPECT_EQ(calls.Calls(), (std::vector<std::string>{"Unregister 1", "Register 1 7 55"}));
    }
    EXPECT_FALSE(ChordIsHeld(CtrlAlt, KeyL));
    EXPECT_TRUE(ChordIsHeld(CtrlAlt | MOD_SHIFT, '7'));
}

TEST_F(HotkeyWindow, ChordHeldElsewhereIsRefusedSilently)
{
    ThreadHotkey other(CtrlAlt, KeyL);
    ASSERT_TRUE(other.Held());
    MessageBoxWatcher boxes;

    HWND hwnd = nullptr;
    // A failed registration must neither throw nor show a box, and the window is still hooked, so
    // a later apply can still work.
    EXPECT_NO_THROW(hwnd = frmHotKeys.hWnd());
    EXPECT_TRUE(boxes.Boxes().empty());
    EXPECT_FALSE(TakeLockHotkey(hwnd));
    EXPECT_EQ(ProcOf(hwnd), &Module1::HotkeyWindowProc);  // hooked all the same
}

// --- A press of the chord -------------------------------------------------------

TEST_F(HotkeyWindow, PressStartsTheLockSilently)
{
    // TRUE makes each faked lock call succeed, and the fake counts the calls.
    FakeLockWorkStation lock(TRUE);
    MessageBoxWatcher boxes;
    frmHotKeys.hWnd();

    PressChord(CtrlAlt, KeyL);
    EXPECT_TRUE(PumpUntil([&] { return lock.Calls() >= 1; }));
    EXPECT_EQ(lock.Calls(), 1);
    EXPECT_TRUE(boxes.Boxes().empty());
}

TEST_F(HotkeyWindow, RefusedLockWarnsWithAnExclamationBox)
{
    FakeLockWorkStation lock(FALSE);
    MessageBoxWatcher boxes;
    frmHotKeys.hWnd();

    PressChord(CtrlAlt, KeyL);
    ASSERT_TRUE(PumpUntil([&] { return !boxes.Boxes().empty(); }));
    const SeenBox& box = boxes.Boxes().front();
    EXPECT_EQ(box.caption, "Duradarudo");
    EXPECT_EQ(box.text, "Failed to lock workstation.");
    ASSERT_NE(box.icon, nullptr);
    EXPECT_EQ(box.icon, LoadIcon(nullptr, IDI_EXCLAMATION));  // the shared system icon
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(box.hwnd); }));
    EXPECT_EQ(lock.Calls(), 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

TEST_F(HotkeyWindow, PressesWhileTheWarningIsOpenStillTryTheLock)
{
    FakeLockWorkStation lock(FALSE);
    // The callback runs while the warning is still open, so these three presses come in nested
    // inside the first one's box: 1 + 3 = 4 lock calls.
    MessageBoxWatcher boxes([](const SeenBox& box) {
        for (int i = 0; i < 3; ++i) frmHotKeys.HotkeyPressed(Module1::LockHotkeyId);
        MessageBoxWatcher::Answer(box);
    });
    frmHotKeys.HotkeyPressed(Module1::LockHotkeyId);
    EXPECT_EQ(lock.Calls(), 4);
}

TEST_F(HotkeyWindow, HotkeyPressedActsOnlyOnTheLockId)
{
    FakeLockWorkStation lock(FALSE);
    MessageBoxWatcher boxes;
    // Zero, a negative id, other small ids and the system snapshot ids all fall outside the lock
    // id.
    for (int32_t id : {0, 2, -1, IDHOT_SNAPDESKTOP, IDHOT_SNAPWINDOW}) frmHotKeys.HotkeyPressed(id);
    EXPECT_EQ(lock.Calls(), 0);
    EXPECT_TRUE(boxes.Boxes().empty());

    frmHotKeys.HotkeyPressed(Module1::LockHotkeyId);
    EXPECT_EQ(lock.Calls(), 1);
    EXPECT_EQ(boxes.Boxes().size(), 1u);
}

// --- The hook ----------------------------------------------------------------------

TEST_F(HotkeyWindow, LoadingPutsTheHookInFrontOfTheWindowsOwnProcedure)
{
    HWND hwnd = frmHotKeys.hWnd();
    EXPECT_EQ(ProcOf(hwnd), &Module1::HotkeyWindowProc);
    // The saved previous procedure is the class procedure, so the hook wraps the window's own
    // procedure and not some other hook.
    EXPECT_EQ(Module1::PrevWindowProc, ClassProcOf(hwnd));
    EXPECT_EQ(Module1::HookedWindow, hwnd);
    // What the window answers is what its own procedure answers.
    const LRESULT length = SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0);
    EXPECT_EQ(length, CallWindowProcA(Module1::PrevWindowProc, hwnd, WM_GETTEXTLENGTH, 0, 0));
    // Five characters: the caption "Form1".
    EXPECT_EQ(length, LRESULT{5});  // "Form1"
}

namespace {

// A window procedure whose every answer is its own, and which remembers what it saw.
struct Seen {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// A global, because the window procedure has no other place to report to; each row clears it.
std::vector<Seen> seenByPrevious;

LRESULT AnswerOf(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Mixes all three arguments into a result that no stock procedure would give. For example,
    // WM_GETTEXTLENGTH (0x0E) with zero arguments gives 0x51000000 ^ 0xE00 = 0x51000E00, so a
    // matching result can only have come from this procedure, passed on unchanged.
    return static_cast<LRESULT>(0x51000000u ^ (message << 8) ^ wParam ^ (static_cast<UINT>(lParam) << 4));
}

LRESULT CALLBACK RecordingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Only the messages under test are recorded and answered. The rest go to DefWindowProcA, so
    // creation and destruction work and leave the record alone.
    if (message >= WM_USER || message == WM_HOTKEY || message == WM_GETTEXTLENGTH) {
        seenByPrevious.push_back({message, wParam, lParam});
        return AnswerOf(message, wParam, lParam);
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// A window of the test's own, hooked for the life of the object.
class HookedTestWindow {
public:
    HookedTestWindow()
    {
        WNDCLASSA wc{};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "HotkeyHookProbe";
        RegisterClassA(&wc);
        hwnd_ = CreateWindowExA(0, wc.lpszClassName, "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                                wc.hInstance, nullptr);
        // After this, each message sent to hwnd_ passes through HotkeyWindowProc before it reaches
        // RecordingProc.
        Module1::HookWindow(hwnd_);
    }
    ~HookedTestWindow()
    {
        // Unhooks before destroying, so the window never goes while it still holds the hook.
        Module1::UnhookWindow();
        DestroyWindow(hwnd_);
    }
    HWND hWnd() const { return hwnd_; }

private:
    HWND hwnd_;
};

}  // namespace

TEST_F(HotkeyWindow, EveryMessageReturnsWhatThePreviousProcedureReturns)
{
    FakeLockWorkStation lock(TRUE);
    HookedTestWindow window;
    // Confirms that the hook saved this window's procedure, not the one from a window hooked
    // earlier.
    ASSERT_EQ(Module1::PrevWindowProc, &RecordingProc);

    struct Row {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        int locks;  // lock calls the message causes
    };
    // Only the lock id's WM_HOTKEY calls the lock, and even that message still reaches the
    // previous procedure. The lParam of -5 checks that negative values pass through.
    const Row rows[] = {
        {WM_GETTEXTLENGTH, 0, 0, 0},
        {WM_USER + 7, 0x1234, -5, 0},
        {WM_HOTKEY, Module1::LockHotkeyId, MAKELPARAM(CtrlAlt, KeyL), 1},
        {WM_HOTKEY, 2, MAKELPARAM(CtrlAlt, KeyL), 0},
        {WM_HOTKEY, static_cast<WPARAM>(IDHOT_SNAPDESKTOP), 0, 0},
        {WM_HOTKEY, static_cast<WPARAM>(IDHOT_SNAPWINDOW), MAKELPARAM(MOD_ALT, VK_SNAPSHOT), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "message " << row.message << " wParam " << row.wParam);
        seenByPrevious.clear();
        const int locksBefore = lock.Calls();
        const LRESULT result = SendMessageA(window.hWnd(), row.message, row.wParam, row.lParam);
        EXPECT_EQ(result, AnswerOf(row.message, row.wParam, row.lParam));
        // Exactly one record: the hook passes each message on once, neither swallowing it nor
        // doubling it.
        ASSERT_EQ(seenByPrevious.size(), 1u);
        EXPECT_EQ(seenByPrevious[0].message, row.message);
        EXPECT_EQ(seenByPrevious[0].wParam, row.wParam);
        EXPECT_EQ(seenByPrevious[0].lParam, row.lParam);
        EXPECT_EQ(lock.Calls() - locksBefore, row.locks);
    }
}

TEST_F(HotkeyWindow, UnhookingWithoutAHookLeavesEveryWindowAlone)
{
    HWND stale;
    {
        // Hooking and unhooking clears PrevWindowProc but leaves HookedWindow naming a window that
        // is destroyed at the end of this scope.
        HookedTestWindow window;  // hooks, then unhooks: HookedWindow stays behind
        stale = window.hWnd();
    }
    ASSERT_EQ(Module1::PrevWindowProc, nullptr);
    ASSERT_EQ(Module1::HookedWindow, stale);

    HWND hwnd = frmHotKeys.hWnd();
    Module1::UnhookWindow();
    Module1::UnhookWindow();
    // The first call restores the window; the second finds no hook and does nothing.
    EXPECT_EQ(ProcOf(hwnd), ClassProcOf(hwnd));
    EXPECT_EQ(Module1::PrevWindowProc, nullptr);

    // With no hook recorded, UnhookWindow must leave even HotkeyWindowProc in place and not touch
    // the window.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Module1::HotkeyWindowProc));
    Module1::UnhookWindow();
    EXPECT_EQ(ProcOf(hwnd), &Module1::HotkeyWindowProc);
    // Put the window's own procedure back, so that the unload finds it as it left it.
    SetWindowLongPtrA(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ClassProcOf(hwnd)));
}

namespace {

struct AtDestroy {
    HWND window = nullptr;
    bool seen = false;
    WNDPROC proc = nullptr;
    // chordHeld and hookRecorded start out true, the opposite of what the test expects, so they
    // pass only if WatchDestroy overwrote them.
    bool chordHeld = true;
    bool hookRecorded = true;
};
AtDestroy atDestroy;

LRESULT CALLBACK WatchDestroy(int code, WPARAM wParam, LPARAM lParam)
{
    // HCBT_DESTROYWND arrives before the window is destroyed, so this catches the state the unload
    // leaves at that moment.
    if (code == HCBT_DESTROYWND && reinterpret_cast<HWND>(wParam) == atDestroy.window) {
        atDestroy.seen = true;
        atDestroy.proc = ProcOf(atDestroy.window);
        atDestroy.chordHeld = ChordIsHeld(CtrlAlt, KeyL);
        atDestroy.hookRecorded = Module1::PrevWindowProc != nullptr;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

TEST_F(HotkeyWindow, UnloadFreesTheChordAndRestoresTheProcedureBeforeTheWindowGoes)
{
    HWND hwnd = frmHotKeys.hWnd();
    const WNDPROC own = ClassProcOf(hwnd);
    ASSERT_TRUE(ChordIsHeld(CtrlAlt, KeyL));

    // Names the window to watch and resets every other field to its default.
    atDestroy = AtDestroy{hwnd};
    HHOOK hook = SetWindowsHookExA(WH_CBT, WatchDestroy, nullptr, GetCurrentThreadId());
    frmHotKeys.Unload();
    UnhookWindowsHookEx(hook);

    ASSERT_TRUE(atDestroy.seen);
    EXPECT_EQ(atDestroy.proc, own);
    EXPECT_FALSE(atDestroy.chordHeld);
    EXPECT_FALSE(atDestroy.hookRecorded);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_FALSE(ChordIsHeld(CtrlAlt, KeyL));
}

TEST_F(HotkeyWindow, TouchingTheWindowAfterAnUnloadHooksAndRegistersAgain)
{
    FakeLockWorkStation lock(TRUE);
    frmHotKeys.hWnd();
    frmHotKeys.Unload();
    ASSERT_FALSE(ChordIsHeld(CtrlAlt, KeyL));

    // A fresh hWnd() after the unload must hook and register again, and a real press must reach
    // the lock once.
    HWND hwnd = frmHotKeys.hWnd();
    EXPECT_EQ(ProcOf(hwnd), &Module1::HotkeyWindowProc);
    EXPECT_EQ(Module1::HookedWindow, hwnd);

    PressChord(CtrlAlt, KeyL);
    EXPECT_TRUE(PumpUntil([&] { return lock.Calls() >= 1; }));
    EXPECT_EQ(lock.Calls(), 1);
}
