/*
 * Owns a skeleton and its animation state and moves both along with the object. Awake builds the
 * pair and joins the animation stage; Advance then places the root and updates the state, whose
 * callbacks may call back into this component. Initialize is where the pair is swapped: it raises
 * generation_, so handles of the old state stop matching, and tells the observers, so they can
 * attach again.
 */
#include "engine/animation/components/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// One shared empty data object lets a component without data still build a pair, so skeleton() and
// state() have something to refer to.
std::shared_ptr<const SkeletonData> NoData() {
    static const auto none =
        std::make_shared<const SkeletonData>(SkeletonData{"(no skeleton data)", {}, {}, {}, {}});
    return none;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string initialSkinName)
    : data_(std::move(data)), initialSkinName_(std::move(initialSkinName)) {}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : ComponentOf(other),
      data_(other.data_),
      initialSkinName_(other.initialSkinName_),
      timeScale_(other.timeScale_) {}

SkeletonAnimation::~SkeletonAnimation() {
    // Freed without OnDestroy (a scene that never ran): observers still here let go now.
    if (!observers_.empty()) Notify(Change::Destroyed);
}

std::string SkeletonAnimation::Where() const {
    return "skeleton animation on '" + gameObject().name() + "'";
}

void SkeletonAnimation::Awake() {
    Initialize(false);
    AnimationSystem::For(scene()).Add(*this);
}

void SkeletonAnimation::OnDestroy() {
    if (AnimationSystem* system = AnimationSystem::Find(scene())) system->Remove(*this);
    Notify(Change::Destroyed);
    // Emptied after the notice, so the destructor finds no observers and does not tell them twice.
    observers_.clear();
}

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    if (data == nullptr) {
        Log::Error(Where() + ": refused null skeleton data; it keeps " +
                   (data_ != nullptr ? data_->file : std::string("none")));
        return;
    }
    data_ = std::move(data);
    Initialize(true);
}

void SkeletonAnimation::Initialize(bool overwrite) {
    if (IsInitialized() && !overwrite) return;
    std::shared_ptr<const SkeletonData> data = data_;
    if (data == nullptr) {
        Log::Error(Where() + ": no skeleton data; it shows nothing");
        data = NoData();
    }
    // Built completely before the swap, so a constructor that throws leaves the old pair in place.
    // The state refers to the skeleton on the heap, whose address survives the moves of Instance.
    Instance fresh;
    fresh.skeleton = std::make_unique<Skeleton>(data);
    fresh.state = std::make_unique<AnimationState>(*fresh.skeleton);
    Instance old = std::exchange(instance_, std::move(fresh));
    // The first build makes this 1, so an issued handle does not carry 0, the mark of an
    // unattached one.
    ++generation_;
    if (!initialSkinName_.empty()) instance_.skeleton->SetSkin(initialSkinName_);
    PlaceRoot();
    instance_.skeleton->SetToSetupPose();
    // A first build replaces nothing, so observers are not told.
    if (old.state == nullptr) return;
    // The old state may be inside its own Update (a callback re-initialised us): keep it until then.
    if (advancing_) retired_.push_back(std::move(old));
    // The old pair is still alive during this call, either in the local variable or in retired_.
    Notify(Change::StateReplaced);
}

void SkeletonAnimation::ClearState() {
    state().ClearTracks();
    skeleton().SetToSetupPose();
}

bool SkeletonAnimation::SetSkin(std::string_view name) {
    return skeleton().SetSkin(name);
}

const std::string& SkeletonAnimation::SkinName() {
    return skeleton().CurrentSkin().name;
}

void SkeletonAnimation::SetToSetupPose() {
    skeleton().SetToSetupPose();
}

SkeletonAnimation::ListenerHandle SkeletonAnimation::AddListener(AnimationStateListener listener) {
    // Must run before generation_ is read: state() may build the pair and raise the count, and a
    // handle stamped earlier would not match.
    const int id = state().AddListener(std::move(listener));
    return {generation_, id};
}

void SkeletonAnimation::RemoveListener(ListenerHandle& handle) {
    // An id has meaning only for the state that issued it, so the generation is checked before the
    // id is used.
    if (IsAttached(handle)) instance_.state->RemoveListener(handle.id);
    handle = {};
}

bool SkeletonAnimation::IsAttached(const ListenerHandle& handle) const {
    return handle.generation != 0 && handle.generation == generation_ && IsInitialized();
}

void SkeletonAnimation::SetTimeScale(float timeScale) {
    // NaN compares false with 0 and would pass the sign test alone.
    if (!std::isfinite(timeScale) || timeScale < 0) {
        Log::Warning(Where() + ": refused time scale " + std::to_string(timeScale) + "; it stays " +
                     std::to_string(timeScale_));
        return;
    }
    timeScale_ = timeScale;
}

int SkeletonAnimation::AddChangeObserver(ChangeObserver observer) {
    observers_.emplace_back(nextObserverId_, std::move(observer));
    return nextObserverId_++;
}

void SkeletonAnimation::RemoveChangeObserver(int id) {
    std::erase_if(observers_, [id](const auto& o) { return o.first == id; });
}

void SkeletonAnimation::Notify(Change change) {
    // Observers may remove themselves (or others) while told: walk the ids present now.
    std::vector<int> ids;
    for (const auto& observer : observers_) ids.push_back(observer.first);
    for (int id : ids) {
        // Looked up afresh by id, since a call may have changed the vector and invalidated
        // iterators. An observer removed during this round is skipped; one added during it waits
        // for the next change.
        auto it =
            std::find_if(observers_.begin(), observers_.end(), [id](const auto& o) { return o.first == id; });
        if (it == observers_.end()) continue;
        // Called through a copy, because an observer that removes itself would otherwise destroy
        // the function being run.
        ChangeObserver observer = it->second;
        observer(change);
    }
}

void SkeletonAnimation::PlaceRoot() {
    const Vector2 position = gameObject().position();
    const Vector2 scale = gameObject().lossyScale();
    Skeleton& posed = *instance_.skeleton;
    posed.SetPosition(position.x, position.y);
    // The horizontal mirror goes into the flip flag, not the scale: an object scale of (-2, 1)
    // gives scale (2, 1) with the flip on. The vertical sign is passed through.
    posed.SetScale(std::abs(scale.x), scale.y);
    posed.SetFlipX(scale.x < 0);
}

void SkeletonAnimation::Advance(float seconds) {
    if (!IsInitialized()) Initialize(false);
    PlaceRoot();
    const float dt = seconds * timeScale_;
    // Zero, negative and NaN steps all end here. The world transform is still recomputed, so a
    // frozen skeleton moves with its object.
    if (!(dt > 0)) {
        instance_.skeleton->UpdateWorldTransform();
        return;
    }
    // Tells Initialize, when a callback reaches it, to park the running pair instead of freeing
    // it.
    advancing_ = true;
    AnimationState& updating = *instance_.state;  // kept alive in retired_ if replaced meanwhile
    updating.Update(dt);
    advancing_ = false;
    // Safe to free only now that Update has returned. A pair built during the update was not
    // advanced by it and starts with the next Advance.
    retired_.clear();
}

void SkeletonAnimation::CollectDrawShapes(std::vector<DrawShape>& out) const {
    if (!IsInitialized()) {
        // A caller reusing its vector would otherwise draw the shapes of an earlier call.
        out.clear();
        return;
    }
    instance_.skeleton->CollectDrawShapes(out);
}

}  // namespace engine
