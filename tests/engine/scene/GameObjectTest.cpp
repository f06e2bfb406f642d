/*
 * Checks that the activity an object reports for itself within its hierarchy stays right when
 * flags and parents change and when trees are copied. The fixture computes the expected answer
 * afresh by walking up the parents and compares it with what each object reports. One test applies
 * a list of changes to the same four objects, so every step starts from the state the previous
 * ones left; the other copies a tree with an inactive middle and looks at the copies.
 */
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace {

using engine::GameObject;
using engine::Scene;

// A three-level chain root > middle > leaf plus a spare top-level object, changed step by step;
// after each step every object's activeInHierarchy must match its own flag and its ancestors'.
class GameObjectActivityTest : public ::testing::Test {
  public:
    Scene scene;
    // The references are filled in declaration order, so the scene must come before them and each
    // parent before its child.
    GameObject& root = scene.CreateGameObject("root");
    GameObject& middle = scene.CreateGameObject("middle", &root);
    GameObject& leaf = scene.CreateGameObject("leaf", &middle);
    GameObject& spare = scene.CreateGameObject("spare");

    // An object counts as active only if its own flag and those of all its ancestors are on. The
    // walk ends at a null parent, so it relies on the parent chain having no cycle.
    static bool Expected(const GameObject& o) {
        for (const GameObject* at = &o; at != nullptr; at = at->parent())
            if (!at->activeSelf()) return false;
        return true;
    }
    void ExpectConsistent(const std::string& step) {
        for (const GameObject* o : {&root, &middle, &leaf, &spare})
            EXPECT_EQ(o->activeInHierarchy(), Expected(*o)) << o->name() << " after " << step;
    }
};

TEST_F(GameObjectActivityTest, FollowsEveryFlagAndParentChange) {
    struct Step {
        const char* name;
        void (*apply)(GameObjectActivityTest&);
    };
    // The order matters. For example, "leaf off under inactive root" changes a flag with no
    // visible effect, and "root on" must then bring back middle but not leaf. At the last step all
    // flags in the chain are on, so accepting the cycle would keep the walk in Expected from
    // ending.
    const Step steps[] = {
        {"root off", [](GameObjectActivityTest& t) { t.root.SetActive(false); }},
        {"leaf off under inactive root", [](GameObjectActivityTest& t) { t.leaf.SetActive(false); }},
        {"root on", [](GameObjectActivityTest& t) { t.root.SetActive(true); }},
        {"leaf on", [](GameObjectActivityTest& t) { t.leaf.SetActive(true); }},
        {"spare off", [](GameObjectActivityTest& t) { t.spare.SetActive(false); }},
        {"middle under inactive spare", [](GameObjectActivityTest& t) { t.middle.SetParent(&t.spare); }},
        {"spare on", [](GameObjectActivityTest& t) { t.spare.SetActive(true); }},
        {"middle off", [](GameObjectActivityTest& t) { t.middle.SetActive(false); }},
        {"middle to the top", [](GameObjectActivityTest& t) { t.middle.SetParent(nullptr); }},
        {"middle on", [](GameObjectActivityTest& t) { t.middle.SetActive(true); }},
        {"middle back under root", [](GameObjectActivityTest& t) { t.middle.SetParent(&t.root); }},
        {"refused cycle", [](GameObjectActivityTest& t) { t.root.SetParent(&t.leaf); }},
    };
    ExpectConsistent("creation");
    for (const Step& step : steps) {
        step.apply(*this);
        ExpectConsistent(step.name);
    }
}

TEST_F(GameObjectActivityTest, CopiesTakeTheirTemplatesFlagsUnderTheirNewParent) {
    middle.SetActive(false);
    spare.SetActive(false);
    // The copy's own flag is on, as root's is, but the parent it is given is off, so it must
    // report inactive from the start.
    GameObject& underSpare = scene.Instantiate(root, &spare);
    GameObject& onTop = scene.Instantiate(root);
    GameObject* copiedLeaf = onTop.Find("middle/leaf");
    ASSERT_NE(copiedLeaf, nullptr);
    EXPECT_FALSE(underSpare.activeInHierarchy());
    EXPECT_TRUE(onTop.activeInHierarchy());
    EXPECT_FALSE(copiedLeaf->activeInHierarchy()) << "its copied parent is inactive";
    // The copied leaf kept its own flag on, so switching on its parent is enough to make it
    // active.
    onTop.Find("middle")->SetActive(true);
    EXPECT_TRUE(copiedLeaf->activeInHierarchy());
}

}  // namespace
