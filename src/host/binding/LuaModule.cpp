/*
 * Turns the members declared for a type into one Lua table and keeps a reference to it, publishing
 * a global if a name is declared.
 */
#include "host/binding/LuaModule.h"

#include "host/binding/LuaClass.h"
#include "host/lua/LuaContex.h"
#include "host/lua/LuaState.h"
#include "platform/base/Ref.h"

namespace Vesk {

void LuaModule::Build(const std::type_info& type, const Object* self) {
    if (IsBound()) {
        return;
    }
    LuaContex& context = Require(LuaContex::Current());
    const LuaMembers& members = LuaClass::Of(type).Members();
    LuaState::Entered([&] {
        const TableRegistration registration(context);
        members.Install(context, self);
        // Taken while the table is on top, because SetGlobal pops it.
        _luaIndex = LuaRef(*context.Lua(), -1);
        if (!members.LuaName().empty()) {
            context.Lua()->SetGlobal(members.LuaName());
        }
    });
}

} // namespace Vesk
