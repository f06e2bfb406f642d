/*
 * Provides process-wide services to the game: the data folder, pause and focus notifications,
 * opening a web page and a quit flag. The changeable state sits in one State object behind
 * Shared(), built on first use and accessed without a lock. Pause and focus listeners live in two
 * separate lists, which the Notify calls run through. OpenURL checks the text first, then passes
 * an argument vector to the installed launcher or, without one, to SpawnDetached.
 */
#include "engine/platform/Application.h"

#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"

extern char** environ;

namespace engine {
namespace {

// Tokens count up from 1 and are not reused after a removal. Each list counts for itself, so a
// pause token can equal a focus token and must go back to the list it came from.
template <class Signature>
struct Listeners {
    Application::ListenerToken next = 1;
    std::vector<std::pair<Application::ListenerToken, std::function<Signature>>> entries;

    Application::ListenerToken Add(std::function<Signature> listener) {
        entries.emplace_back(next, std::move(listener));
        return next++;
    }
    void Remove(Application::ListenerToken token) {
        // An unknown or already removed token matches nothing and is ignored.
        std::erase_if(entries, [token](const auto& entry) { return entry.first == token; });
    }
    void Notify(bool value) {
        // A copy, so listeners that add or remove listeners do not disturb this round.
        const auto round = entries;
        for (const auto& entry : round) entry.second(value);
    }
};

struct State {
    Listeners<void(bool)> pause;
    Listeners<void(bool)> focus;
    Application::Launcher launcher;
    std::string createdFolder;
    bool quit = false;
};

State& Shared() {
    static State state;
    return state;
}

// An unset variable and an empty one look the same to callers.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HomeFolder() {
    if (std::string home = Env("HOME"); !home.empty()) return home;
    // Used when HOME is unset or empty; the returned string copies pw_dir out of storage that
    // getpwuid may reuse.
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return user->pw_dir;
    }
    return ".";
}

// A lone "/" survives: "/a//" becomes "/a", while "/" stays as it is.
std::string WithoutTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// Needs at least one argument, since argv[0] names the program. The pointers in args refer to the
// strings in argv, and the list must end in a null pointer.
bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH and returns the error number instead of setting errno, hence
    // strerror(error).
    const int error = ::posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        Log::Error("cannot start " + argv[0] + ": " + std::strerror(error));
        return false;
    }
    // Reaped in the background so the opener never lingers as a zombie.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return true;
}

bool IsWebAddress(const std::string& url) {
    for (const char* scheme : {"http://", "https://"}) {
        const size_t length = std::strlen(scheme);
        if (url.size() > length && ::strncasecmp(url.c_str(), scheme, length) == 0) return true;
    }
    return false;
}

bool HasControlOrSpace(const std::string& url) {
    for (const char c : url) {
        // Plain char may be signed; without the cast a UTF-8 byte such as 0xC3 could be negative
        // and count as a control character.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7f) return true;
    }
    return false;
}

}  // namespace

std::string Application::DataFolder() {
    std::string folder = Env("CLASHBORN_DATA_DIR");
    if (folder.empty()) {
        const std::string xdg = Env("XDG_DATA_HOME");
        folder = (!xdg.empty() && xdg.front() == '/' ? xdg : HomeFolder() + "/.local/share") + "/clashborn";
    }
    folder = WithoutTrailingSeparators(std::move(folder));
    // Only a success is recorded, so a folder that could not be made is tried again on the next
    // call.
    if (Shared().createdFolder != folder && FileSystem::MakeDirectories(folder))
        Shared().createdFolder = folder;
    return folder;
}

std::string Application::persistentDataPath() {
    return DataFolder() + "/save";
}

std::string Application::identifier() {
    return "com.clashborn.game";
}

Application::ListenerToken Application::AddPauseListener(std::function<void(bool)> listener) {
    return Shared().pause.Add(std::move(listener));
}
void Application::RemovePauseListener(ListenerToken token) {
    Shared().pause.Remove(token);
}
Application::ListenerToken Application::AddFocusListener(std::function<void(bool)> listener) {
    return Shared().focus.Add(std::move(listener));
}
void Application::RemoveFocusListener(ListenerToken token) {
    Shared().focus.Remove(token);
}
void Application::NotifyPause(bool paused) {
    Shared().pause.Notify(paused);
}
void Application::NotifyFocus(bool focused) {
    Shared().focus.Notify(focused);
}

bool Application::OpenURL(const std::string& url) {
    if (!IsWebAddress(url) || HasControlOrSpace(url)) {
        Log::Warning("OpenURL refused '" + Log::Excerpt(url, 200) +
                     "': only http:// and https:// addresses without spaces open");
        return false;
    }
    const std::vector<std::string> argv = {"xdg-open", url};
    return Shared().launcher ? Shared().launcher(argv) : SpawnDetached(argv);
}

void Application::SetLauncherForTests(Launcher launcher) {
    Shared().launcher = std::move(launcher);
}

void Application::RequestQuit() {
    Shared().quit = true;
}

bool Application::quitRequested() {
    return Shared().quit;
}

void Application::ResetForTests() {
    // Token counting restarts at 1, so a token from before the reset may name a new listener
    // afterwards.
    Shared() = State{};
}

}  // namespace engine
