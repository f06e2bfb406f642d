/*
 * Cross-checks the skeletons, weapon skins and state machines that the configuration and the
 * levels combine. CheckFighterContent hands its input to one FighterNames, whose Run first fills
 * the engine caches on several threads, then asks for each file again on the calling thread and
 * collects the faults in a fixed order. Two maps keyed by path remember each skeleton and machine
 * already asked for, so a refused one is reported once however many fields name it. The weapon
 * skins each skeleton wears are gathered before the final pass, which compares skeleton with
 * machine and needs both maps filled. A fault is appended to the caller's ContentCheck and does
 * not stop the checks after it.
 */
#include "game/content/FighterContent.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "engine/animation/components/SkeletonDataCache.h"
#include "engine/animation/components/StateMachineAssetCache.h"
#include "engine/core/Log.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/Processors.h"
#include "engine/platform/Resources.h"
#include "game/content/ShippedContent.h"
#include "game/core/ContentReport.h"
#include "game/core/NameTables.h"
#include "game/core/TuningDatabase.h"

namespace game {
namespace {

// Sorting comes first because std::unique drops only neighbouring duplicates: b, a, b becomes a,
// b, b and then a, b. Without this, two threads could be given the same path at once.
std::vector<std::string> Distinct(std::vector<std::string> paths) {
    std::sort(paths.begin(), paths.end());
    paths.erase(std::unique(paths.begin(), paths.end()), paths.end());
    return paths;
}

std::string Quoted(const std::string& name) {
    return "'" + engine::Log::Excerpt(name, 80) + "'";
}

/// One skeleton file and the weapon skins (positions in the catalogue) it is dressed in.
struct Wearer {
    std::string path;
    // Null when the file was refused; Run then leaves this wearer out of the final pass.
    std::shared_ptr<const engine::SkeletonData> data;
    // A set, so a skin that many levels put on the same look is checked once.
    std::set<size_t> weapons;
};

/// Runs `read(i)` for every i below `count`, on as many threads as there are processors to run
/// them (start-up waits for the slowest part of the check here; more threads than processors
/// would only add their stacks and memory pools).
template <class Read>
void SideBySide(size_t count, const Read& read) {
    if (count == 0) return;
    // The shared counter gives each index to exactly one thread, and a thread that finishes early
    // simply takes the next one. `read` therefore runs concurrently with itself and must not touch
    // unguarded shared state.
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < count; i = next++) read(i);
    };
    // The calling thread counts as one of these. With 8 processors and 3 items the result is 3:
    // two workers are started and the caller does the rest of the work.
    const size_t threads = std::min(engine::UsableProcessors(), count);
    std::vector<std::future<void>> workers;
    for (size_t t = 1; t < threads; ++t) workers.push_back(std::async(std::launch::async, work));
    work();
    // The workers use `next`, `count` and `read` by reference, so none may outlive this call.
    // get() waits for each and passes on an exception thrown in it.
    for (std::future<void>& worker : workers) worker.get();
}

/// Reads the animation and skin files, then every skeleton and state machine, into their caches;
/// what cannot be read is read again, one at a time, by the checks that report it.
void ReadSideBySide(const std::vector<std::string>& animationFiles, const std::vector<std::string>& skinFiles,
                    const std::vector<std::string>& skeletons, const std::vector<std::string>& machines) {
    // One index range covers both lists: with 3 animation files and 2 skin files, i = 2 is the
    // last animation file and i = 3 is skin file 0.
    SideBySide(animationFiles.size() + skinFiles.size(), [&](size_t i) {
        if (i < animationFiles.size())
            engine::SkeletonDataCache::GetAnimationFile(animationFiles[i]);
        else
            engine::SkeletonDataCache::GetSkinFile(skinFiles[i - animationFiles.size()]);
    });
    // Starts only after the first pass has fully ended, so the shared files have been tried before
    // a skeleton that lists them is read.
    SideBySide(skeletons.size() + machines.size(), [&](size_t i) {
        if (i < skeletons.size())
            engine::SkeletonDataCache::Get(skeletons[i]);
        else
            engine::StateMachineAssetCache::Get(machines[i - skeletons.size()]);
    });
}

// Serves a single check: the maps start empty and Run fills them once. It keeps references to the
// configuration and the check, so both must outlive it.
class FighterNames {
  public:
    FighterNames(const GameConfig& config, ContentCheck& check)
        : config_(config), check_(check), configFile_(TuningFileName(TuningFiles::GAME_CONFIG)) {}

