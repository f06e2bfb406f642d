#pragma once

// The game's enumerations. Every value is fixed: tuning files, level files, save files and the
// persistent store hold them as these integers, so a member is never renumbered or reordered.

#include <cstdint>

namespace game {

/// One input step of a fighter. BackWard and Forward are relative to the way the fighter faces;
/// None only marks an empty input memory and never enters a command sequence.
enum class Command : int32_t {
    Up = 0,
    Down = 1,
    BackWard = 2,
    Forward = 3,
    Attack = 4,
    Kick = 5,
    Idle = 6,
    UpForward = 7,
    UpBackward = 8,
    Block = 9,
    None = 10,
};

/// Keys of the event bus (see EventDispatcher.h for each payload).
enum class EventID : int32_t {
    None = 0,
    OnAttackInput = 1,
    OnMoveInput = 2,
    OnMoveInputUp = 3,
    OnUpdateHealth = 4,
    OnWeaponSkinChange = 5,
    OnBuySkin = 6,
    OnBuyItem = 7,
    OnChangeItemShop = 8,
    OnInvenItemChange = 9,
    OnPlayCampaignGame = 10,
    OnPlayBossMode = 11,
    OnPlaySurvivalMode = 12,
    OnWaitTFightCampaign = 13,
    OnWaitToFightSurvival = 14,
    OnWaitToFightBossMode = 15,
    OnEndGame = 16,
    OnShowCombo = 17,
    OnShowCritical = 18,
    OnCampaignModeWin = 19,
    OnCampaignModeLose = 20,
    OnBossModeWin = 21,
    OnBossModeLose = 22,
    OnSurvivalWin = 23,
    OnSurvivalLose = 24,
};

/// Which side a fighter is on.
enum class CharacterType : int32_t { Player = 0, Enemy = 1, Boss = 2 };

/// Which strike window of a fighter is open.
enum class AttackType : int32_t { None = 0, Kick = 1, HandAttack = 2 };

/// Reach class of a weapon skin; selects an opponent's behaviour tables and distances.
enum class WeaponType : int32_t { Near = 0, Far = 1, Normal = 2 };

/// Direction of a jump started by a combo.
enum class JumpType : int32_t { None = 0, Forward = 1, Backward = 2 };

/// Kind of pooled hit effect.
enum class EffectType : int32_t { Slash1 = 0, Slash2 = 1, Hit = 2 };

/// The four hit zones (the hit logic itself tells zones apart by tag).
enum class BodyType : int32_t { Head = 0, Body = 1, Hand = 2, Leg = 3 };

/// Mode of the current match.
enum class GameMode : int32_t { Campaign = 0, Survival = 1, BossMode = 2 };

/// Equipment slot of an item.
enum class ItemType : int32_t { Weapon = 0, Ring = 1, Armor = 2, Helmet = 3, Boot = 4, None = 5 };

/// Ownership state of an item or skin.
enum class EquipmentState : int32_t { Lock = 0, UnLock = 1, Equip = 2 };

/// Progress state of a campaign level or boss.
enum class LevelType : int32_t { Lock = 0, Unlock = 1, Pass = 2 };

/// State of a daily quest's reward.
enum class QuestState : int32_t { Get = 0, CantGet = 1, Received = 2 };

/// Currency of a reward.
enum class MoneyType : int32_t { Gold = 0, Gem = 1 };

/// Kind of pooled list entry.
enum class PoolType : int32_t { ShopItem = 0, InvenItem = 1, ShopSkin = 2, InvenSkin = 3 };

/// Tab of the shop and inventory screens.
enum class ShopTabType : int32_t { Skin = 0, Item = 1 };

/// Sound effect to play.
enum class AudioType : int32_t {
    BtnClick = 0,
    HammerAtk = 1,
    BladeAtk = 2,
    DaggerAtk = 3,
    SwordAtk = 4,
    SpearAtk = 5,
    Win = 6,
    Lose = 7,
    UpgradeItem = 8,
    PopupClaim = 9,
    Died = 10,
    Move = 11,
    GetHit = 12,
    JumpUp = 13,
    JumpDown = 14,
};

/// Whether a sound clip is an effect or music (lower-case members are the game's own names).
enum class SoundType : int32_t { effect = 0, music = 1 };

/// Kind of advertisement banner.
enum class BannerType : int32_t { Banner = 0, SmartBanner = 1 };

/// Number of members of an enumeration whose values run from 0 without gaps; content checks use it
/// to refuse stored integers that name no member.
template <class E>
inline constexpr int32_t kEnumCount = 0;
template <>
inline constexpr int32_t kEnumCount<Command> = 11;
template <>
inline constexpr int32_t kEnumCount<EventID> = 25;
template <>
inline constexpr int32_t kEnumCount<CharacterType> = 3;
template <>
inline constexpr int32_t kEnumCount<AttackType> = 3;
template <>
inline constexpr int32_t kEnumCount<WeaponType> = 3;
template <>
inline constexpr int32_t kEnumCount<JumpType> = 3;
template <>
inline constexpr int32_t kEnumCount<EffectType> = 3;
template <>
inline constexpr int32_t kEnumCount<BodyType> = 4;
template <>
inline constexpr int32_t kEnumCount<GameMode> = 3;
template <>
inline constexpr int32_t kEnumCount<ItemType> = 6;
template <>
inline constexpr int32_t kEnumCount<EquipmentState> = 3;
template <>
inline constexpr int32_t kEnumCount<LevelType> = 3;
template <>
inline constexpr int32_t kEnumCount<QuestState> = 3;
template <>
inline constexpr int32_t kEnumCount<MoneyType> = 2;
template <>
inline constexpr int32_t kEnumCount<PoolType> = 4;
template <>
inline constexpr int32_t kEnumCount<ShopTabType> = 2;
template <>
inline constexpr int32_t kEnumCount<AudioType> = 15;
template <>
inline constexpr int32_t kEnumCount<SoundType> = 2;
template <>
inline constexpr int32_t kEnumCount<BannerType> = 2;

/// True when `value` is a member of its enumeration.
template <class E>
constexpr bool IsEnumMember(E value) {
    static_assert(kEnumCount<E> > 0, "enumeration has no member count");
    const auto raw = static_cast<int32_t>(value);
    return raw >= 0 && raw < kEnumCount<E>;
}

}  // namespace game
