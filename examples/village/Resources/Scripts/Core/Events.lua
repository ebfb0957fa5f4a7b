-- Named events, so that features need not know each other. README.md lists them.

local Events = {}

local listeners = {}

function Events.On(name, listener)
    listeners[name] = listeners[name] or {}
    table.insert(listeners[name], listener)
end

-- Returns whether anybody listens. A listener that fails is logged, and the others still run.
function Events.Emit(name, ...)
    for _, listener in ipairs(listeners[name] or {}) do
        local succeeded, message = pcall(listener, ...)
        if not succeeded then
            warn(name .. ": " .. tostring(message))
        end
    end
    return listeners[name] ~= nil
end

return Events