    void Run(const std::vector<LevelInfor>& levels) {
        const std::vector<Weapon>& weapons = config_.skinData.weaponDatas;
        std::vector<std::string> skeletons = ContentFolderFiles("Skeletons", ".json");
        // Paths the code or the tuning names are added to the folder's own, since they may lie
        // elsewhere or not exist. The overlap is removed by Distinct before the threads start.
        skeletons.emplace_back(SkeletonPaths::PLAYER);
        for (const EnemySkin& look : config_.enemySkins) skeletons.push_back(look.skeleton);
        std::vector<std::string> machines = ContentFolderFiles("StateMachines", ".json");
        for (const Weapon& skin : weapons) machines.push_back(skin.controller);
        const std::vector<std::string> animationFiles = ContentFolderFiles("Animations", ".json");
        const std::vector<std::string> skinFiles = ContentFolderFiles("Skins", ".json");
        ReadSideBySide(animationFiles, skinFiles, Distinct(std::move(skeletons)),
                       Distinct(std::move(machines)));
        // A shared animation or skin file no skeleton lists is checked on its own.
        const auto onItsOwn = [this](const std::vector<std::string>& paths, auto get) {
            // A file that was read gives a pointer and adds nothing; for a null result, the faults
            // the getter filled in become errors.
            for (const std::string& path : paths) {
                std::vector<std::string> faults;
                if (get(path, &faults) == nullptr)
                    for (std::string& fault : faults) Error(std::move(fault));
            }
        };
        onItsOwn(animationFiles, &engine::SkeletonDataCache::GetAnimationFile);
        onItsOwn(skinFiles, &engine::SkeletonDataCache::GetSkinFile);

        Wearer& player = WearerOf(std::string(SkeletonPaths::PLAYER), "");
        // The player's skeleton must fit every weapon skin, so it gets all positions of the
        // catalogue, whatever the levels use.
        for (size_t w = 0; w < weapons.size(); ++w) player.weapons.insert(w);
        // Position i here belongs to enemySkins[i]. Two looks with the same skeleton share one
        // Wearer, and their weapon sets merge. The pointers stay valid while more skeletons are
        // added below, because a std::map does not move its elements.
        std::vector<Wearer*> looks;
        for (size_t i = 0; i < config_.enemySkins.size(); ++i)
            looks.push_back(&WearerOf(config_.enemySkins[i].skeleton,
                                      "field '" + ElementPath("enemySkins", i) + ".skeleton'"));
        // An enemy look wears what the level files dress it in (the levels' own check has
        // already refused an unknown look or skin).
        for (const LevelInfor& level : levels) {
            const auto weapon = std::find_if(weapons.begin(), weapons.end(),
                                             [&](const Weapon& w) { return w.skinName == level.skinName; });
            // A level with skeletonIndex 2 whose skin is at position 5 of the catalogue adds 5 to
            // the third look's set. An index outside the looks or an unknown skin adds nothing.
            if (level.skeletonIndex >= 0 && static_cast<size_t>(level.skeletonIndex) < looks.size() &&
                weapon != weapons.end())
                looks[static_cast<size_t>(level.skeletonIndex)]->weapons.insert(
                    static_cast<size_t>(weapon - weapons.begin()));
        }
        // Skeletons already asked for return at once; the others are read here for their own
        // faults. Those have an empty weapon set, so the final pass finds nothing to compare for
        // them.
        for (const std::string& path : ContentFolderFiles("Skeletons", ".json")) WearerOf(path, "");

        // Enters every weapon skin's controller in machines_, which CheckWearer later searches
        // without reading files itself.
        for (size_t w = 0; w < weapons.size(); ++w) MachineOf(w);
        for (const std::string& path : ContentFolderFiles("StateMachines", ".json")) Machine(path, "");

        // Must stay after the loops above: it relies on complete weapon sets and on the machines
        // already being in their map.
        for (const auto& [path, wearer] : wearers_)
            if (wearer.data != nullptr) CheckWearer(wearer);
        // Both map sizes count refused files too, since their entries stay in the map.
        check_.summary.push_back(
            std::to_string(wearers_.size()) + " skeletons (" + std::to_string(animationFiles.size()) +
            " shared animation files, " + std::to_string(skinFiles.size()) +
            (skinFiles.size() == 1 ? " shared skin file), " : " shared skin files), ") +
            std::to_string(machines_.size()) + " state machines, " + std::to_string(weapons.size()) +
            " weapon skins on every skeleton that wears them");
    }

  private:
    /// The skeleton at `path`, read once; `namedBy` says which field of the tuning names it
    /// (empty for a file nothing names).
    Wearer& WearerOf(const std::string& path, const std::string& namedBy) {
        // The entry is made before the file is read and is kept even if reading fails, so a later
        // request for the same path returns it without repeating the faults. Only the first
        // caller's `namedBy` can appear in a message.
        auto [it, added] = wearers_.try_emplace(path);
        if (!added) return it->second;
        it->second.path = path;
        std::vector<std::string> faults;
        it->second.data = engine::SkeletonDataCache::Get(path, &faults);
        if (it->second.data == nullptr) Refused(path, "skeleton", namedBy, faults);
        return it->second;
    }

    // Works like WearerOf, with null as the remembered result of a refused file. The parameter
    // check does not depend on a weapon, so it runs here, once per machine.
    std::shared_ptr<const engine::StateMachineAsset> Machine(const std::string& path,
                                                             const std::string& namedBy) {
        auto [it, added] = machines_.try_emplace(path);
        if (!added) return it->second;
        std::vector<std::string> faults;
        it->second = engine::StateMachineAssetCache::Get(path, &faults);
        if (it->second == nullptr) {
            Refused(path, "state machine", namedBy, faults);
            return nullptr;
        }
        CheckParameters(*it->second);
        return it->second;
    }

