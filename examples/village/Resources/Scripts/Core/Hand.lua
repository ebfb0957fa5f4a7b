-- The least sizes of the interface for a hand. Only the screen's pixels are known, so every screen
-- is taken for a phone's, whose short side is about 6.8 cm across. Whatever a finger presses is at
-- least a sixteenth of the short side across (4 to 5 mm on a phone; a row of eleven menu buttons
-- leaves no more on a 4:3 screen), and a capital of any text shown stands a sixtieth of it. As the
-- panels scale with the short side, that is 45 and 12 of their units on every landscape screen.

local Hand = {}

local kTargetShare = 1 / 16
local kCapShare = 1 / 60

function Hand.LeastTarget(width, height)
    return math.min(width, height) * kTargetShare
end

function Hand.LeastCap(width, height)
    return math.min(width, height) * kCapShare
end

return Hand
