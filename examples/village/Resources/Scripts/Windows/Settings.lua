-- Sound and picture settings. They take effect at once, and last until the game ends.

local MenuBar = Import("Hud/MenuBar")
local Panels = Import("Core/Panels")
local Shadows = Import("World/Shadows")

local Settings = {sounds = true, volume = 1, voices = 6, effects = "High"}

local kMostVoices = 8
local kEffectLevels = {High = 0, Low = 1}

-- Each control gets its value before its function, which a script's change would call too.
local function FillSound(window)
    window.Sounds.checkValue = Settings.sounds
    window.Sounds.onValueChange = function(on)
        Settings.sounds = on
        AudioManager:EnableFx(on)
    end

    window.Volume.value = Settings.volume
    window.Volume.onChange = function()
        Settings.volume = window.Volume.value
        AudioManager:SetFxVolume(Settings.volume)
    end

    window.Voices.step = kMostVoices + 1
    window.Voices.value = Settings.voices / kMostVoices
    window.Voices.onChange = function()
        Settings.voices = math.floor(window.Voices.value * kMostVoices + 0.5)
        AudioManager:SetMaxAudioCount(Settings.voices)
    end
end

local function FillPicture(window)
    window.Effects:AddOption("High")
    window.Effects:AddOption("Low")
    window.Effects.selected = Settings.effects
    window.Effects.onSelectedChanged = function(choice)
        Settings.effects = choice
        Game:SetEffectDefaultLevel(kEffectLevels[choice])
    end

    window.SimpleShadows.checkValue = Shadows.isProjected
    window.SimpleShadows.onValueChange = Shadows.SetProjected
end

Panels.AddWindow("Settings", {
    opened = function(panel)
        FillSound(panel.Window)
        FillPicture(panel.Window)
    end,
})

MenuBar.Add("Settings", "IconSettings", "Sound and picture.", "O")

return Settings
