/*
 * Gathers the icon names of items and weapon skins and the star frame names into one ordered set,
 * then loads a vector shape for each, so a name shared by several entries is loaded once and the
 * shapes come back in name order.
 */
#include "app/EquipmentSprites.h"

#include <set>
#include <string>

#include "engine/render/VectorShapeJson.h"
#include "game/core/GameConfig.h"
#include "game/equipment/FrameSprite.h"
#include "game/equipment/ItemData.h"

namespace app {

std::vector<engine::VectorShape> EquipmentSprites(const game::GameConfig& config,
                                                  const game::ItemData& items) {
    std::set<std::string> names;
    for (const game::Item& item : items.data) names.insert(item.icon);
    for (const game::Weapon& skin : config.skinData.weaponDatas) names.insert(skin.icon);
    for (const std::string& frame : game::StarFrames()) names.insert(frame);
    std::vector<engine::VectorShape> shapes;
    for (const std::string& name : names)
        if (std::optional<engine::VectorShape> shape = engine::LoadVectorShape(name))
            shapes.push_back(std::move(*shape));
    return shapes;
}

}  // namespace app
