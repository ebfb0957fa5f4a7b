-- A generator of its own, so that a seed means the same run whatever else draws numbers.

local Dice = {}

local state = tonumber(os.getenv("VESK_HOSTILE_SEED") or 1)

-- From 1 to the count.
function Dice.Roll(count)
    state = state * 6364136223846793005 + 1442695040888963407
    return (state >> 33) % count + 1
end

function Dice.OneIn(count)
    return Dice.Roll(count) == 1
end

function Dice.Pick(list)
    return list[Dice.Roll(math.max(#list, 1))]
end

-- Adds to a list of bounded length, in place of any entry once it is full.
function Dice.Keep(list, value, most)
    list[#list < most and #list + 1 or Dice.Roll(most)] = value
end

return Dice
