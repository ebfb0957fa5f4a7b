-- The Lua half of the Test table: cases, waiting and checks. See docs/testing.md.

local kStep = 0.02
local kTolerance = 1e-3

local kTestsFolder = debug.getinfo(1, "S").source:match("^@(.*/)harness/")

local modules = {}
local cases = {}
local failures = 0
local runner

local function Show(value, depth)
    if type(value) == "string" then
        return string.format("%q", value)
    elseif type(value) ~= "table" or (depth or 0) > 2 or getmetatable(value) then
        return tostring(value)
    end
    local parts = {}
    for key, each in pairs(value) do
        parts[#parts + 1] = tostring(key) .. " = " .. Show(each, (depth or 0) + 1)
    end
    table.sort(parts)
    return "{" .. table.concat(parts, ", ") .. "}"
end

-- Plain tables compare by content, proxies by identity, and numbers within the tolerance.
local function Same(actual, expected, tolerance)
    if type(actual) == "number" and type(expected) == "number" then
        return actual == expected or math.abs(actual - expected) <= tolerance
    elseif type(actual) ~= "table" or type(expected) ~= "table" or getmetatable(expected) then
        return rawequal(actual, expected)
    end
    for key in pairs(actual) do
        if expected[key] == nil then
            return false
        end
    end
    for key, each in pairs(expected) do
        if not Same(actual[key], each, tolerance) then
            return false
        end
    end
    return true
end

local function Check(holds, complaint, note)
    if not holds then
        error(complaint .. (note and " (" .. tostring(note) .. ")" or ""), 3)
    end
end

-- Runs a file under tests/ once, and gives what it returned.
function Test:Require(name)
    modules[name] = modules[name] or assert(loadfile(kTestsFolder .. name .. ".lua"))() or true
    return modules[name]
end

function Test:Case(name, body)
    cases[#cases + 1] = {name = name, body = body}
end

function Test:Equal(actual, expected, note)
    Check(Same(actual, expected, 0), "expected " .. Show(expected) .. ", got " .. Show(actual), note)
end

function Test:Near(actual, expected, tolerance, note)
    local near = Same(actual, expected, tolerance or kTolerance)
    Check(near, "expected about " .. Show(expected) .. ", got " .. Show(actual), note)
end

function Test:ExpectInfo(text)
    Check(self:TakeInfo(text), "no information line holds " .. Show(text))
end

function Test:ExpectWarning(text)
    Check(self:TakeWarning(text), "no warning holds " .. Show(text))
end

function Test:ExpectError(text)
    Check(self:TakeError(text), "no error line holds " .. Show(text))
end

function Test:ExpectQuit()
    self:AllowQuit(failures)
end

-- Returns a function, and the list to which each call of it adds its arguments.
function Test:Recorder()
    local calls = {}
    return function(...)
        calls[#calls + 1] = {...}
    end, calls
end

-- Fails when `count` calls of `step` cost `bound` times as much after `grown` calls as after
-- `count`, in the processor time of this thread: work whose cost grows with what it has done. Each
-- call gets its number. Whatever else the machine does only adds time, so each side takes the
-- quickest of a few runs in a row.
function Test:ExpectFlatCost(step, count, grown, bound)
    local kRuns = 3
    local calls = 0
    local function Seconds(steps)
        local begun = self:ThreadSeconds()
        for _ = 1, steps do
            calls = calls + 1
            step(calls)
        end
        return self:ThreadSeconds() - begun
    end
    local function Quickest()
        local least = math.huge
        for _ = 1, kRuns do
            least = math.min(least, Seconds(count))
        end
        return least
    end
    Seconds(count)
    local early = Quickest()
    Seconds(grown - calls)
    local late = Quickest()
    Check(late < bound * early, string.format("%d calls took %.3f s after %d, and %.3f s after %d",
        count, late, grown, early, count))
end

function Test:Wait(frames)
    for _ = 1, frames or 1 do
        coroutine.yield()
    end
end

function Test:WaitSeconds(seconds)
    self:Wait(math.ceil(seconds / kStep - 1e-6))
end

-- Returns what the condition returned.
function Test:WaitUntil(condition, seconds)
    for _ = 0, (seconds or 10) / kStep do
        local result = condition()
        if result then
            return result
        end
        self:Wait()
    end
    Check(false, "the condition never came true")
end

function Test:Click(x, y, button)
    self:MovePointer(x, y)
    self:Wait()
    self:Button(button or 0, true)
    self:Wait()
    self:Button(button or 0, false)
    self:Wait()
end

function Test:ClickOn(object, button)
    local x, y = self:ToScreen(object)
    self:Click(x, y, button)
end

function Test:Drag(fromX, fromY, toX, toY, frames)
    frames = frames or 10
    self:MovePointer(fromX, fromY)
    self:Wait()
    self:Button(0, true)
    self:Wait()
    for frame = 1, frames do
        local part = frame / frames
        self:MovePointer(fromX + (toX - fromX) * part, fromY + (toY - fromY) * part)
        self:Wait()
    end
    self:Button(0, false)
    self:Wait()
end

function Test:Press(key)
    self:Key(key, true)
    self:Wait()
    self:Key(key, false)
    self:Wait()
end

local function Run(name, body)
    local passed, complaint = xpcall(body, debug.traceback)
    local problems = Test:TakeProblems()
    passed = passed and #problems == 0
    io.write(passed and "ok: " or "FAILED: ", name, "\n")
    if complaint and not passed then
        io.write("    ", tostring(complaint), "\n")
    end
    for _, problem in ipairs(problems) do
        io.write("    unexpected in the log: ", problem, "\n")
    end
    io.flush()
    failures = failures + (passed and 0 or 1)
end

function Test:Begin(file, filter)
    runner = coroutine.wrap(function()
        Run("(set-up)", function()
            assert(loadfile(file))()
            assert(#cases > 0, "the file has no case")
        end)
        local matched = 0
        for _, case in ipairs(cases) do
            if case.name:find(filter, 1, true) then
                matched = matched + 1
                Run(case.name, case.body)
            end
        end
        -- A mistyped name would otherwise pass without running anything.
        if matched == 0 and #cases > 0 then
            io.write("FAILED: no case's name holds ", Show(filter), "\n")
            failures = failures + 1
        end
        return failures
    end)
end

-- Called between frames. Gives the number of failures once every case has run.
function Test:Resume()
    return runner()
end
