/*
 * Swaps entries of the test executable's import address table for recording or faking functions,
 * and puts them back when the owning object goes. FindImportSlot walks the import descriptors to
 * the named DLL, then that DLL's name thunks in step with its address slots, and WriteSlot lifts
 * the page protection around a single pointer write. Each fake class holds one or two ImportPatch
 * members, so its slot is rewritten on construction and restored on destruction. The replacement
 * functions keep their state in file-scope globals, which each fake's constructor clears and its
 * Calls() returns, so a second live object of one kind shares the first one's records.
 */
#include "support/ImportPatch.h"

#include <stdexcept>
#include <string>

namespace {

// Matches the DLL name without regard to case and the function name exactly, and returns the
// address of the slot the program calls through. Throws runtime_error naming both when no import
// matches, before anything is written.
void** FindImportSlot(const char* dll, const char* function)
{
    auto* base = reinterpret_cast<BYTE*>(GetModuleHandleA(nullptr));
    auto* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    auto* desc = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress);
    for (; desc->Name; ++desc) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + desc->Name), dll) != 0) continue;
        // OriginalFirstThunk and FirstThunk are parallel arrays, so the i-th name belongs to the
        // i-th slot, and both pointers must advance together.
        auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->OriginalFirstThunk);
        auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + desc->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            // An import by ordinal carries no name to compare, so it is passed over.
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (lstrcmpA(reinterpret_cast<const char*>(byName->Name), function) == 0)
                return reinterpret_cast<void**>(&slots->u1.Function);
        }
    }
    throw std::runtime_error(std::string("no import of ") + function + " from " + dll);
}

void WriteSlot(void** slot, const void* value)
{
    DWORD old;
    // The slot's page is made writable only for this one write; its previous protection is saved
    // and restored afterwards.
    VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old);
    *slot = const_cast<void*>(value);
    VirtualProtect(slot, sizeof *slot, old, &old);
}

// State of the LockWorkStation fake: the answer it gives and how often it was called, both set by
// FakeLockWorkStation's constructor.
BOOL fakeLockResult = FALSE;
int fakeLockCalls = 0;

BOOL WINAPI FakeLock()
{
    ++fakeLockCalls;
    return fakeLockResult;
}

using NotifyIconFunction = BOOL(WINAPI*)(DWORD, PNOTIFYICONDATAA);
// The function the slot held before the recorder patched it, through which recorded calls reach
// the shell.
NotifyIconFunction realNotifyIcon = nullptr;
std::function<NotifyAnswer(DWORD)> onNotifyIcon;
std::vector<NotifyIconCall> notifyIconCalls;

// Real passes the call on and returns the shell's result. FailAfterPassingOn passes it on but
// records and returns FALSE. FailWithoutPassingOn never reaches the shell and returns FALSE. With
// no handler set, the answer is Real.
BOOL WINAPI RecordNotifyIcon(DWORD message, PNOTIFYICONDATAA data)
{
    const NotifyAnswer answer = onNotifyIcon ? onNotifyIcon(message) : NotifyAnswer::Real;
    const auto* bytes = reinterpret_cast<const BYTE*>(data);
    // The first cbSize bytes of the record are copied before the call, so a test sees the record
    // as it stood when sent, even if the program changes it later.
    NotifyIconCall call{message, data, std::vector<BYTE>(bytes, bytes + data->cbSize), FALSE};
    if (answer != NotifyAnswer::FailWithoutPassingOn) call.result = realNotifyIcon(message, data);
    if (answer != NotifyAnswer::Real) call.result = FALSE;
    notifyIconCalls.push_back(std::move(call));
    return notifyIconCalls.back().result;
}

std::vector<ShellExecuteCall> shellExecuteCalls;

HINSTANCE WINAPI RecordShellExecute(HWND hwnd, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                                    INT showCommand)
{
    // Null strings are stored as empty text, so the two flags are what tell a null parameters or
    // directory argument apart from an empty one.
    shellExecuteCalls.push_back({hwnd, operation ? operation : "", file ? file : "", parameters == nullptr,
                                 directory == nullptr, showCommand, directory ? directory : ""});
    return reinterpret_cast<HINSTANCE>(42);  // above 32: success
}

std::vector<CreateProcessCall> createProcessCalls;

BOOL WINAPI RecordCreateProcess(LPCSTR application, LPSTR commandLine, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES,
                                BOOL, DWORD, LPVOID, LPCSTR, LPSTARTUPINFOA startup, LPPROCESS_INFORMATION started)
{
    createProcessCalls.push_back({application ? application : "", commandLine ? commandLine : "",
                                  startup ? startup->dwFlags : 0, startup ? startup->wShowWindow : WORD{0}});
    // Only the application name decides the answer. A null name, a missing file or a directory
    // fails with ERROR_FILE_NOT_FOUND, so a call that passes only a command line always fails.
    const DWORD attributes = application ? GetFileAttributesA(application) : INVALID_FILE_ATTRIBUTES;
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    *started = {};  // no process, so no handles to close
    started->dwProcessId = 4242;
    return TRUE;
}

}  // namespace

