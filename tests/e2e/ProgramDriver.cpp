/*
 * Works a copy of the built program from another process, through its windows, its registry values
 * and the real mouse and keyboard. The constructor copies the exe into a temp folder and forgets
 * the settings and Run value of its name. Start launches it, waits for the hidden hotkey window to
 * answer, then takes as the tray icon the icon window that was not there before. Menu commands
 * right-click that icon once the program has left any earlier menu, then wait for a popup menu
 * that tracks the mouse. Most waits pump this thread's messages until their condition holds or
 * their bound runs out.
 */
#include "e2e/ProgramDriver.h"

#include "platform/App.h"
#include "platform/Conversions.h"
#include "platform/SettingsStore.h"
#include "support/BuiltProgram.h"
#include "support/TestDesktop.h"

#include <algorithm>
#include <stdexcept>

namespace {

// These are the window classes of Wine's stand-alone notification area and of each icon inside it.
constexpr const char* StandaloneTrayClass = "__winex11_standalone_tray";
constexpr const char* TrayIconClass = "__winex11_tray_icon";
// Away from the top left, where the program's windows open and would cover it.
constexpr POINT StandaloneTrayPlace{900, 700};

// The temp path already ends with a backslash, so the name is appended directly; an existing
// folder is kept and reused.
std::wstring TestFolder(const std::wstring& name)
{
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    std::wstring folder = temp + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// Taken apart as the program does, so that names in a double-byte code page
// stay whole.
std::string BaseName(const std::string& fileName) { return forms::App::SplitPath(fileName).baseName; }

std::string ClassOf(HWND hwnd)
{
    char cls[256] = {};
    GetClassNameA(hwnd, cls, sizeof cls);
    return cls;
}

// A message sent to another thread is handled only when that thread pumps
// messages, so the reply means the program has come back to a message loop.
bool Answers(HWND window, DWORD timeoutMs)
{
    // A timeout or a failure returns 0, which reads as no answer.
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_NORMAL, timeoutMs, &result) != 0;
}

// Collects the visible icon windows of every stand-alone tray; a hidden icon is left out, so it
// counts as gone.
std::vector<HWND> TrayIconWindows()
{
    std::vector<HWND> icons;
    for (HWND tray = FindWindowExA(nullptr, nullptr, StandaloneTrayClass, nullptr); tray;
         tray = FindWindowExA(nullptr, tray, StandaloneTrayClass, nullptr))
        for (HWND icon = FindWindowExA(tray, nullptr, TrayIconClass, nullptr); icon;
             icon = FindWindowExA(tray, icon, TrayIconClass, nullptr))
            if (IsWindowVisible(icon)) icons.push_back(icon);
    return icons;
}

void MoveStandaloneTray()
{
    if (HWND tray = FindWindowA(StandaloneTrayClass, nullptr))
        SetWindowPos(tray, nullptr, StandaloneTrayPlace.x, StandaloneTrayPlace.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

ProgramDriver::ProgramDriver(const std::string& fileName, const std::wstring& folderName)
    : folder_(TestFolder(folderName)), exePath_(folder_ + L"\\" + forms::AnsiToWide(fileName)), appName_(BaseName(fileName))
{
    // A failed copy throws with the Win32 error code, so the test stops before anything is
    // started.
    if (!CopyFileW(forms::AnsiToWide(BuiltProgramPath()).c_str(), exePath_.c_str(), FALSE))
        throw std::runtime_error("cannot copy the program to " + ExePath() + ": error " +
                                 std::to_string(GetLastError()));
    // Clears what an earlier run of the same name may have left behind.
    ForgetEverything();
}

ProgramDriver::~ProgramDriver()
{
    // The process ends first, since a running exe cannot be deleted.
    Kill();
    ForgetEverything();
    DeleteFileW(exePath_.c_str());
    RemoveDirectoryW(folder_.c_str());  // once the last copy is gone
}

void ProgramDriver::ForgetEverything() const
{
    ForgetSettings(appName_);
    DeleteValue(HKEY_CURRENT_USER, RunKey, appName_.c_str());
}

void ProgramDriver::Start()
{
    process_.reset();  // a copy still running would hold the chord
    // The list is taken before the launch, so the program's icon is the one absent from it.
    const std::vector<HWND> iconsBefore = TrayIconWindows();
    process_ = std::make_unique<ChildProcess>(exePath_, folder_);
    HWND hotkeyWindow = WaitForWindow(HotkeyWindowClass, HotkeyWindowCaption);
    if (!hotkeyWindow) throw std::runtime_error("the program showed no hotkey window");
    // Its start-up runs before the program's first message loop.
    if (!Answers(hotkeyWindow, WaitBoundMs)) throw std::runtime_error("the program does not answer");
    WaitForNewTrayIcon(iconsBefore);
}

// The notification area shows a new icon in its own time.
bool ProgramDriver::WaitForNewTrayIcon(const std::vector<HWND>& iconsBefore)
{
    // Cleared first, so a failed wait leaves null; when several icons are new, the last one found
    // wins.
    trayIcon_ = nullptr;
    PumpUntil([&] {
        for (HWND icon : TrayIconWindows())
            if (std::find(iconsBefore.begin(), iconsBefore.end(), icon) == iconsBefore.end()) trayIcon_ = icon;
        return trayIcon_ != nullptr;
    }, WaitBoundMs);
    // Runs after every wait, so the tray sits at 900,700 once the icon has shown.
    MoveStandaloneTray();
    return trayIcon_ != nullptr;
}

bool ProgramDriver::WaitForTrayIconBack()
{
    // First waits for the old icon to go; with an empty list, every shown icon then counts as new.
    return PumpUntil([&] { return !IconShown(trayIcon_); }) && WaitForNewTrayIcon({});
}

void ProgramDriver::ChooseExit() const
{
    HWND menu = OpenTrayMenu();
    if (!menu) return;
    RECT r{};
    GetWindowRect(menu, &r);
    // The click lands 20 pixels in from the left and 8 above the bottom, on the last row of the
    // menu, which is Exit.
    mouse::ClickAt({r.left + 20, r.bottom - 8});
}

HWND ProgramDriver::ChooseFromTrayMenu(int item, const std::string& windowClass, const std::string& caption) const
{
    if (!OpenTrayMenu()) return nullptr;
    // Item 2 means two presses of Down, reaching About after Help; 4 passes Settings to reach
    // Support.
    for (int i = 0; i < item; ++i) PressChord(0, VK_DOWN);
    PressChord(0, VK_RETURN);
    HWND window = WaitForWindow(windowClass, caption);
    // Null when the window never appears or never becomes visible within the bound.
    return window && PumpUntil([&] { return IsWindowVisible(window) != FALSE; }) ? window : nullptr;
}

void ProgramDriver::Kill() { process_.reset(); }

bool ProgramDriver::IsRunning() const
{
    // A zero wait only polls: WAIT_TIMEOUT means the process has not yet ended.
    return process_ && WaitForSingleObject(process_->Handle(), 0) == WAIT_TIMEOUT;
}

bool ProgramDriver::WaitForExit(DWORD timeoutMs) const { return process_ && process_->WaitForExit(timeoutMs); }

// The menu takes the mouse only once its loop runs, which shows as the
// thread's capture in menu mode; a click before that would go past it.
bool TracksMenu(HWND menu)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(menu, nullptr), &info) && (info.flags & GUI_INMENUMODE) &&
           info.hwndCapture;
}

// A right click while an earlier menu still tracks the mouse would go to that
// menu, not to the icon: the click waits until the program has left it.
HWND ProgramDriver::OpenTrayMenu() const
{
    PumpUntil([&] {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        // Waits for the program's thread to be out of menu mode with no capture; without a process
        // the condition never holds, and the wait runs to its bound.
        return process_ && GetGUIThreadInfo(process_->ThreadId(), &info) && !(info.flags & GUI_INMENUMODE) &&
               !info.hwndCapture;
    });
    mouse::Click(trayIcon_, true);
    return WaitForPopupMenu();
}

HWND ProgramDriver::WaitForPopupMenu(DWORD timeoutMs) const
{
    HWND menu = nullptr;
    PumpUntil([&] {
        // Only visible popup menus of the program that already track the mouse count; when several
        // match, the last one found is returned.
        for (HWND candidate : process_ ? WindowsOf(process_->Id(), PopupMenuClass) : std::vector<HWND>{})
            if (IsWindowVisible(candidate) && TracksMenu(candidate)) menu = candidate;
        return menu != nullptr;
    }, timeoutMs);
    return menu;
}

HWND ProgramDriver::WaitForWindow(const std::string& className, const std::string& caption, DWORD timeoutMs) const
{
    return process_ ? WaitForWindowOf(process_->Id(), className, caption, timeoutMs) : nullptr;
}

bool ProgramDriver::HasWindow(const std::string& className, const std::string& caption) const
{
    return process_ && !WindowsOf(process_->Id(), className, caption).empty();
}

bool ProgramDriver::WaitUntilGone(HWND window, DWORD timeoutMs) const
{
    return PumpUntil([&] { return !IsWindow(window); }, timeoutMs);
}

std::vector<MessageBoxSeen> ProgramDriver::MessageBoxes() const
{
    std::vector<MessageBoxSeen> boxes;
    if (!process_) return boxes;
    // Every window of the dialog class #32770 counts, each taken with its caption and its message
    // text.
    for (HWND box : WindowsOf(process_->Id(), "#32770"))
        boxes.push_back({box, TextOf(box), MessageBoxText(box)});
    return boxes;
}

std::vector<MessageBoxSeen> ProgramDriver::WaitForMessageBoxes(size_t count, DWORD timeoutMs) const
{
    std::vector<MessageBoxSeen> boxes;
    PumpUntil([&] {
        // The boxes are read again on each pass, so those returned are the ones open at the last
        // check.
        boxes = MessageBoxes();
        return boxes.size() >= count;
    }, timeoutMs);
    return boxes;
}

bool ProgramDriver::Answer(const MessageBoxSeen& box) const
{
    // A box without an OK button is left open and reported as false.
    HWND ok = GetDlgItem(box.hwnd, IDOK);
    if (!ok) return false;
    // The click is posted, so this thread is free to wait for the box to close.
    controls::ClickAndGoOn(ok);
    return WaitUntilGone(box.hwnd);
}

std::optional<std::string> ProgramDriver::Setting(const std::string& section, const std::string& key) const
{
    return StoredSetting(appName_, section, key);
}

void ProgramDriver::StoreSetting(const std::string& section, const std::string& key, const std::string& text) const
{
    ::StoreSetting(appName_, section, key, text);
}

bool ProgramDriver::HasAnySetting() const
{
    HKEY key = nullptr;
    // Only the key's existence is checked, so an empty key still counts.
    const std::string path = std::string(forms::SettingsRoot) + "\\" + appName_;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

std::optional<RegValue> ProgramDriver::RunValue() const
{
    return ReadValue(HKEY_CURRENT_USER, RunKey, appName_.c_str());
}

// --- controls ---------------------------------------------------------------

namespace controls {

namespace {

// Points at Find's arguments and lives only for one enumeration; found stays null when nothing
// matches.
struct ChildSearch {
    const std::string* className;
    const std::string* caption;
    HWND found;
};

BOOL CALLBACK MatchChild(HWND hwnd, LPARAM param)
{
    auto& s = *reinterpret_cast<ChildSearch*>(param);
    // Returning TRUE goes on to the next window; an empty caption matches any text.
    if (ClassOf(hwnd) != *s.className) return TRUE;
    if (!s.caption->empty() && TextOf(hwnd) != *s.caption) return TRUE;
    s.found = hwnd;
    // FALSE ends the enumeration at the first match.
    return FALSE;
}

}  // namespace

HWND Find(HWND parent, const std::string& className, const std::string& caption)
{
    ChildSearch s{&className, &caption, nullptr};
    EnumChildWindows(parent, MatchChild, reinterpret_cast<LPARAM>(&s));
    return s.found;
}

bool IsChecked(HWND button)
{
    DWORD_PTR state = 0;
    SendMessageTimeoutA(button, BM_GETCHECK, 0, 0, SMTO_NORMAL, WaitBoundMs, &state);
    // True only for BST_CHECKED; an indeterminate box reads as false.
    return state == BST_CHECKED;
}

void Click(HWND button)
{
    DWORD_PTR result = 0;
    // The send is bounded, so this returns once the program has handled the click or the wait has
    // run out.
    SendMessageTimeoutA(button, BM_CLICK, 0, 0, SMTO_NORMAL, WaitBoundMs, &result);
}

void ClickAndGoOn(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

HWND FocusOf(HWND window)
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    // The focus belongs to a thread, not a window, so it is read through the window's thread.
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndFocus;
}

void SetText(HWND control, const std::string& text)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()), SMTO_NORMAL, WaitBoundMs,
                        &result);
}

