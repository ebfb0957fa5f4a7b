-- needs: art
local Ui = dofile("Support/Ui.lua")
Ui.Start()

local function Box(width, height)
    return Ui.Template(('{"components": {"UIWidget": {"width": %d, "height": %d}}}'):format(width, height))
end

local function Frame(widget)
    return {widget.x, widget.y, widget.width, widget.height}
end

Test:Case("margins are measured in full and placed by half", function()
    local layout = UIManager:CreateLayout("Tip")
    Test:Equal({layout.name, layout.depth}, {"Tip", 800002})
    layout:SetPadding(1, 2, 3, 4)
    local layer = layout:AddLayer()
    layout:Readjust()
    Test:Equal(layout.bg.width, 100, "without rows nothing is measured")

    local first, second = layer:AddRow(), layer:AddRow(5, 7)
    local wide = first:AppendPrefab(Box(100, 20))
    local square = first:AppendPrefab(Box(30, 30), 4)
    second:AppendPrefab(Box(11, 11))
    layout:Readjust()
    Test:Equal(Frame(wide), {-17, 5, 100, 20})
    Test:Equal(Frame(square), {50, 0, 30, 30})
    Test:Equal(Frame(first), {0, 9, 134, 30})
    Test:Equal(Frame(second), {-57, -15, 11, 11})
    Test:Equal(Frame(layer), {71, -25, 134, 48})
    Test:Equal(Frame(layout.bg), {70, -26, 140, 52})

    UIManager:ClearChildren(second)
    UIManager:RemoveChild(layer, "Row")
    layout:Readjust()
    UIManager:DestroyLayout(layout)
    Test:Wait()
    Test:Equal({layout.name, wide.name}, {})
end)

Test:Case("labels and sprites take their natural sizes and rising depths", function()
    local layout = UIManager:CreateLayout("Tip")
    layout:SetBackground("Art/Atlas", "Tooltip")
    Test:Equal({layout:GetBgAtlas(), layout:GetBgSprite()}, {"Art/Atlas", "Tooltip"})
    local row = layout:AddLayer():AddRow()
    local icon = row:AppendSprite("Art/Atlas", "IconApple")
    local label = row:AppendLabel("Apple")
    Test:Equal(row:AppendPrefab("Nowhere"), nil)
    Test:ExpectWarning("Prefab Failed Name Nowhere/Nowhere")
    layout:Readjust()
    Test:Equal({label.text, label.depth, icon.depth}, {"Apple", row.depth + 2, row.depth + 1})
    Test:Equal(layout.bg.size, {width = 64 + label.width, height = 64})
    Test:Near(label.width, label.printedSize.x, 1)

    layout:SetBgPrefab("Any")
    layout:Readjust()
    Test:Equal(layout:GetBgSprite(), nil)
    Test:ExpectWarning("VUISprite")
end)

Test:Case("a layout holds four layers", function()
    local layout = UIManager:CreateLayout("Tip")
    for _ = 1, 2 do
        for _ = 1, 4 do
            assert(layout:AddLayer())
        end
        Test:Equal(layout:AddLayer(), nil)
        Test:ExpectWarning("VUILayout now support 4 layer count.")
        layout:Clear()
    end
    UIManager:DestroyLayout(layout.bg)
    Test:ExpectWarning("parm 1 UILayout excepted.")
end)
