-- The fog and ambient light that Scene:EnvSet and Scene:EnvTransition know by name.

local kLinearFog = 1

local function Preset(ambient, fog, fogStart, fogEnd)
    return {
        tabEnv = {
            ambientLight = {r = ambient[1], g = ambient[2], b = ambient[3], a = 1},
            fog = true,
            fogMode = kLinearFog,
            fogColor = {r = fog[1], g = fog[2], b = fog[3], a = 1},
            fogStartDistance = fogStart,
            fogEndDistance = fogEnd,
        },
    }
end

local day = Preset({0.67, 0.68, 0.76}, {0.8, 0.9, 0.96}, 32, 260)

return {
    default = day,
    day = day,
    dusk = Preset({0.52, 0.53, 0.76}, {0.96, 0.66, 0.5}, 20, 170),
    mist = Preset({0.6, 0.66, 0.78}, {0.82, 0.87, 0.92}, 4, 42),
}
