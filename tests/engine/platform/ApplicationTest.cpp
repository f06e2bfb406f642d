/*
 * Exercises the engine's application services against a throwaway folder: where the data folder
 * ends up, how save paths are built, how pause and focus listeners are called, and which addresses
 * are handed to the desktop opener. The fixture resets the shared Application state on both sides
 * of a test, so listeners and launchers set by one test stay out of the next. Environment
 * variables are changed through a helper that restores them when the fixture is destroyed. The
 * address test replaces the launcher with one that records its arguments, so no outside program is
 * started.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::Application;
using engine::Log;

// Sets or clears environment variables for one test and puts the old values back afterwards.
class Environment {
  public:
    void Set(const char* name, const char* value) {
        // Only the first change of a name records the old value. A second change, as in a loop
        // over cases, would otherwise save the test's own value and restore that.
        if (!saved_.contains(name)) {
            const char* old = std::getenv(name);
            // The value is copied because the pointer from getenv may stop being valid once setenv
            // or unsetenv runs. An empty optional means the variable was not set at all, so
            // restoring removes it.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~Environment() {
        for (const auto& [name, value] : saved_)
            value ? ::setenv(name.c_str(), value->c_str(), 1) : ::unsetenv(name.c_str());
    }

  private:
    std::map<std::string, std::optional<std::string>> saved_;
};

class ApplicationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Log::Clear();
        Application::ResetForTests();
    }
    void TearDown() override { Application::ResetForTests(); }

    // Members are destroyed in reverse order, so the environment is restored before the folder it
    // may point into is deleted.
    engine::testing::TempFolder folder;
    Environment environment;
};

TEST_F(ApplicationTest, DataFolderComesFromTheEnvironmentAndIsCreated) {
    struct Case {
        std::optional<std::string> dataDir;
        std::optional<std::string> xdgDataHome;
        std::string expected;
    };
    const std::string home = folder / "home";
    // Cases run from the strongest source to the weakest: the game's own variable, then
    // XDG_DATA_HOME, then a folder below HOME. The trailing slash of the override is dropped, and
    // a relative XDG path is passed over in favour of HOME.
    const Case cases[] = {
        {folder / "override/", folder / "xdg", folder / "override"},
        {std::nullopt, folder / "xdg", folder / "xdg/clashborn"},
        {"", folder / "xdg", folder / "xdg/clashborn"},
        {std::nullopt, "relative/xdg", home + "/.local/share/clashborn"},
        {std::nullopt, std::nullopt, home + "/.local/share/clashborn"},
    };
    environment.Set("HOME", home.c_str());
    for (const Case& c : cases) {
        environment.Set("CLASHBORN_DATA_DIR", c.dataDir ? c.dataDir->c_str() : nullptr);
        environment.Set("XDG_DATA_HOME", c.xdgDataHome ? c.xdgDataHome->c_str() : nullptr);
        EXPECT_EQ(Application::DataFolder(), c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(c.expected)) << c.expected;
    }
}

TEST_F(ApplicationTest, SaveFileNamedByAppendingLandsInsideTheDataFolder) {
    environment.Set("CLASHBORN_DATA_DIR", folder.Path().c_str());
    // The path already ends in the prefix "save", so callers append a name without a separator:
    // "Campaign Level.txt" becomes the file "saveCampaign Level.txt".
    const std::filesystem::path save = Application::persistentDataPath() + "Campaign Level.txt";
    EXPECT_EQ(save.parent_path().string(), Application::DataFolder());
    EXPECT_EQ(save.filename().string(), "saveCampaign Level.txt");
    EXPECT_EQ(Application::identifier(), "com.clashborn.game");
}

TEST_F(ApplicationTest, PauseAndFocusListenersHearInOrderUntilRemoved) {
    struct Channel {
        const char* name;
        Application::ListenerToken (*add)(std::function<void(bool)>);
        void (*remove)(Application::ListenerToken);
        void (*notify)(bool);
    };
    const Channel channels[] = {
        {"pause", Application::AddPauseListener, Application::RemovePauseListener, Application::NotifyPause},
        {"focus", Application::AddFocusListener, Application::RemoveFocusListener, Application::NotifyFocus},
    };
    for (const Channel& channel : channels) {
        std::string heard;
        const auto first = channel.add([&](bool value) { heard += value ? "A1" : "A0"; });
        // Declared before the lambda so that it can be captured by reference; the token is only
        // known after add returns, and the lambda reads it later, during notify.
        Application::ListenerToken second = 0;
        // The second listener removes itself on its first call; the third still hears that round.
        second = channel.add([&](bool value) {
            heard += value ? "B1" : "B0";
            channel.remove(second);
        });
        channel.add([&](bool value) { heard += value ? "C1" : "C0"; });
        // Round one gives A1B1C1 while B drops out; A is then removed, so round two adds only C0.
        channel.notify(true);
        channel.remove(first);
        channel.notify(false);
        EXPECT_EQ(heard, "A1B1C1C0") << channel.name;
    }
}

TEST_F(ApplicationTest, OpenUrlStartsTheOpenerOnlyForWebAddresses) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://clashborn.example/store?id=com.clashborn.game", true},
        {"HTTP://Example.com/", true},
        {"https://example.com/?q=$(id);rm${IFS}-rf`x`|y&z", true},  // no shell, so nothing to escape
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond line", false},
        {"", false},
    };
    std::vector<std::vector<std::string>> launched;
    Application::SetLauncherForTests([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    for (const Case& c : cases) {
        // The launcher appends and the log accumulates, so both are emptied to let each case see
        // its own effects only.
        launched.clear();
        Log::Clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.opens) << c.url;
        if (c.opens) {
            // The address must arrive unchanged as one argument, even with its scheme in capitals
            // or with shell characters in it.
            EXPECT_EQ(launched, (std::vector<std::vector<std::string>>{{"xdg-open", c.url}}));
        } else {
            EXPECT_TRUE(launched.empty()) << c.url;
            // This has to be an ASSERT, since the next line calls back() on the log lines, which
            // needs at least one.
            ASSERT_TRUE(Log::Contains("OpenURL refused")) << c.url;
            EXPECT_EQ(Log::Lines().back().find('\n'), std::string::npos) << "one log line";
        }
    }

    // An accepted address still yields false when the launcher reports that it could not start the
    // opener.
    Application::SetLauncherForTests([](const std::vector<std::string>&) { return false; });
    EXPECT_FALSE(Application::OpenURL("https://example.com/"));
}

}  // namespace
