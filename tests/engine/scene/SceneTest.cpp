/*
 * Checks the order in which a scene calls its components, stage hooks and delayed calls, and how
 * creation, activation, copying, destruction and look-ups fit into that order. A recording
 * component writes its calls into the fixture's journal; a test runs some frames, takes the
 * journal and compares it with the full expected list, so an extra call fails as surely as a
 * missing one. Further tests cover world positions, physics steps under scaled time and look-ups
 * by name, tag and type.
 */
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"

namespace {

using engine::Component;
using engine::ComponentOf;
using engine::GameObject;
using engine::Scene;

// Records every lifecycle call, as "name:Event", into a shared journal.
struct Recorder : ComponentOf<Recorder> {
    std::vector<std::string>* journal = nullptr;
    std::string label;
    // Lets a test act in the middle of the update stage; left empty, Update only records itself.
    std::function<void(Recorder&)> onUpdate;
    Recorder(std::vector<std::string>* j, std::string l) : journal(j), label(std::move(l)) {}
    void Note(const char* what) { journal->push_back(label + ":" + what); }
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // The note is written before the hook runs, so whatever the hook causes appears after this
    // component's "Update" in the journal.
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
};

class SceneTest : public ::testing::Test {
  protected:
    // The time scale is process-wide and a test may leave it changed, so every test starts from
    // the reset state.
    void SetUp() override { engine::Time::Reset(); }
    // Declared before the scene and so destroyed after it: recorders hold a pointer to this vector
    // and may still write to it while the scene is torn down.
    std::vector<std::string> journal;
    Scene scene;
    Recorder& Add(GameObject& o, const std::string& label) {
        return o.AddComponent<Recorder>(&journal, label);
    }
    // Hands over the entries so far and leaves the journal empty, so each check sees only what
    // happened since the last one.
    std::vector<std::string> Take() { return std::exchange(journal, {}); }
};

TEST_F(SceneTest, LifecycleRunsInOrderAcrossFrames) {
    GameObject& o = scene.CreateGameObject("a");
    Add(o, "a");
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Awake", "a:OnEnable"}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Start", "a:Update", "a:LateUpdate"}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:Update", "a:LateUpdate"}));
    // The frame run while the object is off adds nothing to the journal. Switching it on again
    // repeats OnEnable but not Awake.
    o.SetActive(false);
    scene.Frame(1 / 60.f);
    o.SetActive(true);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnEnable"}));
    scene.Destroy(o);
    EXPECT_TRUE(Take().empty()) << "destruction waits for the end of the frame";
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"a:OnDisable", "a:OnDestroy"}));
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, InactiveObjectAwakesOnFirstActivation) {
    GameObject& parent = scene.CreateGameObject("p");
    parent.SetActive(false);
    // The child's own flag is on, but its parent is off, so even Awake is held back until the
    // parent is switched on.
    GameObject& child = scene.CreateGameObject("c", &parent);
    Add(child, "c");
    scene.Frame(1 / 60.f);
    EXPECT_TRUE(Take().empty());
    parent.SetActive(true);
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"c:Awake", "c:OnEnable", "c:Start", "c:Update", "c:LateUpdate"}));
}

TEST_F(SceneTest, ObjectsCreatedDuringUpdateStartNextFrame) {
    GameObject& spawner = scene.CreateGameObject("s");
    Recorder& s = Add(spawner, "s");
    bool spawned = false;
    s.onUpdate = [&](Recorder&) {
        if (spawned) return;
        spawned = true;
        Add(scene.CreateGameObject("n"), "n");
    };
    Take();
    scene.Frame(1 / 60.f);
    // The new object gets Awake and OnEnable at once, inside the spawner's Update, but no Start,
    // Update or LateUpdate in this frame. In the next one its Start comes before all updates, even
    // that of the older spawner.
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"s:Start", "s:Update", "n:Awake", "n:OnEnable", "s:LateUpdate"}));
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"n:Start", "s:Update", "n:Update", "s:LateUpdate", "n:LateUpdate"}));
}

TEST_F(SceneTest, ObjectDisabledOrDestroyedDuringUpdateIsSkippedThatFrame) {
    Recorder& first = Add(scene.CreateGameObject("first"), "first");
    GameObject& second = scene.CreateGameObject("second");
    Add(second, "second");
    GameObject& third = scene.CreateGameObject("third");
    Add(third, "third");
    scene.Frame(1 / 60.f);
    Take();
    // Both victims come after "first" in the update order, so their own Update is still due when
    // this hook runs. Switching off takes effect at once, so OnDisable is noted before LateUpdate,
    // while the destroyed object gets its last two calls only after the late updates.
    first.onUpdate = [&](Recorder&) {
        second.SetActive(false);
        scene.Destroy(third);
    };
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"first:Update", "second:OnDisable", "first:LateUpdate",
                                                "third:OnDisable", "third:OnDestroy"}));
}

TEST_F(SceneTest, InstantiateDeepCopiesTemplateTree) {
    Scene templates(Scene::Kind::Templates);
    GameObject& root = templates.CreateGameObject("Fighter");
    root.SetTag("Player");
    GameObject& hand = templates.CreateGameObject("Hand", &root);
    hand.SetLocalPosition({1, 2});
    hand.AddComponent<Recorder>(&journal, "hand");
    EXPECT_TRUE(Take().empty()) << "template objects never run";

    // Copying into a running scene is what wakes the component, and the copy writes to the same
    // journal because the pointer is copied with it.
    GameObject& copy = scene.Instantiate(root);
    EXPECT_EQ(Take(), (std::vector<std::string>{"hand:Awake", "hand:OnEnable"}));
    EXPECT_EQ(copy.tag(), "Player");
    ASSERT_NE(copy.Find("Hand"), nullptr);
    // The child must be a new object, not the template's own hand hung under a second parent.
    EXPECT_NE(copy.Find("Hand"), &hand);
    EXPECT_EQ(copy.Find("Hand")->localPosition(), (engine::Vector2{1, 2}));
    EXPECT_EQ(copy.GetComponentInChildren<Recorder>(), copy.Find("Hand")->GetComponent<Recorder>());
    EXPECT_EQ(scene.FindWithTag("Player"), &copy);
}

