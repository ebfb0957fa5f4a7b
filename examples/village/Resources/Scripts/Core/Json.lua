-- Reads the compact JSON that the map exporter writes. Of repeated keys the last one counts.

local Json = {}

local kWords = {["true"] = true, ["false"] = false}

local ReadValue

-- Each reader takes the index at which its value starts, and also gives the index after it.
local function ReadText(text, at)
    local last = at + 1
    while assert(text:match("^.", last), "unfinished text") ~= '"' do
        last = last + (text:sub(last, last) == "\\" and 2 or 1)
    end
    local value = text:sub(at + 1, last - 1):gsub("\\(.)(%x?%x?%x?%x?)", function(mark, digits)
        return mark == "u" and utf8.char(tonumber(digits, 16)) or mark .. digits
    end)
    return value, last + 1
end

local function ReadTable(text, at, closer)
    local result, count = {}, 0
    at = at + 1
    while text:sub(at, at) ~= closer do
        count = count + 1
        local key = count
        if closer == "}" then
            key, at = ReadText(text, at)
            at = text:match("^:()", at)
        end
        result[key], at = ReadValue(text, at)
        at = text:match("^,?()", at)
    end
    return result, at + 1
end

function ReadValue(text, at)
    local first = text:sub(at, at)
    if first == '"' then
        return ReadText(text, at)
    elseif first == "{" or first == "[" then
        return ReadTable(text, at, first == "{" and "}" or "]")
    end
    local word, after = text:match("^([%w.+-]+)()", at)
    assert(word, "expected a value")
    return tonumber(word) or kWords[word], after
end

function Json.Decode(text)
    return (ReadValue(text, 1))
end

return Json