// The original is read from the slot before it is overwritten, so the destructor can write it
// back.
ImportPatch::ImportPatch(const char* dll, const char* function, const void* replacement)
    : slot_(FindImportSlot(dll, function)), original_(*slot_)
{
    WriteSlot(slot_, replacement);
}

ImportPatch::~ImportPatch() { WriteSlot(slot_, original_); }

// The patch is a member initialised before the body runs, so the fake is in place before its
// answer is set and its count is zeroed.
FakeLockWorkStation::FakeLockWorkStation(BOOL result)
    : patch_("user32.dll", "LockWorkStation", reinterpret_cast<const void*>(&FakeLock))
{
    fakeLockResult = result;
    fakeLockCalls = 0;
}

FakeLockWorkStation::~FakeLockWorkStation() = default;

int FakeLockWorkStation::Calls() const { return fakeLockCalls; }

ShellNotifyIconRecorder::ShellNotifyIconRecorder()
    : patch_("shell32.dll", "Shell_NotifyIconA", reinterpret_cast<const void*>(&RecordNotifyIcon))
{
    // A second recorder would pass its calls on to the first, and that one to itself.
    if (patch_.Original() == reinterpret_cast<const void*>(&RecordNotifyIcon))
        throw std::logic_error("Shell_NotifyIconA is recorded already");
    // Calls that the recorder passes on, and PassOn, reach the function the slot held before the
    // patch.
    realNotifyIcon = reinterpret_cast<NotifyIconFunction>(patch_.Original());
    // Starts with no handler, so every call is passed on as Real, and with no calls recorded.
    Restart();
}

// Dropping the handler keeps a later call from running a lambda whose captured variables may be
// gone; the patch member then restores the slot.
ShellNotifyIconRecorder::~ShellNotifyIconRecorder() { onNotifyIcon = nullptr; }

void ShellNotifyIconRecorder::Restart(std::function<NotifyAnswer(DWORD)> onCall)
{
    onNotifyIcon = std::move(onCall);
    notifyIconCalls.clear();
}

const std::vector<NotifyIconCall>& ShellNotifyIconRecorder::Calls() const { return notifyIconCalls; }

// Calls the real function directly, so the call is not added to Calls() and onCall does not see
// it.
BOOL ShellNotifyIconRecorder::PassOn(DWORD message, const void* record) const
{
    return realNotifyIcon(message, const_cast<PNOTIFYICONDATAA>(static_cast<const NOTIFYICONDATAA*>(record)));
}

FakeShellExecute::FakeShellExecute()
    : patch_("shell32.dll", "ShellExecuteA", reinterpret_cast<const void*>(&RecordShellExecute))
{
    // Clears calls recorded by an earlier fake, since the list is shared by every object of this
    // kind.
    shellExecuteCalls.clear();
}

FakeShellExecute::~FakeShellExecute() = default;

const std::vector<ShellExecuteCall>& FakeShellExecute::Calls() const { return shellExecuteCalls; }

FakeCreateProcess::FakeCreateProcess()
    : patch_("kernel32.dll", "CreateProcessA", reinterpret_cast<const void*>(&RecordCreateProcess))
{
    createProcessCalls.clear();
}

FakeCreateProcess::~FakeCreateProcess() = default;

const std::vector<CreateProcessCall>& FakeCreateProcess::Calls() const { return createProcessCalls; }

namespace {

using RegisterHotKeyFunction = BOOL(WINAPI*)(HWND, int, UINT, UINT);
using UnregisterHotKeyFunction = BOOL(WINAPI*)(HWND, int);
RegisterHotKeyFunction realRegisterHotKey = nullptr;
UnregisterHotKeyFunction realUnregisterHotKey = nullptr;
std::vector<std::string> hotkeyCalls;

// Only calls made with a window are recorded. Calls with a null window, such as ChordIsHeld's
// probe, are passed on without a record.
BOOL WINAPI RecordRegisterHotKey(HWND hwnd, int id, UINT modifiers, UINT key)
{
    if (hwnd)
        hotkeyCalls.push_back("Register " + std::to_string(id) + " " + std::to_string(modifiers) + " " +
                              std::to_string(key));
    return realRegisterHotKey(hwnd, id, modifiers, key);
}

BOOL WINAPI RecordUnregisterHotKey(HWND hwnd, int id)
{
    if (hwnd) hotkeyCalls.push_back("Unregister " + std::to_string(id));
    return realUnregisterHotKey(hwnd, id);
}

}  // namespace

HotkeyCallRecorder::HotkeyCallRecorder()
    : register_("user32.dll", "RegisterHotKey", reinterpret_cast<const void*>(&RecordRegisterHotKey)),
      unregister_("user32.dll", "UnregisterHotKey", reinterpret_cast<const void*>(&RecordUnregisterHotKey))
{
    // Both originals are taken after both patches are in place, and every recorded call is still
    // passed on to them.
    realRegisterHotKey = reinterpret_cast<RegisterHotKeyFunction>(register_.Original());
    realUnregisterHotKey = reinterpret_cast<UnregisterHotKeyFunction>(unregister_.Original());
    hotkeyCalls.clear();
}

HotkeyCallRecorder::~HotkeyCallRecorder() = default;

const std::vector<std::string>& HotkeyCallRecorder::Calls() const { return hotkeyCalls; }
