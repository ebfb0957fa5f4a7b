-- The least sizes of the interface for a hand. Only the screen's pixels are known, so every screen
-- is taken for a phone's, whose short side is about 6.8 cm across. Whatever a finger presses is at
-- least a tenth of the short side across (6.8 mm on a phone, near the 7 mm of a fingertip), and a
-- capital of any text shown stands a sixtieth of it. As the panels scale with the short side, that
-- is 72 and 12 of their units on every landscape screen.

local Hand = {}

local kTargetShare = 1 / 10
local kCapShare = 1 / 60

function Hand.LeastTarget(width, height)
    return math.min(width, height) * kTargetShare
end

function Hand.LeastCap(width, height)
    return math.min(width, height) * kCapShare
end

return Hand
