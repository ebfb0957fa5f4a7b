-- Functions that can wait: sequences are written top to bottom instead of as chains of callbacks.

local Tasks = {}

local now = 0
local waiting = {}

local function Resume(task, ...)
    local succeeded, result = coroutine.resume(task.thread, ...)
    if not succeeded then
        warn(debug.traceback(task.thread, result))
    elseif coroutine.status(task.thread) == "suspended" then
        task.due = now + result
        table.insert(waiting, task)
    end
end

-- Runs the function until its first wait, and gives a task for Stop.
function Tasks.Start(body, ...)
    local task = {thread = coroutine.create(body)}
    Resume(task, ...)
    return task
end

function Tasks.Stop(task)
    if task then
        task.stopped = true
    end
end

-- Only inside a task. Without seconds, until the next frame.
function Tasks.Wait(seconds)
    coroutine.yield(seconds or 0)
end

function Tasks.After(seconds, action)
    return Tasks.Start(function()
        Tasks.Wait(seconds)
        action()
    end)
end

function Tasks.Now()
    return now
end

function Tasks.Advance(elapsed)
    now = now + elapsed
    local tasks = waiting
    waiting = {}
    for _, task in ipairs(tasks) do
        if task.due > now then
            table.insert(waiting, task)
        elseif not task.stopped then
            Resume(task)
        end
    end
end

return Tasks
