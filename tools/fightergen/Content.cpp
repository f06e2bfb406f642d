#include "Content.h"

#include "Animations.h"
#include "BodyShapes.h"
#include "ContentJson.h"
#include "Looks.h"
#include "Moves.h"
#include "Notes.h"
#include "StateMachines.h"
#include "WeaponSkins.h"

namespace fightergen {
namespace {

constexpr const char* kWeaponSkinFile = "Skins/Weapons";

std::string AnimationFilePath(const FamilyDef& family) {
    return "Animations/" + family.prefix;
}

}  // namespace

std::vector<ContentFile> BuildContent() {
    std::vector<ContentFile> files;
    // One animation file per weapon family, made on the player's build; every other build keeps
    // only the timelines its own bones change (ground contact, the back hand's grip).
    const Rig shared(Looks().front().build);
    std::vector<std::vector<AnimationDef>> familyAnimations;
    for (const FamilyDef& family : Families()) {
        familyAnimations.push_back(BuildAnimations(shared, family));
        files.push_back(
            {AnimationFilePath(family) + ".json", AnimationFileJsonText(familyAnimations.back())});
    }
    // The weapons are the same shapes on every build, in one file all skeletons list.
    std::vector<SkinDef> weapons;
    for (const WeaponSkin& weapon : WeaponSkins()) weapons.push_back(weapon.skin);
    files.push_back({std::string(kWeaponSkinFile) + ".json", SkinFileJsonText(weapons)});
    for (const Look& look : Looks()) {
        const Rig rig(look.build);
        SkeletonDef skeleton;
        skeleton.bones = rig.Bones();
        skeleton.slots = BodySlots(look);
        skeleton.skins.push_back(BodySkin(look, rig));
        skeleton.skinFiles.push_back(kWeaponSkinFile);
        for (size_t f = 0; f < Families().size(); ++f) {
            skeleton.animationFiles.push_back(AnimationFilePath(Families()[f]));
            for (AnimationChangeDef& change :
                 AnimationChanges(familyAnimations[f], BuildAnimations(rig, Families()[f])))
                skeleton.animationChanges.push_back(std::move(change));
        }
        files.push_back({"Skeletons/" + look.file + ".json", SkeletonJsonText(skeleton)});
    }
    for (const FamilyDef& family : Families())
        files.push_back(
            {"StateMachines/" + family.prefix + ".json", MachineJsonText(BuildMachine(family.prefix))});
    files.push_back({"Skeletons/README.md", FighterNotes()});
    return files;
}

}  // namespace fightergen
