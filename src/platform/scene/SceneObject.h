#pragma once

#include "platform/base/ScriptMemory.h"
#include "platform/math/Matrix.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector.h"
#include "platform/scene/ChildList.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentList.h"
#include "platform/scene/Layers.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vesk {

class Template;

// Which pose an object keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

// Whether a search of a subtree enters inactive objects.
enum class Search { ActiveOnly, IncludeInactive };

// A node of the scene: a name, a pose, children and components. The scene owns it; a pointer to it
// is good until the end of the frame, and whoever holds it longer holds a Ref.
class SceneObject final : public Object {
public:
    // The objects still to visit in a walk over a tree. They are kept on a shared stack, so that a
    // walk allocates nothing once the stack has grown; walks may nest.
    class Stack {
    public:
        Stack();
        Stack(const Stack&) = delete;
        ~Stack();

        void Push(SceneObject& object);
        // In reverse, so that they come off in order.
        void PushChildren(const SceneObject& parent);
        // The last pushed; none once the stack is back where this one began.
        SceneObject* Pop();

    private:
        std::size_t _begin;
    };

    // An empty object with the identity as its local pose.
    static SceneObject& Create(std::string_view name, SceneObject* parent = nullptr);
    // Within a script's call, refuses a new object with these components unless all of it fits,
    // so that a refusal comes before any of it is made.
    template <typename... Components>
    static void AdmitNew() {
        ScriptMemory::Check(sizeof(SceneObject) + (sizeof(Components) + ... + 0));
    }
    // Each object starts on a cache line of its own, from the pool for objects that come and go in
    // crowds (see SlotPool).
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Copies this subtree, of a template or live: declared fields only, with the references inside
    // it re-linked. The copy has this object's local pose, or the given world pose.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    SceneObject& Instantiate(const Vector3& position, const Quaternion& rotation) const;

    // With its children, at the end of the frame in which the delay has passed. Twice is harmless.
    void Destroy(float delay = 0);
    void DestroyNow();
    // Spares this object in level loads, whenever it has no parent.
    void KeepAcrossLevels() { _kept = true; }
    bool IsKeptAcrossLevels() const { return _kept; }

    const std::string& Name() const { return _name; }
    void SetName(std::string_view name) { _name = name; }
    // The names from the root down, as "a/b/c".
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    int Layer() const { return _layer; }
    // Ignores a number that is no layer.
    void SetLayer(int layer);
    bool IsStatic() const { return _static; }
    void SetStatic(bool isStatic) { _static = isStatic; }

    bool IsActive() const { return _active; }
    void SetActive(bool active);
    // Active, with every ancestor. Never true in a template.
    bool IsActiveInTree() const { return _activeInTree; }
    // The template that this object is part of, if any.
    Template* OwningTemplate() const { return _template; }

    // The tree.

