#include "platform/MessageLoop.h"

#include "platform/App.h"
#include "platform/Form.h"
#include "platform/OwnedHandle.h"
#include "platform/RuntimeError.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {

BOOL UnhookHandle(HHOOK hook) { return UnhookWindowsHookEx(hook); }
using OwnedHook = OwnedHandle<HHOOK, &UnhookHandle>;

// Set while dialog navigation handles a message: IsDialogMessage offers each
// message to the thread's message filter first, which must not navigate again.
bool navigating = false;

// Tab, Enter, Escape and Alt+letter for the form that a keyboard message is
// for; returns whether dialog navigation took the message.
bool NavigateForm(MSG& msg)
{
    HWND root = msg.hwnd ? GetAncestor(msg.hwnd, GA_ROOT) : nullptr;
    if (navigating || !root || !FormOfWindow(root)) return false;
    navigating = true;
    const bool taken = IsDialogMessageA(root, &msg) != FALSE;
    navigating = false;
    return taken;
}

// A message box's loop knows only its own box, but hands every message to the
// thread's message filter before its own navigation: there a form opened
// while the box is open gets its keys, as it does in the program's loop.
LRESULT CALLBACK FormNavigationFilter(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == MSGF_DIALOGBOX && NavigateForm(*reinterpret_cast<MSG*>(lParam))) return TRUE;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

int MsgBox(std::string_view prompt, UINT style)
{
    // A box opened by a key that navigation is handling (Enter on OK) runs a
    // loop of its own, whose messages navigation has not seen yet.
    const bool outerNavigating = std::exchange(navigating, false);
    const OwnedHook filter(SetWindowsHookExA(WH_MSGFILTER, FormNavigationFilter, nullptr, GetCurrentThreadId()));
    const int answer = MessageBoxA(nullptr, std::string(prompt).c_str(), App::Title, style | MB_TASKMODAL);
    navigating = outerNavigating;
    return answer;
}

bool AnyFormLoaded()
{
    return std::any_of(AllForms().begin(), AllForms().end(), [](const Form* f) { return f->IsLoaded(); });
}

void RunMessageLoop()
{
    MSG msg;
    while (AnyFormLoaded()) {
        if (GetMessageA(&msg, nullptr, 0, 0) <= 0) return;
        ProcessMessage(msg);
    }
}

void ProcessMessage(MSG& msg)
{
    if (NavigateForm(msg)) return;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
}

void End()
{
    for (Form* form : AllForms())
        if (form->IsLoaded()) form->DestroyWindowOnly();
    ExitProcess(0);
}

void RaiseOverflow() { throw RuntimeError(ErrOverflow, "Overflow"); }
void RaiseInvalidCall() { throw RuntimeError(ErrInvalidCall, "Invalid procedure call or argument"); }
void RaiseFileNotFound() { throw RuntimeError(ErrFileNotFound, "File not found"); }

void ReportUnhandledError(const std::exception& error)
{
    std::string text;
    if (auto* runtime = dynamic_cast<const RuntimeError*>(&error))
        text = "Run-time error '" + std::to_string(runtime->Number()) + "':\n\n" + runtime->Description();
    else
        text = std::string("Run-time error:\n\n") + error.what();
    MsgBox(text, MB_OK | MB_ICONERROR);
    End();
}

}  // namespace forms
