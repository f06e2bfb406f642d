#pragma once

// The boss list: the twenty bosses as pages, each with its lock or beaten badge; the boss on the
// current page shows its name and the health it has left from a lost fight, and can be fought
// anew or, after a watched rewarded video, continued at that health.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "game/progress/PlayerBossLevelData.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CentredRow;
class PagedSnap;

/// One boss of the list.
class BossItem : public engine::ComponentOf<BossItem> {
  public:
    engine::Button* showBtn = nullptr;
    int32_t curIndex = 0;  ///< the boss of this entry
    engine::Image* lockIm = nullptr;
    engine::Image* killIm = nullptr;
    engine::Image* avatar = nullptr;

    void Start() override;
    /// Badges by the record: locked, open (none) or beaten; then the boss's avatar.
    void SetUp(const BossLevelInfor& infor);
    /// Turns the list to this boss.
    void Show();
};

class ShowBossUI : public engine::ComponentOf<ShowBossUI> {
  public:
    static inline ShowBossUI* ins = nullptr;

    engine::Text* bossName = nullptr;
    engine::Text* percentText = nullptr;
    engine::Button* startNewMatchBtn = nullptr;
    engine::Button* continueBtn = nullptr;
    CentredRow* actions = nullptr;    ///< holds the two buttons, centred on the ones shown
    engine::Image* foreIm = nullptr;  ///< the remaining-health bar
    PagedSnap* snapScroll = nullptr;
    std::vector<BossItem*> items;  ///< 20 entries, entry i for boss i
    PlayerBossLevelData bossData;
    int32_t curIndex = 0;  ///< the boss on the current page
    float percent = 0;     ///< its stored remaining-health fraction

    void Awake() override { ins = this; }
    void OnDestroy() override;
    void Start() override;
    /// Every activation: the records read from the store, every entry set up, the page of the
    /// first boss not beaten yet (`FirstUnbeaten`), and the keys' first focus on FIGHT when that
    /// boss is open.
    void OnEnable() override;
    /// The page settled on.
    void OnSelectedPanel(int32_t page);
    /// Name, remaining health and buttons of boss `index`: FIGHT when it is open, CONTINUE (AD)
    /// when a lost fight left it with part of its health.
    void ShowInfor(int32_t index);
    /// The first open boss not beaten yet; boss 0 when every open boss is beaten.
    int32_t FirstUnbeaten() const;
    /// The boss on the page was left by a lost fight with health above none and below full.
    bool CanContinue() const;
    /// A fight against the boss at full health.
    void StartNewMatch();
    /// A rewarded video; watched to the end, `OnCompelete` continues the lost fight.
    void ContinueBoss();
    void OnCompelete();

  private:
    void Play(bool continuing, float startPercent);
    const BossLevelInfor* Record(int32_t index) const;
};

}  // namespace game
