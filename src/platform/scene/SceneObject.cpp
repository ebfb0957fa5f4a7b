#include "platform/scene/SceneObject.h"

#include "platform/base/Error.h"
#include "platform/base/OutOfMemory.h"
#include "platform/base/Prefetch.h"
#include "platform/base/ScriptMemory.h"
#include "platform/base/SlotPool.h"
#include "platform/scene/declaration/ComponentClass.h"
#include "platform/scene/internal/Cloner.h"
#include "platform/scene/internal/Timeline.h"

#include <algorithm>

namespace Vesk {
namespace {

// Never destroyed: statics may hold templates while the process exits.
std::vector<Component*>& SnapshotStack() {
    static auto* stack = new std::vector<Component*>;
    return *stack;
}

std::vector<SceneObject*>& WalkStack() {
    static auto* stack = new std::vector<SceneObject*>;
    return *stack;
}

// Components can be set up to copy each other, and each copy then does the same.
void CheckRoomForCopy(const SceneObject& source, const SceneObject* parent) {
    constexpr std::size_t kMaxLiveHandles = 1'000'000;
    constexpr int kMaxDepth = 512;
    if (Object::LiveCount() > kMaxLiveHandles) {
        throw Error("cannot copy {}: {} objects and components exist", source.Name(),
                    kMaxLiveHandles);
    }
    for (int depth = 0; parent != nullptr; parent = parent->Parent()) {
        if (++depth > kMaxDepth) {
            throw Error("cannot copy {}: the objects nest deeper than {}", source.Name(),
                        kMaxDepth);
        }
    }
    // Admitted whole, so that a refusal comes before any of it is made.
    if (ScriptMemory::Refuses()) {
        ScriptMemory::Check(Cloner::BytesOfCopy(source));
    }
}

} // namespace

// Walks and snapshots share stacks that only grow. With room in each for every live object, a walk
// over all of them needs no memory, so the quit and the tear-down can reach them all once it has
// run out.
void SceneObject::MakeRoomForWalks() {
    const std::size_t live = Object::LiveCount();
    ReserveAhead(WalkStack(), WalkStack().size() + live);
    ReserveAhead(SnapshotStack(), SnapshotStack().size() + live);
}

SceneObject::Snapshot::Snapshot() : _begin(SnapshotStack().size()) {}

SceneObject::Snapshot::Snapshot(const SceneObject& object) : Snapshot() {
    Append(object);
}

SceneObject::Snapshot::~Snapshot() {
    SnapshotStack().resize(_begin);
}

void SceneObject::Snapshot::Append(const SceneObject& object) {
    for (const auto& component : object._components) {
        SnapshotStack().push_back(component.get());
        ++_size;
    }
}

void SceneObject::Snapshot::AppendPoseWatchers(const SceneObject& object) {
    constexpr std::size_t kLastPlace = kPoseWatcherPlaces - 1;
    const std::size_t count = object._components.size();
    for (std::size_t i = 0; i < count; ++i) {
        if ((object._poseWatchers & (1u << std::min(i, kLastPlace))) != 0) {
            SnapshotStack().push_back(object._components.begin()[i].get());
            ++_size;
        }
    }
}

Component& SceneObject::Snapshot::At(std::size_t index) const {
    return *SnapshotStack()[_begin + index];
}

Component* SceneObject::Snapshot::CreatedAt(std::size_t index) const {
    Component& component = At(index);
    const bool created =
        component._life == Component::Life::Creating || component._life == Component::Life::Created;
    return created ? &component : nullptr;
}

SceneObject::Stack::Stack() : _begin(WalkStack().size()) {}

SceneObject::Stack::~Stack() {
    WalkStack().resize(_begin);
}

void SceneObject::Stack::Push(SceneObject& object) {
    WalkStack().push_back(&object);
}

void SceneObject::Stack::PushChildren(const SceneObject& parent) {
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Push(parent.Child(i));
    }
}

SceneObject* SceneObject::Stack::Pop() {
    std::vector<SceneObject*>& stack = WalkStack();
    if (stack.size() <= _begin) {
        return nullptr;
    }
    SceneObject* last = stack.back();
    stack.pop_back();
    return last;
}

SceneObject::TreeWalk::TreeWalk(const SceneObject& top, Search search)
    : _top(&top), _search(search) {
    if (top.IsReachedBy(search)) {
        _pending.Push(const_cast<SceneObject&>(top));
    }
}

SceneObject* SceneObject::TreeWalk::Next() {
    if (_last != nullptr) {
        _pending.PushChildren(*_last);
    }
    _last = nullptr;
    while (SceneObject* each = _pending.Pop()) {
        if (each->IsAlive() && (each == _top || Reaches(*each))) {
            _last = each;
            break;
        }
    }
    return _last;
}