TEST_F(SceneTest, FindSeesOnlyActiveObjects) {
    GameObject& a = scene.CreateGameObject("Boss");
    a.SetTag("Enemy");
    EXPECT_EQ(scene.Find("Boss"), &a);
    a.SetActive(false);
    EXPECT_EQ(scene.Find("Boss"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
}

TEST_F(SceneTest, WorldPositionFollowsParents) {
    GameObject& parent = scene.CreateGameObject("p");
    parent.SetLocalPosition({10, 0});
    parent.SetLocalScale({-1, 1});
    GameObject& child = scene.CreateGameObject("c", &parent);
    child.SetLocalPosition({2, 3});
    // The parent's mirrored scale applies to the child's offset before its position is added: 10 +
    // (-1 * 2) = 8, and y stays 3.
    EXPECT_EQ(child.position(), (engine::Vector2{8, 3}));
    child.SetPosition({0, 0});
    // Setting the world position runs the sum backwards: (0 - 10) / -1 = 10, and 0 for y.
    EXPECT_EQ(child.localPosition(), (engine::Vector2{10, 0}));
}

TEST_F(SceneTest, PhysicsStepsFollowScaledTime) {
    int steps = 0;
    scene.AddStageHook(Scene::Stage::Physics, [&](float) { ++steps; });
    for (int i = 0; i < 60; ++i) scene.Frame(1 / 60.f);
    EXPECT_EQ(steps, 60);
    engine::Time::SetTimeScale(0);
    for (int i = 0; i < 60; ++i) scene.Frame(1 / 60.f);
    EXPECT_EQ(steps, 60);
    engine::Time::SetTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) scene.Frame(1 / 60.f);
    // No steps were added while the scale was 0. At half scale 60 frames cover only half a second
    // of scaled time, which adds 30 steps: 60 + 30 = 90.
    EXPECT_EQ(steps, 90);
}

TEST_F(SceneTest, StagesRunInFrameOrder) {
    Recorder& r = Add(scene.CreateGameObject("r"), "r");
    r.Invoke([&] { journal.push_back("delayed"); }, 0);
    // The hooks are added in a different order from the one expected, so the result shows that the
    // stage decides, not the order of registration.
    scene.AddStageHook(Scene::Stage::Animation, [&](float) { journal.push_back("animation"); });
    scene.AddStageHook(Scene::Stage::Physics, [&](float) { journal.push_back("physics"); });
    scene.AddStageHook(Scene::Stage::Input, [&](float) { journal.push_back("input"); });
    // Throws away the Awake and OnEnable entries from setting up, so that only the frame itself is
    // compared.
    Take();
    scene.Frame(1 / 60.f);
    EXPECT_EQ(Take(), (std::vector<std::string>{"input", "physics", "r:Start", "r:Update", "delayed",
                                                "animation", "r:LateUpdate"}));
}

}  // namespace

// Look-ups by type remember their answer between calls; what joins, leaves or switches off after
// the first look-up must still show, in creation order.
TEST_F(SceneTest, LookUpsByTypeFollowComponentsAddedAndDestroyedAfterTheFirst) {
    struct Marker : ComponentOf<Marker> {
        int id;
        explicit Marker(int i) : id(i) {}
    };
    struct OtherMarker : ComponentOf<OtherMarker> {};
    const auto ids = [this] {
        std::vector<int> out;
        for (const Marker* m : scene.FindObjectsOfType<Marker>()) out.push_back(m->id);
        return out;
    };
    GameObject& first = scene.CreateGameObject("first");
    first.AddComponent<Marker>(1);
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    // This look-up finds nothing on purpose: an empty answer that was remembered must give way
    // once an object of this type is added below.
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(), nullptr);

    GameObject& second = scene.CreateGameObject("second");
    second.AddComponent<OtherMarker>();
    second.AddComponent<Marker>(2);
    GameObject& child = scene.CreateGameObject("child", &second);
    child.AddComponent<Marker>(3);
    // The copy starts with the id 1 of its template and is renumbered at once, so it can be told
    // apart. It must come last, as the newest object.
    scene.Instantiate(first).GetComponent<Marker>()->id = 4;
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(), second.GetComponent<OtherMarker>());

    first.SetActive(false);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 4}));
    // With the first object off, the single look-up has to move on to the next active one instead
    // of repeating an older answer.
    EXPECT_EQ(scene.FindObjectOfType<Marker>()->id, 2);
    first.SetActive(true);
    // This takes the child with it, so ids 2 and 3 vanish together, before the objects are
    // actually removed by FlushDestroyed.
    scene.Destroy(second);
    EXPECT_EQ(ids(), (std::vector<int>{1, 4})) << "an object on its way out is no longer found";
    scene.FlushDestroyed();
    EXPECT_EQ(ids(), (std::vector<int>{1, 4}));
    EXPECT_EQ(scene.FindObjectOfType<OtherMarker>(), nullptr);
    // Adding after a removal checks that the remembered list still grows correctly once entries
    // have left it.
    scene.CreateGameObject("third").AddComponent<Marker>(5);
    EXPECT_EQ(ids(), (std::vector<int>{1, 4, 5}));
}
