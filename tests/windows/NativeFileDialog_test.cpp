// The save and open dialogs on Windows are Windows's own: answered here through the dialog's own
// controls, found by their standard control ids, as a person would fill them in.
#include "WindowTest.h"

#include "shell/FileDialog.h"

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

// The standard file dialog's file type list, and its file name box: a combo box on Windows, a plain
// box in Wine's dialog.
constexpr int kFileType = 1136;
constexpr int kFileNameCombo = 1148;
constexpr int kFileNameBox = 1152;

std::wstring textOf(HWND window)
{
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return text;
}

// The visible dialog box of this process with the given title and, if asked, the given button.
HWND findDialog(const std::wstring& title, int button = 0)
{
    struct Search {
        const std::wstring& title;
        int button;
        HWND found = nullptr;
    } search{title, button};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& s = *reinterpret_cast<Search*>(data);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t kind[64] = {};
            GetClassNameW(window, kind, 64);
            if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring(kind) == L"#32770"
                && (s.title.empty() || textOf(window) == s.title) && (!s.button || GetDlgItem(window, s.button))) {
                s.found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND fileName(HWND dialog)
{
    HWND combo = GetDlgItem(dialog, kFileNameCombo);
    return combo ? combo : GetDlgItem(dialog, kFileNameBox);
}

void press(HWND dialog, int button)
{
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// A person at the dialogs: each step waits for its dialog box (up to 20 s), then acts on it, on a thread of
// its own, since the dialog runs its own message loop until it is answered.
class NativeFileDialog : public WindowTest {
protected:
    struct Step {
        std::wstring title;
        int button;
        std::function<void(HWND)> act;
    };

    void whenShown(std::vector<Step> steps)
    {
        person = std::thread([this, steps = std::move(steps)] {
            for (const Step& step : steps) {
                HWND dialog = nullptr;
                for (int i = 0; i < 400 && !dialog; ++i) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                    dialog = findDialog(step.title, step.button);
                }
                if (!dialog)
                    return;
                step.act(dialog);
                ++answered;
            }
        });
    }

    void TearDown() override
    {
        if (person.joinable())
            person.join();
        WindowTest::TearDown();
    }

    // Waits for the person to finish; the number of steps that found their dialog box.
    int steps()
    {
        person.join();
        return answered.exchange(0);
    }

    static Step typeNameAndSave(const std::wstring& title, const QString& path, std::wstring* shownName = nullptr,
                                std::wstring* fileType = nullptr)
    {
        return {title, IDOK, [=](HWND dialog) {
                    if (shownName)
                        *shownName = textOf(fileName(dialog));
                    if (fileType)
                        *fileType = textOf(GetDlgItem(dialog, kFileType));
                    SetWindowTextW(fileName(dialog), path.toStdWString().c_str());
                    press(dialog, IDOK);
                }};
    }

    std::thread person;
    std::atomic<int> answered = 0;
};

// The name comes back as typed, except that Windows's dialog gives a name typed without an extension
// the extension of the file type chosen, as every Windows program's save dialog does.
TEST_F(NativeFileDialog, SaveReturnsTheTypedName)
{
    struct Case {
        const char* typed;
        QStringList filters;
        const char* chosen;
    };
    const QStringList scripts = {QStringLiteral("Map Scripts (*.gsc)"), QStringLiteral("All Files (*)")};
    // clang-format off
    const Case cases[] = {
        {"mp_new", {}, "mp_new"},
        {"mp_new.gsc", {}, "mp_new.gsc"},
        {"mp_new", {QStringLiteral("Arena Files (*.arena)")}, "mp_new.arena"},
        {"mp_new.arena", {QStringLiteral("Arena Files (*.arena)")}, "mp_new.arena"},
        {"mp_harbor", scripts, "mp_harbor.gsc"},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.filters.join(QLatin1Char(' ')).toStdString());
        const QString typed = QDir::toNativeSeparators(scratch.filePath(QString::fromLatin1(c.typed)));
        std::wstring fileType;
        whenShown({typeNameAndSave(L"Arena CFG", typed, nullptr, &fileType)});
        const QString chosen = shell::FileDialog::save(nullptr, QStringLiteral("Arena CFG"), c.filters);
        EXPECT_EQ(steps(), 1) << "the dialog titled Arena CFG was shown";
        EXPECT_EQ(chosen, scratch.filePath(QString::fromLatin1(c.chosen)));
        if (!c.filters.isEmpty()) {
            EXPECT_EQ(QString::fromStdWString(fileType), c.filters.front());
        }
    }
}

TEST_F(NativeFileDialog, SaveAsksBeforeReplacingAnExistingFile)
{
    const QString path = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(path, "old");
    const std::wstring title = L"Tavrik COD, COD2 Gaming Tools";
    whenShown(
        {typeNameAndSave(title, QDir::toNativeSeparators(path)), {{}, IDYES, [](HWND box) { press(box, IDYES); }}});
    EXPECT_EQ(shell::FileDialog::save(nullptr, QString::fromStdWString(title)), path);
    EXPECT_EQ(steps(), 2) << "asked before replacing";
}

// The window's own file needs no question: the window asks itself where the file changed since.
TEST_F(NativeFileDialog, SaveReplacesTheWindowsOwnFileWithoutAQuestion)
{
    const QString own = scratch.filePath(QStringLiteral("mp_harbor.gsc"));
    writeFile(own, "mine");
    const std::wstring title = L"Tavrik COD, COD2 Gaming Tools";
    whenShown({typeNameAndSave(title, QDir::toNativeSeparators(own))});
    EXPECT_EQ(
        shell::FileDialog::save(nullptr, QString::fromStdWString(title), {}, own, shell::FileDialog::Kind::Script, own),
        own);
    EXPECT_EQ(steps(), 1);
}

TEST_F(NativeFileDialog, SaveShowsTheSuggestedName)
{
    std::wstring shown;
    const QString path = QDir::toNativeSeparators(scratch.filePath(QStringLiteral("mp_toujane.arena")));
    whenShown({typeNameAndSave(L"Arena CFG", path, &shown)});
    shell::FileDialog::save(nullptr, QStringLiteral("Arena CFG"), {QStringLiteral("Arena Files (*.arena)")},
                            QStringLiteral("mp_toujane.arena"));
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(QString::fromStdWString(shown), QStringLiteral("mp_toujane.arena"));
}

TEST_F(NativeFileDialog, OpenPicksAnExistingFile)
{
    const QString path = scratch.filePath(QStringLiteral("mp_old.gsc"));
    writeFile(path, "old");
    std::wstring fileType;
    whenShown({typeNameAndSave(L"Open", QDir::toNativeSeparators(path), nullptr, &fileType)});
    EXPECT_EQ(shell::FileDialog::open(nullptr, QStringLiteral("Open"),
                                      {QStringLiteral("Map Scripts (*.gsc)"), QStringLiteral("All Files (*)")}),
              path);
    EXPECT_EQ(steps(), 1);
    EXPECT_EQ(QString::fromStdWString(fileType), QStringLiteral("Map Scripts (*.gsc)")) << "the first filter is chosen";
}

TEST_F(NativeFileDialog, CancelGivesNoPath)
{
    whenShown({{L"Arena CFG", IDCANCEL, [](HWND dialog) { press(dialog, IDCANCEL); }}});
    EXPECT_TRUE(shell::FileDialog::save(nullptr, QStringLiteral("Arena CFG")).isEmpty());
    EXPECT_EQ(steps(), 1);
}

} // namespace
