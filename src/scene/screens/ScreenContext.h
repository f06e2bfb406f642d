#pragma once

// What every screen builder is handed: the live scene, the menu canvas its root hangs under, the
// screen switcher, the shipped content and the built fight. Every pointer is borrowed and
// outlives the scene.

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class FocusNavigator;
class GameManager;
class InputSource;
struct ItemData;
struct QuestContent;
class UIManager;
struct FightScene;
struct TuningDatabase;

struct ScreenContext {
    engine::Scene* scene = nullptr;          ///< the live scene the screens are built into
    engine::Scene* templates = nullptr;      ///< where templates (pooled list entries, ...) go
    engine::GameObject* canvas = nullptr;    ///< the menu canvas; screen roots are its children
    UIManager* ui = nullptr;                 ///< the screen switcher, its roots already made
    FocusNavigator* navigator = nullptr;     ///< keyboard and gamepad focus; screens add back steps
    const TuningDatabase* tuning = nullptr;  ///< shipped tuning
    const ItemData* items = nullptr;         ///< the item catalogue
    const QuestContent* quests = nullptr;    ///< the daily quests' and free rewards' rewards
    GameManager* progress = nullptr;         ///< the progress store
    FightScene* fight = nullptr;             ///< the built fight (its screen, sequencers, camera)
    const InputSource* input = nullptr;      ///< what the player's command input polls
    /// The controls panel's root (under `canvas`, off until the settings panel opens it).
    engine::GameObject* controlsUI = nullptr;
};

}  // namespace game
