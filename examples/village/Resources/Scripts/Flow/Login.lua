-- The first screen. It asks for a name and remembers it; with no server, any password will do.

local Events = Import("Core/Events")
local Panels = Import("Core/Panels")

local kNameCharacter = "[A-Za-z0-9\\u4e00-\\u9fbb]"
local kSuggestions = {"Ansel", "Corin", "Bram", "Maren", "Tobin", "Liesl"}
local kSuggestionPause = 3
local kWelcome = "[b9b2cf]The gate is open to all travellers."

local window
local suggested = 0

local function Advise(text)
    window.Advice.text = text
end

local function Enter()
    local name = window.Name.text
    if name == "" then
        Advise("[ff8a7a]Every hero needs a name.")
        window.Name.isSelected = true
    else
        window.Name.savePlayerPrefs = name
        Events.Emit("LoggedIn", name)
    end
end

local function Suggest()
    suggested = suggested % #kSuggestions + 1
    window.Name.text = kSuggestions[suggested]
    window.Suggest:SetEnable(false, kSuggestionPause)
end

-- The field gives the text as it was typed, and by now holds what the filter has left of it.
local function OnNameTyped(typed)
    Advise(typed == window.Name.text and kWelcome or "[f7c548]Letters and digits only, please.")
end

Events.On("Started", function()
    Panels.SwitchTo("Login")
    window = Panels.Open("Flow/Login").Window
    window.Name.szRegex = kNameCharacter
    local _ = window.Name.setPlayerPrefs -- reading this key fills in the remembered name
    window.Name.onChange = OnNameTyped
    window.Name.onSubmit = Enter
    window.Password.onSubmit = Enter
    window.Enter.onClick = Enter
    window.Suggest.onClick = Suggest
    Advise(kWelcome)
    window.Name.isSelected = true
end)