    void MachineOf(size_t weapon) {
        const Weapon& skin = config_.skinData.weaponDatas[weapon];
        const std::string field = ElementPath("skinData.weaponDatas", weapon);
        const auto machine = Machine(skin.controller, "field '" + field + ".controller'");
        // Skins that share a controller and a prefix need the same animations, so the pair is
        // checked for the first such skin only, and that skin is named in the error. The null test
        // comes first, so a refused machine never enters the set.
        if (machine == nullptr || !prefixesChecked_.insert({skin.controller, skin.prefix}).second) return;
        // The fight knows a move by its animation's name: the family's prefix and a suffix.
        for (std::string_view suffix : AnimationNames::ALL) {
            // A prefix "axe" and the suffix "_normal" require a state that plays "axe_normal". The
            // state's own name does not matter.
            const std::string animation = skin.prefix + std::string(suffix);
            const bool played = std::any_of(machine->states.begin(), machine->states.end(),
                                            [&](const auto& state) { return state.animation == animation; });
            if (!played)
                Error(machine->file + ": field 'states' has no state that plays " + Quoted(animation) +
                      ", which weapon skin " + Quoted(skin.skinName) + " (" + configFile_ + ", field '" +
                      field + "') needs");
        }
    }

    // The fight sets these by name; a machine without one would ignore that command.
    void CheckParameters(const engine::StateMachineAsset& machine) {
        using Type = engine::StateMachineParameter::Type;
        // A parameter with the right name but another type counts as lacking too. The index is
        // tested first because a negative one means the name was not found.
        auto lacks = [&](std::string_view name, Type type) {
            const int index = machine.FindParameter(name);
            return index < 0 || machine.parameters[static_cast<size_t>(index)].type != type;
        };
        for (std::string_view trigger : Parameters::ALL)
            if (lacks(trigger, Type::Trigger))
                Error(machine.file + ": field 'parameters' has no trigger " + Quoted(std::string(trigger)) +
                      ", which the fight sets");
        if (lacks(Parameters::IS_FALL, Type::Bool))
            Error(machine.file + ": field 'parameters' has no bool " +
                  Quoted(std::string(Parameters::IS_FALL)) + ", which the fight sets");
    }

    // Tests two things for each weapon skin worn: that the skeleton has the skin, and that the
    // weapon's state machine suits the skeleton.
    void CheckWearer(const Wearer& wearer) {
        std::set<std::string> machinesChecked;
        for (size_t w : wearer.weapons) {
            const Weapon& skin = config_.skinData.weaponDatas[w];
            if (wearer.data->FindSkin(skin.skinName) == nullptr)
                Error(configFile_ + ": field '" + ElementPath("skinData.weaponDatas", w) +
                      ".skinName' names skin " + Quoted(skin.skinName) + ", which skeleton " +
                      wearer.data->file + " does not have");
            // A null machine was already reported when it was refused. Several weapons may use one
            // machine, and validating it once per skeleton is enough.
            const auto machine = machines_.find(skin.controller);
            if (machine == machines_.end() || machine->second == nullptr ||
                !machinesChecked.insert(skin.controller).second)
                continue;
            // Validated against each skeleton separately, because a machine that suits one
            // skeleton may ask for something another does not have.
            for (std::string& missing : machine->second->Validate(*wearer.data)) Error(std::move(missing));
        }
    }

    // A file that is not there is the naming field's fault; a broken one names its own fields.
    void Refused(const std::string& path, const char* kind, const std::string& namedBy,
                 const std::vector<std::string>& faults) {
        const std::string file = engine::Resources::PathOf(path);
        if (!namedBy.empty() && !engine::FileSystem::Exists(file)) {
            Error(configFile_ + ": " + namedBy + " names " + kind + " " + Quoted(path) +
                  ", which is not a shipped file (" + file + ")");
            return;
        }
        for (const std::string& fault : faults) Error(fault);
        // Ensures a refused file leaves at least one error even when the reader gave no reason.
        if (faults.empty()) Error(file + ": cannot be read");
    }

    void Error(std::string message) { check_.errors.push_back(std::move(message)); }

    const GameConfig& config_;
    ContentCheck& check_;
    const std::string configFile_;
    // Ordered by path, so the final pass reports in the same order on each run.
    std::map<std::string, Wearer> wearers_;
    std::map<std::string, std::shared_ptr<const engine::StateMachineAsset>> machines_;
    std::set<std::pair<std::string, std::string>> prefixesChecked_;  // (state machine, prefix)
};

}  // namespace

void CheckFighterContent(const GameConfig& config, const std::vector<LevelInfor>& levels,
                         ContentCheck& check) {
    FighterNames(config, check).Run(levels);
}

}  // namespace game
