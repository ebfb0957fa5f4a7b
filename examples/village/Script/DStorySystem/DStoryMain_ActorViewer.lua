-- What the actor viewer calls. It registers no classes, so an actor's table has no methods here.

local sets, current

function InitActorConfig()
    sets = {}
    for _, config in ipairs({ActorConfig, StoryActorConfig}) do
        for name, models in pairs(config) do
            sets[name] = models
        end
    end
    current = sets[GameDef.firstConfig]
end

function OnGetUseActorConfig()
    local names = {}
    for name in pairs(sets) do
        table.insert(names, name)
    end
    table.sort(names)
    return names
end

function OnEditorUseActoryConfig(name)
    current = sets[name] or current
end

-- The actor takes the place of its stand, and then hangs under the viewer, which clears it away.
function OnEditorCreateActor(id)
    if not current[id] then
        return warn(CCText.noSuchActor:format(id))
    end
    local actor = ResManager:CreateActorI(current[id])
    Game:SetParent(actor, Game:Find("Stands/" .. id))
    Game:SetParent(actor, Game:Find("Viewer"), true)
    actor.direction = GameDef.facingCamera
end

function OnEditorLoadAllActor()
    for id in ipairs(current) do
        OnEditorCreateActor(id)
    end
end

function ResOnSetBundle() end
function EntityInit() end

function ActorIInit(actor)
    actor.Update = function() end
end