// The system carries the item's text back from the other process, as it does
// for WM_GETTEXT; the buffer is sized by the item's length first.
std::vector<std::string> ComboItems(HWND combo)
{
    auto send = [combo](UINT message, WPARAM wParam, LPARAM lParam) {
        DWORD_PTR result = static_cast<DWORD_PTR>(CB_ERR);
        SendMessageTimeoutA(combo, message, wParam, lParam, SMTO_NORMAL, WaitBoundMs, &result);
        return static_cast<LRESULT>(result);
    };
    std::vector<std::string> items;
    // A negative count such as CB_ERR skips the loop and gives no items.
    const LRESULT count = send(CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        const LRESULT length = send(CB_GETLBTEXTLEN, i, 0);
        if (length < 0) break;
        // One more character for the NUL that CB_GETLBTEXT writes after the text.
        std::string item(static_cast<size_t>(length) + 1, '\0');
        const LRESULT copied = send(CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(item.data()));
        // Cut to the copied length, which drops the NUL; a negative result leaves an empty item.
        item.resize(static_cast<size_t>(std::max<LRESULT>(copied, 0)));
        items.push_back(item);
    }
    return items;
}

}  // namespace controls

namespace mouse {

namespace {

POINT Middle(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

void ClickAt(POINT at, bool right) { ::ClickAt(at, right); }

void Click(HWND window, bool right) { ::ClickAt(Middle(window), right); }

void DoubleClick(HWND window) { ::ClickAt(Middle(window), false, 2); }

}  // namespace mouse

// A handle that was destroyed or hidden counts as not shown, and so does null.
bool IconShown(HWND icon) { return icon && IsWindow(icon) && IsWindowVisible(icon); }

bool WaitForChordHeld(UINT modifiers, UINT virtualKey, DWORD timeoutMs)
{
    // Pumps until the chord reads as held, or until the bound runs out.
    return PumpUntil([&] { return ChordIsHeld(modifiers, virtualKey); }, timeoutMs);
}

bool WaitForChordFree(UINT modifiers, UINT virtualKey, DWORD timeoutMs)
{
    return PumpUntil([&] { return !ChordIsHeld(modifiers, virtualKey); }, timeoutMs);
}