// Decides from the parent alone, which the walk has reached: an object is reached where it is
// active in the tree, or where it and its ancestors up to a template's root or to a tree that is
// being destroyed are active. A parent that is active in the tree is neither.
bool SceneObject::TreeWalk::Reaches(const SceneObject& object) const {
    if (_search == Search::IncludeInactive || object._activeInTree) {
        return true;
    }
    const bool parentIsExempt = object._parent != nullptr && !object._parent->_activeInTree;
    return object._active && (parentIsExempt || object._dying || object.IsTemplateRoot());
}

SceneObject::SceneObject(std::string_view name) : _name(name) {
    MakeRoomForWalks();
}

SceneObject::~SceneObject() = default;

static_assert(alignof(SceneObject) <= SlotPool::kCacheLine);

void* SceneObject::operator new(std::size_t size) {
    return SlotPool::Take(size, SlotPool::kCacheLine);
}

void SceneObject::operator delete(void* block, std::size_t size) noexcept {
    SlotPool::Give(block, size, SlotPool::kCacheLine);
}

SceneObject& SceneObject::Create(std::string_view name, SceneObject* parent) {
    auto& object = *new SceneObject(name);
    object.Enter(parent);
    return object;
}

SceneObject& SceneObject::Instantiate(SceneObject* parent) const {
    CheckRoomForCopy(*this, parent);
    SceneObject& copy = Cloner::Clone(*this);
    copy.Enter(parent);
    return copy;
}

SceneObject& SceneObject::Instantiate(const Vector3& position, const Quaternion& rotation) const {
    CheckRoomForCopy(*this, nullptr);
    SceneObject& copy = Cloner::Clone(*this);
    copy.SetLocalPosition(position);
    copy.SetLocalRotation(rotation);
    copy.Enter(nullptr);
    return copy;
}

// Brings a new tree to life. One meant for a parent that is being destroyed follows that parent.
void SceneObject::Enter(SceneObject* parent) {
    const bool orphaned = parent != nullptr && parent->_dying;
    Link(orphaned ? nullptr : parent);
    if (orphaned) {
        Destroy();
    }
    try {
        RefreshActivation();
    } catch (const ScriptMemoryRefused&) {
        // A tree that cannot come to life whole goes again.
        DestroyNow();
        throw;
    }
}

void SceneObject::Destroy(float delay) {
    Timeline::Get().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    // A template's root goes with its template only.
    if (_dying || IsTemplateRoot()) {
        return;
    }
    EndTree();
    RetireTree();
}

// Every hook runs before anything is retired, so the hooks still find their neighbours. They can
// also rescue children, by giving them another parent. Parents end before their children.
void SceneObject::EndTree() {
    Stack pending;
    pending.Push(*this);
    while (SceneObject* each = pending.Pop()) {
        if (each == this || each->IsEndingWithParent()) {
            each->EndAlone();
            pending.PushChildren(*each);
        }
    }
}

void SceneObject::EndAlone() {
    _dying = true;
    RefreshActivation();
    const Snapshot snapshot(*this);
    for (std::size_t i = 0; i < snapshot.Size(); ++i) {
        snapshot.At(i).End();
    }
}

// Not when a hook has rescued it, or destroyed it already.
bool SceneObject::IsEndingWithParent() const {
    return !_dying && _parent != nullptr && _parent->_dying;
}

// Children go before their parents, the last child first.
void SceneObject::RetireTree() {
    Stack path;
    path.Push(*this);
    while (SceneObject* each = path.Pop()) {
        // A hook may have destroyed an ancestor, and this object with it.
        if (!each->IsAlive()) {
            continue;
        }
        if (!each->_dying) {
            each->EndTree();
        }
        if (each->ChildCount() > 0) {
            path.Push(*each);
            path.Push(each->Child(each->ChildCount() - 1));
        } else {
            each->RetireAlone();
        }
    }
}

void SceneObject::RetireAlone() {
    while (!_components.empty()) {
        Component& last = *_components.back();
        last.End();
        Remove(last);
    }
    if (IsAlive()) {
        Unlink();
        Retire(std::unique_ptr<Object>(this));
    }
}

std::string SceneObject::Path() const {
    std::vector<const std::string*> names;
    for (const SceneObject* each = this; each != nullptr; each = each->_parent) {
        names.push_back(&each->_name);
    }
    std::string path = *names.back();
    for (auto name = names.rbegin() + 1; name != names.rend(); ++name) {
        path += '/';
        path += **name;
    }
    return path;
}

void SceneObject::SetLayer(int layer) {
    if (IsLayer(layer) && layer != _layer) {
        _layer = layer;
        Dispatch<Component>([](Component& component) { component.OnLayerChanged(); });
    }
}

void SceneObject::SetActive(bool active) {
    const bool before = std::exchange(_active, active);
    try {
        RefreshActivation();
    } catch (const ScriptMemoryRefused&) {
        // The refused hook has taken its switch back; those before it are switched back here.
        const ScriptMemory::PuttingBack puttingBack;
        _active = before;
        RefreshActivation();
        throw;
    }
}

