// The About and Support windows of the built program, opened from its real
// tray menu, with the browser and the System Information tool replaced by
// stand-ins that record what they are asked to do.

#include "e2e/ProgramDriver.h"
#include "e2e/Recorders.h"

#include "support/TestDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* SupportClass = "frmSupport";
constexpr const char* SupportCaption = "Support Brimwick";
constexpr const char* HomePage = "https://www.brimwick.com";
constexpr const char* RecommendPage = "https://www.brimwick.com/recommend/";
constexpr const char* UnavailableText = "System Information Is Unavailable At This Time";
// These are the two places the program looks for the System Information tool: PATH names the exe
// itself, while MSINFO names a folder expected to hold MSINFO32.EXE.
constexpr const char* PathKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* FolderKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// Gives the screen position of the client area's top left corner, which the tests compare with the
// fixed place the window opens at.
POINT ClientCorner(HWND window)
{
    POINT p{0, 0};
    ClientToScreen(window, &p);
    return p;
}

// The client rectangle always starts at 0,0, so its right and bottom are the width and height.
SIZE ClientSize(HWND window)
{
    RECT r{};
    GetClientRect(window, &r);
    return {r.right, r.bottom};
}

// Counts top-level windows of the class on the whole desktop; a count of 1 shows that a command
// reused the open window rather than making a second.
size_t WindowsOfClass(const char* windowClass)
{
    size_t count = 0;
    for (HWND w = FindWindowExA(nullptr, nullptr, windowClass, nullptr); w; w = FindWindowExA(nullptr, w, windowClass, nullptr))
        ++count;
    return count;
}

// A point of the window's frame where the system answers `hit` (HTMINBUTTON, ...).
POINT FramePart(HWND window, LRESULT hit)
{
    // Probes the top 40 pixels of the window, row by row and each row from the right edge in steps
    // of 2, asking the window itself which part lies there; with no match the window's top left
    // corner is returned.
    RECT r{};
    GetWindowRect(window, &r);
    for (LONG y = r.top; y < r.top + 40; y += 2)
        for (LONG x = r.right - 1; x > r.left; x -= 2) {
            DWORD_PTR answer = HTNOWHERE;
            // The send is bounded, so a hung program fails the test instead of stalling it.
            SendMessageTimeoutA(window, WM_NCHITTEST, 0, MAKELPARAM(x, y), SMTO_NORMAL, WaitBoundMs, &answer);
            if (static_cast<LRESULT>(answer) == hit) return {x, y};
        }
    return {r.left, r.top};
}

std::string TempFolder()
{
    char temp[MAX_PATH] = {};
    GetTempPathA(sizeof temp, temp);
    std::string folder = temp;
    // GetTempPathA ends the path with a backslash; dropping it lets callers append their own
    // "\\name".
    return folder.substr(0, folder.size() - 1);
}

// An empty value deletes the registry value, so restoring a reading that found nothing removes
// what the test wrote.
void PutValue(const char* key, const char* name, const std::optional<RegValue>& value)
{
    if (value)
        WriteValue(HKEY_LOCAL_MACHINE, key, name, value->type, value->data);
    else
        DeleteValue(HKEY_LOCAL_MACHINE, key, name);
}

// A configured program, started with its icon in the notification area.
class AboutAndSupport : public ::testing::Test {
protected:
    // Stores the configured setting before the start; the assertion ends the test early when no
    // icon shows, since every test works through the tray menu.
    void SetUp() override
    {
        program.StoreSetting("default", "configured", "true");
        program.Start();
        ASSERT_TRUE(IconShown(program.TrayIcon()));
    }

    ProgramDriver program;
};

}  // namespace