    SceneObject* Parent() const { return _parent; }
    SceneObject& Root() const;
    // Returns false, changing nothing, for a cycle, an object that is being destroyed, or a move
    // into or out of a template.
    bool SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);
    // Also true for the object itself.
    bool IsInside(const SceneObject& ancestor) const;
    // Differs from its last value whenever an object may have changed parent or lost a component,
    // so that what is worked out from a tree can be kept until then. A component's arrival is not
    // counted: a cache that follows one kind hears of that from the kind's constructor.
    static std::uint64_t TreeVersion() { return _treeVersion; }
    const ChildList& Children() const { return _children; }
    int ChildCount() const { return _children.Count(); }
    SceneObject& Child(int index) const { return _children[index]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // By name or as "a/b"; finds inactive children too.
    SceneObject* FindChild(std::string_view path) const;
    // Depth first, this object and inactive ones included.
    SceneObject* FindInTree(std::string_view name);

    // This object and all below it, parents first, without recursion: trees may be deep. Each
    // object's children are read when the walk moves past it, so a visit may change them.
    class TreeWalk {
    public:
        TreeWalk(const SceneObject& top, Search search);

        // None at the end.
        SceneObject* Next();
        // Leaves out the children of the object that Next returned last.
        void SkipChildren() { _last = nullptr; }

    private:
        bool Reaches(const SceneObject& object) const;

        Stack _pending;
        const SceneObject* _top;
        SceneObject* _last = nullptr;
        Search _search;
    };

    // Calls visit(SceneObject&) for this object and all below it, parents first.
    template <typename Visit>
    void ForEachInTree(Visit&& visit, Search search = Search::IncludeInactive) {
        TreeWalk walk(*this, search);
        while (SceneObject* each = walk.Next()) {
            visit(*each);
        }
    }

    // The pose. World values are worked out when read. A value that is not finite is ignored.

    const Vector3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Vector3& position);
    const Quaternion& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 LocalEuler() const;
    void SetLocalEuler(const Vector3& degrees);
    const Vector3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Vector3& scale);
    void ResetLocalPose();
    // Where the local pose lies, and what writing it reads, all in one cache line: for a caller
    // about to pose many scattered objects to prefetch, so that it waits for their memory once.
    const void* LocalPoseAddress() const { return &_localRotation; }

    Vector3 Position() const;
    void SetPosition(const Vector3& position);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 Euler() const;
    void SetEuler(const Vector3& degrees);
    // Exact unless a turned child hangs under an unevenly scaled parent.
    Vector3 WorldScale() const;
    const Matrix4& LocalToWorld() const;
    // An axis of scale 0 maps to 0.
    Matrix4 WorldToLocal() const;
    // Differs from its last value whenever the world pose may.
    std::uint32_t PoseVersion() const;

    Vector3 Forward() const;
    Vector3 Right() const;
    Vector3 Up() const;
    Vector3 PointToWorld(const Vector3& local) const;
    Vector3 PointToLocal(const Vector3& world) const;
    Vector3 DirectionToWorld(const Vector3& local) const;
    Vector3 DirectionToLocal(const Vector3& world) const;
    // Does nothing for the object's own position.
    void LookAt(const Vector3& point, const Vector3& up = Math::kUp);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

    // Components. A look-up matches subclasses and listener interfaces, first added first.

    template <typename T>
    T& Add() {
        return static_cast<T&>(Add(FindClass(typeid(T))));
    }
    Component& Add(const ComponentClass& type);

    template <typename T>
    T* Get() const {
        if (!_components.MayHold(KindBitOf<T>())) {
            return nullptr;
        }
        for (const auto& component : _components) {
            if (T* found = Cast<T>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }
    Component* Get(const ComponentClass& type) const;

    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found != nullptr ? *found : Add<T>();
    }

    template <typename T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }

    // On this object, else on the nearest ancestor that has one.
    template <typename T>
    T* GetInParents() const {
        for (const SceneObject* each = this; each != nullptr; each = each->_parent) {
            if (T* found = each->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Depth first, this object included.
    template <typename T>
    T* GetInTree(Search search = Search::ActiveOnly) const {
        TreeWalk walk(*this, search);
        while (const SceneObject* each = walk.Next()) {
            if (T* found = each->Get<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    template <typename T>
    std::vector<T*> GetAllInTree(Search search = Search::ActiveOnly) {
        std::vector<T*> found;
        ForEachInTree([&](const SceneObject& object) { object.Collect(found); }, search);
        return found;
    }

    // Calls deliver(Listener&) for each created component that is a Listener, disabled ones too.
    // A failing listener is logged, and any may destroy the others or the object.
    template <typename Listener, typename Deliver>
    void Dispatch(Deliver&& deliver) {
        const Snapshot snapshot(*this);
        for (std::size_t i = 0; i < snapshot.Size(); ++i) {
            if (auto* listener = Cast<Listener>(snapshot.CreatedAt(i))) {
                snapshot.At(i).Contain([&] { deliver(*listener); });
            }
        }
    }

    // Calls the declared method on each created component that has it; returns whether any has.
    bool Send(std::string_view method, const Message& argument = {});

private:
    friend class ChildList;
    friend class Cloner;
    friend class Component;
    friend class SceneGraph;
    friend class Template;
    friend class Timeline;

    // A list of components to call, kept on a shared stack so that making one allocates nothing.
    class Snapshot {
    public:
        Snapshot();
        explicit Snapshot(const SceneObject& object);
        Snapshot(const Snapshot&) = delete;
        ~Snapshot();

        void Append(const SceneObject& object);
        void AppendPoseWatchers(const SceneObject& object);
        std::size_t Size() const { return _size; }
        Component& At(std::size_t index) const;
        // None unless the component is between its creation and its destruction.
        Component* CreatedAt(std::size_t index) const;

    private:
        std::size_t _begin;
        std::size_t _size = 0;
    };

    explicit SceneObject(std::string_view name);
    ~SceneObject() override;

    static void MakeRoomForWalks();
    static const ComponentClass& FindClass(const std::type_info& type);
    static ChildList& Roots();
    static void Reconcile(const Snapshot& changed);

    // Found once for each type, so that a look-up for a kind that an object lacks costs a test.
    template <typename T>
    static std::uint64_t KindBitOf() {
        static const std::uint64_t bit = KindBit(typeid(T));
        return bit;
    }
    static std::uint64_t KindBit(const std::type_info& type);

    template <typename T>
    void Collect(std::vector<T*>& found) const {
        if (!_components.MayHold(KindBitOf<T>())) {
            return;
        }
        for (const auto& component : _components) {
            if (T* match = Cast<T>(component.get())) {
                found.push_back(match);
            }
        }
    }

    bool IsReachedBy(Search search) const;
    bool IsTemplateRoot() const { return _template != nullptr && _parent == nullptr; }
    Component& Attach(const ComponentClass& type);
    void Remove(Component& component);
    void Enter(SceneObject* parent);
    void Link(SceneObject* parent);
    void Unlink();
    void JoinTemplate(Template* owner);
    bool CanMoveUnder(const SceneObject* parent) const;
    struct LocalPose {
        SceneObject* parent;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    void TakeBackMove(const LocalPose& before);
    void RefreshActivation();
    void MarkActivation(Snapshot& changed);
    bool MarkOwnActivation(Snapshot& changed);
    void AnnounceNewParent();
    void EndTree();
    void EndAlone();
    bool IsEndingWithParent() const;
    void RetireTree();
    void RetireAlone();
    void InvalidatePose();
    void FindPoseWatchers();
    void PrefetchComponents() const;
    void UpdatePose() const;
    void ComposePose() const;
    const SceneObject* StepsToLocal(Stack& steps) const;
    Matrix4 FromParent() const;

    // What activation and destruction read comes first, so that a crowd of objects that come and
    // go touches few cache lines of each.
    SceneObject* _parent = nullptr;
    ChildList* _siblings = nullptr; // the list this object is in; none for a template's root
    ComponentList _components;
    ChildList _children;
    Template* _template = nullptr; // the one this object is part of
    int _siblingSlot = 0;
    int _layer = HLayerMask::Default;
    bool _active = true;
    bool _activeInTree = false;
    bool _static = false;
    bool _kept = false;
    bool _dying = false;

    // The pose comes next, in the two cache lines that follow: the world pose, then the local pose
    // with what posing reads and writes. Turning a bone touches one line of an object that starts
    // on a line, and composing a pose two.
    alignas(16) mutable Matrix4 _localToWorld{1};
    Vector3 _localPosition{0};
    // Which components hear of pose changes, by place: the last bit stands for all from there on.
    static constexpr std::size_t kPoseWatcherPlaces = 8;
    std::uint8_t _poseWatchers = 0;
    mutable bool _poseStale = true;
    mutable bool _childPosed = false; // a child's pose may be fresh; if not, all are stale
    mutable bool _flattened = false;  // an axis of scale 0 here or above
    Quaternion _localRotation = Math::kIdentity;
    Vector3 _localScale{1};
    mutable std::uint32_t _poseVersion = 0;
    mutable Quaternion _rotation = Math::kIdentity;

    std::string _name;
    std::string _tag = "Untagged";

    inline static std::uint64_t _treeVersion = 0;
};

} // namespace Vesk
