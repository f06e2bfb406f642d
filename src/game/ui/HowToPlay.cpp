#include "game/ui/HowToPlay.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/ComboData.h"
#include "game/core/EventDispatcher.h"
#include "game/core/GameConfig.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

struct CommandLook {
    Command command;
    const char* key;
    const char* pad;
};

constexpr std::array<CommandLook, 8> kLooks{{{Command::Forward, "→", "→"},
                                             {Command::BackWard, "←", "←"},
                                             {Command::Up, "↑", "↑"},
                                             {Command::Down, "↓", "↓"},
                                             {Command::UpForward, "↗", "↗"},
                                             {Command::UpBackward, "↖", "↖"},
                                             {Command::Attack, "J", "A"},
                                             {Command::Kick, "K", "B"}}};

struct MoveName {
    std::string_view parameter;
    const char* name;
};

constexpr std::array<MoveName, 9> kMoves{{{"NormalAttack", "Strike"},
                                          {"Kick_Normal", "Kick"},
                                          {"MoveForward", "Dash"},
                                          {"ForwardAttack", "Lunge"},
                                          {"Kick_Forward", "Front kick"},
                                          {"BackwardAttack", "Strike behind"},
                                          {"UpAttack", "Rising strike"},
                                          {"IsJumpKick", "Jump kick"},
                                          {"IsJump", "Jump"}}};

const CommandLook* LookOf(Command command) {
    for (const CommandLook& look : kLooks)
        if (look.command == command) return &look;
    return nullptr;
}

std::string NameOf(const Combo& combo) {
    std::string name = combo.parameter;
    for (const MoveName& move : kMoves)
        if (move.parameter == combo.parameter) name = move.name;
    // Three commands chain two moves: a second strike after the lunge, or a lunge out of a dash.
    if (combo.coms.size() == 3)
        name += combo.coms[1] == Command::Attack ? " + second strike" : " out of a dash";
    return name;
}

bool Listed(const Combo& combo) {
    const bool strikes = std::any_of(combo.coms.begin(), combo.coms.end(),
                                     [](Command c) { return c == Command::Attack || c == Command::Kick; });
    return strikes || combo.coms.size() > 1;
}

}  // namespace

std::vector<ComboLine> HowToPlay::Lines(const ComboData& table) {
    std::vector<ComboLine> out;
    for (const Combo& combo : table.comboDatas) {
        if (!Listed(combo)) continue;
        ComboLine line;
        for (Command command : combo.coms) {
            const CommandLook* look = LookOf(command);
            if (look == nullptr) continue;
            line.keys += (line.keys.empty() ? "" : " ") + std::string(look->key);
            line.pad += (line.pad.empty() ? "" : " ") + std::string(look->pad);
        }
        line.move = NameOf(combo);
        out.push_back(std::move(line));
    }
    return out;
}

void HowToPlay::OnEnable() {
    if (heading != nullptr && GameManager::ins != nullptr && GameManager::ins->weaponData != nullptr) {
        const std::vector<Weapon>& skins = GameManager::ins->weaponData->weaponDatas;
        const int32_t worn = GameManager::ins->GetSkinIndex();
        std::string family = worn >= 0 && static_cast<size_t>(worn) < skins.size()
                                 ? skins[static_cast<size_t>(worn)].prefix
                                 : std::string("fists");
        std::transform(family.begin(), family.end(), family.begin(),
                       [](unsigned char c) { return std::toupper(c); });
        heading->text = "COMBOS WITH YOUR " + family;
    }
    const std::vector<ComboLine> lines = combos != nullptr ? Lines(*combos) : std::vector<ComboLine>{};
    for (size_t i = 0; i < moveTexts.size(); ++i) {
        const bool shown = i < lines.size();
        if (i < keyTexts.size()) keyTexts[i]->text = shown ? lines[i].keys : "";
        if (i < padTexts.size()) padTexts[i]->text = shown ? lines[i].pad : "";
        moveTexts[i]->text = shown ? lines[i].move : "";
    }
}

void BasicKeysHint::Start() {
    for (EventID released :
         {EventID::OnWaitTFightCampaign, EventID::OnWaitToFightSurvival, EventID::OnWaitToFightBossMode})
        EventDispatcherExtension::RegisterListener(*this, released,
                                                   Callback(this, &BasicKeysHint::OnFightReleased));
}

void BasicKeysHint::OnFightReleased() {
    if (hint == nullptr || GameManager::ins == nullptr || GameManager::ins->GetBasicKeysShown() == 1) return;
    GameManager::ins->SetBasicKeysShown(1);
    hint->SetActive(true);
    StartCoroutine(HideLater());
}

engine::Routine BasicKeysHint::HideLater() {
    co_await engine::WaitForSecondsRealtime(seconds);
    hint->SetActive(false);
}

}  // namespace game