TEST_F(AboutAndSupport, AboutOpensAtItsPlaceItsLinkOpensTheHomePageAndEscapeOrEnterCloseIt)
{
    BrowserRecorder browser;
    HWND about = program.ChooseFromTrayMenu(AboutItem, AboutClass, AboutCaption);
    ASSERT_TRUE(about);
    // The window opens at a fixed place and client size, in pixels.
    EXPECT_EQ(ClientCorner(about).x, 156);
    EXPECT_EQ(ClientCorner(about).y, 129);
    EXPECT_EQ(ClientSize(about).cx, 382);
    EXPECT_EQ(ClientSize(about).cy, 237);
    EXPECT_TRUE(controls::Find(about, "Static", "Duradarudo"));
    EXPECT_TRUE(controls::Find(about, "Static", "Version 2.0.0"));
    HWND ok = controls::Find(about, "Button", "OK");
    // The focus can move after the window is visible, so the check pumps until it settles.
    EXPECT_TRUE(PumpUntil([&] { return controls::FocusOf(about) == ok; })) << "OK has not the focus";
    EXPECT_TRUE(GetWindowLongA(ok, GWL_STYLE) & BS_DEFPUSHBUTTON);

    // Two clicks on the link, apart so that they are no double click.
    HWND link = controls::Find(about, "Static", "www.brimwick.com");
    ASSERT_TRUE(link);
    RECT r{};
    GetWindowRect(link, &r);
    // Click 1 lands 50 pixels right of the link's left edge and click 2 at 90; each is waited for
    // until the recorder holds that many openings.
    for (size_t clicks = 1; clicks <= 2; ++clicks) {
        mouse::ClickAt({r.left + 10 + 40 * static_cast<LONG>(clicks), r.top + 6});
        EXPECT_TRUE(PumpUntil([&] { return browser.Opened().size() == clicks; }));
    }
    EXPECT_EQ(browser.Opened(), std::vector<std::string>(2, HomePage));

    // Moved, then About again: the one window stays where the user put it.
    SetWindowPos(about, nullptr, 500, 400, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    const POINT moved = ClientCorner(about);
    // Choosing About again returns the same handle and leaves the moved window where it is.
    EXPECT_EQ(program.ChooseFromTrayMenu(AboutItem, AboutClass, AboutCaption), about);
    EXPECT_EQ(ClientCorner(about).x, moved.x);
    EXPECT_EQ(WindowsOfClass(AboutClass), 1u);

    // Escape closes it; opened again it is back at its place, and Enter closes it.
    PressChord(0, VK_ESCAPE);
    ASSERT_TRUE(program.WaitUntilGone(about));
    about = program.ChooseFromTrayMenu(AboutItem, AboutClass, AboutCaption);
    ASSERT_TRUE(about);
    // Closed and reopened, the window is back at its first place rather than where it was moved.
    EXPECT_EQ(ClientCorner(about).x, 156);
    EXPECT_EQ(ClientCorner(about).y, 129);
    PressChord(0, VK_RETURN);
    EXPECT_TRUE(program.WaitUntilGone(about));
}

// The real start of a path with blanks; the other roads to the message are the
// in-process tests' part.
TEST_F(AboutAndSupport, SystemInfoStartsTheToolFoundWholeOrSaysItIsUnavailable)
{
    // The machine's own values are read first so the end of the test can put them back.
    const std::optional<RegValue> savedPath = ReadValue(HKEY_LOCAL_MACHINE, PathKey, "PATH");
    const std::optional<RegValue> savedFolder = ReadValue(HKEY_LOCAL_MACHINE, FolderKey, "MSINFO");
    const std::string folder = TempFolder() + "\\Sys Info tool";
    ToolStandIn tool(folder + "\\MSINFO32.EXE");
    // Where a path split at its first blank would lead.
    ToolStandIn split(TempFolder() + "\\Sys.exe");

    HWND about = program.ChooseFromTrayMenu(AboutItem, AboutClass, AboutCaption);
    ASSERT_TRUE(about);
    HWND sysInfo = controls::Find(about, "Button", "&System Info...");
    ASSERT_TRUE(sysInfo);

    // REG_SZ data is written with its terminating NUL.
    const RegValue pathValue{REG_SZ, tool.Path() + '\0'};
    const RegValue folderValue{REG_SZ, folder + '\0'};
    // Each road sets both values, one of them or neither, and says whether the tool must start.
    const struct {
        const char* what;
        std::optional<RegValue> path, folder;
        bool started;
    } roads[] = {
        {"PATH names the tool", pathValue, std::nullopt, true},
        {"the folder holds the tool", std::nullopt, folderValue, true},
        {"neither value", std::nullopt, std::nullopt, false},
    };
    size_t starts = 0;
    for (const auto& road : roads) {
        SCOPED_TRACE(road.what);
        PutValue(PathKey, "PATH", road.path);
        PutValue(FolderKey, "MSINFO", road.folder);
        // Click waits for the handler; a handler that shows a modal box would not return until the
        // box is answered, so that road posts the click instead and answers the box.
        if (road.started) {
            controls::Click(sysInfo);
            ++starts;
            EXPECT_TRUE(PumpUntil([&] { return tool.Starts().size() == starts; })) << "the tool did not start";
        } else {
            controls::ClickAndGoOn(sysInfo);
            auto boxes = program.WaitForMessageBoxes(1);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].caption, ProgramTitle);
            EXPECT_EQ(boxes[0].text, UnavailableText);
            program.Answer(boxes[0]);
        }
        // Whatever the road, the About window stays open.
        EXPECT_TRUE(IsWindowVisible(about));
    }
    // Both starts got the tool's path in quotes, and nothing ever reached the split path.
    EXPECT_EQ(tool.Starts(), std::vector<std::string>(2, Quoted(tool.Path())));
    EXPECT_TRUE(split.Starts().empty());
    PutValue(PathKey, "PATH", savedPath);
    PutValue(FolderKey, "MSINFO", savedFolder);
}

