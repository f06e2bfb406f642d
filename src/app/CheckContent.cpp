/*
 * Loads the shipped content and turns the problems found into an exit code or a start-up verdict.
 * Both functions begin with game::CheckShippedContent; the full check then loads the arena
 * backdrops into the same result and prints everything, while the start-up check prints just the
 * first problem.
 */
#include "app/CheckContent.h"

#include <string>

#include "app/ArenaLooks.h"
#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/content/ShippedContent.h"

namespace app {

int RunCheckContent(std::ostream& out, std::ostream& err) {
    out << "checking content in " << engine::Resources::Root() << "\n";
    game::ContentCheck check = game::CheckShippedContent();
    // The arena backdrops are the window's own content.
    const ArenaLooks arenas = ArenaLooks::Load(check.errors);
    check.summary.push_back("arenas: " + std::to_string(arenas.arenas.size()) + " arena backdrops");
    for (const std::string& line : check.summary) out << "  " << line << "\n";
    for (const std::string& message : check.errors) err << "error: " << message << "\n";
    if (!check.Ok()) {
        out << "content check failed: " << check.errors.size() << " problem(s)\n";
        return 1;
    }
    out << "content is sound\n";
    return 0;
}

bool ContentSoundAtStartUp(std::ostream& err) {
    // The readers log every problem as they go; start-up shows the first and says how to see all.
    engine::Log::SetEcho(false);
    const game::ContentCheck check = game::CheckShippedContent();
    // Echo goes back on before either return below, so it is on again whatever the check found.
    engine::Log::SetEcho(true);
    if (check.Ok()) return true;
    err << "clashborn: cannot start, the content in " << engine::Resources::Root()
        << " is broken: " << check.errors.front() << "\n";
    // The first error is already told, so 4 errors give "3 more" and a single one ends the report.
    if (check.errors.size() > 1)
        err << "clashborn: " << check.errors.size() - 1
            << " more problem(s); 'clashborn --headless --check-content' lists them all\n";
    return false;
}

}  // namespace app