// All flags are right before the first hook runs, and each component then catches up with them. So
// it does not matter what the hooks change.
void SceneObject::RefreshActivation() {
    Snapshot changed;
    MarkActivation(changed);
    Reconcile(changed);
}

void SceneObject::Reconcile(const Snapshot& changed) {
    for (std::size_t i = 0; i < changed.Size(); ++i) {
        changed.At(i).Reconcile();
    }
}

// Parents first. The children of an object whose flag stays as it was keep theirs too.
void SceneObject::MarkActivation(Snapshot& changed) {
    Stack pending;
    pending.Push(*this);
    while (SceneObject* each = pending.Pop()) {
        if (each->MarkOwnActivation(changed)) {
            pending.PushChildren(*each);
        }
    }
}

bool SceneObject::MarkOwnActivation(Snapshot& changed) {
    const bool placeIsActive = _parent != nullptr ? _parent->_activeInTree : _siblings != nullptr;
    const bool activeInTree = placeIsActive && _active && !_dying;
    if (activeInTree == _activeInTree) {
        return false;
    }
    _activeInTree = activeInTree;
    changed.Append(*this);
    return true;
}

bool SceneObject::IsReachedBy(Search search) const {
    if (search == Search::IncludeInactive || _activeInTree) {
        return true;
    }
    // Templates and trees in the middle of destruction are searched by their own flags.
    const auto isExempt = [](const SceneObject& each) {
        return each._dying || each.IsTemplateRoot();
    };
    for (const SceneObject* each = this; each != nullptr && each->_active; each = each->_parent) {
        if (isExempt(*each)) {
            return true;
        }
    }
    return false;
}

const ComponentClass& SceneObject::FindClass(const std::type_info& type) {
    return ComponentClass::Of(type);
}

Component& SceneObject::Add(const ComponentClass& type) {
    if (!IsAlive()) {
        throw Error("cannot add a {} to the destroyed object {}", type.Name(), _name);
    }
    Component& component = Attach(type);
    try {
        component.Reconcile();
    } catch (const ScriptMemoryRefused&) {
        component.DestroyNow();
        throw;
    }
    return component;
}

Component& SceneObject::Attach(const ComponentClass& type) {
    MakeRoomForWalks();
    std::unique_ptr<Component> created = type.Create();
    const std::uint64_t kinds = type.Kinds(*created);
    Component& component = *_components.emplace_back(std::move(created), kinds);
    component._owner = this;
    component._class = &type;
    component._hooks = type.Hooks();
    if ((component._hooks & HookBit(Hook::PoseChanged)) != 0) {
        const std::size_t place = std::min(_components.size(), kPoseWatcherPlaces) - 1;
        _poseWatchers |= 1u << place;
    }
    return component;
}

// The last place's bit may stay set while none of those there watch, which costs only calls that do
// nothing; so a removal among many components is no walk over all of them.
void SceneObject::FindPoseWatchers() {
    constexpr std::size_t kLastPlace = kPoseWatcherPlaces - 1;
    const bool lastPlaceTaken = _components.size() > kLastPlace;
    _poseWatchers &= lastPlaceTaken ? 1u << kLastPlace : 0u;
    for (std::size_t i = 0; i < std::min(_components.size(), kLastPlace); ++i) {
        if ((_components.begin()[i]->_hooks & HookBit(Hook::PoseChanged)) != 0) {
            _poseWatchers |= 1u << i;
        }
    }
}

// What ending and retiring each component reads first.
void SceneObject::PrefetchComponents() const {
    constexpr std::size_t kComponentBytes = 2 * Prefetch::kLine;
    for (const auto& component : _components) {
        Prefetch::Bytes(component.get(), kComponentBytes);
    }
}

void SceneObject::Remove(Component& component) {
    ComponentList::Owner* const found = _components.Find(component);
    if (found != _components.end()) {
        ++_treeVersion;
        const auto place = static_cast<std::size_t>(found - _components.begin());
        Retire(std::move(*found));
        _components.erase(found);
        // Those behind it have moved up a place.
        if (place < kPoseWatcherPlaces - 1 && (_poseWatchers >> place) != 0) {
            FindPoseWatchers();
        }
    }
}

std::uint64_t SceneObject::KindBit(const std::type_info& type) {
    return ComponentClass::KindBit(type);
}

Component* SceneObject::Get(const ComponentClass& type) const {
    if (!_components.MayHold(type.KindBit())) {
        return nullptr;
    }
    for (const auto& component : _components) {
        if (component->Class().IsA(type)) {
            return component.get();
        }
    }
    return nullptr;
}

bool SceneObject::Send(std::string_view method, const Message& argument) {
    bool heard = false;
    Dispatch<Component>([&](Component& component) { heard |= component.Call(method, argument); });
    return heard;
}

} // namespace Vesk
