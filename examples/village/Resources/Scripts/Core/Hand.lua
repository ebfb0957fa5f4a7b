-- The least sizes of the interface for a hand. Only the screen's pixels are known, so every screen
-- is taken for a phone's, whose short side is about 6.8 cm across. Whatever a finger presses is at
-- least a twelfth of the short side across (5.7 mm on a phone; the menu bar's buttons stand no
-- further apart), and a capital of any text shown stands a sixtieth of it. As the panels scale
-- with the short side, that is 60 and 12 of their units on every landscape screen.

local Hand = {}

local kTargetShare = 1 / 12
local kCapShare = 1 / 60

function Hand.LeastTarget(width, height)
    return math.min(width, height) * kTargetShare
end

function Hand.LeastCap(width, height)
    return math.min(width, height) * kCapShare
end

return Hand
