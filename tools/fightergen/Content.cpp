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

std::vector<ContentFile> BuildContent() {
    std::vector<ContentFile> files;
    for (const Look& look : Looks()) {
        const Rig rig(look.build);
        SkeletonDef skeleton;
        skeleton.bones = rig.Bones();
        skeleton.slots = BodySlots(look);
        skeleton.skins.push_back(BodySkin(look, rig));
        for (const WeaponSkin& weapon : WeaponSkins()) skeleton.skins.push_back(weapon.skin);
        skeleton.animations = BuildAnimations(rig);
        files.push_back({"Skeletons/" + look.file + ".json", SkeletonJsonText(skeleton)});
    }
    for (const FamilyDef& family : Families())
        files.push_back(
            {"StateMachines/" + family.prefix + ".json", MachineJsonText(BuildMachine(family.prefix))});
    files.push_back({"Skeletons/README.md", FighterNotes()});
    return files;
}

}  // namespace fightergen
