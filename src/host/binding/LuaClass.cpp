#include "host/binding/LuaClass.h"

#include "host/lua/LuaContex.h"
#include "host/lua/LuaStack.h"
#include "host/lua/LuaState.h"
#include "host/lua/LuaValue.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <array>
#include <bit>
#include <deque>

namespace Vesk {
namespace {

std::unordered_map<const std::type_info*, const LuaClass*>& Registry() {
    static std::unordered_map<const std::type_info*, const LuaClass*> classes;
    return classes;
}

const LuaThunk* KeepForTheRun(const LuaThunk& thunk) {
    static std::deque<LuaThunk> thunks;
    return &thunks.emplace_back(thunk);
}

// The longest text that Lua keeps only one copy of.
constexpr std::size_t kLongestSharedText = 40;
constexpr std::string_view kKeptKeys = "kept key texts";
// The registry's table of them, the text and its value.
constexpr int kSlotsToKeepText = 3;

// Lua keeps one copy of each short text, and a copy of each found key is kept in the registry, so
// that its address stands for that key alone while the state lives: a guess at a key's entry is
// right when its address, length, class and state are.
struct Guess {
    const char* text;
    const LuaMembers* members;
    const LuaMembers::Key* key;
    std::uint32_t epoch;
    std::uint32_t size;
};

std::array<Guess, 512> guesses{};

Guess& GuessFor(const LuaMembers& members, const char* text) {
    const auto mixed =
        std::bit_cast<std::uintptr_t>(text) ^ std::bit_cast<std::uintptr_t>(&members);
    return guesses[mixed / alignof(std::max_align_t) % guesses.size()];
}

// Lua's one copy of the text, which the state keeps from now on.
const char* KeepText(ILuaState& lua, std::string_view text) {
    const int top = lua.GetTop();
    lua.GetField(kLuaRegistryIndex, kKeptKeys);
    if (!lua.IsTable(-1)) {
        lua.Pop(1);
        lua.NewTable();
        lua.PushValue(-1);
        lua.SetField(kLuaRegistryIndex, kKeptKeys);
    }
    lua.PushBytes(text);
    const char* kept = lua.ToBytes(-1).data();
    lua.PushBoolean(true);
    lua.RawSet(-3);
    lua.SetTop(top);
    return kept;
}

// Apart, so that a right guess, the common case, costs no more than a few compares.
[[gnu::noinline]] const LuaMembers::Key* LookUpKey(ILuaState& lua, const LuaMembers& members,
                                                   std::string_view key) {
    const auto found = members.Keys().find(key);
    if (found == members.Keys().end()) {
        return nullptr;
    }
    if (key.size() <= kLongestSharedText && lua.CheckStack(kSlotsToKeepText)) {
        const char* kept = KeepText(lua, key);
        GuessFor(members, kept) = {kept, &members, &found->second, LuaState::Epoch(),
                                   static_cast<std::uint32_t>(key.size())};
    }
    return &found->second;
}

const LuaMembers::Key* FindKey(ILuaState& lua, const LuaMembers& members, std::string_view key) {
    const Guess& guess = GuessFor(members, key.data());
    if (guess.text == key.data() && guess.size == key.size() && guess.members == &members &&
        guess.epoch == LuaState::Epoch()) {
        return guess.key;
    }
    return LookUpKey(lua, members, key);
}

// A method entered from Lua finds self in argument 1, or in its closure.
int CallShared(ILuaState& lua, const void* body) {
    Object* self = LuaStack::ObjectField(lua.GetLuaPtr(), 1, nLuaRefName);
    return (*static_cast<const LuaThunk*>(body))(lua, self);
}

int CallBound(ILuaState& lua, const void* body) {
    return (*static_cast<const LuaThunk*>(body))(lua, lua.ToUserData(lua.UpvalueIndex(1)));
}

} // namespace

LuaThunk LuaMembers::Refusal(const char* warning, int result) {
    return LuaThunk([warning, result](ILuaState&, Object*) {
        Log::Write(Log::Level::Warning, warning);
        return result;
    });
}

void LuaMembers::AddMethod(std::string_view name, const LuaThunk& thunk) {
    const LuaThunk* body = KeepForTheRun(thunk);
    AddMethod(name, HostFunction::Direct<CallShared>(body), HostFunction::Direct<CallBound>(body));
}

void LuaMembers::AddMethod(std::string_view name, HostFunction shared, HostFunction bound) {
    DropMethod(name);
    _methods.push_back({name, shared, bound});
    _ownNames.push_back(name);
}

void LuaMembers::AddReader(std::string_view key, const LuaThunk& thunk) {
    _keys[key].read = thunk;
    _ownNames.push_back(key);
}

void LuaMembers::AddWriter(std::string_view key, const LuaThunk& thunk) {
    _keys[key].write = thunk;
    _ownNames.push_back(key);
}

void LuaMembers::AddCleanUp(const InlineFunction<void(Object*)>& cleanUp) {
    _cleanUps.push_back(cleanUp);
}

void LuaMembers::DropKeys() {
    _keys.clear();
}

void LuaMembers::DropMethod(std::string_view name) {
    std::erase_if(_methods, [&](const Method& method) { return method.name == name; });
}

void LuaMembers::Install(LuaContex& context, const Object* self) const {
    for (const Method& method : _methods) {
        context.SetTableFunction(-1, method.name, self != nullptr ? method.bound : method.shared,
                                 self);
    }
}

bool LuaMembers::Read(ILuaState& lua, Object& self, std::string_view key) const {
    const Key* found = FindKey(lua, *this, key);
    if (found == nullptr || !found->read) {
        return false;
    }
    // Most readers push one value, so the stack rarely needs setting.
    const int pushed = found->read(lua, &self);
    if (pushed != 1) {
        lua.SetTop(lua.GetTop() + 1 - pushed);
    }
    return true;
}

bool LuaMembers::Write(ILuaState& lua, Object& self, std::string_view key) const {
    const Key* found = FindKey(lua, *this, key);
    if (found == nullptr || !found->write) {
        return false;
    }
    return found->write(lua, &self) != 0;
}

void LuaMembers::CleanUp(Object& self) const {
    for (const auto& cleanUp : _cleanUps) {
        cleanUp(&self);
    }
}

LuaClass::LuaClass(std::string_view name, const std::type_info& type, const std::type_info& base,
                   void (*bind)(LuaMembers&))
    : _name(name), _base(base), _bind(bind) {
    Registry().emplace(&type, this);
}

LuaClass::~LuaClass() = default;

const LuaClass& LuaClass::Of(const std::type_info& type) {
    const auto found = Registry().find(&type);
    if (found == Registry().end()) {
        throw Error("{} is not declared to the scripts: see LuaBinding.h", TypeName(type));
    }
    return *found->second;
}

std::vector<const LuaClass*> LuaClass::All() {
    std::vector<const LuaClass*> all;
    for (const auto& [type, luaClass] : Registry()) {
        all.push_back(luaClass);
    }
    std::ranges::sort(all, {}, &LuaClass::Name);
    return all;
}

const LuaMembers& LuaClass::Members() const {
    if (!_members) {
        _members = _base == typeid(void) ? std::make_unique<LuaMembers>()
                                         : std::make_unique<LuaMembers>(Of(_base).Members());
        _members->_ownNames.clear();
        _bind(*_members);
    }
    return *_members;
}

} // namespace Vesk
