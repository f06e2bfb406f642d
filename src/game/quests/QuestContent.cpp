/*
 * Loads the quest and free-reward tables from their JSON resources and checks them. Load passes
 * each text to its reader, and the readers add their problems to one shared error list, which is
 * logged at the end. A problem in one file does not keep the other from being read. The content is
 * returned even when errors were found, so a caller has to ask Ok() before using the rows.
 */
#include "game/quests/QuestContent.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"
#include "game/core/ContentFile.h"
#include "game/core/ContentReport.h"
#include "game/progress/GameManager.h"

namespace game {
namespace {

void CheckCount(size_t count, size_t wanted, const char* field, ContentReport& report) {
    if (count != wanted)
        report.Error(field, "must hold " + std::to_string(wanted) + " entries, has " + std::to_string(count));
}

void CheckPay(MoneyType type, int32_t value, const std::string& path, ContentReport& report) {
    // The type comes from a number in the file, so it may match no currency. Both checks run, and
    // a row with a bad type and a bad value gets two messages.
    if (!IsEnumMember(type)) report.Error(FieldPath(path, "type"), "must be 0 (coins) or 1 (gems)");
    if (value < 1 || value > QuestContent::MAX_VALUE)
        report.Error(FieldPath(path, "value"), "must be 1 to " + std::to_string(QuestContent::MAX_VALUE));
}

template <class Read>
void LoadOne(std::string_view resource, QuestContent& out, Read read) {
    const std::string file = std::string(resource) + ".json";
    if (std::optional<std::string> text = engine::Resources::LoadText(resource))
        read(file, *text, out);
    else
        out.errors.push_back(file + ": cannot be read");
}

}  // namespace

void QuestContent::ReadQuests(std::string_view file, std::string_view text, QuestContent& out) {
    ContentReport report{std::string(file), out.errors};
    // When the text cannot be read as this structure, the checks below are skipped, as they would
    // only report follow-on errors.
    if (!ReadStrictContent(text, out.quests, report)) return;
    // A wrong count does not end the checks: the rows that are there are still examined, so one
    // run lists their problems too.
    CheckCount(out.quests.quests.size(), GameManager::QUEST_COUNT, "quests", report);
    for (size_t i = 0; i < out.quests.quests.size(); ++i) {
        const DailyQuestRow& row = out.quests.quests[i];
        const std::string path = ElementPath("quests", i);
        if (row.description.empty()) report.Error(FieldPath(path, "description"), "must not be empty");
        CheckPay(row.type, row.value, path, report);
    }
}

void QuestContent::ReadRewards(std::string_view file, std::string_view text, QuestContent& out) {
    ContentReport report{std::string(file), out.errors};
    if (!ReadStrictContent(text, out.rewards, report)) return;
    CheckCount(out.rewards.t.size(), GameManager::FREE_REWARD_COUNT, "t", report);
    CheckCount(out.rewards.rewards.size(), GameManager::FREE_REWARD_COUNT, "rewards", report);
    for (size_t i = 0; i < out.rewards.t.size(); ++i) {
        const int32_t wait = out.rewards.t[i];
        // The first wait must also pass the general range check, so a t[0] of -5 is reported
        // twice, while 60 breaks only this rule. Later waits may be 0, which makes that reward due
        // together with the one before it.
        if (i == 0 && wait != 0) report.Error("t[0]", "must be 0: the first reward of a day needs no wait");
        if (wait < 0 || wait > MAX_WAIT)
            report.Error(ElementPath("t", i), "must be 0 to " + std::to_string(MAX_WAIT) + " seconds");
    }
    for (size_t i = 0; i < out.rewards.rewards.size(); ++i)
        CheckPay(out.rewards.rewards[i].type, out.rewards.rewards[i].value, ElementPath("rewards", i),
                 report);
}

QuestContent QuestContent::Load() {
    QuestContent content;
    LoadOne(QUESTS_RESOURCE, content, &QuestContent::ReadQuests);
    LoadOne(REWARDS_RESOURCE, content, &QuestContent::ReadRewards);
    for (const std::string& message : content.errors) engine::Log::Error(message);
    return content;
}

}  // namespace game
