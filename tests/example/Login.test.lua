-- needs: example
local Panels = Import("Core/Panels")
local Play = dofile("Support/Play.lua")

local window = Panels.Get("Flow/Login").Window

local function Type(text)
    Test:Type(text)
    Test:Wait()
end

Test:Case("nobody enters without a name", function()
    local loggedIn = Play.Record("LoggedIn")
    Test:Wait()
    Test:ClickOn(window.Enter)
    Test:Equal(loggedIn, {})
    assert(window.Advice.text:find("needs a name"))
end)

Test:Case("the name is filtered and the password masked", function()
    Type("A da!")
    Test:ClickOn(window.Password)
    Type("secret")
    Test:Equal({window.Name.text, window.Password.Label.text}, {"Ada", "******"})
end)

Test:Case("a suggested name rests its button for three seconds", function()
    Test:ClickOn(window.Suggest)
    Test:Wait()
    Test:Equal({window.Name.text, window.Suggest.text}, {"Ansel", "2 s"})
    Test:WaitSeconds(3)
    Test:Equal({window.Suggest.isEnabled, window.Suggest.text}, {true, "Name me"})
end)

Test:Case("Return enters the village, and the name is remembered", function()
    local loggedIn = Play.Record("LoggedIn")
    Test:ClickOn(window.Password)
    Test:Press("Return")
    Test:WaitUntil(function() return Panels.Get("Hud/Joystick") end, 30)
    Test:Equal({loggedIn, Test:Preference("account")}, {{{"Ansel"}}, "Ansel"})
    Test:Equal(Panels.Get("Flow/Login"), nil)

    Import("Core/Events").Emit("Started")
    Test:Equal(Panels.Get("Flow/Login").Window.Name.text, "Ansel")
end)