TEST_F(AboutAndSupport, SupportOpensOnceAndEachClickOpensTheRecommendPage)
{
    BrowserRecorder browser;
    HWND support = program.ChooseFromTrayMenu(SupportItem, SupportClass, SupportCaption);
    ASSERT_TRUE(support);
    EXPECT_EQ(ClientSize(support).cx, 515);
    EXPECT_EQ(ClientSize(support).cy, 277);
    HWND button = controls::Find(support, "Button", "Click here");
    EXPECT_TRUE(PumpUntil([&] { return controls::FocusOf(support) == button; })) << "Click here has not the focus";

    controls::Click(button);
    EXPECT_TRUE(PumpUntil([&] { return browser.Opened().size() == 1; }));
    controls::Click(button);
    EXPECT_TRUE(PumpUntil([&] { return browser.Opened().size() == 2; }));
    EXPECT_EQ(browser.Opened(), std::vector<std::string>(2, RecommendPage));

    // A second choice from the menu gives back the open window, and it stays the only one.
    EXPECT_EQ(program.ChooseFromTrayMenu(SupportItem, SupportClass, SupportCaption), support);
    EXPECT_EQ(WindowsOfClass(SupportClass), 1u);
}

TEST_F(AboutAndSupport, AMinimisedSupportWindowComesBackOnItsCommandAsItWas)
{
    HWND support = program.ChooseFromTrayMenu(SupportItem, SupportClass, SupportCaption);
    ASSERT_TRUE(support);
    // Clicks the real minimise button of the frame, found by hit testing.
    mouse::ClickAt(FramePart(support, HTMINBUTTON));
    ASSERT_TRUE(PumpUntil([&] { return IsIconic(support) != FALSE; })) << "the minimise button did not take";
    EXPECT_EQ(program.ChooseFromTrayMenu(SupportItem, SupportClass, SupportCaption), support);
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(support) && GetForegroundWindow() == support; }));
    EXPECT_FALSE(IsZoomed(support));

    // Maximised before it was minimised, the window must come back maximised when chosen again.
    SendMessageTimeoutA(support, WM_SYSCOMMAND, SC_MAXIMIZE, 0, SMTO_NORMAL, WaitBoundMs, nullptr);
    SendMessageTimeoutA(support, WM_SYSCOMMAND, SC_MINIMIZE, 0, SMTO_NORMAL, WaitBoundMs, nullptr);
    ASSERT_TRUE(IsIconic(support));
    program.ChooseFromTrayMenu(SupportItem, SupportClass, SupportCaption);
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(support) && IsZoomed(support); })) << "not maximised again";
}
