-- Hot keys. The host takes one key function, so the features share it through this module. It is
-- silent while a text field or a menu has the focus. A phone has no keys, so the interface names
-- them only once one has gone down: "KeyboardFound" tells when.

local Events = Import("Core/Events")

local Keys = {}

local kNamed = {Escape = 27, Return = 13, Space = 32, Up = 273, Down = 274, Right = 275, Left = 276}

local actions = {}
local isTyping = false
local isKeyboardFound = false

local function CodeOf(key)
    return kNamed[key] or key:lower():byte()
end

-- A key is a letter, a digit, "Escape", "Return" or "Space", and has one action.
function Keys.Bind(key, action)
    actions[CodeOf(key)] = action
end

-- Also knows the arrows "Up", "Down", "Left" and "Right", and does not mind the focus.
function Keys.IsHeld(key)
    return Input:GetKey(CodeOf(key))
end

-- Whether a key has gone down since the game began.
function Keys.IsKeyboardFound()
    return isKeyboardFound
end

Events.On("Typing", function(typing)
    isTyping = typing
end)

Input:OnKeyDown(function(code)
    if not isKeyboardFound then
        isKeyboardFound = true
        Events.Emit("KeyboardFound")
    end
    if actions[code] and not isTyping then
        actions[code]()
    end
    Events.Emit("KeyDown", code)
end)

return Keys
