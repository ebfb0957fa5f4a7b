-- The hero's skills, in the order of their buttons and keys; also by their ids. Fight/Casting says
-- what each one does.
--
-- An `area` is one of Creatures.InArea. `amount` is the damage, or the health that comes back.

local Skills = {
    {id = "attack", name = "Strike", icon = "SkillAttack", text = "A plain, honest blow.",
     cooldown = 0.6, amount = 26, area = {radius = 3, angle = 120}},
    {id = "whirl", name = "Whirlwind", icon = "SkillWhirl", text = "Throws back all around you.",
     cooldown = 5, amount = 30, area = {radius = 3.8}},
    {id = "fan", name = "Storm fan", icon = "SkillFan", text = "Lightning for all in front of you.",
     cooldown = 6, amount = 34, area = {radius = 8, angle = 80}},
    {id = "bolt", name = "Seeking bolt", icon = "SkillBolt", text = "Finds the nearest enemy.",
     cooldown = 3, amount = 38, area = {radius = 14}},
    {id = "heal", name = "Mend", icon = "SkillHeal", text = "Closes your wounds.",
     cooldown = 10, amount = 45},
    {id = "dash", name = "Charge", icon = "SkillDash", text = "Cuts through all in your way.",
     cooldown = 4, amount = 26, area = {width = 2.4, length = 6.5}},
}

for _, skill in ipairs(Skills) do
    Skills[skill.id] = skill
end

return Skills
